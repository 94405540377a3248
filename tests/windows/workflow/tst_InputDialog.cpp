// The input-dialog base: layout from the layout values, limits as displayed,
// the refusal (message, emptied field, focus kept, click cancelled,
// gErroValidacao), "&Limpar" without the check, the suggestion, the
// previous value (one value, and the three presses of a two-value dialog),
// F9 and F4, and the OK contract (typed values only on OK; data box, step
// button, slots and next step from the OK row).
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QtTest>

#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "core/workflow/DialogFrame.h"
#include "support/Recording.h"
#include "windows/WindowTestRegistry.h"
#include "windows/DialogTestSupport.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/WindowWalk.h"

using namespace zarv;
using namespace zarv::ui;

namespace {

float gProbeValue1 = -99;  // the probe's "typed program-wide values"
float gProbeValue2 = -99;

const dialogs::OkRow kProbeTable[] = {
    {"cgc", nullptr, "frmCGC", "cmdCGCAltera", 6, 7, 5, 39, 40, dialogs::router("sNavegaCGC", 6)},
};

class ProbeDialog : public InputDialog {
public:
    ProbeDialog() : InputDialog("frmProbeDlg", " Geometria", "x")
    {
        buildControls({
            {ControlKind::Label, "lblProbeTitulo", -1, "", 100, 60, 3000, 300},
            {ControlKind::TextBox, "txtProbe", 0, "", 120, 1050, 1000, 360},
            {ControlKind::TextBox, "txtProbe", 1, "", 1365, 1050, 1000, 360},
            {ControlKind::Button, "cmdProbeLimpar", -1, "&Limpar", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdProbePadrao", -1, "&Assistente", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdProbeOk", -1, "&OK", 0, 0, 1212, 375},
        });
        setTitle(label("lblProbeTitulo"), "Probe:");
        addField(textBox("txtProbe", 0));
        addField(textBox("txtProbe", 1));
        setButtons(button("cmdProbeOk"), button("cmdProbePadrao"), button("cmdProbeLimpar"));
        setTwoValuePrevious(40, "0.000");
        unitLabel()->setText("Adimens");
    }
    bool twoValues = true;
    double lower = -3.0;
    double upper = 6.0;
    int commits = 0;

protected:
    void onActivate() override
    {
        textBox("txtProbe", 1)->setVisible(twoValues);
        showPrevious(dialogs::previousValue(39, "0.000"));
    }
    std::optional<dialogs::ShownLimits> fieldLimits(int) override
    {
        return dialogs::showLimits(lower, upper, "###0.000");
    }
    std::optional<QString> suggestedText(int) override { return QString("0.310"); }
    void commit() override
    {
        ++commits;
        gProbeValue1 = static_cast<float>(num::parseNumber(fieldText(0).toStdString()));
        if (twoValues)
            gProbeValue2 = static_cast<float>(num::parseNumber(fieldText(1).toStdString()));
        applyOkRow(dialogs::findOkRow(kProbeTable, gModulo), QString::fromStdString(num::formatMask(gProbeValue1, "0.000")),
                   QString::fromStdString(num::formatMask(gProbeValue2, "0.000")),
                   dialogs::slotText(gProbeValue1), dialogs::slotText(gProbeValue2));
    }
};

} // namespace

class InputDialogTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnvironment> env;
    std::unique_ptr<test::DialogHarness> harness;

    ProbeDialog* open(bool twoValues = true, double upper = 6.0)
    {
        auto& r = WindowRegistry::instance();
        auto* d = static_cast<ProbeDialog*>(r.get("frmProbeDlg"));
        d->twoValues = twoValues;
        d->upper = upper;
        test::showActive("frmProbeDlg");
        return d;
    }

private slots:
    void init()
    {
        env = std::make_unique<test::TestEnvironment>();
        harness = std::make_unique<test::DialogHarness>();
        WindowRegistry::instance().registerWindow("frmProbeDlg", [] { return new ProbeDialog(); });
        gModulo = "cgc";
        gProbeValue1 = gProbeValue2 = -99;
    }
    void cleanup()
    {
        harness.reset();
        WindowRegistry::instance().unregisterWindow("frmProbeDlg");
        env.reset();
    }

    void layoutFollowsTheLayoutValues()
    {
        gLayoutJan.gLarguraJanelas = 6300;
        gLayoutJan.gPosicaoBotoes = 3450;
        gLayoutJan.gPosicaoJanelasRef = 2100;
        ProbeDialog* d = open();
        QCOMPARE(d->width(), 6300 / 15);
        QCOMPARE(d->okButton()->pos(), QPoint((6300 - 1212 - 100) / 15, 3450 / 15));
        QCOMPARE(d->suggestionButton()->y(), (3450 - 472) / 15);
        QCOMPARE(d->clearButton()->y(), (3450 - 944) / 15);
        QCOMPARE(d->frame("fraLimites")->pos(), QPoint(120 / 15, 2100 / 15));
        QCOMPARE(d->frame("fraPrevio")->pos(), QPoint(3465 / 15, 2100 / 15));
        QCOMPARE(d->field(1)->pos(), QPoint(1365 / 15, 1050 / 15));
        QCOMPARE(d->windowTitle(), QString(" Geometria"));
        QCOMPARE(d->label("lblTexto")->text(), QString("x"));
    }

    // Limits as displayed: both included, compared with the rounded texts.
    void limitsAreComparedAsDisplayed_data()
    {
        QTest::addColumn<double>("upper");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("passes");
        QTest::newRow("equal to the lower limit") << 6.0 << "-3" << true;
        QTest::newRow("equal to the upper limit") << 6.0 << "6" << true;
        QTest::newRow("above the displayed 6.000") << 6.0 << "6.0004" << false;
        QTest::newRow("below the true limit, at the displayed one") << 5.99961 << "6.000" << true;
        QTest::newRow("below the lower limit") << 6.0 << "-3.001" << false;
    }
    void limitsAreComparedAsDisplayed()
    {
        QFETCH(double, upper);
        QFETCH(QString, typed);
        QFETCH(bool, passes);
        ProbeDialog* d = open(false, upper);
        QCOMPARE(d->limitText(1), QString("6.000"));
        d->field(0)->setFocus();
        d->setFieldText(0, typed);
        d->okButton()->click();
        QCOMPARE(d->commits, passes ? 1 : 0);
        if (!passes) {
            QCOMPARE(int(env->messages->shown.size()), 1);
            QCOMPARE(env->messages->shown[0].text, std::string("O valor está fora dos limites permitidos"));
            QCOMPARE(env->messages->shown[0].title, std::string("Erro"));
            QVERIFY(env->messages->shown[0].icon == platform::Icon::Critical);
            QVERIFY(d->fieldText(0).isEmpty());
            QCOMPARE(gEstado.gErroValidacao, int16_t(-1));
            QCOMPARE(gProbeValue1, -99.0f);  // nothing stored
        }
    }

    // The key filter of the input utilities: a comma becomes the point, other
    // keys beep and do not appear.
    void keysAreFilteredCommaBecomesThePoint()
    {
        ProbeDialog* d = open(false);
        d->field(0)->setFocus();
        QTest::keyClicks(d->field(0), "1,5");
        QCOMPARE(d->fieldText(0), QString("1.5"));
        QTest::keyClicks(d->field(0), "/a");
        QCOMPARE(d->fieldText(0), QString("1.5"));
        QCOMPARE(env->messages->beeps, 2);
    }

    // Delete and Backspace edit a filtered field as any text box, with no
    // beep (Delete, whose key carries a DEL character, once only beeped).
    void deleteAndBackspaceEditAFilteredField()
    {
        ProbeDialog* d = open(false);
        test::focaCampo(d->field(0), "frmProbeDlg");
        test::digitaNoFoco("123");
        test::tecla(Qt::Key_Home);
        test::tecla(Qt::Key_Delete);
        QCOMPARE(d->fieldText(0), QString("23"));
        test::tecla(Qt::Key_End);
        test::tecla(Qt::Key_Backspace);
        QCOMPARE(d->fieldText(0), QString("2"));
        QCOMPARE(env->messages->beeps, 0);
    }

    // An empty field is left without a message. OK with the field in hand
    // empty refuses it with a message that says what is wrong: where 0 lies
    // within the limits (-3 to 6) the field asks for a value; read as 0 below
    // a lower limit of 1 it is outside the limits. Another field left empty
    // (the value not typed yet) only gets the focus: no message, no beep,
    // nothing stored.
    void okRefusesAnEmptyField()
    {
        ProbeDialog* d = open(true);
        d->field(0)->setFocus();
        d->field(1)->setFocus();
        QCOMPARE(d->focusWidget(), d->field(1));
        test::typeInto(d, 1, "0.5");
        d->okButton()->click();
        QCOMPARE(d->commits, 0);
        QCOMPARE(d->focusWidget(), d->field(0));
        QCOMPARE(env->messages->beeps, 0);
        QCOMPARE(int(env->messages->shown.size()), 0);
        QCOMPARE(gProbeValue1, -99.0f);

        d->okButton()->click();  // now from the empty field in hand
        QCOMPARE(d->commits, 0);
        QCOMPARE(d->focusWidget(), d->field(0));
        QCOMPARE(env->messages->beeps, 1);
        QCOMPARE(int(env->messages->shown.size()), 1);
        QCOMPARE(env->messages->shown[0].text, std::string("Introduza um valor neste campo."));
        QCOMPARE(gEstado.gErroValidacao, int16_t(-1));

        d->lower = 1;
        d->field(0)->setFocus();
        d->okButton()->click();
        QCOMPARE(d->commits, 0);
        QCOMPARE(d->focusWidget(), d->field(0));
        QCOMPARE(int(env->messages->shown.size()), 2);
        QCOMPARE(env->messages->shown[1].text, std::string("O valor está fora dos limites permitidos"));
    }

    void clearDoesNotRunTheCheckAndEmptiesBothFields()
    {
        ProbeDialog* d = open();
        d->field(0)->setFocus();
        d->setFieldText(0, "99");
        d->setFieldText(1, "1");
        d->clearButton()->click();
        QVERIFY(env->messages->shown.empty());
        QVERIFY(d->fieldText(0).isEmpty() && d->fieldText(1).isEmpty());
        QCOMPARE(d->focusWidget(), d->field(0));
        QCOMPARE(d->defaultButton(), d->suggestionButton());
    }

    void suggestionWritesTheTextAndMovesTheFocusToOk()
    {
        ProbeDialog* d = open(false);
        d->field(0)->setFocus();
        d->suggestionButton()->click();
        QCOMPARE(d->fieldText(0), QString("0.310"));
        QCOMPARE(d->focusWidget(), static_cast<QWidget*>(d->okButton()));
        QCOMPARE(d->commits, 0);
    }

    void f9WhileThePreviousValueIsDisabledDoesNothingAndF4AlwaysWorks()
    {
        ProbeDialog* d = open(false);
        QVERIFY(!d->previousButton()->isEnabled());
        QTest::keyClick(d->field(0), Qt::Key_F9);
        QCOMPARE(d->commits, 0);
        QCOMPARE(harness->dataBoxFocused, 0);
        QTest::keyClick(d->field(0), Qt::Key_F4);
        QCOMPARE(harness->dataBoxFocused, 1);
    }

    // F9 takes the rounded text of lblPrevio, runs the check and then OK.
    void f9TakesTheDisplayedPreviousValue()
    {
        gDadosProjeto[39] = "0.12345";
        ProbeDialog* d = open(false);
        QCOMPARE(d->previousText(), QString("0.123"));
        QTest::keyClick(d->field(0), Qt::Key_F9);
        QCOMPARE(d->commits, 1);
        QCOMPARE(gProbeValue1, 0.123f);
        QCOMPARE(gDadosProjeto[39], std::string("0.123"));
    }

    // A stored value the limits now refuse is shown, and F9 refuses it with
    // the usual message: the field emptied and focused, OK not run.
    void aPreviousValueOutsideTheLimitsNowIsRefusedByF9()
    {
        gDadosProjeto[39] = "7.5";
        ProbeDialog* d = open(false);
        QVERIFY(d->previousButton()->isEnabled());
        QCOMPARE(d->previousText(), QString("7.500"));
        QTest::keyClick(d->field(0), Qt::Key_F9);
        QCOMPARE(int(env->messages->shown.size()), 1);
        QCOMPARE(QString::fromStdString(env->messages->shown.front().text), QString(dialogs::kMsgForaLimites));
        QCOMPARE(QApplication::focusWidget(), d->field(0));
        QCOMPARE(gEstado.gErroValidacao, int16_t(-1));
        QCOMPARE(d->commits, 0);
        QVERIFY(d->fieldText(0).isEmpty());
        QCOMPARE(gDadosProjeto[39], std::string("7.5"));
    }

    // A value typed on its upper limit is kept as the single above it
    // (116478.437 is held as 116478.4375, recorded "116478.44"). On a fresh
    // pass F9 brings back 116478.440, the same single: the dialog takes it
    // again, as the value typed.
    void aValueTypedOnItsUpperLimitIsTakenAgainByF9()
    {
        ProbeDialog* d = open(false, 116478.437);
        QCOMPARE(d->limitText(1), QString("116478.437"));
        d->field(0)->setFocus();
        d->setFieldText(0, "116478.437");
        d->okButton()->click();
        QCOMPARE(d->commits, 1);
        QCOMPARE(gDadosProjeto[39], std::string("116478.44"));
        QVERIFY(WindowRegistry::instance().unload("frmProbeDlg"));
        gProbeValue1 = -99;
        d = open(false, 116478.437);
        QCOMPARE(d->commits, 0);
        QCOMPARE(d->previousText(), QString("116478.440"));
        QTest::keyClick(d->field(0), Qt::Key_F9);
        QVERIFY(env->messages->shown.empty());
        QCOMPARE(d->commits, 1);
        QCOMPARE(gProbeValue1, 116478.437f);
        QCOMPARE(gDadosProjeto[39], std::string("116478.44"));
    }

    // Two values: the first press takes value 1 and shows value 2, the
    // second takes value 2 and shows "OK", the third confirms.
    void threePressesTakeBothValuesAndConfirm()
    {
        gDadosProjeto[39] = "0.5";
        gDadosProjeto[40] = "-0.2";
        ProbeDialog* d = open(true);
        d->field(0)->setFocus();
        QCOMPARE(d->previousText(), QString("0.500"));
        QTest::keyClick(d->field(0), Qt::Key_F9);
        QCOMPARE(d->fieldText(0), QString("0.500"));
        QCOMPARE(d->previousText(), QString("-0.200"));
        QCOMPARE(d->focusWidget(), d->field(1));
        QTest::keyClick(d->field(1), Qt::Key_F9);
        QCOMPARE(d->fieldText(1), QString("-0.200"));
        QCOMPARE(d->previousText(), QString("OK"));
        QCOMPARE(d->commits, 0);
        QTest::keyClick(d->field(1), Qt::Key_F9);
        QCOMPARE(d->commits, 1);
        QCOMPARE(gProbeValue2, -0.2f);
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaCGC 6"});
    }

    // The confirming press runs OK only when every visible field passes its check.
    void theConfirmingPressDoesNotStoreARefusedValue()
    {
        gDadosProjeto[39] = std::string("1");
        gDadosProjeto[40] = std::string("9");  // outside 0.5..6
        auto& r = WindowRegistry::instance();
        auto* d = static_cast<ProbeDialog*>(r.get("frmProbeDlg"));
        d->lower = 0.5;
        test::showActive("frmProbeDlg");
        d->field(0)->setFocus();
        d->previousAction();  // x1 = 1.000 taken, moves to field 1
        d->previousAction();  // x2 = 9.000 refused and emptied, "OK"
        QCOMPARE(int(env->messages->shown.size()), 1);
        QCOMPARE(d->previousText(), QString("OK"));
        d->previousAction();  // confirm: OK refuses the empty second field
        QCOMPARE(int(env->messages->shown.size()), 2);
        QCOMPARE(env->messages->beeps, 1);
        QCOMPARE(d->commits, 0);
        QCOMPARE(gProbeValue2, -99.0f);
    }

    void okWritesTheDataBoxTheStepButtonAndTheSlots()
    {
        ProbeDialog* d = open(true);
        d->setFieldText(0, "0.25");
        d->setFieldText(1, "-0.1");
        d->okAction();
        Window* box = WindowRegistry::instance().find("frmCGC");
        QVERIFY(box);
        QCOMPARE(test::textoVisto(box->label("lblCxDados", 6)), QString("0.250"));
        QCOMPARE(test::textoVisto(box->label("lblCxDados", 7)), QString("-0.100"));
        QVERIFY(box->control("cmdCGCAltera", 5)->isEnabled());
        QVERIFY(!box->control("cmdCGCAltera", 4)->isEnabled());
        QCOMPARE(gDadosProjeto[39], std::string("0.25"));
        QCOMPARE(gDadosProjeto[40], std::string("-0.1"));
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaCGC 6"});
    }

    void aModuleTheTableDoesNotListStoresButGoesNowhere()
    {
        gModulo = "Novo";
        ProbeDialog* d = open(true);
        d->setFieldText(0, "1");
        d->setFieldText(1, "1");
        d->okAction();
        QCOMPARE(gProbeValue1, 1.0f);
        QVERIFY(harness->routerCalls.isEmpty());
        QVERIFY(gDadosProjeto[39].empty());
    }
};

ZARV_WINDOW_TEST(InputDialog, InputDialogTest);

#include "tst_InputDialog.moc"
