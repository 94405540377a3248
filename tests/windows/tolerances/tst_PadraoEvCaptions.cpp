// The pattern window's hints: the radius column explains the pitch-line
// abbreviation as the roll-length column explains its own.
#include <QLabel>
#include <QPushButton>
#include <QtTest/QtTest>

#include "core/platform/WindowService.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"
#include "windows/WindowTestRegistry.h"
#include "windows/framework/QtWindowService.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

using namespace zarv;
using namespace zarv::ui;

// Opens the pattern window in the tolerance module and compares three tooltips with their exact
// text. Each test runs between init, which swaps in a Qt window service, and cleanup, which closes
// the windows and puts back the service kept in old_.
class PadraoEvCaptionsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { old_ = platform::installWindows(makeQtWindowService()); }
    void cleanup()
    {
        WindowRegistry::instance().unloadAll();
        // Qt carries out deleteLater only when its event is delivered, so pending deletions are
        // forced here, before the window service changes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::installWindows(old_);
    }

    void captionsAndHints()
    {
        test::TestEnvironment env;
        gModulo = "tol";
        gDadosTol.gPadraoEvAtual = 7;
        gDadosTol.gArranjoAlivios = 6;
        auto* w = WindowRegistry::instance().show("frmPadraoEv");
        QVERIFY(w);
        // The comparison is exact: the blanks at both ends belong to the hint.
        QCOMPARE(w->button("cmdCa")->toolTip(), QString::fromUtf8(" Valor da correção na evolvente "));
        QCOMPARE(w->label("Label2")->toolTip(), QString(" LP = Linha primitiva "));
        QCOMPARE(w->label("lblDesenvTit")->toolTip(), QString(" VD = Valor de desenvolvimento "));
    }

private:
    std::shared_ptr<platform::WindowService> old_;
};

ZARV_WINDOW_TEST(PadraoEvCaptions, PadraoEvCaptionsTest);
#include "tst_PadraoEvCaptions.moc"
