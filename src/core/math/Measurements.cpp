/*
 * Converts a normal tooth thickness into the dimension over or between balls, and recovers the
 * thickness from that dimension or from a span over teeth. The forward path builds the involute at
 * the ball centre, inverts it with fInvInversa and scales the base circle up to the centre circle;
 * fSnDeM walks the same steps backwards. The pair's angles and module come from gGeo, so they must
 * be current before a call.
 */
#include "core/math/Measurements.h"

#include "core/math/RootFillet.h"

namespace zarv {


namespace {

// c = cos(frac(|z|/2)*π/|z|): 1 for an even number of teeth, cos(π/(2|z|)) for odd.
double oddFactor(double z)
{
    // With 25 teeth the fraction is 0.5 and c = cos(0.5*π/25) = 0.99803; with 24 it is 0 and c =
    // 1. z must not be 0, which gives 0/0.
    const double az = std::fabs(z);
    return std::cos(fParteFrac2(az / 2) * math::kPi / az);
}

double cosBaseHelix(double beta, double alfaT) { return std::cos(std::atan(std::tan(beta) * std::cos(alfaT))); }

} // namespace

double fParteFrac2(double x) { return x - std::floor(x); }

namespace {

// The transverse pressure angle the measurement over balls works with.
double alfaTMedicao(double beta, double z, bool externo)
{
    if (externo && gModulo == "jdr" && gDadosJogo.gTipoTrem == 6 && z == 2000)
        // External toothing on the rack of the rack-and-pinion train (single precision).
        return static_cast<float>(fAngTransversal(gGeo.gAnguloPressao, beta));
    return gGeo.gAnguloPressaoT;
}

} // namespace

double fInvCentroEsferas(double beta, double sn, double z, double d, double DM, const std::string& dentado)
{
    const float alfaTLinha = static_cast<float>(fAngTransversal(gGeo.gAnguloPressao, beta));
    const double cbb = cosBaseHelix(beta, alfaTLinha);
    const bool externo = dentado == "Ext";
    const double alfaT = alfaTMedicao(beta, z, externo);
    const double ad = std::fabs(d);
    if (externo)
        return sn / std::cos(beta) / d + DM / cbb / (d * std::cos(alfaT)) + fInv(alfaT) - math::kPi / z;
    return sn / std::cos(beta) / ad + fInv(alfaT) - DM / cbb / (ad * std::cos(alfaT));
}

double fDimM(double beta, double sn, double z, double d, double DM, const std::string& dentado)
{
    const bool externo = dentado == "Ext";
    const double alfaT = alfaTMedicao(beta, z, externo);
    // A negative involute is taken as 0, which makes alfaM 0 and dM the base diameter, so the
    // result still looks like a number; test fInvCentroEsferas first.
    const double alfaM = fInvInversa(fInvCentroEsferas(beta, sn, z, d, DM, dentado));  // pressure angle at the ball centre
    const double dM = std::fabs(d) * std::cos(alfaT) / std::cos(alfaM);
    return externo ? dM * oddFactor(z) + DM : dM * oddFactor(z) - DM;
}

double fSnDeWk(double W, double z, double alfaT, double k)
{
    const double mn = gGeo.gModuloNormal;
    // Removing the base pitches and the involute part leaves sn/mn. The angle is an argument here
    // while fDimW reads gAnguloPressaoT, so a round trip needs the same angle in both.
    return (W / (mn * std::cos(static_cast<double>(gGeo.gAnguloPressao))) - (z * fInv(alfaT) + (k - 1) * math::kPi)) * mn;
}

double fSnDeM(double M, double DM, double beta, double alfaT, double zDado, double dDado, const std::string& dentado)
{
    const double z = std::fabs(zDado), d = std::fabs(dDado);
    const bool externo = dentado == "Ext";
    const double c = oddFactor(z);
    // Undoes the last step of fDimM: the ball goes first and the odd-tooth factor second, because
    // that factor applies to the centre distance alone.
    const double dM = externo ? (M - DM) / c : (M + DM) / c;
    // If dM is positive but inside the base circle the ratio exceeds 1; the guard in fArcCos then
    // yields an angle near 0 instead of NaN.
    const double alfaM = fArcCos(d * std::cos(alfaT) / dM);
    const double q = DM / cosBaseHelix(beta, alfaT) / (d * std::cos(alfaT));
    if (externo)
        return (fInv(alfaM) - fInv(alfaT) - q + math::kPi / z) * d * std::cos(beta);
    return (fInv(alfaM) - fInv(alfaT) + q) * d * std::cos(beta);
}

} // namespace zarv
