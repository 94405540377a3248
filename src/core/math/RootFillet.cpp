/*
 * Computes the root fillet left by a tool's rounded tip and holds small helpers for drawing points
 * and material data. Helix angle, pressure angle, rotation and material codes come from the shared
 * program state, so they must be set before a call; fResiduoTrocoide also writes its normal angle
 * there.
 */
#include "core/math/RootFillet.h"

#include <cmath>

#include "core/state/ProgramState.h"

namespace zarv {


double fAngTransversal(double alfa, double beta) { return std::atan(std::tan(alfa) / std::cos(beta)); }

double fAngTrocoide(double R, double a, double h, double rho, double s, double rb, double r, double z)
{
    const double beta = gGeo.gAnguloHelice;
    const double alfaT = gGeo.gAnguloPressaoT;
    const float T = static_cast<float>(rho / std::cos(beta));  // tip radius, transverse section
    const double A = R * R - (r - h) * (r - h);
    // At R = r - h the rolled length is zero; the floor keeps the divisor in phi nonzero.
    const double u = A > 0 ? std::sqrt(A) : std::sqrt(1e-7);  // rolled length of the tool
    const float phi = static_cast<float>(std::atan((r - h - R * R / r) / u));
    const float T2 = T * T;
    double rhoY = std::sqrt(R * R + T2 - 2 * R * T * std::sin(phi));
    // The involute starts at the base circle, so a fillet point inside it is taken at rb, which
    // keeps rb / rhoY at most 1.
    if (rhoY < rb)
        rhoY = rb;
    const double thetaC = std::atan(u / (r - h)) - u / r;  // polar angle of the tip-radius centre
    const double delta = std::atan(T * std::cos(phi) / (R - T * std::sin(phi)));
    const double alfaY = fArcCos(rb / rhoY);
    return (a + s / (2 * std::cos(beta))) / r - math::kPi / z - std::tan(alfaY) + alfaY + std::tan(alfaT) - alfaT +
           thetaC + delta;
}

double fResiduoTrocoide(double R, double r, double h, double t, double D)
{
    // The absolute value keeps the root real when a search tries R below r - h.
    double u = std::sqrt(std::fabs(R * R - (r - h) * (r - h)));
    if (u == 0)
        u = 1e-7;
    gDadosDes.gAnguloPerfil2 = static_cast<float>(std::fabs(std::atan((r - h - R * R / r) / u)));
    const double T = fParaTransversal(t);
    return std::sqrt(R * R + T * (T - 2 * R * std::sin(static_cast<double>(gDadosDes.gAnguloPerfil2)))) - D / 2;
}

double fGiraX(double x, double y)
{
    const double theta = gDadosDes.gAnguloFerrAtual;
    return x * std::cos(theta) + y * std::sin(theta) + gDadosDes.gDeslocGiroX;
}

double fGiraY(double x, double y)
{
    const double theta = gDadosDes.gAnguloFerrAtual;
    return -x * std::sin(theta) + y * std::cos(theta) + gDadosDes.gDeslocGiroY;
}

math::MaybeNumber fCoefDilatacao(uint8_t material)
{
    // Code 0 also lands here, unless fClasseMaterialRoda has already turned it into 4.
    if (material < 4)
        return 1.0e-5;
    if (material <= 12)
        return 1.15e-5;
    if (material == 13)
        return 2.4e-5;
    return {};
}

uint8_t fClasseMaterialRoda(int roda)
{
    const uint8_t c = gEntCap.gClasseMaterial[roda == 0 ? 0 : 1];
    const bool modPar = gModulo == "agm" || gModulo == "cgc" || gModulo == "jdr";
    return modPar && c == 0 ? uint8_t{4} : c;
}

// For a = 3 and b = 5 the difference -16 is raised to 0, so the result is 0 and not NaN.
double fRaizDifQuad(double a, double b) { return std::sqrt(fMaximo(0.0, a * a - b * b)); }

} // namespace zarv
