// The CAD export window as the user meets it: opened by the CAD buttons of the
// tooth drawing, the enabling of its choices, OK writing the file and closing,
// and a failure that keeps the window open with the file and the reason told.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QtTest>
#include <cmath>
#include <filesystem>

#include "core/drawing/DrawingWindow.h"
#include "core/drawing/ToolProfile.h"
#include "core/platform/Files.h"
#include "core/state/ProgramState.h"
#include "support/SpurPair.h"
#include "windows/RealWindows.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

using namespace zarv;
using namespace zarv::ui;

class CadExportTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealWindows> env;

    Window* abre(int roda)
    {
        sBotaoCad(roda);
        return WindowRegistry::instance().find("frmVemor");
    }
    static void clica(QAbstractButton* b) { test::clica(b, QPoint(5, 5)); }

private slots:
    void init()
    {
        env = std::make_unique<test::RealWindows>();
        test::drawingPair();
        gModulo = "cgc";
    }
    void cleanup() { env.reset(); }

    void choicesFollowTheWheelAndTheFileType()
    {
        Window* w = abre(1);
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->windowTitle(), QString::fromUtf8(" Geração de arquivo para CAD"));
        QVERIFY(w->option("optVEMOR", 0)->isChecked());
        QVERIFY(!w->option("optVEMOR", 1)->isEnabled());
        QVERIFY(!w->check("chkTranslacao")->isEnabled());
        clica(w->option("optTipo", 1));
        QVERIFY(w->option("optVEMOR", 1)->isEnabled());
        clica(w->option("optVEMOR", 1));
        clica(w->option("optTipo", 0));
        QVERIFY(!w->option("optVEMOR", 1)->isEnabled());
        QVERIFY(w->option("optVEMOR", 1)->isChecked());  // kept, though disabled
        clica(w->option("optVEMOR", 0));
        clica(w->check("chkRotacao"));
        clica(w->option("optVEMOR", 2));
        QVERIFY(!w->check("chkRotacao")->isEnabled());
        QVERIFY(w->check("chkRotacao")->isChecked());
        clica(w->button("cmdVemorCancelar"));
        QCOMPARE(gDadosDes.gGeraCad, int16_t(0));
        QVERIFY(!WindowRegistry::instance().find("frmVemor"));
        w = abre(2);
        QVERIFY(w->check("chkTranslacao")->isEnabled());
    }

    // The complete gear chosen under the Vemor type, then the type switched
    // back to DXF: the choice stays selected though disabled, and OK closes
    // the window without asking for a file or writing one.
    void completeGearLeftSelectedUnderDxfClosesWithoutAFile()
    {
        Window* w = abre(1);
        clica(w->option("optTipo", 1));
        clica(w->option("optVEMOR", 1));
        clica(w->option("optTipo", 0));
        QVERIFY(!w->option("optVEMOR", 1)->isEnabled());
        QVERIFY(w->option("optVEMOR", 1)->isChecked());
        QVERIFY(!w->option("optVEMOR", 0)->isChecked());
        const auto pedidos = env->files->requests.size();
        clica(w->button("cmdVemorOK"));
        QTRY_VERIFY(!WindowRegistry::instance().find("frmVemor"));
        QCOMPARE(env->files->requests.size(), pedidos);
        QVERIFY2(env->messages->shown.empty(), env->lastMessage().c_str());
        QCOMPARE(gDadosDes.gGeraCad, int16_t(0));
    }

    void okWritesTheFileAndAFailureKeepsTheWindowOpen()
    {
        Window* w = abre(1);
        const std::string alvo = platform::joinPath(env->root, "dente.dxf");
        std::filesystem::remove(platform::joinPath(gPastas.gPastaSetup, "zvfrome.dat"));
        clica(w->button("cmdVemorOK"));
        QVERIFY(env->lastMessage().find("zvfrome.dat: o arquivo não existe") != std::string::npos);
        QCOMPARE(WindowRegistry::instance().find("frmVemor"), w);
        QCOMPARE(gDadosDes.gGeraCad, int16_t(-1));
        w = abre(1);  // the CAD button again rewrites the file
        env->files->answers = {alvo};
        clica(w->button("cmdVemorOK"));
        QVERIFY(platform::fileExists(alvo));
        QCOMPARE(gDadosDes.gGeraCad, int16_t(0));
        QVERIFY(!WindowRegistry::instance().find("frmVemor"));
    }

    // The reference profile chosen and OK: the tool exchange file holds the
    // semi-topping flank the tool window shows (figures in SpurPair.h).
    void referenceProfileKeepsTheSemiToppingFlank()
    {
        test::chamferedDrawingWheel();
        Window* w = abre(1);
        QVERIFY(w);
        clica(w->option("optVEMOR", 3));
        env->files->answers = {platform::joinPath(env->root, "ferramenta.dxf")};
        clica(w->button("cmdVemorOK"));
        QVERIFY2(env->messages->shown.empty(), env->lastMessage().c_str());
        QVERIFY(!WindowRegistry::instance().find("frmVemor"));
        const auto v = fLePerfilFerramenta(true);
        QVERIFY(v.has_value());
        // Points 13 and 14: x and y at values 24 to 27.
        const double esperado[4] = {2.6426, 4.5, 2.1868, 4.1926};
        for (int i = 0; i < 4; ++i)
            QVERIFY2(std::fabs((*v)[24 + i] - esperado[i]) < 1e-4, qPrintable(QString::number((*v)[24 + i])));
    }

    // A name typed without an ending under "DXF": the file is written with
    // ".dxf", as a project's Save gives its own ending.
    void aNameWithoutEndingIsWrittenWithDxf()
    {
        Window* w = abre(1);
        QVERIFY(w->option("optVEMOR", 0)->isChecked());  // DXF
        const std::string digitado = platform::joinPath(env->root, "peca");
        env->files->answers = {digitado};
        clica(w->button("cmdVemorOK"));
        QVERIFY2(env->messages->shown.empty(), env->lastMessage().c_str());
        QVERIFY(platform::fileExists(digitado + ".dxf"));
        QVERIFY(!platform::fileExists(digitado));
    }

    // The generation lines of wheel 2: the mesh boxes are disabled for this
    // drawing but keep their ticks, which the export reads; "No" to replacing
    // the file writes nothing and closes the window as after an export.
    void generationLinesReadTheDisabledTicks()
    {
        Window* w = abre(2);
        clica(w->check("chkRotacao"));
        clica(w->check("chkTranslacao"));
        clica(w->option("optVEMOR", 2));
        QVERIFY(!w->check("chkRotacao")->isEnabled() && !w->check("chkTranslacao")->isEnabled());
        QVERIFY(w->check("chkRotacao")->isChecked() && w->check("chkTranslacao")->isChecked());
        clica(w->option("optTipo", 1));
        QVERIFY(w->option("optVEMOR", 2)->isChecked());
        const std::string alvo = platform::joinPath(env->root, "geracao.txt");
        env->files->answers = {alvo};
        clica(w->button("cmdVemorOK"));
        QVERIFY(!WindowRegistry::instance().find("frmVemor"));
        QCOMPARE(gDadosDes.gGeraCad, int16_t(0));
        // The command-text file is proposed in the "Vemor" folder.
        QCOMPARE(env->files->requests.back().initialName,
                 platform::joinPath(platform::joinPath(gPastas.gPastaVemor, "Vemor"), ""));
        const auto texto = platform::readRegularFile(alvo, 1 << 20);
        QVERIFY(texto);
        const QStringList linhas = QString::fromStdString(*texto).split("\r\n", Qt::SkipEmptyParts);
        QCOMPARE(linhas.size(), 374);
        QVERIFY(linhas[0].startsWith("\"351,"));
        QVERIFY(linhas[10].startsWith("\"361,"));
        QVERIFY2(linhas[372].startsWith("\"1422,0,0,") && linhas[372] != "\"1422,0,0,0,0,40;\"", qPrintable(linhas[372]));
        QCOMPARE(linhas[373], QString("\"1133,0,-120,0,40;\""));

        w = abre(2);
        clica(w->option("optVEMOR", 2));
        clica(w->option("optTipo", 1));
        env->files->answers = {alvo};
        env->messages->answers = {platform::Answer::No};
        clica(w->button("cmdVemorOK"));
        QCOMPARE(env->lastMessage(), "Deseja substituir " + alvo + " existente?");
        QVERIFY(!WindowRegistry::instance().find("frmVemor"));
        QCOMPARE(platform::readRegularFile(alvo, 1 << 20), texto);
    }
};

ZARV_WINDOW_TEST(CadExport, CadExportTest);

#include "tst_CadExport.moc"
