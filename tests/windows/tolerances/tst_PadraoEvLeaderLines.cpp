// The pattern window's leader lines: each deviation label is joined to its
// mark on the chart's top edge, each level at the chart's right edge to its
// row of labels; the lines follow the pattern the user picks and the wheel.
#include <QLabel>
#include <QRadioButton>
#include <QtTest/QtTest>

#include <cmath>

#include "core/platform/WindowService.h"
#include "core/state/ProgramState.h"
#include "core/tolerances/GearDeviations.h"
#include "support/Recording.h"
#include "windows/tolerances/PadraoEvWheel.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/framework/QtWindowService.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

using namespace zarv;
using namespace zarv::ui;

namespace {


int px(double t) { return static_cast<int>(std::lround(t)) / 15; }
// Within a pixel: the chart's single-precision ratios may round a twip the other way.
bool perto(int a, int b) { return std::abs(a - b) <= 1; }

} // namespace

class PadraoEvLeaderLinesTest : public QObject {
    Q_OBJECT
private slots:
    void init() { old_ = platform::installWindows(makeQtWindowService()); }
    void cleanup()
    {
        WindowRegistry::instance().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::installWindows(old_);
    }

    // Pattern kinds with 2 to 6 marks and 3 to 5 levels, picked with the mouse.
    void linesJoinLabelsToTheChart_data()
    {
        QTest::addColumn<int>("padrao");
        QTest::addColumn<int>("marcas");
        QTest::addColumn<int>("niveis");
        QTest::newRow("no relief") << 0 << 2 << 3;
        QTest::newRow("tip relief") << 1 << 4 << 4;
        QTest::newRow("tip and root") << 4 << 6 << 5;
        QTest::newRow("crowned") << 5 << 3 << 4;
    }
    void linesJoinLabelsToTheChart()
    {
        QFETCH(int, padrao);
        QFETCH(int, marcas);
        QFETCH(int, niveis);
        test::TestEnvironment env;
        gModulo = "cgc";
        gPastas.gSetupCGC[7] = "0";
        test::carregaRodaPadraoEv();
        gDadosTol.gArranjoAlivios = 7;  // every pattern offered
        test::aparenciaPadrao();  // the window at the size the user meets, the pattern pictures in it
        Window* w = WindowRegistry::instance().show("frmPadraoEv");
        QVERIFY(w);
        QRadioButton* o = w->option("optPadrao", padrao);
        if (!o->isChecked()) test::clica(o);
        QVERIFY(o->isChecked());
        const auto& t = gDadosTol;
        const double W = t.gTopoPadraoEv - t.gBasePadraoEv;
        QVERIFY(W > 0);
        static const int kAbsc[6] = {120, 876, 1620, 2376, 3156, 3876};
        for (int j = 0; j < 6; ++j) {
            QWidget* l = w->control("LinAbsc", j);
            QVERIFY(l);
            QCOMPARE(l->isVisibleTo(w), j < marcas);
            if (j >= marcas) continue;
            // From the label's centre at height 396 down to the mark on the top edge.
            const int xLabel = (kAbsc[j] + 276) / 15;
            const int xMarca = px(105 + 4320.0 * t.gAbscissasPadraoEv[static_cast<std::size_t>(j)] / W);
            const QRect r = l->geometry();
            QCOMPARE(r.top(), 396 / 15);
            QCOMPARE(r.bottom(), 840 / 15 - 1);  // meets the picture's top edge
            QVERIFY(perto(r.left(), std::min(xLabel, xMarca)));
            QVERIFY(perto(r.right(), std::max(xLabel, xMarca)));
            QVERIFY(r.left() == xLabel || r.right() == xLabel);
        }
        for (int j = 0; j < 6; ++j) {
            QWidget* l = w->control("linOrden", j);
            QVERIFY(l);
            QCOMPARE(l->isVisibleTo(w), j < niveis);
            if (j >= niveis) continue;
            // From the level at the chart's right edge to the row at (5000, 1680 + 504 j).
            const int yNivel = px(850 + 4320.0 * (t.gTopoPadraoEv - t.gOrdenadasPadraoEv[static_cast<std::size_t>(j)]) / W);
            const int yLinha = (1680 + 504 * j) / 15;
            const QRect r = l->geometry();
            QCOMPARE(r.left(), 4425 / 15);
            QCOMPARE(r.right(), 5000 / 15);
            QVERIFY(perto(r.top(), std::min(yNivel, yLinha)));
            QVERIFY(perto(r.bottom(), std::max(yNivel, yLinha)));
            QVERIFY(r.top() == yLinha || r.bottom() == yLinha);
        }
    }

private:
    std::shared_ptr<platform::WindowService> old_;
};

ZARV_WINDOW_TEST(PadraoEvLeaderLines, PadraoEvLeaderLinesTest);
#include "tst_PadraoEvLeaderLines.moc"
