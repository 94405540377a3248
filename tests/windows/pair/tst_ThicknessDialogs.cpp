// The thickness dialogs: frmEspessura (one wheel), frmEspessuras (both wheels
// with their allowance series) and frmDimM (dimension over balls of a member
// of "dce"): limits, refusals, previous values and the OK rows by module.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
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
// Returns float, so the angle goes into the expected values already rounded to single precision;
// the masks of three decimals used below absorb that.
float rad(double degrees) { return test::radians(degrees); }

} // namespace

// Drives three input dialogs on the spur pair that prepare() loads. A test writes gModulo and the
// other globals its case needs before showDialog, then types, confirms and checks where the value
// went: the label of the module's data box, the text in gDadosProjeto, the float in gGeo. env and
// harness come from the base class; harness->routerCalls lists the navigation calls as text, such
// as "sNavegaDC 7", so an empty list means that the dialog did not move the program on.
class ThicknessDialogsTest : public test::DialogTestCase {
    Q_OBJECT
    void prepare() override { test::spurPair(); }

private slots:
    // frmEspessura: one OK row per module and option.
    void espessuraOkByModule_data()
    {
        // Every row below streams its values in this column order, and QFETCH looks them up by
        // these names and types, so a column added or renamed must change in all three places.
        QTest::addColumn<QString>("modulo");
        QTest::addColumn<int>("opcao");  // gEtapaShaving, gOpcaoDesloc or gOpcaoEspes
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("botoes");
        QTest::addColumn<int>("label");
        QTest::addColumn<int>("botao");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("proximo");
        QTest::newRow("dce wheel") << "dce" << 1 << "frmDCE" << "cmdDCEAltera" << 7 << 6 << 169 << "sNavegaDC 7";
        // With option 2 the same dialog works on the second member: label 9, button 7, slot 170
        // and step 8, where option 1 gives label 7, button 6, slot 169 and step 7.
        QTest::newRow("dce shaving") << "dce" << 2 << "frmDCE" << "cmdDCEAltera" << 9 << 7 << 170 << "sNavegaDC 8";
        QTest::newRow("Diametros") << "Diametros" << 0 << "frmD" << "cmdDAltera" << 5 << 5 << 169 << "sNavegaD 8";
        QTest::newRow("DeslPerfil 1") << "DeslPerfil" << 1 << "frmDesloc" << "cmdDeslocAltera" << 3 << 3 << 169
                                      << "sNavegaDesloc 6";
        // The empty last column stands for no router call at all: with this option OK stores and
        // shows the value but navigates nowhere.
        QTest::newRow("DeslPerfil 0") << "DeslPerfil" << 0 << "frmDesloc" << "cmdDeslocAltera" << 3 << 3 << 169 << "";
        // Options 3 and 1 of "Espes" fill the same label, button and slot; only the step that
        // follows differs, 14 against 10.
        QTest::newRow("Espes 3") << "Espes" << 3 << "frmEspes" << "cmdEspesAltera" << 6 << 6 << 169 << "sNavegaEspes 14";
        QTest::newRow("Espes 1") << "Espes" << 1 << "frmEspes" << "cmdEspesAltera" << 6 << 6 << 169 << "sNavegaEspes 10";
        QTest::newRow("Des") << "Des" << 0 << "frmDes" << "cmdDesAltera" << 5 << 5 << 169 << "sNavegaDes 6";
        QTest::newRow("DimM") << "DimM" << 0 << "frmM" << "cmdMAltera" << 5 << 5 << 169 << "sNavegaM 4";
        QTest::newRow("Inv") << "Inv" << 0 << "frmPermuta" << "cmdPermutaAltera" << 5 << 5 << 169 << "sNavegaPermuta 6";
    }
    void espessuraOkByModule()
    {
        QFETCH(QString, modulo);
        QFETCH(int, opcao);
        QFETCH(QString, caixa);
        QFETCH(QString, botoes);
        QFETCH(int, label);
        QFETCH(int, botao);
        QFETCH(int, slot);
        QFETCH(QString, proximo);
        gModulo = modulo.toStdString();
        // The row's option is written to all three selectors, which spares the test a branch per
        // module; the column comment names the three.
        gEstado.gEtapaShaving = static_cast<uint8_t>(opcao);
        gOpcoes.gOpcaoDesloc = static_cast<uint8_t>(opcao);
        gOpcoes.gOpcaoEspes = static_cast<uint8_t>(opcao);
        InputDialog* d = test::showDialog("frmEspessura");
        QCOMPARE(gEstado.gCaixaAtual, int16_t(1));
        d->field(0)->setFocus();
        d->setFieldText(0, "3.1");
        d->okButton()->click();
        QVERIFY(env->messages->shown.empty());
        const QByteArray c = caixa.toUtf8(), b = botoes.toUtf8();
        QCOMPARE(test::dataBoxLabel(c.constData(), label), QString("3.100"));
        QVERIFY(test::dataBoxButtonEnabled(c.constData(), b.constData(), botao));
        // The slot keeps the text as typed, "3.1", while the data box label shows it through a
        // mask as "3.100".
        QCOMPARE(gDadosProjeto[static_cast<std::size_t>(slot)], std::string("3.1"));
        // Slot 170 belongs to the second member, so that row must find its value in gEspessura2;
        // the others use slot 169 and gEspessura1.
        QCOMPARE(slot == 170 ? gGeo.gEspessura2 : gGeo.gEspessura1, 3.1f);
        // An empty proximo has to become an empty list, because QStringList{proximo} would hold
        // one empty string and never equal a list without calls.
        QCOMPARE(harness->routerCalls, proximo.isEmpty() ? QStringList{} : QStringList{proximo});
    }

    // A thickness of zero or less is refused with the thickness box's message.
    void espessuraZeroIsRefused()
    {
        gModulo = "Espes";
        InputDialog* d = test::showDialog("frmEspessura");
        // The limit shown is the smallest value the three decimals can express above zero, so the
        // "0" typed next lies just below it.
        QCOMPARE(d->limitText(0), QString("0.001"));
        d->field(0)->setFocus();
        d->setFieldText(0, "0");
        d->okButton()->click();
        // A failed QCOMPARE leaves the test function, so checking the count first keeps shown[0]
        // from being read in an empty list.
        QCOMPARE(int(env->messages->shown.size()), 1);
        QCOMPARE(QString::fromStdString(env->messages->shown[0].text),
                 QString::fromUtf8("O valor está fora dos limites permitidos. Normalmente este erro ocorre, quando o "
                                   "fator de deslocamento do perfil é incorreto."));
        QVERIFY(harness->routerCalls.isEmpty());
        QCOMPARE(gDadosProjeto[169], std::string());
        QCOMPARE(gEstado.gErroValidacao, int16_t(-1));
    }

    // Each limit the box shows is taken, typed and confirmed as a user does:
    // the lower one once read "0.000" and "&OK" refused it.
    void espessuraTakesTheLimitsItShows_data()
    {
        QTest::addColumn<int>("limite");
        QTest::newRow("lower") << 0;
        QTest::newRow("upper") << 1;
    }
    void espessuraTakesTheLimitsItShows()
    {
        QFETCH(int, limite);
        gModulo = "Espes";
        InputDialog* d = test::showDialog("frmEspessura");
        test::confereFoco(d->field(0), "thickness field at opening");
        // Index 0 is the lower limit and 1 the upper. The text is taken exactly as displayed, so
        // rounding in the display that leads outside the accepted range makes this test fail.
        const QString valor = d->limitText(limite);
        test::digitaNoFoco(valor);
        test::clica(d->okButton());
        QVERIFY2(env->messages->shown.empty(), qPrintable(valor));
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaEspes 10"});
        // Compared as numbers, since the stored text may be written differently from the displayed
        // limit, for instance without trailing zeros.
        QCOMPARE(QString::fromStdString(gDadosProjeto[169]).toDouble(), valor.toDouble());
    }

    // "Des": the suggestion rests on a shift from z1 but the program-wide
    // shift changes only on OK, from the thickness.
    void espessuraDrawingModuleShiftOnOkOnly()
    {
        // Loads the pair again with another argument, replacing what prepare() set.
        test::spurPair(10);
        gModulo = "Des";
        // A value far from the 0.31 behind the suggestion, so a write to the program-wide shift
        // before OK would show at once.
        gGeo.gDesloc1 = 0.7f;
        InputDialog* d = test::showDialog("frmEspessura");
        d->field(0)->setFocus();
        d->suggestionButton()->click();
        // Thickness mn (pi/2 + 2 x tan 20°) with mn = 2 and x = 0.31: 2 (1.5708 + 0.62 · 0.36397)
        // = 3.5929, shown as "3.593".
        QCOMPARE(d->fieldText(0), QString::fromStdString(num::formatMask(2 * (kPi / 2 + 0.62 * std::tan(rad(20))), "##0.000")));
        QCOMPARE(gGeo.gDesloc1, 0.7f);
        d->okButton()->click();
        // OK turns the rounded text back into a shift: (3.593 / 2 - 1.5708) / (2 · 0.36397) =
        // 0.31006. The rounding to three decimals is why the comparison needs a tolerance.
        QVERIFY(std::fabs(gGeo.gDesloc1 - 0.31f) < 2e-4);
        // "DeslPerfil" outside option 2: no calculators.
    }

    void espessuraCalculatorsHiddenInProfileShiftModule()
    {
        gModulo = "DeslPerfil";
        gOpcoes.gOpcaoDesloc = 1;
        InputDialog* d = test::showDialog("frmEspessura");
        // isHidden() reports the button's own hidden flag, so the check does not depend on whether
        // the window around it is on screen.
        QVERIFY(d->button("cmdfWk")->isHidden());
        QVERIFY(d->button("cmdfMd")->isHidden());
        QCOMPARE(d->limitText(1), QString("6.053"));
    }

    // frmEspessuras: three presses of F9 fill both wheels and confirm.
    void espessurasThreePressesAndRadii()
    {
        gModulo = "cgc";
        // Opened with -1 the dialog starts with the series list hidden;
        // espessurasOkNeedsTheSecondWheel opens it with 0 and finds the list visible.
        gEstado.gEspessurasLayout = -1;
        gGeo.gRaioRef1 = 20;
        gGeo.gRaioRef2 = 40;
        gGeo.gDiamPe1 = 35;
        gGeo.gDiamPe2 = 75;
        // These slots are the source of the previous values: the dialog offers "3.1" as "3.100"
        // for wheel 1 and "3.12" as "3.120" for wheel 2.
        gDadosProjeto[169] = "3.1";
        gDadosProjeto[170] = "3.12";
        InputDialog* d = test::showDialog("frmEspessuras");
        QVERIFY(d->list("lstAfastamento1")->isHidden());
        d->field(0)->setFocus();
        QCOMPARE(d->previousText(), QString("3.100"));
        // The first press copies the offered value into the field, moves the focus to wheel 2 and
        // changes the offer to that wheel's value.
        QTest::keyClick(d->field(0), Qt::Key_F9);
        QCOMPARE(d->fieldText(0), QString("3.100"));
        QCOMPARE(d->previousText(), QString("3.120"));
        QCOMPARE(d->focusWidget(), d->field(1));
        QTest::keyClick(d->field(1), Qt::Key_F9);
        // With both wheels filled the offer becomes "OK", which makes the next press a
        // confirmation; until then no router call may appear.
        QCOMPARE(d->previousText(), QString("OK"));
        QVERIFY(harness->routerCalls.isEmpty());
        QTest::keyClick(d->field(1), Qt::Key_F9);
        QVERIFY(env->messages->shown.empty());
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaCGC 11"});
        QCOMPARE(test::dataBoxLabel("frmCGC", 16), QString("3.100"));
        QCOMPARE(test::dataBoxLabel("frmCGC", 17), QString("3.120"));
        QVERIFY(test::dataBoxButtonEnabled("frmCGC", "cmdCGCAltera", 10));
        // Slot 5 is expected to hold two blanks, which is not the same as an empty slot. For slot
        // 154 only the presence of a text is checked.
        QCOMPARE(gDadosProjeto[5], std::string("  "));
        QVERIFY(!gDadosProjeto[154].empty());
    }

    void espessurasOkNeedsTheSecondWheel()
    {
        gModulo = "DistCen";
        gEstado.gEspessurasLayout = 0;
        InputDialog* d = test::showDialog("frmEspessuras");
        QVERIFY(d->list("lstAfastamento1")->isVisible());
        d->field(0)->setFocus();
        // The limits frame is shared by both wheels and follows the focus, so its title must
        // change when the second field receives it.
        QCOMPARE(d->frame("fraLimites")->title(), QString::fromUtf8("Limites para cálculo - Roda 1"));
        d->setFieldText(0, "3");
        d->field(1)->setFocus();
        QCOMPARE(d->frame("fraLimites")->title(), QString::fromUtf8("Limites para cálculo - Roda 2"));
        d->okAction();
        QCOMPARE(d->focusWidget(), d->field(1));
        QCOMPARE(gDadosProjeto[169], std::string());
        // 3 was typed for wheel 1, so finding pi here shows that the refused OK did not store even
        // the half that was complete.
        QCOMPARE(gGeo.gEspessura1, static_cast<float>(kPi));
    }

    // The suggestion selects the module's default series ("e" for mn = 2)
    // and moves on to wheel 2; the series lookups change no program-wide value.
    void espessurasSuggestionSelectsTheDefaultSeries()
    {
        gModulo = "cgc";
        gEstado.gEspessurasLayout = -1;
        // A marker no series lookup would give: if the lookup wrote its allowance to the
        // program-wide value, the 999 would be gone at the check below.
        gDadosTol.gAfastamentoSup = 999;
        InputDialog* d = test::showDialog("frmEspessuras");
        d->field(0)->setFocus();
        d->suggestionButton()->click();
        // Rows count from 0, so 7 is the eighth entry of the list.
        QCOMPARE(d->list("lstAfastamento1")->currentRow(), 7);
        QVERIFY(d->list("lstAfastamento1")->isVisible());
        QCOMPARE(d->label("lblAfast1")->text(), QString::fromUtf8("e  (- 30 µm)"));
        // The allowance of -30 µm is taken off in millimetres: 3.1416 - 0.030 = 3.1116, shown as
        // "3.112".
        QCOMPARE(d->fieldText(0), QString::fromStdString(num::formatMask(kPi - 0.030, "##0.000")));
        QCOMPARE(d->focusWidget(), d->field(1));
        QCOMPARE(gDadosTol.gAfastamentoSup, 999.0f);
        // After a click in a list, Prévio waits for a field.
        gDadosProjeto[170] = "3";
        d->setFieldText(1, d->limitText(1));  // a value the check lets go
        // With the focus in a list there is no current field to fill, so the previous value from
        // slot 170 must not replace the text of wheel 2.
        d->list("lstAfastamento2")->setFocus();
        const QString antes = d->fieldText(1);
        d->previousAction();
        QCOMPARE(d->fieldText(1), antes);
        QVERIFY(env->messages->shown.empty());
        // Clearing also undoes the choice of series: the list is hidden again and its current row
        // returns to -1, no selection.
        d->clearButton()->click();
        QVERIFY(d->list("lstAfastamento1")->isHidden());
        QCOMPARE(d->list("lstAfastamento1")->currentRow(), -1);
    }

    // frmDimM: values below 1 can be typed; zero is refused at the check;
    // OK needs both values.
    void dimMTypingAndRefusals()
    {
        gModulo = "dce";
        gOpcoes.gExt = "Ext";
        gEstado.gEtapaShaving = 1;
        InputDialog* d = test::showDialog("frmDimM");
        QCOMPARE(d->label("lblTituloComplem")->text(), QString("Para a roda"));
        d->setFieldText(0, d->limitText(0));  // M at its lower limit: leaving the field passes
        d->field(1)->setFocus();
        // Sent key by key, because the leading "0" and "0." pass through the field before the
        // value is complete and must not be rejected while typing.
        QTest::keyClicks(d->field(1), "0.8");
        QCOMPARE(d->fieldText(1), QString("0.8"));
        QCOMPARE(d->frame("fraLimites")->title(), QString::fromUtf8("Limites para cálculo - Diâm DM"));
        d->setFieldText(1, "0");
        // Moving the focus away is what triggers the check of the ball diameter. The zero brings
        // one message and the field is emptied, which sets up the OK with a missing value below.
        d->field(0)->setFocus();
        QCOMPARE(int(env->messages->shown.size()), 1);
        QVERIFY(d->fieldText(1).isEmpty());
        // OK with the ball diameter empty: focus to it, nothing stored.
        d->okAction();
        QCOMPARE(d->focusWidget(), d->field(1));
        QVERIFY(harness->routerCalls.isEmpty());
        QCOMPARE(gGeo.gDiamEsferaPar1, 0.0f);
    }

    void dimMOkStoresTheMemberAndItsThickness()
    {
        gModulo = "dce";
        gOpcoes.gExt = "Ext";
        gEstado.gEtapaShaving = 2;
        // Cleared beforehand, so that a value above zero after OK can only be the thickness worked
        // out from M and DM.
        gGeo.gEspessura2 = 0;
        InputDialog* d = test::showDialog("frmDimM");
        QCOMPARE(d->label("lblTituloComplem")->text(), QString("Para o shaving"));
        d->setFieldText(0, "87.5");
        d->setFieldText(1, "3.5");
        d->okAction();
        QCOMPARE(gGeo.gDiamEsferaPar2, 87.5f);  // M, as slot 59 reopens
        QCOMPARE(gGeo.gDimM2, 3.5f);            // DM, as slot 73 reopens
        QVERIFY(gGeo.gEspessura2 > 0);
        // Label 9 also receives the thickness when frmEspessura confirms the shaving stage, so
        // this cell shows whichever of the two quantities was entered.
        QCOMPARE(test::dataBoxLabel("frmDCE", 9), QString("87.500"));
        QCOMPARE(test::dataBoxLabel("frmDCE", 10), QString("3.500"));
        QCOMPARE(gDadosProjeto[59], std::string("87.5"));
        QCOMPARE(gDadosProjeto[73], std::string("3.5"));
        QCOMPARE(gDadosProjeto[170], std::string());  // the thickness goes to the program-wide value only
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaDC 8"});
    }
};

// QtTest finds the test slots through the meta-object. As the Q_OBJECT class is defined in a .cpp,
// the .moc include below has to stay for that meta-object to be built in.
ZARV_WINDOW_TEST(ThicknessDialogs, ThicknessDialogsTest);

#include "tst_ThicknessDialogs.moc"
