// The keyboard rules every window shares, met as a user meets them in the
// main window with real keys and mouse presses (through the application's
// key filter): a refusal blocks only the press that caused it, and the press
// right after a refused Tab reaches the dialog; the window
// shown at the end of a walk has the keyboard for F4 and F5; closing a
// window gives the keyboard back to the window that opened it.
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QtTest>

#include <memory>

#include "core/app/Dispatcher.h"
#include "core/app/SetupFiles.h"
#include "core/math/PairGeometryFixture.h"
#include "core/math/ProfileShift.h"
#include "core/state/ProgramState.h"
#include "core/workflow/Routers.h"
#include "windows/DialogTestSupport.h"
#include "windows/RealWindows.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/app/MainWindow.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/workflow/InputDialog.h"

using namespace zarv;
using namespace zarv::ui;

namespace {

constexpr double kGrau = 3.14159265358979323846 / 180;

QWidget* foco() { return QApplication::focusWidget(); }
// Keys go where the focus is (to the active window when no control has it),
// and the program runs its events before the next key, as on a desktop.
void tecla(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QWidget* alvo = foco() ? foco() : QApplication::activeWindow();
    QVERIFY2(alvo, "no window has the keyboard");
    QTest::keyClick(alvo, k, m);
    QCoreApplication::processEvents();
}
void digita(const char* texto) { QTest::keyClicks(foco(), texto); }

// The window that holds the keyboard: the one of the focused control (or of
// the area's frame holding it for a window without one).
QString comTeclado()
{
    for (QObject* o = foco(); o; o = o->parent())
        if (auto* w = qobject_cast<Window*>(o))
            return w->windowName();
    auto* sub = qobject_cast<QMdiSubWindow*>(foco());
    if (auto* area = qobject_cast<QMdiArea*>(foco()))
        sub = area->activeSubWindow();
    if (auto* w = sub ? qobject_cast<Window*>(sub->widget()) : nullptr)
        return w->windowName();
    return foco() ? QString("%1 of no window").arg(foco()->metaObject()->className()) : QString("nothing");
}

// The complete geometry from its configuration to the numbers of teeth.
InputDialog* ateNumeroDeDentes()
{
    gModulo = "cgc";
    app::sLeArquivoSetup(app::ArraySetup::CGC, "ArqSetupCGC.txt");
    WindowRegistry::instance().get("frmCGC");
    workflow::sNavegaCGC(0);
    if (!test::showActive("frmCGCFuncao"))
        return nullptr;
    test::janela("frmCGCFuncao")->option("optCGCFuncao", 0)->setChecked(true);
    test::clica(test::janela("frmCGCFuncao")->button("cmdCGCFuncao"));
    return test::showDialog("frmZ");
}

// The geometry of a helical pair 20 / 41 from its configuration to the
// quality dialog, active with its suggested grade focused.
bool ateQualidade()
{
    InputDialog* z = ateNumeroDeDentes();
    if (!z)
        return false;
    test::typeInto(z, 0, "20");
    test::typeInto(z, 1, "41");
    test::clica(z->okButton());
    gGeo.gAnguloPressao = static_cast<float>(20 * kGrau);
    workflow::sNavegaCGC(3);
    auto* mn = test::showDialog("frmmodnorm");
    if (!mn)
        return false;
    test::typeInto(mn, 0, "3");
    test::clica(mn->okButton());
    gGeo.gAnguloHelice = static_cast<float>(15 * kGrau);
    sNumDentesVirtuais(gGeo.gNumDentes1, gGeo.gNumDentes2);
    workflow::sNavegaCGC(5);
    auto* x = test::showDialog("frmX");
    if (!x)
        return false;
    test::typeInto(x, 0, "0.3");
    test::typeInto(x, 1, "0.1");
    test::clica(x->okButton());
    test::completaParComCremalheiraBasica();
    gGeo.gLarguraDentado = 30;
    workflow::sNavegaCGC(12);
    return test::showActive("frmQualidade") != nullptr;
}

// One press on OK as a user gives it: 0 a click on the button, 1 Enter, 2 Alt+O.
void pressionaOk(InputDialog* d, int acao)
{
    switch (acao) {
    case 0: test::clica(d->okButton()); break;
    case 1: tecla(Qt::Key_Return); break;
    default: tecla(Qt::Key_O, Qt::AltModifier); break;
    }
    QCoreApplication::processEvents();
}

} // namespace

class KeyboardRulesTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealWindows> env_;
    std::unique_ptr<MainWindow> principal_;

private slots:
    void init()
    {
        env_ = std::make_unique<test::RealWindows>();
        principal_ = std::make_unique<MainWindow>();
        principal_->show();
        test::esperaAtiva(principal_.get());
    }
    void cleanup()
    {
        test::RealWindows::unloadWindows();
        principal_.reset();
        env_.reset();
    }

    // "Número de dentes": 2001 typed for the driven wheel and refused on Tab
    // (or on a click on OK); then 40 typed, and one click on OK or one Alt+O
    // takes the pair at once. Enter before it only beeps (the window has no
    // default button): the value stays and the step waits.
    void aRefusalBlocksOnlyThePressThatCausedIt_data()
    {
        QTest::addColumn<bool>("recusaPorClique");
        QTest::addColumn<int>("acao");  // 0 click on OK, 1 Enter, 2 Alt+O
        QTest::newRow("Tab refused, then a click") << false << 0;
        QTest::newRow("Tab refused, then Enter (a beep) and Alt+O") << false << 1;
        QTest::newRow("Tab refused, then Alt+O") << false << 2;
        QTest::newRow("click refused, then a click") << true << 0;
    }
    void aRefusalBlocksOnlyThePressThatCausedIt()
    {
        QFETCH(bool, recusaPorClique);
        QFETCH(int, acao);
        InputDialog* z = ateNumeroDeDentes();
        QVERIFY(z);
        QCOMPARE(foco(), z->field(0));
        digita("20");
        tecla(Qt::Key_Tab);
        QCOMPARE(foco(), z->field(1));
        digita("2001");
        if (recusaPorClique) {
            test::clica(z->okButton());
            QVERIFY2(test::janela("frmZ") == z, "the refused click ran OK");
        } else {
            tecla(Qt::Key_Tab);
        }
        QCOMPARE(int(env_->messages->shown.size()), 1);
        QCOMPARE(env_->lastMessage(), std::string("O valor está fora dos limites permitidos"));
        QCOMPARE(foco(), z->field(1));
        QVERIFY(z->fieldText(1).isEmpty());
        digita("40");
        if (acao == 1) {
            const int bipes = env_->messages->beeps;
            pressionaOk(z, acao);
            QCOMPARE(env_->messages->beeps, bipes + 1);
            QVERIFY2(test::janela("frmZ") == z, "Enter took the pair");
            QCOMPARE(foco(), z->field(1));
            QCOMPARE(z->fieldText(1), QString("40"));
            acao = 2;
        }
        pressionaOk(z, acao);
        QCOMPARE(int(env_->messages->shown.size()), 1);
        QVERIFY2(!test::janela("frmZ"), "one action on OK did not take the pair");
        QCOMPARE(gGeo.gNumDentes2, 40.0f);
        QCOMPARE(test::rotuloCaixa("frmCGC", 2), QString("40"));
    }

    // The press on OK right after the refused Tab, with no key between (a
    // click, or its access key; Enter in the emptied field presses nothing:
    // the window has no default button): it reaches the dialog, which
    // refuses the emptied field again (a second message, the dialog and the
    // focus where they were), and 40 typed then is taken by the next press.
    void aPressRightAfterARefusedTabIsNotLost_data()
    {
        QTest::addColumn<int>("acao");  // 0 click on OK, 2 Alt+O
        QTest::newRow("a click") << 0;
        QTest::newRow("Alt+O") << 2;
    }
    void aPressRightAfterARefusedTabIsNotLost()
    {
        QFETCH(int, acao);
        InputDialog* z = ateNumeroDeDentes();
        QVERIFY(z);
        digita("20");
        tecla(Qt::Key_Tab);
        digita("2001");
        tecla(Qt::Key_Tab);
        QCOMPARE(int(env_->messages->shown.size()), 1);
        QCOMPARE(foco(), z->field(1));
        pressionaOk(z, acao);
        QCOMPARE(int(env_->messages->shown.size()), 2);
        QCOMPARE(env_->lastMessage(), std::string("O valor está fora dos limites permitidos"));
        QVERIFY2(test::janela("frmZ") == z, "OK took an empty field");
        QCOMPARE(foco(), z->field(1));
        digita("40");
        pressionaOk(z, acao);
        QCOMPARE(int(env_->messages->shown.size()), 2);
        QVERIFY2(!test::janela("frmZ"), "one action on OK did not take the pair");
        QCOMPARE(gGeo.gNumDentes2, 40.0f);
    }

    // The geometry walked to its quality and Enter there: the result sheet,
    // which holds only labels, has the keyboard at once; F5 steps to the
    // tolerances, the left arrow back, F4 brings the data box.
    void theWindowShownAtTheEndOfAWalkHasTheKeyboard()
    {
        QVERIFY(ateQualidade());
        tecla(Qt::Key_Return);
        QVERIFY(test::visivel("frmResultGeo"));
        QCOMPARE(comTeclado(), QString("frmResultGeo"));
        tecla(Qt::Key_F5);
        QVERIFY(test::visivel("frmResultTol"));
        QCOMPARE(comTeclado(), QString("frmResultTol"));
        tecla(Qt::Key_Left);
        QVERIFY(test::visivel("frmResultGeo"));
        QCOMPARE(comTeclado(), QString("frmResultGeo"));
        tecla(Qt::Key_F4);
        QCOMPARE(comTeclado(), QString("frmCGC"));
    }

    // Closing a window gives the keyboard back to the window that opened it:
    // the summary closed by Enter or Esc to the report window, the report
    // window cancelled to the sheet (never to a step of the data box), where
    // F5 steps on.
    void closingAWindowGivesTheKeyboardBackToItsOpener()
    {
        QVERIFY(ateQualidade());
        tecla(Qt::Key_Return);
        QCOMPARE(comTeclado(), QString("frmResultGeo"));
        app::tbrToolbarButtonClick(6);  // Print
        QCOMPARE(comTeclado(), QString("frmSelecPrintCCC"));
        for (Qt::Key fecha : {Qt::Key_Return, Qt::Key_Escape}) {
            tecla(Qt::Key_S, Qt::AltModifier);  // "&Sumário"
            QVERIFY(test::visivel("frmSumario"));
            QCOMPARE(comTeclado(), QString("frmSumario"));
            tecla(fecha);
            QVERIFY(!test::janela("frmSumario"));
            QCOMPARE(comTeclado(), QString("frmSelecPrintCCC"));
        }
        tecla(Qt::Key_C, Qt::AltModifier);  // "&Cancelar"
        QVERIFY(!test::janela("frmSelecPrintCCC"));
        QCOMPARE(comTeclado(), QString("frmResultGeo"));
        tecla(Qt::Key_F5);
        QVERIFY(test::visivel("frmResultTol"));
    }
};

ZARV_WINDOW_TEST(KeyboardRules, KeyboardRulesTest);

#include "tst_KeyboardRules.moc"
