/*
 * Prints the one-sheet tooth-thickness report, whose content follows gOpcoes.gOpcaoEspes, 0 to 5.
 * sImprimeEspessura opens the sheet, picks the title by that option and passes the option on to
 * corpo, which prints the rows; the footer closes the sheet. The figures come from the shared
 * state (gGeo, gResGer, gDadosTol, gDadosDes), which has to be filled beforehand and which the
 * code here does not assign. Apart from the theoretical thickness, worked out in corpo, they are
 * printed as found. Rows go out through the cursor in r.p, so the order of the calls is the order
 * on paper.
 */
#include "core/report/RelatorioSimples.h"

#include <array>
#include <cmath>
#include <string>

#include "core/math/Involute.h"
#include "core/state/ProgramState.h"

namespace zarv::report {

namespace {


Notacao lat(const char* t) { return Notacao{0, "", t}; }

// Shortens the call for a row with a value for one wheel: plain-text notation, mode 0 and
// millimetres unless the caller names another unit. Angles do not go through here, since they need
// mode 1 and an empty mask, as in linhaAN.
void motora(Relatorio& r, const char* caracteristica, const char* notacao, const Valor& v, const char* formato,
            const char* unidade = "mm")
{
    sImprimeLinhaMotora(r, caracteristica, lat(notacao), unidade, 0, v, formato);
}
void linhaMN(Relatorio& r) { sImprimeLinhaComum(r, "Módulo normal", lat("mn"), "mm", 0, gGeo.gModuloNormal, "#0.000"); }
void linhaAN(Relatorio& r)
{
    sImprimeLinhaComum(r, "Ângulo de perfil normal", Notacao{1, "a ", ""}, "gms", 1, gGeo.gAnguloPressao, "");
}
void linhaX(Relatorio& r) { motora(r, "Fator de deslocamento do perfil", "x", gGeo.gDesloc1, "0.000", "-"); }

// Strips blanks at both ends but keeps those inside: "  a b " gives "a b". A text that is empty or
// all blanks returns early, because substr with npos as its start would throw.
std::string semBrancos(const std::string& s)
{
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos)
        return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Indexed by the thickness option, so the order must match the cases of corpo. The array's size is
// also the upper bound that sImprimeEspessura checks; a new option needs an entry here and a case
// there.
constexpr std::array<const char*, 6> kTitulos = {
    "Espessura circular normal teórica, inferior e superior",
    "Espessura circular normal - Função da dimensão W (sobre dentes)",
    "Espessura circular normal - Função da dimensão M (sobre esferas)",
    "Espessura circular normal sobre um círculo de referência - Função de Sn sobre d",
    "Espessura circular cordal e altura correspondente, a partir da cabeça do dente",
    "Dimensão circular normal do vão - Função da dimensão M (entre esferas)",
};

void corpo(Relatorio& r, int opcao)
{
    const auto& g = gGeo;
    auto vazia = [&r] { r.p.printLine(); };
    switch (opcao) {
    case 0: {
        // The comma operator runs these left to right, so the rows keep this order on paper.
        linhaMN(r), linhaAN(r), linhaX(r), vazia();
        sImprimeLinhaAsne(r);
        sImprimeLinhaTsn(r);
        vazia();
        // Sn t = (2·x·tan(alpha) + pi/2)·mn, with the angle in radians. For mn = 2 and x = 0 this
        // gives pi/2·2 = 3.142 mm; a positive shift thickens the tooth. The cast to double keeps
        // the tangent and the sum in double precision.
        const double snt =
            (2 * std::tan(static_cast<double>(g.gAnguloPressao)) * g.gDesloc1 + math::kPi / 2) * g.gModuloNormal;
        motora(r, "Espessura circular normal teórica", "Sn t", snt, "##0.000");
        motora(r, "Espessura circular normal inferior", "Sn i", g.gEspessuraMin1, "##0.000");
        motora(r, "Espessura circular normal superior", "Sn s", g.gEspessura1, "##0.000");
        break;
    }
    case 1:
        sImprimeDadosRoda(r);
        // The cast drops any fraction, so k is printed as a whole number.
        motora(r, "Número k de dentes", "k", static_cast<int>(g.gKMedido), "##0", "qtd");
        motora(r, "Dimensão W sobre k dentes", "Wk", g.gWk, "###0.000");
        vazia();
        motora(r, "Espessura circular normal do dente", "Sn", g.gEspessura1, "##0.000");
        break;
    // Measuring over balls (2) and between balls (5) print the same rows from the same fields;
    // just the label of Sn differs, tooth thickness against space width.
    case 2:
    case 5:
        sImprimeDadosRoda(r);
        motora(r, "Diâmetro das esferas", "DM", g.gDiamEsfera, "#0.000");
        motora(r, "Dimensão M sobre esferas", "Md", g.gMMedido, "####0.000");
        vazia();
        motora(r, opcao == 2 ? "Espessura circular normal do dente" : "Dimensão circular normal do vão", "Sn",
               g.gEspessura1, "##0.000");
        break;
    case 3:
        sImprimeDadosRoda(r);
        motora(r, "Espes circ normal do dente sobre d", "Sn", g.gEspessura1, "##0.000");
        motora(r, "Diâmetro de referência", "dy", g.gDiametroY, "####0.000");
        vazia();
        // Sny and, in the next case, Sc and hc are results read from gResGer, so the calculation
        // for the chosen option must have run before the report.
        motora(r, "Espes circ normal do dente sobre dy", "Sny", gResGer.gEspNominalDiam, "##0.000");
        break;
    case 4:
        sImprimeDadosRoda(r);
        motora(r, "Espessura circular normal do dente", "Sn", g.gEspessura1, "##0.000");
        motora(r, "Diâmetro de cabeça", "da", gDadosDes.gDiamCabDesenho, "####0.000");
        vazia();
        motora(r, "Espessura cordal normal do dente", "Sc", gResGer.gEspCordal, "##0.000");
        motora(r, "Altura cordal da cabeça do dente", "hc", gResGer.gAlturaCordal, "##0.000");
        break;
    default:
        break;
    }
}

} // namespace

// Common opening block of options 1 to 5, ending with its own blank line. Option 0 does not use it
// and prints module, profile angle and shift itself, without tooth count or helix angle.
void sImprimeDadosRoda(Relatorio& r)
{
    motora(r, "Número de dentes", "z", gGeo.gNumDentes1, "###", "qtd");
    linhaMN(r);
    linhaAN(r);
    sImprimeLinhaComum(r, "Ângulo de hélice sobre d", Notacao{1, "b ", ""}, "gms", 1, gGeo.gAnguloHelice, "", 1);
    linhaX(r);
    r.p.printLine();
}

// The value is followed by the allowance index, trimmed by semBrancos so that padding in the
// stored text does not reach the paper.
void sImprimeLinhaAsne(Relatorio& r)
{
    // The allowance in mm as the allowance dialog leaves it.
    sImprimeLinhaMotora(r, "Afastamento na espes do dente", lat("Asne"), "mm", 0, gDadosTol.gAfastamentoAsne,
                        "#0.000", 1, Valor(semBrancos(gDadosTol.gIndiceAfast1)));
}

// Same layout as the allowance row, with the tolerance class number turned into text as the
// trailing entry.
void sImprimeLinhaTsn(Relatorio& r)
{
    sImprimeLinhaMotora(r, "Tolerância p/ espes circ normal", lat("Tsn"), "mm", 0, gDadosTol.gTolerEspes, "0.000", 1,
                        Valor(std::to_string(gDadosTol.gClasseTolerancia1)));
}

void sImprimeEspessura(Relatorio& r)
{
    sInicioFolhaUnica(r);
    const int opcao = gOpcoes.gOpcaoEspes;
    // An option outside 0 to 5 skips title, headings and rows, so the sheet carries just what the
    // opening and the footer print. The check also protects the index into kTitulos.
    if (opcao >= 0 && opcao < static_cast<int>(kTitulos.size())) {
        r.p.printLineAt(20, kTitulos[static_cast<size_t>(opcao)]);
        sImprimeTitulosColunas(r);
        r.p.printLine();
        corpo(r, opcao);
    }
    sImprimeRodape(r, 1);
}

} // namespace zarv::report
