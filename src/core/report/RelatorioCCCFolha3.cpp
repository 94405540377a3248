#include <algorithm>
#include <cmath>

#include "core/math/TipRoot.h"
#include "core/numeric/NumberText.h"
#include "core/report/RelatorioCCC.h"
#include "core/report/RelatorioSimples.h"
#include "core/state/ProgramState.h"
#include "core/math/ThicknessAllowance.h"

namespace zarv::report {

namespace {

constexpr const char* kMm = "mm";
constexpr const char* kTres = "#0.000";

Notacao latina(const char* t) { return {0, "", t}; }

bool ehJdr(int tipo) { return gModulo == "jdr" && gDadosJogo.gTipoTrem == tipo; }

bool parComCremalheira()
{
    return (gModulo == "ccc" && gPastas.gSetup[19] == "1") || (gModulo == "cgc" && gPastas.gSetupCGC[7] == "1") ||
           ehJdr(6);
}

std::string semBrancos(const std::string& s)
{
    std::string r;
    for (char c : s)
        if (c != ' ') r += c;
    return r;
}

// The deviation text of one wheel: the thinning from the theoretical tooth
// (um), or the upper allowance of its series with the series in brackets.
// The series index carries over from the wheel before when a text is not
// known. The allowance is looked up for the sheet alone.
// The row prints Asne in mm as the amount by which the tooth is thinner than
// the theoretical one (0.060 for 60 um off), the sign the allowance tables
// carry; a tooth thicker than the theoretical one prints a negative amount.
std::string textoAsne(float afinamento)
{
    const double asne = static_cast<double>(afinamento) / 1000.0;
    return num::formatMask(asne == 0 ? 0.0 : asne, kTres);
}

std::string textoAfastamento(const std::string& serie, int roda, int16_t& indice, float afinamento)
{
    const auto& g = gGeo;
    if (semBrancos(serie).empty())
        return textoAsne(afinamento);
    static const char* const kSeries[] = {"a ", "ab", "b ", "bc", "c ", "cd", "d ", "e ", "f ", "g ", "h "};
    for (int16_t i = 0; i < 11; ++i)
        if (serie == kSeries[i]) indice = i;
    double z = roda == 1 ? g.gNumDentes1 : g.gNumDentes2;
    if (roda == 2 && gModulo == "cgc" && gPastas.gSetupCGC[7] == "1") z = g.gNumDentes1;
    const double d = z * g.gModuloNormal / std::cos(static_cast<double>(g.gAnguloHelice));
    const float afastamento = fAfastamentoSuperior(indice, d).superior;
    return textoAsne(afastamento) + " (" + semBrancos(serie) + ")";
}

// The theoretical normal thicknesses the sheet prints: the pair's, or in the
// gear trains and the analysis of a pair computed here from the shifts.
struct EspessurasTeoricas {
    float roda1, roda2;
};

EspessurasTeoricas espessurasTeoricas()
{
    const auto& g = gGeo;
    if (gModulo != "jdr" && gModulo != "agm") return {g.gEspessuraTeorica1, g.gEspessuraTeorica2};
    const double tanA = std::tan(static_cast<double>(g.gAnguloPressao));
    return {static_cast<float>((2 * g.gDesloc1 * tanA + 3.141592654 / 2) * g.gModuloNormal),
            static_cast<float>((2 * g.gDesloc2 * tanA + 3.141592654 / 2) * g.gModuloNormal)};
}

void linhaAfastamentos(Relatorio& r, const EspessurasTeoricas& teorica)
{
    PrintCursor& p = r.p;
    const auto& g = gGeo;
    const auto& t = gDadosTol;
    int16_t indice = 0;
    // The thinning of each wheel, um, in single precision as the allowance.
    const float afinamento1 = (teorica.roda1 - g.gEspessura1) * 1000;
    const float afinamento2 = (teorica.roda2 - g.gEspessura2) * 1000;
    sImprimeInicioLinha(r, "Afastam na espes circular normal", latina("Asne"), kMm);
    p.printAt(120, textoAfastamento(t.gSerieAfast1, 1, indice, afinamento1));
    p.printAt(141, "-");
    p.printLineAt(166, textoAfastamento(t.gSerieAfast2, 2, indice, afinamento2));
}

// Rows 4 to 13 of the table (thickness, tip thickness, span and balls) for
// both wheels, or for the driving wheel alone in the analysis of one wheel.
void linhasMedidas(Relatorio& r, bool umaRoda, bool rack)
{
    const auto& g = gGeo;
    const auto& t = gDadosTol;
    const bool ajuste = gModulo == "Ajuste";
    auto linha = [&](const char* rotulo, const char* notacao, const char* unidade, const Valor& v1, const Valor& v2,
                     const char* formato) {
        if (umaRoda)
            sImprimeLinhaMotora(r, rotulo, latina(notacao), unidade, 0, v1, formato);
        else
            sImprimeLinhaPar(r, rotulo, latina(notacao), unidade, 0, v1, v2, formato);
    };
    auto semCremalheira = [rack](const Valor& v) { return rack ? Valor("-") : v; };
    linha("Espessura circular normal sup", "Sn s", kMm, g.gEspessura1, g.gEspessura2, "##0.000");
    linha("Espessura circular normal inf", "Sn i", kMm, g.gEspessura1 - t.gTolEspessura[0] / 1000.0,
          g.gEspessura2 - t.gTolEspessura[1] / 1000.0, "##0.000");
    if (!ajuste) {
        r.p.printLine();
        linha("Espessura de cabeça sem chanfro", "Sna", kMm, g.gEspessuraCabeca1, g.gEspessuraCabeca2, kTres);
        linha("Espessura de cabeça com chanfro", "Snk", kMm, g.gEspCabecaChanfro1, g.gEspCabecaChanfro2, kTres);
    }
    r.p.printLine();
    linha("Dimensão W sobre k dentes sup", "Wk s", kMm, g.gDimWk1, semCremalheira(g.gDimWk2), "###0.000");
    linha("Dimensão W sobre k dentes inf", "Wk i", kMm, t.gDimWAjuste1, semCremalheira(t.gDimWAjuste2), "###0.000");
    linha("Número k de dentes", "k", "qtd", static_cast<int>(g.gKDentes1), semCremalheira(static_cast<int>(g.gKDentes2)),
          "##0");
    r.p.printLine();
    linha("Dimensão M sobre esferas sup", "Md s", kMm, g.gDimMd1, g.gDimMd2, "####0.000");
    linha("Dimensão M sobre esferas inf", "Md i", kMm, t.gDimMAjuste1, t.gDimMAjuste2, "####0.000");
    // The fit module keeps the balls of its results in its own record.
    const auto& a = gDadosAjuste;
    linha("Diâmetro das esferas", "DM", kMm, ajuste ? a.gDiamEsferaRoda1 : g.gDimM1,
          ajuste ? a.gDiamEsferaRoda2 : g.gDimM2, kTres);
}

// The scale of both backlash charts (mm of paper per mm of backlash): 35 mm
// for the largest maximum. With no positive maximum the largest magnitude of
// all fourteen values takes its place; with every value 0 the charts lie on
// the zero line. 0 when a value is not a number (no chart is drawn then).
double escalaJogo()
{
    const auto& a = gDadosAjuste;
    float maior = 0;
    float magnitude = 0;
    for (int i = 0; i < 7; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (!std::isfinite(a.gJogoMin[k]) || !std::isfinite(a.gJogoMax[k])) return 0;
        if (a.gJogoMax[k] > maior) maior = a.gJogoMax[k];
        magnitude = std::max({magnitude, std::fabs(a.gJogoMin[k]), std::fabs(a.gJogoMax[k])});
    }
    const double m = maior > 0 ? maior : magnitude;
    return m > 0 ? 35.0 / m : 1.0;
}

} // namespace

void sImprimeGraficosJogo(Relatorio& r)
{
    PrintCursor& p = r.p;
    const auto& a = gDadosAjuste;
    p.setItalic(false);
    p.moveTo(20, 153);
    p.print("Gráfico do jogo mínimo entre flancos");
    p.printLineAt(110, "Gráfico do jogo máximo entre flancos");
    for (int lado = 0; lado < 2; ++lado)
        for (int i = 0; i < 7; ++i) {
            p.moveTo(20 + 90 * lado + 10 * i, 160);
            p.printLine("jn" + std::to_string(i + 1));
        }
    const double s = escalaJogo();
    p.setLineWidth(1);
    p.setLineStyle(LineStyle::Solid);
    p.line(20, 200, 80, 200);
    p.line(110, 200, 170, 200);
    for (int x = 20; x <= 170; x += 10)
        if (x != 90 && x != 100) p.line(x, 165, x, 225);
    p.setLineWidth(10);
    if (s > 0)
        for (int i = 0; i < 6; ++i) {
            const auto k = static_cast<std::size_t>(i);
            p.line(20 + 10 * i, 200 - s * a.gJogoMin[k], 30 + 10 * i, 200 - s * a.gJogoMin[k + 1]);
            p.line(110 + 10 * i, 200 - s * a.gJogoMax[k], 120 + 10 * i, 200 - s * a.gJogoMax[k + 1]);
        }

    p.setUnderline(true);
    p.moveTo(20, 230);
    p.print("Coluna");
    p.printAt(120, "jnMín");
    p.printLineAt(140, "jnMáx");
    p.setUnderline(false);
    p.setItalic(true);
    static const char* const kLegendas[7] = {
        "jn1 = Jogo teórico",
        "jn2 = jn1 + influência da distância entre centros",
        "jn3 = jn2 + influência do erro de cruzamento dos eixos",
        "jn4 = jn3 + influência dos erros individuais do dentado",
        "jn5 = jn4 + influência da excentricidade dos mancais",
        "jn6 = jn5 + influência da elasticidade do conjunto",
        "jn7 = jn6 + influência da temperatura = Jogo resultante",
    };
    p.moveTo(20, 236);
    for (int k = 0; k < 7; ++k) {
        p.setX(20);
        p.print(kLegendas[k]);
        if (k == 0) {
            p.setFontName("Symbol");
            p.print(" S");
            p.setFontName("Arial");
            p.print("Aste,");
            p.setFontName("Symbol");
            p.print(" S");
            p.setFontName("Arial");
            p.print("Asti");
        }
        p.printAt(120, num::formatMask(a.gJogoMin[static_cast<std::size_t>(k)], kTres));
        p.printLineAt(140, num::formatMask(a.gJogoMax[static_cast<std::size_t>(k)], kTres));
    }
    p.setItalic(false);
    p.moveTo(90, 185);
    p.printLine("Folga");
    p.moveTo(94, 199);
    p.printLine("0");
    p.moveTo(85, 215);
    p.printLine("Interferência");
}

void sImprimeCaracAjuste(Relatorio& r)
{
    PrintCursor& p = r.p;
    const auto& g = gGeo;
    const auto& t = gDadosTol;
    const std::string& m = gModulo;
    const bool pairReport = m == "ccc" || m == "cgc" || m == "agm" || m == "jdr" || m == "Ajuste";
    const bool rack = parComCremalheira();
    const bool umaRoda = m == "agm" && gOpcoes.gOpcaoAGM == 0;
    const bool ajuste = m == "Ajuste";

    sImprimeCabecalho(r);
    p.line(20, 147, 180, 147);
    p.setFontSize(10);
    p.setBold(true);
    p.moveTo(20, 35);
    if (m == "ccc" || ajuste) p.printLine("4. Características de ajuste");
    else if (ehJdr(4)) p.printLine("4. Características de ajuste do par zZ, zP");
    else if (m == "cgc" || m == "agm" || m == "jdr") p.printLine("2. Características de ajuste");
    sImprimeTitulosColunas(r);
    p.setItalic(true);

    if (umaRoda) {
        linhasMedidas(r, true, rack);
    } else {
        const EspessurasTeoricas teorica = espessurasTeoricas();
        sImprimeLinhaPar(r, "Espessura circular normal teórica", latina("Sn t"), kMm, 0, teorica.roda1, teorica.roda2,
                         "##0.000");
        linhaAfastamentos(r, teorica);
        sImprimeLinhaPar(r, "Série de toler p/ espes circ normal", latina("Tsn"), "#", 0,
                         static_cast<int>(t.gClasseTolerancia1), static_cast<int>(t.gClasseTolerancia2), "00");
        p.printLine();
        linhasMedidas(r, false, rack);
        if (!ajuste) {
            const FolgasPe folgas = fFolgasPe();
            p.printLine();
            sImprimeLinhaPar(r, "Folga no pé do dente sup", latina("Cs s"), kMm, 0, folgas.max1, folgas.max2, kTres);
            sImprimeLinhaPar(r, "Folga no pé do dente inf", latina("Cs i"), kMm, 0, folgas.min1, folgas.min2, kTres);
        }
        if (!(ehJdr(6) && g.gJogoZeroRack == -1)) {
            p.printLine();
            sImprimeLinhaComum(r, "Jogo entre flancos de serviço sup", latina("jn s"), kMm, 0,
                               gDadosAjuste.gJogoMax[6], kTres);
            sImprimeLinhaComum(r, "Jogo entre flancos de serviço inf", latina("jn i"), kMm, 0,
                               gDadosAjuste.gJogoMin[6], kTres);
            sImprimeGraficosJogo(r);
        }
    }

    if (m == "ccc") sImprimeRodape(r, 3);
    else if (pairReport) sImprimeRodape(r, ehJdr(4) ? 3 : 2);
    p.newPage();
}

} // namespace zarv::report
