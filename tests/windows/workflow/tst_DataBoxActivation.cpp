// The data box brought forward as a user does it, in the main window's area:
// the module started from its toolbar button with the mouse, the
// configuration and one step confirmed; then a click on a step button that is
// still disabled (or F4 in the dialog) activates the box. The click changes
// nothing, and the keyboard lands on the last confirmed step, so an Enter
// that follows reopens only that step: the configuration and its rows stay.
// A click on an enabled step button still reopens the step clicked.
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolBar>
#include <QtTest/QtTest>

#include <memory>

#include "core/loadcap/SetupCCC.h"
#include "core/state/ProgramState.h"
#include "core/workflow/Routers.h"
#include "windows/RealWindows.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/app/MainWindow.h"
#include "windows/framework/Window.h"
#include "windows/workflow/InputDialog.h"

using namespace zarv;

namespace {

// A module as far as the test walks it: its toolbar button, its
// configuration with its OK, its data box and step-button array, and the
// window of step 1.
struct Modulo {
    int botao;
    const char* configuracao;
    const char* ok;
    const char* caixa;
    const char* botoes;
    const char* passo1;
};

const Modulo kModulos[] = {
    {9, "frmccc0", "cmdsetupok", "frmCCC", "cmdCCCAltera", "frmccc2"},
    {11, "frmCGCFuncao", "cmdCGCFuncao", "frmCGC", "cmdCGCAltera", "frmZ"},
    {13, "frmAFuncao", "cmdAFuncao", "frmA", "cmdAAltera", "frmZ"},
};



QPushButton* passo(const Modulo& m, int i) { return test::janela(m.caixa)->button(m.botoes, i); }

// Step 1 confirmed as a user does: the ratio 2 with the driving wheel
// smaller, or the teeth 20 and 40.
void confirmaPasso1(const Modulo& m)
{
    ui::InputDialog* d = test::dialogo(m.passo1);
    QVERIFY2(d && d->isVisible(), m.passo1);
    if (QString(m.passo1) == "frmccc2") {
        test::clica(d->button("cmdccc2rodamenor"));
        test::digita(d, 0, "2");
    } else {
        test::digita(d, 0, "20");
        if (d->field(1) && d->field(1)->isVisible())
            test::digita(d, 1, "40");
    }
    test::clica(d->okButton());
    test::esvazia();
}

} // namespace

class DataBoxActivationTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;
    std::unique_ptr<ui::MainWindow> mw_;
    QMdiArea* area_ = nullptr;

    // The module started from its toolbar button, its configuration and
    // step 1 confirmed with the mouse: step buttons 0 and 1 enabled.
    void ateDoisPassos(const Modulo& m)
    {
        QWidget* b = mw_->toolbar()->widgetForAction(mw_->toolbarAction(m.botao));
        QVERIFY(b && b->isEnabled());
        test::clica(b);
        test::esvazia();
        ui::Window* cfg = test::janela(m.configuracao);
        QVERIFY2(cfg && cfg->isVisible(), m.configuracao);
        test::clica(cfg->button(m.ok));
        test::esvazia();
        confirmaPasso1(m);
        for (const auto& msg : env_->messages->shown)
            QFAIL(msg.text.c_str());
        QVERIFY(passo(m, 0)->isEnabled());
        QVERIFY(passo(m, 1)->isEnabled());
        QVERIFY(!passo(m, 2)->isEnabled());
        QVERIFY(test::janelaAtiva(area_) != test::janela(m.caixa));
    }

private slots:
    void init()
    {
        env_ = std::make_unique<test::RealProjectWindows>();
        workflow::registerStepRouters();
        QVERIFY(loadcap::sGravaSetupCCC(loadcap::kPadraoCCC));
        mw_ = std::make_unique<ui::MainWindow>();
        mw_->show();
        if (!test::esperaAtiva(mw_.get()))
            return;
        area_ = mw_->findChild<QMdiArea*>();
        QVERIFY(area_);
    }
    void cleanup()
    {
        env_->unloadWindows();
        mw_.reset();
        env_.reset();
    }

    void disabledStepClickedThenEnterKeepsTheWork_data()
    {
        QTest::addColumn<int>("modulo");
        QTest::newRow("ccc") << 0;
        QTest::newRow("cgc") << 1;
        QTest::newRow("DistCen") << 2;
    }
    void disabledStepClickedThenEnterKeepsTheWork()
    {
        QFETCH(int, modulo);
        const Modulo& m = kModulos[modulo];
        ateDoisPassos(m);
        if (QTest::currentTestFailed()) return;
        const QString linha0 = test::rotuloCaixa(m.caixa, 0);
        QCOMPARE(linha0, QString("Barra de Status"));
        const QString linha1 = test::rotuloCaixa(m.caixa, 1);
        QVERIFY(!linha1.isEmpty());

        // A click on a disabled step button: the box comes forward, nothing
        // else changes, and the keyboard is on the last confirmed step.
        ui::Window* dialogo = test::janelaAtiva(area_);
        QVERIFY(dialogo && dialogo != test::janela(m.caixa));
        test::clica(passo(m, 4));
        test::esvazia();
        QCOMPARE(test::janelaAtiva(area_), test::janela(m.caixa));
        QVERIFY2(dialogo->isVisible() && !test::visivel(m.configuracao), "nothing reopened by the click");
        QVERIFY(passo(m, 0)->isEnabled() && passo(m, 1)->isEnabled());
        QCOMPARE(test::rotuloCaixa(m.caixa, 1), linha1);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(passo(m, 1)));

        // Enter reopens that step only: the configuration and its row stay.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        test::esvazia();
        QVERIFY2(!test::visivel(m.configuracao), "the configuration is not started again");
        QVERIFY2(test::visivel(m.passo1), m.passo1);
        QCOMPARE(test::rotuloCaixa(m.caixa, 0), linha0);
        QVERIFY(passo(m, 0)->isEnabled());
        QVERIFY(!passo(m, 1)->isEnabled());
        QVERIFY(test::rotuloCaixa(m.caixa, 1).isEmpty());
    }

    // F4 in the dialog of the next step: the box takes the keyboard on the
    // last confirmed step; a mouse click on an enabled step button of the box
    // (not the active window) reopens the step clicked, whatever had the
    // keyboard.
    void f4FocusesTheLastStepAndAClickReopensTheStepClicked()
    {
        const Modulo& m = kModulos[0];
        ateDoisPassos(m);
        if (QTest::currentTestFailed()) return;
        ui::Window* espectro = test::janela("frmccc4");
        QVERIFY(espectro && espectro->isVisible());
        QWidget* alvo = QApplication::focusWidget();
        QVERIFY2(alvo && alvo->window() == mw_.get(), "a control of the spectrum has the keyboard");
        QTest::keyClick(alvo, Qt::Key_F4);
        test::esvazia();
        QCOMPARE(test::janelaAtiva(area_), test::janela(m.caixa));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(passo(m, 1)));

        auto* sub = qobject_cast<QMdiSubWindow*>(espectro->parentWidget());
        QVERIFY(sub);
        area_->setActiveSubWindow(sub);
        QVERIFY(test::janelaAtiva(area_) == espectro);
        test::clica(passo(m, 0));
        test::esvazia();
        QVERIFY2(test::visivel(m.configuracao), "step button 0 reopens the configuration");
        QVERIFY(test::rotuloCaixa(m.caixa, 0).isEmpty());
        QVERIFY(!passo(m, 0)->isEnabled());
    }
};

ZARV_WINDOW_TEST(DataBoxActivation, DataBoxActivationTest);

#include "tst_DataBoxActivation.moc"
