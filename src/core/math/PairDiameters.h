#pragma once
// Derived quantities of the current pair: the working centre distance of a
// pair with shifted profiles, the transverse pressure angle, reference and
// base radii, the virtual spur pair, the root form diameters and the tip
// quantities, and the quantities of pinion and rack in the imaginary
// (virtual) plane.
namespace zarv {

namespace math {
// Working angle X of a virtual spur pair with inv(X) = W: Newton's method from
// X = 1.35 W^0.318, the residual taken in single precision and the loop left
// as soon as the signed residual is at most 1e-6. Returns false (X as far as
// it got) when the iteration does not settle within its step bound or leaves
// the finite numbers.
bool anguloFuncionamentoVirtual(double W, double& X);
} // namespace math

// Working centre distance into gDistCentros for helix angle beta, normal
// pressure angle alfaN and normal module mn; reads gAnguloPressaoT (set by the
// caller for the same pair). With z2 = 0 it first copies z1 into gNumDentes2;
// in the modules "Inv" and "Des" it first copies x1 into gDesloc2.
void sDistCentrosFuncionamento(double beta, double alfaN, double mn);

// Transverse pressure angle, reference radius, virtual spur pair, root form
// diameters and, for the modules that show them, the tip thicknesses and the
// chamfer-start diameter. Branches on gModulo.
void sCalculaDiametros();

// Quantities of pinion (wheel 1) and rack (wheel 2, helix angle gAnguloHelice2)
// in the imaginary (virtual) plane; recomputes the tip diameters from the
// tooth-height factors. Returns false when a fillet junction cannot be found
// ("Não é possível calcular essa geometria.", gErroCalculo = -1).
bool sGrandezasImaginarias();

} // namespace zarv
