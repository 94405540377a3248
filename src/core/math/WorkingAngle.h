#pragma once

namespace zarv {

// Working normal pressure angle alpha wn of the current pair, rad, from the
// involute equation of the working transverse angle:
// inv alpha wt = 2 (x1 + x2) tan alpha n / (z1 + z2) + inv alpha t,
// alpha wn = atan(tan alpha wt cos beta) (z2 = 2000 for a rack). It writes
// nothing: the geometry result window stores it, every sheet of every module
// prints it from the pair it prints.
double fAnguloPressaoNormalOper();

} // namespace zarv
