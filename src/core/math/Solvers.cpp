/*
 * Supplies the formulas that the solver templates iterate on, with their start values, settings
 * and failure path, and runs the tooth sum solve itself. Most residuals read the pair's data from
 * gGeo, so it must be filled before a solve and stay unchanged during it. The root finder passes
 * over repeated cycles, so a residual must give the same value and leave the same state for the
 * same argument.
 */
#include "core/math/Solvers.h"

#include <cmath>

#include "core/math/AngleTexts.h"
#include "core/math/RootFillet.h"
#include "core/numeric/NumberText.h"
#include "core/platform/Messages.h"
#include "core/state/ProgramState.h"

namespace zarv {


double fResiduoAGM(double x, double dY, double dT, double theta, double psiY)
{
    // R is the chamfer's length, from the difference of the two half thicknesses; theta = 0 makes
    // it infinite or NaN, which ends the solve as NotFinite.
    const double R = ((dY / 2) * std::sin(psiY) - (dT / 2) * std::sin(x)) / std::sin(theta);
    return dY * dY / 4 - R * R - dT * dT / 4 + dT * R * std::cos(x + theta);
}

double fResiduoKDentes(double m, double alfa, double beta)
{
    const double alfaT = std::atan(std::tan(alfa) / std::cos(beta));
    const float somaDentes = gGeo.gNumDentes1 + gGeo.gNumDentes2;
    // Slope 1 in m puts the first false position on the root, up to rounding: centre distance 100,
    // 50 teeth, beta 0 and alfa 20 degrees give m = 4.257.
    return m - 2 * static_cast<double>(gGeo.gDistCentros) * std::cos(beta) / (somaDentes * std::cos(alfaT));
}

double fResiduoDimRaizes(double r, double alfaN, double beta, double sn, double z, double rb, double theta,
                         double da, double c)
{
    // The stored angle does not depend on r, so each evaluation of a solve leaves the same value
    // behind.
    gGeo.gAnguloPressaoT = static_cast<float>(fAngTransversal(alfaN, beta));
    const double alfaT = gGeo.gAnguloPressaoT;
    const double phi = std::atan(std::tan(theta) / std::cos(beta));  // chamfer angle, transverse
    // Half the tooth's angle at radius r; cos(beta) cancels between transverse thickness and
    // reference diameter.
    const double psi = sn / (static_cast<double>(gGeo.gModuloNormal) * z) + fInv(alfaT) - fInv(fArcCos(rb / r));
    const double Q = std::sqrt((da / 2) * (da / 2) - (c / 2) * (c / 2));  // centre to the chord c
    const double N = Q * std::sin(phi) + (c / 2) * std::cos(phi);        // centre to the chamfer line
    return N / std::sin(math::kPi - phi - psi) - r;
}

double fResiduoJDR(double zs, double sx, double& alfaWt)
{
    const double a = gGeo.gDistCentros;
    const double mn = gGeo.gModuloNormal;
    const double beta = gGeo.gAnguloHelice;
    const double alfaT = gGeo.gAnguloPressaoT;
    alfaWt = fArcCos(zs * mn * std::cos(alfaT) / (2 * a * std::cos(beta)));
    return zs * (fInv(alfaWt) - fInv(alfaT)) - 2 * std::tan(static_cast<double>(gGeo.gAnguloPressao)) * sx;
}

double fResiduoDiamUtil(double x, double p, double xs, double z, double d, double theta, double da)
{
    const double alfaN = gGeo.gAnguloPressao;
    const double alfaT = gGeo.gAnguloPressaoT;
    const double psi = (math::kPi / 2 + 2 * xs * std::tan(alfaN)) / z + fInv(alfaT) - fInv(fArcCos(d * std::cos(alfaT) / x));
    // Polar angle of the tip corner: the flank point's half thickness less the chamfer's share,
    // over the tip radius.
    const double gamma = fArcSen(((x / 2) * std::sin(psi) - p * std::sin(theta)) / (da / 2));
    return (x / 2) * (x / 2) - p * p - (da / 2) * (da / 2) + p * da * std::cos(theta + gamma);
}

double fResiduoDiamCab2(double x, double da, double theta, double d, double sn, double db)
{
    const double beta = gGeo.gAnguloHelice;
    const double alfaT = gGeo.gAnguloPressaoT;
    const double thetaT = std::atan(std::tan(theta) / std::cos(beta));
    const double psi = sn / (d * std::cos(beta)) + fInv(alfaT) - fInv(fArcCos(db / x));
    // By the law of sines, mu - thetaT is the polar angle of the chamfer line at diameter x; at x
    // = da it is 0, the tooth's centre line.
    const double mu = fArcSen(da * std::sin(thetaT) / x);
    return psi - (mu - thetaT);
}

double fResiduoAngulo(double x, double p, double q)
{
    const float mn = gGeo.gModuloNormal;
    const float z1 = gGeo.gNumDentes1;
    const double alfaT = gGeo.gAnguloPressaoT;
    const float mnZ1 = mn * z1;       // single precision product
    const float dezZ1 = 10 * z1;      // single precision product
    // The last term is the half-angle of the thickness p*mn/10 at the circle with pressure angle
    // x; the module cancels, and p = 2 means 0.2 mn.
    return fInv(x) - fInv(alfaT) - (static_cast<double>(gGeo.gEspessura1) + 2 * q) / mnZ1 +
           p * std::cos(x) / (dezZ1 * std::cos(alfaT));
}

namespace math {

// The value fGrausParaRad gives for the general text of the angle, by arithmetic.
double degreesToRadians(float graus) { return num::generalValue(num::generalValue(graus) * math::kPi / 180); }
double degreesToRadians(double graus) { return num::generalValue(num::generalValue(graus) * math::kPi / 180); }
double degreesToRadians(int graus) { return num::generalValue(static_cast<double>(graus) * math::kPi / 180); }

// The tolerance applies to a difference of squared lengths, as fResiduoAGM returns it, not to the
// angle x.
RegulaFalsiSettings agmSettings() { return {0.01, 1000000}; }

void agmStep() { gEstado.gErroCalculo = 0; }

void agmFailed()
{
    platform::msgBox("Não é possível calcular essa geometria.", "Zarvell Info", platform::Icon::Information,
                     platform::Buttons::Ok);
    gEstado.gErroCalculo = -1;
}

double startKDentes(double alfa)
{
    // A zero tooth count or zero alfa gives a start that is not finite, and the solve then returns
    // before its first iteration.
    return static_cast<double>(gGeo.gDiamHeliceAGM) * 0.99 / std::tan(alfa) / static_cast<double>(gGeo.gNumDentes1);
}

double baseDiameterCab2(double z)
{
    const double mn = gGeo.gModuloNormal;
    return (z * mn / std::cos(static_cast<double>(gGeo.gAnguloHelice))) *
           std::cos(static_cast<double>(gGeo.gAnguloPressaoT));
}

} // namespace math

math::SolveOutcome sProcuraNumDentes(double sx)
{
    // The default outcome reads as converged with 0 iterations, and gSomaDentes keeps its value.
    if (gGeo.gDistCentros == 0)
        return {};
    const double a = gGeo.gDistCentros;
    // The starts enclose the tooth sum without shift, 2 a cos(beta) / mn: a = 100, mn = 2 and beta
    // = 0 give 50 and 200 around 100.
    const double start0 = std::floor(a * std::cos(static_cast<double>(gGeo.gAnguloHelice)) / gGeo.gModuloNormal);
    const double start1 = std::floor(4 * a * std::cos(static_cast<double>(gGeo.gAnguloHelice)) / gGeo.gModuloNormal);
    double alfaWt = 0;
    // The acceptance test reads the alfaWt left by the residual call just before it, and refuses
    // roots outside about 5.7 to 45.8 degrees.
    return math::regulaFalsiIllinois(
        gGeo.gSomaDentes, start0, start1, [&](double zs) { return fResiduoJDR(zs, sx, alfaWt); }, {1e-4, 500},
        [&](double, double) { return alfaWt > 0.1 && alfaWt < 0.8; });
}

} // namespace zarv
