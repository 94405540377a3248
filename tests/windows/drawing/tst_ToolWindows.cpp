// The tool windows as a user meets them: the reference profile of the
// generating tool shown for a spur pair, its blades, starts, zoom limit,
// wheel switch and modes, and the table of its characteristics; what each
// module allows (no second wheel for a rack, the "Des" layout).
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest/QtTest>

#include "core/drawing/ToolProfile.h"
#include "core/platform/WindowService.h"
#include "core/state/ProgramState.h"
#include "support/SpurPair.h"
#include "windows/ClippedTexts.h"
#include "windows/RealWindows.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

using namespace zarv;
using namespace zarv::ui;

namespace {

// The spur pair z 20 / 40, mn 2, as the tool takes it.
void par()
{
    // The lines below copy the tip diameters and the pressure angle out of gGeo, so the pair must
    // be set up before them.
    test::spurPair(20, 2);
    auto& g = gGeo;
    // Module times teeth, 2 x 40 = 80; each root diameter lies 2 x 1.25 mn = 5 below its reference
    // diameter, so 40 gives 35 and 80 gives 75.
    g.gDiamRef2 = 80;
    g.gDiamPe1 = 35;
    g.gDiamPe2 = 75;
    g.gDiamUtilCab1 = g.gDiamCabeca1;
    g.gDiamUtilCab2 = g.gDiamCabeca2;
    // For a spur pair the virtual tooth numbers equal the real ones.
    g.gNumDentesVirtual1 = 20;
    g.gNumDentesVirtual2 = 40;
    auto& f = gPerfilRef;
    f.gRaioCrista1 = f.gRaioCrista2 = 0.76f;
    f.gAnguloFerr1 = f.gAnguloFerr2 = g.gAnguloPressao;
    f.gModuloFerr = 2;
}

// Shows the tool window for the current gModulo and draws it; null when the window service does
// not show it, so callers check the result first.
Window* mostra()
{
    gEstado.gPedidoDesenho = 0;
    if (!platform::windows().show(kFrmFerramenta))
        return nullptr;
    sDesenhaFerramenta(true);
    QCoreApplication::processEvents();
    return test::janela(kFrmFerramenta);
}

} // namespace

class ToolWindowsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealWindows> env_;

private slots:
    // QtTest runs this before each test function. gModulo is left to the tests, which set it
    // before calling mostra().
    void init()
    {
        env_ = std::make_unique<test::RealWindows>();
        par();
    }
    void cleanup() { env_.reset(); }

    void referenceProfileBladesAndZoomLimit()
    {
        gModulo = "cgc";
        Window* w = mostra();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString::fromUtf8("Perfil de referência"));
        QCOMPARE(w->label("lblTitulo")->text(), QString("Motora"));
        QVERIFY(w->button("cmdRoda")->isEnabled());
        QVERIFY(!w->button("cmdFerramentaOK")->isVisible());
        QVERIFY(!w->button("cmdDna")->isEnabled());
        QVERIFY(!w->button("cmdDnf")->isEnabled());
        QCOMPARE(int(gDadosDes.gNumLaminas), 12);  // the default for mn 2
        auto* laminas = w->ctl<QScrollBar>("brhLaminas");
        // Both sides of each edge: 8 and 16 are the outermost white values, 7 and 17 the first red
        // ones. Red only warns, as the number is stored all the same.
        const struct {
            int n;
            QColor cor;
        } casos[] = {{7, Qt::red}, {8, Qt::white}, {16, Qt::white}, {17, Qt::red}};
        for (const auto& c : casos) {
            // A scroll bar clamps to its range and signals only a changed value, so 7 and 17 must
            // lie within the range, and no number is repeated in a row.
            laminas->setValue(c.n);
            QCOMPARE(w->label("lblLaminas")->text(), QString::number(c.n));
            QCOMPARE(w->label("lblLaminas")->palette().color(QPalette::Window), c.cor);
            QCOMPARE(int(gDadosDes.gNumLaminas), c.n);
        }
        // Zoom-in presses 1 to 7 magnify (left edge -1.2 pi mn + 0.3 k mn); the eighth says so.
        for (int k = 1; k <= 7; ++k) {
            // With mn 2 the left edge starts at -7.54 and moves 0.6 a press, reaching -3.34 at the
            // seventh.
            test::clica(w->button("cmdZoomMais"));
            QVERIFY2(env_->messages->shown.empty(), qPrintable(QString::number(k)));
        }
        // Kept before the refused press, to show that it leaves the zoom level as it was besides
        // giving the message.
        const float zoom = gDadosDes.gNivelZoom;
        test::clica(w->button("cmdZoomMais"));
        QCOMPARE(env_->lastMessage(), std::string("Ampliação máxima"));
        QCOMPARE(gDadosDes.gNivelZoom, zoom);

        // The generation mode; the wheel switch keeps drawing the wheel named.
        w->option("optGeracao")->click();
        QCOMPARE(w->windowTitle(), QString::fromUtf8(" Geração do dente"));
        QVERIFY(w->button("cmdDna")->isEnabled());
        QVERIFY(w->button("cmdDnf")->isEnabled());
        test::clica(w->button("cmdRoda"));
        // The title names the wheel drawn, the button the one a further press would bring back.
        QCOMPARE(w->label("lblTitulo")->text(), QString("Movida"));
        QCOMPARE(w->button("cmdRoda")->text(), QString("Mo&tora"));
        QVERIFY2(test::textosCortados(kFrmFerramenta).isEmpty(), qPrintable(test::textosCortados(kFrmFerramenta).join("; ")));
    }

    void characteristicsTableLeavesTheSavedProjectAlone()
    {
        gModulo = "cgc";
        Window* w = mostra();
        QVERIFY(w);
        // A marker set after the window is up and before the table opens: if filling the table
        // wrote to this entry, the comparison below would fail.
        gDadosProjeto[310] = "7";
        test::clica(w->button("cmdCaractOK"));
        Window* c = test::janela(kFrmCaractFerr);
        QVERIFY(c && c->isVisible());
        QCOMPARE(c->windowTitle(), QString::fromUtf8(" Características da ferramenta geradora"));
        QCOMPARE(c->label("lblRoda")->text(), QString("Motora"));
        // The values follow from mn 2: pi mn / 2 = 3.142, pi mn = 6.283 and the module itself.
        QCOMPARE(c->label("lblFerramenta", 6)->text(), QString("3.142"));
        QCOMPARE(c->label("lblFerramenta", 10)->text(), QString("6.283"));
        QCOMPARE(c->label("lblFerramenta", 11)->text(), QString("2.000"));
        QCOMPARE(c->label("lblFerramenta", 4)->text(), QString("---"));
        QCOMPARE(c->label("lblFerramenta", 8)->text(), QString("---"));
        QCOMPARE(gDadosProjeto[310], std::string("7"));
        QVERIFY2(test::textosCortados(kFrmCaractFerr).isEmpty(), qPrintable(test::textosCortados(kFrmCaractFerr).join("; ")));
        test::clica(c->button("cmdCaractOK"));
        // A deferred deletion waits in the event queue; delivering it here makes the window really
        // gone before the lookup.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!test::janela(kFrmCaractFerr));
    }

    void whatEachModuleAllows()
    {
        // The wheel switch is barred in two ways: for a rack in "cgc" it stays visible but
        // disabled, in "Des" it is hidden though still enabled.
        const struct {
            const char* modulo;
            bool cremalheira;
            bool rodaHabilitada;
            bool rodaVisivel;
            bool ok;
        } casos[] = {
            {"cgc", true, false, true, false},
            {"Des", false, true, false, true},
        };
        for (const auto& c : casos) {
            gModulo = c.modulo;
            gPastas.gSetupCGC[7] = c.cremalheira ? "1" : "0";
            // Without this the second case could meet the window already set up for the first
            // module.
            test::RealWindows::unloadWindows();
            Window* w = mostra();
            QVERIFY(w);
            QCOMPARE(w->button("cmdRoda")->isEnabled(), c.rodaHabilitada);
            // isVisibleTo asks whether the button itself is hidden within the window, whatever the
            // window's own state on screen.
            QCOMPARE(w->button("cmdRoda")->isVisibleTo(w), c.rodaVisivel);
            QCOMPARE(w->button("cmdFerramentaOK")->isVisibleTo(w), c.ok);
        }
        // In "Des" the generation mode never offers dNf.
        test::janela(kFrmFerramenta)->option("optGeracao")->click();
        // Relies on "Des" being the last case, whose window is still loaded; in "cgc" the same
        // mode enables this button.
        QVERIFY(!test::janela(kFrmFerramenta)->button("cmdDnf")->isEnabled());
    }
};

ZARV_WINDOW_TEST(ToolWindows, ToolWindowsTest);

#include "tst_ToolWindows.moc"
