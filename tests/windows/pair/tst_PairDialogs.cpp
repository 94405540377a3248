// The pair dialogs one by one: what each adds to the frame (fields that
// empty themselves, the two-value previous road, the rack, the gear-train
// branches, the list of modules, the preferred values, the proposals, the
// grade buttons) and the sound behaviour: a refused value is never stored, OK refuses
// an empty field where the value is needed, a slot that holds no grade is no
// previous grade. Router calls are recorded by the harness.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QtTest>

#include "core/math/PairGeometryFixture.h"
#include "core/state/ProgramState.h"
#include "core/workflow/MainFrame.h"
#include "support/Recording.h"
#include "windows/WindowTestRegistry.h"
#include "windows/DialogTestSupport.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/WindowWalk.h"

using namespace zarv;
using namespace zarv::ui;

namespace {

// 20 degrees in radians: 20 × pi / 180 = 0.3490659.
constexpr float kVinteGraus = 0.3490659f;

// For InputDialog windows only, since the cast is not checked; frmCGCFuncao is therefore opened
// through showActive and kept as a plain Window.
InputDialog* abre(const char* nome)
{
    return static_cast<InputDialog*>(test::showActive(nome));
}

// When the box is not loaded the result is "<no box>", so a comparison fails with a readable text
// instead of a null access.
QString rotulo(const char* caixa, int i)
{
    Window* box = WindowRegistry::instance().find(caixa);
    return box ? test::textoVisto(box->label("lblCxDados", i)) : QString("<no box>");
}

// Sends one key event per character after taking the focus, so that filtering while typing is
// exercised; the tests that only need a value use setFieldText.
void digita(InputDialog* d, int campo, const char* texto)
{
    d->field(campo)->setFocus();
    QTest::keyClicks(d->field(campo), texto);
}

} // namespace

// The dialogs take their variant from program-wide state, above all gModulo, so each test sets
// that state before opening its window. A test that changes it halfway unloads the dialog and
// opens it again.
class PairDialogsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnvironment> env;
    // Has to be destroyed before env; the declaration order ensures it and cleanup does the same
    // by hand.
    std::unique_ptr<test::DialogHarness> harness;

    // Cast to int so that QCOMPARE gets the same type as the literal it is compared with.
    int mensagens() const { return static_cast<int>(env->messages->shown.size()); }

private slots:
    // Sets no geometry, unlike a fixture for one module: whatever a test needs beyond the fresh
    // environment it must assign itself.
    void init()
    {
        env = std::make_unique<test::TestEnvironment>();
        harness = std::make_unique<test::DialogHarness>();
    }
    void cleanup()
    {
        // Reverse order of init.
        harness.reset();
        env.reset();
    }

    // --- frmZ --------------------------------------------------------------

    void teethFieldsNeverShowAZero()
    {
        // With "Int" chosen a negative number of teeth is accepted, down to -350. A lone "0" or
        // "." disappears at once, while "-" stays because it can start a number; the zero in "-20"
        // stays as well, since the field is not zero.
        gModulo = "DimM";
        gOpcoes.gExt = std::string("Int");
        InputDialog* z = abre("frmZ");
        digita(z, 0, "0");
        QVERIFY(z->fieldText(0).isEmpty());
        QTest::keyClicks(z->field(0), ".");
        QVERIFY(z->fieldText(0).isEmpty());
        QTest::keyClicks(z->field(0), "-");
        QCOMPARE(z->fieldText(0), QString("-"));
        QTest::keyClicks(z->field(0), "20");
        QCOMPARE(z->fieldText(0), QString("-20"));
        QCOMPARE(z->limitText(0), QString("-350"));
    }

    // The previous road in three presses of F9: z1, z2, then confirmation. The caption always
    // announces the next step, here 57 after the first press and "OK" after the second.
    void teethPreviousRoadTakesZ1ThenZ2ThenConfirms()
    {
        gModulo = "Ajuste";
        gDadosProjeto[131] = std::string("23");
        gDadosProjeto[132] = std::string("57");
        InputDialog* z = abre("frmZ");
        QVERIFY(z->button("cmdVoltar")->isVisible());
        z->field(0)->setFocus();
        QTest::keyClick(z->field(0), Qt::Key_F9);
        QCOMPARE(z->fieldText(0), QString("23"));
        QCOMPARE(z->previousText(), QString("57"));
        QTest::keyClick(z->field(1), Qt::Key_F9);
        QCOMPARE(z->fieldText(1), QString("57"));
        QCOMPARE(z->previousText(), QString("OK"));
        // Both fields are filled by now, but nothing may be confirmed before the third press.
        QVERIFY(harness->routerCalls.isEmpty());
        QTest::keyClick(z->field(1), Qt::Key_F9);
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaAjuste 1"});
        QCOMPARE(gGeo.gNumDentes2, 57.0f);
        QCOMPARE(rotulo("frmAjuste", 1), QString("57"));
    }

    // A previous value the limits refuse: F9 gives the refusal and stores nothing.
    void teethOneValuePreviousOutsideTheLimitsStoresNothing()
    {
        gModulo = "Inv";
        gDadosProjeto[131] = "250";  // above 200
        // A value that differs from the slot, so that storing the refused 250 would be noticed.
        gGeo.gNumDentes1 = 31;
        InputDialog* z = abre("frmZ");
        QVERIFY(!z->fieldVisible(1));
        // The button is offered although the slot's value is out of range; the limits are applied
        // on the press.
        QVERIFY(z->previousButton()->isEnabled());
        z->field(0)->setFocus();
        QTest::keyClick(z->field(0), Qt::Key_F9);
        QCOMPARE(mensagens(), 1);
        QVERIFY(z->fieldText(0).isEmpty());
        QCOMPARE(gGeo.gNumDentes1, 31.0f);
        QVERIFY(gDadosProjeto[131] == "250");
        QVERIFY(harness->routerCalls.isEmpty());
    }

    // The valid 20 is neither put into gNumDentes1 nor into slot 131 while the second field is
    // empty.
    void teethOkWithTheSecondFieldEmptyOnlyMovesTheFocus()
    {
        gModulo = "Jogo";
        InputDialog* z = abre("frmZ");
        digita(z, 0, "20");
        z->okAction();
        QCOMPARE(z->focusWidget(), z->field(1));
        QCOMPARE(gGeo.gNumDentes1, 0.0f);
        QVERIFY(gDadosProjeto[131].empty());
    }

    // Three variants in a row: one field that serves both wheels, pinion and rack in "cgc", and
    // pinion and rack in "ccc". A rack is kept as a wheel of 2000 teeth and shown as "Crem".
    void teethEqualWheelsRackAndLoadCapacity()
    {
        gModulo = "cgc";
        gPastas.gSetupCGC = {"2", "1", "0", "2", "1", "0", "4", "0"};
        gOpcoes.gTipoTransmissao = 1;
        InputDialog* z = abre("frmZ");
        QCOMPARE(z->label("lblZTexto1")->text(), QString("Motora e Movida"));
        QVERIFY(!z->fieldVisible(1));
        digita(z, 0, "25");
        z->okAction();
        // The single field writes both wheels, so the ratio is 25 / 25 = 1.
        QCOMPARE(gGeo.gNumDentes2, 25.0f);
        QCOMPARE(gGeo.gRelacaoPar, 1.0f);
        QCOMPARE(rotulo("frmCGC", 1), QString("25"));
        QCOMPARE(rotulo("frmCGC", 2), QString("25"));

        // The dialog must be unloaded before the setup changes, so that the next opening arranges
        // its fields and captions for the new variant.
        WindowRegistry::instance().unload("frmZ");
        gPastas.gSetupCGC[7] = std::string("1");  // pinion and rack
        // A marker value: in this module the rack must leave the ratio alone, as the check for 7
        // at the end of this part shows.
        gGeo.gRelacaoPar = 7;
        z = abre("frmZ");
        QCOMPARE(z->label("lblZTexto1")->text(), QString("Roda"));
        // Beside a rack a fractional number of teeth is accepted, and the box then shows it with
        // three decimals instead of as a whole number.
        digita(z, 0, "18.5");
        z->okAction();
        QCOMPARE(gGeo.gNumDentes2, 2000.0f);
        QCOMPARE(rotulo("frmCGC", 1), QString("18.500"));
        QCOMPARE(rotulo("frmCGC", 2), QString("Crem"));
        QCOMPARE(gDadosProjeto[132], std::string("2000"));
        QCOMPARE(gGeo.gRelacaoPar, 7.0f);

        WindowRegistry::instance().unload("frmZ");
        gModulo = "ccc";
        gPastas.gSetup[19] = std::string("1");
        z = abre("frmZ");
        digita(z, 0, "20");
        z->okAction();
        QCOMPARE(gGeo.gNumDentes2, 2000.0f);
        // Here, unlike in "cgc", the ratio is computed from the rack's 2000 teeth: 2000 / 20 =
        // 100, and it goes to slot 161 too.
        QCOMPARE(gGeo.gRelacaoPar, 100.0f);
        QCOMPARE(gDadosProjeto[161], std::string("100"));
        QCOMPARE(rotulo("frmCCC", 16), QString("Crem"));
        // Uses contains because calls from the earlier parts of this test are still in the list.
        QVERIFY(harness->routerCalls.contains("sNavegaCCC 12"));
    }

    // In the first part the two fields are the ends of a search range, in the second a single
    // wheel is analysed.
    void teethGearTrainSearchAndOneWheelAnalysis()
    {
        gModulo = "jdr";
        gDadosJogo.gTipoTrem = 0;
        InputDialog* z = abre("frmZ");
        QCOMPARE(z->titleLabel()->text(), QString::fromUtf8("Número de dentes mínimo e máximo disponíveis:"));
        digita(z, 0, "20");
        z->field(1)->setFocus();
        // The lower limit of the maximum follows the minimum just typed: 20 + 1 = 21.
        QCOMPARE(z->limitText(0), QString("21"));
        QTest::keyClicks(z->field(1), "80");
        z->okAction();
        // For this train the confirmation unloads the input windows and makes no router call.
        QCOMPARE(harness->inputWindowsUnloaded, 1);
        QVERIFY(harness->routerCalls.isEmpty());

        WindowRegistry::instance().unload("frmZ");
        gModulo = "agm";
        gOpcoes.gOpcaoAGM = 0;
        gOpcoes.gTipoTransmissao = 0;
        // A leftover second wheel, which OK has to clear: the field and the box must both end at
        // 0.
        gGeo.gNumDentes2 = 33;
        z = abre("frmZ");
        QCOMPARE(gOpcoes.gTipoTransmissao, uint8_t(0));  // activation changes nothing
        digita(z, 0, "31");
        z->okAction();
        // The switch from 0 to 1 belongs to OK; merely opening the dialog must leave the
        // transmission type as it is.
        QCOMPARE(gOpcoes.gTipoTransmissao, uint8_t(1));
        QCOMPARE(gGeo.gNumDentes2, 0.0f);
        QCOMPARE(rotulo("frmAGM", 3), QString("0"));
        QVERIFY(harness->routerCalls.contains("sNavegaAGM 6"));
    }

    // Back closes the dialog and the module's box and releases the main frame's button, but leaves
    // gModulo unchanged.
    void teethBackLeavesTheFitModule()
    {
        gModulo = "Ajuste";
        // The box is loaded and the button pressed by hand first; otherwise the checks that both
        // are undone would pass without Back doing anything.
        WindowRegistry::instance().get("frmAjuste");
        workflow::mainFrame().setButtonPressed(19, true);
        InputDialog* z = abre("frmZ");
        z->button("cmdVoltar")->click();
        QVERIFY(!WindowRegistry::instance().isLoaded("frmZ"));
        QVERIFY(!WindowRegistry::instance().isLoaded("frmAjuste"));
        QVERIFY(!workflow::mainFrame().buttonPressed(19));
        QCOMPARE(gModulo, std::string("Ajuste"));
    }

    // --- frmX --------------------------------------------------------------

    void shiftLimitsOnFocusAndTheEmptyFieldRefused()
    {
        // The first wheel has 12 teeth, so its suggested range starts above zero (0.158 to 0.772)
        // although the limits allow negative shifts.
        gModulo = "cgc";
        gPastas.gSetupCGC[7] = std::string("0");
        gGeo.gNumDentes1 = 12;
        gGeo.gNumDentes2 = 30;
        gGeo.gModuloNormal = 1;
        gGeo.gAnguloPressao = kVinteGraus;
        InputDialog* x = abre("frmX");
        x->field(0)->setFocus();
        QCOMPARE(x->limitText(0), QString("-1.211"));
        QCOMPARE(x->limitText(1), QString("3.000"));
        QCOMPARE(x->label("lblSugestao", 0)->text(), QString("0.158"));
        QCOMPARE(x->label("lblSugestao", 1)->text(), QString("0.772"));
        QCOMPARE(x->frame("fraLimites")->title(), QString::fromUtf8("Limites para cálculo - Motora"));
        QCOMPARE(gGeo.gAnguloPressaoT, 0.0f);  // the focus writes nothing program-wide
        x->suggestionAction();
        // The proposal lies inside the suggested range, and taking it moves on to the second
        // wheel.
        QCOMPARE(x->fieldText(0), QString("0.170"));
        QCOMPARE(x->focusWidget(), x->field(1));
        // Unlike the teeth dialog, which just moves the focus, this one answers an empty second
        // field with a message.
        x->okButton()->click();  // the empty second field is refused
        QCOMPARE(mensagens(), 1);
        QVERIFY(harness->routerCalls.isEmpty());
        QTest::keyClicks(x->field(1), "0.2");
        x->okButton()->click();
        QCOMPARE(gGeo.gDesloc1, 0.17f);
        QCOMPARE(gGeo.gDesloc2, 0.2f);
        // Without shift the distance is 1 × (12 + 30) / 2 = 21; the shifts add up to 0.37, so the
        // result must be larger.
        QVERIFY(gGeo.gDistCentros > 21);
        QCOMPARE(rotulo("frmCGC", 6), QString("0.170"));
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaCGC 6"});
    }

    // The one-value previous road stores nothing when the value is refused.
    void shiftOneValuePreviousOutsideTheLimits()
    {
        gModulo = "DeslPerfil";
        gGeo.gNumDentes1 = 20;
        gGeo.gModuloNormal = 2;
        gGeo.gAnguloPressao = kVinteGraus;
        gDadosProjeto[39] = "3.5";
        // Neither zero nor the slot's 3.5, so both a reset and a wrongly stored value would show.
        gGeo.gDesloc1 = 0.25f;
        InputDialog* x = abre("frmX");
        QCOMPARE(gEstado.gContextoAjuda, 19800);
        QVERIFY(x->previousButton()->isEnabled());  // offered, refused on the press
        x->field(0)->setFocus();
        QTest::keyClick(x->field(0), Qt::Key_F9);
        QCOMPARE(mensagens(), 1);
        QCOMPARE(gGeo.gDesloc1, 0.25f);
        QVERIFY(harness->routerCalls.isEmpty());
    }

    // Same teeth, module and pressure angle as the first wheel of the "cgc" test, where 0.170 is
    // proposed; this module proposes 0. There is one value to enter, so the focus goes on to OK.
    void shiftThicknessModuleSuggestsZero()
    {
        gModulo = "Espes";
        gGeo.gNumDentes1 = 12;
        gGeo.gModuloNormal = 1;
        gGeo.gAnguloPressao = kVinteGraus;
        InputDialog* x = abre("frmX");
        x->field(0)->setFocus();
        x->suggestionAction();
        QCOMPARE(x->fieldText(0), QString("0.000"));
        QCOMPARE(x->focusWidget(), static_cast<QWidget*>(x->okButton()));
    }

    // --- frmmodnorm --------------------------------------------------------

    void moduleFromTheListAndTyped()
    {
        // Goes through the three ways to enter a module: typed, picked from the list and taken
        // from the previous calculation. The second wheel's 2000 teeth stand for a rack.
        gModulo = "cgc";
        gGeo.gNumDentes1 = 20;
        gGeo.gNumDentes2 = 2000;
        InputDialog* m = abre("frmmodnorm");
        QCOMPARE(m->limitText(1), QString("12.000"));
        auto* lista = m->combo("cboModNorm");
        QCOMPARE(lista->count(), 59);
        digita(m, 0, "13");  // above 12.000: refused as the focus leaves the list for OK
        m->okButton()->click();
        QCOMPARE(mensagens(), 1);
        // The refused text is also removed, so OK finds an empty field and must not navigate.
        QVERIFY(m->fieldText().isEmpty());
        QVERIFY(harness->routerCalls.isEmpty());
        m->suggestionAction();
        QCOMPARE(m->fieldText(), QString("1.000"));
        // Picking an entry of the list fills the edit field as typing does; index 1 holds 0.550.
        lista->setCurrentIndex(1);
        QCOMPARE(m->fieldText(), QString("0.550"));
        m->okButton()->click();
        QCOMPARE(gGeo.gModuloNormal, 0.55f);
        // The tool's module follows the normal module on OK, so both change together.
        QCOMPARE(gPerfilRef.gModuloFerr, 0.55f);
        QCOMPARE(gDadosProjeto[118], std::string("0.55"));
        QCOMPARE(rotulo("frmCGC", 4), QString("0.550"));
        QCOMPARE(gEntCap.gFatorSugestao, 1.0f);

        WindowRegistry::instance().unload("frmmodnorm");
        // Slot 118 already holds "0.55" from the OK above; it is replaced so that the previous
        // value differs from everything entered so far.
        gDadosProjeto[118] = std::string("3");
        m = abre("frmmodnorm");
        m->field(0)->setFocus();
        QTest::keyClicks(m->field(0), "1,5");
        // A typed comma is turned into a point, so the field always holds a number in one
        // notation.
        QCOMPARE(m->fieldText(), QString("1.5"));
        // F9 reaches the dialog once, though the list forwards keys to its editor.
        harness->routerCalls.clear();
        QTest::keyClick(m->field(0), Qt::Key_F9);
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaCGC 4"});
        // The slot's 3 wins over the 1.5 that was typed but not confirmed.
        QCOMPARE(gGeo.gModuloNormal, 3.0f);
    }

    // gVariadorModulo selects which variator the dialog edits. For the second one the title, the
    // previous value, gModuloGrupo2, slot 120 and the box frmJDRVB2 have to agree.
    void moduleOfTheSecondBaseVariator()
    {
        gModulo = "jdr";
        gDadosJogo.gTipoTrem = 5;
        gDadosJogo.gTipoVariador = 2;
        gDadosJogo.gVariadorModulo = 2;
        gDadosProjeto[120] = std::string("4");
        InputDialog* m = abre("frmmodnorm");
        QCOMPARE(m->titleLabel()->text(), QString::fromUtf8("Módulo normal do 2º variador básico:"));
        // The previous value is read from slot 120 here, not from slot 118 as for the ordinary
        // module.
        QCOMPARE(m->previousText(), QString("4.000"));
        m->setFieldText(0, "2.5");
        m->okAction();
        QCOMPARE(gDadosJogo.gModuloGrupo2, 2.5f);
        QCOMPARE(gDadosProjeto[120], std::string("2.5"));
        QCOMPARE(rotulo("frmJDRVB2", 6), QString("2.500"));
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaJDR5 6"});
    }

    // --- frmSomaX ----------------------------------------------------------

    void sumLimitsSuggestionAndSlots()
    {
        // The sum of shifts is one value for the pair; where it ends up depends on the module, so
        // the test confirms it once in "DistCen" and once in "Novo".
        gModulo = "DistCen";
        gGeo.gNumDentes1 = 10;
        gGeo.gNumDentes2 = 30;
        gGeo.gModuloNormal = 2;
        gGeo.gAnguloPressao = kVinteGraus;
        InputDialog* s = abre("frmSomaX");
        s->field(0)->setFocus();
        // Just above 6, to catch the upper limit by a small margin.
        s->setFieldText(0, "6.001");
        s->okButton()->click();
        QCOMPARE(mensagens(), 1);
        s->suggestionAction();
        QCOMPARE(s->fieldText(), QString("0.310"));
        // After the suggestion, OK is the default button, so Enter can confirm the value.
        QCOMPARE(s->defaultButton(), s->okButton());
        s->okAction();
        QCOMPARE(gGeo.gSomaDesloc, 0.31f);
        QCOMPARE(gDadosProjeto[39], std::string("0.31"));
        // In this module the sum goes to slot 39 and slot 173 must stay untouched.
        QVERIFY(gDadosProjeto[173].empty());
        QCOMPARE(gGeo.gDeslocPadrao, 0.31f);

        WindowRegistry::instance().unload("frmSomaX");
        gModulo = "Novo";
        s = abre("frmSomaX");
        // Slot 39 still holds "0.31" from the first part, yet no previous value is offered in this
        // module.
        QVERIFY(!s->previousButton()->isEnabled());
        s->setFieldText(0, "-0.5");
        s->okAction();
        QCOMPARE(gGeo.gSomaDesloc, -0.5f);
        // Checks the sum of the two shifts only; how it is divided between the wheels is left
        // open.
        QCOMPARE(gGeo.gDesloc1 + gGeo.gDesloc2, -0.5f);
    }

    // --- frmDistC ----------------------------------------------------------

    void centreDistanceTypingAndGearTrainPreferredValues()
    {
        // Covers the typing filter first and the preferred values after it; the limits of 12 and
        // 472 belong to this train with module 2.
        gModulo = "jdr";
        gDadosJogo.gTipoTrem = 2;
        gGeo.gModuloNormal = 2;
        InputDialog* a = abre("frmDistC");
        QCOMPARE(a->limitText(0), QString("12.000"));
        QCOMPARE(a->limitText(1), QString("472.000"));
        // A leading zero disappears as in the teeth dialog, but a point may stay here, because
        // ".5" is a valid distance.
        digita(a, 0, "0");
        QVERIFY(a->fieldText().isEmpty());
        QTest::keyClicks(a->field(0), ".5");
        QCOMPARE(a->fieldText(), QString(".5"));
        a->suggestionAction();
        // For this train the suggestion also opens the list of preferred distances; choosing one
        // replaces the suggested 72.000 in the field.
        QVERIFY(a->frame("fraDistCPref")->isVisible());
        QCOMPARE(a->fieldText(), QString("72.000"));
        QCOMPARE(a->option("optPref", 5)->text(), QString("90.000"));
        a->option("optPref", 5)->click();
        QCOMPARE(a->fieldText(), QString("90.000"));
        a->okAction();
        QCOMPARE(gGeo.gDistCentros, 90.0f);
        QCOMPARE(rotulo("frmJDR2", 3), QString("90.000"));
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaJDR2 4"});
    }

    // For this train the distance goes to slot 346 and the check box to slot 350, where it is kept
    // as the text "False" when cleared.
    void centreDistanceRackAndPinionZeroBacklash()
    {
        gModulo = "jdr";
        gDadosJogo.gTipoTrem = 6;
        InputDialog* a = abre("frmDistC");
        QCOMPARE(a->label("lblTexto")->text(), QString("ac"));
        QVERIFY(a->check("chkMola")->isChecked());  // slot 350 empty
        a->suggestionAction();
        QCOMPARE(a->fieldText(), QString("14.750"));
        a->check("chkMola")->setChecked(false);
        a->okAction();
        QCOMPARE(gGeo.gJogoZeroRack, int16_t(0));
        QCOMPARE(gDadosProjeto[350], std::string("False"));
        QCOMPARE(gDadosProjeto[346], std::string("14.75"));
        QCOMPARE(rotulo("frmJDR6", 1), QString("14.750"));
        // Reopening proves that the check box is read back from slot 350: the empty slot gave a
        // checked box, "False" must give a cleared one.
        WindowRegistry::instance().unload("frmDistC");
        a = abre("frmDistC");
        QVERIFY(!a->check("chkMola")->isChecked());
    }

    // For an analysis the distance is given, so the suggestion button is hidden and the clear
    // button's position is checked along with it.
    void centreDistanceAnalysisHasNoSuggestion()
    {
        gModulo = "agm";
        gGeo.gNumDentes1 = 20;
        gGeo.gNumDentes2 = 40;
        InputDialog* a = abre("frmDistC");
        QVERIFY(!a->suggestionButton()->isVisible());
        // Derived from the layout value in gLayoutJan, so the check follows the layout instead of
        // a fixed pixel position.
        QCOMPARE(a->clearButton()->y(), (gLayoutJan.gPosicaoBotoes - 472) / 15);
        QCOMPARE(a->limitText(1), QString("2100.000"));
        a->setFieldText(0, "61");
        a->okAction();
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaAGM 5"});
    }

    // --- frmPropriedade ----------------------------------------------------

    void meshingPropertyProposals()
    {
        // Teeth, virtual teeth, module and pressure angle are set by hand because the proposals
        // are computed from them when the dialog opens.
        gModulo = "DeslPerfil";
        gGeo.gNumDentes1 = 20;
        gGeo.gNumDentes2 = 40;
        gGeo.gModuloNormal = 2;
        gGeo.gAnguloPressao = kVinteGraus;
        gGeo.gNumDentesVirtual1 = 20;
        gGeo.gNumDentesVirtual2 = 40;
        gDadosProjeto[143] = std::string("12");  // no such proposal
        InputDialog* p = abre("frmPropriedade");
        // The caption shows the slot's text as it is, even when it names no proposal; the check is
        // made when it is pressed.
        QCOMPARE(p->previousText(), QString("12"));
        p->previousAction();
        QCOMPARE(int(gGeo.gPropriedade), 0);  // nothing picked
        QVERIFY(!p->frame("fraLegendaPE")->isVisible());
        p->button("cmdPropriedadeLegenda")->click();
        QVERIFY(p->frame("fraLegendaPE")->isVisible());
        QVERIFY(p->label("lblLegenda", 4)->isVisible());
        // Each legend line carries the mark of its property in the colour of its buttons.
        const struct { int linha, botao; } kLegendas[] = {{0, 0}, {1, 2}, {2, 5}, {3, 8}};
        // Pairs a legend line with a button of the same property. The colour is taken from behind
        // the first colon of the button's style sheet, so a rule placed before the colour there
        // would break this comparison.
        for (const auto& l : kLegendas) {
            const QString texto = p->label("lblLegenda", l.linha)->text();
            const QString cor = p->button("cmdDeslocPerf", l.botao)->styleSheet().section(':', 1).trimmed();
            QVERIFY2(texto.contains("color: " + cor), qPrintable(texto));
            QVERIFY(texto.contains(p->button("cmdDeslocPerf", l.botao)->toolTip()));
        }
        QCOMPARE(p->label("lblLegenda", 4)->text(), QString::fromUtf8("aV  Distância entre centros (mm)"));
        p->button("cmdPropriedadeLegenda")->click();
        QVERIFY(!p->frame("fraLegendaPE")->isVisible());
        // OK without a pick takes proposal 5, whose labels have index 4.
        p->okButton()->click();  // proposal 05 at once
        QCOMPARE(int(gGeo.gPropriedade), 5);
        // The stored shift is the number shown in the label, already rounded to its decimals, not
        // a more precise value behind it.
        QCOMPARE(gGeo.gDesloc1, static_cast<float>(p->num(p->label("lblDeslocX1", 4)->text())));
        QCOMPARE(QString::fromStdString(gDadosProjeto[64]), QString::number(p->num(p->label("lblDistDesloc", 4)->text())));
        QCOMPARE(rotulo("frmDesloc", 7), QString("5"));
        // Now a number that does exist, so the same action that picked nothing for 12 must pick
        // proposal 7.
        gDadosProjeto[143] = std::string("7");
        p->previousAction();
        QCOMPARE(int(gGeo.gPropriedade), 7);
    }

    // --- frmQualidade ------------------------------------------------------

    void qualityGradeButtonsAndPreviousGrade()
    {
        gModulo = "Jogo";
        // The half is rounded to the even number, so the grade proposed is 6 and not 7.
        gGeo.gModuloNormal = 5;  // 6.5 rounds to 6
        gDadosProjeto[145] = std::string("15");  // not a grade: no previous value
        InputDialog* q = abre("frmQualidade");
        QVERIFY(!q->previousButton()->isEnabled());
        // The button index is the grade minus 3: index 3 is grade 6, which has the focus on
        // opening.
        QCOMPARE(q->focusWidget(), static_cast<QWidget*>(q->button("cmdQualidade", 3)));
        QTest::keyClick(q->focusWidget(), Qt::Key_F9);
        // F9 must do nothing while no previous grade is offered.
        QVERIFY(harness->routerCalls.isEmpty());
        // Tab from grade 08 to OK: OK applies 8.
        q->button("cmdQualidade", 5)->setFocus();
        q->okButton()->setFocus();
        q->okButton()->click();
        QCOMPARE(gDadosTol.gQualidade, int16_t(8));
        QCOMPARE(rotulo("frmJogo", 11), QString("8"));
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaJogo 9"});
        QVERIFY(!WindowRegistry::instance().isLoaded("frmQualidade"));

        // A valid grade this time: it is offered, and one press of F9 stores it and navigates
        // without OK.
        gDadosProjeto[145] = std::string("9");
        q = abre("frmQualidade");
        QCOMPARE(q->previousText(), QString("9"));
        QTest::keyClick(q->focusWidget(), Qt::Key_F9);
        QCOMPARE(gDadosTol.gQualidade, int16_t(9));
        // Looks at the last call because the one made by OK above is still in the list.
        QCOMPARE(harness->routerCalls.last(), QString("sNavegaJogo 9"));
    }

    // A new calculation offers the grade of the one before; taken by F9 it
    // is this calculation's grade, and Save writes it (a slot the calculation
    // never wrote is saved empty, and the file then cannot be opened).
    void qualityTakenByPreviousIsSavedAsAClick_data()
    {
        // The type column matters for "jdr", where the gear train decides the router; the other
        // rows leave it at 0.
        QTest::addColumn<QString>("modulo");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("router");
        QTest::newRow("backlash") << "Jogo" << 0 << "sNavegaJogo 9";
        QTest::newRow("fit") << "Ajuste" << 0 << "sNavegaAjuste 9";
        QTest::newRow("load capacity rack") << "ccc" << 0 << "sNavegaCCC 29";
        QTest::newRow("pinion and rack") << "jdr" << 6 << "sNavegaJDR6 13";
    }
    // Runs once per data row, with a fresh environment from init each time.
    void qualityTakenByPreviousIsSavedAsAClick()
    {
        QFETCH(QString, modulo);
        QFETCH(int, tipo);
        QFETCH(QString, router);
        gModulo = modulo.toStdString();
        gDadosJogo.gTipoTrem = static_cast<uint8_t>(tipo);
        gDadosProjeto[145] = std::string("7");
        gDadosProjeto[145].marcaAnterior();  // as a new calculation leaves it
        InputDialog* q = abre("frmQualidade");
        QCOMPARE(q->previousText(), QString("7"));
        QTest::keyClick(q->focusWidget(), Qt::Key_F9);
        QCOMPARE(harness->routerCalls, QStringList{router});
        QCOMPARE(gDadosTol.gQualidade, int16_t(7));
        // The slot's text was "7" from the start, so comparing it would prove nothing;
        // destaCalculacao shows whether the value now counts as this calculation's own.
        QCOMPARE(QString::fromStdString(gDadosProjeto[145].destaCalculacao()), QString("7"));
    }

    // Grade 7 is clicked and the question about the contact ratio is answered with No: the input
    // windows are unloaded and slot 145 keeps the earlier 6.
    void qualityEpicyclicContactRatioTooSmall()
    {
        test::carregaParEpicicloidal();
        gGeo.gDiamCabeca2 = gGeo.gDiamUtilCab2 = gGeo.gDiamCabeca2Ant = 39;  // planet and ring: ratio 1.005
        gDadosProjeto[145] = std::string("6");
        // The answer must be queued before the click, because the question is asked while the
        // click is being handled.
        env->messages->answers.push_back(platform::Answer::No);
        InputDialog* q = abre("frmQualidade");
        q->button("cmdQualidade", 4)->click();
        QCOMPARE(harness->inputWindowsUnloaded, 1);
        QCOMPARE(int(env->messages->shown.size()), 1);
        QCOMPARE(QString::fromStdString(env->messages->shown[0].title), QString::fromUtf8("Atenção"));
        QCOMPARE(gDadosProjeto[145], std::string("6"));
    }

    // A geometry that cannot be computed (an empty pair) shows its message
    // once; the epicyclic question is not asked about the values of a failed run.
    void qualityAfterAFailedGeometryAsksNothingMore()
    {
        // No teeth, module or angle are set, which is what makes the geometry fail. One message in
        // all means that no question followed the error.
        gModulo = "jdr";
        gDadosJogo.gTipoTrem = 4;
        InputDialog* q = abre("frmQualidade");
        q->button("cmdQualidade", 4)->click();
        QCOMPARE(int(env->messages->shown.size()), 1);
        QCOMPARE(QString::fromStdString(env->messages->shown[0].text),
                 QString::fromUtf8("Não é possível calcular essa geometria."));
        // The input windows stay open here, in contrast to the answer No in the test above.
        QCOMPARE(harness->inputWindowsUnloaded, 0);
    }

    // --- frmCGCFuncao ------------------------------------------------------

    void configurationBackLeavesTheModule()
    {
        // Opens the dialog over a stored configuration and leaves it by Back: the box and the
        // dialog close, button 11 is released, the open-calculation flag returns to 0 and the
        // configuration is kept.
        gModulo = "cgc";
        // Entry 0 selects the function, entry 1 the type and entry 6 the number shown in
        // lblMaster, as the three checks after opening confirm.
        gPastas.gSetupCGC = {"1", "2", "0", "2", "1", "0", "3", "0"};
        WindowRegistry::instance().get("frmCGC");
        workflow::mainFrame().setButtonPressed(11, true);
        gEstado.gCalculoAberto = -1;
        Window* c = test::showActive("frmCGCFuncao");
        QVERIFY(c->option("optCGCFuncao", 1)->isChecked());  // the stored configuration
        QVERIFY(c->option("optTipo", 2)->isChecked());
        QCOMPARE(c->label("lblMaster")->text(), QString("3"));
        c->button("cmdCGCCancela")->click();
        QVERIFY(!WindowRegistry::instance().isLoaded("frmCGCFuncao"));
        QVERIFY(!WindowRegistry::instance().isLoaded("frmCGC"));
        QVERIFY(!workflow::mainFrame().buttonPressed(11));
        QCOMPARE(gEstado.gCalculoAberto, int16_t(0));
        QCOMPARE(gPastas.gSetupCGC[0], std::string("1"));
    }

    // Choosing the rack forces function 0 and type 0 and locks type 1 and functions 2 and 3;
    // function 1 can still be chosen. Returning to the pair must lift the lock on the type.
    void configurationRulesAndDefaults()
    {
        gModulo = "cgc";
        Window* c = test::showActive("frmCGCFuncao");
        auto opt = [c](const char* n, int i) { return c->option(n, i); };
        opt("optCrema", 1)->setChecked(true);
        QVERIFY(opt("optCGCFuncao", 0)->isChecked());
        QVERIFY(opt("optTipo", 0)->isChecked());
        QVERIFY(!opt("optTipo", 1)->isEnabled());
        QVERIFY(!opt("optCGCFuncao", 2)->isEnabled() && !opt("optCGCFuncao", 3)->isEnabled());
        opt("optCGCFuncao", 1)->setChecked(true);  // still available
        QVERIFY(!opt("optTipo", 1)->isEnabled());
        // Goes back to the pair and on to the rack once more, so the release is tested after a
        // repeated change and not just after the first.
        opt("optCrema", 0)->setChecked(true);
        opt("optCGCFuncao", 0)->setChecked(true);
        opt("optCrema", 1)->setChecked(true);
        opt("optCrema", 0)->setChecked(true);  // back to the pair: the type is offered again
        QVERIFY(opt("optTipo", 1)->isEnabled());
        // Set through the property name, so the test does not depend on the control's class; the
        // label must follow the value.
        c->ctl<QWidget>("brhMaster")->setProperty("value", 2);
        QCOMPARE(c->label("lblMaster")->text(), QString("2"));
        // The defaults must also undo the 2 just set: entry 6 is back at 4 in the stored array.
        c->button("cmdCGCPadrao")->click();
        c->button("cmdCGCFuncao")->click();
        // Compares all eight entries, so a default that changes anywhere in the configuration is
        // noticed.
        QCOMPARE(gPastas.gSetupCGC, (std::array<std::string, 8>{"2", "0", "0", "2", "1", "0", "4", "0"}));
        QVERIFY(!WindowRegistry::instance().find("frmCGC")->label("lblCxDados", 7)->isVisible());
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaCGC 1"});
    }
};

ZARV_WINDOW_TEST(PairDialogs, PairDialogsTest);

#include "tst_PairDialogs.moc"
