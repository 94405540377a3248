/*
 * Turns a Tsn series per wheel into the tolerances of tooth thickness, span, dimension over balls,
 * root and chamfer start, and formats them with their verdict pictures. Opening the window or
 * asking for the defaults first settles the js grade, then runs the calculation, which stores its
 * results in gDadosTol for the text routine to read back; the texts are therefore right only after
 * a calculation. A series exists in two forms, the list position 0..9 and the stored number
 * 21..30, where a stored 0 means no choice yet. Choices are also written to slots 286 to 288 of
 * gDadosProjeto.
 */
#include "core/tolerances/DimensionTolerances.h"

#include <algorithm>
#include <cmath>

#include "core/workflow/RackSetUp.h"
#include "core/math/Measurements.h"
#include "core/math/MeasuringRanges.h"
#include "core/math/TipRoot.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "core/tolerances/Backlash.h"
#include "core/platform/WindowService.h"
#include "core/tolerances/CentreDistanceTolerance.h"
#include "core/tolerances/DeviationResults.h"
#include "core/tolerances/ToleranceFamilies.h"
#include "core/math/ThicknessAllowance.h"
#include "core/workflow/WindowUnloading.h"

namespace zarv {

namespace {

float f32(double v) { return static_cast<float>(v); }

bool umaRoda() { return gModulo == "agm" && gOpcoes.gOpcaoAGM == 0; }

bool cremalheiraJDR() { return gModulo == "jdr" && gDadosJogo.gTipoTrem == 6; }

std::string mm(double v) { return num::formatMask(v, "#0.000"); }

// The stored choice beats the list selection, which beats the default by quality. A stored 25
// gives position 4 whatever is selected; with nothing stored or selected, quality 8 gives 5. The
// clamp keeps an odd stored number within the ten positions.
int serieDe(int selecionada, uint8_t escolhida)
{
    int s = selecionada >= 0 ? selecionada : fSerieTsnPadrao(gDadosTol.gQualidade);
    if (escolhida != 0) s = escolhida - 21;
    return std::clamp(s, 0, 9);
}

// Root-diameter (Adf) and chamfer-start (ANk) tolerances from Tsn, mm.
void tolerDiametros(int16_t tsn, float& adf, float& ank)
{
    // tsn is in micrometres, hence the division by 1000. At 20 degrees a tsn of 100 gives adf =
    // 0.35 and ank = 0.23 mm. With a zero angle both outputs keep their former values instead of
    // dividing by zero.
    const double seno = std::sin(static_cast<double>(gGeo.gAnguloPressao));
    if (seno == 0) return;
    adf = f32(num::roundDecimals(1.2 * tsn / seno / 1000, 2));
    ank = f32(num::roundDecimals(tsn / 1.25 / seno / 1000, 2));
}

double betaLinha() { return gModulo == "agm" ? gGeo.gAnguloHeliceAGM : gGeo.gAnguloHelice; }

} // namespace

std::array<int, 4> fGrausListaAa(int q)
{
    const int primeiro = q <= 3 ? 5 : q <= 6 ? 6 : q <= 9 ? 7 : 8;
    return {primeiro, primeiro + 1, primeiro + 2, primeiro + 3};
}

int fSerieTsnPadrao(int q)
{
    if (q >= 3 && q <= 5) return 3;
    if (q == 6 || q == 7) return 4;
    if (q >= 8 && q <= 10) return 5;
    if (q == 11 || q == 12) return 6;
    return 0;
}

void sEscolheAa(int posicao)
{
    const auto graus = fGrausListaAa(gDadosTol.gQualidade);
    posicao = std::clamp(posicao, 0, 3);
    gDadosTol.gSerieAaManual = -1;
    gDadosTol.gSerieAa = static_cast<uint8_t>(posicao);
    gDadosProjeto[288] = std::to_string(posicao);
    gDadosTol.gClasseIso = static_cast<uint8_t>(graus[static_cast<std::size_t>(posicao)]);
    // The grade is stored before this point because the allowance below is worked out from it. At
    // quality 8 the list is 7..10, so position 1 means js 8.
    const double a = cremalheiraJDR() ? gGeo.gDistCentrosRack : gGeo.gDistCentros;
    sAfastamentoDistCent(a, gDadosAjuste.gAfastDistCentros, gDadosTol.gClasseIso);
}

void sEscolheSerieTsn(int roda, int serie)
{
    // A number outside 21..30 is ignored, and both the stored choice and its project slot stay as
    // they were.
    if (serie < 21 || serie > 30) return;
    if (roda == 2) {
        gDadosTol.gClasseTolerancia2 = static_cast<uint8_t>(serie);
        gDadosProjeto[287] = std::to_string(serie);
    } else {
        gDadosTol.gClasseTolerancia1 = static_cast<uint8_t>(serie);
        gDadosProjeto[286] = std::to_string(serie);
    }
}

namespace {

// The ball of a wheel's M in the pair geometry; the ball worked out here
// when the pair has none (0).
double bolaDoPar(float bola) { return bola > 0 ? bola : static_cast<double>(gGeo.gDiamEsferaCalc); }

} // namespace

// Each wheel follows the same path: settle the series, take the thickness tolerance from it,
// reduce the tooth to its smallest thickness, then recompute span and ball dimension at that
// thickness. The distance from the nominal dimension is the tolerance. Deviations, backlash and
// root clearances come last because they concern the pair.
SeriesTsn sCalculaResultTol(int selecionada1, int selecionada2)
{
    auto& t = gDadosTol;
    auto& g = gGeo;
    SeriesTsn r;
    const double an = g.gAnguloPressao;
    const double pi = 3.141592654;
    // The ball diameters leave their own transverse angle behind; the pair's
    // is put back on the way out, so that computing the results again (the
    // window opened again, a print) gives the same results.
    struct AnguloDoPar {
        // alvo must stay declared before valor: members are initialised in that order, and valor
        // copies the angle through the reference just bound.
        float& alvo;
        const float valor = alvo;
        ~AnguloDoPar() { alvo = valor; }
    } anguloDoPar{g.gAnguloPressaoT};

    // Wheel 1.
    r.s1 = serieDe(selecionada1, t.gClasseTolerancia1);
    // A selection of -1 differs from every position, so a first computation records the series it
    // settled on, position 4 as 25, in the state and in the project slot.
    if (r.s1 != selecionada1) sEscolheSerieTsn(1, 21 + r.s1);
    sTolEspessura(t.gTolEspessura[0], g.gDiamRef1, static_cast<int16_t>(r.s1));
    double k = 0;
    sDentesAbrangidos(g.gDesloc1, g.gNumDentes1, g.gAnguloPressaoT, k);
    // The thickness tolerance is held in whole micrometres; the smallest thickness is in mm.
    const float sMin1 = g.gEspessura1 - t.gTolEspessura[0] / 1000.0f;
    t.gDimWAjuste1 = f32(fDimW(sMin1, g.gNumDentes1, num::toInt16(k)));
    // A nominal span of 23.500 and a smallest one of 23.432 store 0.068, a positive amount that
    // the window later shows with a minus sign.
    t.gTolDimW1 = f32(num::roundDecimals(static_cast<double>(g.gDimWk1) - t.gDimWAjuste1, 3));
    double bola = g.gDiamEsferaCalc;
    sDiamEsfera(g.gDesloc1, g.gNumDentes1, bola, betaLinha(), an);
    g.gDiamEsferaCalc = f32(bola);
    // M at the smallest thickness over the ball the pair's M was computed
    // with: the geometry raises that ball by 0.25 mm steps until M clears
    // the tip, so the ball worked out again here may be a smaller one.
    t.gDimMAjuste1 = f32(fDimM(betaLinha(), sMin1, g.gNumDentes1, g.gDiamRef1, bolaDoPar(g.gDimM1), "Ext"));
    t.gTolDimM1 = f32(num::roundDecimals(static_cast<double>(g.gDimMd1) - t.gDimMAjuste1, 3));
    tolerDiametros(t.gTolEspessura[0], t.gAjusteResult1, t.gAjusteResult3);
    // For one wheel s2 stays -1, and the values of wheel 2, the backlash and the clearances are
    // not touched. The holder above restores the angle on this path too.
    if (umaRoda())
        return r;

    // Wheel 2 and the pair.
    const bool rack = workflow::rackSetUp();
    r.s2 = serieDe(selecionada2, t.gClasseTolerancia2);
    if (r.s2 != selecionada2) sEscolheSerieTsn(2, 21 + r.s2);
    // A rack takes its thickness tolerance at the pinion's reference diameter.
    sTolEspessura(t.gTolEspessura[1], rack ? g.gDiamRef1 : g.gDiamRef2, static_cast<int16_t>(r.s2));
    k = 0;
    sDentesAbrangidos(g.gDesloc2, g.gNumDentes2, g.gAnguloPressaoT, k);
    const float sMin2 = g.gEspessura2 - t.gTolEspessura[1] / 1000.0f;
    t.gDimWAjuste2 = f32(fDimW(sMin2, g.gNumDentes2, num::toInt16(k)));
    t.gTolDimW2 = f32(num::roundDecimals(static_cast<double>(g.gDimWk2) - t.gDimWAjuste2, 3));
    bola = g.gDiamEsferaCalc;
    sDiamEsfera(g.gDesloc2, g.gNumDentes2, bola, betaLinha(), an);
    g.gDiamEsferaCalc = f32(bola);
    // Depth below the reference line at which the two flanks of a rack space would meet. A ball
    // touching both flanks has its centre DM / (2 sin an) above that point and its top DM / 2
    // higher. With module 1, sMin2 = 1.5, 20 degrees and a ball of 1.75, e is 2.255 and the ball's
    // top stands 1.178 above the line.
    const double e = (pi * g.gModuloNormal - sMin2) / (2 * std::tan(an));
    const double DM = g.gDiamEsferaCalc;
    if (rack && !cremalheiraJDR()) {
        t.gDimMAjuste2 = f32(DM / 2 + DM / (2 * std::sin(an)) - e);
    } else if (cremalheiraJDR()) {
        // The gear-train rack uses the same ball geometry, but with the ball held in gDimM2, and
        // adds half the rack diameter and the profile corrections to the height.
        const double M2 = g.gDimM2;
        t.gDimMAjuste2 = f32(M2 / 2 + M2 / (2 * std::sin(an)) - e - gPerfilRef.gKaDif2 +
                             (g.gNumDentesVirtual1 - g.gNumDentes1 / std::cos(static_cast<double>(g.gAnguloHelice))) *
                                 g.gModuloNormal / 2 +
                             g.gImagAux2 + g.gDiamCremalheira / 2);
    } else {
        t.gDimMAjuste2 = f32(fDimM(betaLinha(), sMin2, g.gNumDentes2, g.gDiamRef2, bolaDoPar(g.gDimM2), "Ext"));
    }
    t.gTolDimM2 = f32(num::roundDecimals(static_cast<double>(g.gDimMd2) - t.gDimMAjuste2, 3));
    // The relief follows the crowning within 0.005 and 0.02 mm: a crowning of 0.010 gives the
    // lower limit, 0.030 gives 0.010 and 0.100 gives the upper limit.
    t.gAlivioHelice = f32(std::min(std::max(0.3 * t.gAbaulamento + 0.001, 0.005), 0.02));
    // The backlash reads the pair's deviations (Ff, fp, F beta): they are
    // computed here as the deviation window shows them, so the backlash is
    // the same whether that window was seen before or not (the fit, backlash
    // and complete-geometry modules then work out their own in sCalculaJogo).
    sMostraTolerancias();
    sCalculaJogo();
    tolerDiametros(t.gTolEspessura[1], t.gAjusteResult2, t.gAjusteResult4);
    sCalculaFolgas();
    return r;
}

std::string fTextoAa()
{
    return "js " + std::to_string(gDadosTol.gClasseIso) + "    ±" + mm(gDadosAjuste.gAfastDistCentros);
}

// Tolerances are stored as positive amounts and shown as negative lower deviations, while the
// relief-start diameter gets ± and the root clearances keep their own sign.
TextosResultTol sPreencheResultTol()
{
    const auto& t = gDadosTol;
    const auto& g = gGeo;
    const auto& aj = gDadosAjuste;
    TextosResultTol r;
    r.umaRoda = umaRoda();
    // The whole band is stored, so half of it goes to each side: 0.2 reads ±0.100.
    const std::string ade = "±" + mm(t.gTolDiamInicioAlivio / 2.0);
    r.roda1 = {mm(-t.gTolDiamCabeca1), mm(-t.gAjusteResult3), mm(-t.gAjusteResult1), ade,
               mm(-t.gTolEspessura[0] / 1000.0), mm(-t.gTolDimW1), mm(-t.gTolDimM1), mm(-t.gAlivioHelice),
               "---", "---"};
    if (!r.umaRoda) {
        r.roda1[8] = mm(aj.gPadraoLimite2);
        r.roda1[9] = mm(aj.gPadraoLimite1);
        r.roda2 = {mm(-t.gTolDiamCabeca2), mm(-t.gAjusteResult4), mm(-t.gAjusteResult2), ade,
                   mm(-t.gTolEspessura[1] / 1000.0), workflow::rackSetUp() ? "---" : mm(-t.gTolDimW2),
                   mm(-t.gTolDimM2), "0.000", mm(aj.gPadraoLimite4), mm(aj.gPadraoLimite3)};
        // For the gear-train rack this text stays empty, as its row shows the rack-diameter
        // tolerance prepared by fLayoutResultTol.
        if (!cremalheiraJDR()) r.aa = fTextoAa();
        r.jogo = {mm(aj.gJogoMin[6]), mm(aj.gJogoMax[6]), mm(aj.gJogoMin[4]), mm(aj.gJogoMax[4])};
    }
    bool minOk = true, maxOk = true;
    for (std::size_t i = 0; i <= 6; ++i) {
        minOk = minOk && aj.gJogoMin[i] > 0;
        maxOk = maxOk && aj.gJogoMax[i] > 0;
    }
    // Besides seven positive values, the maximum verdict needs a real spread at index 6 and an
    // index 4 above half of index 6: with 0.30 at index 6, 0.16 passes and 0.14 fails.
    maxOk = maxOk && aj.gJogoMax[6] - aj.gJogoMin[6] > 0 && 2 * aj.gJogoMax[4] > aj.gJogoMax[6];
    r.iconeJogoMin = minOk ? "\\Ok.ico" : "\\bad.ico";
    r.iconeJogoMax = maxOk ? "\\Ok.ico" : "\\bad.ico";
    // The first test takes precedence. With module 2 and an allowance As of 0.05, 0.05 mm remains,
    // so a T of 0.06 gives the exclamation mark. Otherwise the picture is bad when twice the
    // deviation rs exceeds T, as 0.020 does against 0.036.
    auto tsn = [&](float teorica, float sn, int16_t tol, float rs) {
        const double As = static_cast<double>(teorica) - sn;
        const double T = tol / 1000.0;
        if (0.05 * g.gModuloNormal - As < T) return "\\exclama.ico";
        if (2.0 * rs > T) return "\\bad.ico";
        return "\\Ok.ico";
    };
    r.iconeTsn1 = tsn(g.gEspessuraTeorica1, g.gEspessura1, t.gTolEspessura[0], t.gDesvioQualidade1);
    r.iconeTsn2 = tsn(g.gEspessuraTeorica2, g.gEspessura2, t.gTolEspessura[1], t.gDesvioQualidade2);
    return r;
}

bool sClicaResultTol()
{
    workflow::sFechaResultados();
    // The refusal is tested before the window number is recorded, so a refused pair never becomes
    // result window 6.
    if (fRecusaForaDasTabelas()) return false;
    gEstado.gJanelaResultado.assign(1, '6');
    platform::windows().show("frmResultTol");
    return true;
}

AberturaResultTol sAbreResultTol()
{
    AberturaResultTol a;
    a.graus = fGrausListaAa(gDadosTol.gQualidade);
    a.posicaoAa = gDadosTol.gSerieAa != 0 ? std::clamp<int>(gDadosTol.gSerieAa, 0, 3) : 1;
    sEscolheAa(a.posicaoAa);
    sToleranciaISO();
    a.series = sCalculaResultTol(-1, -1);
    return a;
}

AberturaResultTol sPadraoResultTol()
{
    AberturaResultTol a;
    a.graus = fGrausListaAa(gDadosTol.gQualidade);
    a.posicaoAa = 1;
    sEscolheAa(1);
    const int p = fSerieTsnPadrao(gDadosTol.gQualidade);
    // Both series must be stored before the computation: serieDe puts a stored choice above the
    // positions passed, so passing p alone would leave an earlier choice in force.
    sEscolheSerieTsn(1, 21 + p);
    sEscolheSerieTsn(2, 21 + p);
    a.series = sCalculaResultTol(p, p);
    return a;
}

LayoutResultTol fLayoutResultTol()
{
    LayoutResultTol l;
    l.umaRoda = umaRoda();
    l.cremalheiraJDR = cremalheiraJDR();
    if (l.cremalheiraJDR) {
        const double dC = gGeo.gDiamCremalheira;
        // This layout query also changes state, storing the tolerance it shows. A rack diameter of
        // 27 mm gives (1.35 + 0.027) * 16 / 2000, shown as ±0.011.
        gDadosTol.gTolDiamCremalheira = f32((0.45 * std::pow(dC, 0.333333) + 0.001 * dC) * 16 / 2000);
        l.legendaAa = "Tolerância do diâmetro da cremalheira";
        l.simboloAa = "AdC";
        l.textoAa = "±" + num::formatMask(gDadosTol.gTolDiamCremalheira, "0.000");
        l.ocultaJogoServico = true;
        l.ocultaAaEJogo = gGeo.gJogoZeroRack == -1;
    } else if (workflow::rackSetUp()) {
        l.legendaAa = "Tolerância da dist entre o centro da roda à LR da crem.";
    }
    return l;
}

bool fElasticidadeAdmitida(float e)
{
    return e >= gResCap.gFlexaoEixoNeg && e <= gResCap.gFlexaoEixoPos;
}

void sPreparaJogoFlancos()
{
    auto& aj = gDadosAjuste;
    // The floor of 0.001 applies before the limits are checked. When both limits are 0, even that
    // floor is refused and 0 is stored.
    const float oferta = static_cast<float>(std::max(num::parseNumber(gDadosProjeto[79]), 0.001));
    // 0 shows the calculation's elasticity (fFatoresMostrados).
    aj.gElasticidadeFatores = fElasticidadeAdmitida(oferta) ? oferta : 0.0f;
    aj.gFatoresGraficos = false;
}

} // namespace zarv
