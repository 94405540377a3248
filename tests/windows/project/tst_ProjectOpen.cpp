// A project file opened with the toolbar's Open over the real windows: the
// complete-geometry data box is rebuilt with every value and every step
// enabled; a damaged file leaves the open data box as it was.
#include <QLabel>
#include <QPushButton>
#include <QtTest/QtTest>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <utility>

#include "core/app/Dispatcher.h"
#include "core/platform/ProjectFileHook.h"
#include "core/math/PairGeometryFixture.h"
#include "core/platform/WindowService.h"
#include "core/project/ProjectFile.h"
#include "core/project/ProjectFilesHook.h"
#include "core/state/ProgramState.h"
#include "core/workflow/InputUtilities.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/NavigationHost.h"
#include "support/ProjectSlots.h"
#include "support/Recording.h"
#include "support/StepScripts.h"
#include "windows/SingleQuantitySetups.h"
#include "windows/WindowTestRegistry.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/framework/QtWindowService.h"
#include "windows/workflow/DataBoxWindow.h"
#include "windows/workflow/QtNavigationHost.h"
#include "windows/WindowWalk.h"

using namespace zarv;
using namespace zarv::ui;
namespace fs = std::filesystem;

class ProjectOpenTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        oldWindows_ = platform::installWindows(makeQtWindowService());
        oldHost_ = workflow::installNavigationHost(makeQtNavigationHost());
        oldFiles_ = app::installProjectFiles(std::make_shared<project::ProjectFiles>());
        workflow::mainFrame().reset();
    }
    void cleanup()
    {
        WindowRegistry::instance().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        app::installProjectFiles(oldFiles_);
        workflow::installNavigationHost(oldHost_);
        platform::installWindows(oldWindows_);
        workflow::mainFrame().reset();
    }

    void openedFileRebuildsTheDataBox()
    {
        test::TestEnvironment env;
        const std::string path = savedPair(env);
        resetProgramState();

        env.files->answers = {path};
        app::tbrToolbarButtonClick(3);  // "Abre"

        auto* box = qobject_cast<DataBoxWindow*>(WindowRegistry::instance().find("frmCGC"));
        QVERIFY(box);
        QCOMPARE(test::textoVisto(box->label("lblCxDados", 1)), QString("20"));
        QCOMPARE(test::textoVisto(box->label("lblCxDados", 3)), QString("20.00000"));
        QCOMPARE(test::textoVisto(box->label("lblCxDados", 6)), QString("0.300"));
        QCOMPARE(test::textoVisto(box->label("lblCxDados", 19)), QString("7"));
        QCOMPARE(box->button("cmdCGCAltera", 2)->text(), QString("Angulo de perfil normal (dec)"));
        for (int i = 0; i <= 12; ++i)
            QVERIFY(box->button("cmdCGCAltera", i)->isEnabled());
        QCOMPARE(QString::fromStdString(gModulo), QString("cgc"));
        QVERIFY(workflow::mainFrame().buttonPressed(11));
    }

    // A pinion and rack of module 12 (the rack some 24000 mm wide, which a
    // single holds to some 0.002 mm) whose usable tip height 22.111 and
    // root-line offset -10.906 the steps took (the walk of the generated
    // windows with seed 3 reopened them as 22.112 and the geometry that
    // followed): opened through the toolbar's Open, the data box shows them
    // as typed.
    void rackHeightsReopenAsTyped()
    {
        namespace rt = test::roteiros;
        test::TestEnvironment env;
        const std::vector<rt::Roteiro> roteiros = rt::roteirosCGCPorSistema();
        QCOMPARE(roteiros.size(), std::size_t(5));
        const rt::Roteiro& t = roteiros[4];
        QCOMPARE(QString::fromStdString(t.variante), QString("cremalheira"));
        const std::vector<double> valores = {1, 0, 2, 2, 0, 0, 4, 3, 0, 20, 12, 0, 0, 1, 0, 0.693, 0, 0.657, 1.852, 65.473,
                                             22.111, 0.391, 8.612, 1, 0, 8.14, -10.906, 24.903, 14.85, 81, 3};
        resetProgramState();
        t.inicia();
        std::size_t k = 0;
        for (const rt::Passo& p : t.passos) {
            if (p.seleciona)
                p.seleciona();
            rt::Valores v;
            std::vector<bool> sugeridos;
            for (int i = 0; i < p.quantos(); ++i) {
                const std::optional<rt::Oferta> o = p.oferta(i, v);
                QVERIFY2(o && k < valores.size(), p.janela.c_str());
                const double x = o->escolha ? std::clamp(valores[k], o->inferior, o->superior) : rt::digitado(valores[k], *o);
                QVERIFY2(x == valores[k], p.janela.c_str());
                ++k;
                v.push_back(x);
                sugeridos.push_back(o->sugestao && *o->sugestao == x);
            }
            QVERIFY2(!p.recusa || !p.recusa(v), p.janela.c_str());
            p.ok(v, sugeridos);
        }
        QCOMPARE(k, valores.size());
        const std::string path = (fs::path(env.root) / "cremalheira.cgc").string();
        QVERIFY(project::saveProjectFile(path, "cgc").status == project::SaveStatus::Ok);

        resetProgramState();
        env.messages->shown.clear();
        env.files->answers = {path};
        app::tbrToolbarButtonClick(3);  // "Abre"
        QVERIFY2(env.messages->shown.empty(), env.messages->shown.empty() ? "" : env.messages->shown[0].text.c_str());
        auto* box = qobject_cast<DataBoxWindow*>(WindowRegistry::instance().find("frmCGC"));
        QVERIFY(box);
        QCOMPARE(test::textoVisto(box->label("lblCxDados", 2)), QString("Crem"));
        QCOMPARE(test::textoVisto(box->label("lblCxDados", 11)), QString("22.111"));
        QCOMPARE(test::textoVisto(box->label("lblCxDados", 15)), QString("-10.906"));
    }

    void damagedFileLeavesTheOpenDataBox()
    {
        // Would pass falsely if the open never reached the file: the message checks it did.
        test::TestEnvironment env;
        const std::string path = savedPair(env);
        fs::resize_file(path, 97 * 14 - 5);  // cut inside the last record
        auto* box = WindowRegistry::instance().show("frmCGC");
        box->label("lblCxDados", 1)->setText("17");
        gGeo.gNumDentes1 = 17;

        env.files->answers = {path};
        app::tbrToolbarButtonClick(3);

        QVERIFY(WindowRegistry::instance().find("frmCGC") == box);
        QCOMPARE(test::textoVisto(box->label("lblCxDados", 1)), QString("17"));
        QCOMPARE(gGeo.gNumDentes1, 17.0f);
        QCOMPARE(env.messages->shown.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(env.messages->shown[0].text),
                 QString::fromStdString("Atenção! Arquivo não é do tipo Zarvell\n" + path +
                                        ": o arquivo termina no meio de um registro (1353 bytes; cada registro tem 14)"));
    }

    // Files no dialog could produce, opened through the toolbar's Open: a
    // record more, a thickness of 2147483648, a master quality "NaN", the
    // pair's file renamed to another type. Each is refused with its message
    // before anything changes: the open data box keeps its values.
    void filesNoDialogCouldProduceAreRefusedWithoutChange()
    {
        test::TestEnvironment env;
        const std::string path = savedPair(env);
        std::ifstream in(path, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // Record n (from 1) of the ".cgc" list with another text.
        auto registro = [&bytes](int n, const std::string& texto) {
            std::string b = bytes;
            const std::size_t at = static_cast<std::size_t>(n - 1) * 14;
            b[at] = static_cast<char>(texto.size());
            b.replace(at + 2, 12, texto + std::string(12 - texto.size(), '\0'));
            return b;
        };
        const struct {
            const char* nome;
            std::string bytes;
            const char* inicio;
        } casos[] = {
            {"mais.cgc", bytes + std::string(14, '\0'), "Atenção! Arquivo não é do tipo Zarvell\n"},
            {"espessura.cgc", registro(24, "2147483648"), "O arquivo contém valores fora dos limites"},
            {"master.cgc", registro(42, "NaN"), "O arquivo contém valores fora dos limites"},
            {"par.ang", bytes, "Atenção! Arquivo não é do tipo Zarvell\n"},
            {"par.tol", bytes, "Atenção! Arquivo não é do tipo Zarvell\n"},
        };
        auto* box = WindowRegistry::instance().show("frmCGC");
        for (const auto& c : casos) {
            const std::string arquivo = (fs::path(env.root) / c.nome).string();
            std::ofstream(arquivo, std::ios::binary) << c.bytes;
            box->label("lblCxDados", 1)->setText("17");
            gGeo.gNumDentes1 = 17;
            env.messages->shown.clear();
            env.files->answers = {arquivo};
            app::tbrToolbarButtonClick(3);
            QVERIFY2(WindowRegistry::instance().find("frmCGC") == box, c.nome);
            QCOMPARE(box->label("lblCxDados", 1)->text(), QString("17"));
            QCOMPARE(gGeo.gNumDentes1, 17.0f);
            QCOMPARE(env.messages->shown.size(), std::size_t(1));
            QVERIFY2(env.messages->shown[0].text.rfind(c.inicio, 0) == 0, env.messages->shown[0].text.c_str());
        }
    }

    // The single-quantity modules' files a user meets renamed or with values
    // no step of theirs takes, opened through the toolbar's Open: an
    // involutometry file renamed ".dia" (as many records as a ".dia"), an
    // angle file whose profile angle is -65 degrees, a backlash file with a
    // centre distance of 1E+30. Each is refused with the program's message
    // before anything changes; the involutometry file under its own name opens
    // (its hob, set by hand, need not cut the wheel).
    void singleQuantityFilesNoDialogCouldProduceAreRefused()
    {
        test::TestEnvironment env;
        project::ProjectFiles files;
        auto salva = [&](const char* modulo, const char* nome, void (*valores)()) {
            resetProgramState();
            gDadosProjeto = {};
            valores();
            gModulo = modulo;
            test::writeSlotsAsDialogs(modulo);
            const std::string path = (fs::path(env.root) / nome).string();
            return files.save(path) == app::FileStatus::Ok ? path : std::string();
        };
        // A wheel of 24 teeth, mn 3, 20 degrees, and its hob (kind 3, flank angle 20 degrees).
        const std::string inv = salva("Inv", "roda.inv", [] {
            for (const auto& [slot, texto] :
                 {std::pair{316, "3"}, {131, "24"}, {118, "3"}, {17, "0.3490659"}, {12, "0"}, {169, "4.712"},
                  {310, "4.712"}, {311, "3.75"}, {313, "6.75"}, {312, "6"}, {11, "0.5235988"}, {314, "0.03"},
                  {315, "0.2"}, {318, "0.1745329"}, {154, "0.6"}, {317, "0.03"}, {322, "1"}, {323, "1"}, {300, "1"},
                  {320, "0.3490659"}})
                gDadosProjeto[static_cast<std::size_t>(slot)] = texto;
        });
        const std::string ang = salva("Angulos", "perfil.ang", [] {
            gOpcoes.gOpcaoAngulos = 0;
            gGeo.gAnguloHelice = 0;
            gGeo.gAnguloPressao = -65 * test::kGrauTeste;
        });
        const std::string jef = salva("Jogo", "jogo.jef", [] {
            test::parDeslocado(0);
            gGeo.gLarguraDentado = 20;
            gDadosTol.gQualidade = 7;
            gDadosAjuste.gDistCentrosMin = 60;
            gDadosAjuste.gDistCentrosMax = 1e30f;
        });
        QVERIFY(!inv.empty() && !ang.empty() && !jef.empty());
        const std::string dia = (fs::path(env.root) / "roda.dia").string();
        fs::copy_file(inv, dia);

        resetProgramState();
        auto* box = WindowRegistry::instance().show("frmCGC");
        for (const std::string& arquivo : {dia, ang, jef}) {
            box->label("lblCxDados", 1)->setText("17");
            gGeo.gNumDentes1 = 17;
            env.messages->shown.clear();
            env.files->answers = {arquivo};
            app::tbrToolbarButtonClick(3);
            QVERIFY2(WindowRegistry::instance().find("frmCGC") == box, arquivo.c_str());
            QCOMPARE(test::textoVisto(box->label("lblCxDados", 1)), QString("17"));
            QCOMPARE(gGeo.gNumDentes1, 17.0f);
            QCOMPARE(env.messages->shown.size(), std::size_t(1));
            // The message names the file and the value refused.
            const QString texto = QString::fromStdString(env.messages->shown[0].text);
            QVERIFY2(texto.startsWith(QString::fromStdString(project::kTextoValoresRecusados)), qPrintable(texto));
            QVERIFY2(texto.contains(QString::fromStdString(arquivo + ": o registro ")), qPrintable(texto));
        }
        env.messages->shown.clear();
        env.files->answers = {inv};
        app::tbrToolbarButtonClick(3);
        QVERIFY2(gModulo == "Inv", env.messages->shown.empty() ? "" : env.messages->shown.back().text.c_str());
    }

private:
    // A complete-geometry pair written as the module's dialogs leave it.
    static std::string savedPair(test::TestEnvironment& env)
    {
        test::carregaParHelicoidal();
        gUnidAng.gUnidAngPressao = 0;
        gUnidAng.gUnidAngHelice = 0;
        test::writeSlotsAsDialogs("cgc");
        const std::string path = (fs::path(env.root) / "par.cgc").string();
        project::ProjectFiles files;
        if (files.save(path) != app::FileStatus::Ok)
            return {};
        return path;
    }

    std::shared_ptr<platform::WindowService> oldWindows_;
    std::shared_ptr<workflow::NavigationHost> oldHost_;
    std::shared_ptr<app::ProjectFileHook> oldFiles_;
};

ZARV_WINDOW_TEST(ProjectOpen, ProjectOpenTest);
#include "tst_ProjectOpen.moc"
