// The tolerance module's windows as a user meets them: the configuration, the
// deviation window, and the involute-profile pattern window with its choice
// per wheel and its DXF drawing.
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QtTest/QtTest>

#include <cmath>
#include <filesystem>

#include "core/platform/Files.h"
#include "core/platform/WindowService.h"
#include "core/state/ProgramState.h"
#include "core/tolerances/GearDeviations.h"
#include "support/Recording.h"
#include "windows/tolerances/PadraoEvWheel.h"
#include "windows/WindowTestRegistry.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/framework/QtWindowService.h"

using namespace zarv;
using namespace zarv::ui;
namespace fs = std::filesystem;

namespace {


} // namespace

class PadraoEvTest : public QObject {
    Q_OBJECT
private slots:
    void init() { old_ = platform::installWindows(makeQtWindowService()); }
    void cleanup()
    {
        WindowRegistry::instance().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::installWindows(old_);
    }

    // Arrangement 0 (tip relief on the driving wheel only): options 1 and 4 for
    // wheel 1, 0, 5 and 6 for wheel 2; each wheel keeps its own choice across
    // the switch, and Apply stores into the wheel shown.
    void keepsThePatternPerWheel()
    {
        test::TestEnvironment env;
        gModulo = "cgc";
        gPastas.gSetupCGC[7] = "0";
        test::carregaRodaPadraoEv();
        gDadosTol.gArranjoAlivios = 0;
        auto* w = WindowRegistry::instance().show("frmPadraoEv");
        QVERIFY(w);
        QCOMPARE(w->label("lblTitulo")->text(), QString("Motora"));
        QVERIFY(w->option("optPadrao", 1)->isChecked());  // the arrangement's default for wheel 1
        QVERIFY(w->option("optPadrao", 4)->isEnabled());
        QVERIFY(!w->option("optPadrao", 0)->isEnabled());
        w->option("optPadrao", 4)->click();
        QCOMPARE(int(gDadosTol.gPadraoEvAplicado1), 4);

        w->button("cmdRoda")->click();  // to the driven wheel
        QCOMPARE(w->label("lblTitulo")->text(), QString("Movida"));
        QVERIFY(w->option("optPadrao", 0)->isEnabled());
        QVERIFY(!w->option("optPadrao", 4)->isEnabled());
        QCOMPARE(int(gDadosTol.gPadraoEv1), 4);
        QCOMPARE(int(gDadosTol.gPadraoEvAplicado1), 4);  // not overwritten by the other wheel's selection
        w->option("optPadrao", 6)->click();
        w->button("cmdAplicar")->click();
        QCOMPARE(int(gDadosTol.gPadraoEv2), 6);
        QCOMPARE(int(gDadosTol.gPadraoEv1), 4);

        w->button("cmdRoda")->click();  // back to the driving wheel
        QCOMPARE(w->label("lblTitulo")->text(), QString("Motora"));
        QVERIFY(w->option("optPadrao", 4)->isChecked());
        w->button("cmdAplicar")->click();
        QCOMPARE(int(gDadosTol.gPadraoEv1), 4);
        QCOMPARE(int(gDadosTol.gPadraoEv2), 6);
        QCOMPARE(int(gDadosTol.gPadraoEvAplicado2), 6);
        QCOMPARE(gDadosProjeto[308], std::string("4"));
        QCOMPARE(gDadosProjeto[309], std::string("6"));
    }

    // Stored slider positions outside their ranges take the defaults.
    void storedPositionsAreKeptInRange()
    {
        test::TestEnvironment env;
        gModulo = "tol";
        test::carregaRodaPadraoEv();
        gDadosTol.gArranjoAlivios = 1;
        gDadosProjeto[294] = "9";
        gDadosProjeto[295] = "40";
        gDadosProjeto[308] = "12";
        auto* w = WindowRegistry::instance().show("frmPadraoEv");
        QCOMPARE(w->ctl<QSlider>("brhX")->value(), 2);  // quality 7
        QCOMPARE(w->ctl<QSlider>("brhY")->value(), 7);  // mn 2, quality 7
        QCOMPARE(int(gDadosTol.gEscalaPadraoX), 500);
        QVERIFY(!w->button("cmdRoda")->isVisible());
        QVERIFY(w->option("optPadrao", 0)->isChecked());
        QVERIFY(!w->label("lblAbsc", 0)->isHidden());
    }

    // The DXF: cancel is silent, a file that cannot be written is said so and
    // leaves nothing, a written file holds the outline's LINE entities.
    void exportsTheDrawing()
    {
        test::TestEnvironment env;
        gModulo = "tol";
        test::carregaRodaPadraoEv();
        gDadosTol.gArranjoAlivios = 1;
        auto* w = WindowRegistry::instance().show("frmPadraoEv");
        env.files->answers = {std::nullopt};
        w->button("cmdDxf")->click();
        QVERIFY(env.messages->shown.empty());

        // A folder that is a file: nothing can be written there.
        const fs::path bloqueio = fs::path(env.root) / "bloqueio";
        platform::writeFileAtomically(bloqueio.string(), "x");
        const std::string semPasta = (bloqueio / "p.dxf").string();
        env.files->answers = {semPasta};
        w->button("cmdDxf")->click();
        QCOMPARE(int(env.messages->shown.size()), 1);
        QVERIFY(!fs::exists(semPasta));
        // The message names the file and the system's reason.
        const std::string& falha = env.messages->shown[0].text;
        QVERIFY2(falha.starts_with("Não foi possível gravar o arquivo \"" + semPasta + "\": "), falha.c_str());
        QVERIFY2(falha.size() > semPasta.size() + 40, falha.c_str());

        const std::string caminho = (fs::path(env.root) / "p.dxf").string();
        env.files->answers = {caminho};
        w->button("cmdDxf")->click();
        const auto linhas = platform::readLines(caminho);
        QVERIFY(linhas.has_value());
        QCOMPARE(int(linhas->size()), 92);  // pattern 0: six lines
        QCOMPARE(linhas->back(), std::string("EOF"));

        // An existing file is replaced only after Yes.
        env.messages->answers = {platform::Answer::No};
        env.files->answers = {caminho};
        w->option("optPadrao", 5)->click();
        w->button("cmdDxf")->click();
        QCOMPARE(int(platform::readLines(caminho)->size()), 92);
        env.messages->answers = {platform::Answer::Yes};
        env.files->answers = {caminho};
        w->button("cmdDxf")->click();
        QCOMPARE(int(platform::readLines(caminho)->size()), 106);
    }

    // The deviation window of the module: eighteen rows, N7B labels, the
    // default family's icons and the combination of a composite row.
    void deviationWindow()
    {
        test::TestEnvironment env;
        gModulo = "tol";
        gPastas.gSetupTOL = {"2", "1", "4"};
        test::carregaRodaPadraoEv();
        gDadosTol.gQualidadeTolerancia = 7;
        gDadosTol.gGrupoEnsaio = 1;
        auto* w = WindowRegistry::instance().show("frmResTol");
        QVERIFY(w);
        QCOMPARE(w->label("lblFamilia", 0)->text(), QString("N7B"));
        QCOMPARE(w->label("lblToler", 17)->text(), QString("Visual"));
        QCOMPARE(w->label("imaTol", 13)->property("picture").toString(), QString("\\Pe1.ico"));
        QCOMPARE(w->label("imaTol", 0)->property("picture").toString(), QString(""));
        const QString antes = w->label("lblToler", 13)->text();
        w->check("Check1", 0)->click();
        QVERIFY(w->label("lblToler", 13)->text() != antes);
        w->check("Check1", 0)->click();
        QCOMPARE(w->label("lblToler", 13)->text(), antes);
        QCOMPARE(gDadosProjeto[304], std::string(""));  // the module's tick is not stored

        // Family L accepted with test group B at quality 8: rows 13 and 14 read L8B.
        auto* f = WindowRegistry::instance().show("frmFamilia");
        QVERIFY(f);
        f->check("chkL")->click();
        f->option("optL", 1)->click();
        QCOMPARE(f->list("lstL")->currentItem()->text(), QString("7"));
        QCOMPARE(f->list("lstL")->count(), 8);  // 3 to 10
        f->list("lstL")->setCurrentRow(5);
        f->button("cmdFamiliaAplicar")->click();
        QCOMPARE(w->label("lblFamilia", 13)->text(), QString("L8B"));
        QCOMPARE(w->label("lblFamilia", 9)->text(), QString("N7B"));
        QCOMPARE(w->label("imaTol", 13)->property("picture").toString(), QString("\\Pe3.ico"));
        QCOMPARE(gDadosProjeto[278], std::string("1"));
    }

private:
    std::shared_ptr<platform::WindowService> old_;
};

ZARV_WINDOW_TEST(PadraoEv, PadraoEvTest);

#include "tst_PadraoEv.moc"
