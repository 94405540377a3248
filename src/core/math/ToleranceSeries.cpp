/*
 * Rounds a tolerance to the nearest series value, walking up the ascending list until the distance
 * grows; 13 gives 14.
 */
#include "core/math/ToleranceSeries.h"

#include <cmath>

namespace zarv {

double fArredSerieTol(double v)
{
    if (v < 1) return 1;
    if (v > 1100) return 1100;
    double p = v - 1;
    double resultado = 1;
    for (double s : math::kSerieTolerancias) {
        const double d = std::fabs(s - v);
        if (d > p) break;
        resultado = s;
        p = d;
    }
    return resultado;
}

} // namespace zarv
