// Data boxes and status bars of the conjugate-diameter, tolerance, fit,
// centre-distance, diameter, angle, thickness and profile-shift modules.
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "core/workflow/BoxEdits.h"
#include "core/workflow/DataBoxes.h"
#include "core/workflow/ModuleSetup.h"
#include "core/workflow/NavigationHost.h"
#include "core/workflow/SetupCommon.h"

namespace zarv::workflow {

// --- conjugate diameters -------------------------------------------------------

namespace {

// Row of the wheel (step button 6, labels 7 and 8) or of the shaving cutter
// (button 7, labels 9 and 10): the thickness alone, or W and k, or M and DM.
void montaCaixaDCE(int opcao, int botao, int esquerdo, const char* membro)
{
    // Indexed by the option, with the member's name appended: option 1 for the shaving cutter
    // gives "Dimensão W e k » Shaving".
    static const char* const kDado[] = {"Espes circ normal » ", "Dimensão W e k » ", "Dimensão M e DM » "};
    // Returns before any edit is collected, so an unknown option leaves the row exactly as it was.
    if (opcao < 0 || opcao > 2)
        return;
    UiEdits e;
    BoxEdits box(e, "frmDCE", "cmdDCEAltera");
    box.buttonCaption(botao, std::string(kDado[opcao]) + membro);
    // A lone thickness takes the full value width; two values need the narrow left label with its
    // right neighbour shown. The neighbour is esquerdo + 1, so each pair must have consecutive
    // numbers. Its own position and width are not set here.
    box.labelWidth(esquerdo, opcao == 0 ? kLarguraValor : kLarguraEsquerdo);
    box.labelVisible(esquerdo + 1, opcao != 0);
    applyEdits(e);
}

} // namespace

// Wheel and shaving cutter use separate buttons and labels, so each can be switched to another
// kind of input without disturbing the other's row.
void sMontaCaixaDCERoda(int opcao) { montaCaixaDCE(opcao, 6, 7, "Roda"); }
void sMontaCaixaDCEShaving(int opcao) { montaCaixaDCE(opcao, 7, 9, "Shaving"); }

// --- tolerances and fit --------------------------------------------------------

void sPreencheStatusTOL()
{
    // The first two setup entries choose a text from a table through textByLine, while the third
    // is inserted into the panel as it stands.
    UiEdits e;
    const auto& setup = gPastas.gSetupTOL;
    static const char* const kFuncao[] = {" Grupo de Função: L ", " Grupo de Função: T ", " Grupo de Função: N ",
                                          " Grupo de Função: G "};
    static const char* const kEnsaio[] = {" Grupo de Ensaio: A ", " Grupo de Ensaio: B ", " Grupo de Ensaio: C "};
    showPanels(e, 1, 3);
    e.panelText(1, textByLine(setup[0], kFuncao));
    e.panelText(2, textByLine(setup[1], kEnsaio));
    e.panelText(3, " Qualidade da roda Master: " + setup[2] + " ");
    hidePanels(e, 4, 12);
    applyEdits(e);
}

void sPreencheStatusAjuste()
{
    UiEdits e;
    // The shown and hidden ranges together cover panels 1 to 12, so no panel of the previous
    // module stays visible.
    showPanels(e, 1, 6);
    hidePanels(e, 7, 12);
    e.panelText(1, " Tr no IMD: " + num::generalText(gDadosAjuste.gTempRodaMedia) + "°C ");
    e.panelText(2, " Tc no IMD: " + num::generalText(gDadosAjuste.gTempCaixaMedia) + "°C ");
    e.panelText(3, " Tc máx: " + num::generalText(gDadosAjuste.gTempCaixaMax) + "°C ");
    // The material texts are kept in the project record: driving wheel 108,
    // driven wheel 109, housing 106.
    e.panelText(4, " Mat motora: " + gDadosProjeto[108] + " ");
    e.panelText(5, " Mat movida: " + gDadosProjeto[109] + " ");
    e.panelText(6, " Mat caixa: " + gDadosProjeto[106] + " ");
    applyEdits(e);
}

// --- centre distance -----------------------------------------------------------

void sMontaCaixaDadosDistCen()
{
    // Both the data box and the status bar are filled here, since they depend on the same function
    // number, gFuncaoPar. Functions 0 to 3 index the caption table and the panel table alike, so
    // their entries must stay in the same order.
    UiEdits e;
    BoxEdits box(e, "frmA", "cmdAAltera");
    const uint8_t funcao = gOpcoes.gFuncaoPar;
    static const char* const kCaption[] = {"Fator de deslocamento do perfil", "Somatória de x1 e x2  (x1+x2)",
                                           "Espessuras circulares normais", "Propriedade de engrenamento"};
    static const char* const kPanel1[] = {" Função de x1 e x2 ", " Função de x1 + x2 ",
                                          " Função das Espessuras circulares normais dos dentes ",
                                          " Função da Propriedade de engrenamento "};
    // The number is unsigned, so one upper bound is enough to guard the table. Beyond 3 the button
    // keeps its caption and panel 1 is blanked.
    if (funcao <= 3)
        box.buttonCaption(5, kCaption[funcao]);
    // Functions 0 and 2 take one value per wheel, x1 and x2 or the two thicknesses, and so need
    // two labels. The sum and the meshing property are single values.
    const bool dois = funcao == 0 || funcao == 2;
    if (dois) {
        box.labelWidth(6, kLarguraEsquerdo);
        box.labelWidth(7, kLarguraDireito);
        box.labelVisible(7, true);
    } else {
        // Gives label 6 back the full width that a two-value function may have taken from it.
        box.labelWidth(6, kLarguraValor);
        box.labelVisible(7, false);
    }
    showPanels(e, 1, 3);  // panel 4 keeps what the module switch gave it
    e.panelText(1, funcao <= 3 ? kPanel1[funcao] : "");
    static const char* const kGrupo[] = {"3", "4 ou 5 ou 6", "7 ou 8 ou 9", "10 ou 11 ou 12"};
    const uint8_t grupo = gDadosTol.gGrupoQualidadeA;
    // The group is an index, not the quality itself: group 1 prints "4 ou 5 ou 6". A group above 3
    // leaves the place empty.
    e.panelText(2, std::string(" Qualidade = ") + (grupo <= 3 ? kGrupo[grupo] : "") + " ");
    e.panelText(3, " Série de Aa = " + std::to_string(gDadosTol.gClasseIso) + " js ");
    // With x1 and x2 both given, the transmission type plays no part in the calculation. For the
    // other functions 0 means slower or 1:1, and any other value means faster.
    if (funcao == 0)
        e.panelText(4, " Tipo de transmissão: Irrelevante para o cálculo ");
    else
        e.panelText(4, gOpcoes.gTipoTransmissao == 0 ? " Tipo de transmissão: Para mais lento ou 1:1 "
                                                      : " Tipo de transmissão: Para mais veloz ");
    hidePanels(e, 5, 12);
    applyEdits(e);
}

// --- diameters and angles ------------------------------------------------------

void sMontaCaixaDadosDiametros()
{
    // Works in four steps: hide and disable rows 1 to 8, show as many as the option needs, set the
    // captions, then place the labels. Row 0 is left out of the hiding loop, so an unknown option
    // leaves its visibility untouched.
    UiEdits e;
    BoxEdits box(e, "frmD", "cmdDAltera");
    const uint8_t op = gOpcoes.gOpcaoDiametros;
    for (int i = 1; i <= 8; ++i) {
        box.buttonVisible(i, false);
        box.labelVisible(i, false);
        box.buttonEnabled(i, false);
    }
    // Last button and last label shown by the option (-1: none beyond row 0).
    int lastButton = -1, lastLabel = -1;
    // Buttons and labels are counted separately because options 7 and 9 put two labels on one row.
    // Option 7 has one such row in view, hence 3 labels against 2 buttons. Option 9 has two, hence
    // 8 against 6.
    switch (op) {
    case 0: case 11: case 12: lastButton = lastLabel = 3; break;
    case 1: case 5: lastButton = lastLabel = 4; break;
    case 2: case 4: case 6: lastButton = lastLabel = 5; break;
    case 3: lastButton = lastLabel = 6; break;
    case 7: lastButton = 2; lastLabel = 3; break;
    case 8: lastButton = lastLabel = 8; break;
    case 9: lastButton = 6; lastLabel = 8; break;
    case 10: lastButton = lastLabel = 7; break;
    case 13: lastButton = lastLabel = 2; break;
    default: break;
    }
    for (int i = 0; i <= lastButton; ++i)
        box.buttonVisible(i, true);
    for (int i = 0; i <= lastLabel; ++i)
        box.labelVisible(i, true);

    // Captions of buttons 1, 2, 3, 5, 6, 7, 8 (null keeps the caption).
    struct Captions {
        // Button 4 has no field because no option changes its caption.
        const char *b1, *b2, *b3, *b5, *b6, *b7, *b8;
    };
    const char* const z = "Número de dentes";
    const char* const mn = "Módulo normal";
    const char* const beta = "Ângulo de hélice";
    const char* const x = "Fator de deslocamento do perfil";
    // Options 0, 1, 2, 4, 5 and 6 use this set unchanged; the others replace it as a whole.
    // Buttons 1, 2, 3 and 5 get a text from every option, so no caption of an earlier option
    // survives on them. Buttons 6 to 8 may be null, but an option that shows one of them must
    // supply its text, as 3, 8, 9 and 10 do.
    Captions c{z, mn, beta, x, nullptr, nullptr, nullptr};
    switch (op) {
    case 3: c = {z, mn, beta, "Espes circ normal no diâm prim", "Espes circ normal de cabeça", nullptr, nullptr}; break;
    case 7: c = {z, "Distância entre centros", beta, x, nullptr, nullptr, nullptr}; break;
    case 8:
        c = {z, mn, beta, x, "Diâmetro de cabeça", "Ângulo do chanfro de cabeça", "Comprim do chanfro de cabeça"};
        break;
    case 9: c = {z, mn, beta, x, "Diâm útil de cab da roda conj", nullptr, nullptr}; break;
    case 10: c = {z, mn, beta, x, "Diâmetro útil de pé", "Diâmetro útil de cabeça", nullptr}; break;
    case 11: c = {"Distância entre centros", "Diâm de cabeça da roda conj", "Folga de raiz mínima", x, nullptr,
                  nullptr, nullptr};
        break;
    case 12: c = {z, "Dimensão sobre cristas", "Espessura cordal de cabeça", x, nullptr, nullptr, nullptr}; break;
    case 13: c = {z, "Dimensão sobre raízes", beta, x, nullptr, nullptr, nullptr}; break;
    default: break;
    }
    // Ties each field to its button number; the step from 3 to 5 is where button 4 is left out.
    const std::pair<int, const char*> captions[] = {{1, c.b1}, {2, c.b2}, {3, c.b3}, {5, c.b5},
                                                    {6, c.b6}, {7, c.b7}, {8, c.b8}};
    for (auto [i, text] : captions)
        if (text)
            box.buttonCaption(i, text);

    // After each pair the label numbers run ahead of the rows. For option 9, labels 3, 4 and 5 go
    // to rows 2, 3 and 4, labels 6 and 7 to row 5, and label 8 to row 6, beside button 6. Option 7
    // uses the same placement but shows labels only up to 3.
    if (op == 7 || op == 9) {
        // z1 and z2 share row 1, x1 and x2 row 5.
        box.labelWidth(1, kLarguraEsquerdo);
        box.labelPlace(2, kLeftDireito, kLinhaCaixa, kLarguraDireito);
        box.labelTop(3, 2 * kLinhaCaixa);
        box.labelTop(4, 3 * kLinhaCaixa);
        box.labelTop(5, 4 * kLinhaCaixa);
        box.labelWidth(6, kLarguraEsquerdo);
        box.labelTop(6, 5 * kLinhaCaixa);
        box.labelPlace(7, kLeftDireito, 5 * kLinhaCaixa, kLarguraEsquerdo);
        box.labelTop(8, 6 * kLinhaCaixa);
    } else {
        // Resets all eight labels, hidden ones included, because options 7 and 9 narrow labels 1,
        // 2, 6 and 7 and shift the rest off their own rows.
        for (int i = 1; i <= 8; ++i)
            box.labelSingle(i, kLinhaCaixa * i);
    }
    applyEdits(e);
}

void sPreencheStatusDiametros()
{
    // Fourteen texts for options 0 to 13, in the order of the switches in
    // sMontaCaixaDadosDiametros.
    static const char* const kTexto[] = {
        " Diâmetro de referência ",
        " Diâmetro de base ",
        " Diâmetro de cabeça ",
        " Diâmetro de cabeça em função da espessura de cabeça ",
        " Diâmetro de pé ",
        " Diâmetro de ref. equivalente ",
        " Diâmetro de ref. deslocado ",
        " Diâmetro primitivo ",
        " Diâmetro Útil de cabeça ",
        " Diâmetro útil de pé ",
        " Diâmetros limites para alívios na cabeça e no pé do dente ",
        " Diâmetro de pé em função do diâmetro de cabeça da roda conjugada ",
        " Diâmetro de cabeça em função da dimensão sobre cristas ",
        " Diâmetro de pé em função da dimensão sobre raízes ",
    };
    statusOfOption(gOpcoes.gOpcaoDiametros, kTexto);
}

void sPreencheStatusAngulos()
{
    const char* base = gOpcoes.gOpcaoCalculoAng == 0 ? " Ângulo de hélice sobre o diâmetro de base correto"
                                                     : " Ângulo de hélice sobre o diâmetro de base aproximado";
    // Entry 3 is the only variable text: it names the exact or the approximate method according to
    // gOpcaoCalculoAng. The table is therefore built on every call and cannot be static.
    const char* const kTexto[] = {
        " Ângulo de perfil transversal ",
        " Ângulo de perfil transversal sobre o diâmetro de ref. ",
        " Ângulo de perfil normal sobre um círculo dado ",
        base,
        " Ângulo de hélice sobre o diâmetro de ref. deslocado ",
        " Ângulo de hélice sobre um círculo dado ",
        " Ângulo de desenvolvimento num círculo dado ",
        " Ângulo de hélice sobre o diâmetro de ref., função do ângulo de hélice sobre um círculo qualquer",
        " Ângulo de hélice de corte, para máquinas geradoras ",
    };
    statusOfOption(gOpcoes.gOpcaoAngulos, kTexto);
}

// --- thickness and profile shift -----------------------------------------------

void sMontaCaixaDadosEspes(int opcao)
{
    // Label i belongs to button i throughout this box, so no label is moved; options differ in
    // captions and in whether rows 6 and 7 are shown.
    UiEdits e;
    BoxEdits box(e, "frmEspes", "cmdEspesAltera");
    for (int i = 0; i <= 7; ++i) {
        box.buttonVisible(i, true);
        box.buttonEnabled(i, false);
    }
    for (int i = 0; i <= 7; ++i)
        box.labelVisible(i, true);
    static const char* const kPadrao[] = {"Número de dentes", "Módulo normal", "Angulo de hélice",
                                          "Angulo de perfil normal", "Fator de deslocamento do perfil"};
    // Option 0 renames buttons 1 to 5, so every other option, even an unknown one, writes the
    // standard captions back.
    if (opcao != 0)
        for (int i = 1; i <= 5; ++i)
            box.buttonCaption(i, kPadrao[i - 1]);
    switch (opcao) {
    // Number of teeth and helix angle are not asked for here. The remaining inputs move up two
    // places, so button 1 is the module instead of the number of teeth, and five rows hold them
    // all.
    case 0: {
        static const char* const kCaptions[] = {"Módulo normal", "Angulo de perfil normal",
                                                "Fator de deslocamento do perfil", "Afastamento Anse",
                                                "Tolerância Tsn"};
        for (int i = 1; i <= 5; ++i)
            box.buttonCaption(i, kCaptions[i - 1]);
        for (int i : {6, 7}) {
            box.buttonVisible(i, false);
            box.labelVisible(i, false);
        }
        break;
    }
    case 1:
        box.buttonCaption(6, "Número k de dentes a medir");
        box.buttonCaption(7, "Dimensão W (sobre k dentes)");
        break;
    case 2:
    case 5:
        box.buttonCaption(6, "Diâmetro das esferas");
        box.buttonCaption(7, opcao == 2 ? "Dimensão M (sobre esferas)" : "Dimensão M (entre esferas)");
        // This layout step also changes calculation state: gGeo.gExt selects external or internal
        // toothing and is what sPreencheStatusDimM reads. The other options leave the value as
        // they find it.
        gGeo.gExt = opcao == 2 ? "Ext" : "Int";
        break;
    case 3:
    case 4:
        box.buttonCaption(6, "Espessura circular normal em d");
        box.buttonCaption(7, opcao == 3 ? "Diâmetro para calcular a espes." : "Diâmetro de cabeça efetivo");
        break;
    default: break;
    }
    applyEdits(e);
}

void sPreencheStatusEspes()
{
    // Indexed by the same option number as sMontaCaixaDadosEspes; entry 5 is the internal
    // counterpart of entry 2.
    static const char* const kTexto[] = {
        " Espessuras circulares normais dos dentes teórica, inferior e superior ",
        " Espessura circular normal do dente em função da dimensão W (sobre dentes) ",
        " Espessura circular normal do dente em função da dimensão M (sobre esferas) ",
        " Espessura circular normal do dente calculado sobre um círculo dado ",
        " Espessura cordal normal do dente e altura correspondente a partir do diâmetro de cabeça ",
        " Dimensão circular normal do vão em função da dimensão M (entre esferas) ",
    };
    statusOfOption(gOpcoes.gOpcaoEspes, kTexto);
}

void sPreencheStatusDeslPerfil()
{
    // Seven texts for options 0 to 6. Entries 1 and 2 are each written as two adjacent literals
    // that the compiler joins; a comma between the halves would shift every later text by one
    // option.
    static const char* const kTexto[] = {
        " Fator de deslocamento do perfil de produção em função da espessura do dente (xE) ",
        " Fator de deslocamento do perfil em função da distância entre centros e do deslocamento de perfil da "
        "roda conjugada (x1) ",
        " Fator de deslocamento do perfil de ambas as rodas em função da distância entre centros e das "
        "espessuras dos dentes (x1 e x2) ",
        " Fator de deslocamento do perfil de ambas as rodas em função da somatória dos deslocamentos (x1 e x2) ",
        " Somatória dos fatores de deslocamentos dos perfís em função da distância entre centros (x1 + x2)",
        " Somatória dos fatores de deslocamentos dos perfís em função da propriedade de engrenamento (x1 + x2) ",
        " Fator de deslocamento do perfil em função da espessura e do afastamento Asne do dente (x) ",
    };
    statusOfOption(gOpcoes.gOpcaoDesloc, kTexto);
}

} // namespace zarv::workflow
