// The designs of the data boxes: captions and places of the step buttons and
// value labels, the first label of each step, and what a click does.
#include "core/workflow/DataBoxes.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <tuple>

#include "core/math/AnalysisOptions.h"
#include "core/math/PairGeometry.h"
#include "core/math/ThicknessAllowance.h"
#include "core/numeric/NumberText.h"
#include "core/platform/WindowService.h"
#include "core/state/ProgramState.h"
#include "core/workflow/InputUtilities.h"
#include "core/workflow/NavigationHost.h"
#include "core/workflow/Routers.h"
#include "core/workflow/WindowUnloading.h"

namespace zarv::workflow {

namespace {

// Short names for the hand-written label table of frmCGC further down; the boxes made by grid()
// use the long constants directly.
constexpr int16_t L = kLeftValor;
constexpr int16_t W1 = kLarguraValor, WL = kLarguraEsquerdo;

// A box on the grid: button i on row i with 0, 1 or 2 value labels beside it.
struct GridRow {
    // The button's text, which for some rows is also the key botaoDeLegenda() searches by. The
    // rows are filled from string literals, so the pointer stays valid for the whole run.
    const char* caption;
    // Takes 0, 1 or 2. grid() adds no label for any other value, so such a row would end up as a
    // button alone.
    int labels;
};

// Sets the three names and leaves every other member at its default, so the caller still has to
// fill in buttons, labels and firstLabel. grid() does that from its rows; frmCGC does it by hand
// because its rows are not evenly spaced.
DataBoxDesign named(const char* window, const char* buttonArray, const char* router)
{
    DataBoxDesign d;
    d.window = window;
    d.buttonArray = buttonArray;
    d.router = router;
    return d;
}

// Turns a list of rows into buttons, labels and first-label indexes in one pass. Labels are
// numbered straight through the box, not per row: rows with 1, 2 and 1 labels get the labels 0, 1
// to 2 and 3, and firstLabel becomes 0, 1, 3.
DataBoxDesign grid(const char* window, const char* buttonArray, const char* router,
                   const std::vector<GridRow>& rows, int16_t disabledOnLoad)
{
    DataBoxDesign d = named(window, buttonArray, router);
    int16_t row = 0;
    for (const GridRow& r : rows) {
        // The counter is raised after use, so the first row stands at top 0 and row n at n times
        // kLinhaCaixa. The button and its labels share this top.
        const int16_t top = static_cast<int16_t>(kLinhaCaixa * row++);
        d.buttons.push_back({r.caption, top});
        // Must come before the row's labels are added, because the current size is the index the
        // row's first label is about to get. A row without labels therefore records the first
        // label of the next row that has one.
        d.firstLabel.push_back(static_cast<int16_t>(d.labels.size()));
        if (r.labels == 1)
            d.labels.push_back({kLeftValor, top, kLarguraValor});
        else if (r.labels == 2) {
            // A pair is pushed left first, then right, so the right label's index is firstLabel +
            // 1. raiosDaCaixaAoVoltar() relies on this when it writes the values of wheel 1 and
            // wheel 2.
            d.labels.push_back({kLeftValor, top, kLarguraEsquerdo});
            d.labels.push_back({kLeftDireito, top, kLarguraDireito});
        }
    }
    // A count from button 0, not an index: the plain boxes pass their number of rows, while the
    // boxes with a table pass 0 and have it set by comTabela().
    d.disabledOnLoad = disabledOnLoad;
    return d;
}

// Load capacity: the pinion-and-rack system sends buttons 10 and 11 to the
// quality and pinion-teeth steps.
int16_t passoCCC(int button)
{
    // Steps 28 and 29 lie just past the box's own buttons, which run from 0 to 27, so they cannot
    // collide with the step of another button. With any other setting, buttons 10 and 11 open
    // steps 10 and 11.
    if (gPastas.gSetup[19] == "1") {  // line 20
        if (button == 10)
            return 28;
        if (button == 11)
            return 29;
    }
    return static_cast<int16_t>(button);
}

// The button of a pair's data box whose caption is `caption`; -1 none.
int botaoDeLegenda(const DataBoxDesign& box, const char* caption)
{
    // Compares the text, not the pointers, and the first match wins. That matters for a box with a
    // repeated caption, such as the two "Avanço de cada passe" rows of frmTempo.
    for (std::size_t i = 0; i < box.buttons.size(); ++i)
        if (box.buttons[i].caption == std::string_view(caption))
            return static_cast<int>(i);
    // Callers use -1 as a button index below all others, so a box without the caption fails their
    // range tests without a test of its own.
    return -1;
}

// This text is a search key as well as a caption. It must match the row's caption letter for
// letter in each pair box, as must the tooth-height and tip-radius captions searched for below; if
// one is reworded in a design alone, going back in that box no longer restores the thicknesses or
// the radii.
constexpr const char* kBotaoEspessura = "Espessura circ normal do dente";

// The button of `box` captioned `caption` when `button` lies after it and
// before the thickness step's button; -1 otherwise.
int legendaAntesDaEspessura(const DataBoxDesign& box, int button, const char* caption)
{
    // Both ends are exclusive. In frmCGC the tooth height is button 6 and the thickness button 10,
    // so buttons 7, 8 and 9 answer 6 and all others answer -1. If the box has no thickness button,
    // the upper bound is -1 and no button passes.
    const int depois = botaoDeLegenda(box, caption);
    return depois >= 0 && button > depois && button < botaoDeLegenda(box, kBotaoEspessura) ? depois : -1;
}

// Going back to a step between the tooth-height step and the thickness step
// of a pair (the chamfer start, the tool tip radii, the roots) takes back the
// thicknesses the thickness step chose: until that step is passed again the
// boxes read the ones the tooth-height step worked out, as in a walk forward.
// Only the thicknesses change (the allowance looked up stays as it was).
void espessurasDaAlturaAoVoltar(const char* window, int button)
{
    // The box is looked up again by window name because beforeRouter hands over only the button.
    // An unknown window, or a button outside the range, leaves the project data untouched.
    const DataBoxDesign* box = dataBoxDesign(window);
    if (!box || legendaAntesDaEspessura(*box, button, "Fator de altura do dente") < 0)
        return;
    // Copies taken by value ahead of the recalculation, so that whatever sEspessurasDaAltura()
    // writes to these two fields is undone by the assignments after it. Moving them below the call
    // would keep the recalculated values instead.
    const auto superior = gDadosTol.gAfastamentoSup;
    const auto tabela = gDadosTol.gAfastTabela;
    sEspessurasDaAltura();
    gDadosTol.gAfastamentoSup = superior;
    gDadosTol.gAfastTabela = tabela;
}

// Going back to a step between the tip radius step and the thickness step
// (the roots) takes back what the root and thickness steps did to the
// radii: the root box tests the radius chosen in the step before, which its
// own OK may have lowered and the thickness step's "r. máx" moved on the
// pass before. The radius box's OK again: the radii it took, their records
// 154 and 155 and their row of the data box.
void raiosDaCaixaAoVoltar(const char* window, int button)
{
    // Here the range starts at the tip radius, which makes it narrower than the one for the
    // thicknesses: in frmCGC the tip radius is button 8 and the thickness 10, so button 9 alone
    // qualifies.
    const DataBoxDesign* box = dataBoxDesign(window);
    const int raio = box ? legendaAntesDaEspessura(*box, button, "Raio da crista da ferramenta") : -1;
    if (raio < 0)
        return;
    // An alias of the global profile, not a copy, so the assignments take effect for the step that
    // opens next.
    auto& f = gPerfilRef;
    f.gRaioCrista1 = f.gRaioCristaCaixa1;
    f.gRaioCrista2 = f.gRaioCristaCaixa2;
    // The records are written from the restored radii with exactText, while the labels below are
    // rounded to three decimals. The stored text thus doesn't inherit the rounding of the display.
    gDadosProjeto[154] = num::exactText(f.gRaioCrista1);
    gDadosProjeto[155] = num::exactText(f.gRaioCrista2);
    UiEdits e;
    // The index of the wheel 1 label; wheel 2 follows it. In frmCGC the tip radius is button 8 and
    // its first label is 12, so labels 12 and 13 are written. The click later clears from the
    // clicked button's first label, 14 for button 9, so this row survives.
    const int rotulo = box->firstLabel[static_cast<std::size_t>(raio)];
    e.caption(window, "lblCxDados", rotulo, num::formatMask(f.gRaioCrista1, "#0.000"));
    e.caption(window, "lblCxDados", rotulo + 1, num::formatMask(f.gRaioCrista2, "#0.000"));
    applyEdits(e);
}

// A pair's data box goes back to its steps so: the thicknesses the
// tooth-height step worked out, then the radii the radius box took.
template <const char* janela>
void parAoVoltar(int button)
{
    // Each call tests its own range. For frmCGC, buttons 7 and 8 restore just the thicknesses,
    // button 9 restores thicknesses and radii, and the other buttons change nothing.
    espessurasDaAlturaAoVoltar(janela, button);
    raiosDaCaixaAoVoltar(janela, button);
}
// Named arrays are needed because a string literal can't be a template argument. Each name yields
// a separate parAoVoltar function that takes just the button and already knows its window, which
// is the form beforeRouter is given. The text must equal the window name of the design, or the
// lookup finds no box.
constexpr char kFrmCGC[] = "frmCGC";
constexpr char kFrmJDR2[] = "frmJDR2";
constexpr char kFrmJDR4[] = "frmJDR4";
constexpr char kFrmJDR6[] = "frmJDR6";
constexpr char kFrmJDRVB1[] = "frmJDRVB1";
constexpr char kFrmJDRVB2[] = "frmJDRVB2";
constexpr char kFrmJDR[] = "frmJDR";

// Option 4 of the angle module asks no pressure angle: the shift box works
// its lower limit out of the one in force, which a walk forward leaves as
// the module started it (none), and the box's suggestion takes 20 degrees
// when there is none, which its OK keeps. Going back to any of its steps
// (all of them come before or are the shift) puts the angle back to none,
// so the box shows the limits of a walk forward and of the file opened,
// which keeps no pressure angle.
void pressaoDaOpcao4AoVoltar()
{
    // The other options keep the pressure angle in force. The reset happens before the router
    // runs, so the step that opens already finds 0.
    if (gOpcoes.gOpcaoAngulos == 4)
        gGeo.gAnguloPressao = 0;
}

// The fit box hides the status summary of step 13 when an earlier step reopens.
void antesAjuste(int button)
{
    // Button 14 is the last of the box, the allowances and tolerances, so reopening it leaves the
    // panels as they are. Each of the buttons 0 to 13 hides them.
    if (button >= 14)
        return;
    UiEdits e;
    // The panels are numbered from 1 here, unlike buttons and labels, which start at 0.
    for (int p = 1; p <= 13; ++p)
        e.panelVisible(p, false);
    applyEdits(e);
}

// Thickness: the steps and the last row by the menu option.
int16_t passoEspes(int button) { return fPassoBotaoEspes(gOpcoes.gOpcaoEspes, button); }
// Serves as the last button and as the last label, which works because each row of frmEspes has
// exactly one label. Option 0 uses rows 0 to 5; the others use rows 0 to 7.
int ultimaLinhaEspes() { return gOpcoes.gOpcaoEspes == 0 ? 5 : 7; }

// Span and over-ball: rows 6 to 8 hold one or two labels by the option.
constexpr int kUltimoBotaoW[] = {8, 7, 8, 8};
// These tables are indexed by the option, 0 to 3. In option 1 the box ends at button 7, and labels
// 6 to 8 are divided so that button 6 clears from 6 and button 7 from 8. In option 2 button 7
// clears labels 7 to 9 and button 8 just label 9.
constexpr int kUltimoRotuloW[] = {8, 8, 9, 9};
constexpr int kPrimeiroRotulo7[] = {7, 8, 7, 7};
constexpr int kPrimeiroRotulo8[] = {8, 9, 9, 9};  // option 1 has no row 8
// Tests just the upper end, so the option must not be negative. In the click that is settled
// beforehand: the step is worked out first, and a negative option gives step -1, which ends the
// click before a bound is asked for.
int boundOf(int opcao, const int (&table)[4], int otherwise) { return opcao <= 3 ? table[opcao] : otherwise; }
int primeiroRotuloW(int opcao, int button)
{
    // Up to button 6 the first label has the button's own index in all options, even where row 6
    // holds two labels. Past option 3 the index is the button's throughout.
    if (button <= 6 || opcao > 3)
        return button;
    return button == 7 ? kPrimeiroRotulo7[opcao] : kPrimeiroRotulo8[opcao];
}
// A design stores functions that get at most a button number. These wrappers read the option when
// they are called, so a change of option takes effect at the next click although the designs are
// built once.
int16_t passoW(int button) { return fPassoBotaoW(gOpcoes.gOpcaoDimW, button); }
int ultimoBotaoW() { return boundOf(gOpcoes.gOpcaoDimW, kUltimoBotaoW, 8); }
int ultimoRotuloW() { return boundOf(gOpcoes.gOpcaoDimW, kUltimoRotuloW, 9); }
int primeiroW(int button) { return primeiroRotuloW(gOpcoes.gOpcaoDimW, button); }
// The rack (option 4) disables from the button to button 8 and clears from
// label b to label 9.
int16_t passoM(int button) { return fPassoBotaoM(gOpcoes.gOpcaoDimM, button); }
// Options 0 to 3 share the tables of the span module. The rack falls through to the second value:
// button 8 and label 9.
int ultimoBotaoM() { return boundOf(gOpcoes.gOpcaoDimM, kUltimoBotaoW, 8); }
int ultimoRotuloM() { return boundOf(gOpcoes.gOpcaoDimM, kUltimoRotuloW, 9); }
int primeiroM(int button) { return primeiroRotuloW(gOpcoes.gOpcaoDimM, button); }

// A button of an option-dependent box: the step it opens and the first label
// it clears.
struct StepLabel {
    // Kept as a pair because the two numbers differ once a row holds two labels or the steps are
    // not opened in numeric order.
    int16_t step, label;
};
struct OptionSteps {
    // The position in the list is the button number, so the entries must stay in the order of the
    // buttons on the screen, and there can't be more of them than the box has buttons.
    std::vector<StepLabel> buttons;  // buttons 0 .. n - 1 of the option
    // Stored separately because the last button may own two labels, which the button list alone
    // doesn't tell.
    int lastLabel;
};

// A null table or a button past the end of the option's list gives -1, which sCliqueCaixaDados()
// takes as a button that opens no step.
int16_t stepIn(const OptionSteps* o, int button)
{
    return o && button >= 0 && button < static_cast<int>(o->buttons.size()) ? o->buttons[button].step : int16_t(-1);
}
int labelIn(const OptionSteps* o, int button)
{
    return o && button >= 0 && button < static_cast<int>(o->buttons.size()) ? o->buttons[button].label : button;
}
// Without a table the last index is -1, so a loop that runs from the button up to it does nothing.
int lastButtonIn(const OptionSteps* o) { return o ? static_cast<int>(o->buttons.size()) - 1 : -1; }
int lastLabelIn(const OptionSteps* o) { return o ? o->lastLabel : -1; }

// A box whose click follows the step table of the current option.
template <const OptionSteps* (*table)()>
void followOption(DataBoxDesign& d)
{
    // The table function is a template argument, so the lambdas capture nothing and look the
    // option up afresh at each call. All four members are set together because they must describe
    // the same option: a step from one table with the label range of another would clear the wrong
    // values.
    d.stepOfButton = [](int b) { return stepIn(table(), b); };
    d.firstLabelOf = [](int b) { return labelIn(table(), b); };
    d.lastButton = [] { return lastButtonIn(table()); };
    d.lastLabel = [] { return lastLabelIn(table()); };
}

// Diameters: steps and labels of the buttons by gOpcaoDiametros.
const OptionSteps* diametros()
{
    // One line per option, in the order of the option numbers. In option 9, button 1 clears from
    // label 1 and button 2 from label 3, so button 1 owns labels 1 and 2; button 6 opens step 9
    // and clears label 8. Steps need not rise: in option 10 button 6 opens step 11 and button 7
    // step 9.
    static const std::vector<OptionSteps> t = {
        {{{0, 0}, {1, 1}, {2, 2}, {4, 3}}, 3},                                                  // 0
        {{{0, 0}, {1, 1}, {2, 2}, {4, 3}, {5, 4}}, 4},                                          // 1
        {{{0, 0}, {1, 1}, {2, 2}, {4, 3}, {5, 4}, {6, 5}}, 5},                                  // 2
        {{{0, 0}, {1, 1}, {2, 2}, {4, 3}, {5, 4}, {7, 5}, {8, 6}}, 6},                          // 3
        {{{0, 0}, {1, 1}, {2, 2}, {4, 3}, {5, 4}, {6, 5}}, 5},                                  // 4
        {{{0, 0}, {1, 1}, {2, 2}, {4, 3}, {5, 4}}, 4},                                          // 5
        {{{0, 0}, {1, 1}, {2, 2}, {4, 3}, {5, 4}, {6, 5}}, 5},                                  // 6
        {{{0, 0}, {1, 1}, {3, 3}}, 3},                                                          // 7
        {{{0, 0}, {1, 1}, {2, 2}, {4, 3}, {5, 4}, {6, 5}, {9, 6}, {10, 7}, {13, 8}}, 8},        // 8
        {{{0, 0}, {1, 1}, {2, 3}, {4, 4}, {5, 5}, {6, 6}, {9, 8}}, 8},                          // 9
        {{{0, 0}, {1, 1}, {2, 2}, {4, 3}, {5, 4}, {6, 5}, {11, 6}, {9, 7}}, 7},                 // 10
        {{{0, 0}, {3, 1}, {9, 2}, {12, 3}}, 3},                                                 // 11
        {{{0, 0}, {1, 1}, {14, 2}, {15, 3}}, 3},                                                // 12
        {{{0, 0}, {1, 1}, {16, 2}}, 2},                                                         // 13
    };
    // The tables are static, so the pointer stays valid after the return. An option outside the
    // list gives null, which the helpers above turn into step -1.
    const int o = gOpcoes.gOpcaoDiametros;
    return o >= 0 && o < static_cast<int>(t.size()) ? &t[o] : nullptr;
}

// Angles: by gOpcaoAngulos and, for options 0, 1 and 3, gOpcaoCalculoAng.
const OptionSteps* angulos()
{
    // In the names the digit is the option and the letter the choice of gOpcaoCalculoAng, so a
    // line and its case in the switch below have to be changed together.
    static const OptionSteps o0a{{{0, 0}, {1, 1}, {5, 2}, {3, 3}}, 3};
    static const OptionSteps o0b{{{0, 0}, {1, 1}, {10, 2}}, 2};
    // The three layouts of option 1 differ in the last button alone. Here it opens step 6 and owns
    // labels 7 and 8; in the next two it opens step 7 or step 8 and owns just label 7. Label 3
    // belongs to button 2, whose neighbour starts at 4.
    static const OptionSteps o1a{{{0, 0}, {1, 1}, {2, 2}, {4, 4}, {5, 5}, {3, 6}, {6, 7}}, 8};
    static const OptionSteps o1b{{{0, 0}, {1, 1}, {2, 2}, {4, 4}, {5, 5}, {3, 6}, {7, 7}}, 7};
    static const OptionSteps o1c{{{0, 0}, {1, 1}, {2, 2}, {4, 4}, {5, 5}, {3, 6}, {8, 7}}, 7};
    // Shared by options 2 and 5, so an edit here changes both.
    static const OptionSteps o25{{{0, 0}, {2, 1}, {4, 2}, {5, 3}, {3, 4}, {6, 5}, {9, 6}}, 6};
    static const OptionSteps o3a{{{0, 0}, {1, 1}, {5, 2}, {3, 3}}, 3};
    static const OptionSteps o3b{{{0, 0}, {1, 1}, {2, 2}, {4, 3}, {5, 4}, {9, 5}}, 5};
    static const OptionSteps o4{{{0, 0}, {2, 1}, {4, 2}, {5, 3}, {6, 4}}, 4};
    static const OptionSteps o6{{{0, 0}, {2, 1}, {4, 2}, {5, 3}, {3, 4}, {9, 5}}, 5};
    static const OptionSteps o7{{{0, 0}, {2, 1}, {4, 2}, {5, 3}, {9, 4}}, 4};
    static const OptionSteps o8{{{0, 0}, {5, 1}, {3, 2}, {11, 3}}, 3};
    // Options 0 and 3 tell 0 from everything else. Option 1 tells 0, 1 and everything else apart,
    // so an unexpected value lands in its third layout and not in null.
    const int sub = gOpcoes.gOpcaoCalculoAng;
    switch (gOpcoes.gOpcaoAngulos) {
    case 0: return sub == 0 ? &o0a : &o0b;
    case 1: return sub == 0 ? &o1a : sub == 1 ? &o1b : &o1c;
    case 2:
    case 5: return &o25;
    case 3: return sub == 0 ? &o3a : &o3b;
    case 4: return &o4;
    case 6: return &o6;
    case 7: return &o7;
    case 8: return &o8;
    default: return nullptr;
    }
}

// Profile shift: by gOpcaoDesloc.
const OptionSteps* deslocamentos()
{
    // Options 0 to 6 from the top. In option 2, button 5 opens step 11 and clears from label 6,
    // button 6 opens step 7 and clears label 8, so labels 6 and 7 belong to button 5. The highest
    // label used is 8, which is why frmDesloc gets two labels beyond its seven rows.
    static const std::vector<OptionSteps> t = {
        {{{0, 0}, {4, 1}, {3, 2}, {9, 3}}, 3},
        {{{0, 0}, {2, 1}, {4, 3}, {5, 4}, {3, 5}, {10, 6}, {7, 7}}, 7},
        {{{0, 0}, {2, 1}, {4, 3}, {5, 4}, {3, 5}, {11, 6}, {7, 8}}, 8},
        {{{0, 0}, {1, 1}, {2, 2}, {4, 4}, {5, 5}, {3, 6}, {12, 7}}, 7},
        {{{0, 0}, {1, 1}, {2, 2}, {4, 4}, {5, 5}, {3, 6}, {7, 7}}, 7},
        {{{0, 0}, {1, 1}, {2, 2}, {4, 4}, {5, 5}, {3, 6}, {8, 7}}, 7},
        {{{0, 0}, {4, 1}, {3, 2}, {9, 3}, {6, 4}}, 4},
    };
    const int o = gOpcoes.gOpcaoDesloc;
    return o >= 0 && o < static_cast<int>(t.size()) ? &t[o] : nullptr;
}

// Machining time: the button's own first label by the layout of the operation.
int primeiroRotuloTempo(int button)
{
    // A jump of 2 marks a row with two labels. In kAxial, button 6 starts at label 6, button 7 at
    // 8 and button 8 at 10, so rows 6 and 7 hold a pair each.
    static constexpr int kAxial[] = {0, 1, 2, 3, 4, 5, 6, 8, 10, 11};
    // The longest layout: twelve buttons, the last one starting at label 16. It is what makes
    // frmTempo need seventeen labels.
    static constexpr int kShaping[] = {0, 1, 3, 4, 5, 6, 8, 9, 11, 13, 15, 16};
    static constexpr int kShaving[] = {0, 1, 3, 5, 6, 7, 8, 9, 10, 11};
    const DadosTempo& t = gDadosTempo;
    // The tables are passed as whole arrays, so std::size gives each one's own length. A button
    // past the end gets its own index, as in the layouts with one label a row.
    auto pick = [button](const auto& table) {
        return button >= 0 && button < static_cast<int>(std::size(table)) ? table[button] : button;
    };
    switch (t.gOperacaoTempo) {
    case 0: return t.gTipoAvanco == 0 ? pick(kAxial) : button;  // radial and tangential: one label a row
    case 1: return pick(kShaping);
    case 2: return t.gDirecaoMesa == 2 ? button : pick(kShaving);
    default: return button;
    }
}
int16_t passoTempo(int button)
{
    // The same three fields choose the label layout above and the step table in
    // fPassoBotaoTempo(); both must be changed together when a layout changes.
    const DadosTempo& t = gDadosTempo;
    return fPassoBotaoTempo(t.gOperacaoTempo, t.gTipoAvanco, t.gDirecaoMesa, button);
}

void cliqueExtraAGM(const DataBoxDesign&, const char* control)
{
    // Compares the text of the control name. A click on any other extra control of the box is
    // ignored.
    if (std::string(control) == "cmdTabela")
        sMostraTabelaAGM();
}

// The control name is not looked at, since the three frames give their table button different
// names and each of them has just that one button.
void cliqueTabelaJDR(const DataBoxDesign& box, const char*) { sTabelaCaixaJDR(box); }

// The rows after the table of options, hidden.
void hideRowsAfterTable(const DataBoxDesign& box, UiEdits& e)
{
    // Boxes without a table of options carry a negative tableButton and are left alone, which lets
    // callers pass any box.
    if (box.tableButton < 0)
        return;
    // Starts with the table's own row, the first that depends on the choice. For frmJDR2 that
    // hides buttons 6 to 12 and labels 6 to 17. The edits are just collected here; the caller
    // applies them.
    for (int i = box.tableButton; i < static_cast<int>(box.buttons.size()); ++i)
        e.visible(box.window, box.buttonArray, i, false);
    for (int i = box.tableLabel; i < static_cast<int>(box.labels.size()); ++i)
        e.visible(box.window, "lblCxDados", i, false);
}

// --- gear trains ---------------------------------------------------------------

using K = DataBoxExtra::Kind;

// The hint of the "Tabela" button of the gear-train boxes.
constexpr const char* kDicaTabela = " Retorna à tabela de opções ";

// The pair frame of kind 2 and of the variators: the numbers of teeth and the
// ratio of the chosen pair (in the variators also its group and number).
std::vector<DataBoxExtra> framePar(bool variador)
{
    // The frame's name is also the parent of the labels and the button, whose coordinates are
    // relative to it. Cells "lblOpcSelecionada" 0 to 2 stand beside captions 0 to 2 at the same
    // tops.
    const char* f = "fraComplem5";
    std::vector<DataBoxExtra> x = {
        {K::Frame, f, -1, "", 330, 5900, 3495, 1815, nullptr, false},
        {K::Label, "lblComplem5", 0, "Número de dentes da roda motora:", 120, 240, 2520, 255, f},
        {K::Label, "lblComplem5", 1, "Número de dentes da roda movida:", 120, 540, 2520, 255, f},
        {K::Label, "lblComplem5", 2, "Relação de transmissão do par:", 120, 840, 2520, 255, f},
        {K::Label, "lblOpcSelecionada", 0, "", 2700, 240, 690, 255, f},
        {K::Label, "lblOpcSelecionada", 1, "", 2700, 540, 690, 255, f},
        {K::Label, "lblOpcSelecionada", 2, "", 2700, 840, 690, 255, f},
    };
    // Cells 3 and 4 exist in the variators alone. The second ends at 1230 + 1050 = 2280, left of
    // the table button at 2430, so they can share the lower part of the frame with it.
    if (variador) {
        x.push_back({K::Label, "lblOpcSelecionada", 3, "", 120, 1200, 1050, 255, f});
        x.push_back({K::Label, "lblOpcSelecionada", 4, "", 1230, 1200, 1050, 255, f});
    }
    x.push_back({K::Button, "cmdTabela5", -1, "Tabela", 2430, 1380, 960, 330, f, true, kDicaTabela});
    return x;
}

// The frame of the epicyclic train: teeth, c, Sc and ratios of sun, planet
// and ring (cells 0 to 10, filled with the epicyclic results).
std::vector<DataBoxExtra> frameEpicicloidal()
{
    const char* f = "fraComplemento";
    std::vector<DataBoxExtra> x = {
        {K::Frame, f, -1, "", 105, 4000, 3795, 2100, nullptr, false},
        {K::Label, "lblNotacao4", -1, "NOTAÇÃO", 60, 240, 840, 255, f},
        {K::Label, "lblColuna4", 0, "SOLAR", 960, 240, 870, 255, f},
        {K::Label, "lblColuna4", 1, "PLANET", 1860, 240, 870, 255, f},
        {K::Label, "lblColuna4", 2, "ANELAR", 2760, 240, 870, 255, f},
    };
    static const char* const kLinhas[] = {"z", "c", "Sc", "u par", "u total"};
    // The counts add up to 11, which gives the cells 0 to 10. Changing one renumbers all cells of
    // the later rows, and whatever fills them must follow.
    static const int kCelulas[] = {3, 3, 2, 2, 1};  // cells of each row, from the left
    // The cell number runs on across the rows while c restarts in each: "z" takes 0 to 2, "c" 3 to
    // 5, "Sc" 6 and 7, "u par" 8 and 9, "u total" 10.
    for (int r = 0, cell = 0; r < 5; ++r) {
        const int16_t top = static_cast<int16_t>(540 + 300 * r);
        x.push_back({K::Label, "lblLinha4", static_cast<int16_t>(r), kLinhas[r], 60, top, 840, 255, f});
        // The columns start at 960, 1860 and 2760, the same as the headings SOLAR, PLANET and
        // ANELAR, so the two sets of numbers must be moved together.
        for (int c = 0; c < kCelulas[r]; ++c, ++cell)
            x.push_back({K::Label, "lblOpcSelecionada", static_cast<int16_t>(cell), "",
                         static_cast<int16_t>(960 + 900 * c), top, 870, 255, f});
    }
    // Stands in the third column at 2760, which the rows "u par" and "u total" leave free because
    // they have two cells and one.
    x.push_back({K::Button, "cmdTabela", -1, "Tabela", 2760, 1680, 870, 330, f, true, kDicaTabela});
    return x;
}

// The table of the rack and pinion (filled by sPreencheCaixaJDR6).
std::vector<DataBoxExtra> frameCremalheira()
{
    const char* f = "fraComplem6";
    std::vector<DataBoxExtra> x = {
        {K::Frame, f, -1, "", 130, 4000, 3795, 2460, nullptr, false},
        {K::Label, "lblNotacao6", -1, "Notação", 60, 240, 1260, 255, f},
        {K::Label, "lblColuna6", 0, "Pinhão", 1410, 240, 1110, 255, f},
        {K::Label, "lblColuna6", 1, "Cremalheira", 2580, 240, 1140, 255, f},
    };
    static const char* const kLinhas[] = {"Nº de dentes", "Passo axial", "Passo hél.\\normal", "Âng de hélice",
                                          "Direção", "Módulo normal"};
    // Control indexes, not positions: row 0 shows cell 21 for the pinion and 22 for the rack, row
    // 1 shows 0 and 1. The order within each list follows the row captions above it, and the
    // numbers have to agree with the code that fills the table.
    static const int16_t kPinhao[] = {21, 0, 19, 28, 27};
    static const int16_t kCremalheira[] = {22, 1, 23, 24, 25};
    // The row captions hold "Passo hél.\normal" whole (90 px in the
    // program's font): the pinion's column starts 30 twips later, its right
    // edge where it was.
    for (int r = 0; r < 6; ++r) {
        const int16_t top = static_cast<int16_t>(540 + 300 * r);
        x.push_back({K::Label, "lblLinha6", static_cast<int16_t>(r), kLinhas[r], 60, top, 1350, 255, f});
        // The first five rows have a cell for each part. The sixth has one value for both, so its
        // cell spans the two columns: 1410 + 2310 = 3720, the same right edge as 2580 + 1140.
        if (r < 5) {
            x.push_back({K::Label, "lblOpcSelecionada", kPinhao[r], "", 1410, top, 1110, 255, f});
            x.push_back({K::Label, "lblOpcSelecionada", kCremalheira[r], "", 2580, top, 1140, 255, f});
        } else {
            x.push_back({K::Label, "lblOpcSelecionada", 26, "", 1410, top, 2310, 255, f});  // one centred cell
        }
    }
    x.push_back({K::Button, "cmdTabela6", -1, "Tabela", 2760, 2100, 960, 330, f, true, kDicaTabela});
    return x;
}

// A gear-train box with a table of options after step tableButton.
void comTabela(DataBoxDesign& d, int16_t tableButton, const char* frame, const char* tableWindow,
               std::vector<DataBoxExtra> extras)
{
    // Must be called after the rows are laid out, because tableLabel is read from firstLabel.
    // tableButton has to be the index of the first row that depends on the table's choice.
    d.tableButton = tableButton;
    d.tableLabel = d.firstLabel[tableButton];
    // Replaces the 0 given to grid(): the count covers just the rows ahead of the table, since the
    // rows after it are handled by hiding them.
    d.disabledOnLoad = tableButton;
    d.pairFrame = frame;
    d.tableWindow = tableWindow;
    d.extras = std::move(extras);
    d.onExtraClick = cliqueTabelaJDR;
}

// The steps after the table shared by kinds 2 and 4 and the variators.
const std::vector<GridRow>& linhasPar()
{
    // Seven rows with twelve labels. The callers copy them, so the static list is never altered.
    // The tooth-height, tip-radius and thickness captions among them are what the going-back
    // functions search for.
    static const std::vector<GridRow> rows = {
        {"Fator de altura do dente", 2},       {"Diâmetro de início do chanfro", 2},
        {"Raio da crista da ferramenta", 2},   {"Diâmetro de pé", 2},
        {"Espessura circ normal do dente", 2}, {"Extensão de contato", 1},
        {"Qualidade do dentado", 1},
    };
    return rows;
}

// Builds the box for 1, 2 or 3 groups: four general rows, then module, profile angle, helix angle
// and centre distance for each group, then the seven shared rows. One group gives 15 buttons, two
// give 19 and three 23.
DataBoxDesign caixaVariador(const char* window, int grupos)
{
    // With one group the captions need no ordinal, so the angle and distance rows use a general
    // text. The module row keeps its numbered caption in all three boxes.
    const bool um = grupos == 1;
    std::vector<GridRow> rows = {{"Aplicação", 1},
                                 {"Tipo do variador", 1},
                                 {"Escalonamento e Arranjo", 1},
                                 {"RPM de entrada e saída", 2}};
    static const char* const kModulo[] = {"Módulo normal do 1º VB", "Módulo normal do 2º VB", "Módulo normal do 3º VB"};
    static const char* const kPerfil[] = {"Ângulo de perfil do 1º VB", "Ângulo de perfil do 2º VB",
                                          "Ângulo de perfil do 3º VB"};
    static const char* const kHelice[] = {"Ângulo de hélice do 1º VB", "Ângulo de hélice do 2º VB",
                                          "Ângulo de hélice do 3º VB"};
    static const char* const kDist[] = {"Distância entre centros do 1º VB", "Distância entre centros do 2º VB",
                                        "Distância entre centros do 3º VB"};
    // The rows are grouped by quantity, not by group: all modules first, then all profile angles,
    // and so on. As these boxes have no step function, a button's position is the step sent to the
    // router, so this order can't be changed alone.
    for (int g = 0; g < grupos; ++g)
        rows.push_back({kModulo[g], 1});
    for (int g = 0; g < grupos; ++g)
        rows.push_back({um ? "Ângulo de perfil normal (sex)" : kPerfil[g], 1});
    for (int g = 0; g < grupos; ++g)
        rows.push_back({um ? "Ângulo de hélice" : kHelice[g], 1});
    for (int g = 0; g < grupos; ++g)
        rows.push_back({um ? "Distância entre centros" : kDist[g], 1});
    // The row is copied on purpose: a reference would not allow the caption to be replaced, and
    // the shared list must stay as it is for the other boxes.
    for (GridRow r : linhasPar()) {
        // Renamed in the boxes with two or three groups. It doesn't disturb the going-back
        // functions, which search for other captions.
        if (!um && std::string(r.caption) == "Diâmetro de início do chanfro")
            r.caption = "Diâmetro útil de pé";
        rows.push_back(r);
    }
    DataBoxDesign d = grid(window, "cmdJDRAltera", "sNavegaJDR5", rows, 0);
    // The table comes after the four general rows and four rows per group: button 8, 12 or 16. Its
    // first label is one higher, 9, 13 or 17, because the RPM row holds two labels.
    comTabela(d, static_cast<int16_t>(4 + 4 * grupos), "fraComplem5", "frmResJDR5", framePar(true));
    return d;
}

void caixasJDR(std::vector<DataBoxDesign>& all)
{
    DataBoxDesign jdr0 = grid("frmJDR0", "cmdJDRAltera", "sNavegaJDR0",
                              {{"Aplicação", 1}, {"Relação de transmissão", 1}, {"Intervalo de rodas disponíveis", 2}},
                              3);
    jdr0.enterClicks = false;
    all.push_back(std::move(jdr0));

    DataBoxDesign jdr3 = grid("frmJDR3", "cmdJDRAltera", "sNavegaJDR3",
                              {{"Aplicação", 1},
                               {"Código da máquina", 1},
                               {"Nº de entradas da ferramenta", 1},
                               {"Número de dentes da roda", 1},
                               {"Ângulo de hélice", 1},
                               {"Módulo normal", 1}},
                              6);
    // The third button is one pixel lower, so the later rows stand one pixel higher.
    for (int i = 3; i < 6; ++i) {
        // 15 twips are one pixel here. The loop starts at row 3, so the first three rows keep
        // their places on the grid.
        jdr3.buttons[i].top = static_cast<int16_t>(jdr3.buttons[i].top - 15);
        // Label i belongs to button i because each row of this box has one label. Taking the
        // corrected top from the button keeps the two level.
        jdr3.labels[i].top = jdr3.buttons[i].top;
    }
    jdr3.enterClicks = false;
    // Runs at each reopened step, whatever the button, so the step always starts with this state
    // at 0.
    jdr3.beforeRouter = [](int) { gEstado.gSemAvisos = 0; };
    all.push_back(std::move(jdr3));

    std::vector<GridRow> rows2 = {{"Aplicação", 1},
                                  {"Relação de transmissão", 1},
                                  {"Módulo normal", 1},
                                  {"Distância entre centros", 1},
                                  {"Ângulo de perfil normal (sex)", 1},
                                  {"Ângulo de hélice (sex)", 1}};
    // Copies the seven shared rows behind the box's own six, which puts the first of them at index
    // 6, the value comTabela() is given two lines below.
    rows2.insert(rows2.end(), linhasPar().begin(), linhasPar().end());
    DataBoxDesign jdr2 = grid("frmJDR2", "cmdJDRAltera", "sNavegaJDR2", rows2, 0);
    comTabela(jdr2, 6, "fraComplem5", "frmResJDR2", framePar(false));
    jdr2.enterClicks = false;
    jdr2.beforeRouter = parAoVoltar<kFrmJDR2>;
    all.push_back(std::move(jdr2));

    std::vector<GridRow> rows4 = {{"Aplicação", 1},
                                  {"Círc dos centros das planetárias", 1},
                                  {"Relação de transm do sistema", 1},
                                  {"Módulo normal", 1},
                                  {"Ângulo de perfil normal (sex)", 1},
                                  {"Ângulo de hélice (sex)", 1}};
    rows4.insert(rows4.end(), linhasPar().begin(), linhasPar().end());
    DataBoxDesign jdr4 = grid("frmJDR4", "cmdJDRAltera", "sNavegaJDR4", rows4, 0);
    comTabela(jdr4, 6, "fraComplemento", "frmResJDR4", frameEpicicloidal());
    jdr4.enterClicks = false;
    jdr4.beforeRouter = parAoVoltar<kFrmJDR4>;
    // Going back to the table from this box leaves the rows after it and the state of Save as they
    // are; just the frame is hidden. An earlier step clicked in the box still hides those rows.
    jdr4.tableKeepsRows = true;
    all.push_back(std::move(jdr4));

    DataBoxDesign jdr6 = grid("frmJDR6", "cmdJDRAltera", "sNavegaJDR6",
                              {{"Aplicação", 1},
                               {"Distância entre centros", 1},
                               {"Fator C (Desloc da cremalheira)", 1},
                               {"Ângulo de perfil normal (sex)", 1},
                               {"Âng de hélice do pinhão (sex)", 1},
                               {"Ângulo de intersecção", 1},
                               {"Fator de deslocamento do perfil", 2},
                               {"Fator de altura do dente", 2},
                               {"Diâmetro de início do chanfro", 2},
                               {"Raio da crista da ferramenta", 2},
                               {"Diâmetro de pé", 2},
                               {"Espessura circ normal do dente", 2},
                               {"Qualidade do dentado", 1},
                               {"Diâmetro da cremalheira", 1}},
                              0);
    // Row 6 is the profile shift, the first row that follows the table here. The table window is
    // the one frmJDR2 uses.
    comTabela(jdr6, 6, "fraComplem6", "frmResJDR2", frameCremalheira());
    jdr6.enterClicks = false;
    jdr6.beforeRouter = parAoVoltar<kFrmJDR6>;
    all.push_back(std::move(jdr6));

    for (auto [window, grupos] : {std::pair{"frmJDRVB1", 1}, std::pair{"frmJDRVB2", 2}, std::pair{"frmJDR", 3}}) {
        DataBoxDesign d = caixaVariador(window, grupos);
        d.enterClicks = grupos == 3;
        // Every variator box goes back to its pair's steps as the other pair boxes do.
        static constexpr void (*kAoVoltar[])(int) = {parAoVoltar<kFrmJDRVB1>, parAoVoltar<kFrmJDRVB2>,
                                                     parAoVoltar<kFrmJDR>};
        // grupos - 1 is right only while the list of functions stands in the order of the windows
        // in the loop head. A wrong entry would look up another box's rows and write the radii
        // into that window's labels.
        d.beforeRouter = kAoVoltar[grupos - 1];
        all.push_back(std::move(d));
    }
}

// Builds the whole list once. The gear-train boxes are appended last; lookups go by window name,
// so the order affects just the list returned by dataBoxDesigns().
std::vector<DataBoxDesign> makeDesigns()
{
    std::vector<DataBoxDesign> all;

    DataBoxDesign ccc = grid("frmCCC", "cmdCCCAltera", "sNavegaCCC",
                             {{"Configuração Inicial do projeto", 1},
                              {"Relação de transmissão", 1},
                              {"Regime de Trab - % equivalente", 1},
                              {"Tipo e Qualidade do material", 2},
                              {"Dureza do material", 2},
                              {"Tensão limite à flexão", 2},
                              {"Pressão de Hertz limite", 2},
                              {"Angulo de perfil normal", 1},
                              {"Módulo normal", 1},
                              {"Angulo de hélice", 1},
                              {"Distância entre centros / Qualid", 1},
                              {"Número de dentes", 2},
                              {"Fator de deslocamento de perfil", 2},
                              {"Fator de altura do dente", 2},
                              {"Raio da crista da ferramenta", 2},
                              {"Diâmetro de pé", 2},
                              {"Espessura circ normal do dente", 2},
                              {"Extensão de contato", 1},
                              {"Largura efetiva dos dentes", 2},
                              {"Fator de aplicação", 1},
                              {"Arranjo físico / Dist Mancais / S", 1},
                              {"Diâmetro do eixo da roda 1", 1},
                              {"Diâmetro interno do aro", 2},
                              {"Temperatura máxima das rodas", 1},
                              {"Viscos do lubrificante e modo", 1},
                              {"Rugosidade média dos flancos", 1},
                              {"Rugosidade do pé do dente", 2},
                              {"Vida útil nominal requerida", 1}},
                             28);
    ccc.title = " Caixa de Dados";
    ccc.stepOfButton = passoCCC;
    // Unloaded at each click on a step button, before the step is worked out.
    ccc.unloadOnClick = {"frmDiagrama"};
    ccc.dropsDrawing = true;
    all.push_back(std::move(ccc));

    // Complete geometry: the design layout of its window.
    DataBoxDesign cgc = named("frmCGC", "cmdCGCAltera", "sNavegaCGC");
    // This box is laid out by hand, but its captions are the same as in the other pair boxes, so
    // the shared going-back function works for it too.
    cgc.beforeRouter = parAoVoltar<kFrmCGC>;
    cgc.buttons = {
        {"Configurações iniciais", 0},
        {"Número de dentes", 252},
        {"Angulo de perfil normal", 507},
        {"Módulo normal", 762},
        {"Angulo de hélice", 1017},
        {"Fator de deslocamento de perfil", 1272},
        {"Fator de altura do dente", 1527},
        {"Diâmetro de início do chanfro", 1782},
        {"Raio da crista da ferramenta", 2034},
        {"Diâmetro de pé", 2286},
        {"Espessura circ normal do dente", 2538},
        {"Extensão de contato", 2790},
        {"Qualidade do dentado", 3048},
    };
    // Twenty labels in the order of the rows. The tops repeat those of the buttons above, so a row
    // that is moved must be changed in both lists.
    cgc.labels = {
        {L, 0, W1},        {L, 252, WL},       {3207, 252, 720},   {L, 507, W1},       {L, 762, W1},
        {L, 1017, W1},     {L, 1272, WL},      {3207, 1272, 720},  {L, 1527, WL},      {3207, 1527, 720},
        {2472, 1782, 720}, {3204, 1782, 720},  {2472, 2034, 720},  {3204, 2034, 720},  {2472, 2286, 720},
        {3204, 2286, 720}, {2472, 2538, 720},  {3204, 2538, 720},  {2472, 2790, 1452}, {2472, 3048, 1452},
    };
    // Kept by hand because grid() is not used. The gap to the next entry is the row's number of
    // labels: 1 to 3 means that button 1 owns labels 1 and 2. A wrong entry makes a click clear a
    // neighbour's value or leave a stale one.
    cgc.firstLabel = {0, 1, 3, 4, 5, 6, 8, 10, 12, 14, 16, 18, 19};
    // The module's start disables all thirteen right after the load (the
    // configuration enables step 0): no step, not even the quality, before it.
    cgc.disabledOnLoad = 13;
    cgc.dropsDrawing = true;
    all.push_back(std::move(cgc));

    // A plain box with no functions of its own: the row order is the order of the router's steps,
    // the last argument is the number of rows, and a click clears from the row's first label to
    // the end of the box. The other boxes pushed straight from grid() work the same way.
    all.push_back(grid("frmDCE", "cmdDCEAltera", "sNavegaDC",
                       {{"Configurações iniciais", 1},
                        {"No. de dentes » roda \\ shaving", 2},
                        {"Angulo de perfil normal", 1},
                        {"Módulo normal", 1},
                        {"Angulo de hélice da roda", 1},
                        {"Angulo de hélice do shaving", 1},
                        {"Dimensão M e DM da roda", 2},
                        {"Dimensão M e DM do shaving", 2},
                        {"Diâm para calcular o conjugado", 1}},
                       9));
    all.push_back(grid("frmA", "cmdAAltera", "sNavegaA",
                       {{"Configurações iniciais", 1},
                        {"Número de dentes", 2},
                        {"Angulo de perfil normal", 1},
                        {"Módulo normal", 1},
                        {"Angulo de hélice", 1},
                        {"Fator de deslocamento de perfil", 2}},
                       6));
    DataBoxDesign recobrim = grid("frmRecobrim", "cmdRecobrimAltera", "sNavegaRecobrim",
                                  {{"Número de dentes", 2},
                                   {"Módulo normal", 1},
                                   {"Angulo de hélice", 1},
                                   {"Angulo de perfil normal", 1},
                                   {"Fator de deslocamento de perfil", 2},
                                   {"Diâmetro de início do chanfro", 2},
                                   {"Extensão de contato", 1}},
                                  7);
    all.push_back(std::move(recobrim));

    DataBoxDesign ajuste = grid("frmAjuste", "cmdAjusteAltera", "sNavegaAjuste",
                                {{"Número de dentes", 2},
                                 {"Módulo normal", 1},
                                 {"Angulo de hélice", 1},
                                 {"Angulo de perfil normal", 1},
                                 {"Fator de deslocamento de perfil", 2},
                                 {"Distância entre centros", 1},
                                 {"Extensão de contato", 1},
                                 {"Distância entre mancais", 1},
                                 {"Qualidade do dentado", 1},
                                 {"Erro de cruzamento dos eixos", 1},
                                 {"Excentricidade dos mancais", 1},
                                 {"Elasticidade do conjunto", 1},
                                 {"Temperatura máx das rodas", 1},
                                 {"Influências térmicas", 1},
                                 {"Afastamentos e tolerâncias", 1}},
                                15);
    // Fifteen rows, so the function's limit of 14 is the last one. A row added before it would
    // need that limit raised.
    ajuste.beforeRouter = antesAjuste;
    all.push_back(std::move(ajuste));
    all.push_back(grid("frmJogo", "cmdJogoAltera", "sNavegaJogo",
                       {{"Número de dentes", 2},
                        {"Módulo normal", 1},
                        {"Angulo de hélice", 1},
                        {"Angulo de perfil normal", 1},
                        {"Fator de deslocamento de perfil", 2},
                        {"Distância entre centros", 2},
                        {"Extensão de contato", 1},
                        {"Distância entre mancais", 1},
                        {"Qualidade do dentado", 1},
                        {"Erro de cruzamento dos eixos", 1},
                        {"Excentricidade dos mancais", 1},
                        {"Elasticidade do conjunto", 1},
                        {"Temperatura máx das rodas", 1},
                        {"Influências térmicas", 1},
                        {"Espessura circ normal da roda 1", 2},
                        {"Espessura circ normal da roda 2", 2}},
                       16));
    all.push_back(grid("frmDes", "cmdDesAltera", "sNavegaDes",
                       {{"Número de dentes", 1},
                        {"Módulo normal", 1},
                        {"Angulo de perfil normal", 1},
                        {"Ângulo do flanco do caracol", 1},
                        {"Angulo de hélice", 1},
                        {"Espessura circ normal do dente", 1},
                        {"Diâmetro de cabeça", 1},
                        {"Diâmetro de início do chanfro", 1},
                        {"Diâmetro de pé", 1},
                        {"Raio da crista da ferramenta", 1}},
                       10));
    all.push_back(grid("frmPermuta", "cmdPermutaAltera", "sNavegaPermuta",
                       {{"Características do perfil", 1},
                        {"Número de dentes", 1},
                        {"Módulo normal da roda", 1},
                        {"Ângulo de perfil normal", 1},
                        {"Ângulo de hélice", 1},
                        {"Espessura circ normal acabada", 1},
                        {"Espessura do dente do caracol", 1},
                        {"Altura da cabeça do caracol", 1},
                        {"Altura total do dente do caracol", 1},
                        {"Ângulo do flanco do caracol ", 1},
                        {"Altura útil do caracol", 1},
                        {"Ângulo do chanfro do caracol", 1},
                        {"Protuberância", 1},
                        {"Altura da protuberância", 1},
                        {"Ângulo da protuberância", 1},
                        {"Raio na crista do caracol", 1},
                        {"Sobremetal por flanco", 1}},
                       17));

    DataBoxDesign espes = grid("frmEspes", "cmdEspesAltera", "sNavegaEspes",
                               {{"Opção", 1},
                                {"Número de dentes", 1},
                                {"Módulo normal", 1},
                                {"Angulo de hélice", 1},
                                {"Angulo de perfil normal", 1},
                                {"Fator de deslocamento do perfil", 1},
                                {"Número k de dentes a medir", 1},
                                {"Dimensão W (sobre k dentes)", 1}},
                               8);
    // The router's steps differ from the button numbers here, and option 0 uses fewer rows, so
    // step and last row are asked for at each click.
    espes.stepOfButton = passoEspes;
    espes.lastButton = ultimaLinhaEspes;
    espes.lastLabel = ultimaLinhaEspes;
    all.push_back(std::move(espes));

    // Span and over-ball: rows 0 to 6 one label each, labels 7 and 8 share
    // row 7, label 9 on row 8 (the design; the set-up moves them by option).
    for (auto [window, buttons, router] : {std::tuple{"frmW", "cmdWAltera", "sNavegaW"},
                                           std::tuple{"frmM", "cmdMAltera", "sNavegaM"}}) {
        // Nine buttons and ten labels. The firstLabel list grid() makes is not used by the click,
        // since firstLabelOf is set below and takes precedence.
        DataBoxDesign d = grid(window, buttons, router,
                               {{"Opção", 1},
                                {"Número de dentes", 1},
                                {"Módulo normal", 1},
                                {"Angulo de hélice", 1},
                                {"Angulo de perfil normal", 1},
                                {"Fator de deslocamento do perfil", 1},
                                {"Diâmetro das esferas", 1},
                                {"Dimensão M (sobre esferas)", 2},
                                {"Número k consec de dentes", 1}},
                               9);
        // Picks the set of functions: frmW reads gOpcaoDimW and frmM reads gOpcaoDimM. All four
        // must come from the same set.
        const bool w = std::string(window) == "frmW";
        d.stepOfButton = w ? passoW : passoM;
        d.lastButton = w ? ultimoBotaoW : ultimoBotaoM;
        d.firstLabelOf = w ? primeiroW : primeiroM;
        d.lastLabel = w ? ultimoRotuloW : ultimoRotuloM;
        all.push_back(std::move(d));
    }

    all.push_back(grid("frmTOL", "cmdTOLAltera", "sNavegaTOL",
                       {{"Configurações iniciais", 1},
                        {"Número de dentes", 1},
                        {"Angulo de perfil normal", 1},
                        {"Módulo normal", 1},
                        {"Angulo de hélice", 1},
                        {"Diâmetros p/ controle pé e cab", 2},
                        {"Largura da engrenagem", 1},
                        {"Qualidade do dentado", 1}},
                       8));

    // Diameters, angles and profile shift: the set-up places buttons and
    // labels by option; the click follows the option's step table.
    DataBoxDesign d = grid("frmD", "cmdDAltera", "sNavegaD",
                           {{"Opção selecionada", 1},
                            {"Número de dentes", 1},
                            {"Módulo normal", 1},
                            {"Ângulo de hélice", 1},
                            {"Angulo de perfil normal", 1},
                            {"Fator de deslocamento do perfil", 1},
                            {"Distância entre centros mínima", 1},
                            {"Diâm de cabeça da roda conjug", 1},
                            {"Folga de raiz mín comum ao par", 1}},
                           9);
    // From here on the click takes steps, first labels and ends from the option's table, and the
    // firstLabel list made by grid() serves no longer for it.
    followOption<diametros>(d);
    all.push_back(std::move(d));

    DataBoxDesign ang = grid("frmAng", "cmdAngAltera", "sNavegaAng",
                             {{"Opção", 1},
                              {"Função de...", 1},
                              {"Número de dentes", 1},
                              {"Módulo normal", 1},
                              {"Angulo de hélice", 1},
                              {"Angulo de perfil normal", 1},
                              {"Fator de deslocamento de perfil", 1}},
                             7);
    // Seven rows give labels 0 to 6, but option 1 of the angle module goes up to label 8, so the
    // two missing indexes are added.
    ang.labels.push_back({kLeftValor, 7 * kLinhaCaixa, kLarguraValor});  // labels 7 and 8 below the buttons
    ang.labels.push_back({kLeftValor, 8 * kLinhaCaixa, kLarguraValor});
    followOption<angulos>(ang);
    // The button is ignored because the reset applies to each step of the box; the option is
    // tested inside the function.
    ang.beforeRouter = [](int) { pressaoDaOpcao4AoVoltar(); };
    all.push_back(std::move(ang));

    DataBoxDesign desloc = grid("frmDesloc", "cmdDeslocAltera", "sNavegaDesloc",
                                {{"Opção", 1},
                                 {"Tipo de transmissão", 1},
                                 {"Número de dentes", 1},
                                 {"Módulo normal", 1},
                                 {"Angulo de hélice", 1},
                                 {"Angulo de perfil normal", 1},
                                 {"Espessura circular normal", 1}},
                                7);
    desloc.labels.push_back({kLeftValor, 7 * kLinhaCaixa, kLarguraValor});
    desloc.labels.push_back({kLeftValor, 8 * kLinhaCaixa, kLarguraValor});
    followOption<deslocamentos>(desloc);
    all.push_back(std::move(desloc));

    // Geometric analysis: the wheel-2 labels of rows 12 to 14 are as wide as
    // their wheel-1 neighbours; the frame "Opção selecionada" below the rows.
    DataBoxDesign agm = grid("frmAGM", "cmdAGMAltera", "sNavegaAGM",
                             {{"Configurações iniciais", 1},
                              {"Ângulo de hélice medido", 1},
                              {"Número de dentes", 2},
                              {"Distância entre centros", 1},
                              {"Diâm corresp ao âng de hélice", 1},
                              {"Largura da engrenagem", 1},
                              {"Número k de dentes medidos", 1},
                              {"Dimensão sobre k dentes", 1},
                              {"Dimensão sobre k-1 dentes", 1},
                              {"Jogo frontal entre flancos", 1},
                              {"Qualidade do dentado", 1},
                              {"Precisão do instrum de medição", 1},
                              {"Dimensão sobre cristas", 2},
                              {"Espes cordal normal de cabeça", 2},
                              {"Dimensão sobre raizes", 2}},
                             12);
    // The right-hand labels of the last three rows. Rows 2, 12, 13 and 14 hold two labels, so row
    // 12 has labels 13 and 14, row 13 has 15 and 16, row 14 has 17 and 18.
    for (int i : {14, 16, 18})
        agm.labels[i].width = kLarguraEsquerdo;
    using K = DataBoxExtra::Kind;
    agm.extras = {
        {K::Frame, "fraComplemento", -1, "Opção selecionada", 150, 4200, 3795, 2640, nullptr, false},
        {K::Label, "lblOpSelec", 0, "Módulo normal", 120, 396, 2160, 276, "fraComplemento"},
        {K::Label, "lblOpSelec", 1, "F de desloc do perfil p/ prod", 120, 708, 2160, 276, "fraComplemento"},
        {K::Label, "lblOpSelec", 2, "Espes circ normal do dente", 120, 1020, 2160, 276, "fraComplemento"},
        {K::Label, "lblOpSelec", 3, "Ângulo de perfil normal", 120, 1332, 2160, 276, "fraComplemento"},
        {K::Label, "lblOpSelec", 4, "Ângulo de hélice", 120, 1656, 2160, 276, "fraComplemento"},
        {K::Label, "lblOpcSelecionada", 0, "", 2712, 396, 960, 276, "fraComplemento"},
        {K::Label, "lblOpcSelecionada", 1, "", 2328, 708, 720, 276, "fraComplemento"},
        {K::Label, "lblOpcSelecionada", 2, "", 3060, 708, 720, 276, "fraComplemento"},
        {K::Label, "lblOpcSelecionada", 3, "", 2328, 1020, 720, 276, "fraComplemento"},
        {K::Label, "lblOpcSelecionada", 4, "", 3060, 1020, 720, 276, "fraComplemento"},
        {K::Label, "lblOpcSelecionada", 5, "", 2640, 1332, 1080, 276, "fraComplemento"},
        {K::Label, "lblOpcSelecionada", 6, "", 2640, 1656, 1080, 276, "fraComplemento"},
        {K::Button, "cmdTabela", -1, "Tabela", 2625, 2205, 960, 330, "fraComplemento"},
    };
    // Names the frame so that a click on a step hides it. The box sets no tableButton, so its rows
    // are not hidden with it.
    agm.pairFrame = "fraComplemento";
    agm.onExtraClick = cliqueExtraAGM;
    all.push_back(std::move(agm));

    // Machining time: twelve buttons, seventeen labels placed by the set-up.
    DataBoxDesign tempo = grid("frmTempo", "cmdTempoAltera", "sNavegaTempo",
                               {{"Operação", 1},
                                {"Número de dentes", 1},
                                {"Módulo normal", 1},
                                {"Número de entradas da fresa", 1},
                                {"Diâmetro externo da fresa", 1},
                                {"Largura das rodas + espaço", 1},
                                {"Avanço  - 1º e 2º  passes", 2},
                                {"Veloc de corte  - 1º e 2º passes", 2},
                                {"Nº de peças usinadas por vêz", 1},
                                {"Tempo manual + passivos", 1},
                                {"Avanço de cada passe", 1},
                                {"Avanço de cada passe", 1}},
                               12);
    // grid() has made 14 labels, ten single ones and two pairs, so this adds labels 14 to 16.
    // Their place here doesn't matter, as the set-up moves them.
    while (tempo.labels.size() < 17)
        tempo.labels.push_back({kLeftValor, 0, kLarguraValor, true});
    tempo.stepOfButton = passoTempo;
    tempo.firstLabelOf = primeiroRotuloTempo;
    all.push_back(std::move(tempo));

    caixasJDR(all);
    return all;
}

const std::vector<DataBoxDesign>& designs()
{
    // Built at the first call and kept until the program ends. The list is const and never grows
    // afterwards, so the pointers handed out below stay valid.
    static const std::vector<DataBoxDesign> all = makeDesigns();
    return all;
}

} // namespace

// A linear search by the text of the window name. The result is null for a window without a
// design, and callers have to test for it; the object belongs to the static list and must not be
// deleted.
const DataBoxDesign* dataBoxDesign(const std::string& window)
{
    for (const DataBoxDesign& d : designs())
        if (window == d.window)
            return &d;
    return nullptr;
}

// The vector is the caller's own, but its pointers lead to the same static designs dataBoxDesign()
// returns.
std::vector<const DataBoxDesign*> dataBoxDesigns()
{
    std::vector<const DataBoxDesign*> out;
    for (const DataBoxDesign& d : designs())
        out.push_back(&d);
    return out;
}

int16_t fPassoBotaoW(int opcao, int button)
{
    // One line per option, one column per button. Option 0 sends button 4 to step 2 and button 5
    // to step 9; in option 1 button 8 has the step -1 because the row doesn't exist there.
    static constexpr int16_t kPassos[4][9] = {
        {0, 1, 3, 4, 2, 9, 5, 12, 6},
        {0, 1, 3, 4, 2, 9, 8, 6, -1},
        {0, 1, 3, 4, 2, 9, 11, 10, 6},
        {0, 1, 3, 4, 2, 9, 7, 13, 6},
    };
    if (opcao < 0 || opcao > 3 || button < 0 || button > 8)
        return -1;
    return kPassos[opcao][button];
}

int16_t fPassoBotaoM(int opcao, int button)
{
    // The rack (option 4) hides buttons 1, 3 and 7.
    static constexpr int16_t kRack[9] = {0, -1, 1, -1, 2, 3, 4, -1, 5};
    // Handled first because the span table has no line for option 4 and would answer -1 for each
    // button. Button 2 of the rack opens step 1, button 8 step 5.
    if (opcao == 4)
        return button >= 0 && button <= 8 ? kRack[button] : -1;
    return fPassoBotaoW(opcao, button);  // options 0 to 3 number their steps as the span module
}

int16_t fPassoBotaoEspes(int opcao, int button)
{
    static constexpr int16_t kPassos[5][8] = {
        {0, 3, 2, 9, 5, 12, -1, -1},  // option 0 (buttons 6 and 7 hidden)
        {0, 1, 3, 4, 2, 9, 6, 11},    // option 1
        {0, 1, 3, 4, 2, 9, 7, 13},    // options 2 and 5
        {0, 1, 3, 4, 2, 9, 8, 14},    // option 3
        {0, 1, 3, 4, 2, 9, 8, 10},    // option 4
    };
    static constexpr int kColuna[6] = {0, 1, 2, 3, 4, 2};
    if (opcao < 0 || opcao > 5 || button < 0 || button > 7)
        return -1;
    return kPassos[kColuna[opcao]][button];
}

int16_t fPassoBotaoTempo(int operacao, int tipoAvanco, int direcaoMesa, int button)
{
    // The length of each list is the number of buttons the layout uses, and each list ends with
    // step 13. A button past the end gives -1.
    static constexpr int16_t kAxial[] = {0, 1, 2, 4, 5, 6, 8, 10, 12, 13};
    static constexpr int16_t kRadial[] = {0, 1, 2, 4, 5, 9, 11, 13};
    static constexpr int16_t kTangencial[] = {0, 1, 2, 4, 5, 9, 11, 18, 13};
    // Buttons 7 and 8 both open step 8, so the repeated number is intended and the list can't be
    // turned round to find a button from its step.
    static constexpr int16_t kShaping[] = {0, 1, 2, 3, 6, 15, 17, 8, 8, 10, 12, 13};
    static constexpr int16_t kDiagonal[] = {0, 1, 7, 3, 14, 5, 18, 16, 9, 13};
    static constexpr int16_t kLongitudinal[] = {0, 1, 7, 3, 14, 5, 18, 9, 13};
    static constexpr int16_t kTransversal[] = {0, 6, 3, 14, 18, 9, 13};
    auto pick = [button](const auto& table) -> int16_t {
        return button >= 0 && button < static_cast<int>(std::size(table)) ? table[button] : int16_t(-1);
    };
    // The second choice depends on the operation: the type of feed for 0, the table direction for
    // 2, and none for 1. Unknown values give -1, never the steps of another layout.
    switch (operacao) {
    case 0:
        return tipoAvanco == 0 ? pick(kAxial) : tipoAvanco == 1 ? pick(kRadial)
                                              : tipoAvanco == 2 ? pick(kTangencial) : int16_t(-1);
    case 1: return pick(kShaping);
    case 2:
        return direcaoMesa == 0 ? pick(kDiagonal) : direcaoMesa == 1 ? pick(kLongitudinal)
                                                : direcaoMesa == 2 ? pick(kTransversal) : int16_t(-1);
    default: return -1;
    }
}

void sTabelaCaixaJDR(const DataBoxDesign& box)
{
    // A box that keeps its rows keeps its result as well, so Save is left alone for it. In the
    // others the rows are about to be hidden and the result no longer stands.
    if (!box.tableKeepsRows)
        sDesabilitaSalvar();
    sDescarregaJanelas();
    UiEdits e;
    if (box.pairFrame)
        e.visible(box.window, box.pairFrame, -1, false);
    if (!box.tableKeepsRows)
        hideRowsAfterTable(box, e);
    // Applied before the table window is shown, so the box behind it is already in its reduced
    // state.
    applyEdits(e);
    if (box.tableWindow)
        platform::windows().show(box.tableWindow);
}

void sMostraTabelaAGM()
{
    sDescarregaJanelas();
    sTabelaOpcoesAGM();
    // The rigour steps of the table follow the precision of the instrument; a
    // precision that is not a positive number gives one step.
    const double passos = gGeo.gPrecisaoInstr > 0 ? std::floor(0.2 / gGeo.gPrecisaoInstr) : 1.0;
    // Limited before the conversion, because converting a double too large for int is undefined. A
    // precision of 0.03 gives 6.67 and so 6 steps, 0.5 gives 0 and is raised to 1, and one so
    // small that the division overflows gets 32767.
    const int maximo = std::isfinite(passos) ? static_cast<int>(std::clamp(passos, 1.0, 32767.0)) : 32767;
    UiEdits e;
    e.on("frmResultAGM", "brhRigor").maximum = maximo;
    applyEdits(e);
    platform::windows().show("frmResultAGM");
}

// The one place where a button becomes a step. A box without a step function uses the button
// number itself.
int16_t fPassoDoBotao(const DataBoxDesign& box, int button)
{
    return box.stepOfButton ? box.stepOfButton(button) : static_cast<int16_t>(button);
}

// Takes the box back to the step of the clicked button. The order is fixed: work out the step,
// disable this and the later buttons, restore the data, hide what hangs on the table of options,
// run the router, and last empty the labels. Each group of edits is applied before the next stage,
// so the router meets the box already set back.
void sCliqueCaixaDados(const DataBoxDesign& box, int button)
{
    const int nButtons = static_cast<int>(box.buttons.size());
    const int nLabels = static_cast<int>(box.labels.size());
    // An index outside the box is ignored before anything is unloaded or changed.
    if (button < 0 || button >= nButtons)
        return;
    for (const char* w : box.unloadOnClick)
        platform::windows().unload(w);

    // Worked out before any change, since the option that decides it must be read as it was at the
    // click.
    const int16_t step = fPassoDoBotao(box, button);
    // Reopening a step (of any box) puts the result out of date: Save and
    // Print wait for the calculation's end again.
    if (step < 0) {
        // A button without a step under the current option leaves buttons, labels and data as they
        // are; just Save and Print are withdrawn.
        sDesabilitaSalvar();
        return;
    }
    UiEdits disable;
    const int lastButton = box.lastButton ? box.lastButton() : nButtons - 1;
    // Includes the clicked button itself. This is applied before the router, so a button the
    // opened step enables is not disabled again.
    for (int i = button; i <= lastButton; ++i)
        disable.enabled(box.window, box.buttonArray, i, false);
    applyEdits(disable);
    sDesabilitaSalvar();
    // The steps gone back to start from the tip radii their steps recorded,
    // not from the 0.001 the fillet of a calculation made of a radius of 0:
    // the thickness step's OK would record it, and the calculation after
    // would work it (a walk forward reaches those steps before any fillet).
    sRaiosCristaDoPasso();
    // Runs after the recorded tip radii are back, so a pair box can still replace them with the
    // ones its radius box took, and before the router, so the step opens with the final values.
    if (box.beforeRouter)
        box.beforeRouter(button);
    UiEdits hide;
    // Just for steps ahead of the table. In frmJDR2 a click on button 3 hides the rows from 6 on,
    // while a click on button 8 leaves them, because the choice made in the table still holds.
    if (box.tableButton >= 0 && button < box.tableButton)
        hideRowsAfterTable(box, hide);  // the table of options has to be consulted again
    if (box.pairFrame)
        hide.visible(box.window, box.pairFrame, -1, false);
    applyEdits(hide);

    // A named router wins; a design without one falls back to the router of the module in use. If
    // none is found the step is not opened, but the labels are still emptied below.
    const RouterSpec* router = box.router ? routerByName(box.router) : routerOfCurrentModule();
    if (router)
        runRouter(*router, step);

    UiEdits clear;
    // The function comes first, because in the boxes that have one the layout depends on the
    // option. Then the fixed list, and the button number as a last resort.
    const int first = box.firstLabelOf                                       ? box.firstLabelOf(button)
                      : button < static_cast<int>(box.firstLabel.size()) ? box.firstLabel[button]
                                                                           : button;
    // Comes after the router, so text the step puts into these labels while opening is emptied
    // too. Labels of earlier rows are not touched: button 9 of frmCGC clears 14 to 19 and leaves
    // the radii in 12 and 13.
    const int lastLabel = box.lastLabel ? box.lastLabel() : nLabels - 1;
    for (int i = first; i <= lastLabel; ++i)
        clear.caption(box.window, "lblCxDados", i, "");
    applyEdits(clear);
    // In the boxes marked so, going back also withdraws a pending request for the drawing, whose
    // data is no longer current.
    if (box.dropsDrawing)
        gEstado.gPedidoDesenho = 0;
}

} // namespace zarv::workflow
