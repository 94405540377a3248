#pragma once
// Transverse angle, the root fillet cut by the rounded tip of a rack-type
// tool (trochoid), the rotation of drawing points, thermal expansion by
// material and a guarded root of a difference of squares.
#include <cstdint>

#include "core/math/Involute.h"

namespace zarv {

// Transverse angle atan(tan(alpha)/cos(beta)).
double fAngTransversal(double alfa, double beta);

// Angular gap between the generated root fillet and the involute flank at the
// fillet point's radius, transverse section; zero where the fillet meets the
// flank. R: gear centre to tip-radius centre; a: transverse length added to
// the half thickness; h: depth of the tip-radius centres below the reference
// circle; rho: tool tip radius (normal); s: normal thickness; rb: base
// radius; r: reference radius; z: teeth. Reads gAnguloHelice, gAnguloPressaoT.
double fAngTrocoide(double R, double a, double h, double rho, double s, double rb, double r, double z);

// Radius of the generated fillet point minus D/2 (zero when the point lies on
// the circle of diameter D). Leaves the fillet-normal angle in gAnguloPerfil2.
double fResiduoTrocoide(double R, double r, double h, double t, double D);

// Rotation of a drawing point clockwise by gAnguloFerrAtual, then the shift
// (gDeslocGiroX, gDeslocGiroY).
double fGiraX(double x, double y);
double fGiraY(double x, double y);

// Coefficient of linear thermal expansion, 1/°C: cast irons (code < 4)
// 1.0e-5, steels (4 to 12) 1.15e-5, light metal (13) 2.4e-5; any other
// code: empty.
math::MaybeNumber fCoefDilatacao(uint8_t material);
// Material code of wheel `roda` (0 driving, 1 driven) as the backlash expands
// it and the sheets name it: its gClasseMaterial, or steel (4) where a pair
// module ("agm", "cgc", "jdr") has none chosen yet (0), as the backlash
// factors window preselects it.
uint8_t fClasseMaterialRoda(int roda);

// sqrt(max(0, a*a - b*b)).
double fRaizDifQuad(double a, double b);

} // namespace zarv
