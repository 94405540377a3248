/*
 * Evaluates involute relations of the current gears from values already stored in gGeo, gDadosDes
 * and gPerfilRef, which must be consistent with each other before a call. The two chamfer
 * functions return the residual of one trial angle and change no shared value, so a search can
 * call them repeatedly. The ball function stores its pressure angle in gGeo and reads it back, in
 * single precision, to get the contact diameter.
 */
#include "core/math/ChamferBall.h"

#include <cmath>

#include "core/math/Involute.h"
#include "core/state/ProgramState.h"

namespace zarv {


double fSomaDesloc(double a, double alfa, double beta)
{
    const float zm = (gGeo.gNumDentes1 + gGeo.gNumDentes2) / 2;  // single precision
    const double alfaT = gGeo.gAnguloPressaoT;
    // At the reference centre distance, gModuloNormal * zm / cos(beta), the cosine becomes
    // cos(alfaT) and the sum is 0; a larger a gives a positive sum.
    const double alfaWt = fArcCos(gGeo.gModuloNormal * std::cos(alfaT) / std::cos(beta) * zm / a);
    return (fInv(alfaWt) - fInv(alfaT)) * zm / std::tan(alfa);
}

double fAngChanfro(double alfa)
{
    const double dD = gDadosDes.gDiamCabDesenho;
    const double dDl = dD - 0.02;
    const double alfaN = gGeo.gAnguloPressao;
    const double alfaC = fArcCos(2 * gGeo.gRaioBase1 / dDl);
    const double psi = (std::cos(gGeo.gAnguloHelice) / gGeo.gNumDentes1) *
                           (2 * gGeo.gDesloc1 * std::tan(alfaN) + math::kPi / 2) +
                       fInv(alfaN) - fInv(alfaC);
    // Both angles belong to one involute with base diameter dDl * cos(alfa), so alfaD at the
    // larger dD exceeds alfa.
    const double alfaD = fArcCos(std::cos(alfa) * dDl / dD);
    return fInv(alfa) - fInv(alfaD) + psi;
}

double fCompChanfro(double theta)
{
    const double gama = gPerfilRef.gAngChanfro;
    const double dD = gDadosDes.gDiamCabDesenho;
    // With theta = 0 the two sines cancel and the flank is taken at dD itself.
    const double cosAlfaY = gGeo.gModuloNormal * gGeo.gNumDentes1 * std::cos(gGeo.gAnguloPressaoT) /
                            std::cos(gGeo.gAnguloHelice) * std::sin(gama + theta) / dD / std::sin(gama);
    const double alfaY = fArcCos(cosAlfaY);
    return (2 * gGeo.gDesloc1 * std::tan(gGeo.gAnguloPressao) + math::kPi / 2) / gGeo.gNumDentes1 +
           fInv(gGeo.gAnguloPressaoT) - fInv(alfaY) - theta;
}

double fDiamConjugado(double sn, double DM, double d, double z)
{
    const double beta = gGeo.gAnguloHelice;
    const double alfaT = gGeo.gAnguloPressaoT;
    const double cosBetaB = std::cos(std::atan(std::tan(beta) * std::cos(alfaT)));
    const double e = DM * cosBetaB / (d * std::cos(alfaT));
    const double q = DM / cosBetaB;
    double tanAlfaY = 0;
    if (gOpcoes.gExt == "Ext") {
        gGeo.gAnguloPressaoOperN = static_cast<float>(
            fInvInversa(fInv(alfaT) + q / (d * std::cos(alfaT)) + sn / std::cos(beta) / d - math::kPi / z));
        // e is the ball radius measured along the base tangent, relative to the base radius; it is
        // subtracted here and added for internal teeth.
        tanAlfaY = std::tan(gGeo.gAnguloPressaoOperN) - e;
    } else {
        const double dAbs = std::fabs(d);
        gGeo.gAnguloPressaoOperN = static_cast<float>(
            fInvInversa(sn / std::cos(beta) / dAbs + fInv(alfaT) - q / (dAbs * std::cos(alfaT))));
        tanAlfaY = std::tan(gGeo.gAnguloPressaoOperN) + e;
    }
    return d * std::cos(alfaT) / std::cos(std::atan(tanAlfaY));
}

} // namespace zarv
