// Data boxes and status bars of the span (W over k teeth) and over-ball
// (dimension M) modules.
#include "core/state/ProgramState.h"
#include "core/workflow/BoxEdits.h"
#include "core/workflow/DataBoxes.h"
#include "core/workflow/ModuleSetup.h"
#include "core/workflow/NavigationHost.h"
#include "core/workflow/SetupCommon.h"

namespace zarv::workflow {

namespace {

// Row r of a data box has its top at r * kLinhaCaixa. These are the three rows whose labels move
// from one option to another, while rows 0 to 5 keep one label each except in the rack layout.
constexpr int kRow6 = 6 * kLinhaCaixa, kRow7 = 7 * kLinhaCaixa, kRow8 = 8 * kLinhaCaixa;

// Rows 6 to 8 of the span and over-ball boxes.
enum class Rows {
    OnePerRow,   // labels 6, 7, 8 one per row; label 9 hidden
    PairFirst,   // labels 6 and 7 share row 6, label 8 on row 7; label 9 hidden
    PairSecond,  // label 6 on row 6, labels 7 and 8 share row 7, label 9 on row 8
};

// Places labels 6 to 9 but never turns one back on, so the caller must make all four visible
// beforehand. The single and half-width calls also undo the width a label got from the option laid
// out before.
void placeRows(BoxEdits& box, Rows rows)
{
    switch (rows) {
    case Rows::OnePerRow:
        box.labelSingle(6, kRow6);
        box.labelSingle(7, kRow7);
        box.labelSingle(8, kRow8);
        box.labelVisible(9, false);
        break;
    case Rows::PairFirst:
        box.labelLeftOfTwo(6, kRow6);
        box.labelRightOfTwo(7, kRow6);
        box.labelSingle(8, kRow7);
        box.labelVisible(9, false);
        break;
    case Rows::PairSecond:
        box.labelSingle(6, kRow6);
        box.labelLeftOfTwo(7, kRow7);
        box.labelRightOfTwo(8, kRow7);
        box.labelSingle(9, kRow8);
        break;
    }
}

} // namespace

// Shows everything first and then takes away what the option does not use, so a button hidden by
// option 1 comes back with the next option. Captions of buttons 0 to 5 are not written here. An
// option outside 0 to 3 still applies the edits, leaving every row shown with its former caption.
void sMontaCaixaDadosDimW(int opcao)
{
    UiEdits e;
    BoxEdits box(e, "frmW", "cmdWAltera");
    for (int i = 0; i <= 8; ++i) {
        box.buttonVisible(i, true);
        box.buttonEnabled(i, false);
    }
    for (int i = 0; i <= 9; ++i)
        box.labelVisible(i, true);
    const char* const k = "Número k consecut de dentes";
    switch (opcao) {
    case 0:
        box.buttonCaption(6, "Afastamento Anse");
        box.buttonCaption(7, "Tolerância Tsn");
        box.buttonCaption(8, k);
        placeRows(box, Rows::OnePerRow);
        break;
    case 1:
        box.buttonCaption(6, "Espes circ normal do dente");
        box.buttonCaption(7, k);
        // With only two measured inputs, k moves up from button 8 to button 7. Its value is then
        // label 8, because labels 6 and 7 are both taken by the thickness on row 6.
        box.buttonVisible(8, false);
        placeRows(box, Rows::PairFirst);
        break;
    // Both options enter four values in three rows: q or the ball diameter in label 6, the known
    // dimension W or M in labels 7 and 8, and k in label 9.
    case 2:
    case 3:
        box.buttonCaption(6, opcao == 2 ? "Número q consecut de dentes" : "Diâmetro das esferas");
        box.buttonCaption(7, opcao == 2 ? "Dimensão W sobre q dentes" : "Dimensão M (sobre esferas)");
        box.buttonCaption(8, k);
        placeRows(box, Rows::PairSecond);
        break;
    default: break;
    }
    applyEdits(e);
}

void sPreencheStatusDimW()
{
    // The position of a text is the option number that sMontaCaixaDadosDimW switches on, so the
    // two must be changed together.
    static const char* const kTexto[] = {
        " Dimensão W (sobre k dentes) teórica, inferior e superior ",
        " Dimensão W (sobre k dentes) em função da espessura circular normal do dente ",
        " Dimensão W (sobre k dentes) em função da dimensão W (sobre q dentes) ",
        " Dimensão W (sobre k dentes) em função da dimensão M (sobre esferas) ",
    };
    statusOfOption(gOpcoes.gOpcaoDimW, kTexto);
}

void sMontaCaixaDadosDimM(int opcao)
{
    UiEdits e;
    BoxEdits box(e, "frmM", "cmdMAltera");
    for (int i = 0; i <= 8; ++i) {
        box.buttonVisible(i, true);
        box.buttonEnabled(i, false);
        // Option 4 moves buttons 2, 4, 5, 6 and 8 up to close its gaps; this puts them back on
        // their own rows when another option follows.
        box.buttonTop(i, kLinhaCaixa * i);
    }
    for (int i = 0; i <= 9; ++i)
        box.labelVisible(i, true);
    for (int i = 0; i <= 6; ++i)
        box.labelTop(i, kLinhaCaixa * i);
    // Labels 7 and 8 start as a pair on row 7, which pushes label 9 to row 8. Options 0 and 1
    // override this through placeRows, and option 4 hides the pair.
    box.labelTop(7, kRow7);
    box.labelTop(8, kRow7);
    box.labelTop(9, kRow8);
    // An unknown option gets the plain layout just collected; captions and the toothing choice
    // stay as they were.
    if (opcao < 0 || opcao > 4) {
        applyEdits(e);
        return;
    }
    // The toothing chosen in the menu: "Dentado externo" or not.
    const bool ext = navigationHost().isSelected("frmMFuncao", "optMTipo", 0);
    // The rack has no external or internal variant, so its choice is greyed out for option 4 and
    // released again for the others.
    e.enabled("frmMFuncao", "fraExtInt", -1, opcao != 4);
    // Needed after option 4, which gives button 5 another caption.
    if (opcao <= 3) {
        static const char* const kPadrao[] = {"Número de dentes", "Módulo normal", "Ângulo de hélice",
                                              "Ângulo de perfil normal", "Fator de deslocamento do perfil"};
        for (int i = 1; i <= 5; ++i)
            box.buttonCaption(i, kPadrao[i - 1]);
    }
    switch (opcao) {
    case 0:
        box.buttonCaption(6, "Afastamento Anse");
        box.buttonCaption(7, "Tolerância Tsn");
        box.buttonCaption(8, "Diâmetro das esferas");
        placeRows(box, Rows::OnePerRow);
        break;
    case 1:
        box.buttonCaption(6, ext ? "Espessura circ normal do dente" : "Dimensão circ normal do vão");
        box.buttonCaption(7, "Diâmetro das esferas");
        box.buttonVisible(8, false);
        placeRows(box, Rows::PairFirst);
        break;
    case 2:
        box.buttonCaption(6, ext ? "Número q consecut de dentes" : "Número q consecut de vãos");
        box.buttonCaption(7, ext ? "Dimensão W sobre q dentes" : "Dimensão W sobre q vão");
        box.buttonCaption(8, "Diâmetro das esferas");
        placeRows(box, Rows::PairSecond);
        break;
    case 3:
        box.buttonCaption(6, "Diâmetro DM2 das esferas");
        box.buttonCaption(7, ext ? "Dimensão M (sobre esferas)" : "Dimensão M (entre esferas)");
        box.buttonCaption(8, "Diâmetro DM1 das esferas");
        placeRows(box, Rows::PairSecond);
        break;
    case 4:
        // The rack: no number of teeth, no helix angle, no second measurement.
        for (int i : {1, 3, 7})
            box.buttonVisible(i, false);
        // One label more than buttons is hidden: labels 7 and 8 were the pair of button 7. What
        // remains is closed up into rows 0 to 5.
        for (int i : {1, 3, 7, 8})
            box.labelVisible(i, false);
        box.buttonCaption(2, "Módulo normal");
        box.buttonTop(2, kLinhaCaixa);
        box.labelTop(2, kLinhaCaixa);
        box.buttonCaption(4, "Ângulo de perfil normal");
        box.buttonTop(4, 2 * kLinhaCaixa);
        box.labelTop(4, 2 * kLinhaCaixa);
        box.buttonCaption(5, "Espes do dentes sobre a LR");
        box.buttonTop(5, 3 * kLinhaCaixa);
        box.labelTop(5, 3 * kLinhaCaixa);
        box.buttonCaption(6, "Diâmetro do pino para medição");
        box.buttonTop(6, 4 * kLinhaCaixa);
        // Option 1 leaves label 6 at half width, so it needs the full-width call, whereas labels
        // 2, 4, 5 and 9 are never narrowed in this function and only need a new top.
        box.labelSingle(6, 4 * kLinhaCaixa);
        box.buttonCaption(8, "Dist entre apoio do instrum à LR");
        box.buttonTop(8, 5 * kLinhaCaixa);
        // Button 8 reads its value in label 9, as in options 2 and 3, hence the different numbers
        // on the same row.
        box.labelTop(9, 5 * kLinhaCaixa);
        break;
    default: break;
    }
    applyEdits(e);
}

void sPreencheStatusDimM()
{
    const bool ext = gGeo.gExt == "Ext";
    // Rebuilt on each call because the texts follow gGeo.gExt; a static table would freeze the
    // toothing of the first call. The box layout asks the menu instead, so both must hold the same
    // toothing for captions and status to agree.
    const char* const kTexto[] = {
        ext ? " Dimensão M (sobre esferas) teórica, inferior e superior "
            : " Dimensão M (entre esferas) teórica, inferior e superior ",
        ext ? " Dimensão M (sobre esferas) em função da espessura circular normal do dente "
            : " Dimensão M (entre esferas) em função da dimensão do vão circular normal do dente ",
        ext ? " Dimensão M (sobre esferas) em função da dimensão W (sobre q dentes) "
            : " Dimensão M (entre esferas) em função da dimensão W (entre q vãos) ",
        ext ? " Dimensão M (sobre esferas diâmetro DM1) em função da dimensão M (sobre esferas diâmetro DM2) "
            : " Dimensão M (entre esferas diâmetro DM1) em função da dimensão M (entre esferas diâmetro DM2) ",
        " Dimensão M (sobre um pino diâmetro DM) para cremalheira ",
    };
    statusOfOption(gOpcoes.gOpcaoDimM, kTexto);
}

} // namespace zarv::workflow
