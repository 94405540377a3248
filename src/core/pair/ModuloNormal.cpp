/*
 * Works out the suggested normal module with its lower and upper limits, and stores the module
 * once it is accepted. fLimitesModulo is the entry: it settles epicyclic trains by tooth numbers
 * and otherwise repeats sLimitesModulo with an estimated helix angle, because the module and that
 * angle depend on each other. The LimitesModulo it returns also carries the transverse pressure
 * angle and the life factors, which sOkModuloNormal later writes to the program-wide state. The
 * rules read that same state, so the module key, train kind and load data must be set before.
 */
#include "core/pair/ModuloNormal.h"

#include <cmath>

#include "core/math/FatoresVida.h"
#include "core/math/Involute.h"
#include "core/math/ModuleSeries.h"
#include "core/math/RootFillet.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "core/workflow/DialogFrame.h"

namespace zarv::dialogs {

// The entries rise from first to last. The array size is fixed, so a removed entry without a
// smaller count would leave a null pointer at the end.
const std::array<const char*, 59> kListaModulos{
    "0.500",  "0.550",  "0.600",  "0.650",  "0.700",  "0.750",  "0.800",  "0.850",  "0.900",  "0.950",
    "1.000",  "1.125",  "1.250",  "1.350",  "1.500",  "1.750",  "2.000",  "2.250",  "2.500",  "2.750",
    "3.000",  "3.250",  "3.500",  "3.750",  "4.000",  "4.250",  "4.500",  "4.750",  "5.000",  "5.250",
    "5.500",  "5.750",  "6.000",  "6.500",  "7.000",  "8.000",  "9.000",  "10.000", "11.000", "12.000",
    "14.000", "16.000", "18.000", "20.000", "22.000", "25.000", "27.000", "28.000", "30.000", "32.000",
    "36.000", "39.000", "40.000", "42.000", "45.000", "50.000", "55.000", "60.000", "70.000"};

namespace {

bool modulo(const char* m) { return gModulo == m; }

// Limits that need no load data. Where the tooth numbers do not bind, the upper limit is 70;
// otherwise it is 24500 over the larger tooth number, rounded down: 600 teeth give 40, and up to
// 350 teeth the cap of 70 holds.
LimitesModulo regraGeral()
{
    LimitesModulo r;
    r.sugestao = 1;
    r.inferior = 0.2;
    const auto& o = gOpcoes;
    const int trem = gDadosJogo.gTipoTrem;
    const bool livre = (modulo("DeslPerfil") && (o.gOpcaoDesloc == 0 || o.gOpcaoDesloc == 6)) ||
                       (modulo("Espes") && o.gOpcaoEspes == 0) || (modulo("DimM") && o.gOpcaoDimM == 4) ||
                       (modulo("jdr") && (trem == 2 || trem == 5));
    if (livre) {
        r.superior = 70;
    } else {
        // The first tooth number counts by its size, whatever its sign.
        const double z = fMaximo(std::fabs(static_cast<double>(gGeo.gNumDentes1)),
                                 static_cast<double>(gGeo.gNumDentes2));
        r.superior = fMinimo(num::intFloor(24500 / z), 70.0);  // 24500 / 0 is infinite: 70
    }
    return r;
}

bool finito(double v) { return std::isfinite(v); }

// Pre-design of the module by the load capacity: bending and pitting sizes
// F and H from the determining power, the minimum safeties and the
// endurance limits with their life factors.
LimitesModulo preProjeto(double beta, double betaB, double alfaT)
{
    LimitesModulo r;
    r.preProjeto = true;
    const auto& e = gEntCap;
    const double fa = num::parseNumber(gPastas.gSetup[2]);
    const double sfMin = num::parseNumber(gPastas.gSetup[0]);
    const double shMin = num::parseNumber(gPastas.gSetup[1]);
    const bool cremalheira = gPastas.gSetup[19] == "1";
    const double nMot = e.gRotacaoMotora;
    const double p = e.gParcelaTempo;
    const double potencia = e.gPotenciaDeterminante;
    const double fp = e.gPreModulo;
    // The rack's ratio is the one its ratio step stores (300), not that of
    // the virtual wheel of 2000 teeth the pinion's teeth step works out after
    // this box: the box shows the same pre-design whenever it shows.
    const double u = cremalheira ? gGeo.gRelacao : gGeo.gRelacaoPar;
    // The weaker of the two members sets the bending and the flank limit.
    const double sigF = fMinimo(e.gSigmaFlim1, e.gSigmaFlim2);
    const double sigH = fMinimo(e.gSigmaHlim1, e.gSigmaHlim2);
    const double ze2 = gResCap.gZE2;
    const int material = e.gMaterial[0];

    // The two factors of 100 cancel. A speed of 0 or a share of 0 makes the logarithm infinite or
    // undefined, which the finite test further down catches.
    const float lgN = static_cast<float>(std::log10(std::pow(10.0, fa - 1) * 60 * nMot / (100 * p) * 100));
    const VidaPreProjeto vida = fVidaPreProjeto(material, lgN);
    const double yN = vida.yN;
    r.fatorVidaSug = static_cast<float>(yN);
    const float f = static_cast<float>(potencia * std::cos(beta) * sfMin * fp / sigF / yN / nMot);
    const float zN = vida.zN;
    r.fatorVidaFlancoSug = zN;
    r.estaticoVidaSug = vida.zNEstatico;
    const float zH = static_cast<float>(2 * std::sqrt(std::cos(betaB) / std::sin(2 * alfaT)));
    const float zE = static_cast<float>(std::sqrt(ze2));
    const double t = shMin * std::cos(beta) * zH * zE;
    const float h = static_cast<float>(t * t * potencia * (u + 1) / ((zN * sigH) * (zN * sigH)) / nMot / u);

    // The cube root turns the larger of the bending and flank demands into a module, so the harder
    // one governs. The lower and upper limits use the same f and h with other constants.
    const double sug = fModuloNormalizado(std::cbrt(fMaximo(138650.0 * f, 3650.0 * h)));
    const double inf = cremalheira ? 0.5 : fModuloNormalizado(std::cbrt(fMaximo(3000 * u * f, 10.75 * u * h)));
    // The factor 1.3 comes after the normalising, so the upper limit need not be a module of the
    // series.
    const double sup = 1.3 * fModuloNormalizado(std::cbrt(fMaximo(437000.0 * f, 36600.0 * h)));
    // Inputs not entered yet (a zero speed, share, limit or ratio) leave no
    // pre-design: the rule of the other modules holds then.
    if (!(finito(lgN) && finito(yN) && finito(f) && finito(h) && f > 0 && h > 0)) {
        // preProjeto stays true to tell that this module has a pre-design, while preProjetoValido
        // false keeps sOkModuloNormal from storing life factors that were not worked out.
        LimitesModulo g = regraGeral();
        g.preProjeto = true;
        g.preProjetoValido = false;
        return g;
    }
    r.sugestao = static_cast<float>(sug);
    r.inferior = inf;
    // The suggestion is lifted to the lower limit when it falls below it, so the box does not
    // propose a value under its own minimum.
    if (r.sugestao < r.inferior)
        r.sugestao = static_cast<float>(r.inferior);
    r.superior = sup;
    return r;
}

} // namespace

LimitesModulo sLimitesModulo(double beta, double betaB, double alfaT)
{
    return modulo("ccc") ? preProjeto(beta, betaB, alfaT) : regraGeral();
}

LimitesModulo fLimitesModulo()
{
    const double alfaN = gGeo.gAnguloPressao;
    if (modulo("jdr") && gDadosJogo.gTipoTrem == 4) {
        // Tooth numbers of sun, ring and planet at module 1.
        const double razao = gDadosJogo.gRelacaoJDR;
        // A ratio of 0 gives a quotient that is not finite; it becomes 0 teeth here.
        auto cint = [](double v) { return std::isfinite(v) ? num::roundHalfEven(v) : 0.0; };
        // At module 1 the tooth numbers equal the pitch diameters. A planet centre diameter of 120
        // and ratio 4 give sun 60, ring 180 and planet 60; 60 / 17 = 3.53 goes to the normalising,
        // and the upper limit is 60 / 10 = 6.
        const double zS = cint(2 * gDadosJogo.gDiamCentrosPlan / razao);
        const double zR = cint((razao - 1) * zS);
        const double zP = cint((zR - zS) / 2);
        LimitesModulo r;
        r.sugestao = static_cast<float>(fModuloNormalizado(fMinimo(zS, zP) / 17));
        if (zR / r.sugestao < 40)
            r.sugestao = static_cast<float>(fModuloNormalizado(zR / 40));
        r.inferior = 0.5;
        r.superior = num::roundDecimals(zP / 10, 0);
        r.alterar = kAlterarModuloEpicicloidal;
        // sOkModuloNormal writes alfaT back without a condition, so the present angle has to
        // travel along or it would be lost.
        r.alfaT = gGeo.gAnguloPressaoT;  // the epicyclic rule does not estimate the helix
        return r;
    }
    double beta = 0;
    LimitesModulo r;
    // Starts from a straight tooth and takes a new helix angle from each suggested module until it
    // moves by less than 0.1 rad. The limits kept are those of the last angle tried, not of the
    // newest estimate. With the general rule's constant suggestion of 1 the second pass already
    // ends the loop; the count of 100 stops estimates that swing to and fro.
    for (int passo = 0; passo < 100; ++passo) {
        const double alfaT = fAngTransversal(alfaN, beta);
        // Base helix angle, from sin(betaB) = sin(beta) * cos(alfaN).
        const double betaB = fArcSen(std::sin(beta) * std::cos(alfaN));
        r = sLimitesModulo(beta, betaB, alfaT);
        r.alfaT = static_cast<float>(alfaT);
        const double novo = std::atan(std::pow(static_cast<double>(gEntCap.gMaxEspectro) * r.sugestao / 50000, 0.555));
        if (!std::isfinite(novo) || std::fabs(novo - beta) < 0.1)
            break;
        beta = novo;
    }
    return r;
}

int fSlotModulo()
{
    if (modulo("jdr") && gDadosJogo.gTipoTrem == 5) {
        const int v = gDadosJogo.gVariadorModulo;
        // Variators 1 to 3 have the slots 119 to 121; any other gives -1, which must not be used
        // as an index.
        return v >= 1 && v <= 3 ? 118 + v : -1;
    }
    return 118;
}

void sGuardaSugestaoModulo(const LimitesModulo& l)
{
    gEntCap.gFatorSugestao = l.sugestao;
    // The module the helix-angle box takes its standard list and shaper
    // teeth from: 1.0 by the general rule, the pre-design's module in "ccc".
    gGeo.gModuloSugerido = l.sugestao;
}

// Expects the limits the box was opened with, since suggestion, pressure angle and life factors
// are taken from them and not worked out again. The accepted module mn is not compared with the
// limits here.
void sOkModuloNormal(const LimitesModulo& l, float mn)
{
    auto& g = gGeo;
    sGuardaSugestaoModulo(l);
    g.gAnguloPressaoT = l.alfaT;
    // Without a valid pre-design the life factors stored earlier stay as they are.
    if (l.preProjeto && l.preProjetoValido) {
        gEntCap.gFatorVidaSug = l.fatorVidaSug;
        gEntCap.gFatorVidaFlancoSug = l.fatorVidaFlancoSug;
        gEntCap.gEstaticoVidaSug = l.estaticoVidaSug;
    }
    sDefineModuloNormal(mn);
    gDadosProjeto[118] = slotText(mn);
    if (gModulo == "jdr" && gDadosJogo.gTipoTrem == 5) {
        auto& j = gDadosJogo;
        // In this train each gear group keeps its own module besides the program-wide one; a
        // variator outside 1 to 3 changes no group.
        switch (j.gVariadorModulo) {
        case 1: j.gModuloGrupo1 = mn; break;
        case 2: j.gModuloGrupo2 = mn; break;
        case 3: j.gModuloGrupo3 = mn; break;
        default: break;
        }
    }
}

} // namespace zarv::dialogs
