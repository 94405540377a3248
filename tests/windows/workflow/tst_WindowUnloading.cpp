// sDescarregaJanelas over the real window registry: the listed windows close
// and come back fresh, the data box and the windows left alone keep their
// state, and a dialog whose own OK handler leads to the call is deleted only
// after that handler returned.
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest/QtTest>

#include "core/platform/WindowService.h"
#include "core/workflow/WindowUnloading.h"
#include "support/Recording.h"
#include "windows/WindowTestRegistry.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/framework/QtWindowService.h"

using namespace zarv;
using namespace zarv::ui;

namespace {

// A window with one field and an OK that calls the unloading, as an input
// dialog's OK calls its router.
class FieldWindow : public Window {
public:
    explicit FieldWindow(const QString& name) : Window(name)
    {
        buildControls({
            {ControlKind::TextBox, "txtValor", -1, "", 120, 120, 1000, 360},
            {ControlKind::Button, "cmdOk", -1, "&OK", 1500, 120, 1000, 400},
        });
        onClick(button("cmdOk"), [this] {
            workflow::sDescarregaJanelas();
            // The window is unloaded but still valid until this handler returns.
            afterUnload = isUnloaded();
        });
    }
    bool afterUnload = false;
};

const char* const kNames[] = {"frmZ", "frmAbout", "frmCGC", "frmDiagrama", "frmSelecPrintCCC"};

} // namespace

class WindowUnloadingTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        old_ = platform::installWindows(makeQtWindowService());
        for (const char* n : kNames) {
            const QString name(n);
            WindowRegistry::instance().registerWindow(name, [name] { return new FieldWindow(name); });
        }
    }
    void cleanup()
    {
        WindowRegistry::instance().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const char* n : kNames)
            WindowRegistry::instance().unregisterWindow(n);
        platform::installWindows(old_);
    }

    void closesTheListedWindowsOnlyAndTheyComeBackFresh()
    {
        test::TestEnvironment env;
        auto& r = WindowRegistry::instance();
        for (const char* n : kNames)
            r.show(n)->textBox("txtValor")->setText("7");
        QPointer<Window> dialog(r.find("frmZ"));
        workflow::sDescarregaJanelas();
        QVERIFY(!r.isLoaded("frmZ"));
        QVERIFY(!r.isLoaded("frmAbout"));
        for (const char* kept : {"frmCGC", "frmDiagrama", "frmSelecPrintCCC"}) {
            QVERIFY(r.isLoaded(kept));
            QCOMPARE(r.find(kept)->textBox("txtValor")->text(), QString("7"));
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!dialog);
        // The value typed but not confirmed is gone: the next use starts from the design state.
        QVERIFY(r.get("frmZ")->textBox("txtValor")->text().isEmpty());
    }

    void dialogClosedFromItsOwnHandlerIsDeletedAfterIt()
    {
        test::TestEnvironment env;
        auto& r = WindowRegistry::instance();
        auto* w = static_cast<FieldWindow*>(r.show("frmZ"));
        QPointer<Window> guard(w);
        w->button("cmdOk")->click();
        QVERIFY(guard);
        QVERIFY(w->afterUnload);
        QVERIFY(!r.isLoaded("frmZ"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!guard);
    }

private:
    std::shared_ptr<platform::WindowService> old_;
};

ZARV_WINDOW_TEST(WindowUnloading, WindowUnloadingTest);

#include "tst_WindowUnloading.moc"
