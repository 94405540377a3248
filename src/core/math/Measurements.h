#pragma once
// Span W over k teeth and dimension M over balls (or pins): the forward
// formulas (thickness to measurement) and their inverses, with the
// even/odd factor c = cos(frac(|z|/2)*π/|z|).
#include <cmath>
#include <cstdint>
#include <string>

#include "core/math/Involute.h"
#include "core/state/ProgramState.h"

namespace zarv {

// x - Int(x), in [0, 1) also for negative x.
double fParteFrac2(double x);

// Dimension M over two balls of diameter DM in opposite spaces. toothing
// "Ext" is an external gear, any other text an internal one. Uses
// gAnguloPressaoT (the transverse angle from alpha n and beta on the rack of
// the rack-and-pinion train).
double fDimM(double beta, double sn, double z, double d, double DM, const std::string& dentado);
// The involute of the pressure angle at the ball centres of fDimM (same
// arguments). Zero or less: the centres would lie on or inside the base
// circle (a ball too small for the tooth, or too large for the space), and
// fDimM has no real value.
double fInvCentroEsferas(double beta, double sn, double z, double d, double DM, const std::string& dentado);

// Span W over k teeth: (|z|*inv(alpha t) + (k - 1)*π + sn/mn)*mn*cos(alpha n),
// with the pair's gAnguloPressaoT; sn/mn in the precision of sn.
template <class S>
double fDimW(S sn, double z, int16_t k)
{
    using Q = math::StepType<S>;
    const double snMn = static_cast<double>(static_cast<Q>(sn) / static_cast<Q>(gGeo.gModuloNormal));
    const double mn = gGeo.gModuloNormal;
    return (std::fabs(z) * fInv(static_cast<double>(gGeo.gAnguloPressaoT)) + (k - 1) * math::kPi + snMn) * mn *
           std::cos(static_cast<double>(gGeo.gAnguloPressao));
}

// Thickness sn from the span W over k teeth (inverse of fDimW; z with its sign).
double fSnDeWk(double W, double z, double alfaT, double k);

// Thickness sn from the dimension M over (or between) balls, the inverse of
// fDimM. It works with |z| and |d| of its own copies: the caller's values
// (an internal gear's negative tooth count) stay as they are.
double fSnDeM(double M, double DM, double beta, double alfaT, double z, double d, const std::string& dentado);

} // namespace zarv
