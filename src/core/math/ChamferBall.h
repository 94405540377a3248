#pragma once
// Sum of the profile-shift coefficients from a working centre distance, the
// residuals behind the limits of the tip chamfer, and the diameter at which a
// measuring ball touches the flank.
namespace zarv {

// x1 + x2 of the current pair for the working centre distance a, the normal
// pressure angle alfa and the helix angle beta (alpha t is gAnguloPressaoT).
double fSomaDesloc(double a, double alfa, double beta);

// Residual (rad) of the chamfer angle alfa against the flank at the tip
// diameter gDiamCabDesenho of wheel 1; zero at the largest chamfer angle.
double fAngChanfro(double alfa);

// Residual (rad) of the angle theta: the half tooth angle at the diameter
// dD sin(gamma)/sin(gamma + theta) minus theta; zero at the largest chamfer length.
double fCompChanfro(double theta);

// Diameter at which a ball of diameter DM touches the flank of a wheel of
// normal thickness sn, reference diameter d and z teeth (internal when gExt is
// not "Ext"); sets gAnguloPressaoOperN, the pressure angle at the ball centre.
double fDiamConjugado(double sn, double DM, double d, double z);

} // namespace zarv
