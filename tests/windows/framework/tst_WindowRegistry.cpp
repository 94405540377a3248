// The window framework: named single instances created on first use, load
// without show, unload with a fresh instance after, deferred deletion, the
// keyboard given back to the opener once the closing handler returned, keys
// seen by the window first, the range check on leaving a field, option
// clicks by code running their handler, and the picture box.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QtTest>

#include <functional>
#include <limits>

#include "support/Recording.h"
#include "windows/Watchdog.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/framework/PictureBox.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

using namespace zarv;
using namespace zarv::ui;

namespace {

int gLoads = 0;
int gActivations = 0;
int gOpenerActivations = 0;

// A window that opens others: its activations counted, its button's handler
// set by the test.
class OpenerWindow : public Window {
public:
    OpenerWindow() : Window("frmProbeOpener")
    {
        buildControls({{ControlKind::Button, "cmdAbre", -1, "&Abre", 120, 120, 1000, 400}});
        onClick(button("cmdAbre"), [this] {
            if (onOpen)
                onOpen();
        });
    }
    std::function<void()> onOpen;

protected:
    void onActivate() override { ++gOpenerActivations; }
};

class ProbeWindow : public Window {
public:
    ProbeWindow() : Window("frmProbe")
    {
        buildControls({
            {ControlKind::TextBox, "txtValor", -1, "", 120, 1050, 1000, 360},
            {ControlKind::Button, "cmdOk", -1, "&OK", 3000, 3000, 1000, 400},
            {ControlKind::Button, "cmdLimpar", -1, "&Limpar", 3000, 2500, 1000, 400},
            {ControlKind::Frame, "fraOpcao", -1, "Opção", 120, 2000, 2000, 900},
            {ControlKind::Option, "optOpcao", 0, "A", 100, 200, 800, 250, "fraOpcao"},
            {ControlKind::Option, "optOpcao", 1, "B", 100, 500, 800, 250, "fraOpcao"},
            {ControlKind::Label, "lblCxDados", 3, "", 2475, 765, 1455, 255},
            {ControlKind::Button, "cmdOutro", -1, "&Outro", 4500, 3000, 1000, 400},
            {ControlKind::Frame, "fraLongo", -1, "Longo", 120, 4000, 3000, 900},
            {ControlKind::Option, "optLongo", 0, "Roda motora MENOR que a roda movida", 100, 300, 600, 250, "fraLongo"},
            {ControlKind::Check, "chkCurto", -1, "Calcula ângulo automaticamente", 100, 600, 600, 250, "fraLongo"},
            {ControlKind::Label, "lblVizinho", -1, "", 1000, 600, 500, 250, "fraLongo"},
            {ControlKind::Label, "lblCabeca", -1, "Nº de dentes consecutivos", 2000, 300, 300, 250, "fraLongo"},
        });
        setCausesValidation(button("cmdLimpar"), false);
        setValidation(textBox("txtValor"), [this] {
            ++checks;
            if (textBox("txtValor")->text().toDouble() <= 10)
                return true;
            textBox("txtValor")->clear();
            return false;
        });
        onClick(button("cmdOk"), [this] {
            ++oks;
            if (unloadOnOk) {
                WindowRegistry::instance().unload("frmProbe");
                // Still valid here: deletion waits until this handler returned.
                label("lblCxDados", 3)->setText("after unload");
                if (afterUnload)
                    afterUnload();
            }
        });
        onClick(button("cmdLimpar"), [this] { ++clears; });
        onSelected(option("optOpcao", 1), [this] { ++optionB; });
        setKeyPressFilter(textBox("txtValor"), [](int c) {
            if (c == ',') return int('.');
            if ((c >= '0' && c <= '9') || c == '.' || c == '-' || c == 8) return c;
            return 0;
        });
    }
    int checks = 0, oks = 0, clears = 0, optionB = 0, keys = 0;
    bool unloadOnOk = false;
    std::function<void()> afterUnload;  // the rest of the OK handler, after the unload
    int lastKey = 0;

protected:
    void onLoad() override { ++gLoads; }
    void onActivate() override { ++gActivations; }
    bool onKeyDown(int key, Qt::KeyboardModifiers) override
    {
        ++keys;
        lastKey = key;
        return key == Qt::Key_F9;  // consumed
    }
};

} // namespace

class WindowRegistryTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        WindowRegistry::instance().registerWindow("frmProbe", [] { return new ProbeWindow(); });
        WindowRegistry::instance().registerWindow("frmProbeOpener", [] { return new OpenerWindow(); });
        gLoads = gActivations = gOpenerActivations = 0;
    }
    void cleanup()
    {
        WindowRegistry::instance().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        WindowRegistry::instance().unregisterWindow("frmProbe");
        WindowRegistry::instance().unregisterWindow("frmProbeOpener");
    }

    void createdOnFirstUseAndLoadedWithoutShowing()
    {
        auto& r = WindowRegistry::instance();
        QVERIFY(!r.isLoaded("frmProbe"));
        Window* w = r.get("frmProbe");
        QVERIFY(w);
        QCOMPARE(gLoads, 1);
        QVERIFY(!w->isVisible());
        QCOMPARE(r.get("frmProbe"), w);  // one instance
        QCOMPARE(gLoads, 1);
        QVERIFY(!r.get("frmNaoExiste"));
        QVERIFY(!r.show("frmNaoExiste"));
    }

    void showActivatesAndUnloadGivesAFreshInstance()
    {
        auto& r = WindowRegistry::instance();
        auto* w = static_cast<ProbeWindow*>(r.show("frmProbe"));
        QVERIFY(w && w->isVisible());
        QCOMPARE(gActivations, 1);
        w->textBox("txtValor")->setText("7");
        QPointer<Window> guard(w);
        r.unload("frmProbe");
        QVERIFY(!r.isLoaded("frmProbe"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!guard);
        auto* again = static_cast<ProbeWindow*>(r.get("frmProbe"));
        QVERIFY(again->textBox("txtValor")->text().isEmpty());  // typed text is gone
        QCOMPARE(gLoads, 2);
    }

    void windowUnloadedByItsOwnHandlerIsDeletedAfterIt()
    {
        auto& r = WindowRegistry::instance();
        auto* w = static_cast<ProbeWindow*>(r.show("frmProbe"));
        w->unloadOnOk = true;
        QPointer<Window> guard(w);
        w->button("cmdOk")->click();
        QVERIFY(guard);  // still alive: the handler ran to its end
        QCOMPARE(w->label("lblCxDados", 3)->text(), QString("after unload"));
        QVERIFY(!r.isLoaded("frmProbe"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!guard);
    }

    // A window that had the keyboard closed by a handler (its own, or the
    // opener's that showed it and goes on after closing it, as a search
    // closes its progress window): the window that opened it takes the
    // keyboard back once the handler has returned, so its activation runs
    // then, never in the middle of the handler, which may still be working
    // with what that activation computes again; a handler that shows
    // another window after the close leaves the keyboard there.
    void theOpenerTakesTheKeyboardBackOnceTheClosingHandlerReturned_data()
    {
        QTest::addColumn<int>("caso");
        QTest::newRow("its own OK closes it") << 0;
        QTest::newRow("the opener's handler closes it and goes on") << 1;
        QTest::newRow("its own OK closes it and shows another") << 2;
    }
    void theOpenerTakesTheKeyboardBackOnceTheClosingHandlerReturned()
    {
        QFETCH(int, caso);
        auto& r = WindowRegistry::instance();
        auto* abridor = static_cast<OpenerWindow*>(r.show("frmProbeOpener"));
        QVERIFY(abridor);
        QApplication::setActiveWindow(abridor);
        if (!test::esperaAtiva(abridor))
            return;
        QTRY_VERIFY(abridor->isActiveInProgram());
        const auto mostraSonda = [&r] {
            auto* w = static_cast<ProbeWindow*>(r.show("frmProbe"));
            return w && w->isActiveInProgram() ? w : nullptr;
        };
        int antes = -1, noHandler = -1;
        if (caso == 1) {
            abridor->onOpen = [&] {
                ProbeWindow* w = mostraSonda();
                if (!w)
                    return;
                // The handler yields while the window works (a search and its progress).
                QApplication::setActiveWindow(w);
                if (!test::esperaAtiva(w))
                    return;
                antes = gOpenerActivations;
                r.unload("frmProbe");
                noHandler = gOpenerActivations;
            };
            abridor->button("cmdAbre")->click();
        } else {
            ProbeWindow* w = mostraSonda();
            QVERIFY(w);
            QApplication::setActiveWindow(w);
            if (!test::esperaAtiva(w))
                return;
            QTRY_VERIFY(w->isActiveInProgram() && !abridor->isActiveInProgram());
            antes = gOpenerActivations;
            w->unloadOnOk = true;
            w->afterUnload = [&] {
                noHandler = gOpenerActivations;
                if (caso == 2)
                    r.show("frmProbe");  // the next step, a fresh instance
            };
            w->button("cmdOk")->click();
        }
        QVERIFY(antes >= 0);
        QCOMPARE(noHandler, antes);  // not activated while the handler ran
        if (caso == 2) {
            // (A window manager may pass the focus through the opener on its
            // way: the window shown last ends with it.)
            Window* outra = r.find("frmProbe");
            QVERIFY(outra);
            QTRY_VERIFY(outra->isActiveInProgram() && !abridor->isActiveInProgram());
        } else {
            QTRY_COMPARE(gOpenerActivations, antes + 1);
            QVERIFY(abridor->isActiveInProgram());
        }
    }

    // The window system takes the activation to no window of the program
    // (its manager between two focus moves, late under load; another
    // application) and gives it back: no new activation, what the window
    // fills on activation stays. Another window of the program activated
    // meanwhile makes the return a new activation, as a click on the other
    // window and back does.
    void activationThroughNoWindowIsNoNewActivation()
    {
        auto& r = WindowRegistry::instance();
        auto* w = static_cast<ProbeWindow*>(r.show("frmProbe"));
        QVERIFY(w);
        test::ativaJanela(w);
        QVERIFY(w->isActiveInProgram());
        const int antes = gActivations;
        QApplication::setActiveWindow(nullptr);
        QVERIFY(w->isActiveInProgram());
        QApplication::setActiveWindow(w);
        QCOMPARE(gActivations, antes);
        Window* outra = r.get("frmProbeOpener");
        outra->show();
        const int daOutra = gOpenerActivations;
        QApplication::setActiveWindow(outra);
        QVERIFY(!w->isActiveInProgram());
        QApplication::setActiveWindow(w);
        QCOMPARE(gActivations, antes + 1);
        QCOMPARE(gOpenerActivations, daOutra + 1);
    }

    void keysReachTheWindowFirstAndTheFieldFilter()
    {
        auto* w = static_cast<ProbeWindow*>(WindowRegistry::instance().show("frmProbe"));
        QLineEdit* field = w->textBox("txtValor");
        field->setFocus();
        QTest::keyClicks(field, "1,5a/");
        QCOMPARE(field->text(), QString("1.5"));
        QVERIFY(w->keys >= 5);
        QTest::keyClick(field, Qt::Key_F9);
        QCOMPARE(w->lastKey, int(Qt::Key_F9));
        QCOMPARE(field->text(), QString("1.5"));
        QTest::keyClick(field, Qt::Key_Backspace);
        QCOMPARE(field->text(), QString("1."));
        // Tab is no typed character: it moves the focus, the filter never refuses it.
        const int beforeTab = w->keys;
        QTest::keyClick(field, Qt::Key_Tab);
        QCOMPARE(w->keys, beforeTab + 1);
        QVERIFY(!field->hasFocus());
    }

    void failedRangeCheckKeepsTheFocusAndCancelsTheClick()
    {
        auto* w = static_cast<ProbeWindow*>(WindowRegistry::instance().show("frmProbe"));
        QLineEdit* field = w->textBox("txtValor");
        field->setText("50");
        field->setFocus();
        // A button that causes validation: the check fails, OK does not run.
        w->button("cmdOk")->click();
        QCOMPARE(w->oks, 0);
        QCOMPARE(w->checks, 1);
        QVERIFY(field->text().isEmpty());
        // "&Limpar" does not cause validation.
        field->setText("50");
        w->button("cmdLimpar")->click();
        QCOMPARE(w->clears, 1);
        QCOMPARE(w->checks, 1);
        field->setText("5");
        w->button("cmdOk")->click();
        QCOMPARE(w->oks, 1);
    }

    void optionSelectedByCodeRunsItsHandler()
    {
        auto* w = static_cast<ProbeWindow*>(WindowRegistry::instance().get("frmProbe"));
        w->option("optOpcao", 1)->setChecked(true);
        QCOMPARE(w->optionB, 1);
        QVERIFY(w->option("optOpcao", 1)->parentWidget() == static_cast<QWidget*>(w->frame("fraOpcao")));
        QCOMPARE(w->label("lblCxDados", 3)->pos(), QPoint(165, 51));  // twips / 15
    }

    void accessKeysOfTheWindowComeBeforeTheMenusOfTheMainWindow()
    {
        auto* w = static_cast<ProbeWindow*>(WindowRegistry::instance().show("frmProbe"));
        if (!test::esperaAtiva(w))
            return;
        // A menu of the same window with the same access key ("&Limpar" / "&Arquivo").
        int menus = 0;
        auto* menu = new QAction(w);
        menu->setShortcut(QKeySequence(Qt::ALT | Qt::Key_L));
        w->addAction(menu);
        connect(menu, &QAction::triggered, [&menus] { ++menus; });
        QLineEdit* field = w->textBox("txtValor");
        field->setFocus();
        QTest::keyClick(field, Qt::Key_L, Qt::AltModifier);
        QCOMPARE(w->clears, 1);
        QCOMPARE(menus, 0);
        QVERIFY(field->text().isEmpty());  // the letter is not typed
        // A key that marks two buttons ("&OK", "&Outro") only moves the focus between them.
        field->setText("5");
        field->setFocus();
        QTest::keyClick(field, Qt::Key_O, Qt::AltModifier);
        QCOMPARE(w->oks, 0);
        QVERIFY(w->button("cmdOk")->hasFocus());
        QTest::keyClick(w->button("cmdOk"), Qt::Key_O, Qt::AltModifier);
        QVERIFY(w->button("cmdOutro")->hasFocus());
        QCOMPARE(w->oks, 0);
        // The range check still runs when the access key moves the focus.
        field->setText("50");
        field->setFocus();
        QTest::keyClick(field, Qt::Key_L, Qt::AltModifier);  // "&Limpar" causes no validation
        QCOMPARE(w->checks, 1);
    }

    // A window without a default button: Enter presses the push button that
    // has the focus, as Space does; with the focus in a field it does nothing.
    void enterPressesTheFocusedButton()
    {
        auto* w = static_cast<ProbeWindow*>(WindowRegistry::instance().show("frmProbe"));
        if (!test::esperaAtiva(w))
            return;
        QVERIFY(!w->defaultButton());
        w->button("cmdLimpar")->setFocus();
        QTest::keyClick(w->button("cmdLimpar"), Qt::Key_Return);
        QCOMPARE(w->clears, 1);
        w->textBox("txtValor")->setText("5");
        w->button("cmdOk")->setFocus();
        QTest::keyClick(w->button("cmdOk"), Qt::Key_Enter);
        QCOMPARE(w->oks, 1);
        w->textBox("txtValor")->setFocus();
        QTest::keyClick(w->textBox("txtValor"), Qt::Key_Return);
        QCOMPARE(w->oks, 1);
        QCOMPARE(w->clears, 1);
    }

    void captionsWiderThanTheirOptionsTakeTheFreeRoomToTheRight()
    {
        auto* w = static_cast<ProbeWindow*>(WindowRegistry::instance().get("frmProbe"));
        QRadioButton* longo = w->option("optLongo", 0);
        QVERIFY(longo->width() > 600 / 15);
        QVERIFY(longo->width() <= longo->sizeHint().width());
        QVERIFY(longo->geometry().right() < w->frame("fraLongo")->width());
        QCOMPARE(longo->pos(), QPoint(100 / 15, 300 / 15));
        // Stops before the next control on its row.
        QCheckBox* curto = w->check("chkCurto");
        QVERIFY(curto->width() > 600 / 15);
        QCOMPARE(curto->geometry().right(), 1000 / 15 - 1);
        // A left-aligned label grows up to the edge of its frame.
        QLabel* cabeca = w->label("lblCabeca");
        QVERIFY(cabeca->width() > 300 / 15);
        QCOMPARE(cabeca->geometry().right(), w->frame("fraLongo")->width() - 3);
        // A caption that fits keeps its width.
        QCOMPARE(w->option("optOpcao", 0)->width(), 800 / 15);
    }

    void pictureBoxDrawsInUserScale()
    {
        PictureBox box;
        box.resize(100, 100);
        box.setScale(-10, 10, 10, -10);  // y grows upwards
        box.clear();
        box.setColor(0xFF0000);
        box.line(-10, 0, 10, 0);
        QCOMPARE(box.image().pixelColor(50, 50).red(), 255);
        QVERIFY(box.image().pixelColor(50, 20).red() == 255 && box.image().pixelColor(50, 20).green() == 255);
    }

    // An angle far from zero draws, a bounded arc (it once spun for ever in
    // the event loop's thread); one that is no number is refused, and the
    // picture says it is not whole until it is cleared.
    void pictureBoxSaysWhatItCannotDraw()
    {
        PictureBox box;
        box.resize(100, 100);
        box.setScale(-10, 10, 10, -10);
        box.clear();
        box.setColor(0xFF0000);
        {
            test::Vigia vigia("PictureBox", "an arc to -1e30 rad");
            box.arc(0, 0, 5, 0, -1e30);
        }
        QCOMPARE(box.aviso(), QString());
        {
            test::Vigia vigia("PictureBox", "an arc to an infinite angle");
            box.arc(0, 0, 5, 0, -std::numeric_limits<double>::infinity());
        }
        QCOMPARE(box.aviso(), QString::fromUtf8("Não é possível desenhar esta figura por inteiro."));
        box.clear();
        QCOMPARE(box.aviso(), QString());
    }
};

ZARV_WINDOW_TEST(WindowRegistry, WindowRegistryTest);

#include "tst_WindowRegistry.moc"
