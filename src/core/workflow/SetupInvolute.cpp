// Involutometry: the profile kind code of the hob's reference profile, the
// highlighting of the chosen options, the layout of the data box frmPermuta
// and the status bar.
#include <array>

#include "core/state/ProgramState.h"
#include "core/workflow/BoxEdits.h"
#include "core/workflow/DataBoxes.h"
#include "core/workflow/ModuleSetup.h"
#include "core/workflow/NavigationHost.h"
#include "core/workflow/SetupCommon.h"

namespace zarv::workflow {

namespace {

constexpr int32_t kAmarelo = 65535;  // a chosen option (red 255, green 255)
constexpr int32_t kOliva = 32896;    // any other (red 128, green 128)

// The options of each code: chamfering, without protuberance, tangent,
// parallel, stock (each compared with exactly 1 or 0).
constexpr std::array<std::array<uint8_t, 5>, 12> kCodigos = {{
    {1, 1, 0, 0, 1},
    {1, 1, 0, 0, 0},
    {1, 0, 1, 0, 1},
    {1, 0, 1, 0, 0},
    {1, 0, 0, 1, 0},
    {1, 0, 0, 1, 1},
    {0, 1, 0, 0, 1},
    {0, 1, 0, 0, 0},
    {0, 0, 1, 0, 1},
    {0, 0, 1, 0, 0},
    {0, 0, 0, 1, 0},
    {0, 0, 0, 1, 1},
}};

} // namespace

void sCodificaPerfilRef()
{
    const PerfilReferencia& p = gPerfilRef;
    const std::array<uint8_t, 5> opcoes = {p.gCaracolChanfrar, p.gSemProtuberancia, p.gProtubTangente,
                                           p.gProtubParalela, p.gSobremetal};
    for (std::size_t c = 0; c < kCodigos.size(); ++c)
        if (opcoes == kCodigos[c])
            gDadosInv.gTipoPerfilFerr = static_cast<uint8_t>(c + 1);
    // No match: the code keeps its former value.
}

void sMontaCaixaPerfilRef()
{
    sCodificaPerfilRef();
    UiEdits e;
    BoxEdits box(e, "frmPermuta", "cmdPermutaAltera");
    for (int i = 0; i <= 16; ++i) {
        box.buttonVisible(i, true);
        box.labelVisible(i, true);
        box.buttonTop(i, kLinhaCaixa * i);
        box.labelTop(i, kLinhaCaixa * i);
    }
    const int codigo = gDadosInv.gTipoPerfilFerr;
    if (codigo >= 1 && codigo <= 12) {
        const auto& o = kCodigos[codigo - 1];
        // Picture box i stands for option i of the code.
        for (int i = 0; i < 5; ++i)
            e.on("frmProtubFuncao", "pctProtub", i).backColor = o[i] == 1 ? kAmarelo : kOliva;
        std::array<bool, 17> visivel{};
        visivel.fill(true);
        if (o[0] != 1)
            visivel[10] = visivel[11] = false;  // chamfer height and angle
        if (o[1] == 1)
            visivel[12] = visivel[13] = visivel[14] = false;  // protuberance, its height and angle
        if (o[4] != 1)
            visivel[16] = false;  // stock per flank
        for (int i = 0, row = 0; i <= 16; ++i) {
            if (!visivel[i]) {
                box.buttonVisible(i, false);
                box.labelVisible(i, false);
                continue;
            }
            if (row != i) {
                box.buttonTop(i, kLinhaCaixa * row);
                box.labelTop(i, kLinhaCaixa * row);
            }
            ++row;
        }
    }
    applyEdits(e);
}

void sPreencheStatusInv()
{
    UiEdits e;
    const PerfilReferencia& p = gPerfilRef;
    for (int i = 1; i <= 3; ++i)
        e.panelMinWidth(i, kLarguraMinimaPainel);
    showPanels(e, 1, 3);
    e.panelText(1, p.gCaracolChanfrar == 1 ? " Caracol para chanfrar: Sim " : " Caracol para chanfrar: Não ");
    if (p.gSemProtuberancia == 1) {
        e.panelText(2, " Protuberância: Não ");
        gDadosInv.gProtuberancia = 0;
    }
    if (p.gProtubTangente == 1) {
        e.panelText(2, " Protuberância: Tipo tangente ");
        gDadosInv.gProtuberancia = 1;
    }
    if (p.gProtubParalela == 1) {
        e.panelText(2, " Protuberância: Tipo paralela ");
        gDadosInv.gProtuberancia = 2;
    }
    e.panelText(3, p.gSobremetal == 1 ? " Sobremetal: Sim " : " Sobremetal: Não ");
    hidePanels(e, 4, 12);
    applyEdits(e);
}

} // namespace zarv::workflow
