#pragma once
// Tooth thickness of an involute gear at any diameter, the half angle of the
// tooth at the circle of a given pressure angle, and the polar angle of a
// profile point for the tooth drawings.
#include <type_traits>

#include "core/math/Involute.h"
#include "core/state/ProgramState.h"

namespace zarv {

// Half angular tooth thickness at the circle of pressure angle phi:
// inv(alpha) + t/(2r) - inv(phi), with the pair's stored angle alpha.
// Transverse: alpha = gAnguloPressaoT, t = fParaTransversal(s).
double fAngEspessura(double phi, double r, double s);
// Normal section: alpha = gAnguloPressao, t = s.
double fAngEspessuraN(double phi, double r, double s);
// With the tool's flank angle gAnguloPressaoFerr when gUsaPerfilFerr is -1.
double fAngEspessuraF(double phi, double r, double s);

// Polar angle of the profile point at diameter dy for the drawing (theta =
// gAnguloPerfil3, R the second radius the drawings pass), transverse section.
double fAngPolarPerfil(double dy, double s, double r, double R);
// The same in the normal section.
double fAngPolarPerfilN(double dy, double s, double r, double R);

// 2*sqrt(((a + b)/2)^2 + ((c - a - b)/(2*tan(alpha t)))^2).
double fDiamAuxPar(double a, double b, double c);

namespace math {
double espessuraNoDiamFinal(double razaoDentes, double db, double dy, double z, double alfa);
}

// Tooth thickness at diameter dy from the thickness s at the reference circle:
// mn*z*cos(alpha)/cos(alpha y) * (s/(mn*z) + inv(alpha) - inv(alpha y)), in
// this order: s/mn, /z (single precision when s and z are), + inv(alpha), ...
template <class S, class Z>
double fEspessuraNoDiam(double db, double dy, S s, Z z, double alfa)
{
    using Q = math::StepType<S>;
    const Q sm = static_cast<Q>(s) / static_cast<Q>(gGeo.gModuloNormal);
    double razao;
    if constexpr (std::is_same_v<Q, float> && !std::is_same_v<Z, double>)
        razao = static_cast<double>(sm / static_cast<float>(z));
    else
        razao = static_cast<double>(sm) / static_cast<double>(z);
    return math::espessuraNoDiamFinal(razao, db, dy, static_cast<double>(z), alfa);
}

} // namespace zarv
