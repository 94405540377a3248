#pragma once
// The search of the junction of the root fillet and the flank as it was
// before it jumped near its end (math::iteraPontoPerfil walked from the tip
// radius pass by pass: 100-117 ms for the rack of a rack and pinion). Kept
// here only as the reference the tests and the benchmark compare it with:
// every shown digit the same. Same arguments, outcome and working values.
#include "core/math/FilletJunction.h"

namespace zarv::test {

math::JuncaoPerfil iteraPontoPerfilReferencia(double sn, double sa, double r, double hC, double z, double rf,
                                              double rho, double ra, double pt, double alfa);

} // namespace zarv::test
