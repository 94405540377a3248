/*
 * Computes, for one trial radius or angle, the difference between two polar angles on a tooth; a
 * zero means that the two curves meet there. The drawing functions take the tooth from gDadosInv
 * and the tool from gPerfilRef, turn thicknesses into angles at the reference circle and compare
 * them at a common radius. Intermediate results go to shared single-precision fields and reference
 * arguments, so after several calls these hold the values of the last trial. fResiduoAGM2 also
 * replaces gAnguloPressaoT, which fResiduoNotavel1 and fResiduoNotavel3 read, so the order of
 * calls matters.
 */
#include "core/math/DrawingResiduals.h"

#include <cmath>

#include "core/math/Involute.h"
#include "core/math/RootFillet.h"
#include "core/state/ProgramState.h"

namespace zarv {


namespace {

double sq(double v) { return v * v; }

// Whether the arc of the tool's tip radius reaches A2: (1 - sin(alpha P))*rho
// in single precision not below A2.
bool tipArcReachesA2()
{
    const float h = static_cast<float>((1 - std::sin(static_cast<double>(gPerfilRef.gAnguloPressaoFerr))) *
                                       static_cast<double>(gPerfilRef.gRaioCrista1));
    return h >= gDadosInv.gPerfilInvAux2;
}

// Distance from the tip-radius centre to the tool's tip contour in direction
// phi: the tip radius seen in the transverse section is an ellipse with the
// half-axes rho and rho/cos(beta).
float tipContourDistance(double phi, double beta, double k)
{
    const double rho = gPerfilRef.gRaioCrista1;
    // A sharp tip has no contour offset, and the formula below would divide by zero.
    if (rho == 0)
        return 0;
    const double T = rho / std::cos(beta);
    // With beta = 0 and k = 1 this gives rho for every phi. With k = 0 it gives 0, which leaves
    // the callers at the tip-radius centre itself.
    return static_cast<float>(k * std::sqrt(1 / (sq(std::tan(phi)) / sq(rho) + 1 / sq(T))) / std::cos(phi));
}

// The drawn tooth of the involutometry.
struct DrawnTooth {
    double betaI;  // helix angle
    double mI;     // module
    double dI;     // reference diameter
    float rI;      // reference radius
};

DrawnTooth drawnTooth()
{
    const auto& inv = gDadosInv;
    // The callers unpack these values by position, so the order must stay that of the fields.
    return {inv.gInvAnguloHelice, inv.gInvModulo, inv.gInvDiamRef, inv.gInvDiamRef / 2};
}

// Tangent length from radius R to the circle rc: R = 50 and rc = 48 give 14. An R inside the
// circle counts as 0, and 0 becomes 1e-5 because the callers divide by the result to get phi.
double rolledLength(double R, double rc)
{
    const double u = std::sqrt(fMaximo(R * R - rc * rc, 0.0));
    return u == 0 ? 1e-5 : u;
}

} // namespace

double fResiduoNotavel1(double ry, double s)
{
    const auto& inv = gDadosInv;
    const auto [betaI, mI, dI, rI] = drawnTooth();
    const double alfaT = gGeo.gAnguloPressaoT;
    const double alfaChT = std::atan(std::tan(static_cast<double>(gPerfilRef.gAngChanfro)) / std::cos(betaI));
    gDadosInv.gInvRaioAux2 = static_cast<float>(rI * std::cos(alfaChT));
    const float S1 = static_cast<float>((mI * math::kPi - inv.gPerfilInvAux1 - 2 * s) / std::cos(betaI));
    const float H = gPerfilRef.gAltChanfro - inv.gPerfilInvAux2;
    const float S2 = static_cast<float>(mI * math::kPi / std::cos(betaI) -
                                        (2 * H * std::tan(alfaT) + inv.gRazaoInvolut - 2 * H * std::tan(alfaChT)));
    // S / dI is half the thickness as an angle at the reference circle: 6 mm on a diameter of 100
    // mm gives 3 / 50 = 0.06 rad. The involute terms carry it to ry.
    const double psi1 = S1 / dI + fInv(alfaT) - fInv(fArcCos(inv.gInvRaioBase / ry));
    const double psi2 = S2 / dI + fInv(alfaChT) - fInv(fArcCos(gDadosInv.gInvRaioAux2 / ry));
    return psi1 - psi2;
}

double fResiduoNotavel2(double R, double& rhoY, double s, double& phi, double rb, double alfa0, double theta0,
                        double rc, double k, double& theta)
{
    const double rI = gDadosInv.gInvDiamRef / 2;
    const double betaI = gDadosInv.gInvAnguloHelice;
    const bool Q = tipArcReachesA2();
    const double u = rolledLength(R, rc);
    phi = std::atan((rI * rc - R * R) / (rI * u));
    // When the arc reaches A2, phi loses its sign here and tau below changes sign; both depend on
    // the same Q and must change together.
    if (Q)
        phi = std::fabs(phi);
    gDadosInv.gRaioTrocoide = tipContourDistance(phi, betaI, k);
    const double rhoPhi = gDadosInv.gRaioTrocoide;
    // Cosine rule with a sine, because phi is measured from the perpendicular to the gear radius.
    // R = 50, rhoPhi = 5 and phi = 30 degrees give sqrt(2275) = 47.70.
    rhoY = std::sqrt(R * R + rhoPhi * rhoPhi - 2 * R * rhoPhi * std::sin(phi));
    const double tau = Q ? u / rI - std::atan(u / rc) : std::atan(u / rc) - u / rI;
    const double alfaY = fArcCos(rb / rhoY);
    // The flank is evaluated at rhoY, the radius just found for the fillet point, so psi and theta
    // compare at the same radius.
    const double psi = math::kPi / static_cast<double>(gGeo.gNumDentes1) - (s / 2 / rI + fInv(alfa0) - fInv(alfaY));
    theta = tau + fArcCos((R - rhoPhi * std::sin(phi)) / rhoY) + theta0;
    return psi - theta;
}

double fResiduoNotavel3(int selector, double ry, double s, double& psiM, double& psiP)
{
    const auto& inv = gDadosInv;
    const auto& ferr = gPerfilRef;
    const auto [betaI, mI, dI, rI] = drawnTooth();
    const double alfaP = ferr.gAnguloPressaoFerr;
    const double alfaPr = ferr.gAnguloProtuberancia;
    const double sP = ferr.gValorSobremetal;
    const float A1 = inv.gPerfilInvAux1;

    const float alfaPrT = static_cast<float>(std::atan(std::tan(alfaPr) / std::cos(betaI)));
    gGeo.gRaioBase3 = static_cast<float>(rI * std::cos(alfaPrT));
    // Selector 1 removes the given s from the tooth on both sides; any other value removes the
    // tool's stock sP instead. The protuberance width S2 does not depend on the selector.
    const float S1 = selector == 1
                         ? static_cast<float>((mI * math::kPi - A1 - 2 * s / std::cos(alfaP)) / std::cos(betaI))
                         : static_cast<float>((mI * math::kPi - (2 * sP / std::cos(alfaP) + A1)) / std::cos(betaI));
    const float D = inv.gPerfilInvAux2 - ferr.gAltProtub;
    const double Hp = 2 * D * std::tan(alfaPr);
    const auto kind = gDadosInv.gTipoPerfilFerr;
    const bool stockKinds = kind == 5 || kind == 6 || kind == 11 || kind == 12;
    // For these four tool kinds the stock widens the space at the protuberance as well.
    const double G = stockKinds ? 2 * sP / std::cos(alfaP) + A1 - 2 * D * std::tan(alfaP) : A1 - 2 * D * std::tan(alfaP);
    const float HpG = static_cast<float>(Hp + G);
    const float S2 = static_cast<float>((mI * math::kPi - HpG) / std::cos(betaI));
    const double piZ = math::kPi / static_cast<double>(gGeo.gNumDentes1);
    // piZ cancels in the returned difference, but the caller receives psiM and psiP as half-space
    // angles and needs it there.
    psiM = piZ - (S1 / dI + fInv(gGeo.gAnguloPressaoT) - fInv(fArcCos(inv.gInvRaioBase / ry)));
    psiP = piZ - (S2 / dI + fInv(alfaPrT) - fInv(fArcCos(gGeo.gRaioBase3 / ry)));
    return psiM - psiP;
}

double fResiduoNotavel4(double R, double& rhoY, double a3, double a4, double h5, double h6, double& theta)
{
    // Both paths are generated on the drawn tooth: its reference radius and
    // its helix angle, as in fResiduoNotavel2.
    const double r2 = gDadosInv.gInvDiamRef / 2;
    const bool Q = tipArcReachesA2();
    const double rc1 = r2 - h5;
    const double u = rolledLength(R, rc1);
    const double phi = std::atan((rc1 * r2 - R * R) / (r2 * u));
    gDadosInv.gRaioTrocoide = tipContourDistance(phi, gDadosInv.gInvAnguloHelice, 1);
    const double rhoPhi = gDadosInv.gRaioTrocoide;
    rhoY = std::sqrt(R * R + rhoPhi * rhoPhi - 2 * R * rhoPhi * std::sin(phi));
    const double tau1 = Q ? u / r2 - std::atan(u / rc1) : std::atan(u / rc1) - u / r2;
    const double theta1 = static_cast<float>(a3 / r2) + fArcCos((R - rhoPhi * std::sin(phi)) / rhoY) + tau1;
    const double rc2 = r2 - h6;
    // The second path is rolled to rhoY, the radius the fillet reached for this R, so only R is
    // varied. This tool point has no tip radius, hence no contour offset.
    const double u2 = rolledLength(rhoY, rc2);
    theta = std::atan(u2 / rc2) - u2 / r2 + static_cast<float>(a4 / r2);
    return theta1 - theta;
}

double fResiduoAGM2(double sn, double sa, double da, double gamma, double x, double alfaN)
{
    const double betaA = gGeo.gAnguloHeliceAGM;
    const float z1Mn = gGeo.gNumDentes1 * gGeo.gModuloNormal;
    // The order counts: the diameter feeds t and the base radius, and the base radius also needs
    // the new gAnguloPressaoT.
    gGeo.gDiamRefAux1 = static_cast<float>(z1Mn / std::cos(betaA));
    const float gammaT = static_cast<float>(std::atan(std::tan(gamma) / std::cos(betaA)));
    const double t = sn / std::cos(betaA) / gGeo.gDiamRefAux1;
    gGeo.gAnguloPressaoT = static_cast<float>(fAngTransversal(alfaN, betaA));
    gGeo.gRaioBase1 = static_cast<float>(gGeo.gDiamRefAux1 / 2 * std::cos(static_cast<double>(gGeo.gAnguloPressaoT)));
    const double alfaY = fArcCos(gGeo.gRaioBase1 / x);
    const double w = sa / std::cos(betaA) / da;
    // Sine rule between the tip corner and radius x. At x = da / 2, chi equals gammaT + w, and the
    // residual reduces to the half-angle of the tip, w, against that of the flank.
    const double chi = fArcSen(da / (2 * x) * std::sin(gammaT + w));
    return fInv(alfaY) - fInv(gGeo.gAnguloPressaoT) + (chi - gammaT - w) + w - t;
}

double fResiduoInv(double a1, double a2, double a3, double a4)
{
    // With a4 = 0 and a1 equal to gAnguloPressao the involutes cancel and -a2 / a3 remains; a3
    // must not be 0.
    return fInv(a1 + a4) + a4 - a2 / a3 - fInv(static_cast<double>(gGeo.gAnguloPressao));
}

} // namespace zarv
