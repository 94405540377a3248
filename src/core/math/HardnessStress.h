#pragma once
// Surface-hardness conversions (Brinell HB, Vickers HV, Rockwell C HRC) and the
// limit stress numbers of DIN 3990 part 5 (allowable contact stress sigma Hlim,
// bending stress number sigma Flim) by material code and quality grade.
//
// A conversion without a value for its argument returns an empty result: it
// reads as 0 in arithmetic and as an empty text when shown.
#include <cstdint>

#include "core/math/Involute.h"

namespace zarv {

namespace math {
// Material codes 0..12 (grey cast iron .. nitrocarburized steel), quality
// grades 0 ML, 1 MQ, 2 ME, core-hardness classes 0..2 (case-hardened steel only).
inline constexpr int kNumMateriais = 13;
} // namespace math

math::MaybeNumber fHBparaHV(double hb);   // HV from HB; none above 1152 HB
double fHVparaHB(double hv);                  // HB from HV
math::MaybeNumber fHRCparaHB(double hrc); // HB from HRC; none below 20 HRC
double fHBparaHRC(double hb);                 // HRC from HB (20 HRC up to 223.5 HB)
double fHVparaHRC(double hv);                 // fHBparaHRC(fHVparaHB(hv))
math::MaybeNumber fHRCparaHV(double hrc); // fHBparaHV(fHRCparaHB(hrc))

// sigma Hlim in N/mm^2, a whole number; 0 for a code or grade outside the table.
// The core class takes no part (kept for the common calling form).
double fSigmaHlim(double hardness, int material, int grade, int coreClass = 0);
// sigma Flim in N/mm^2, a whole number; 0 for a code, grade or (where used) core
// class outside the table.
double fSigmaFlim(double hardness, int material, int grade, int coreClass = 0);

// Modulus of elasticity E of a material code, N/mm^2: grey cast iron 118000,
// the other cast irons and cast steels (codes 1 to 5) 173000, steels 206000.
int32_t fModuloElasticidade(int material);
// ZE^2, the square of the elasticity factor of a pair, N/mm^2, from the two
// moduli (Poisson's ratio 0.3 for both materials).
double fQuadradoFatorElasticidade(double e1, double e2);

} // namespace zarv
