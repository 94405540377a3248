// A configuration window whose setup file cannot be written says so, naming
// the file and the reason, and the module still goes on to its first step.
#include <QPushButton>
#include <QtTest/QtTest>

#include <fstream>

#include "core/platform/Files.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"
#include "windows/DialogTestSupport.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

using namespace zarv;
using namespace zarv::ui;

// Each data row drives one module's setup window through a click on its OK button while the setup
// folder is unusable. The test then reads the recorded message box and router calls to check that
// the failure was reported and the flow still moved on.
class SetupWriteFailuresTest : public test::DialogTestCase {
    Q_OBJECT
private slots:
    // Qt Test runs this first, then calls the test of the same name once per row, so a new module
    // needs only a new row.
    void failedWriteNamesTheFileAndTheReason_data()
    {
        QTest::addColumn<QString>("modulo");
        QTest::addColumn<QString>("janela");
        QTest::addColumn<QString>("ok");
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<QString>("roteador");
        QTest::newRow("ccc") << "ccc" << "frmccc0" << "cmdsetupok" << "ArqSetup.txt" << "sNavegaCCC 1";
        QTest::newRow("cgc") << "cgc" << "frmCGCFuncao" << "cmdCGCFuncao" << "ArqSetupCGC.txt" << "sNavegaCGC 1";
        QTest::newRow("DistCen") << "DistCen" << "frmAFuncao" << "cmdAFuncao" << "ArqSetupA.txt" << "sNavegaA 1";
        QTest::newRow("tol") << "tol" << "frmTOLFuncao" << "cmdTOLFuncao" << "ArqSetupTOL.txt" << "sNavegaTOL 1";
        QTest::newRow("agm") << "agm" << "frmAGMFuncao" << "cmdAGMFuncao" << "ArqSetupAGM.txt" << "sNavegaAGM 1";
    }
    void failedWriteNamesTheFileAndTheReason()
    {
        // Name and type must match a column added above, or the fetch aborts the test.
        QFETCH(QString, modulo);
        QFETCH(QString, janela);
        QFETCH(QString, ok);
        QFETCH(QString, arquivo);
        QFETCH(QString, roteador);
        // A plain file where the setup folder should be: no file can be made in it.
        const std::string bloqueio = platform::joinPath(env->root, "bloqueio");
        // The temporary stream closes at the end of this statement, so the blocking file exists
        // before the click.
        std::ofstream(bloqueio) << "x";
        gPastas.gPastaSetup = bloqueio;
        gModulo = modulo.toStdString();
        Window* w = WindowRegistry::instance().show(janela);
        test::clica(w->button(ok));
        // QCOMPARE returns on failure, so front() below is never reached with an empty list.
        QCOMPARE(int(env->messages->shown.size()), 1);
        const test::ShownBox& m = env->messages->shown.front();
        const std::string caminho = platform::joinPath(bloqueio, arquivo.toStdString());
        // rfind with position 0 matches only at the start, making this a prefix test.
        QVERIFY2(m.text.rfind("Não foi possível gravar o arquivo \"" + caminho + "\": ", 0) == 0, m.text.c_str());
        // The fixed wording takes 40 bytes in UTF-8: 37 up to the opening quote, with ã and í
        // counting two each, and 3 after the path. Anything longer means at least one byte of
        // reason.
        QVERIFY2(m.text.size() > caminho.size() + 40, m.text.c_str());  // a reason follows the name
        QCOMPARE(QString::fromStdString(m.title), QString("Erro"));
        // Comparing whole lists also fails on a second or different router call.
        QCOMPARE(harness->routerCalls, QStringList{roteador});
    }
};

ZARV_WINDOW_TEST(SetupWriteFailures, SetupWriteFailuresTest);

#include "tst_SetupWriteFailures.moc"
