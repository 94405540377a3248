// Data boxes and status bars of the complete-geometry and geometric-analysis
// modules.
#include <array>

#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "core/workflow/BoxEdits.h"
#include "core/workflow/DataBoxes.h"
#include "core/workflow/ModuleSetup.h"
#include "core/workflow/NavigationHost.h"
#include "core/workflow/StatusTexts.h"

namespace zarv::workflow {

void sMontaCaixaDadosCGC()
{
    UiEdits e;
    const auto& setup = gPastas.gSetupCGC;  // line n is element n - 1
    static const char* const kCaption[] = {"Fator de deslocamento do perfil", "Somatória de x1 e x2  (x1+x2)",
                                           "Distância entre centros", "Propriedade de engrenamento"};
    static const char* const kPanel1[] = {" Função de x1 e x2 ", " Função de x1 + x2 ",
                                          " Função da Distância entre centros ",
                                          " Função da Propriedade de engrenamento "};
    const uint8_t funcao = gOpcoes.gFuncaoPar;
    // The tables have four entries, so the check must stay in front of the indexing. A function
    // above 3 leaves the caption of button 5 as it was, but empties panel 1 below.
    if (funcao <= 3)
        e.caption("frmCGC", "cmdCGCAltera", 5, kCaption[funcao]);
    for (int p = 1; p <= 7; ++p)
        e.panelVisible(p, true);
    e.panelText(1, funcao <= 3 ? kPanel1[funcao] : "");
    if (funcao == 0) {
        e.panelText(2, " Tipo de transm: Sem relevância p/ o cálculo ");
    } else {
        static const char* const kTipo[] = {" Tipo de transm: nMot > nMov ", " Tipo de transm: nMot = nMov ",
                                            " Tipo de transm: nMot < nMov "};
        if (gOpcoes.gTipoTransmissao <= 2)
            e.panelText(2, kTipo[gOpcoes.gTipoTransmissao]);
    }
    e.panelText(3, fTextoLinhaFlanco(setup[2]));
    e.panelText(4, fTextoGrupoFuncao(setup[3]));
    e.panelText(5, fTextoGrupoEnsaio(setup[4]));
    e.panelText(6, " Q Master: " + setup[6] + " ");
    // Exact text comparison: anything but "1" shows "Não", whereas the AGM status parses its flags
    // as numbers.
    e.panelText(7, setup[7] == "1" ? " Cremal: Sim " : " Cremal: Não ");
    for (int p = 8; p <= 12; ++p)
        e.panelVisible(p, false);
    applyEdits(e);
}

void sPreencheStatusAGM(const std::string& textoOpcao, const std::string& textoSistema)
{
    UiEdits e;
    const auto& setup = gPastas.gSetupAGM;
    // Sets the texts of panels 1 to 7 but not their visibility; a hidden one among them stays
    // hidden.
    e.panelText(1, textoOpcao);
    e.panelText(2, textoSistema);
    e.panelText(4, fTextoLinhaFlanco(setup[2]));
    e.panelText(5, fTextoGrupoFuncao(setup[3]));
    e.panelText(6, fTextoGrupoEnsaio(setup[4]));
    e.panelText(3, num::parseNumber(setup[5]) == 1 ? " Protub: Sim " : " Protub: Não ");
    e.panelText(7, num::parseNumber(setup[6]) == 1 ? " r full: Sim " : " r full: Não ");
    for (int p = 8; p <= 12; ++p)
        e.panelVisible(p, false);
    applyEdits(e);
}

// The face width counts when both wheels are analysed or when the helix angle is not zero.
bool fLarguraNaAnaliseAGM() { return gOpcoes.gOpcaoAGM != 0 || gGeo.gAnguloHelice != 0; }

// Button visibility is decided first, the labels inherit it through kButtonOfLabel, and the rows
// are counted last, so a hidden step leaves no gap.
void sMontaCaixaDadosAGM()
{
    const bool ambas = gOpcoes.gOpcaoAGM != 0;
    const bool helice = gGeo.gAnguloHelice != 0;
    // The button of each value label's row.
    static constexpr std::array<int, 19> kButtonOfLabel = {0, 1, 2, 2, 3, 4, 5, 6, 7, 8,
                                                           9, 10, 11, 12, 12, 13, 13, 14, 14};
    std::array<bool, 15> button{};
    button.fill(true);
    if (!helice)
        button[4] = false;  // the diameter of the measured helix angle
    if (!ambas) {
        button[3] = false;  // centre distance
        button[9] = false;  // measured backlash
        if (!fLarguraNaAnaliseAGM())
            button[5] = false;  // face width
    }
    std::array<bool, 19> label{};
    // Labels with the same button number share its row: 13 and 14 both follow button 12, one for
    // each wheel.
    for (int i = 0; i < 19; ++i)
        label[i] = button[kButtonOfLabel[i]];
    if (!ambas)
        for (int i : {3, 14, 16, 18})
            label[i] = false;  // the wheel-2 values
    // The visible steps fill consecutive rows.
    std::array<int, 15> row{};
    // Hidden buttons get -1, which is not used as a position because the loops below test
    // visibility first. One wheel without helix hides buttons 3, 4, 5 and 9, so button 6 goes to
    // row 3, button 10 to row 6 and button 14 to row 10.
    for (int b = 0, r = 0; b < 15; ++b)
        row[b] = button[b] ? r++ : -1;

    UiEdits e;
    BoxEdits box(e, "frmAGM", "cmdAGMAltera");
    for (int b : {3, 4, 5, 9})
        box.buttonVisible(b, button[b]);
    // Button 3 is the first that can disappear, so 4 is the first that can move. The labels below
    // start at 5 for the same reason, as label 5 belongs to button 4.
    for (int b = 4; b < 15; ++b)
        if (button[b])
            box.buttonTop(b, kLinhaCaixa * row[b]);
    // The labels whose visibility can vary: 4, 5, 6 and 10 follow the optional buttons, while 3,
    // 14, 16 and 18 belong to wheel 2.
    for (int i : {3, 4, 5, 6, 10, 14, 16, 18})
        box.labelVisible(i, label[i]);
    for (int i = 5; i < 19; ++i)
        if (label[i])
            box.labelTop(i, kLinhaCaixa * row[kButtonOfLabel[i]]);
    // Both wheels: the wheel-1 labels as wide as their wheel-2 neighbours; one
    // wheel: as wide as label 0.
    box.labelWidth(2, ambas ? kLarguraDireito : kLarguraValor);
    for (int i : {13, 15, 17})
        box.labelWidth(i, ambas ? kLarguraEsquerdo : kLarguraValor);
    applyEdits(e);
}

} // namespace zarv::workflow
