#pragma once
// The seven solvers of the pair geometry and their residual functions. Every
// solver drives its residual to zero with the one regula falsi of
// RegulaFalsi.h, writing each estimate into the caller's result variable in
// that variable's precision.
//
// Step bounds: sResolveAGM fails after its 1,000,001st iteration (message
// "Não é possível calcular essa geometria.", gErroCalculo = -1);
// sProcuraNumDentes ends quietly after its 501st estimate; the others stop
// after kSolveStepBound iterations or when a residual is not finite, keep the
// last finite estimate and say so in the returned outcome.
#include "core/math/Involute.h"
#include "core/math/RegulaFalsi.h"

namespace zarv {

// --- residual functions (mathematical library) -----------------------------

// Tip land left by a chamfer: law of cosines of centre, flank point (dY,
// half-angle psiY) and tip point (dT, half-angle x); theta in rad.
double fResiduoAGM(double x, double dY, double dT, double theta, double psiY);

// Largest normal module m of a measured pair (linear in m); reads
// gDistCentros, gNumDentes1, gNumDentes2.
double fResiduoKDentes(double m, double alfa, double beta);

// Radius r where the chamfer through the corner of the measured tip land
// (chord c on the tip circle da) meets the flank; theta in rad. Stores the
// transverse pressure angle into gAnguloPressaoT.
double fResiduoDimRaizes(double r, double alfaN, double beta, double sn, double z, double rb, double theta,
                         double da, double c);

// Tooth sum zs of a pair with the sum of shifts sx at gDistCentros; hands back
// the working transverse pressure angle of the estimate.
double fResiduoJDR(double zs, double sx, double& alfaWt);

// Diameter x where a chamfer of length p (angle theta, rad) from the tip
// corner on da meets the flank.
double fResiduoDiamUtil(double x, double p, double xs, double z, double d, double theta, double da);

// Diameter x where a chamfer (theta, rad) starting on the tooth's centre line
// at the tip circle da meets the flank; db is the base diameter.
double fResiduoDiamCab2(double x, double da, double theta, double d, double sn, double db);

// Transverse pressure angle x where the tooth of wheel 1, thickened by q on
// each flank, has the normal thickness p*mn/10.
double fResiduoAngulo(double x, double p, double q);

namespace math {

// Decimal degrees -> radians through the angle texts, as the solvers do.
double degreesToRadians(float graus);
double degreesToRadians(double graus);
double degreesToRadians(int graus);
// Settings and failure path of sResolveAGM.
RegulaFalsiSettings agmSettings();
void agmStep();
void agmFailed();

double startKDentes(double alfa);
double baseDiameterCab2(double z);

} // namespace math

// --- solvers ---------------------------------------------------------------

// Half-angle x of the tip land left by a chamfer of theta decimal degrees.
template <class T>
math::SolveOutcome sResolveAGM(T& x, double dY, double dT, double /*sn*/, double /*d*/, auto theta, double psiY)
{
    const float thetaRad = static_cast<float>(math::degreesToRadians(theta));
    const auto out = math::regulaFalsiIllinois(
        x, 0.0, psiY, [&](double v) { return fResiduoAGM(v, dY, dT, thetaRad, psiY); }, math::agmSettings(),
        math::AcceptAlways{}, [] { math::agmStep(); });
    if (!out.converged())
        math::agmFailed();
    return out;
}

// Largest normal module m that a measured pair admits.
template <class T>
math::SolveOutcome sResolveKDentes(double alfa, T& m, double beta)
{
    return math::regulaFalsiIllinois(
        m, 0.1, math::startKDentes(alfa), [&](double v) { return fResiduoKDentes(v, alfa, beta); },
        {1e-6, math::kSolveStepBound});
}

// Radius r where the tip chamfer through the corner of a measured tip land
// meets the flank (theta in rad).
template <class T>
math::SolveOutcome sResolveDimRaizes(double alfaN, double beta, double sn, double z, double rb, double theta,
                                     double da, double c, T& r)
{
    return math::regulaFalsiIllinois(
        r, rb, da / 2, [&](double v) { return fResiduoDimRaizes(v, alfaN, beta, sn, z, rb, theta, da, c); },
        {1e-5, math::kSolveStepBound});
}

// Tooth sum for the sum of shifts sx into gSomaDentes (fractional; the
// callers round it). Nothing happens when gDistCentros is 0.
math::SolveOutcome sProcuraNumDentes(double sx);

// Diameter x where a tip chamfer of length p and theta decimal degrees starts.
template <class T>
math::SolveOutcome sCalculaDiamUtil(T& x, double p, double xs, double z, double d, auto theta, double da)
{
    const double thetaRad = math::degreesToRadians(theta);
    return math::regulaFalsiIllinois(
        x, da - 2 * fMaximo(p, 0.01), da, [&](double v) { return fResiduoDiamUtil(v, p, xs, z, d, thetaRad, da); },
        {0.01, math::kSolveStepBound});
}

// Diameter x where a tip chamfer of theta decimal degrees that leaves no tip
// land starts, searched from xA and da.
template <class T>
math::SolveOutcome sIteraDiamCab2(T& x, double da, auto theta, double d, double z, double xA, double sn)
{
    const double thetaRad = math::degreesToRadians(theta);
    const double db = math::baseDiameterCab2(z);
    return math::regulaFalsiIllinois(
        x, xA, da, [&](double v) { return fResiduoDiamCab2(v, da, thetaRad, d, sn, db); },
        {0.001, math::kSolveStepBound});
}

// Transverse pressure angle x at which wheel 1 has the tip thickness p tenths
// of the module, thickened by q on each flank.
template <class T>
math::SolveOutcome sResolveAngulo(T& x, double p, double q)
{
    return math::regulaFalsiIllinois(
        x, 0.0, 1.0, [&](double v) { return fResiduoAngulo(v, p, q); }, {1e-6, math::kSolveStepBound});
}

} // namespace zarv
