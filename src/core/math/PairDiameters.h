#pragma once
// Derived quantities of the current pair: the working centre distance of a
// pair with shifted profiles, the transverse pressure angle, reference and
// base radii, the virtual spur pair, the root form diameters and the tip
// quantities, and the quantities of pinion and rack in the imaginary
// (virtual) plane.
#include <cstdint>
#include <optional>

namespace zarv {

namespace math {
// The reference diameter of a wheel, z mn / cos beta, worked in double from
// its single-precision data; its reference radius (gRaioRef1, gRaioRef2) is
// half of it in single precision. The pair's steps, its calculation and the
// opening of its file work them here, so that a step replayed on opening
// reads the radius the live step read: the tooth-height step once worked
// it with the product in single precision, one bit off the calculation's,
// and the largest tip radius of a thin tooth of a wheel of many teeth moved
// with it by more than the opening allows.
double diametroReferencia(double z, double mn, double beta);
float raioReferencia(double z, double mn, double beta);

// The virtual teeth z / cos^3(beta) of a wheel of helix beta, as the state
// keeps them (single).
float dentesVirtuais(double z, double beta);

// The virtual spur pair of pinion and rack meshing without backlash (virtual
// teeth gNumDentesVirtual1/2, thicknesses gEspessura1/2, normal pressure
// angle alfaN): virtual reference and base diameters, the rack's reference
// diameter d2' = z2 mn / cos beta2, and L = tan(alpha wn) cos(alpha n) mn
// (zn1 + zn2), twice the distance along the line of action between the base
// tangent points. alpha wn (inv alpha wn = W) comes from Newton's method from
// 1.35 W^0.318, the residual in single precision, left as soon as the signed
// residual is at most 1e-6; false when it does not settle within its step
// bound or leaves the finite numbers.
struct ParVirtual {
    double dn1 = 0, dn2 = 0;  // virtual reference diameters, mm
    double db1 = 0, db2 = 0;  // virtual base diameters, mm
    double d2l = 0;           // z2 mn / cos beta2, mm
    double L = 0;             // mm
};
bool parVirtual(double alfaN, ParVirtual& v);

// The root form diameter of the pinion meshing with the rack, the start of
// its active profile: the contact of the rack's usable tip (gDiamUtilCab2)
// in the virtual spur pair, brought back by the pinion's reference diameter
// 2 gRaioRef1. Reads the virtual teeth that sCalculaDiametros sets. None when
// the virtual pair has no solution or the value is no number.
std::optional<double> fDiamUtilPePinhaoCremalheira();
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

// The rack flags of a pinion and rack: the helix-angle box keeps "straight
// teeth" (gDentesCremalheiraRetos, -1 straight) and the calculations and
// reports read "inclined teeth" (gRackInclinado, -1 inclined), its opposite.
int16_t fRackInclinado(int16_t dentesRetos);

// The rack's travel for one turn of the pinion, mm (single precision):
// pi dw1, times cos beta when the rack teeth are inclined.
float fDeslocamentoCremalheira(float diamPrimitivo1, float anguloHelice, int16_t rackInclinado);

} // namespace zarv
