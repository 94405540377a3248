// The involute-pattern window as a user leaves and reopens it: its OK puts
// the result selector back on the window the user came from (outside the
// tolerance module), and in the pinion-and-rack layout a reopened window
// shows the pattern chosen for the pinion.
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QtTest>

#include <cmath>

#include "core/math/PairGeometry.h"
#include "core/math/PairGeometryFixture.h"
#include "core/pair/Qualidade.h"
#include "core/platform/WindowService.h"
#include "core/state/ProgramState.h"
#include "core/tolerances/GearDeviations.h"
#include "windows/RealWindows.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

using namespace zarv;
using namespace zarv::ui;

namespace {


void clica(QAbstractButton* b)
{
    test::clica(b);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

SaidaGeometria calculaPar() { return sCalculaGeometria(gGeo.gAnguloHelice, gGeo.gAnguloPressao).saida; }

// The helical pair of the complete geometry, with its result selector.
void parCGC()
{
    test::carregaParHelicoidal();
    gPastas.gSetupCGC[6] = "6";
    QCOMPARE(dialogs::sAplicaQualidade(7, false, calculaPar).fim, dialogs::FimQualidade::ResultadoGeometria);
    platform::windows().selectOption("frmSelecaoRes", "optResGeo", -1);
}

// A spur wheel of the tolerance module.
void rodaTOL()
{
    gGeo.gNumDentes1 = gGeo.gNumDentes2 = 20;
    gGeo.gModuloNormal = 2;
    gGeo.gAnguloPressao = static_cast<float>(20 * 3.141592654 / 180);
    gGeo.gAnguloPressaoT = gGeo.gAnguloPressao;
    gGeo.gDiamRef1 = gGeo.gDiamRef2 = 40;
    gGeo.gRaioBase1 = gGeo.gRaioBase2 = static_cast<float>(20 * std::cos(20 * 3.141592654 / 180));
    gGeo.gDiamUtilPe1 = gGeo.gDiamUtilPe2 = 38;
    gGeo.gDiamUtilCab1 = gGeo.gDiamUtilCab2 = 43.5f;
    gDadosTol.gQualidade = 7;
    for (int i = 0; i <= 17; ++i) sCalculaDesvio(i, 7);
    gDadosTol.gAjusteResult3 = gDadosTol.gAjusteResult4 = 0.07f;
    gDadosTol.gPadraoEvAtual = 7;
}

} // namespace

class PadraoEvReturnTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealWindows> env_;

private slots:
    void init() { env_ = std::make_unique<test::RealWindows>(); }
    void cleanup() { env_.reset(); }

    // "cgc": the deviation window opens the reliefs and the patterns; the
    // pattern's OK runs the "Desvios" tab again, which builds the deviation
    // window afresh in front. "tol": the window closes and nothing else runs.
    void okReturnsToTheResultWindow_data()
    {
        QTest::addColumn<QString>("modulo");
        QTest::newRow("complete geometry") << "cgc";
        QTest::newRow("tolerances") << "tol";
    }

    void okReturnsToTheResultWindow()
    {
        QFETCH(QString, modulo);
        const bool tol = modulo == "tol";
        QPointer<Window> desvios;
        if (tol) {
            gModulo = "tol";
            rodaTOL();
            gEstado.gJanelaResultado = "5";  // left by an earlier module: not this one's
            WindowRegistry::instance().show("frmAlivios");
        } else {
            parCGC();
            platform::windows().selectOption("frmSelecaoRes", "optResDes", -1);
            desvios = test::janela("frmResultDes");
            QVERIFY(desvios);
            clica(desvios->button("cmdPadroes"));
        }
        QVERIFY(test::janela("frmAlivios"));
        clica(test::janela("frmAlivios")->button("cmdAliviosOk"));
        Window* p = test::janela("frmPadraoEv");
        QVERIFY(p);
        clica(p->button("cmdPadraoOk"));
        QVERIFY(!test::janela("frmPadraoEv"));
        if (tol) {
            QVERIFY(!test::janela("frmResultDes"));
            QVERIFY(!test::janela("frmSelecaoRes"));
            return;
        }
        QCOMPARE(gEstado.gJanelaResultado, std::string("5"));
        QVERIFY2(!desvios, "the tab's action closes the result windows and opens its own afresh");
        Window* novo = test::janela("frmResultDes");
        QVERIFY(novo && novo->isVisible());
        QVERIFY(test::janela("frmSelecaoRes")->option("optResDes")->isChecked());
    }

    // Pinion and rack: the title reads "Pinhão" (wheel 1); the pattern chosen
    // there and confirmed is selected again when the window is reopened,
    // whatever slot 309 holds.
    void pinionPatternComesBack()
    {
        gModulo = "cgc";
        gPastas.gSetupCGC[7] = "1";
        rodaTOL();
        gDadosTol.gArranjoAlivios = 6;  // no reliefs: patterns 0, 5 and 6
        gDadosProjeto[309] = "0";
        Window* p = WindowRegistry::instance().show("frmPadraoEv");
        QVERIFY(p);
        QCOMPARE(p->label("lblTitulo")->text(), QString::fromUtf8("Pinhão"));
        clica(p->option("optPadrao", 5));
        QCOMPARE(gDadosProjeto[308], std::string("5"));
        clica(p->button("cmdPadraoOk"));
        QVERIFY(!test::janela("frmPadraoEv"));
        QCOMPARE(gDadosProjeto[308], std::string("5"));

        p = WindowRegistry::instance().show("frmPadraoEv");
        QVERIFY(p);
        QVERIFY(p->option("optPadrao", 5)->isChecked());
        QCOMPARE(int(gDadosTol.gPadraoEvAtual), 5);
    }
};

ZARV_WINDOW_TEST(PadraoEvReturn, PadraoEvReturnTest);

#include "tst_PadraoEvReturn.moc"
