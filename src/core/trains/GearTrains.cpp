/*
 * Carries the choice of a gear-train kind, and of its total ratio, into the program-wide values,
 * the project slots and the data box, then calls the kind's step router. sOkJDRFuncao must come
 * first, because the ratio limits and sOkRelacaoJDR branch on the gTipoTrem it stores. A ratio
 * taken for kinds 0, 1 or 4 leads to the next step, and a tooth range that cannot give it leads
 * back through sRecusaFaixaDentes to step 2. The captions, box names and routers share the kind
 * number as index, so they must keep the same order.
 */
#include "core/trains/GearTrains.h"

#include <cmath>

#include "core/math/PairGeometry.h"
#include "core/numeric/NumberText.h"
#include "core/platform/Messages.h"
#include "core/platform/WindowService.h"
#include "core/state/ProgramState.h"
#include "core/trains/RatioSearch.h"
#include "core/workflow/InputUtilities.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/ModuleSetup.h"
#include "core/workflow/NavigationHost.h"
#include "core/workflow/RouterTable.h"
#include "core/workflow/UiEdits.h"

namespace zarv::trains {

// The position of a text is the kind number kept in slot 329, so reordering the texts would make a
// stored project name another kind.
const char* const kOpcoesTrem[kTiposTrem] = {
    "Um estágio ( Função da relação de transmissão ) ",
    "Dois estágios  ( Função da relação de transmissão ) ",
    " Um estágio  ( Função da relação de transmissão e da Distância entre centros ) ",
    " Dois estágios  ( Aplicados em variadores com engrenagens substituíveis ) ",
    " Epicicloidal  ( Aplicado em sistema planetário de redução )",
    "Um a três estágios ( Aplicados em variadores escalonados de velocidade )",
    "Pinhão e cremalheira ( Função do deslocamento da cremalheira )",
};

namespace {

constexpr int kSlotTipo = 329;
constexpr int kSlotLinhaTabela = 343;
constexpr int kSlotRelacao = 158;
constexpr const char* kBotoes = "cmdJDRAltera";
constexpr const char* kRotulos = "lblCxDados";

std::optional<int> tipoDoTexto(const std::string& t)
{
    // The tests come before the cast, so only a whole number from 0 to 6 reaches it: "4" gives 4,
    // while "4.5", "7" and an empty text give no value.
    const auto v = num::parseWholeText(t);
    if (t.empty() || !v || !std::isfinite(*v) || *v != std::floor(*v) || *v < 0 || *v >= kTiposTrem)
        return std::nullopt;
    return static_cast<int>(*v);
}

const char* caixaDoTipo(int tipo)
{
    // Kinds 0 and 1 share one box, as they share one router; a kind outside 0 to 6 gives null.
    switch (tipo) {
    case 0:
    case 1: return "frmJDR0";
    case 2: return "frmJDR2";
    case 3: return "frmJDR3";
    case 4: return "frmJDR4";
    case 5: return "frmJDRVB1";  // the variator type may move the module to another box
    case 6: return "frmJDR6";
    default: return nullptr;
    }
}

const char* roteadorDoTipo(int tipo)
{
    static const char* const kRoteador[kTiposTrem] = {"sNavegaJDR0", "sNavegaJDR0", "sNavegaJDR2", "sNavegaJDR3",
                                                      "sNavegaJDR4", "sNavegaJDR5", "sNavegaJDR6"};
    return tipo >= 0 && tipo < kTiposTrem ? kRoteador[tipo] : nullptr;
}

} // namespace

std::optional<int> fTipoTremGuardado() { return tipoDoTexto(gDadosProjeto[kSlotTipo]); }
std::optional<int> fTipoTremDoTexto(const std::string& texto) { return tipoDoTexto(texto); }

void sOkJDRFuncao(int tipo)
{
    if (tipo < 0 || tipo >= kTiposTrem)
        return;
    // The row chosen last belongs to the table of the kind stored before: the
    // epicyclic train forgets it always, any kind when it is not that kind.
    const bool outroTipo = fTipoTremGuardado() != tipo;
    // fTipoTremGuardado reads the slot and the ratio functions read gTipoTrem, so both must change
    // together, and only after outroTipo has been taken from the old slot.
    gDadosJogo.gTipoTrem = static_cast<uint8_t>(tipo);
    gDadosProjeto[kSlotTipo] = std::to_string(tipo);
    workflow::sPreencheStatusJDR();
    auto& w = platform::windows();
    // Only the kind's box stays: the three-group box of the module start and
    // any box of an earlier kind would otherwise come back over it.
    const char* caixa = caixaDoTipo(tipo);
    workflow::sMostraSoCaixaJDR(caixa);
    workflow::UiEdits e;
    e.caption(caixa, kRotulos, 0, "Barra de Status");
    e.enabled(caixa, kBotoes, 0, true);
    workflow::applyEdits(e);
    // An empty or invalid slot 329 also counted as another kind, so a first choice clears the row.
    // Choosing kind 2 again keeps it; going from 2 to 3 clears it.
    if (tipo == 4 || outroTipo)
        gDadosProjeto[kSlotLinhaTabela].clear();
    w.unload("frmJDRFuncao");
    workflow::callRouter(roteadorDoTipo(tipo), 1);
}

void sCliqueImagemTrem() { gDadosProjeto[kSlotLinhaTabela].clear(); }

LimitesRelacaoJDR fLimitesRelacaoJDR()
{
    // These limits are only handed out: sOkRelacaoJDR takes u as it comes, so its caller has to
    // keep u within them.
    if (gDadosJogo.gTipoTrem == 4)
        return {"3", "12", 24400};
    return {"0.009", "99", 3900};
}

std::string fTextoRelacaoJDR(double u) { return num::formatMask(u, "#0.000000000"); }

void sOkRelacaoJDR(double u)
{
    const int tipo = gDadosJogo.gTipoTrem;
    if (tipo != 0 && tipo != 1 && tipo != 4)
        return;
    gDadosJogo.gRelacaoJDR = u;
    gDadosProjeto[kSlotRelacao] = num::generalText(u);
    const bool epicicloidal = tipo == 4;
    const char* caixa = epicicloidal ? "frmJDR4" : "frmJDR0";
    // The ratio stands in row 2 of the epicyclic box and in row 1 of the box shared by kinds 0 and
    // 1; the router step called below is one higher, 3 or 2.
    const int linha = epicicloidal ? 2 : 1;
    workflow::UiEdits e;
    e.caption(caixa, kRotulos, linha, fTextoRelacaoJDR(u));
    e.enabled(caixa, kBotoes, linha, true);
    workflow::applyEdits(e);
    if (epicicloidal)
        workflow::callRouter("sNavegaJDR4", 3);
    else
        workflow::callRouter("sNavegaJDR0", 2);
}

void sRecusaFaixaDentes(int estagios)
{
    // One stage tells before it goes back; two stages tell above the reopened dialog.
    if (estagios == 1)
        platform::msgBox(kMsgRodasInsuficientes, "Erro", platform::Icon::Warning);
    auto& w = platform::windows();
    w.unload(estagios == 1 ? "frmResJDR0" : "frmResJDR1");
    workflow::UiEdits e;
    // Button 2 is disabled before the router reopens step 2, while the labels are emptied after
    // it, in a second batch.
    e.enabled("frmJDR0", kBotoes, 2, false);
    workflow::applyEdits(e);
    workflow::callRouter("sNavegaJDR0", 2);
    workflow::UiEdits r;
    r.caption("frmJDR0", kRotulos, 2, "");
    if (estagios == 1)
        r.caption("frmJDR0", kRotulos, 3, "");
    workflow::applyEdits(r);
    if (estagios != 1)
        platform::msgBox(kMsgRodasInsuficientes, "Erro", platform::Icon::Warning);
}

const char* fMsgNenhumJogo(int estagios)
{
    return estagios == 1 ? "Não existe nenhum jogo de rodas que satisfaça as condições exigidas! Diminua o rigor ou "
                           "amplie a gama de número de dentes das rodas disponíveis"
                         : "Não existe nenhum jogo de rodas que satisfaça as condições exigidas! Diminua o rigor ou "
                           "amplie gama de número de dentes das rodas disponíveis";
}

void sResultadoJDRMostrado()
{
    workflow::sHabilitaSalvar();  // and Print, in the kinds whose report prints
}

} // namespace zarv::trains
