/*
 * Lists the influence factors of the current calculation beside those of the previous one, with an
 * arrow where a factor has changed. A fixed table describes the 34 rows, and fElementoLinhaFI maps
 * each row to its element in the factor arrays of gResCap. Text and arrow both start from the same
 * rounding to three decimals. The tab click runs the regime calculation first and opens the window
 * only if it succeeds.
 */
#include "core/loadcap/ResultFI.h"

#include <cmath>

#include "core/loadcap/CapacidadeCarga.h"
#include "core/loadcap/ResultadosRegime.h"
#include "core/numeric/NumberText.h"
#include "core/platform/WindowService.h"
#include "core/state/ProgramState.h"
#include "core/workflow/NavigationHost.h"
#include "core/workflow/WindowUnloading.h"

namespace zarv::loadcap {

using results::Icone;

// The position of an entry is its row number, used as the control index, by fElementoLinhaFI and
// by the arrow rule, so entries cannot be reordered alone. A 2 in either of the last two columns
// marks a factor that is better when it rises. The size 34 is repeated in the loops that fill the
// window.
const std::array<FatorInfluencia, 34> kFatoresInfluencia{{
    {"Kv", "", false, "Fator de dinâmica", 1, 1},
    {"KH", "a", true, "Fator de distribuição transversal de carga na direção do perfil", 0, 1},
    {"KH", "b", true, "Fator de distribuição transversal de carga na direção da linha de flancos", 0, 1},
    {"KF", "a", true, "Fator de distribuição longitudinal de carga na direção do perfil", 1, 0},
    {"KF", "b", true, "Fator de distribuição longitudinal de carga na direção da linha de flancos", 1, 0},
    {"YF", "1", false, "Fator de forma do dente da roda motora", 1, 0},
    {"YF", "2", false, "Fator de forma do dente da roda movida", 1, 0},
    {"YS", "1", false, "Fator de correção de tensão da roda motora", 1, 0},
    {"YS", "2", false, "Fator de correção de tensão da roda movida", 1, 0},
    {"Y", "d", true, "Fator de sensibilidade relativa roda motora", 2, 0},
    {"Y", "d", true, "Fator de sensibilidade relativa roda movida", 2, 0},
    {"YR", "rel T1", false, "Fator de condição superficial de raiz da roda motora", 2, 0},
    {"YR", "rel T2", false, "Fator de condição superficial de raiz da roda movida", 2, 0},
    {"YX", "1", false, "Fator de tamanho do dente a flexão da roda motora", 2, 0},
    {"YX", "2", false, "Fator de tamanho do dente a flexão da roda movida", 2, 0},
    {"YN", "1", false, "Fator de vida a flexão da roda motora", 1, 0},
    {"YN", "2", false, "Fator de vida a flexão da roda movida", 1, 0},
    {"Y", "b", true, "Fator de ângulo de hélice a flexão", 1, 0},
    {"ZH", "", false, "Fator de forma do flanco", 0, 1},
    {"Z", "e", true, "Fator de recobrimento", 0, 1},
    {"ZE", "", false, "Fator de elasticidade", 0, 1},
    {"Z", "b", true, "Fator de ângulo de hélice a pressão", 0, 1},
    {"ZL", "", false, "Fator de lubrificação", 0, 2},
    {"Zv", "", false, "Fator de velocidade", 0, 2},
    {"ZR", "", false, "Fator de rugosidade", 0, 2},
    {"ZW", "", false, "Fator de dureza", 0, 2},
    {"ZX", "1", false, "Fator de tamanho do dente a pressão da roda motora", 0, 2},
    {"ZX", "2", false, "Fator de tamanho do dente a pressão da roda movida", 0, 2},
    {"ZB", "", false, "Fator de engrenamento individual da roda motora", 0, 1},
    {"ZD", "", false, "Fator de engrenamento individual da roda movida", 0, 1},
    {"ZNs", "1", false, "Fator de vida a pressão sem pitting da roda motora", 0, 1},
    {"ZNs", "2", false, "Fator de vida a pressão sem pitting da roda movida", 0, 1},
    {"ZNc", "1", false, "Fator de vida a pressão com pitting da roda motora", 0, 1},
    {"ZNc", "2", false, "Fator de vida a pressão com pitting da roda movida", 0, 1},
}};

namespace {

const std::string kJanela = kFrmResultFI;

// Goes through float before rounding, so differences beyond float precision never reach the text
// or the arrow.
float arredondado(double v) { return static_cast<float>(num::roundDecimals(static_cast<double>(static_cast<float>(v)), 3)); }

} // namespace

std::string fTextoFator(double valor)
{
    const double v = arredondado(valor);
    // The mask is chosen from the rounded value: 99.9996 becomes 100 and shows as "100.0", while
    // 1.2344 shows as "1.234".
    return num::formatMask(v, v >= 100 ? "##0.0" : "##0.000");
}

Icone fSetaAlteracao(int linha, double anterior, double atual)
{
    // A negative difference means the factor has risen. From 1.200 to 1.250 in row 0 (Kv, marked
    // 1) d is -0.05 and the arrow is CimaVermelha; from 0.950 to 1.000 in row 22 (ZL, marked 2) it
    // is CimaVerde.
    const float d = arredondado(anterior) - arredondado(atual);
    // Written as a negated comparison, so a difference that is not a number also gives no arrow.
    if (!(std::fabs(d) > 0.001f))
        return Icone::Nenhum;
    // A factor that rises with the capacity (the up-marked rows) is better when it rises.
    const bool cresceMelhor = kFatoresInfluencia[static_cast<size_t>(linha)].flexao == 2 ||
                              kFatoresInfluencia[static_cast<size_t>(linha)].pressao == 2;
    if (d < 0)
        return cresceMelhor ? Icone::CimaVerde : Icone::CimaVermelha;
    return cresceMelhor ? Icone::BaixoVermelha : Icone::BaixoVerde;
}

int fElementoLinhaFI(int linha)
{
    // Array elements are counted from 1, so row 0 reads element 1 and row 29 element 30. The six
    // life factor rows are the exception: they read elements 37 to 42, the same ones the window of
    // safety factors and lives uses.
    switch (linha) {
    case 15: return 37;
    case 16: return 38;
    case 30: return 39;
    case 31: return 40;
    case 32: return 41;
    case 33: return 42;
    default: return linha + 1;
    }
}

workflow::UiEdits fPreencheResultFI()
{
    const auto& atual = gResCap.gFatoresInfluencia;
    const auto& anterior = gResCap.gFatoresAnteriores;
    workflow::UiEdits e;
    for (int r = 0; r < 34; ++r)
        e.caption(kJanela, "lblAtual", r, fTextoFator(atual[static_cast<size_t>(fElementoLinhaFI(r))]));
    // A zero in element 1, the factor of row 0, stands for no previous calculation. The list then
    // ends with the current column, without previous values or arrows.
    if (anterior[1] == 0)
        return e;
    for (int r = 0; r < 34; ++r) {
        const size_t i = static_cast<size_t>(fElementoLinhaFI(r));
        e.caption(kJanela, "lblAnterior", r, fTextoFator(anterior[i]));
        e.picture(kJanela, "imaAlterado", r, results::fCaminhoIcone(fSetaAlteracao(r, anterior[i], atual[i])));
    }
    return e;
}

void sClicaResultFI()
{
    workflow::sFechaResultados();
    gEstado.gJanelaResultado.assign(1, '1');
    // Must come before the fill, which reads the factors from gResCap. On failure the other result
    // windows are already closed and '1' is already stored.
    if (!fCalculaRegime())
        return;
    platform::windows().show(kFrmResultFI);
    workflow::navigationHost().processPendingEvents();  // the empty window paints first
    workflow::applyEdits(fPreencheResultFI());
}

} // namespace zarv::loadcap
