/*
 * Chooses how a gear's tooth thickness can be measured: how many teeth to span, which ball to use,
 * and the limits of both and of the thickness itself. Formulas in the math namespace give
 * real-valued tooth counts and spans, which the s-functions round and clamp. Results leave through
 * reference arguments and also through gGeo and gAux. Several functions refresh gAnguloPressaoT or
 * other shared geometry on the way, and ballLimit reads that state, so the order of calls matters.
 */
#include "core/math/MeasuringRanges.h"

#include "core/math/RootFillet.h"
#include "core/numeric/NumberText.h"
#include "core/math/ThicknessAllowance.h"

namespace zarv {


namespace {

double sq(double v) { return v * v; }

// Ball for which the involute of the pressure angle at the ball centre of an
// external gear reaches 1.6 (thickness s of wheel 1, helix beta).
double ballLimit(double s, double beta)
{
    // This is the external formula of fInvCentroEsferas solved for DM with the involute set to
    // 1.6. gDiamRef1 and gNumDentes1 must already belong to the wheel being measured.
    const double alfaT = gGeo.gAnguloPressaoT;
    const double d1 = gGeo.gDiamRef1;
    const double cbb = std::cos(std::atan(std::tan(beta) * std::cos(alfaT)));
    return d1 * std::cos(alfaT) * cbb *
           (math::kPi / static_cast<double>(gGeo.gNumDentes1) + 1.6 - s / (d1 * std::cos(beta)) - fInv(alfaT));
}

bool externalOverBall() { return gOpcoes.gExt == "Ext" && gModulo == "DimM"; }
bool internalOverBall() { return gOpcoes.gExt == "Int" && gModulo == "DimM"; }

} // namespace

namespace math {

bool walkBallTable(float f, double& bola)
{
    // The start distance acts like an entry of 0.17 ahead of the table: the first ball is taken
    // only if it is no farther from f than 0.17 is.
    float p = static_cast<float>(f - 0.17);
    bool taken = false;
    for (float b : kDiametrosEsfera) {
        const float dist = std::fabs(b - f);
        // The walk ends at the first entry that is farther away than the one before, so the
        // nearest ball is found only in a sorted table. On a tie the later entry wins.
        if (std::fabs(p) < dist)
            break;
        bola = b;
        p = dist;
        taken = true;
    }
    return taken;
}

double spanTeethReal(double x, double z, double alfaT, bool singleSH)
{
    const double beta = gGeo.gAnguloHelice;
    const double alfaN = gGeo.gAnguloPressao;
    const double t = x * std::cos(beta) / z;
    const double tn2 = sq(std::tan(alfaN));
    // For t between -1 and 0 the second term is negative and can outweigh tn2; the floor at 0
    // keeps the root real.
    double S = std::sqrt(fMaximo(tn2 + (tn2 + sq(std::cos(beta))) * 4 * t * (t + 1), 0.0));
    double H = (sq(std::cos(beta)) * sq(std::cos(alfaN)) + sq(std::sin(alfaN))) * std::cos(beta);
    // Rounding both to single precision can tip a count lying close to a half, so callers with
    // different flags may disagree there.
    if (singleSH) {
        S = static_cast<float>(S);
        H = static_cast<float>(H);
    }
    // With z = 20, x = 0, no helix and 20° this gives 20*20/180 + 0.5 = 2.72, hence 3 teeth.
    return z * alfaT / math::kPi + 0.5 + (z / math::kPi) * S / H - (z / math::kPi) * std::tan(alfaT) - (2 * x / math::kPi) * std::tan(alfaN);
}

Spans measuringSpans(double x, double d, double alfaT, double betaB)
{
    const double mn = gGeo.gModuloNormal;
    // Each span is the length of the base tangent out to a circle 0.7 modules above or 0.5 below
    // the shifted reference circle. For mn = 1, z = 20, x = 0, 20° and no helix they are 10.235
    // and 2.791. A circle inside the base circle gives 0.
    const double db2 = sq(d * std::cos(alfaT));
    return {static_cast<float>(std::sqrt(fMaximo(sq(d + mn * (2 * x + 1.4)) - db2, 0.0)) / std::cos(betaB)),
            static_cast<float>(std::sqrt(fMaximo(sq(d + mn * (2 * x - 1)) - db2, 0.0)) / std::cos(betaB))};
}

double spanToTeeth(double W, double x, double z, double alfaT)
{
    const double mn = gGeo.gModuloNormal;
    const double alfaN = gGeo.gAnguloPressao;
    // fDimW solved for k, with the thickness put as mn*(π/2 + 2*x*tan(alfaN)). The two example
    // spans of measuringSpans become 3.87 and 1.35 teeth.
    return ((W - 2 * x * mn * std::sin(alfaN)) / mn / std::cos(alfaN) - z * fInv(alfaT)) / math::kPi + 0.5;
}

} // namespace math

void sDentesAbrangidos(double x, double z, double alfaT, double& k)
{
    k = num::roundHalfEven(math::spanTeethReal(x, z, alfaT, false));
    if (k == 1)
        k = 2;
}

void sDiamEsfera(double x, double z, double& bola, double beta, double alfaN)
{
    // Helix angle on the circle of diameter d + 2*x*mn, where the ball is meant to touch the
    // flanks; alfaY is the normal pressure angle there.
    const double betaY = std::atan((z + 2 * x * std::cos(beta)) / z * std::tan(beta));
    const float alfaY = static_cast<float>(
        fArcCos(std::cos(alfaN) * std::cos(beta) / (std::cos(betaY) * (1 + 2 * x / z * std::cos(beta)))));
    gGeo.gAnguloPressaoT = static_cast<float>(fAngTransversal(alfaN, beta));
    const float zv = static_cast<float>(z * fInv(gGeo.gAnguloPressaoT) / fInv(alfaN));
    const double sinal = z / std::fabs(z);
    // The half pitch takes the sign of z here, and alfaM corrects it: for negative z, -0.5 + 1
    // again leaves +0.5, as for positive z.
    const float K = static_cast<float>((zv / math::kPi) * (std::tan(alfaY) - (2 * x / zv) * std::tan(alfaN) - fInv(alfaN)) +
                                       0.5 * sinal);
    const float alfaM = static_cast<float>((K + 0.5 - 0.5 * sinal) * math::kPi / zv);
    const float mnZv = gGeo.gModuloNormal * zv;  // single precision product
    float f = static_cast<float>(mnZv * std::cos(alfaN) * (std::tan(alfaM) - std::tan(alfaY)));
    // Caps the ball so that the involute at its centre stays within 1.6. ballLimit needs the
    // gAnguloPressaoT written above.
    if (externalOverBall())
        f = static_cast<float>(fMinimo(std::fabs(static_cast<double>(f)), ballLimit(gGeo.gEspessura1, beta)));
    // The returned flag is dropped: when no entry is taken, bola keeps the caller's value.
    math::walkBallTable(f, bola);
}

void sLimitesAngMedicao(double& snMin, double& snMax) { sLimitesAngMedicao(gGeo.gDesloc1, snMin, snMax); }

void sLimitesAngMedicao(double x1, double& snMin, double& snMax)
{
    const double mn = gGeo.gModuloNormal;
    const double tn = std::tan(static_cast<double>(gGeo.gAnguloPressao));
    const double xMin = gModulo == "DistCen" ? -1.2 : static_cast<double>(gGeo.gDeslocLimite);
    const double xMax = x1 > 3 ? x1 : 3.0;
    // Thickness mn*(π/2 + 2*x*tan(alfaN)), factored. For mn = 1 and 20°, x = -1.2 gives 0.697 and
    // x = 3 gives 3.755.
    snMin = (std::atan(1.0) + xMin * tn) * 2 * mn;
    if (snMin < 0.0005)
        snMin = 0.0005;
    snMax = (std::atan(1.0) + xMax * tn) * 2 * mn;
    if (snMax < snMin)
        snMax = snMin;
}

void sFaixaK(double z, double x, double alfaT, double d, double betaB, double& kMin, double& kMax)
{
    const auto w = math::measuringSpans(x, d, alfaT, betaB);
    // kMin and kMax are the whole counts inside the range: 3.87 gives kMax = 3, and 1.35 gives
    // kMin = 1 + 1 = 2.
    kMax = std::floor(math::spanToTeeth(w.wMax, x, z, alfaT));
    kMin = std::floor(math::spanToTeeth(w.wMin, x, z, alfaT)) + 1;
    if (kMin == 1)
        kMin = 2;
}

void sDadosMedicao(double& zv, double z, double beta, double& d, double& betaB, double& alfaT, double& xMin,
                   double& xMax, double& snMin, double& snMax)
{
    const double alfaN = gGeo.gAnguloPressao;
    const double mn = gGeo.gModuloNormal;
    alfaT = fAngTransversal(alfaN, beta);
    sLimitesAngMedicao(snMin, snMax);
    // The thickness limits were built from atan(1.0), so the same π/2 is needed to get the shifts
    // back; kPi is slightly larger.
    const double meioPi = 2 * std::atan(1.0);
    xMin = (snMin / mn - meioPi) / 2 / std::tan(alfaN);
    xMax = (snMax / mn - meioPi) / 2 / std::tan(alfaN);
    d = z * mn / std::cos(beta);
    betaB = fArcSen(std::sin(beta) * std::cos(alfaN));
    zv = z / (sq(std::cos(betaB)) * std::cos(beta));
}

void sFaixaDiamEsfera(double zv, double x, double& dMin, double& dMax)
{
    const double mn = gGeo.gModuloNormal;
    const double alfaN = gGeo.gAnguloPressao;
    auto ball = [&](double e) {
        // e moves the contact circle, in modules of diameter; the small ball uses a negative e and
        // the large one e = 1.
        const float alfaY = static_cast<float>(fArcCos(zv * std::cos(alfaN) / (zv + 2 * x + e)));
        const float alfaM = static_cast<float>(
            ((zv / math::kPi) * (std::tan(alfaY) - (2 * x / zv) * std::tan(alfaN) - fInv(alfaN)) + 0.5) * math::kPi / zv);
        const float D = static_cast<float>(zv * mn * std::cos(alfaN) * (std::tan(alfaM) - std::tan(alfaY)));
        const float milesimos = D * 1000;  // single precision product
        return std::fabs(std::floor(milesimos + 0.5) / 1000);  // to 0.001 mm, halves up
    };
    const double d1 = ball(internalOverBall() ? -0.5 : -0.2);
    const double d2 = ball(1.0);

    const double desloc = 2 * static_cast<double>(gGeo.gDesloc1) * std::tan(alfaN);
    // Must be set before ballLimit reads it below. The shift thins the tooth instead of thickening
    // it when measuring an internal gear.
    gGeo.gEspessuraTeorica1 = static_cast<float>(mn * (math::kPi / 2 + (internalOverBall() ? -desloc : desloc)));
    const float z1Mn = gGeo.gNumDentes1 * gGeo.gModuloNormal;  // single precision product
    sAfastamentoSuperior(0, z1Mn / std::cos(static_cast<double>(gGeo.gAnguloHelice)));
    gAux.gLimiteCalc1 = gGeo.gEspessuraTeorica1 - gDadosTol.gAfastamentoSup / 1000;

    if (externalOverBall()) {
        const double lim = ballLimit(gGeo.gEspessuraTeorica1, gGeo.gAnguloHelice);
        // The factor 0.75 keeps a range open between dMin and dMax when both balls hit the limit.
        dMin = fMinimo(d1, 0.75 * lim);
        dMax = fMinimo(d2, lim);
    } else {
        dMin = d1;
        dMax = d2;
    }
}

LimitesK sCalculaKDentes()
{
    // The sign is dropped in the shared state itself, so an internal gear's negative count is gone
    // for whatever reads it afterwards.
    gGeo.gNumDentes1 = std::fabs(gGeo.gNumDentes1);
    const double z1 = gGeo.gNumDentes1;
    const double x1 = gGeo.gDesloc1;
    const double beta = gGeo.gAnguloHelice;
    const double alfaN = gGeo.gAnguloPressao;
    gGeo.gAnguloPressaoT = static_cast<float>(fAngTransversal(alfaN, beta));
    gGeo.gDiamRef1 = static_cast<float>(gGeo.gModuloNormal * z1 / std::cos(beta));
    gGeo.gAnguloHeliceBase = static_cast<float>(fArcSen(std::sin(beta) * std::cos(alfaN)));
    const double alfaT = gGeo.gAnguloPressaoT;

    const double kr = math::spanTeethReal(x1, z1, alfaT, true);
    gAux.gAuxInteiro[0] = num::toInt16(std::floor(kr + 0.5));  // halves up here; none without teeth

    const auto w = math::measuringSpans(x1, gGeo.gDiamRef1, alfaT, gGeo.gAnguloHeliceBase);
    LimitesK lim;
    // Wider than sFaixaK by one tooth at each end before clamping: 3.87 and 1.35 give 4 and 1, and
    // the 1 is then raised to 2.
    lim.superior = std::floor(math::spanToTeeth(w.wMax, x1, z1, alfaT)) + 1;
    lim.inferior = std::floor(math::spanToTeeth(w.wMin, x1, z1, alfaT));
    if (lim.superior <= 1)
        lim.superior = 2;
    if (lim.inferior <= 1)
        lim.inferior = 2;
    // The proposed count is only raised to the lower limit, never cut to the upper one, and stays
    // as it is if the limit does not fit 16 bits.
    if (const auto k = num::wholeInRange<int16_t>(lim.inferior); k && gAux.gAuxInteiro[0] < *k)
        gAux.gAuxInteiro[0] = *k;
    lim.textoInferior = num::formatMask(lim.inferior, "##0");
    lim.textoSuperior = num::formatMask(lim.superior, "##0");
    return lim;
}

} // namespace zarv
