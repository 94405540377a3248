/*
 * Snaps a module to the standard series and keeps the pair's and the tool's modules in shared
 * state, the tool's own winning when nonzero.
 */
#include "core/math/ModuleSeries.h"

#include <cmath>

#include "core/state/ProgramState.h"

namespace zarv {

void sSerieModulos() { gGeo.gModulosNormalizados = math::kModulosNormalizados; }

double fModuloNormalizado(double m)
{
    if (m < 0.5) return 0.5;
    if (m > 70) return 70;
    sSerieModulos();
    double a = m - 0.5;  // distance to beat
    double resultado = 0.5;
    for (float t : gGeo.gModulosNormalizados) {
        const double d = std::fabs(static_cast<double>(t) - m);
        // Ascending order allows the early stop; equal distances go on, so 3.25 passes 3 and gives
        // 3.5.
        if (d > a) break;
        a = d;
        resultado = t;
    }
    return resultado;
}

void sDefineModuloNormal(float mn)
{
    gGeo.gModuloNormal = mn;
    gPerfilRef.gModuloFerr = mn;
}

float fModuloFerramenta() { return gPerfilRef.gModuloFerr != 0 ? gPerfilRef.gModuloFerr : gGeo.gModuloNormal; }

} // namespace zarv
