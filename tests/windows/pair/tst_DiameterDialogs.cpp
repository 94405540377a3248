// The diameter dialogs: frmDiametro (a diameter on the flank), frmDiamCab
// (tip diameters and chamfer starts), frmFolgaRaiz (root clearance) and
// frmDiamPe (usable root and root diameter).
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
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


} // namespace

class DiameterDialogsTest : public test::DialogTestCase {
    Q_OBJECT
    void prepare() override { test::spurPair(); }

private slots:
    void diametroAnglesModule()
    {
        gModulo = "Angulos";
        gOpcoes.gOpcaoAngulos = 7;
        InputDialog* d = test::showDialog("frmDiametro");
        QCOMPARE(d->limitText(0), QString("28.284"));
        QCOMPARE(d->limitText(1), QString("46.000"));
        QCOMPARE(gEstado.gContextoAjuda, int32_t(18500));
        d->field(0)->setFocus();
        d->suggestionButton()->click();
        QCOMPARE(d->fieldText(0), QString("40.000"));
        d->okButton()->click();
        QCOMPARE(gGeo.gDiametroY, 40.0f);
        QCOMPARE(test::dataBoxLabel("frmAng", 4), QString("40.000"));
        QCOMPARE(gDadosProjeto[47], std::string("40"));
        QCOMPARE(harness->inputWindowsUnloaded, 1);  // then the result window
    }

    // A value beyond single precision is refused by OK's range check and
    // nothing is stored.
    void diametroOkThatCannotComputeSaysSo()
    {
        gModulo = "Espes";
        InputDialog* d = test::showDialog("frmDiametro");
        QVERIFY(d->suggestionButton()->isHidden());
        d->setFieldText(0, QString(45, '9'));  // beyond single precision
        d->okAction();
        QCOMPARE(int(env->messages->shown.size()), 1);
        QCOMPARE(env->messages->shown[0].text, std::string("O valor está fora dos limites permitidos"));
        QCOMPARE(gGeo.gDiametroY, 0.0f);
        QCOMPARE(gDadosProjeto[47], std::string());
        QCOMPARE(harness->inputWindowsUnloaded, 0);
        // A sound value goes through, with the largest addendum factor of the limit.
        d->setFieldText(0, "44");
        d->okAction();
        QCOMPARE(gGeo.gDiametroY, 44.0f);
        QVERIFY(std::fabs(gGeo.gFatorAlturaMax - 1.53f) < 1e-6);
    }

    // The thickness module: a shift whose theoretical tooth is pointed
    // inside the base circle crosses the limits (z 3, mn 0.2,
    // x1 -1.746, helix and pressure angles 45 degrees: 0.490 .. 0.486); OK
    // refuses, naming the shift or the wheel's data to change, and stores
    // nothing.
    void diametroCrossedLimitsNameTheShift()
    {
        gModulo = "Espes";
        gGeo.gNumDentes1 = 3;
        gGeo.gModuloNormal = 0.2f;
        const double grau = 3.14159265358979 / 180;
        gGeo.gAnguloHelice = static_cast<float>(45 * grau);
        gGeo.gAnguloPressao = static_cast<float>(45 * grau);
        gGeo.gAnguloPressaoT = static_cast<float>(std::atan(1 / std::cos(45 * grau)));
        gGeo.gDesloc1 = -1.746f;
        InputDialog* d = test::showDialog("frmDiametro");
        QCOMPARE(d->limitText(0), QString("0.490"));
        QCOMPARE(d->limitText(1), QString("0.486"));
        d->setFieldText(0, "0.488");
        d->okAction();
        QCOMPARE(int(env->messages->shown.size()), 1);
        QCOMPARE(env->messages->shown[0].text,
                 std::string("O limite inferior é maior que o superior: nenhum valor pode ser aceito com os dados "
                             "anteriores. Altere o deslocamento de perfil ou os dados da roda."));
        QCOMPARE(gDadosProjeto[47], std::string());
        QCOMPARE(harness->inputWindowsUnloaded, 0);
    }

    // Activation computes into the dialog; the tip diameter case 4's
    // Retry road stores nothing.
    void diamCabActivationAndRetry()
    {
        gModulo = "Des";
        gEstado.gModoDiamCab = 0;
        gGeo.gDiamRef1 = -1;
        gGeo.gRaioBase1 = -1;
        gGeo.gAnguloPressaoT = 0.5f;
        gGeo.gDiamCabeca1 = 50;
        InputDialog* d = test::showDialog("frmDiamCab");
        QCOMPARE(d->titleLabel()->text(), QString::fromUtf8("Diâmetro de cabeça:"));
        QCOMPARE(d->label("lblTexto")->text(), QString("da"));
        QCOMPARE(gGeo.gDiamRef1, -1.0f);
        QCOMPARE(gGeo.gAnguloPressaoT, 0.5f);
        d->field(0)->setFocus();
        d->setFieldText(0, "42.5");  // above the lower limit, below the usual minimum 43
        env->messages->answers.push_back(platform::Answer::Retry);
        d->okButton()->click();
        QCOMPARE(int(env->messages->shown.size()), 1);
        QCOMPARE(env->messages->shown[0].title, std::string("Atenção"));
        QVERIFY(env->messages->shown[0].buttons == platform::Buttons::RetryCancel);
        QVERIFY(d->fieldText(0).isEmpty());
        QCOMPARE(gGeo.gDiamCabeca1, 50.0f);
        QCOMPARE(gGeo.gDiamRef1, -1.0f);
        QVERIFY(harness->routerCalls.isEmpty());
        // Cancel accepts the value; the activation's derived values come with OK.
        d->setFieldText(0, "42.5");
        env->messages->answers.push_back(platform::Answer::Cancel);
        d->okButton()->click();
        QCOMPARE(gGeo.gDiamCabeca1, 42.5f);
        QCOMPARE(gGeo.gDiamRef1, 40.0f);
        QCOMPARE(test::dataBoxLabel("frmDes", 6), QString("42.500"));
        QCOMPARE(gDadosProjeto[44], std::string("42.5"));
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaDes 7"});
    }

    void diamCabAcceptedTextIsRewritten()
    {
        gModulo = "Diametros";
        gOpcoes.gOpcaoDiametros = 11;
        gGeo.gDistCentros = 60;
        InputDialog* d = test::showDialog("frmDiamCab");
        QVERIFY(d->suggestionButton()->isHidden());
        QCOMPARE(d->limitText(0), QString("4.000"));
        QCOMPARE(d->limitText(1), QString("116.000"));
        d->field(0)->setFocus();
        d->setFieldText(0, "62");
        d->okButton()->click();
        QCOMPARE(d->fieldText(0), QString("62.000"));
        QCOMPARE(gGeo.gDiamCabInformado, 62.0f);
        QCOMPARE(test::dataBoxLabel("frmD", 2), QString("62.000"));
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaD 12"});
    }

    // "Prévio" with a value outside the box's limits (one another module or
    // pair left in the slot) is refused with the message and stores nothing,
    // and OK with the field empty refuses it instead of reading it as 0.000.
    void diamCabPreviousWithinTheLimitsOnly()
    {
        gModulo = "Diametros";
        gOpcoes.gOpcaoDiametros = 11;
        gGeo.gDistCentros = 60;
        gDadosProjeto[46] = "200";  // above the upper limit 116
        InputDialog* d = test::showDialog("frmDiamCab");
        QVERIFY(d->previousButton()->isEnabled());
        QTest::keyClick(d->field(0), Qt::Key_F9);
        QCOMPARE(env->messages->shown.size(), std::size_t(1));  // the refusal of the previous value
        QVERIFY(d->fieldText(0).isEmpty());
        QVERIFY(harness->routerCalls.isEmpty());
        env->messages->shown.clear();
        test::clica(d->okButton());
        QVERIFY(d->fieldText(0).isEmpty());
        QCOMPARE(env->messages->shown.size(), std::size_t(1));  // the refusal of the empty field
        QVERIFY(env->messages->beeps > 0);
        QVERIFY(harness->routerCalls.isEmpty());
        env->messages->shown.clear();

        WindowRegistry::instance().unload("frmDiamCab");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        gDadosProjeto[46] = "62";
        d = test::showDialog("frmDiamCab");
        QCOMPARE(d->previousText(), QString("62.000"));
        QTest::keyClick(d->field(0), Qt::Key_F9);
        QCOMPARE(gGeo.gDiamCabInformado, 62.0f);
    }

    void diamCabHobSuggestion()
    {
        gModulo = "Tempo";
        gDadosTempo.gOperacaoTempo = 0;
        gPerfilRef.gEntradasFerramenta = 1;
        InputDialog* d = test::showDialog("frmDiamCab");
        d->field(0)->setFocus();
        d->suggestionButton()->click();
        QCOMPARE(d->fieldText(0), QString("60.000"));
        QVERIFY(env->messages->shown.empty());
    }

    void folgaRaizLimitsAndPrevious()
    {
        gModulo = "Diametros";
        gGeo.gDistCentros = 100;
        gGeo.gDiamCabInformado = 104;
        gDadosProjeto[93] = "0.4";
        InputDialog* d = test::showDialog("frmFolgaRaiz");
        QCOMPARE(d->limitText(0), QString("0.05"));
        QCOMPARE(d->limitText(1), QString("6.00"));
        QCOMPARE(d->previousText(), QString("0.400"));
        QCOMPARE(d->suggestionButton(), static_cast<QPushButton*>(nullptr));
        QTest::keyClick(d->field(0), Qt::Key_F9);
        QCOMPARE(gGeo.gFolgaRaiz, 0.4f);
        QCOMPARE(test::dataBoxLabel("frmD", 3), QString("0.400"));
        QCOMPARE(gDadosProjeto[93], std::string("0.4"));
        QCOMPARE(WindowRegistry::instance().find("frmFolgaRaiz"), static_cast<Window*>(nullptr));
    }

    void diamPeDiametrosVariant()
    {
        gModulo = "Diametros";
        gOpcoes.gOpcaoDiametros = 10;
        InputDialog* d = test::showDialog("frmDiamPe");
        QCOMPARE(d->limitText(0), QString("37.598"));
        QCOMPARE(d->limitText(1), QString("40.000"));
        QCOMPARE(gEstado.gContextoAjuda, int32_t(7600));
        QVERIFY(d->suggestionButton()->isHidden());
        // "&Limpar" does not leave OK disabled for good.
        d->clearButton()->click();
        QVERIFY(d->okButton()->isEnabled());
        d->setFieldText(0, "38");
        d->okButton()->click();
        QCOMPARE(d->fieldText(0), QString("38.000"));
        QCOMPARE(gGeo.gDiamPeUtil, 38.0f);
        QCOMPARE(test::dataBoxLabel("frmD", 6), QString("38.000"));
        QCOMPARE(gDadosProjeto[56], std::string("38"));
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaD 9"});
    }

    // The dedendum proposal as a user reaches it, by the mouse: "&Assistente"
    // shows the profile frame, its "Ok" fills the field and makes OK
    // available at once.
    void diamPeDedendumByTheMouse()
    {
        gModulo = "Des";
        gGeo.gDiamUtilCab1 = 43.5f;
        InputDialog* d = test::showDialog("frmDiamPe");
        d->field(0)->setFocus();
        test::clica(d->suggestionButton());
        QVERIFY(d->frame("fraPerfil")->isVisible());
        QRadioButton* perfil2 = d->option("optPerfil", 1);
        test::clica(perfil2, QPoint(8, perfil2->height() / 2));
        QVERIFY(perfil2->isChecked());
        test::clica(d->button("cmdPerf"));
        QCOMPARE(d->fieldText(0), QString("35.000"));
        QVERIFY(d->okButton()->isEnabled());
        test::clica(d->okButton());
        QCOMPARE(gGeo.gDiamPe1, 35.0f);
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaDes 9"});
    }

    void diamPeDrawingModuleDedendum()
    {
        gModulo = "Des";
        gGeo.gDiamUtilCab1 = 43.5f;
        InputDialog* d = test::showDialog("frmDiamPe");
        QCOMPARE(d->titleLabel()->text(), QString::fromUtf8("Diâmetro de pé:"));
        QCOMPARE(d->label("lblTexto")->text(), QString("dNf"));
        QCOMPARE(d->limitText(0), QString("31.369"));
        d->field(0)->setFocus();
        d->suggestionButton()->click();
        QVERIFY(d->frame("fraPerfil")->isVisible());
        QVERIFY(!d->okButton()->isEnabled());
        d->option("optPerfil", 1)->setChecked(true);
        d->button("cmdPerf")->click();
        QCOMPARE(d->fieldText(0), QString("35.000"));
        QVERIFY(d->okButton()->isEnabled());
        d->clearButton()->click();
        QVERIFY(!d->okButton()->isEnabled());
        QVERIFY(d->frame("fraPerfil")->isHidden());
        d->suggestionButton()->click();
        d->option("optPerfil", 0)->setChecked(true);
        d->button("cmdPerf")->click();
        QCOMPARE(d->fieldText(0), QString("35.333"));
        d->okButton()->click();
        QCOMPARE(gGeo.gDiamPe1, 35.333f);
        QCOMPARE(test::dataBoxLabel("frmDes", 8), QString("35.333"));
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaDes 9"});
    }
};

ZARV_WINDOW_TEST(DiameterDialogs, DiameterDialogsTest);

#include "tst_DiameterDialogs.moc"
