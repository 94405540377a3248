/*
 * Holds the state and commands behind the tool window: its titles and buttons, zoom, pan, hob
 * blades and starts, and the switch between profile and generation view. Most commands change a
 * program-wide value and then redraw through sDesenhaFerramenta, which recomputes the tool from
 * those values. The window title decides which wheel is meant, and fRoda1 turns it into the flag
 * that the commands carry.
 */
#include "core/drawing/ToolWindow.h"

#include <cmath>

#include "core/drawing/ProfileGeneration.h"
#include "core/drawing/ToolProfile.h"
#include "core/math/ModuleSeries.h"
#include "core/platform/Messages.h"
#include "core/platform/WindowService.h"
#include "core/state/ProgramState.h"
#include "core/workflow/NavigationHost.h"
#include "core/workflow/UiEdits.h"

namespace zarv {

namespace {

bool epicicloidal() { return gModulo == "jdr" && gDadosJogo.gTipoTrem == 4; }

void desenha(bool roda1) { sDesenhaFerramenta(roda1); }

} // namespace

JanelaFerramenta fCarregaFerramenta()
{
    JanelaFerramenta j;
    if (epicicloidal()) {
        j.titulo = "Solar";
        j.botaoRoda = "Planetária";
    } else {
        j.titulo = "Motora";
        j.botaoRoda = "Mo&vida";
    }
    j.dentroDes = gModulo == "Des";
    j.okVisivel = j.dentroDes;
    j.rodaVisivel = !j.dentroDes;
    const bool umaRoda = gModulo == "agm" && gOpcoes.gOpcaoAGM == 0;
    const bool cremalheira = (gModulo == "ccc" && gPastas.gSetup[19] == "1") ||
                             (gModulo == "cgc" && gPastas.gSetupCGC[7] == "1") ||
                             (gModulo == "jdr" && gDadosJogo.gTipoTrem == 6);
    j.rodaHabilitada = !umaRoda && !cremalheira;
    j.dnfPermitido = gModulo != "Des" && gModulo != "agm";
    // Loading the window discards blade and start numbers chosen earlier.
    sLaminasPadrao();
    return j;
}

std::string fCaptionPerfilRef()
{
    return fModuloFerramenta() != gGeo.gModuloNormal ? "Perfil de referência - Long Lead" : "Perfil de referência";
}

// Titles must match these texts exactly; any other title means wheel 2.
bool fRoda1(const std::string& titulo) { return titulo == "Motora" || titulo == "Solar"; }

// The button names the wheel a further click would return to, so title and caption change
// together: from "Motora" the title becomes "Movida" and the button "Mo&tora".
TrocaRoda fTrocaRoda(const std::string& atual)
{
    if (epicicloidal())
        return atual == "Planetária" ? TrocaRoda{"Solar", "&Planet"} : TrocaRoda{"Planetária", "&Solar"};
    return atual == "Movida" ? TrocaRoda{"Motora", "Mo&vida"} : TrocaRoda{"Movida", "Mo&tora"};
}

void sComandoFerramenta(ComandoFerramenta c, bool roda1)
{
    auto& d = gDadosDes;
    const float passo = gGeo.gModuloNormal;
    switch (c) {
    case ComandoFerramenta::ZoomMais:
        // gJanelaXMin comes from the last drawing and already contains the zoom. Without pans, a
        // left edge of -3.375 and steps of 0.6 allow -0.6, -1.2 and -1.8, then the message
        // appears, before the window can turn inside out.
        if (d.gJanelaXMin - d.gNivelZoom < 0) {
            d.gNivelZoom -= 0.3f * passo;
        } else {
            platform::msgBox("Ampliação máxima", "Zarvell Info", platform::Icon::Information);
            return;
        }
        break;
    case ComandoFerramenta::ZoomMenos: d.gNivelZoom += 0.3f * passo; break;
    case ComandoFerramenta::Tamanho: d.gNivelZoom = 0; break;
    case ComandoFerramenta::Padrao:
        d.gNivelZoom = 0;
        d.gPanAcima = d.gPanAbaixo = d.gPanDireita = d.gPanEsquerda = 0;
        break;
    // The four pans only grow; sJanelaFerramenta uses the difference of opposite ones. Moving the
    // window down makes the picture go up.
    case ComandoFerramenta::Cima: d.gPanAcima += 0.2f * passo; break;
    case ComandoFerramenta::Baixo: d.gPanAbaixo += 0.2f * passo; break;
    case ComandoFerramenta::Direita: d.gPanDireita += 0.2f * passo; break;
    case ComandoFerramenta::Esquerda: d.gPanEsquerda += 0.2f * passo; break;
    // These circles appear in the generation view alone.
    case ComandoFerramenta::Dna: d.gBotaoDnaFerr = d.gBotaoDnaFerr == -1 ? 0 : -1; break;
    case ComandoFerramenta::Dnf: d.gBotaoDnfFerr = d.gBotaoDnfFerr == -1 ? 0 : -1; break;
    }
    desenha(roda1);
}

void sModoFerramenta(bool geracao, bool roda1)
{
    gEstado.gPedidoDesenho = geracao ? -1 : 0;
    desenha(roda1);
}

void sEntradasFerramenta(int n, bool roda1)
{
    // Limited before narrowing: 300 would otherwise wrap to 44 in eight bits.
    gPerfilRef.gEntradasFerramenta = static_cast<uint8_t>(n < 1 ? 1 : (n > 5 ? 5 : n));
    desenha(roda1);
}

void sUmaEntradaFerramenta() { gPerfilRef.gEntradasFerramenta = 1; }

void sLaminasFerramenta(int n, bool roda1)
{
    // At least one blade, since the angle between cuts is divided by this number.
    gDadosDes.gNumLaminas = static_cast<uint8_t>(n < 1 ? 1 : (n > 20 ? 20 : n));
    desenha(roda1);
}

uint32_t fCorLaminas(int n) { return n >= 8 && n <= 16 ? 0xFFFFFF : 0xFF0000; }

void sOkFerramenta()
{
    sGeraPerfis(gGeo.gAnguloHelice, gGeo.gAnguloPressao, 0);
    // Cleared last, so the next sPerfilReferencia run goes on to the point set instead of the
    // generation view.
    gEstado.gPedidoDesenho = 0;
}

void sNavegaResultadoFerramenta(bool proximo)
{
    platform::windows().unload(kFrmFerramenta);
    workflow::UiEdits e;
    e.on("frmSelecaoRes", proximo ? "optResGeo" : "optResDesenho").select = true;
    workflow::applyEdits(e);
}

} // namespace zarv
