#include "core/math/Measurements.h"

#include "core/math/RootFillet.h"

namespace zarv {

using math::kPi;

namespace {

// c = cos(frac(|z|/2)*π/|z|): 1 for an even number of teeth, cos(π/(2|z|)) for odd.
double oddFactor(double z)
{
    const double az = std::fabs(z);
    return std::cos(fParteFrac2(az / 2) * kPi / az);
}

double cosBaseHelix(double beta, double alfaT) { return std::cos(std::atan(std::tan(beta) * std::cos(alfaT))); }

} // namespace

double fParteFrac2(double x) { return x - std::floor(x); }

double fDimM(double beta, double sn, double z, double d, double DM, const std::string& dentado)
{
    const float alfaTLinha = static_cast<float>(fAngTransversal(gGeo.gAnguloPressao, beta));
    const double cbb = cosBaseHelix(beta, alfaTLinha);
    const bool externo = dentado == "Ext";
    double alfaT = gGeo.gAnguloPressaoT;
    if (externo && gModulo == "jdr" && gDadosJogo.gTipoTrem == 6 && z == 2000)
        alfaT = alfaTLinha;  // external toothing on the rack of the rack-and-pinion train
    const double ad = std::fabs(d);
    double invM;
    if (externo)
        invM = sn / std::cos(beta) / d + DM / cbb / (d * std::cos(alfaT)) + fInv(alfaT) - kPi / z;
    else
        invM = sn / std::cos(beta) / ad + fInv(alfaT) - DM / cbb / (ad * std::cos(alfaT));
    const double alfaM = fInvInversa(invM);  // pressure angle at the ball centre
    const double dM = ad * std::cos(alfaT) / std::cos(alfaM);
    return externo ? dM * oddFactor(z) + DM : dM * oddFactor(z) - DM;
}

double fSnDeWk(double W, double z, double alfaT, double k)
{
    const double mn = gGeo.gModuloNormal;
    return (W / (mn * std::cos(static_cast<double>(gGeo.gAnguloPressao))) - (z * fInv(alfaT) + (k - 1) * kPi)) * mn;
}

double fSnDeM(double M, double DM, double beta, double alfaT, double zDado, double dDado, const std::string& dentado)
{
    const double z = std::fabs(zDado), d = std::fabs(dDado);
    const bool externo = dentado == "Ext";
    const double c = oddFactor(z);
    const double dM = externo ? (M - DM) / c : (M + DM) / c;
    const double alfaM = fArcCos(d * std::cos(alfaT) / dM);
    const double q = DM / cosBaseHelix(beta, alfaT) / (d * std::cos(alfaT));
    if (externo)
        return (fInv(alfaM) - fInv(alfaT) - q + kPi / z) * d * std::cos(beta);
    return (fInv(alfaM) - fInv(alfaT) + q) * d * std::cos(beta);
}

} // namespace zarv
