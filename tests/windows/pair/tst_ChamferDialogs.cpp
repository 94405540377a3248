// The chamfer dialogs: frmCompChanf (tip chamfer length), frmEvoluta
// (involute value), frmAfastamento (thickness deviation Asne) and
// frmDiamUtilCab (chamfer-start diameters of both wheels).
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QtTest>
#include <cmath>

#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"
#include "support/SpurPair.h"
#include "windows/WindowTestRegistry.h"
#include "windows/DialogTestSupport.h"
#include "windows/WindowWalk.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/WindowRegistry.h"

using namespace zarv;
using namespace zarv::ui;

namespace {

constexpr double kPi = test::kPiLiteral;
float rad(double degrees) { return test::radians(degrees); }

} // namespace

class ChamferDialogsTest : public test::DialogTestCase {
    Q_OBJECT
    void prepare() override { test::spurPair(); }

private slots:
    void compChanfSuggestionAndOk()
    {
        test::spurPair(20, 3);
        gModulo = "Diametros";
        gDadosDes.gDiamCabDesenho = 66;
        gPerfilRef.gAngChanfro = rad(45);
        InputDialog* d = test::showDialog("frmCompChanf");
        QCOMPARE(d->label("lblTexto")->text(), QString("ca"));
        QCOMPARE(d->limitText(0), QString("0.000"));
        d->field(0)->setFocus();
        QTest::keyClick(d->field(0), Qt::Key_Return);  // Enter presses "&Assistente"
        QCOMPARE(d->fieldText(0), QString("0.4"));
        d->okButton()->click();
        QCOMPARE(gGeo.gCompChanfro, 0.4f);
        QCOMPARE(test::dataBoxLabel("frmD", 8), QString("0.400"));
        QCOMPARE(gDadosProjeto[35], std::string("0.4"));
        QVERIFY(harness->routerCalls.isEmpty());
        QCOMPARE(harness->inputWindowsUnloaded, 0);  // stays loaded behind the result window
    }

    // A solve that cannot end ends with a message (once), never a hang.
    void compChanfFailedSolveSaysSo()
    {
        gModulo = "Diametros";
        gDadosDes.gDiamCabDesenho = 44;
        gPerfilRef.gAngChanfro = 0;
        InputDialog* d = test::showDialog("frmCompChanf");
        QCOMPARE(int(env->messages->shown.size()), 1);
        QCOMPARE(env->messages->shown[0].text, std::string("Não é possível calcular essa geometria."));
        // The same title and icon as the solver gives this message.
        QCOMPARE(env->messages->shown[0].title, std::string("Zarvell Info"));
        QVERIFY(env->messages->shown[0].icon == platform::Icon::Information);
        QCOMPARE(d->limitText(1), QString("0.000"));
    }

    void evolutaLimitsSuggestionAndPrevious()
    {
        gModulo = "Angulos";
        InputDialog* d = test::showDialog("frmEvoluta");
        QCOMPARE(d->limitText(1), QString("5.000"));
        QCOMPARE(d->unitLabel()->text(), QString("Adimens"));
        // The involute is kept as a single: 5.0000001 is 5 kept, on the
        // limit; 5.000001 is the next single above it.
        d->field(0)->setFocus();
        d->setFieldText(0, "5.000001");
        d->okButton()->click();
        QCOMPARE(int(env->messages->shown.size()), 1);
        d->suggestionButton()->click();
        QCOMPARE(d->fieldText(0), QString("0.0149044"));
        d->okButton()->click();
        QCOMPARE(gGeo.gEvoluta, 0.0149044f);
        QCOMPARE(test::dataBoxLabel("frmAng", 2), QString("0.0149044"));
        QCOMPARE(gDadosProjeto[88], std::string("0.0149044"));
        QCOMPARE(harness->inputWindowsUnloaded, 1);
    }

    // "Espes", mn = 2: upper limit 0.45; the suggestion takes series "e" and
    // the first range that is not below 6 mn.
    void afastamentoSuggestionAndOk()
    {
        gModulo = "Espes";
        gDadosTol.gAfastamentoSup = 77;
        InputDialog* d = test::showDialog("frmAfastamento");
        QCOMPARE(d->limitText(1), QString("0.45"));
        QVERIFY(d->list("lstAfastamento1")->isHidden());
        QCOMPARE(gDadosTol.gAfastamentoSup, 77.0f);  // activation is provisional
        d->field(0)->setFocus();
        d->suggestionButton()->click();
        QCOMPARE(d->list("lstAfastamento1")->currentRow(), 7);
        QVERIFY(!d->option("optDiamPrim", 0)->isEnabled());
        QVERIFY(d->option("optDiamPrim", 1)->isChecked());
        QVERIFY(!d->option("optDiamPrim", 6)->isEnabled());
        QVERIFY(d->frame("fraDiamPrim")->isVisible());
        QCOMPARE(d->fieldText(0), QString("0.03"));
        QCOMPARE(d->defaultButton(), d->okButton());
        d->option("optDiamPrim", 2)->setChecked(true);  // a range click: "#0.000"
        QCOMPARE(d->fieldText(0), QString("0.040"));
        d->okButton()->click();
        // Asne in mm has its own value; the allowance stays in µm.
        QCOMPARE(gDadosTol.gAfastamentoAsne, 0.04f);
        QCOMPARE(gDadosTol.gAfastamentoSup, 40.0f);
        QCOMPARE(gDadosTol.gIndiceAfast1, std::string("e"));
        QCOMPARE(gDadosTol.gSerieAfastamento, uint8_t(2));
        QCOMPARE(gDadosProjeto[301], std::string("2"));
        QCOMPARE(gDadosProjeto[4], std::string("0.04"));
        QCOMPARE(test::dataBoxLabel("frmEspes", 4), QString("0.040"));
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaEspes 12"});
        QCOMPARE(WindowRegistry::instance().find("frmAfastamento"), static_cast<Window*>(nullptr));
    }

    // One class rule: a 9.6 mm gear gets the class-0 limit and the
    // class-0 suggestion, which the check accepts.
    void afastamentoOneClassRuleInSpanModule()
    {
        gModulo = "DimW";
        gGeo.gNumDentes1 = 4.8f;
        InputDialog* d = test::showDialog("frmAfastamento");
        QCOMPARE(d->limitText(1), QString("0.1"));
        d->field(0)->setFocus();
        d->list("lstAfastamento1")->setCurrentRow(0);  // series "a"
        d->suggestionButton()->click();
        QCOMPARE(d->fieldText(0), QString("0.1"));
        QVERIFY(env->messages->shown.empty());
        QVERIFY(d->frame("fraDiamPrim")->isHidden());
        d->okButton()->click();
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaW 12"});
        QCOMPARE(gDadosProjeto[301], std::string());
    }

    // OK with the driven field empty: no message, nothing stored, the focus
    // in that field; an empty driving field is read as 0.
    void diamUtilCabOkWithAnEmptyField()
    {
        gModulo = "cgc";
        gPastas.gSetupCGC[7] = "0";
        gGeo.gDiamUtilCab1 = 41;
        InputDialog* d = test::showDialog("frmDiamUtilCab");
        test::confereFoco(d->field(0), "driving field at opening");
        test::digitaNoFoco("43");
        test::tecla(Qt::Key_Tab);
        QTRY_VERIFY(test::temFoco(d->field(1)));
        const QString caixa = test::dataBoxLabel("frmCGC", 10);
        test::clica(d->okButton());
        QVERIFY(env->messages->shown.empty());
        QTRY_VERIFY(test::temFoco(d->field(1)));
        QCOMPARE(gGeo.gDiamUtilCab1, 41.0f);
        QCOMPARE(test::dataBoxLabel("frmCGC", 10), caixa);
        QVERIFY(harness->routerCalls.isEmpty());

        test::digitaNoFoco("83");
        test::clica(d->field(0));
        QTRY_VERIFY(test::temFoco(d->field(0)));
        test::tecla(Qt::Key_A, Qt::ControlModifier);
        test::tecla(Qt::Key_Delete);
        QCOMPARE(d->fieldText(0), QString());
        test::clica(d->okButton());
        QVERIFY(env->messages->shown.empty());
        QCOMPARE(gGeo.gDiamUtilCab1, 0.0f);
        QCOMPARE(gGeo.gDiamUtilCab2, 83.0f);
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaCGC 8"});
    }

    void diamUtilCabLimitsFollowTheFocus()
    {
        gModulo = "cgc";
        gPastas.gSetupCGC[7] = "0";
        InputDialog* d = test::showDialog("frmDiamUtilCab");
        QCOMPARE(d->focusWidget(), d->field(0));
        QCOMPARE(d->limitText(1), QString("44.000"));
        QCOMPARE(gEstado.gRodaAtual, int16_t(0));
        QVERIFY(d->label("lblNota")->isHidden());
        d->setFieldText(0, "43");
        d->field(1)->setFocus();
        QCOMPARE(d->limitText(0), QString("80.000"));
        QCOMPARE(d->limitText(1), QString("84.000"));
        QCOMPARE(gEstado.gRodaAtual, int16_t(1));
        d->setFieldText(1, "83");
        d->field(0)->setFocus();
        QCOMPARE(d->limitText(1), QString("44.000"));
        // The chamfer angles: typed once the automatic angle is off.
        d->check("Check1")->click();
        QVERIFY(d->textBox("txtAPChanfro", 0)->isEnabled());
        d->textBox("txtAPChanfro", 0)->setText("30");
        d->okAction();
        QVERIFY(env->messages->shown.empty());
        QCOMPARE(gGeo.gDiamUtilCab1, 43.0f);
        QCOMPARE(gGeo.gDiamUtilCab2, 83.0f);
        QVERIFY(std::fabs(gGeo.gAnguloChanfro1 - kPi / 6) < 1e-6);
        QCOMPARE(test::dataBoxLabel("frmCGC", 10), QString("43.000"));
        QCOMPARE(test::dataBoxLabel("frmCGC", 11), QString("83.000"));
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaCGC 8"});
        // After the next step: the tip values and the slots.
        QCOMPARE(gDadosProjeto[53], std::string("43"));
        QCOMPARE(gDadosProjeto[54], std::string("83"));
        QVERIFY(!gDadosProjeto[9].empty());
        QCOMPARE(gGeo.gDiamUtilCab2Ant, 83.0f);
    }

    // What OK does after the router call works on program-wide values
    // only, so the router may close the dialog on the way.
    void diamUtilCabRouterClosesTheDialogDuringOk()
    {
        gModulo = "jdr";
        gDadosJogo.gTipoTrem = 2;
        test::boxAfterItsTable("frmJDR2");
        InputDialog* d = test::showDialog("frmDiamUtilCab");
        d->setFieldText(0, "43");
        d->setFieldText(1, "83");
        links::current().callRouter = [this](const char* router, int step) {
            WindowRegistry::instance().unload("frmDiamUtilCab");  // as sDescarregaJanelas does
            harness->routerCalls << QString("%1 %2").arg(router).arg(step);
        };
        d->okButton()->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaJDR2 8"});
        QCOMPARE(WindowRegistry::instance().find("frmDiamUtilCab"), static_cast<Window*>(nullptr));
        QCOMPARE(test::dataBoxLabel("frmJDR2", 9), QString("83.000"));
        QCOMPARE(gDadosProjeto[53], std::string("43"));
        QCOMPARE(gDadosProjeto[54], std::string("83"));
        QCOMPARE(gGeo.gDiamCabeca2Ant, 84.0f);
    }

    // A first visit: "&Assistente" for the driving wheel, then for the
    // driven one; the driven wheel's chamfer of 0.63 at 58° (by hand, see
    // the core test DrivenSuggestionOnAFirstVisit) starts at 131.70, below
    // its tip 132.348.
    void diamUtilCabDrivenSuggestionOnAFirstVisit()
    {
        gModulo = "cgc";
        gPastas.gSetupCGC[7] = "0";
        test::helicalPair();
        InputDialog* d = test::showDialog("frmDiamUtilCab");
        test::confereFoco(d->field(0), "frmDiamUtilCab driving field at opening");
        test::clica(d->suggestionButton());
        test::confereFoco(d->field(1), "frmDiamUtilCab driven field after the driving suggestion");
        QCOMPARE(d->limitText(1), QString("132.348"));
        test::clica(d->suggestionButton());
        test::confereFoco(d->okButton(), "frmDiamUtilCab OK after the driven suggestion");
        QCOMPARE(d->fieldText(1), QString("131.700"));
        QVERIFY(env->messages->shown.empty());
        test::clica(d->okButton());
        QCOMPARE(test::dataBoxLabel("frmCGC", 11), QString("131.700"));
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaCGC 8"});
    }

    void diamUtilCabOkNeedsTheDrivenWheel()
    {
        gModulo = "Recobrim";
        InputDialog* d = test::showDialog("frmDiamUtilCab");
        QVERIFY(d->label("lblNota")->isVisible());
        d->setFieldText(0, "43");
        d->okAction();
        QCOMPARE(d->focusWidget(), d->field(1));
        // The driven wheel's lower limit is a diameter of that wheel: just above its base circle.
        QVERIFY(d->label("lblLimite", 0)->isVisible());
        QVERIFY2(d->limitText(0).toDouble() > 0.5 * d->limitText(1).toDouble(), qPrintable(d->limitText(0)));
        QVERIFY(harness->routerCalls.isEmpty());
        QCOMPARE(gDadosProjeto[53], std::string());
        QCOMPARE(gGeo.gDiamUtilCab1, 0.0f);
    }

    // Pinion and rack: the driven wheel is a height over the rack's reference
    // line; three presses of F9 take both stored values and confirm.
    void diamUtilCabRackHeightsAndThreePresses()
    {
        gModulo = "cgc";
        gPastas.gSetupCGC[7] = "1";
        gGeo.gNumDentes2 = 2000;
        gGeo.gDiamCabeca2 = 4004;
        gGeo.gRaioBase2 = static_cast<float>(2000 * 2 * std::cos(rad(20)) / 2);
        gDadosProjeto[53] = "43.5";
        gDadosProjeto[54] = "4004";
        InputDialog* d = test::showDialog("frmDiamUtilCab");
        d->field(0)->setFocus();
        QCOMPARE(d->previousText(), QString("43.500"));
        QTest::keyClick(d->field(0), Qt::Key_F9);
        QCOMPARE(d->fieldText(0), QString("43.500"));
        QCOMPARE(d->previousText(), QString("2.000"));
        QCOMPARE(d->limitText(1), QString("2.000"));
        QTest::keyClick(d->field(1), Qt::Key_F9);
        QCOMPARE(d->previousText(), QString("OK"));
        QTest::keyClick(d->field(1), Qt::Key_F9);
        QVERIFY(env->messages->shown.empty());
        QCOMPARE(gGeo.gDiamUtilCabAux, 2.0f);
        QCOMPARE(gGeo.gDiamUtilCab2, 4004.0f);
        QCOMPARE(test::dataBoxLabel("frmCGC", 11), QString("2.000"));
        QCOMPARE(gDadosProjeto[354], std::string("2"));
        QCOMPARE(gDadosProjeto[54], std::string("4004"));
    }

    // The gear trains' rack and pinion, the rack's tooth left with a tip land
    // of 0.001 mm (2000 teeth, mn 1.005, 20°, chamfer 45°, sn2 0.73533): a
    // chamfer may start only at the tip, 1.005 over the reference line. The
    // user tabs to the rack's field: its limits are the tip, no message; the
    // assistant's height is brought to it and OK takes it.
    void diamUtilCabRackWithAThinTipLand()
    {
        gModulo = "jdr";
        gDadosJogo.gTipoTrem = 6;
        test::boxAfterItsTable("frmJDR6");
        auto& g = gGeo;
        g.gModuloNormal = 1.005f;
        g.gNumDentes2 = g.gNumDentesVirtual2 = 2000;
        g.gDiamCabeca2 = 2002 * 1.005f;
        g.gEspessura2 = 0.73533f;
        gPerfilRef.gAngChanfro = rad(45);
        InputDialog* d = test::showDialog("frmDiamUtilCab");
        test::confereFoco(d->field(0), "driving field at opening");
        test::digitaNoFoco("43");
        test::tecla(Qt::Key_Tab);
        QTRY_VERIFY(test::temFoco(d->field(1)));
        QVERIFY2(env->messages->shown.empty(), env->messages->shown.empty() ? "" : env->messages->shown[0].text.c_str());
        QCOMPARE(d->limitText(0), QString("1.005"));
        QCOMPARE(d->limitText(1), QString("1.005"));
        test::clica(d->suggestionButton());
        QCOMPARE(d->fieldText(1), QString("1.005"));
        test::clica(d->okButton());
        QVERIFY(env->messages->shown.empty());
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaJDR6 9"});
        QCOMPARE(gGeo.gDiamUtilCabAux, 1.005f);
        QCOMPARE(test::dataBoxLabel("frmJDR6", 11), QString("1.005"));
    }
};

ZARV_WINDOW_TEST(ChamferDialogs, ChamferDialogsTest);

#include "tst_ChamferDialogs.moc"
