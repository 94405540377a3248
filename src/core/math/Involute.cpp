#include "core/math/Involute.h"

#include <cmath>

#include "core/math/RegulaFalsi.h"
#include "core/state/ProgramState.h"

namespace zarv {

namespace {

constexpr double kToleranciaInvoluta = 1e-7;
constexpr int kPassosNewton = 200;  // Newton converges in about a dozen steps up to 1.6
// Largest argument whose root a double angle resolves to the tolerance: near
// π/2 one step of the angle moves inv by about x² * 2.2e-16 (89.994°).
constexpr double kInvMaximo = 1e4;

double helixOfTheModule()
{
    return gModulo == "agm" ? static_cast<double>(gGeo.gAnguloHeliceAGM)
                            : static_cast<double>(gGeo.gAnguloHelice);
}

double transverseOfThePair()
{
    return std::atan(std::tan(static_cast<double>(gGeo.gAnguloPressao)) /
                     std::cos(static_cast<double>(gGeo.gAnguloHelice)));
}

} // namespace

double fInvInversaValor(double& x)
{
    if (std::isnan(x))
        return x;
    if (x > kInvMaximo) {
        // Outside the domain: the root lies so close to π/2 that no double
        // angle meets the tolerance. The error path at once, not 100000 steps.
        gEstado.gErroCalculo = -1;
        return 2 * std::atan(1.0);
    }
    if (x > 1.6) {
        // Bracketing branch on inv(a) - x, from [0, 1.4]. Beyond inv(1.4) the
        // root lies above 1.4: the upper end moves halfway to π/2 until it
        // brackets the root (about 1/x below π/2 at most).
        const double target = x;
        auto f = [target](double a) { return fInv(a) - target; };
        // (The true π/2 here: the literal π lies above it, where tan turns negative.)
        const double quarterTurn = 2 * std::atan(1.0);
        double upper = 1.4;
        for (int i = 0; i < 64 && f(upper) < 0; ++i)
            upper = quarterTurn - (quarterTurn - upper) / 2;
        double t = 0;
        math::regulaFalsiIllinois(t, 0.0, upper, f,
                                  {kToleranciaInvoluta, math::kSolveStepBound},
                                  math::AcceptAlways{}, [] { gEstado.gErroCalculo = 0; });
        return t;
    }
    if (x < 0)
        x = 0;
    double t = 1.35 * std::pow(x, 0.318);
    for (int i = 0; i < kPassosNewton; ++i) {
        const double f = fInv(t) - x;
        if (std::fabs(f) < kToleranciaInvoluta || !std::isfinite(f))
            break;
        const double tg = std::tan(t);
        t = t - f / (tg * tg);
    }
    return t;
}

double fParaNormal(double x) { return x * std::cos(helixOfTheModule()); }

double fParaTransversal(double x) { return x / std::cos(helixOfTheModule()); }

double fAngHeliceBase(double a, double b) { return fArcSen(std::sin(a) * std::cos(b)); }

double fInvAlfaW(double s)
{
    const float somaDentes = gGeo.gNumDentes1 + gGeo.gNumDentes2;
    return fInv(transverseOfThePair()) +
           2 * std::tan(static_cast<double>(gGeo.gAnguloPressao)) * s / static_cast<double>(somaDentes);
}

double fDistCentros(double alfaWt)
{
    const double mn = gGeo.gModuloNormal;
    const double z1 = gGeo.gNumDentes1;
    const double z2 = gGeo.gNumDentes2;
    const double cb = std::cos(static_cast<double>(gGeo.gAnguloHelice));
    return (mn * z1 / cb + z2 * mn / cb) / 2 * std::cos(transverseOfThePair()) / std::cos(alfaWt);
}

} // namespace zarv
