// Data box of the angle and profile-shift modules: captions of buttons 1 to 6
// and the rows of labels 1 to 8 by the option of the module's menu.
#include <array>
#include <utility>
#include <vector>

#include "core/state/ProgramState.h"
#include "core/workflow/BoxEdits.h"
#include "core/workflow/DataBoxes.h"
#include "core/workflow/ModuleSetup.h"
#include "core/workflow/NavigationHost.h"

namespace zarv::workflow {

namespace {

// What one option changes against the plain box of six buttons and eight labels. A button can own
// two labels, so there may be more labels than captions.
struct Layout {
    std::vector<const char*> captions;  // buttons 1, 2, ...; the rest hidden
    int visibleLabels;                  // labels 1 to n shown
    // Label numbers {left, right} that share a row. They are applied in list order, because a
    // later pair builds on rows the earlier one has already moved.
    std::vector<std::pair<int, int>> pairs;
    bool labelEightFollows = false;  // label 8 one row below label 7
};

const char* const kFuncaoDe = "Função de...";
const char* const kNumDentes = "Número de dentes";
const char* const kModulo = "Módulo normal";
const char* const kHelice = "Ângulo de hélice";
const char* const kPerfil = "Ângulo de perfil";
const char* const kDesloc = "Fator de deslocamento do perfil";
const char* const kDiamAngulo = "Diâmetro para calcular o ângulo";

// Chooses the layout by menu option and, for options 0, 1 and 3, by the sub-option. An option
// above 8 returns false with l untouched, and the caller then keeps the plain rows and sets no
// captions.
bool angleLayout(uint8_t opcao, uint8_t sub, Layout& l)
{
    switch (opcao) {
    case 0:
        l = sub == 0 ? Layout{{kFuncaoDe, kHelice, kPerfil}, 3, {}}
                     : Layout{{kFuncaoDe, "Evoluta do âng de perfil"}, 2, {}};
        return true;
    case 1:
        // Two pairs fit eight labels beside six buttons: {2, 3} puts labels 2 and 3 on row 2 and
        // labels 4 to 7 on rows 3 to 6, then {7, 8} brings label 8 up to row 6.
        if (sub == 0)
            l = {{kFuncaoDe, kNumDentes, kModulo, kHelice, kPerfil, kDesloc}, 8, {{2, 3}, {7, 8}}};
        else
            l = {{kFuncaoDe, kNumDentes, kModulo, kHelice, kPerfil,
                  sub == 1 ? "Somatória de x1 e x2 (x1+x2)" : "Distância entre centros"},
                 7,
                 {{2, 3}}};
        return true;
    case 2:
    case 5: l = {{kNumDentes, kModulo, kHelice, kPerfil, kDesloc, kDiamAngulo}, 6, {}}; return true;
    case 3:
        l = sub == 0 ? Layout{{"Medido sobre...", kHelice, kPerfil}, 3, {}}
                     : Layout{{"Medido sobre...", kNumDentes, kModulo, kHelice, "Diâmetro de base aproximado"}, 5, {}};
        return true;
    case 4: l = {{kNumDentes, kModulo, kHelice, kDesloc}, 4, {}}; return true;
    case 6: l = {{kNumDentes, kModulo, kHelice, kPerfil, kDiamAngulo}, 5, {}}; return true;
    case 7: l = {{kNumDentes, kModulo, kHelice, kDiamAngulo}, 4, {}}; return true;
    case 8: l = {{kHelice, kPerfil, "Ângulo do flanco do caracol"}, 3, {}}; return true;
    default: return false;
    }
}

// Same contract as angleLayout but without a sub-option: options 0 to 6 fill l, a higher one
// returns false.
bool shiftLayout(uint8_t opcao, Layout& l)
{
    const char* const tipo = "Tipo de transmissão";
    switch (opcao) {
    case 0: l = {{kModulo, "Ângulo de perfil normal", "Espessura circular normal"}, 3, {}}; return true;
    case 1:
        l = {{kNumDentes, kModulo, kHelice, kPerfil, "Fator x da roda conjugada", "Distância entre centros"},
             7,
             {{1, 2}}};
        return true;
    case 2:
        // Label 8 stands alone below the pair {6, 7}. After {1, 2} labels 6 and 7 are on rows 5
        // and 6; {6, 7} lifts label 7 to row 5, and the final flag sets label 8 on row 6, beside
        // button 6.
        l = {{kNumDentes, kModulo, kHelice, kPerfil, "Espessura circular normal", "Distância entre centros"},
             8,
             {{1, 2}, {6, 7}},
             true};
        return true;
    case 3: l = {{tipo, kNumDentes, kModulo, kHelice, kPerfil, "Soma dos fatores x"}, 7, {{2, 3}}}; return true;
    case 4: l = {{tipo, kNumDentes, kModulo, kHelice, kPerfil, "Distância entre centros"}, 7, {{2, 3}}}; return true;
    case 5:
        l = {{tipo, kNumDentes, kModulo, kHelice, kPerfil, "Propriedade de engrenamento"}, 7, {{2, 3}}};
        return true;
    case 6:
        l = {{kModulo, "Ângulo de perfil normal", "Espessura circular normal", "Afastamento Asne"}, 4, {}};
        return true;
    default: return false;
    }
}

} // namespace

// Returns for a module other than these two before collecting an edit. The edits are gathered in e
// and handed over together at the end.
void sMontaCaixaDadosAngDesl()
{
    const bool angulos = gModulo == "Angulos";
    if (!angulos && gModulo != "DeslPerfil")
        return;
    UiEdits e;
    BoxEdits box(e, angulos ? "frmAng" : "frmDesloc", angulos ? "cmdAngAltera" : "cmdDeslocAltera");

    // Plain rows first: every button and label shown, label i on row i.
    std::array<int, 9> top{}, left{}, width{};
    for (int i = 1; i <= 6; ++i)
        box.buttonVisible(i, true);
    for (int i = 1; i <= 8; ++i) {
        top[i] = kLinhaCaixa * i;
        left[i] = kLeftValor;
        width[i] = kLarguraValor;
    }

    Layout l;
    const bool known = angulos ? angleLayout(gOpcoes.gOpcaoAngulos, gOpcoes.gOpcaoCalculoAng, l)
                               : shiftLayout(gOpcoes.gOpcaoDesloc, l);
    std::array<bool, 9> shown{};
    shown.fill(true);
    if (known) {
        // The captions decide the number of buttons: three captions hide buttons 4 to 6. This must
        // come after the show edits queued above, which it overrides.
        for (int i = 1; i <= 6; ++i) {
            if (i <= static_cast<int>(l.captions.size()))
                box.buttonCaption(i, l.captions[i - 1]);
            else
                box.buttonVisible(i, false);
        }
        for (int i = 1; i <= 8; ++i)
            shown[i] = i <= l.visibleLabels;
        // A pair shares the row of its left label; the labels below move up one row.
        for (auto [a, b] : l.pairs) {
            width[a] = kLarguraEsquerdo;
            top[b] = top[a];
            left[b] = kLeftDireito;
            width[b] = kLarguraDireito;
            // Starts at b, whose row was just set, and rebuilds the rows downwards as far as label
            // 7. Label 8 keeps row 8 unless a pair or labelEightFollows places it.
            for (int k = b; k <= 6; ++k)
                top[k + 1] = top[k] + kLinhaCaixa;
        }
        if (l.labelEightFollows)
            top[8] = top[7] + kLinhaCaixa;
    }
    for (int i = 1; i <= 8; ++i) {
        box.labelVisible(i, shown[i]);
        box.labelPlace(i, left[i], top[i], width[i]);
    }

    if (angulos && gOpcoes.gOpcaoAngulos == 3)
        e.panelText(1, gOpcoes.gOpcaoCalculoAng == 0 ? " Ângulo de hélice sobre o diâmetro de base correto"
                                                     : " Ângulo de hélice sobre o diâmetro de base aproximado");
    applyEdits(e);
}

} // namespace zarv::workflow
