// The data box window and the routers over the real window registry: the box
// is built from its design under its own name, a step click reopens the step
// through the router and clears the later labels, a dialog whose OK calls
// the yielding load-capacity router outlives its handler, and a second router
// call during that yield is not taken.
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QtTest>

#include "core/platform/WindowService.h"
#include "core/state/ProgramState.h"
#include "core/workflow/ModuleSetup.h"
#include "core/workflow/NavigationHost.h"
#include "core/workflow/Routers.h"
#include "support/Recording.h"
#include "windows/WindowTestRegistry.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/framework/QtWindowService.h"
#include "windows/workflow/DataBoxWindow.h"
#include "windows/workflow/QtNavigationHost.h"
#include "windows/WindowWalk.h"

using namespace zarv;
using namespace zarv::ui;

namespace {

// A test dialog registered under a real step window's name; its OK goes on
// with the next load-capacity step, as an input dialog does.
class StepDialog : public Window {
public:
    explicit StepDialog(const QString& name) : Window(name)
    {
        buildControls({{ControlKind::Button, "cmdOk", -1, "&OK", 1500, 120, 1000, 400}});
        onClick(button("cmdOk"), [this] {
            workflow::sNavegaCCC(3);
            // The router unloaded this window and let the message loop run;
            // the window is still valid until this handler returns.
            survivedRouter = isUnloaded();
            objectName();  // uses this after the router
        });
    }
    bool survivedRouter = false;
};

const char* const kSteps[] = {"frmmodnorm", "frmccc3", "frmccc4", "frmccc7", "frmCGCFuncao"};

// The over-ball menu as far as the data box reads and sets it.
class MenuM : public Window {
public:
    MenuM() : Window("frmMFuncao")
    {
        buildControls({
            {ControlKind::Frame, "fraExtInt", -1, "Tipo", 120, 120, 3000, 900},
            {ControlKind::Option, "optMTipo", 0, "Dentado externo", 100, 200, 2000, 250, "fraExtInt"},
            {ControlKind::Option, "optMTipo", 1, "Dentado interno", 100, 500, 2000, 250, "fraExtInt"},
        });
    }
};

} // namespace

class DataBoxTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        oldWindows_ = platform::installWindows(makeQtWindowService());
        oldHost_ = workflow::installNavigationHost(makeQtNavigationHost());
        for (const char* n : kSteps) {
            const QString name(n);
            WindowRegistry::instance().registerWindow(name, [name] { return new StepDialog(name); });
        }
        WindowRegistry::instance().registerWindow("frmMFuncao", [] { return new MenuM(); });
    }
    void cleanup()
    {
        WindowRegistry::instance().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const char* n : kSteps)
            WindowRegistry::instance().unregisterWindow(n);
        WindowRegistry::instance().unregisterWindow("frmMFuncao");
        workflow::installNavigationHost(oldHost_);
        platform::installWindows(oldWindows_);
    }

    void builtFromItsDesignUnderItsName()
    {
        test::TestEnvironment env;
        auto* box = qobject_cast<DataBoxWindow*>(WindowRegistry::instance().get("frmCGC"));
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QString(" Caixa de dados"));
        QCOMPARE(box->button("cmdCGCAltera", 5)->text(), QString("Fator de deslocamento de perfil"));
        QVERIFY(box->label("lblCxDados", 19));
        QVERIFY(!box->label("lblCxDados", 20));
        QCOMPARE(box->label("lblCxDados", 2)->pos(), QPoint(3207 / 15, 252 / 15));
        QCOMPARE(box->label("lblCxDados", 2)->width(), 720 / 15);
        for (int i = 0; i < 13; ++i)  // the module starts with every step disabled, the quality too
            QVERIFY(!box->button("cmdCGCAltera", i)->isEnabled());
    }

    void framesOfABoxAreBuiltFromItsDesign()
    {
        test::TestEnvironment env;
        Window* agm = WindowRegistry::instance().get("frmAGM");
        QVERIFY(agm);
        QGroupBox* frame = agm->frame("fraComplemento");
        QVERIFY(frame && frame->isHidden());  // shown only for a chosen option
        QCOMPARE(agm->button("cmdTabela")->parentWidget(), static_cast<QWidget*>(frame));
        QCOMPARE(agm->label("lblOpSelec", 3)->text(), QString("Ângulo de perfil normal"));
        QCOMPARE(agm->label("lblCxDados", 14)->width(), 735 / 15);
    }

    void gearTrainBoxesStartWithoutTheRowsAfterTheTable()
    {
        test::TestEnvironment env;
        Window* vb2 = WindowRegistry::instance().get("frmJDRVB2");
        QVERIFY(vb2 && vb2->isVisible());
        QVERIFY(!vb2->button("cmdJDRAltera", 11)->isHidden());
        QVERIFY(!vb2->button("cmdJDRAltera", 11)->isEnabled());
        QVERIFY(vb2->button("cmdJDRAltera", 12)->isHidden());
        QVERIFY(vb2->label("lblCxDados", 13)->isHidden());
        QVERIFY(!vb2->label("lblCxDados", 12)->isHidden());
        QVERIFY(vb2->frame("fraComplem5")->isHidden());
        QCOMPARE(vb2->button("cmdTabela5")->parentWidget(), static_cast<QWidget*>(vb2->frame("fraComplem5")));
        Window* jdr6 = WindowRegistry::instance().get("frmJDR6");
        QCOMPARE(jdr6->label("lblLinha6", 2)->text(), QString("Passo hél.\\normal"));
        QVERIFY(jdr6->label("lblOpcSelecionada", 26));
    }

    void stepClickReopensTheStepAndClearsTheLaterLabels()
    {
        test::TestEnvironment env;
        auto& r = WindowRegistry::instance();
        auto* box = static_cast<DataBoxWindow*>(r.show("frmCGC"));
        for (int i = 0; i < 20; ++i)
            box->label("lblCxDados", i)->setText("x");
        for (int i = 0; i < 13; ++i)
            box->button("cmdCGCAltera", i)->setEnabled(true);
        r.show("frmccc7");  // the dialog of another step is open

        box->clickStep(3);

        QVERIFY(r.isLoaded("frmmodnorm"));
        QVERIFY(!r.isLoaded("frmccc7"));
        QVERIFY(r.isLoaded("frmCGC"));  // the router never closes the data box
        QCOMPARE(test::textoVisto(box->label("lblCxDados", 3)), QString("x"));
        QVERIFY(test::textoVisto(box->label("lblCxDados", 4)).isEmpty());
        QVERIFY(box->button("cmdCGCAltera", 2)->isEnabled());
        QVERIFY(!box->button("cmdCGCAltera", 3)->isEnabled());

        // Enter on a step button does what a click does.
        box->button("cmdCGCAltera", 0)->setEnabled(true);
        box->button("cmdCGCAltera", 0)->setFocus();
        QTest::keyClick(box->button("cmdCGCAltera", 0), Qt::Key_Return);
        QVERIFY(r.isLoaded("frmCGCFuncao"));
        QVERIFY(!r.isLoaded("frmmodnorm"));
    }

    void dialogOutlivesItsHandlerAndTheYieldTakesNoSecondRouter()
    {
        test::TestEnvironment env;
        auto& r = WindowRegistry::instance();
        auto* dialog = static_cast<StepDialog*>(r.show("frmccc4"));
        QPointer<Window> guard(dialog);
        // A call that arrives while the router lets the message loop run.
        QTimer::singleShot(0, [] { workflow::sNavegaCCC(5); });
        dialog->button("cmdOk")->click();
        QVERIFY(guard);  // not deleted during the router's yield
        QVERIFY(dialog->survivedRouter);
        QVERIFY(r.isLoaded("frmccc3"));
        QVERIFY(!r.isLoaded("frmccc7"));  // the second call was not taken
        QCOMPARE(gEstado.gCalculoAberto, int16_t(-1));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!guard);
    }

    void setUpEditsReachTheWindows()
    {
        test::TestEnvironment env;
        auto& r = WindowRegistry::instance();
        // Addressing a data box that is not loaded loads it, and a data box shows itself.
        gOpcoes.gFuncaoPar = 2;
        workflow::sMontaCaixaDadosCGC();
        Window* cgc = r.find("frmCGC");
        QVERIFY(cgc && cgc->isVisible());
        QCOMPARE(cgc->button("cmdCGCAltera", 5)->text(), QString("Distância entre centros"));

        // The over-ball box reads the toothing from the menu and sets its frame.
        r.get("frmMFuncao")->option("optMTipo", 1)->setChecked(true);
        workflow::sMontaCaixaDadosDimM(2);
        Window* m = r.find("frmM");
        QCOMPARE(m->button("cmdMAltera", 6)->text(), QString("Número q consecut de vãos"));
        QCOMPARE(m->label("lblCxDados", 8)->geometry(), QRect(3210 / 15, 1785 / 15, 720 / 15, 255 / 15));
        QVERIFY(!m->label("lblCxDados", 9)->isHidden());
        QVERIFY(r.find("frmMFuncao")->frame("fraExtInt")->isEnabled());
        workflow::sMontaCaixaDadosDimM(1);  // labels 6 and 7 share row 6
        QCOMPARE(m->label("lblCxDados", 6)->geometry(), QRect(2475 / 15, 1530 / 15, 735 / 15, 255 / 15));
        workflow::sMontaCaixaDadosDimM(4);
        QVERIFY(!r.find("frmMFuncao")->frame("fraExtInt")->isEnabled());
        QVERIFY(m->button("cmdMAltera", 1)->isHidden());
        QCOMPARE(m->button("cmdMAltera", 8)->y(), 1275 / 15);
    }

private:
    std::shared_ptr<platform::WindowService> oldWindows_;
    std::shared_ptr<workflow::NavigationHost> oldHost_;
};

ZARV_WINDOW_TEST(DataBox, DataBoxTest);

#include "tst_DataBox.moc"
