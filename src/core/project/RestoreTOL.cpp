#include "core/project/RestoreTOL.h"

#include <optional>
#include <string>
#include <utility>

#include "core/loadcap/EntradasCCC.h"
#include "core/numeric/NumberText.h"
#include "core/pair/ModuloNormal.h"
#include "core/pair/SetupCGC.h"
#include "core/project/FileValuesScope.h"
#include "core/project/RestoreCGC.h"
#include "core/platform/WindowService.h"
#include "core/state/ProgramState.h"
#include "core/tolerances/DeviationResults.h"
#include "core/tolerances/GearDeviations.h"
#include "core/tolerances/InvolutePattern.h"
#include "core/tolerances/ToleranceFamilies.h"
#include "core/tolerances/ToleranceModule.h"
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

// The steps whose boxes show limits worked out from the steps before them,
// each value within the limits its box shows for the file's values before
// it: the module (after the teeth and the pressure angle), the start of the
// inspection (the base diameter up to mn (z / cos b + 4)) and its end (from
// the start plus 2 mn up to the pointed tip of the wheel the start gives),
// the face width and the quality.
bool caixasTOLAceitas(const ProjectSlots& slots)
{
    FileValuesScope arquivo(slots);
    gModulo = "tol";
    const dialogs::LimitesModulo m = dialogs::fLimitesModulo();
    const dialogs::ShownLimits tm = dialogs::showLimits(m.inferior, m.superior, "#0.000");
    if (!dentroDaCaixa(slots, 118, tm.lower, tm.upper, "tol", {131, 17}))
        return false;
    sGeometriaRodaTOL();
    if (!slots[57].empty() || !slots[53].empty()) {
        const std::optional<LimitesInspecao> inicio = fLimitesInspecao(0, std::nullopt);
        if (!inicio)
            return recusaValor(57, "não pode ser aceito: os valores antes dele não deixam diâmetro de controle");
        if (!dentroDaCaixa(slots, 57, inicio->textoInferior, inicio->textoSuperior, "tol", {131, 118, 12, 17}))
            return false;
        const std::optional<LimitesInspecao> fim = fLimitesInspecao(1, slotNumero(slots, 57));
        if (!fim)
            return recusaValor(53, "não pode ser aceito: o início do controle não deixa diâmetro de fim");
        if (!dentroDaCaixa(slots, 53, fim->textoInferior, fim->textoSuperior, "tol", {131, 118, 12, 17, 57}))
            return false;
    }
    const dialogs::ShownLimits b = dialogs::fLimitesLargura();
    return dentroDaCaixa(slots, 104, b.lower, b.upper, "tol", {}) && slotInteiroEntre(slots, 145, 3, 12);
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
    return caixasTOLAceitas(slots);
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
    // The wheel derived as the helix box's OK derived it, to the last bit.
    sGeometriaRodaTOL();
    gDadosTol.gQualidadeTolerancia = static_cast<uint8_t>(gDadosTol.gQualidade);
    gDadosTol.gGrupoEnsaio = num::wholeInRange<uint8_t>(num::parseNumber(gPastas.gSetupTOL[1]), 0, 2).value_or(1);

    if (!sCalculaResultadosTOL())
        return v;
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
