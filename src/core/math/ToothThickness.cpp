/*
 * Computes involute half angles, polar angles of profile points and the thickness at a given
 * diameter. The polar angle functions hand polarAngle a pressure angle together with the
 * half-angle function of the same section, and the two must not be mixed. Angles and module come
 * from the shared pair state, so gAnguloPressaoT must be current before a transverse call.
 */
#include "core/math/ToothThickness.h"

#include <cmath>

namespace zarv {

namespace {

double halfAngle(double alfa, double t, double phi, double r) { return fInv(alfa) + t / (2 * r) - fInv(phi); }

double polarAngle(double dy, double R, double alfa, double (*espessura)(double, double, double), double s,
                  double r)
{
    const double theta = gDadosDes.gAnguloPerfil3;
    // 2 r cos(alfa) is the base diameter, so phi is the pressure angle at dy.
    const double phi = fArcCos(2 * r * std::cos(alfa) / dy);
    const double psi = espessura(phi, r, s);
    const double w = std::sin(math::kPi - std::fabs(psi) - theta);
    return fArcSen(dy * w / (2 * R)) - theta;
}

} // namespace

double fAngEspessura(double phi, double r, double s)
{
    return halfAngle(gGeo.gAnguloPressaoT, fParaTransversal(s), phi, r);
}

double fAngEspessuraN(double phi, double r, double s) { return halfAngle(gGeo.gAnguloPressao, s, phi, r); }

double fAngEspessuraF(double phi, double r, double s)
{
    const float alfa = gPerfilRef.gUsaPerfilFerr == -1 ? gPerfilRef.gAnguloPressaoFerr : gGeo.gAnguloPressao;
    return halfAngle(alfa, s, phi, r);
}

double fAngPolarPerfil(double dy, double s, double r, double R)
{
    return polarAngle(dy, R, gGeo.gAnguloPressaoT, fAngEspessura, s, r);
}

double fAngPolarPerfilN(double dy, double s, double r, double R)
{
    return polarAngle(dy, R, gGeo.gAnguloPressao, fAngEspessuraN, s, r);
}

double fDiamAuxPar(double a, double b, double c)
{
    const double alfaT = gGeo.gAnguloPressaoT;
    const double p = (a + b) / 2;
    const double q = (c - a - b) / (2 * std::tan(alfaT));
    return 2 * std::sqrt(p * p + q * q);
}

namespace math {
double espessuraNoDiamFinal(double razaoDentes, double db, double dy, double z, double alfa)
{
    const double alfaY = fArcCos(db / dy);
    // At the reference diameter alfaY equals alfa, the involute terms cancel and the reference
    // thickness comes back unchanged.
    const double dif = razaoDentes + fInv(alfa) - fInv(alfaY);
    return dif * z * std::cos(alfa) / std::cos(alfaY) * static_cast<double>(gGeo.gModuloNormal);
}
} // namespace math

} // namespace zarv
