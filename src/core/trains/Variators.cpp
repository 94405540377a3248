/*
 * Applies the confirmed choices of the variator dialogs: first the type, then the step ratio with
 * its network, then the speeds. Each OK stores its values in gDadosJogo, updates the labels and
 * buttons of the type's data box, copies the values as text into gDadosProjeto and last calls the
 * router with the next step (2, 3 or 4). The type has to be stored first, because the box name and
 * the networks on offer are both looked up from gTipoVariador. An index out of range is replaced
 * by a default instead of being refused.
 */
#include "core/trains/Variators.h"

#include <cmath>

#include "core/numeric/NumberText.h"
#include "core/platform/WindowService.h"
#include "core/state/ProgramState.h"
#include "core/workflow/ModuleSetup.h"
#include "core/workflow/NavigationHost.h"
#include "core/workflow/RouterTable.h"
#include "core/workflow/UiEdits.h"
#include "core/workflow/WindowUnloading.h"

namespace zarv::trains {

// The position in this table is the type number kept in gTipoVariador and slot 267, so reordering
// rows changes what a stored number means. redePadrao must name a non-null picture, since
// fRedeOferecida returns it unchecked, and grupos must stay within 1..3 because fLimitesSaida
// indexes its divisors with it.
const TipoVariador kVariadores[kTiposVariador] = {
    {"1x2", "02 marchas, 2 eixos, 2 pares de engrenagens", "\\1X2.jpg",
     " Esquema de uma transmissão de 2 eixos e 2 marchas", 1,
     {"\\RedeArranjo12.jpg", nullptr, nullptr, nullptr, nullptr, nullptr}, 0},
    {"1x3", "03 marchas, 2 eixos, 3 pares de engrenagens", "\\1X3.jpg",
     " Esquema de uma transmissão de 2 eixos e 3 marchas", 1,
     {"\\RedeArranjo13.jpg", nullptr, nullptr, nullptr, nullptr, nullptr}, 0},
    {"2x2", "04 marchas, 3 eixos, 4 pares de engrenagens", "\\2X2.jpg",
     " Esquema de uma transmissão de 3 eixos e 4 marchas", 2,
     {"\\RedeArranjo22a.jpg", "\\RedeArranjo22b.jpg", nullptr, nullptr, nullptr, nullptr}, 0},
    {"2x3", "06 marchas, 3 eixos, 5 pares de engrenagens", "\\2X3.jpg",
     " Esquema de uma transmissão de 3 eixos e 6 marchas", 2,
     {"\\RedeArranjo23a.jpg", "\\RedeArranjo23b.jpg", nullptr, nullptr, nullptr, nullptr}, 1},
    {"3x2", "06 marchas, 3 eixos, 5 pares de engrenagens", "\\3X2.jpg",
     " Esquema de uma transmissão de 3 eixos e 6 marchas", 2,
     {"\\RedeArranjo32a.jpg", "\\RedeArranjo32b.jpg", nullptr, nullptr, nullptr, nullptr}, 0},
    {"2x2x2", "08 marchas, 4 eixos, 6 pares de engrenagens", "\\2X2X2.jpg",
     " Esquema de uma transmissão de 4 eixos e 8 marchas", 3,
     {"\\RedeArranjo222a.jpg", "\\RedeArranjo222b.jpg", "\\RedeArranjo222c.jpg", "\\RedeArranjo222d.jpg",
      "\\RedeArranjo222e.jpg", "\\RedeArranjo222f.jpg"},
     0},
    {"3x3", "09 marchas, 3 eixos, 6 pares de engrenagens", "\\3X3.jpg",
     " Esquema de uma transmissão de 3 eixos e 9 marchas", 2,
     {"\\RedeArranjo33a.jpg", "\\RedeArranjo33b.jpg", nullptr, nullptr, nullptr, nullptr}, 0},
    {"2x2x3", "12 marchas, 4 eixos, 7 pares de engrenagens", "\\2X2X3.jpg",
     " Esquema de uma transmissão de 4 eixos e 12 marchas", 3,
     {"\\RedeArranjo223a.jpg", "\\RedeArranjo223b.jpg", "\\RedeArranjo223c.jpg", "\\RedeArranjo223d.jpg",
      "\\RedeArranjo223e.jpg", "\\RedeArranjo223f.jpg"},
     1},
    {"2x3x2", "12 marchas, 4 eixos, 7 pares de engrenagens", "\\2X3X2.jpg",
     " Esquema de uma transmissão de 4 eixos e 12 marchas", 3,
     {"\\RedeArranjo232a.jpg", "\\RedeArranjo232b.jpg", "\\RedeArranjo232c.jpg", "\\RedeArranjo232d.jpg", nullptr,
      "\\RedeArranjo232f.jpg"},
     3},
    {"3x2x2", "12 marchas, 4 eixos, 7 pares de engrenagens", "\\3X2X2.jpg",
     " Esquema de uma transmissão de 4 eixos e 12 marchas", 3,
     {"\\RedeArranjo322a.jpg", nullptr, "\\RedeArranjo322c.jpg", "\\RedeArranjo322d.jpg", "\\RedeArranjo322e.jpg",
      "\\RedeArranjo322f.jpg"},
     0},
};

// Slot 82 keeps the index into this list and slot 264 the text itself; the ratio used in
// calculation is parsed from the same text.
const char* const kEscalonamentos[5] = {"1.12", "1.25", "1.40", "1.60", "2.00"};

namespace {

constexpr const char* kBotoes = "cmdJDRAltera";
constexpr const char* kRotulos = "lblCxDados";

// Looked up again at each call, so it follows gTipoVariador as soon as that changes.
const char* caixa() { return workflow::fCaixaVariador(gDadosJogo.gTipoVariador); }

// Reads a stored slot as an index 0..n-1. With n = 5, "4" gives 4, while "5", "-1" and an empty
// slot give no value.
std::optional<int> indice(const std::string& t, int n)
{
    const auto v = num::parseWholeText(t);
    // The whole-number and range tests come before the cast, which therefore cannot drop a
    // fraction or overflow.
    if (t.empty() || !v || *v != std::floor(*v) || *v < 0 || *v >= n)
        return std::nullopt;
    return static_cast<int>(*v);
}

} // namespace

int fTipoVariadorValido(int tipo) { return tipo >= 0 && tipo < kTiposVariador ? tipo : 0; }

void sOkMenuVarEsc(int tipo)
{
    tipo = fTipoVariadorValido(tipo);
    auto& j = gDadosJogo;
    j.gLinhaPrevia = 0;
    // Must precede the calls to caixa() below, which would otherwise name the box of the previous
    // type.
    j.gTipoVariador = static_cast<uint8_t>(tipo);
    j.gTituloVariadorAux = kVariadores[tipo].descricao;
    j.gTituloVariador = kVariadores[tipo].titulo;
    // The three-group box starts afresh; then the box of the type alone: the
    // one-group box the kind menu used and a box of an earlier type go.
    platform::windows().unload("frmJDR");
    workflow::sMostraSoCaixaJDR(caixa());
    workflow::UiEdits e;
    e.caption(caixa(), kRotulos, 0, "Barra de Status");
    e.enabled(caixa(), kBotoes, 0, true);
    workflow::applyEdits(e);
    gDadosProjeto[194] = j.gTituloVariador;
    gDadosProjeto[267] = std::to_string(tipo);
    gDadosProjeto[268] = j.gTituloVariadorAux;
    workflow::sDescarregaJanelas();
    workflow::sHabilitaCaixaJDR();
    workflow::UiEdits s;
    s.panelText(2, " " + j.gTituloVariadorAux + " ");
    s.panelVisible(2, true);
    // Panels 3 to 12 are hidden, so nothing shown there for an earlier choice remains beside the
    // new type.
    for (int p = 3; p <= 12; ++p)
        s.panelVisible(p, false);
    workflow::applyEdits(s);
    workflow::callRouter("sNavegaJDR5", 2);
}

// For type 8 ("2x3x2"), index 4 has no picture and gives the default 3, while index 5 is returned
// as it is.
int fRedeOferecida(int tipo, int rede)
{
    const TipoVariador& t = kVariadores[fTipoVariadorValido(tipo)];
    if (rede >= 0 && rede < kRedes && t.redes[static_cast<size_t>(rede)])
        return rede;
    return t.redePadrao;
}

void sOkVariadConfig(int escalonamento, int rede)
{
    auto& j = gDadosJogo;
    if (escalonamento < 0 || escalonamento > 4)
        escalonamento = 2;
    // Resolved before anything is stored, so the number, the letter and the slots all describe the
    // same network.
    rede = fRedeOferecida(j.gTipoVariador, rede);
    j.gEscalonamento = static_cast<uint8_t>(escalonamento);
    j.gRazaoEscalonamento = static_cast<float>(num::parseNumber(kEscalonamentos[escalonamento]));
    j.gRedeVariador = static_cast<uint8_t>(rede);
    // Index 0 becomes "A" and 5 becomes "F".
    j.gEsquemaVariador = std::string(1, static_cast<char>('A' + rede));
    workflow::UiEdits e;
    e.caption(caixa(), kRotulos, 2, num::formatMask(j.gRazaoEscalonamento, "0.00") + " / " + j.gEsquemaVariador);
    e.enabled(caixa(), kBotoes, 2, true);
    workflow::applyEdits(e);
    gDadosProjeto[82] = std::to_string(escalonamento);
    gDadosProjeto[273] = std::to_string(rede);
    gDadosProjeto[159] = num::generalText(j.gRelacaoMinPar);
    gDadosProjeto[160] = num::generalText(j.gRelacaoMaxPar);
    gDadosProjeto[264] = kEscalonamentos[escalonamento];
    gDadosProjeto[265] = j.gEsquemaVariador;
    workflow::callRouter("sNavegaJDR5", 3);
}

bool fConfigGuardada(ConfigGuardada& c)
{
    // Without a valid step ratio index the function leaves c untouched. A bad network index alone
    // is no failure: it becomes -1, which fRedeOferecida turns into the type's default.
    const auto e = indice(gDadosProjeto[82], 5);
    if (!e)
        return false;
    c.escalonamento = *e;
    c.rede = fRedeOferecida(gDadosJogo.gTipoVariador, indice(gDadosProjeto[273], kRedes).value_or(-1));
    return true;
}

LimitesRotacao fLimitesSaida(int tipo, float n)
{
    // Indexed by groups minus one; the factors 4 and 0.5 of a single group are multiplied once per
    // group in series.
    static constexpr double kLento[] = {4, 16, 64}, kRapido[] = {0.5, 0.25, 0.125};
    const int g = kVariadores[fTipoVariadorValido(tipo)].grupos - 1;
    // For n = 1000 and two groups: 1000 / 16 = 62.5 rounds to the even 62, and 1000 / 0.25 gives
    // 4000.
    return {num::roundHalfEven(n / kLento[g]), num::roundHalfEven(n / kRapido[g])};
}

void sOkRotacoes(double entrada, double saidaMax)
{
    auto& j = gDadosJogo;
    // A speed that yields no whole number of the target type is stored as 0; the search reports a
    // highest output of 0 as SaidaZero.
    j.gRotacaoEntrada = num::wholeInRange<int16_t>(entrada).value_or(0);
    j.gRotacaoSaidaMax = num::wholeInRange<int32_t>(saidaMax).value_or(0);
    workflow::UiEdits e;
    e.caption(caixa(), kRotulos, 3, num::formatMask(j.gRotacaoEntrada, "######0"));
    e.enabled(caixa(), kBotoes, 3, true);
    e.caption(caixa(), kRotulos, 4, num::formatMask(j.gRotacaoSaidaMax, "######0"));
    workflow::applyEdits(e);
    gDadosProjeto[163] = std::to_string(j.gRotacaoEntrada);
    gDadosProjeto[166] = std::to_string(j.gRotacaoSaidaMax);
    workflow::callRouter("sNavegaJDR5", 4);
}

} // namespace zarv::trains
