// The windows that centre themselves on the screen when they load, each
// opened over a shown main window as its opener opens it: a child of the
// main window's area by its frame, a window of its own by its area, stands at
// left = (screen width - own width) / 2, top = (screen height - own height) / 2,
// whatever stands around it. The registry centres them by their
// registration; a window registered so and not listed here fails too.
#include <QApplication>
#include <QScreen>
#include <QtTest/QtTest>

#include "windows/RealWindows.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/app/MainWindow.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

using namespace zarv;
using namespace zarv::ui;

namespace {

// Every window that centres itself on the screen.
const QStringList kNoCentroDaTela{"frmSplash", "frmImaginarios", "frmPermutaDiam", "frmSnWk",
                                  "frmSnMd",   "frmEsqVraEsc",   "frmEsquema"};

// Where the window stands against where centring puts it: "" when centred,
// else what differs.
QString foraDoCentro(Window* w)
{
    QWidget* f = w->frameWidget();
    const QRect tela = f->screen()->geometry();
    const QRect visto = f->isWindow() ? f->geometry() : QRect(f->mapToGlobal(QPoint(0, 0)), f->size());
    const QPoint centrado(tela.x() + (tela.width() - visto.width()) / 2,
                          tela.y() + (tela.height() - visto.height()) / 2);
    if (visto.topLeft() == centrado)
        return {};
    return QString("%1 stands at (%2, %3), %4 x %5; centred on the screen %6 x %7 it stands at (%8, %9)")
        .arg(w->windowName())
        .arg(visto.x())
        .arg(visto.y())
        .arg(visto.width())
        .arg(visto.height())
        .arg(tela.width())
        .arg(tela.height())
        .arg(centrado.x())
        .arg(centrado.y());
}

} // namespace

class ScreenCentredTest : public QObject {
    Q_OBJECT
private slots:
    void registeredAsListed()
    {
        QStringList centradas;
        for (const QString& n : WindowRegistry::instance().registeredNames())
            if (WindowRegistry::instance().placement(n) == WindowPlacement::ScreenCentre)
                centradas << n;
        QStringList esperadas = kNoCentroDaTela;
        esperadas.sort();
        QCOMPARE(centradas.join(", "), esperadas.join(", "));
    }

    void centredOnTheScreen_data()
    {
        QTest::addColumn<QString>("nome");
        for (const QString& n : kNoCentroDaTela)
            QTest::newRow(qPrintable(n)) << n;
    }

    void centredOnTheScreen()
    {
        QFETCH(QString, nome);
        test::RealWindows amb;
        MainWindow principal;  // child windows in its area, with their frames
        principal.show();
        test::esperaJanelas();
        QApplication::setActiveWindow(&principal);
        // Its first activation places it (resized, centred on the screen):
        // that placement asked, then the window manager's answer to it, before
        // a window is centred in its area. An answer coming later moves the
        // area, and the window centred in it, with the main window.
        test::esvazia();
        test::esperaJanelas();
        const QByteArray n = nome.toUtf8();
        QString achado;
        bool visto = false;
        auto olha = [&](Window* w) {
            test::esperaJanelas();
            visto = true;
            achado = foraDoCentro(w);
            WindowRegistry::instance().unload(nome);
        };
        if (WindowRegistry::instance().kind(nome) == WindowKind::Modal) {
            test::respondeModal(n.constData(), [&] { WindowRegistry::instance().show(nome); }, olha);
        } else {
            Window* w = WindowRegistry::instance().show(nome);
            QVERIFY2(w, qPrintable(nome + " is not built"));
            olha(w);
        }
        QVERIFY2(visto, qPrintable(nome + " was not shown"));
        QVERIFY2(achado.isEmpty(), qPrintable(achado));
    }
};

ZARV_WINDOW_TEST(ScreenCentred, ScreenCentredTest);

#include "tst_ScreenCentred.moc"
