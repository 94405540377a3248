// The main window, its toolbar, menus and status bar, the splash, the
// appearance, about, limits and progress windows.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QMdiArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest/QtTest>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "core/app/Appearance.h"
#include "core/platform/DataFolders.h"
#include "core/platform/Files.h"
#include "core/platform/Progress.h"
#include "core/platform/WindowService.h"
#include "core/state/ProgramState.h"
#include "core/workflow/InputUtilities.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/RouterTable.h"
#include "support/Recording.h"
#include "support/RecordingServices.h"
#include "windows/ClippedTexts.h"
#include "windows/RealWindows.h"
#include "windows/WindowCheck.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/app/FrmBarraProgressao.h"
#include "windows/app/FrmSplash.h"
#include "windows/app/MainWindow.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/app/QtPlatform.h"
#include "windows/framework/QtWindowService.h"

using namespace zarv;
using namespace zarv::ui;

namespace {


// processEvents alone leaves deleteLater requests waiting for a return to the event loop, so the
// deferred deletes are sent by hand; after this call the windows unloaded before it are really
// gone.
void flush()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Loaded windows live in the WindowRegistry singleton and the window service is global, so both
// outlast a test. A test declares its environment before its main window, so the main window is
// destroyed first.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Installing the Qt service hands back the one it replaces, kept so that cleanup can put it
    // back.
    void init() { oldWindows_ = platform::installWindows(makeQtWindowService()); }
    // Qt Test calls this after a failed test too, when the test's own locals, the main window
    // included, are already destroyed.
    void cleanup()
    {
        // The order matters: the windows are unloaded and their deletions carried out while the Qt
        // service is still installed, and the former service returns last.
        WindowRegistry::instance().unloadAll();
        flush();
        platform::installWindows(oldWindows_);
    }

    void furnitureOfTheMainWindow()
    {
        test::TestEnvironment env;
        MainWindow mw;
        QCOMPARE(mw.objectName(), QString("MDIForm1"));
        QCOMPARE(mw.windowTitle(), QString("Zarvell 4"));
        // The 44 entries include the 18 separators counted below, which leaves 26 buttons. Button
        // numbers run up to 44, so a separator added or removed in the middle would shift the
        // numbers used throughout these tests.
        QCOMPARE(mw.toolbar()->actions().size(), 44);
        int separators = 0;
        for (QAction* a : mw.toolbar()->actions())
            separators += a->isSeparator() ? 1 : 0;
        QCOMPARE(separators, 18);
        // The blanks at both ends belong to the text compared, as does the one at the end of the
        // "mdiApar" caption below.
        QCOMPARE(mw.toolbarAction(9)->toolTip(), QString(" Projeto / Comprovação da capacidade de carga "));
        QVERIFY(mw.toolbarAction(9)->isCheckable());
        QVERIFY(!mw.toolbarAction(44)->isCheckable());
        QVERIFY(!mw.toolbarAction(4)->isEnabled());  // Save and Print disabled at load
        QVERIFY(!mw.toolbarAction(6)->isEnabled());
        QVERIFY(!mw.menuAction("mdiArqSalvarComo")->isEnabled());
        // Panels are numbered from 1 to 13, not from 0.
        QCOMPARE(mw.statusPanel(1)->objectName(), QString("sfmin"));
        QCOMPARE(mw.statusPanel(13)->objectName(), QString("Pot"));
        QStringList menus;
        for (QAction* a : mw.menuBar()->actions())
            menus << a->text();
        QCOMPARE(menus, (QStringList{"&Arquivo", "&Módulos", "Ca&lculadora", "A&parência", "Aj&uda"}));
        QCOMPARE(mw.menuAction("mnumdi1sair")->shortcut(), QKeySequence("Ctrl+Q"));
        QCOMPARE(mw.menuAction("mdiApar")->text(), QString("Aparência da barra de ferramentas e janelas "));
        // No module button has been clicked yet: this is the module in force when the window comes
        // up.
        QCOMPARE(gModulo, std::string("ccc"));
    }

    // Inside the main window's area a window's Width and Height are its outer
    // size, and the controls' area is what its frame leaves inside; a window
    // sized by its inner area keeps that area whole; the result strip has no
    // border and no title bar.
    void childWindowsAreSizedOutsideOrInsideTheirFrame()
    {
        test::TestEnvironment env;
        MainWindow mw;
        mw.show();
        // Layout sizes are in units of 1/15 pixel: 7500 by 6000 gives an outer frame of 500 by 400
        // pixels. They are set before the window is shown, so that it is built with them.
        gLayoutJan.gLarguraJanelas = 7500;
        gLayoutJan.gAlturaJanelas = 6000;
        Window* dialogo = WindowRegistry::instance().show("frmmodnorm");
        QVERIFY(dialogo);
        QWidget* moldura = dialogo->frameWidget();
        // A framed child has a separate widget around it; comparing the window itself with the
        // outer size would miss what the frame takes away.
        QVERIFY(moldura != dialogo);
        QCOMPARE(moldura->size(), QSize(7500 / 15, 6000 / 15));
        QVERIFY(dialogo->width() < 7500 / 15 && dialogo->height() < 6000 / 15);
        QVERIFY(dialogo->geometry().right() < moldura->width());  // the OK button's edge is inside
        // The first window and its frame are removed completely before the next kind is measured.
        WindowRegistry::instance().unloadAll();
        flush();

        Window* calc = WindowRegistry::instance().show("frmKafda");
        QVERIFY(calc);
        // Here the fixed size, 5340 by 2535 units or 356 by 169 pixels, is the inside of the
        // window, so the frame has to come out wider than that.
        QCOMPARE(calc->size(), QSize(5340 / 15, 2535 / 15));  // inner size
        QVERIFY(calc->frameWidget()->width() > calc->width());
        WindowRegistry::instance().unloadAll();
        flush();

        gModulo = "cgc";
        Window* tira = WindowRegistry::instance().show("frmSelecaoRes");
        QVERIFY(tira);
        QCOMPARE(tira->frameWidget()->size(), tira->size());  // no frame around it
        QVERIFY(tira->frameWidget()->windowFlags().testFlag(Qt::FramelessWindowHint));
    }

    void moduleButtonSwitchesAndTheViewFollowsTheFrame()
    {
        test::TestEnvironment env;
        MainWindow mw;
        int calls = 0;
        // A counting router takes the place of the module's own, so the click opens no module
        // window. A call counts when it carries step 0, the start of the module; a call with
        // another step would leave the count at 0.
        workflow::registerRouter("sNavegaRecobrim", [&calls](int16_t passo) { calls += passo == 0 ? 1 : 0; });
        mw.toolbarAction(17)->trigger();
        QCOMPARE(calls, 1);
        QCOMPARE(gModulo, std::string("Recobrim"));
        QVERIFY(mw.toolbarAction(17)->isChecked());
        // The start and the end of the title are checked apart, which leaves whatever stands
        // between the dash and the file name open.
        QVERIFY(mw.windowTitle().startsWith("Zarvell 4  -  Grau de recobrimento - "));
        QVERIFY(mw.windowTitle().endsWith("sem_nome.grb"));
        QVERIFY(mw.statusPanel(1)->isHidden());
        // Called directly, without walking a module to its result: the frame's state changes and
        // the toolbar and menu must follow it.
        workflow::sHabilitaSalvar();  // a result shown
        QVERIFY(mw.toolbarAction(4)->isEnabled());
        QVERIFY(mw.menuAction("mdiArqImprimir")->isEnabled());
        // The router holds a reference to the local counter, so it must be gone before this
        // function returns.
        workflow::unregisterRouter("sNavegaRecobrim");
    }

    void appearanceWindowFiltersKeysFillsDefaultsAndWritesOnOk()
    {
        test::TestEnvironment env;
        MainWindow mw;
        mw.show();
        mw.activateProgram();
        mw.menuAction("mdiApar")->trigger();
        Window* w = WindowRegistry::instance().find("frmAparencia");
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->textBox("TxtApar", 0)->text(), QString("7750"));
        QVERIFY(w->option("optStd")->isChecked());
        QLineEdit* f = w->textBox("TxtApar", 2);
        f->clear();
        f->setFocus();
        // Six keys, four characters kept: the comma is turned into a point, while "a" and "/" are
        // refused, hence the two beeps expected at least.
        QTest::keyClicks(f, "12,5a/");
        QCOMPARE(f->text(), QString("12.5"));
        QVERIFY(env.messages->beeps >= 2);
        w->button("cmdPadrao")->click();
        QCOMPARE(f->text(), QString::number(gLayoutJan.gAparenciaPadrao[3]));
        // An empty size is refused and the window stays.
        w->textBox("TxtApar", 0)->clear();
        // The flat style is chosen before the refused OK, so the " 0" still found in the file
        // proves that nothing was written, not even the valid choice.
        w->option("optFlat")->setChecked(true);
        w->button("cmdOk")->click();
        QCOMPARE(env.messages->shown.back().title, std::string("Erro"));
        QVERIFY(WindowRegistry::instance().isLoaded("frmAparencia"));
        QCOMPARE((*platform::readLines(app::fCaminhoAparencia()))[0], std::string(" 0"));
        w->textBox("TxtApar", 0)->setText("7000");
        w->button("cmdOk")->click();
        QCOMPARE(env.messages->shown.back().text,
                 std::string("Reinicie o aplicativo para que as alterações sejam efetivadas"));
        QVERIFY(!WindowRegistry::instance().isLoaded("frmAparencia"));
        const auto linhas = *platform::readLines(app::fCaminhoAparencia());
        // The style line carries a leading blank, " 0" for standard and " 1" for flat, while the
        // size on the next line has none.
        QCOMPARE(linhas[0], std::string(" 1"));
        QCOMPARE(linhas[1], std::string("7000"));
        auto* tb = qobject_cast<QToolButton*>(mw.toolbar()->widgetForAction(mw.toolbarAction(2)));
        QVERIFY(tb && tb->autoRaise());  // flat at once
    }

    // A folder that cannot be written: the OK names the file with its folder
    // and the reason, and nothing of the appearance changes.
    void appearanceOnAFolderThatCannotBeWrittenSaysWhy()
    {
        test::TestEnvironment env;
        MainWindow mw;
        mw.show();  // the appearance window stands in it, where its OK is clicked
        if (!test::esperaExposta(&mw))
            return;
        const std::string bloqueio = platform::joinPath(env.root, "bloqueio");
        // A plain file stands where the folder should be. Unlike permission bits, this stops the
        // superuser as well. The temporary stream closes at the end of the statement, so the file
        // is there before the OK.
        std::ofstream(bloqueio) << "x";
        gPastas.gPastaAparencia = bloqueio;
        // A copy of the values in memory, compared at the end: a failed write must not leave them
        // ahead of the file.
        const auto antes = gLayoutJan.gAparencia;
        mw.menuAction("mdiApar")->trigger();
        Window* w = WindowRegistry::instance().find("frmAparencia");
        QVERIFY(w);
        w->textBox("TxtApar", 0)->setText("7000");
        // Emptied so that the single message counted below can only come from the OK.
        env.messages->shown.clear();
        test::clica(w->button("cmdOk"));
        QCOMPARE(env.messages->shown.size(), std::size_t(1));
        const std::string& falha = env.messages->shown[0].text;
        const std::string caminho = platform::joinPath(bloqueio, "ArqAparencia.txt");
        QVERIFY2(falha.starts_with("Não foi possível gravar o arquivo \"" + caminho + "\": "), falha.c_str());
        // The fixed words around the path take 40 bytes in UTF-8, 37 up to the opening quote and 3
        // for the closing quote, colon and blank. Anything longer than path plus 40 therefore has
        // text after the prefix.
        QVERIFY2(falha.size() > caminho.size() + 40, falha.c_str());  // a reason follows the name
        QVERIFY(gLayoutJan.gAparencia == antes);
    }

    // The whole file is compared before and after, so a rewrite of any line would show, not just
    // of the size typed in. The window is opened from toolbar button 44 here, the other way in
    // besides the menu.
    void appearanceCancelWritesNothing()
    {
        test::TestEnvironment env;
        MainWindow mw;
        const auto antes = *platform::readLines(app::fCaminhoAparencia());
        mw.toolbarAction(44)->trigger();
        Window* w = WindowRegistry::instance().find("frmAparencia");
        QVERIFY(w);
        w->textBox("TxtApar", 0)->setText("9999");
        w->button("cmdCancelar")->click();
        QVERIFY(!WindowRegistry::instance().isLoaded("frmAparencia"));
        QCOMPARE(*platform::readLines(app::fCaminhoAparencia()), antes);
    }

    void aboutOpensLimitsAndItsOkClosesBoth()
    {
        test::TestEnvironment env;
        MainWindow mw;
        mw.menuAction("mdiAjuSobre")->trigger();
        Window* about = WindowRegistry::instance().find("frmAbout");
        QVERIFY(about);
        QCOMPARE(about->windowTitle(), QString("Sobre Zarvell"));
        about->button("cmdSysInfo")->click();
        Window* limites = WindowRegistry::instance().find("frmLimites");
        QVERIFY(limites);
        QCOMPARE(limites->label("lblCaracteristica", 7)->text(), QString("Temperatura de serviço  (°C)"));
        QCOMPARE(limites->label("lblMin", 1)->text(), QString("0,500"));
        QCOMPARE(limites->label("lblMax", 16)->text(), QString("200000"));
        // One click has to unload two windows: the limits window and the about window that opened
        // it.
        limites->button("cmdLimites")->click();
        QVERIFY(!WindowRegistry::instance().isLoaded("frmLimites"));
        QVERIFY(!WindowRegistry::instance().isLoaded("frmAbout"));
    }

    void exitAndCloseRequest()
    {
        test::TestEnvironment env;
        {
            MainWindow mw;
            mw.menuAction("mnumdi1sair")->trigger();  // Save disabled: ends without a question
            QVERIFY(workflow::mainFrame().programEnded());
            QVERIFY(env.messages->shown.empty());
        }
        MainWindow mw;
        mw.show();
        workflow::sHabilitaSalvar();
        // Answers are queued ahead because the prompt comes up inside close(), which returns with
        // the question already answered.
        env.messages->answers = {platform::Answer::Cancel};
        QVERIFY(!mw.close());  // the save prompt's Cancel keeps the window
        QVERIFY(mw.isVisible());
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test; the file name after it is left open.
        QCOMPARE(env.messages->shown.back().text.rfind("Salvar arquivo: ", 0), 0u);
        env.messages->answers = {platform::Answer::No};
        QVERIFY(mw.close());
    }

    // A short message keeps its box wide enough for the whole title beside
    // the title bar's buttons.
    void messageBoxShowsItsWholeTitle()
    {
        // The message is the same in each round, so the title is what changes the width needed.
        // The titles are decoded as UTF-8 because "Atenção" has letters outside ASCII.
        for (const char* titulo : {"Zarvell4", "Zarvell Info", "Atenção"}) {
            auto box = makeMessageBox("Erro abrindo arquivo", titulo, platform::Icon::None, platform::Buttons::Ok, nullptr);
            box->show();
            flush();
            QCOMPARE(box->text(), QString("Erro abrindo arquivo"));
            QCOMPARE(box->windowTitle(), QString::fromUtf8(titulo));
            QVERIFY2(box->width() >= titleBarWidth(box->windowTitle()), titulo);
            // A second lower bound that does not rest on titleBarWidth: the title's text in the
            // box's own font plus 150 pixels.
            QVERIFY2(box->width() >= QFontMetrics(box->font()).horizontalAdvance(box->windowTitle()) + 150, titulo);
            box->hide();
        }
    }

    void activationWithTheCommaAndNoEndsTheProgram()
    {
        test::TestEnvironment env;
        test::DesktopInstalled d;
        // Desktop and program are both set to the comma before the activation, which puts its
        // question at once and takes the queued "No". A single message shows that nothing more is
        // asked or told after that answer.
        d.desktop->pointIsDecimal = false;
        platform::setProgramUsesPoint(false);
        MainWindow mw;
        env.messages->answers = {platform::Answer::No};
        mw.activateProgram();
        QVERIFY(workflow::mainFrame().programEnded());
        QCOMPARE(env.messages->shown.size(), std::size_t(1));
    }

    void activationSizesTheMainWindowFromTheLayoutFile()
    {
        test::TestEnvironment env;
        // The file must be written before the activation reads it. Its last two lines, 9000 and
        // 7500, are the main window's width and height.
        platform::writeLinesAtomically(app::fCaminhoAparencia(),
                                       {" 0", "7750", "8900", "8000", "7520", "6520", "9000", "7500"});
        MainWindow mw;
        mw.activateProgram();
        QCOMPARE(mw.width(), px(9000));
        QCOMPARE(mw.height(), px(7500));
        QVERIFY(!gLayoutJan.gResolucao.empty());
    }

    // The thirteen panels of the load capacity fit the width the activation
    // gives the main window; the window keeps that width while it runs.
    void loadCapacityStatusPanelsFitTheActivatedWidth()
    {
        test::RealWindows env;
        // At 15 units a pixel, 11250 gives 750 pixels, which fits in the 800 of the screen.
        platform::writeLinesAtomically(app::fCaminhoAparencia(),
                                       {" 0", "7750", "8900", "8000", "7520", "6520", "11250", "8000"});  // the test screen is 800 px wide
        MainWindow mw;
        mw.show();
        if (!test::esperaExposta(&mw))
            return;
        mw.activateProgram();
        QCOMPARE(mw.width(), px(11250));
        test::clica(mw.toolbar()->widgetForAction(mw.toolbarAction(9)));
        flush();
        Window* cfg = WindowRegistry::instance().find("frmccc0");
        QVERIFY(cfg && cfg->isVisible());
        // The main window is lower than the configuration: its buttons lie
        // below the area until the user scrolls down to them.
        QScrollBar* rolagem = mw.area()->verticalScrollBar();
        QVERIFY2(rolagem->isVisible(), "the area offers no way down to the configuration's buttons");
        // The click lands just above a square arrow button at the bottom of the bar, in the groove
        // that moves a page: with a bar 16 wide and 400 high, at y = 382, the arrow starting at
        // 384. The limit of 40 keeps a bar that does not move from hanging the test.
        for (int i = 0; i < 40 && rolagem->value() < rolagem->maximum(); ++i)
            test::clica(rolagem, QPoint(rolagem->width() / 2, rolagem->height() - rolagem->width() - 2));
        // Tells a loop that reached the bottom from one that ran out of clicks.
        QCOMPARE(rolagem->value(), rolagem->maximum());
        test::clica(cfg->button("cmdsetuppadrao"));
        test::clica(cfg->button("cmdsetupok"));
        flush();
        QCOMPARE(mw.width(), px(11250));
        QStatusBar* bar = mw.statusBar();
        QCOMPARE(mw.statusPanel(13)->text(), QString(" Pot: kW "));
        for (int i = 1; i <= 13; ++i) {
            QLabel* l = mw.statusPanel(i);
            // Empty panels have nothing to cut off and may be hidden, so they are passed over.
            if (l->text().isEmpty())
                continue;
            QVERIFY2(l->isVisible(), qPrintable(l->text()));
            // The label's right edge in the bar's coordinates: a label 40 wide standing at x = 700
            // ends at 740, within a bar of 750.
            const int direita = l->mapTo(bar, QPoint(l->width(), 0)).x();
            QVERIFY2(direita <= bar->width(), qPrintable(QString("%1 ends at %2 of %3").arg(l->text()).arg(direita).arg(bar->width())));
            // A label inside the bar can still clip its own text, so the text's width is measured
            // against the room left inside the label's margins.
            QVERIFY2(QFontMetrics(l->font()).horizontalAdvance(l->text()) <= l->contentsRect().width(), qPrintable(l->text()));
        }
    }

    void progressWindowShowsItselfAtTheFirstAccessAndClosesAtTheEnd()
    {
        test::TestEnvironment env;
        MainWindow mw;
        mw.show();
        auto p = makeQtProgress();
        // Starting is enough to load and show the window; no value has been given yet. The bar
        // counts in steps of the first argument, so 2.5 at 0.01 a step stands at 250.
        p->start(0.01, 5);
        Window* w = WindowRegistry::instance().find("frmBarraProgressao");
        QVERIFY(w && w->isVisible());
        p->value(2.5);
        QCOMPARE(w->ctl<QProgressBar>("BarraProg")->value(), 250);
        p->value(std::nan(""));  // a non-finite value never reaches the bar
        // The value 1 is one step, the same place the starting 0.01 has on this scale.
        QCOMPARE(w->ctl<QProgressBar>("BarraProg")->value(), 1);
        p->end();
        QVERIFY(!WindowRegistry::instance().isLoaded("frmBarraProgressao"));
    }

    // A data folder that cannot be used (a file where the folder should be, a
    // folder without permission): the message names it and the program ends
    // with status 1 at once, never left standing on the splash.
    void splashEndsTheProgramWhenADataFolderCannotBeUsed()
    {
        test::TestEnvironment env;
        bool finished = false;
        FrmSplash::setOnFinished([&finished] { finished = true; });
        const std::string occupied = platform::joinPath(env.root, "occupied");
        std::ofstream(occupied) << "x";
        std::vector<std::string> roots{occupied};
        const std::string locked = platform::joinPath(env.root, "locked");
        if (::geteuid() != 0) {  // permission bits do not hold back the superuser
            std::filesystem::create_directories(locked);
            // Read and enter but no write: the folder can be looked into, yet the "zarvell"
            // subfolder added to the list below cannot be created in it.
            std::filesystem::permissions(locked, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
            roots.push_back(locked + "/zarvell");
        }
        for (const std::string& root : roots) {
            platform::setDataRoot(root);
            env.messages->shown.clear();
            QCOMPARE(FrmSplash::start(), 1);
            QCOMPARE(env.messages->shown.size(), std::size_t{1});
            const std::string& texto = env.messages->shown[0].text;
            // The quote is matched together with the start of the path but not with its end, so
            // the message may name a folder further down inside the root.
            QVERIFY2(texto.find("\"" + root) != std::string::npos && texto.ends_with("O programa será encerrado."),
                     texto.c_str());
            QVERIFY(!WindowRegistry::instance().isLoaded("frmSplash"));
        }
        // The refused start unloaded the splash and its timer with it: the
        // events pending run, and the start never goes on.
        QCoreApplication::processEvents();
        QVERIFY(!finished);
        // The same condition as above, since the folder exists only in that case and setting
        // permissions on a missing path throws. The owner gets full rights back.
        if (::geteuid() != 0)
            std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
        platform::setDataRoot(platform::joinPath(env.root, "data"));
        QCOMPARE(FrmSplash::start(), 0);  // a usable folder: the start goes on
        QVERIFY(WindowRegistry::instance().isLoaded("frmSplash"));
        // The splash is still loaded here and cleanup unloads it; the callback refers to a local
        // variable and must not outlive this function.
        FrmSplash::setOnFinished(nullptr);
    }

    void splashSetsTheFoldersAndHandsOverAfterItsTimer()
    {
        test::TestEnvironment env;
        test::FonteDoPrograma fonte;
        bool finished = false;
        FrmSplash::setOnFinished([&finished] { finished = true; });
        Window* s = WindowRegistry::instance().show("frmSplash");
        QVERIFY(s);
        // Its texts are fixed: as shown, at its shipped size, each holds whole.
        QCOMPARE(test::verificaJanela(s).join('\n'), QString());
        auto* timer = s->findChild<QTimer*>("Timer1");
        QVERIFY(timer && timer->isActive() && timer->isSingleShot());
        QCOMPARE(timer->interval(), 1500);
        // The folders are already set while the timer is still running: showing the splash does
        // it, not the hand-over.
        QVERIFY(!gPastas.gPastaSetup.empty());
        timer->setInterval(0);  // fire now rather than wait
        timer->start();
        // Runs the event loop until the callback has set the flag, as the timer cannot fire
        // without it.
        QTRY_VERIFY(finished);
        QVERIFY(!WindowRegistry::instance().isLoaded("frmSplash"));
        FrmSplash::setOnFinished(nullptr);
    }

private:
    // The service in place before the test, held from init to cleanup.
    std::shared_ptr<platform::WindowService> oldWindows_;
};

ZARV_WINDOW_TEST(MainWindow, MainWindowTest);

#include "tst_MainWindow.moc"
