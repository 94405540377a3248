// The geometry result windows over the real registry: the complete-geometry
// module worked from its configuration through the quality grade, whose
// result tab opens the geometry sheet with the values of the pair geometry;
// the Greek symbols and the shipped check icons; the keys of the sheet; the
// quantities of the imaginary plane of the rack and pinion.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QtTest>

#include "core/app/SetupFiles.h"
#include "core/math/PairGeometry.h"
#include "core/math/PairGeometryFixture.h"
#include "core/math/ProfileShift.h"
#include "core/numeric/NumberText.h"
#include "core/platform/WindowService.h"
#include "core/pair/Imaginarios.h"
#include "core/state/ProgramState.h"
#include "core/workflow/NavigationHost.h"
#include "core/workflow/Routers.h"
#include "core/pair/PinhaoCremalheiraHelicoidal.h"
#include "support/Recording.h"
#include "support/RecordingServices.h"
#include "windows/RealWindows.h"
#include "windows/WindowTestRegistry.h"
#include "windows/DialogTestSupport.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/framework/QtWindowService.h"
#include "windows/workflow/QtNavigationHost.h"

using namespace zarv;
using namespace zarv::ui;

namespace {

QString valor(int i) { return test::janela("frmResultGeo")->label("lblGeometria", i)->text(); }
QString mascara(double v, const char* m) { return QString::fromStdString(num::formatMask(v, m)); }

} // namespace

class ResultGeoTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealWindows> env_;

private slots:
    void init() { env_ = std::make_unique<test::RealWindows>(); }
    void cleanup() { env_.reset(); }

    // Helical pair z 20 / 41, mn 3, 20 deg, beta 15 deg, x 0.3 / 0.1, crowning.
    void completeGeometryFromItsConfigurationToTheSheet()
    {
        QVERIFY2(WindowRegistry::instance().isRegistered("frmCGCFuncao"), "the configuration window is built");
        gModulo = "cgc";
        app::sLeArquivoSetup(app::ArraySetup::CGC, "ArqSetupCGC.txt");
        WindowRegistry::instance().get("frmCGC");
        workflow::sNavegaCGC(0);
        QVERIFY(test::showActive("frmCGCFuncao"));
        test::janela("frmCGCFuncao")->option("optCGCFuncao", 0)->setChecked(true);  // x1 and x2 given
        test::janela("frmCGCFuncao")->button("cmdCGCFuncao")->click();
        gPastas.gSetupCGC[2].assign(1, '1');  // flank line: crowning

        QVERIFY(test::showActive("frmZ"));
        auto* z = static_cast<InputDialog*>(test::janela("frmZ"));
        test::typeInto(z, 0, "20");
        test::typeInto(z, 1, "41");
        z->okButton()->click();

        gGeo.gAnguloPressao = static_cast<float>(20 * test::kGrau);  // the pressure-angle dialog's OK
        workflow::sNavegaCGC(3);
        QVERIFY(test::showActive("frmmodnorm"));
        auto* mn = static_cast<InputDialog*>(test::janela("frmmodnorm"));
        test::typeInto(mn, 0, "3");
        mn->okButton()->click();

        gGeo.gAnguloHelice = static_cast<float>(15 * test::kGrau);  // the helix-angle dialog's OK
        sNumDentesVirtuais(gGeo.gNumDentes1, gGeo.gNumDentes2);
        workflow::sNavegaCGC(5);
        QVERIFY(test::showActive("frmX"));
        auto* x = static_cast<InputDialog*>(test::janela("frmX"));
        test::typeInto(x, 0, "0.3");
        test::typeInto(x, 1, "0.1");
        x->okButton()->click();
        QCOMPARE(gGeo.gDesloc2, 0.1f);

        test::completaParComCremalheiraBasica();  // steps 6 to 11
        gGeo.gLarguraDentado = 30;
        workflow::sNavegaCGC(12);
        QVERIFY(test::showActive("frmQualidade"));
        QTest::keyClick(test::janela("frmQualidade")->focusWidget(), Qt::Key_Return);
        QVERIFY(env_->messages->shown.empty());

        // The strip and the sheet are open; the sheet shows the core's results.
        Window* tira = test::janela("frmSelecaoRes");
        QVERIFY(tira && tira->isVisible());
        QVERIFY(tira->option("optResGeo")->isChecked());
        QVERIFY(!tira->option("optResCS")->isVisibleTo(tira));
        Window* folha = test::janela("frmResultGeo");
        QVERIFY(folha);
        QVERIFY(folha->isVisible());
        const GeometriaPar& g = gGeo;
        QCOMPARE(valor(0), mascara(g.gDiamRef1, "##0.000"));
        QCOMPARE(valor(12), mascara(g.gDiamRef2, "##0.000"));
        QCOMPARE(valor(1), mascara(2 * g.gRaioBase1, "##0.000"));
        QCOMPARE(valor(5), mascara(g.gDiamCabeca1, "##0.000"));
        QCOMPARE(valor(17), mascara(g.gDiamCabeca2, "####0.000"));
        QCOMPARE(valor(6), mascara(g.gDimWk1, "##0.000"));
        QCOMPARE(valor(7), QString::number(g.gKDentes1));
        QCOMPARE(valor(8), mascara(g.gDimMd1, "##0.000"));
        QCOMPARE(valor(10), mascara(g.gEspessuraCabeca1, "##0.000"));
        QCOMPARE(valor(25), mascara(g.gRecobrimentoPerfil, "0.000"));
        QCOMPARE(valor(26), mascara(g.gRecobrimentoHelice, "0.000"));
        QCOMPARE(valor(24), QString("0.400"));
        QCOMPARE(valor(28), mascara(g.gDistCentros, "####0.000"));
        QCOMPARE(valor(4), mascara(gDadosTol.gAbaulamento, "##0.000"));
        QCOMPARE(valor(35), mascara(gGeo.gDiamPrimitivo1, "##0.000"));
        // A helical pair with a positive shift sum: the shown values are the real ones.
        QVERIFY(g.gRecobrimentoHelice > 0.5f);
        QVERIFY(g.gDistCentros > 93.5f && g.gDistCentros < 96);
        QCOMPARE(folha->label("lblGeomTit", 31)->text(), QString("Soma dos fatores de deslocam do perfil"));
        // Greek symbols, crowning beta, the shipped icon of the contact ratio.
        QCOMPARE(folha->label("Label10", 15)->text(), QString::fromUtf8("εα"));
        QCOMPARE(folha->label("Label10", 18)->text(), QString::fromUtf8("Σχ"));
        QCOMPARE(folha->label("lblAbaul")->text(), QString::fromUtf8("β"));
        QCOMPARE(folha->label("lblGeomTit", 8)->text(), QString("Abaulamento (Crowning)"));
        QVERIFY(!folha->label("imgRecobr")->pixmap().isNull());
        QVERIFY(folha->label("imgRecobr")->property("picture").toString().endsWith("/Ok.png"));
        QVERIFY(!folha->button("cmdImaginario")->isVisibleTo(folha));
        QCOMPARE(gEstado.gJanelaResultado, std::string("4"));
    }

    // F1 opens the sheet's help topic; F5 goes to the tolerance tab, which closes the sheet.
    void keysStepToTheNeighbouringTabs()
    {
        test::carregaParHelicoidal();
        QVERIFY(sCalculaGeometria(gGeo.gAnguloHelice, gGeo.gAnguloPressao).saida == SaidaGeometria::Completa);
        platform::windows().selectOption("frmSelecaoRes", "optResGeo", -1);
        Window* folha = test::janela("frmResultGeo");
        QVERIFY(folha);
        test::DesktopInstalled ajuda;
        QTest::keyClick(folha, Qt::Key_F1);
        QCOMPARE(ajuda.desktop->log.size(), size_t(1));
        QVERIFY(QString::fromStdString(ajuda.desktop->log[0]).endsWith(" 28400"));
        QTest::keyClick(folha, Qt::Key_F5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!test::janela("frmResultGeo"));
        QCOMPARE(gEstado.gJanelaResultado, std::string("6"));
        QVERIFY(test::janela("frmSelecaoRes")->option("optResTol")->isChecked());
    }

    // The imaginary plane of a helical pinion on its rack.
    void imaginaryPlaneOfTheRackAndPinion()
    {
        test::carregaPinhaoCremalheiraHelicoidal();
        const GeometriaPar antes = gGeo;
        Window* w = WindowRegistry::instance().get("frmImaginarios");  // loads without the modal wait
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString::fromUtf8("Grandezas no plano imaginário"));
        QCOMPARE(w->label("lblDiametros", 17)->text(), QString("24.103"));
        QCOMPARE(w->label("lblDiametros", 8)->text(), QString("0.000"));
        QCOMPARE(w->label("lblDiametros", 10)->text(), QString("---"));
        QCOMPARE(w->label("lblDiametros", 0)->text(), QString("48.206"));  // mn zn1, 2 x 24.103
        // The window only shows: the rack's tip diameter and the imaginary
        // pair stay as the calculation left them.
        QCOMPARE(gGeo.gDiamCabeca2, antes.gDiamCabeca2);
        QCOMPARE(gGeo.gNumDentesVirtual1, antes.gNumDentesVirtual1);
        w->button("cmdDiamOk", 0)->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!test::janela("frmImaginarios"));

        // From the sheet of the rack and pinion: the button opens the window
        // modally and its "&Ok" ends the wait.
        Window* folha = WindowRegistry::instance().get("frmResultGeo");
        QVERIFY(folha->button("cmdImaginario")->isVisibleTo(folha));
        QString zn;
        QTimer::singleShot(0, [&zn] {
            if (Window* m = test::janela("frmImaginarios")) {
                zn = m->label("lblDiametros", 17)->text();
                m->button("cmdDiamOk", 0)->click();
            }
        });
        folha->button("cmdImaginario")->click();
        QCOMPARE(zn, QString("24.103"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!test::janela("frmImaginarios"));
    }
};

ZARV_WINDOW_TEST(ResultGeo, ResultGeoTest);

#include "tst_ResultGeo.moc"
