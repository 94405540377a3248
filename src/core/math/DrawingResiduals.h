#pragma once
// Residual functions that other routines drive to zero with the library's
// regula falsi: the notable points of the involutometry drawing, the chamfer
// of the geometric analysis and the involute balance of the load capacity.
// Each returns a residual in radians.

namespace zarv {

// Main flank against the involute of the tool's chamfer at radius ry; sets
// gInvRaioAux2 (base radius of the chamfer involute).
double fResiduoNotavel1(double ry, double s);

// Generated root fillet against the flank. R: gear centre to tip-radius
// centre; rc: that distance at the pitch point; k: 1 for the fillet, 0 for
// the path of the tip-radius centre. Writes rhoY (fillet-point radius), phi
// and theta (polar angle of the fillet point); sets gRaioTrocoide.
double fResiduoNotavel2(double R, double& rhoY, double s, double& phi, double rb, double alfa0, double theta0,
                        double rc, double k, double& theta);

// Main flank against the protuberance involute at radius ry (selector 1: the
// thickness s; otherwise the finishing stock). Writes both half-space angles;
// sets gRaioBase3.
double fResiduoNotavel3(int selector, double ry, double s, double& psiM, double& psiP);

// Fillet of the tip radius against the path of a tool point at height h6,
// both generated on the drawn tooth of the involutometry (gInvDiamRef,
// gInvAnguloHelice). Writes rhoY and theta; sets
// gRaioTrocoide.
double fResiduoNotavel4(double R, double& rhoY, double a3, double a4, double h5, double h6, double& theta);

// Chamfer line of the analysed tooth against its flank at radius x (sn:
// normal thickness; sa: normal tip thickness; da: tip diameter; gamma: tip
// chamfer angle; alfaN: pressure angle). Sets gDiamRefAux1, gAnguloPressaoT
// and gRaioBase1 for the analysis helix.
double fResiduoAGM2(double sn, double sa, double da, double gamma, double x, double alfaN);

// inv(a1 + a4) + a4 - a2/a3 - inv(alpha n).
double fResiduoInv(double a1, double a2, double a3, double a4);

} // namespace zarv
