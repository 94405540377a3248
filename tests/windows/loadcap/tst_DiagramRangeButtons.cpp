// The four range buttons of the S x T diagram show their arrows, pictures of
// the images folder, and still zoom when pressed; the legend shows its lines.
#include <QColor>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QtTest/QtTest>

#include "core/loadcap/JanelaDiagrama.h"
#include "core/state/ProgramState.h"
#include "windows/ClippedTexts.h"
#include "windows/RealWindows.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

using namespace zarv;
using namespace zarv::ui;

class DiagramRangeButtonsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealWindows> env_;

private slots:
    void init() { env_ = std::make_unique<test::RealWindows>(); }
    void cleanup() { env_.reset(); }

    void eachRangeButtonShowsItsArrows()
    {
        gModulo = "ccc";
        gLayoutJan.gLarguraJanelas = 7750;  // the program's default appearance
        gLayoutJan.gAlturaJanelas = 8900;
        WindowRegistry::instance().show(loadcap::kFrmDiagrama);
        QCoreApplication::processEvents();
        Window* w = WindowRegistry::instance().find(loadcap::kFrmDiagrama);
        QVERIFY(w);
        for (int i = 0; i < 4; ++i) {
            QPushButton* b = w->button("cmdTorque", i);
            QVERIFY(b);
            QCOMPARE(b->text(), QString());
            QVERIFY2(!b->icon().isNull(), qPrintable(QString::number(i)));
            QCOMPARE(b->size(), QSize(px(320), px(320)));  // 320 x 320 twips, the picture inside
            QVERIFY(b->width() >= b->iconSize().width() && b->height() >= b->iconSize().height());
            // The arrows in the accent blue of the pictures.
            const QImage img = b->icon().pixmap(b->iconSize()).toImage();
            int azuis = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) {
                    const QColor c = img.pixelColor(x, y);
                    if (c.blue() > 150 && c.red() < 100)
                        ++azuis;
                }
            QVERIFY2(azuis > 30, qPrintable(QString::number(i)));
        }
        if (const QString pasta = qEnvironmentVariable("ZARV_SCREENSHOT_DIR"); !pasta.isEmpty()) {
            QDir().mkpath(pasta);
            w->grab().save(pasta + "/frmDiagrama.png");
        }
        // A press on the picture widens the torque axis as before.
        gResCap.gZoomDiagramaX = 1;
        QPushButton* amplia = w->button("cmdTorque", 1);
        test::clica(amplia, amplia->rect().center());
        QCOMPARE(gResCap.gZoomDiagramaX, 1.2f);
    }

    // The legend stands on its grey ground, so its white lines ("Torque
    // requerido" solid, "SF mín" dotted) can be seen beside their labels.
    void legendLinesStandOnTheGreyGround()
    {
        test::FonteDoPrograma fonte;  // the program's font, as the user sees the window
        gModulo = "ccc";
        gLayoutJan.gLarguraJanelas = 7750;
        gLayoutJan.gAlturaJanelas = 8900;
        WindowRegistry::instance().show(loadcap::kFrmDiagrama);
        QCoreApplication::processEvents();
        Window* w = WindowRegistry::instance().find(loadcap::kFrmDiagrama);
        QVERIFY(w);
        QWidget* legenda = w->frame("fraLegenda");
        QVERIFY(legenda->isVisible());
        const QImage janelaToda = w->grab().toImage();  // as the window shows it
        const QImage img = janelaToda.copy(QRect(legenda->mapTo(w, QPoint(0, 0)), legenda->size()));
        // Between the two columns of entries.
        QCOMPARE(img.pixelColor(px(2250), px(360)), QColor(128, 128, 128));
        // The white solid line of "Torque requerido" (2496 to 2876 at y 240).
        int brancos = 0;
        for (int x = px(2496); x < px(2876); ++x)
            for (int y = px(240) - 2; y <= px(240) + 2; ++y)
                if (img.pixelColor(x, y).lightness() > 240)
                    ++brancos;
        QVERIFY2(brancos > px(380) / 2, qPrintable(QString::number(brancos)));
        QCOMPARE(img.pixelColor(px(2700), px(150)), QColor(128, 128, 128));  // no white around it
    }
};

ZARV_WINDOW_TEST(DiagramRangeButtons, DiagramRangeButtonsTest);

#include "tst_DiagramRangeButtons.moc"
