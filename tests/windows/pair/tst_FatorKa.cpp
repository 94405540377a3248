// The tooth-height factor box and its calculators: the wheel that follows the
// focus, limits and suggestion, the proposed protuberance angle, "&OK" with
// the tip diameters and the slots, Prévio in three presses, and the
// calculators: the tip one keeps the wheel it was opened for, the dy one
// answers the wheel the box has current.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QtTest>

#include "core/state/ProgramState.h"
#include "support/Recording.h"
#include "windows/WindowTestRegistry.h"
#include "windows/DialogTestSupport.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/WindowWalk.h"

using namespace zarv;
using namespace zarv::ui;

namespace {
// Used by rad alone; the tests below keep their angles in radians, as the box's angle slot does.
constexpr double kPi = 3.141592654;
// Works in double and narrows to float once at the end, so rad(20) gives about 0.349066.
float rad(double degrees) { return static_cast<float>(degrees * kPi / 180); }
}

// Qt Test calls init before and cleanup after every test slot, so a factor or slot stored by one
// test must not be counted on by the next.
class FatorKaTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnvironment> env;
    // Declared after env, so it is destroyed first even if cleanup has not run; keep this order.
    std::unique_ptr<test::DialogHarness> harness;

    // The cast is unchecked: the window registered under this name has to be an InputDialog.
    InputDialog* open() { return static_cast<InputDialog*>(test::showActive("frmFatorKa")); }
    // The frame title is how the tests read which wheel is current: "Motora" for wheel 1, "Movida"
    // for wheel 2.
    static QString limitsCaption(InputDialog* d) { return d->frame("fraLimites")->title(); }

private slots:
    // Builds a pair whose results can be worked out by hand: with module 2, the reference
    // diameters are 2 × 20 = 40 and 2 × 40 = 80.
    void init()
    {
        env = std::make_unique<test::TestEnvironment>();
        harness = std::make_unique<test::DialogHarness>();
        gModulo = "cgc";
        auto& g = gGeo;
        g.gNumDentes1 = 20;
        g.gNumDentes2 = 40;
        g.gModuloNormal = 2;
        g.gAnguloPressao = rad(20);
        // Same value as the normal pressure angle, as it must be for a pair without helix.
        g.gAnguloPressaoT = rad(20);
        // The distance without profile shift: 2 × (20 + 40) / 2 = 60.
        g.gDistCentros = 60;
    }
    void cleanup()
    {
        // The harness goes before the environment, the reverse of the order in init.
        harness.reset();
        env.reset();
    }

    // Moving the focus is enough to switch the limits and the availability of cmdCalcu, which is
    // offered for wheel 2 and not for wheel 1.
    void theWheelFollowsTheFocus()
    {
        InputDialog* d = open();
        d->field(0)->setFocus();
        QCOMPARE(limitsCaption(d), QString::fromUtf8("Limites para cálculo - Motora"));
        QVERIFY(!d->button("cmdCalcu")->isEnabled());
        QCOMPARE(d->limitText(0), QString("-0.300"));
        d->field(1)->setFocus();
        QCOMPARE(limitsCaption(d), QString::fromUtf8("Limites para cálculo - Movida"));
        QVERIFY(d->button("cmdCalcu")->isEnabled());
        QCOMPARE(gGeo.gRaioRef1, 0.0f);  // nothing stored before "&OK"
    }

    // A single click both fills the first field and moves the focus on, without any message; the
    // value itself is not pinned here.
    void theSuggestionOfWheelOneMovesOnToWheelTwo()
    {
        InputDialog* d = open();
        d->field(0)->setFocus();
        d->suggestionButton()->click();
        QVERIFY(!d->fieldText(0).isEmpty());
        QVERIFY(env->messages->shown.empty());
        QCOMPARE(d->focusWidget(), d->field(1));
    }

    // The two allowances lie on either side of a step: 0.07 still proposes 15 degrees, 0.071
    // already proposes 12. A change at that edge of the rule shows up here.
    void theAllowanceProposesAProtuberanceAngle()
    {
        InputDialog* d = open();
        d->textBox("txtProtubMM", 0)->setFocus();
        d->textBox("txtProtubMM", 0)->setText("0.07");
        // The proposal is read after the focus has left the allowance field, so leaving it is part
        // of the sequence.
        d->textBox("txtProtubMM", 1)->setFocus();
        QCOMPARE(d->textBox("txtAngProtubMM", 0)->text(), QString("15"));
        d->textBox("txtProtubMM", 1)->setText("0.071");
        d->field(0)->setFocus();
        QCOMPARE(d->textBox("txtAngProtubMM", 1)->text(), QString("12"));
    }

    // With factor 1 the tip diameter is the reference diameter plus twice the module: 40 + 4 = 44
    // and 80 + 4 = 84. Only wheel 2 gets an allowance, so the tool values of wheel 1 must keep
    // their defaults.
    void okStoresTheFactorsTipDiametersAndSlots()
    {
        InputDialog* d = open();
        d->field(0)->setFocus();
        d->setFieldText(0, "1");
        d->field(1)->setFocus();
        d->setFieldText(1, "1");
        d->textBox("txtProtubMM", 1)->setText("0.1");
        d->okButton()->click();
        QVERIFY(env->messages->shown.empty());
        QCOMPARE(gPerfilRef.gKa1, 1.0f);
        QCOMPARE(gGeo.gDiamCabeca1, 44.0f);
        QCOMPARE(gGeo.gDiamCabeca2, 84.0f);
        QCOMPARE(gGeo.gRaioRef1, 20.0f);
        QCOMPARE(gPerfilRef.gAnguloFerr1, gGeo.gAnguloPressao);  // no angle given
        QCOMPARE(gPerfilRef.gRaioCristaFerr1, 0.0f);
        QCOMPARE(gPerfilRef.gRaioCristaFerr2, 0.11f);
        // Slots hold the short number text ("1", "44"), while the module's box shows the same
        // factor with three decimals ("1.000").
        QCOMPARE(gDadosProjeto[89], std::string("1"));
        QCOMPARE(gDadosProjeto[44], std::string("44"));
        QCOMPARE(gDadosProjeto[373], std::string("0.1"));
        Window* box = WindowRegistry::instance().find("frmCGC");
        QCOMPARE(test::textoVisto(box->label("lblCxDados", 8)), QString("1.000"));
        QCOMPARE(test::textoVisto(box->label("lblCxDados", 9)), QString("1.000"));
        QVERIFY(box->control("cmdCGCAltera", 6)->isEnabled());
        // Compares the whole list, so a second navigation from the same confirmation would fail
        // too.
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaCGC 7"});
    }

    // The first field holds a valid factor, yet slot 89 stays empty: nothing is stored until both
    // wheels have a value.
    void okWithTheSecondFieldEmptyOnlyFocusesIt()
    {
        InputDialog* d = open();
        d->setFieldText(0, "1");
        d->okAction();
        QVERIFY(harness->routerCalls.isEmpty());
        QVERIFY(gDadosProjeto[89].empty());
        QCOMPARE(d->focusWidget(), d->field(1));
    }

    // Mend: the limit search lowers the shift on a copy only.
    void aLargeShiftIsNotLowered()
    {
        gGeo.gDesloc1 = 6;
        InputDialog* d = open();
        // The focus brings up the limits of wheel 1, so the shift has to be read after this step.
        d->field(0)->setFocus();
        QCOMPARE(gGeo.gDesloc1, 6.0f);
    }

    // The first press fills the factor of wheel 1 with its allowance and angle and moves on, the
    // second fills wheel 2 and turns the caption into "OK", the third confirms.
    void threePressesOfPrevio()
    {
        gDadosProjeto[89] = std::string("1");
        gDadosProjeto[90] = std::string("0.9");
        gDadosProjeto[317] = std::string("0.05");
        // The slot keeps the angle in radians: 15 × pi / 180 = 0.2617994, which the box must show
        // as 15.000.
        gDadosProjeto[374] = std::string("0.2617994");
        InputDialog* d = open();
        d->field(0)->setFocus();
        QTest::keyClick(d->field(0), Qt::Key_F9);
        QCOMPARE(d->fieldText(0), QString("1.000"));
        QCOMPARE(d->textBox("txtProtubMM", 0)->text(), QString("0.050"));
        QCOMPARE(d->textBox("txtAngProtubMM", 0)->text(), QString("15.000"));
        QCOMPARE(d->focusWidget(), d->field(1));
        QTest::keyClick(d->field(1), Qt::Key_F9);
        QCOMPARE(d->fieldText(1), QString("0.900"));
        QCOMPARE(d->previousText(), QString("OK"));
        QTest::keyClick(d->field(1), Qt::Key_F9);
        // One call for all three presses together: filling the fields must not navigate.
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaCGC 7"});
        QCOMPARE(gPerfilRef.gKa2, 0.9f);
    }

    // Typing 44 must give (44 - 40) / (2 × 2) = 1.000. The calculator's own OK writes both the
    // field and gKa1, before the box itself is confirmed.
    void tipDiameterCalculatorAnswersItsWheel()
    {
        InputDialog* d = open();
        d->field(0)->setFocus();
        d->button("cmdCalculo")->click();
        Window* c = WindowRegistry::instance().find("frmKafda");
        QVERIFY(c);
        c->button("cmdCalcula")->click();  // empty field
        QCOMPARE(env->messages->shown.back().text, std::string("Introduza um valor para o Diâmetro de cabeça"));
        c->textBox("txtDa")->setText("44");
        c->button("cmdCalcula")->click();
        QCOMPARE(c->label("lblKa")->text(), QString("1.000"));
        c->button("cmdKafDaOk")->click();
        QCOMPARE(d->fieldText(0), QString("1.000"));
        QCOMPARE(gPerfilRef.gKa1, 1.0f);
    }

    // The dy calculator answers only after a calculation succeeded; its
    // "&Ok" writes the field of the wheel the box's limits frame names
    // current: wheel 2's with the factor it calculated, and, once the user
    // has made wheel 1 current in the box meanwhile, the first field with
    // wheel 1's factor in force (the calculated factor stays wheel 2's).
    void diameterCalculatorAnswersTheCurrentWheel()
    {
        // The first round leaves wheel 2 current, the second switches to wheel 1 while the
        // calculator is open.
        for (const bool trocaRoda : {false, true}) {
            // Set again in each round because the calculator overwrites gKa2; the two values
            // differ so that a mix-up of wheels is visible.
            gPerfilRef.gKa1 = 1.25f;
            gPerfilRef.gKa2 = 0.5f;
            InputDialog* d = open();
            test::clica(d->field(1));
            QCOMPARE(limitsCaption(d), QString::fromUtf8("Limites para cálculo - Movida"));
            const QString antes0 = d->fieldText(0), antes1 = d->fieldText(1);
            test::clica(d->button("cmdCalcu"));
            Window* c = WindowRegistry::instance().find("frmkafdy");
            QVERIFY(c);
            QVERIFY(!c->button("cmdKafDaOk")->isEnabled());
            test::digitaEm(c->textBox("txtDf2"), "30");  // below the base circle of wheel 1
            test::clica(c->button("cmdCalcula"));
            // rfind with position 0 is a prefix test, so the minimum value that ends the message
            // is left open. back() is needed because messages pile up over both rounds.
            QVERIFY(env->messages->shown.back().text.rfind("Entrada inválida. Valor mínimo =", 0) == 0);
            QVERIFY(!c->button("cmdKafDaOk")->isEnabled());
            test::digitaEm(c->textBox("txtDf2"), "38");
            test::clica(c->button("cmdCalcula"));
            QVERIFY(c->button("cmdKafDaOk")->isEnabled());
            const QString ka = c->label("lblKa")->text();
            // Must differ from both starting factors, otherwise the checks below could not tell a
            // calculated factor from an old one.
            QVERIFY(!ka.isEmpty() && ka != "0.500" && ka != "1.250");
            if (trocaRoda) {
                test::clica(d->field(0));  // the box's wheel 1 made current meanwhile
                QCOMPARE(limitsCaption(d), QString::fromUtf8("Limites para cálculo - Motora"));
            }
            test::clica(c->button("cmdKafDaOk"));
            QVERIFY(!WindowRegistry::instance().find("frmkafdy"));
            QCOMPARE(gPerfilRef.gKa2, ka.toFloat());
            QCOMPARE(gPerfilRef.gKa1, 1.25f);
            if (trocaRoda) {
                QCOMPARE(d->fieldText(0), QString("1.250"));
                QCOMPARE(d->fieldText(1), antes1);
                test::confereFoco(d->field(0), "after the dy answer with wheel 1 current");
            } else {
                QCOMPARE(d->fieldText(1), ka);
                QCOMPARE(d->fieldText(0), antes0);
                test::confereFoco(d->field(1), "after the dy answer");
            }
            // Closes the box so that the next round opens it afresh instead of reusing its fields
            // and current wheel.
            WindowRegistry::instance().unload("frmFatorKa");
            test::esvazia();
        }
    }

    // Cancelling after a calculation must discard the result. The field is also empty at the end
    // although gKa1 is 0.5: the box does not show the factor in force by itself.
    void cancelLeavesTheFactorAsItWas()
    {
        gPerfilRef.gKa1 = 0.5f;
        InputDialog* d = open();
        d->field(0)->setFocus();
        d->button("cmdCalc")->click();
        Window* c = WindowRegistry::instance().find("frmkafdf");
        c->textBox("txtDf2")->setText("70");
        c->button("cmdCalcula")->click();
        c->button("cmdKafDaCancelar")->click();
        QCOMPARE(gPerfilRef.gKa1, 0.5f);
        QVERIFY(d->fieldText(0).isEmpty());
    }
};

// Q_OBJECT is used inside this .cpp, so the .moc include below has to stay with the class.
ZARV_WINDOW_TEST(FatorKa, FatorKaTest);

#include "tst_FatorKa.moc"
