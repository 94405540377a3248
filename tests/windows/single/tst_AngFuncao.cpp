// The angle module's menu: the preselected option, the data box laid out
// while choosing, pictures and symbols selecting their row, a double click
// going on, "&OK" storing the option, and "&Voltar" leaving the module.
#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QtTest>

#include "core/state/ProgramState.h"
#include "core/platform/WindowService.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/NavigationHost.h"
#include "windows/framework/QtWindowService.h"
#include "windows/workflow/QtNavigationHost.h"
#include "support/Recording.h"
#include "windows/WindowTestRegistry.h"
#include "windows/DialogTestSupport.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/WindowWalk.h"

using namespace zarv;
using namespace zarv::ui;

namespace {
// The caption of step button i in the data box frmAng, as the user would see it. A missing or
// hidden button gives an empty string, while an unloaded box gives a text of its own, so that a
// failed comparison tells the two cases apart.
QString stepCaption(int i)
{
    Window* box = WindowRegistry::instance().find("frmAng");
    if (!box)
        return "(frmAng not loaded)";
    auto* b = qobject_cast<QAbstractButton*>(box->control("cmdAngAltera", i));
    // isHidden() looks at the button's own state, so the caption is also found while the box
    // around it is not on screen.
    return b && !b->isHidden() ? b->text() : QString();
}
}

class AngFuncaoTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnvironment> env;
    // Records the navigation calls as text, such as "sNavegaAng 2", in routerCalls; the tests
    // compare that list to see where the menu leads.
    std::unique_ptr<test::DialogHarness> harness;
    std::shared_ptr<platform::WindowService> oldWindows;
    std::shared_ptr<workflow::NavigationHost> oldHost;

    Window* open() { return test::showActive("frmAngFuncao"); }

private slots:
    // The environment and the harness come first, then the real window service and navigation host
    // replace the installed ones, which are kept for cleanup().
    void init()
    {
        env = std::make_unique<test::TestEnvironment>();
        harness = std::make_unique<test::DialogHarness>();
        // The data box is laid out through the real windows.
        oldWindows = platform::installWindows(makeQtWindowService());
        oldHost = workflow::installNavigationHost(makeQtNavigationHost());
        gModulo = "Angulos";
    }
    void cleanup()
    {
        // The harness goes first and the environment last, with the two services restored in
        // between, so the environment outlives everything set up after it.
        harness.reset();
        workflow::installNavigationHost(oldHost);
        platform::installWindows(oldWindows);
        env.reset();
    }

    void anEmptyProjectStartsWithTheFirstOption()
    {
        Window* w = open();
        QCOMPARE(w->windowTitle(), QString::fromUtf8(" Menú de ângulos"));
        QVERIFY(w->option("optAngOpcoes", 0)->isChecked());
        QCOMPARE(stepCaption(1), QString::fromUtf8("Função de..."));
    }

    // The data box follows the choice; the option is stored by "&OK" only.
    void aStoredOptionIsPreselected()
    {
        // Entry 16 of the project data holds the option as text: "8" preselects option 8 here, and
        // going on with option 5 writes "5" back to it.
        gDadosProjeto[16] = std::string("8");
        Window* w = open();
        QVERIFY(w->option("optAngOpcoes", 8)->isChecked());
        QCOMPARE(stepCaption(1), QString::fromUtf8("Ângulo de hélice"));
        QCOMPARE(stepCaption(3), QString::fromUtf8("Ângulo do flanco do caracol"));
        QCOMPARE(int(gOpcoes.gOpcaoAngulos), 0);
    }

    void symbolsAndPicturesSelectTheirRow()
    {
        Window* w = open();
        // The index of a symbol is not that of its option: label 8 belongs to option 7 and label
        // 10 to option 1. A single click selects the row but stores nothing.
        test::clica(w->label("Label1", 8));  // "Ph"
        QVERIFY(w->option("optAngOpcoes", 7)->isChecked());
        test::clica(w->label("Label1", 10));  // "αw"
        QVERIFY(w->option("optAngOpcoes", 1)->isChecked());
        QCOMPARE(int(gOpcoes.gOpcaoAngulos), 0);
    }

    void aDoubleClickOnAPictureGoesStraightOn()
    {
        Window* w = open();
        // The double click does the work of both selecting and "&OK": option 5 is stored as number
        // and as text, one navigation call is made and the menu is unloaded.
        test::clicaDuas(w->label("Image1", 5));
        QCOMPARE(int(gOpcoes.gOpcaoAngulos), 5);
        QCOMPARE(gDadosProjeto[16], std::string("5"));
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaAng 2"});
        Window* box = WindowRegistry::instance().find("frmAng");
        QCOMPARE(test::textoVisto(box->label("lblCxDados", 0)), QString("Barra de Status"));
        QVERIFY(box->control("cmdAngAltera", 0)->isEnabled());
        QVERIFY(!box->control("cmdAngAltera", 1)->isEnabled());
        QVERIFY(!WindowRegistry::instance().isLoaded("frmAngFuncao"));
    }

    // The first step depends on the option and does not follow its number: 0 and 3 start at step
    // 1, 6 at step 2 and 8 at step 5.
    void okGoesToTheFirstStepOfTheOption_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("call");
        QTest::newRow("transverse pressure angle") << 0 << "sNavegaAng 1";
        QTest::newRow("base helix angle") << 3 << "sNavegaAng 1";
        QTest::newRow("cutting helix angle") << 8 << "sNavegaAng 5";
        QTest::newRow("involute angle") << 6 << "sNavegaAng 2";
    }
    void okGoesToTheFirstStepOfTheOption()
    {
        QFETCH(int, option);
        QFETCH(QString, call);
        Window* w = open();
        // Selects the row without a mouse click, so that the one recorded call can come only from
        // "&OK".
        w->option("optAngOpcoes", option)->setChecked(true);
        w->button("cmdAngFuncao")->click();
        QCOMPARE(harness->routerCalls, QStringList{call});
        QCOMPARE(int(gOpcoes.gOpcaoAngulos), option);
    }

    void backLeavesTheModule()
    {
        // An open calculation and a pressed toolbar button 15 are set up beforehand, so that the
        // checks below can see "&Voltar" clear both.
        gEstado.gCalculoAberto = -1;
        workflow::mainFrame().setButtonPressed(15, true);
        Window* w = open();
        QVERIFY(WindowRegistry::instance().isLoaded("frmAng"));
        w->button("cmdAngCancela")->click();
        // Completes the deletions posted by the click before the registry is asked. The data box
        // was loaded together with the menu and has to go with it, without any navigation call.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!WindowRegistry::instance().isLoaded("frmAngFuncao"));
        QVERIFY(!WindowRegistry::instance().isLoaded("frmAng"));
        QCOMPARE(gEstado.gCalculoAberto, int16_t(0));
        QVERIFY(!workflow::mainFrame().buttonPressed(15));
        QVERIFY(harness->routerCalls.isEmpty());
    }
};

ZARV_WINDOW_TEST(AngFuncao, AngFuncaoTest);

#include "tst_AngFuncao.moc"
