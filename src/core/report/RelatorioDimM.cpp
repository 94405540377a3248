/*
 * Prints the one-page sheet for the dimension M over or between balls, or over a pin for a rack.
 * sImprimeDimM opens the page, asks titulo for the heading of gOpcoes.gOpcaoDimM, and lets corpo
 * print the given data and then the results. Values are read from gGeo, gResGer and gEntCap as
 * they stand, so the calculation of the same option has to come first.
 */
#include "core/report/RelatorioSimples.h"

#include <string>

#include "core/state/ProgramState.h"

namespace zarv::report {

namespace {

// The unit comes last so that it can default to mm; a count such as q must pass its own unit after
// the mask. The anonymous namespace keeps this apart from the helpers of the same name in the
// other sheets, whose parameters may differ.
void motora(Relatorio& r, const char* caracteristica, const char* notacao, const Valor& v, const char* formato,
            const char* unidade = "mm")
{
    sImprimeLinhaMotora(r, caracteristica, Notacao{0, "", notacao}, unidade, 0, v, formato);
}
void linhaDM(Relatorio& r, const char* caracteristica = "Diâmetro das esferas")
{
    motora(r, caracteristica, "DM", gGeo.gDiamEsfera, "#0.000");
}
// The lower and upper dimension M, then a blank line.
void linhasM(Relatorio& r, const char* inf, const char* sup)
{
    // gDimMRes1 is the lower limit and gDimMRes2 the upper. The rack option reuses gDimMRes2 for
    // its single M.
    motora(r, inf, "Md i", gResGer.gDimMRes1, "###0.000");
    motora(r, sup, "Md s", gResGer.gDimMRes2, "###0.000");
    r.p.printLine();
}

const char* titulo(int opcao)
{
    switch (opcao) {
    case 0: return "Dimensão M teórica, inferior e superior";
    case 1: return "Dimensão M = Função da espessura circular normal do dente";
    case 2: return "Dimensão M = Função da dimensão Wq";
    case 3:
        // Any value of gExt other than exactly "Ext" selects the wording for a dimension between
        // balls.
        return gOpcoes.gExt == "Ext" ? "Dimensão M = Função da dimensão M (sobre esferas)"
                                     : "Dimensão M = Função da dimensão M (entre esferas)";
    case 4: return "Dimensão M para cremalheira";
    default: return nullptr;
    }
}

void corpo(Relatorio& r, int opcao)
{
    const auto& g = gGeo;
    const auto& res = gResGer;
    auto vazia = [&r] { r.p.printLine(); };
    if (opcao == 4) {
        // The pin over a rack: no teeth, no helix, no tangency diameters.
        sImprimeLinhaComum(r, "Módulo normal", Notacao{0, "", "mn"}, "mm", 0, g.gModuloNormal, "#0.000");
        sImprimeLinhaComum(r, "Ângulo de perfil normal", Notacao{1, "a ", ""}, "gms", 1, g.gAnguloPressao, "");
        motora(r, "Espes do dente sobre a linha prim", "Sn", g.gEspessura1, "#0.000");
        linhaDM(r, "Diâmetro do pino de medição");
        // The rack borrows fields from other uses: the distance from the instrument's support to
        // the pitch line comes from gEntCap.gDiamEixo, and further down gDiamTangMInf holds a
        // distance to the pin's tangency, not a diameter.
        motora(r, "Dist: Apoio do instr à L prim", "dL", gEntCap.gDiamEixo, "##0.000");
        vazia();
        motora(r, "Dimensão M", "Md", res.gDimMRes2, "###0.000");
        motora(r, "Dist: Apoio do instr à tang do pino ", "Dm", res.gDiamTangMInf, "###0.000");
        return;
    }
    // From here on options 0 to 3 share a frame: gear data first, then the option's own rows, then
    // the two tangency diameters after the switch.
    sImprimeDadosRoda(r);
    switch (opcao) {
    case 0:
        sImprimeLinhaAsne(r);
        sImprimeLinhaTsn(r);
        linhaDM(r), vazia();
        // Only this option has a theoretical M with its own tangency diameter. It breaks rather
        // than returns, so the lower and upper tangency rows still follow.
        motora(r, "Dimensão M teórica", "Md", res.gDimMTeorica, "###0.000");
        linhasM(r, "Dimensão M inferior", "Dimensão M superior");
        motora(r, "Diâm do ponto de tang no flanco teor", "dM", res.gDiamTangM, "###0.000");
        break;
    case 1:
        motora(r, "Espes circular normal inf do dente", "Sn i", g.gEspessuraMin1, "##0.000");
        motora(r, "Espes circular normal sup do dente", "Sn s", g.gEspessura1, "##0.000");
        linhaDM(r), vazia();
        linhasM(r, "Dimensão M inferior", "Dimensão M superior");
        break;
    case 2:
        motora(r, "Número q de dentes", "q", static_cast<int>(g.gKDimW), "##0", "qtd");
        motora(r, "Dimensão W sobre q dentes inf", "Wq i", g.gWMax, "###0.000");
        motora(r, "Dimensão W sobre q dentes sup", "Wq s", g.gWMin, "###0.000");
        linhaDM(r), vazia();
        linhasM(r, "Dimensão M inferior", "Dimensão M superior");
        break;
    case 3:
        // The given ball and M carry a 2 in their notation (DM2, Md2), so they cannot be mistaken
        // for the new ball and M printed below them.
        motora(r, "Diâmetro das esferas (dado)", "DM2", g.gDiamEsfera2, "#0.000");
        motora(r, "Dimensão M inferior (dada)", "Md2 i", g.gMMax, "####0.000");
        motora(r, "Dimensão M superior (dada)", "Md2 s", g.gMMin, "####0.000");
        linhaDM(r, "Diâmetro das esferas (novo)"), vazia();
        linhasM(r, "Dimensão M inferior (nova)", "Dimensão M superior (nova)");
        break;
    default:
        return;
    }
    motora(r, "Diâm do ponto de tang no flanco inf", "dM i", res.gDiamTangMInf, "###0.000");
    motora(r, "Diâm do ponto de tang no flanco sup", "dM s", res.gDiamTangMSup, "###0.000");
}

} // namespace

void sImprimeDimM(Relatorio& r)
{
    sInicioFolhaUnica(r);
    const int opcao = gOpcoes.gOpcaoDimM;
    // A null title marks an unknown option, and the page then holds only header and footer. A new
    // option needs a case in titulo as well as in corpo.
    if (const char* t = titulo(opcao)) {
        r.p.printLineAt(20, t);
        sImprimeTitulosColunas(r);
        r.p.printLine();
        corpo(r, opcao);
    }
    sImprimeRodape(r, 1);
}

} // namespace zarv::report
