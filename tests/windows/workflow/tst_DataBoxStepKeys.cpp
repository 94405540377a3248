// The keys of a data box's step buttons as a user meets them: the box made
// active, Tab to a step button, then a key. Enter reopens the step in the
// analysis box; in a gear-train box of one or two variator groups Enter does
// nothing; the space bar reopens no step in either (a step answers the click).
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QtTest>

#include "core/app/Dispatcher.h"
#include "core/workflow/Routers.h"
#include "windows/RealWindows.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/app/MainWindow.h"
#include "windows/framework/Window.h"

using namespace zarv;

namespace {

constexpr int kBotaoAGM = 25;

} // namespace

class DataBoxStepKeysTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;
    std::unique_ptr<ui::MainWindow> mw_;

    // Tab from the box's activation until the step button has the keyboard.
    void focaPasso(const char* caixa, const char* botoes, int passo)
    {
        test::ativa(caixa);
        QVERIFY2(test::tabAte(test::janela(caixa)->button(botoes, passo)), qPrintable(test::ondeEstaOFoco()));
    }

private slots:
    void init()
    {
        env_ = std::make_unique<test::RealProjectWindows>();
        workflow::registerStepRouters();
        mw_ = std::make_unique<ui::MainWindow>();
        mw_->show();
        test::esperaAtiva(mw_.get());
    }
    void cleanup()
    {
        env_.reset();
        mw_.reset();
    }

    void analysisStepTakesEnterNotTheSpaceBar()
    {
        app::tbrToolbarButtonClick(kBotaoAGM);
        QVERIFY(test::janela("frmAGMFuncao"));
        test::clica(test::janela("frmAGMFuncao")->option("optAGMFuncao", 0));
        test::clica(test::janela("frmAGMFuncao")->button("cmdAGMFuncao"));
        QVERIFY(test::janela("frmAngHelice"));
        QCOMPARE(test::rotuloCaixa("frmAGM", 0), QString("Barra de Status"));

        focaPasso("frmAGM", "cmdAGMAltera", 0);
        if (QTest::currentTestFailed())
            return;
        test::tecla(Qt::Key_Space);
        QVERIFY2(!test::janela("frmAGMFuncao"), "the space bar reopened the configuration");
        QCOMPARE(test::rotuloCaixa("frmAGM", 0), QString("Barra de Status"));
        QVERIFY(test::janela("frmAngHelice"));

        test::tecla(Qt::Key_Return);
        QVERIFY2(test::janela("frmAGMFuncao"), "Enter reopens the configuration");
        QCOMPARE(test::rotuloCaixa("frmAGM", 0), QString());
    }

    void variatorBoxOfTwoGroupsTakesNoKeyOnItsSteps()
    {
        app::tbrToolbarButtonClick(test::kBotaoJDR);
        ui::Window* menu = test::janela("frmJDRFuncao");
        QVERIFY(menu);
        test::clica(menu->option("optJogoRodas", 5));
        test::clica(menu->button("cmdJDRFuncao"));
        QVERIFY(test::janela("frmMenuVarEsc"));
        test::clica(test::janela("frmMenuVarEsc")->option("optVarEsc", 3));  // "2x3": two groups
        test::clica(test::janela("frmMenuVarEsc")->button("cmdVarEscOk"));
        QVERIFY(test::janela("frmVariadConfig"));
        QCOMPARE(test::rotuloCaixa("frmJDRVB2", 1), QString("2x3"));

        focaPasso("frmJDRVB2", "cmdJDRAltera", 1);
        if (QTest::currentTestFailed())
            return;
        for (int key : {int(Qt::Key_Return), int(Qt::Key_Space), int(Qt::Key_Enter)}) {
            test::tecla(key);
            QVERIFY2(!test::janela("frmMenuVarEsc"), qPrintable(QString("key %1 reopened the type menu").arg(key, 0, 16)));
            QCOMPARE(test::rotuloCaixa("frmJDRVB2", 1), QString("2x3"));
            QVERIFY(test::janela("frmJDRVB2")->button("cmdJDRAltera", 1)->isEnabled());
        }
        // The click still reopens the step.
        test::clica(test::janela("frmJDRVB2")->button("cmdJDRAltera", 1));
        QVERIFY(test::janela("frmMenuVarEsc"));
        QCOMPARE(test::rotuloCaixa("frmJDRVB2", 1), QString());
    }
};

ZARV_WINDOW_TEST(DataBoxStepKeys, DataBoxStepKeysTest);

#include "tst_DataBoxStepKeys.moc"
