/*
 * Turns sizes into ISO tolerances through the unit i. For the centre distance the chain is range
 * mean, unit, grade factor, then half the result as the allowance; the tip diameters go into the
 * unit directly, without a range mean. sDefineClasseIso sets the default grade in the shared
 * tolerance state.
 */
#include "core/tolerances/CentreDistanceTolerance.h"

#include <algorithm>
#include <cmath>

#include "core/workflow/RackSetUp.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"

namespace zarv {

namespace {

// ISO ranges of the centre distance: upper bound (included) and the geometric
// mean of the range that stands for it; the first range ends below 18.
struct FaixaIso {
    double ate;
    float media;
};
// The bounds must rise, because the first one that fits wins. Each mean is the root of the product
// of the range ends: 30 and 50 give 38.73.
constexpr FaixaIso kFaixas[] = {
    {30, 23.238f},    {50, 38.73f},     {80, 63.246f},    {120, 97.98f},     {180, 146.969f},  {250, 212.132f},
    {315, 280.624f},  {400, 354.965f},  {500, 447.214f},  {630, 561.249f},   {800, 709.93f},   {1000, 894.427f},
    {1250, 1118.034f}, {1600, 1414.214f}, {2000, 1788.854f}, {2500, 2236.068f},
};

// IT factors of the grades 5 to 11, in units of i.
constexpr int kFatorIT[7] = {7, 10, 16, 25, 40, 64, 100};

} // namespace

float fDiametroMedioIso(double a)
{
    if (a < 18) return 13.416f;
    for (const FaixaIso& f : kFaixas)
        if (a <= f.ate) return f.media;
    // Stands for every distance above 2500.
    return 2806.243f;
}

double fUnidadeTolerancia(double D)
{
    return static_cast<float>(0.45 * std::pow(D, 0.333333) + 0.001 * D);
}

void sAfastamentoDistCent(double a, float& Aa, int grau)
{
    const float i = static_cast<float>(fUnidadeTolerancia(fDiametroMedioIso(a)));
    // Also keeps the index into the seven factors valid.
    if (grau < 5 || grau > 11)
        return;
    const float it = i * static_cast<float>(kFatorIT[grau - 5]);
    // Rounds the full tolerance before halving: a = 100 at grade 7 gives i = 2.172, times 16 is
    // 34.76, so 35 um and Aa = 0.0175 mm.
    Aa = static_cast<float>(num::roundHalfEven(it) / 2000);
}

void sDefineClasseIso(int q)
{
    if (gDadosTol.gSerieAaManual != 0)
        return;
    // A quality outside 3 to 12 leaves the grade as it was.
    if (q == 3) gDadosTol.gClasseIso = 6;
    else if (q >= 4 && q <= 6) gDadosTol.gClasseIso = 7;
    else if (q >= 7 && q <= 9) gDadosTol.gClasseIso = 8;
    else if (q >= 10 && q <= 12) gDadosTol.gClasseIso = 9;
}

void sToleranciaISO()
{
    const float i1 = static_cast<float>(fUnidadeTolerancia(gGeo.gDiamCabeca1));
    const double D2 = workflow::rackSetUp() ? 10.0 * gGeo.gModuloNormal : gGeo.gDiamCabeca2;
    const float i2 = static_cast<float>(fUnidadeTolerancia(D2));
    // Quality 7 gives T = 117; a tip diameter of 100 has i = 2.189, so the tolerance is 0.13 mm.
    const int T = 15 * gDadosTol.gQualidade + 12;
    auto tol = [T](float i) {
        return static_cast<float>(std::max(num::roundDecimals(static_cast<double>(i) * T / 2000, 2), 0.03));
    };
    gDadosTol.gTolDiamCabeca1 = tol(i1);
    gDadosTol.gTolDiamCabeca2 = tol(i2);
}

} // namespace zarv
