/*
 * Solves the involute equation for the working angle of the current pair; gAnguloPressaoT must
 * already be stored for it.
 */
#include "core/math/WorkingAngle.h"

#include <cmath>

#include "core/math/Involute.h"
#include "core/state/ProgramState.h"

namespace zarv {

double fAnguloPressaoNormalOper()
{
    const GeometriaPar& g = gGeo;
    const float s = 2 * (g.gDesloc1 + g.gDesloc2);
    // With shifts adding up to 0 the first term vanishes and the working transverse angle equals
    // gAnguloPressaoT.
    const double invAlfaWt = static_cast<double>(s) * std::tan(static_cast<double>(g.gAnguloPressao)) /
                                 static_cast<double>(g.gNumDentes1 + g.gNumDentes2) +
                             fInv(g.gAnguloPressaoT);
    const double alfaWt = fInvInversa(invAlfaWt);
    return std::atan(std::tan(alfaWt) * std::cos(static_cast<double>(g.gAnguloHelice)));
}

} // namespace zarv
