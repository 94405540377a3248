/*
 * Prints the one-page sheet for the span dimension W over k teeth. sImprimeDimW checks
 * gOpcoes.gOpcaoDimW against the title table, and corpo prints the gear data, the option's given
 * values and the results. Options 1 to 3 read their limits from gResGer, while option 0
 * recalculates them with fDimW during printing, so both the stored results and the current
 * geometry must belong to the same calculation.
 */
#include "core/report/RelatorioSimples.h"

#include <array>
#include <string>

#include "core/math/Measurements.h"
#include "core/state/ProgramState.h"

namespace zarv::report {

namespace {

void motora(Relatorio& r, const char* caracteristica, const char* notacao, const Valor& v, const char* formato,
            const char* unidade = "mm")
{
    sImprimeLinhaMotora(r, caracteristica, Notacao{0, "", notacao}, unidade, 0, v, formato);
}
// k is the count the resulting span is measured over. The q of option 2 is a separate count, kept
// in gKDimW, for the span that was given.
void linhaK(Relatorio& r) { motora(r, "Número k de dentes", "k", static_cast<int>(gGeo.gKMedido), "##0", "qtd"); }

// Indexed by the option number, so the order must match the cases in corpo, and the size serves as
// the range limit in sImprimeDimW.
constexpr std::array<const char*, 4> kTitulos = {
    "Dimensão W teórica, inferior e superior",
    "Dimensão W = Função da espessura circular normal do dente",
    "Dimensão Wk = Função da dimensão Wq",
    "Dimensão W = Função da dimensão M (sobre esferas)",
};

void corpo(Relatorio& r, int opcao)
{
    const auto& g = gGeo;
    const auto& res = gResGer;
    auto vazia = [&r] { r.p.printLine(); };
    sImprimeDadosRoda(r);
    switch (opcao) {
    // This option prints its whole result block and returns, because it has one tangency diameter
    // where the common block below has two. Here gDimWRes1 is that single diameter; in options 1
    // to 3 it is the lower of the pair.
    case 0:
        sImprimeLinhaAsne(r);
        sImprimeLinhaTsn(r);
        linhaK(r), vazia();
        motora(r, "Dimensão Wk teórica", "Wk t", res.gDimWRes3, "##0.000");
        // The limits from the thickness limits and k as they stand now.
        motora(r, "Dimensão Wk inferior", "Wk i", fDimW(g.gEspessuraMin1, g.gNumDentes1, g.gKMedido), "##0.000");
        motora(r, "Dimensão Wk superior", "Wk s", fDimW(g.gEspessura1, g.gNumDentes1, g.gKMedido), "##0.000");
        vazia();
        motora(r, "Diâm do ponto de tang no flanco", "dMt", res.gDimWRes1, "##0.000");
        motora(r, "Larg mín do dentado para medição", "b", res.gLarguraMinW, "##0.000");
        return;
    case 1:
        motora(r, "Espes circular normal inf do dente", "Sn i", g.gEspessuraMin1, "##0.000");
        motora(r, "Espes circular normal sup do dente", "Sn s", g.gEspessura1, "##0.000");
        break;
    case 2:
        motora(r, "Número q de dentes", "q", static_cast<int>(g.gKDimW), "##0", "qtd");
        motora(r, "Dimensão W sobre q dentes inf", "Wq i", g.gWMax, "###0.000");
        motora(r, "Dimensão W sobre q dentes sup", "Wq s", g.gWMin, "###0.000");
        break;
    case 3:
        motora(r, "Diâmetro das esferas", "DM", g.gDiamEsfera, "#0.000");
        motora(r, "Dimensão M sobre esferas inf", "Md i", g.gMMax, "####0.000");
        motora(r, "Dimensão M sobre esferas sup", "Md s", g.gMMin, "####0.000");
        break;
    default:
        return;
    }
    linhaK(r), vazia();
    // The two limits sit in fields whose names do not pair up: gDimW is the lower span and
    // gDimWRes4 the upper.
    motora(r, "Dimensão Wk inferior", "Wk i", res.gDimW, "##0.000");
    motora(r, "Dimensão Wk superior", "Wk s", res.gDimWRes4, "##0.000");
    vazia();
    // Only the wording of the labels depends on this; option 1 writes "ponto" in full and the
    // others shorten it to "pt". The fields are the same.
    const bool longo = opcao == 1;
    motora(r, longo ? "Diâm do ponto de tang inf no flanco" : "Diâm do pt de tang inf no flanco", "dMt i",
           res.gDimWRes1, "##0.000");
    motora(r, longo ? "Diâm do ponto de tang sup no flanco" : "Diâm do pt de tang sup no flanco", "dMt s",
           res.gDimWRes2, "##0.000");
    motora(r, "Larg mín do dentado para medição", "b", res.gLarguraMinW, "##0.000");
}

} // namespace

void sImprimeDimW(Relatorio& r)
{
    sInicioFolhaUnica(r);
    const int opcao = gOpcoes.gOpcaoDimW;
    if (opcao >= 0 && opcao < static_cast<int>(kTitulos.size())) {
        r.p.printLineAt(20, kTitulos[static_cast<size_t>(opcao)]);
        sImprimeTitulosColunas(r);
        r.p.printLine();
        corpo(r, opcao);
    }
    sImprimeRodape(r, 1);
}

} // namespace zarv::report
