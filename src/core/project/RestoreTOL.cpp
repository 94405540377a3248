#include "core/project/RestoreTOL.h"

#include <cmath>

#include "core/math/RootFillet.h"
#include "core/numeric/NumberText.h"
#include "core/pair/SetupCGC.h"
#include "core/project/RestoreCGC.h"
#include "core/platform/WindowService.h"
#include "core/state/ProgramState.h"
#include "core/tolerances/DeviationResults.h"
#include "core/tolerances/GearDeviations.h"
#include "core/tolerances/InvolutePattern.h"
#include "core/tolerances/ToleranceFamilies.h"
#include "core/workflow/ModuleSetup.h"
#include "core/workflow/NavigationHost.h"

namespace zarv::project {

namespace {

constexpr const char* kCaixa = "frmTOL";
constexpr const char* kRotulos = "lblCxDados";
constexpr const char* kBotoes = "cmdTOLAltera";

void label(workflow::UiEdits& e, int index, const std::string& text) { e.caption(kCaixa, kRotulos, index, text); }

void angle(workflow::UiEdits& e, int index, float value, int unit, const char* stem)
{
    angleRowEdits(e, kCaixa, kRotulos, kBotoes, index, index, value, unit, stem);
}

} // namespace

bool fValoresTOLAceitos(const ProjectSlots& slots)
{
    if (!fDadosParAceitos(slots, false))
        return false;
    // Slots 248 to 250: lines 4, 5 and 7 of the complete geometry's configuration.
    constexpr std::pair<int, std::size_t> kLinhas[] = {{248, 3}, {249, 4}, {250, 6}};
    for (const auto& [slot, linha] : kLinhas)
        if (!dialogs::fLinhaSetupCGCAceita(linha, slots[static_cast<std::size_t>(slot)]))
            return recusaValor(slot, slot == 250 ? "deve ser uma qualidade da roda master de 1 a 4"
                                                 : "não é um grupo que a janela de configuração ofereça");
    const double z = slotNumero(slots, 131), mn = slotNumero(slots, 118), cb = std::cos(slotNumero(slots, 12));
    return slots[53].empty() || slotAcima(slots, 53, 0, (z / cb + 12) * mn + 0.001);
}

RestoreView sRestauraTOL()
{
    RestoreView v;
    v.moduleKey = "tol";
    v.toolbarButton = 29;
    gModulo = "tol";

    {
        workflow::UiEdits paineis;
        preparePanels(paineis, 1, 3);
        workflow::applyEdits(paineis);
    }
    workflow::sPreencheStatusTOL();

    auto& g = gGeo;
    workflow::UiEdits e;
    label(e, 0, "Barra de Status");
    label(e, 1, num::formatMask(g.gNumDentes1, "##0"));
    angle(e, 2, g.gAnguloPressao, gUnidAng.gUnidAngPressao, "Angulo de perfil normal");
    label(e, 3, num::formatMask(g.gModuloNormal, "#0.000"));
    angle(e, 4, g.gAnguloHelice, gUnidAng.gUnidAngHelice, "Angulo de hélice");
    label(e, 5, num::formatMask(g.gDiamUtilPe1, "####0.0"));
    label(e, 6, num::formatMask(g.gDiamUtilCab1, "####0.0"));
    label(e, 7, num::formatMask(g.gLargura1, "###0.0"));
    label(e, 8, num::formatMask(gDadosTol.gQualidade, "##0"));
    for (int b = 0; b <= 7; ++b)
        e.enabled(kCaixa, kBotoes, b, true);
    workflow::applyEdits(e);

    g.gLarguraDentado = g.gLargura1;
    if (gDadosAjuste.gDistMancais == 0)
        gDadosAjuste.gDistMancais = static_cast<float>(num::roundDecimals(1.2 * g.gLargura1, 1));
    if (gEntCap.gTemperaturaRodas == 0)
        gEntCap.gTemperaturaRodas = 50;
    const double cb = std::cos(static_cast<double>(g.gAnguloHelice));
    g.gDiamRef1 = static_cast<float>(static_cast<double>(g.gModuloNormal) * g.gNumDentes1 / cb);
    g.gAnguloPressaoT = static_cast<float>(fAngTransversal(g.gAnguloPressao, g.gAnguloHelice));
    g.gRaioBase1 = static_cast<float>(static_cast<double>(g.gModuloNormal) * g.gNumDentes1 / cb *
                                      std::cos(static_cast<double>(g.gAnguloPressaoT)) / 2);
    gDadosTol.gQualidadeTolerancia = static_cast<uint8_t>(gDadosTol.gQualidade);
    gDadosTol.gGrupoEnsaio = num::wholeInRange<uint8_t>(num::parseNumber(gPastas.gSetupTOL[1]), 0, 2).value_or(1);

    if (fRecusaForaDasTabelas())
        return v;
    for (int i = 0; i <= 17; ++i)
        sCalculaDesvio(i, gDadosTol.gQualidade);
    sPreparaPadroesTOL();
    // The pattern and the relief the file keeps print as they were shown,
    // with the labels the pattern window keeps (a file written before they
    // were kept has neither: the defaults stand).
    if (!gDadosProjeto[411].empty())
        gDadosTol.gCaPadraoEv = fCaDoPadrao(gDadosTol.gCa, gDadosTol.gPadraoEvAtual);
    if (!gDadosProjeto[308].empty()) {
        gDadosTol.gPadraoEvAplicado1 = static_cast<uint8_t>(fPadraoGuardado(1));
        sRotulosPadraoEvReabertos(1);
    }
    sMostraTolerancias();
    platform::windows().show("frmResTol");
    return v;
}

} // namespace zarv::project
