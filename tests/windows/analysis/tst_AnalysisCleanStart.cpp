// A second analysis in the same run, started again from the toolbar: it
// starts from a clean data box (all fifteen steps closed, so no step of the
// discarded calculation brings its table back) and its file holds what its
// own screen shows, whatever the analysis before it computed.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <cmath>
#include <filesystem>

#include "core/app/Dispatcher.h"
#include "core/app/ShellTables.h"
#include "core/state/ProgramState.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/Routers.h"
#include "windows/RealWindows.h"
#include "windows/WindowTestRegistry.h"
#include "windows/analysis/AnalysisWalk.h"
#include "windows/workflow/InputDialog.h"
#include "windows/WindowWalk.h"

using namespace zarv;

class AnalysisCleanStartTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;

    test::agm::Caminhada caminhada() { return test::agm::Caminhada(*env_->messages); }

    // The toolbar's analysis button over an open calculation: "Sim" to the
    // new calculation, "Não" to saving the one left.
    void recomeca()
    {
        env_->messages->answers = {platform::Answer::Yes, platform::Answer::No};
        app::tbrToolbarButtonClick(25);
        env_->messages->shown.clear();
        QVERIFY(test::agm::ativa("frmAGMFuncao"));
    }

private slots:
    void init()
    {
        env_ = std::make_unique<test::RealProjectWindows>();
        workflow::registerStepRouters();
    }
    void cleanup() { env_.reset(); }

    // Every step button is closed at the start, however far the discarded
    // analysis went; the box of steps 12 to 14 cannot be reopened, so F9 in
    // their dialogs cannot bring its option table back.
    void theStartClosesEveryStep()
    {
        caminhada().anda({20, 40, 0.2, 0.1, 0.1, 0.0});
        if (QTest::currentTestFailed())
            return;
        QVERIFY(test::agm::janela("frmResultAGM"));
        recomeca();
        if (QTest::currentTestFailed())
            return;
        ui::Window* caixa = test::agm::janela("frmAGM");
        QVERIFY(caixa);
        for (int b = 0; b <= 14; ++b)
            QVERIFY2(!caixa->control("cmdAGMAltera", b)->isEnabled(), qPrintable(QString::number(b)));
        for (int l = 0; l <= 18; ++l)
            QCOMPARE(test::textoVisto(caixa->label("lblCxDados", l)), QString());
        // A click on the last step's button: nothing opens.
        auto* raizes = qobject_cast<QPushButton*>(caixa->control("cmdAGMAltera", 14));
        QVERIFY(raizes);
        test::clica(raizes);
        QVERIFY(!test::agm::janela("frmDimRaizes") || !test::agm::janela("frmDimRaizes")->isVisible());
        QVERIFY(!test::agm::janela("frmResultAGM"));
        // The configuration's OK opens the first step only.
        test::agm::janela("frmAGMFuncao")->button("cmdAGMFuncao")->click();
        for (int b = 0; b <= 14; ++b)
            QCOMPARE(caixa->control("cmdAGMAltera", b)->isEnabled(), b == 0);
    }

    // A helical wheel, then a spur pair: the pair's sheet and box, saved and
    // opened in a fresh program, show the pair's own numbers (d = 3 z).
    void aSpurPairAfterAHelicalWheelKeepsItsOwnNumbers()
    {
        caminhada().anda({24, 0, 0.1, 0.0, 0.0, 15.0});
        if (QTest::currentTestFailed())
            return;
        caminhada().escolhe20Graus();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(gDadosProjeto[324] != "0");
        recomeca();
        if (QTest::currentTestFailed())
            return;
        const test::agm::Medidas par{20, 40, 0.2, 0.1, 0.1, 0.0};
        caminhada().configuraEMede(par);
        if (QTest::currentTestFailed())
            return;
        caminhada().escolhe20Graus();
        if (QTest::currentTestFailed())
            return;
        const QStringList caixa = test::agm::rotulosCaixa(), opcao = test::agm::rotulosOpcao(), folha = test::agm::textosFolha();
        QCOMPARE(folha.at(0), QString("60.000"));  // d1 = 3 * 20
        QCOMPARE(opcao.at(6), QString::fromUtf8("00°00'00\""));

        const std::string path = (std::filesystem::path(env_->root) / "par.agm").string();
        env_->files->answers = {path};
        app::tbrToolbarButtonClick(app::kBotaoSalva);
        QVERIFY(std::filesystem::exists(path));
        test::RealWindows::unloadWindows();
        resetProgramState();
        workflow::mainFrame().reset();
        env_->files->answers = {path};
        env_->messages->shown.clear();
        app::tbrToolbarButtonClick(app::kBotaoAbre);
        QCoreApplication::processEvents();
        caminhada().semMensagens("open");
        QVERIFY(test::agm::janela("frmResultGeoAGM"));
        QCOMPARE(test::agm::textosFolha(), folha);
        QCOMPARE(test::agm::rotulosCaixa(), caixa);
        QCOMPARE(test::agm::rotulosOpcao(), opcao);
    }
};

ZARV_WINDOW_TEST(AnalysisCleanStart, AnalysisCleanStartTest);

#include "tst_AnalysisCleanStart.moc"
