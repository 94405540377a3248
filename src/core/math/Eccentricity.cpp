/*
 * Fills in a missing eccentricity from quality and diameter, sets limits that enclose it, and
 * reads a given one from the project record, where 0 stands for none.
 */
#include "core/math/Eccentricity.h"

#include <cmath>
#include <optional>
#include <string>

#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"

namespace zarv {

namespace {

double excentricidade(int k)
{
    const double d1 = gGeo.gDiamRef1;
    // For d1 = 100, k = 4 gives x = 0.00599 and a result of 0.008; k = 7 gives 0.031.
    const double x = std::pow(d1, 0.337) * std::exp(0.754 * k) / 43000 + (1.0 / 124 - k / 927.0);
    return num::roundDecimals(std::sqrt(2 * x * x), 3);
}

} // namespace

void sExcentricidade(float& e, float& eMin, float& eMax)
{
    const int q = gDadosTol.gQualidade;
    const int k = (q == 3 || q == 4) ? 4 : (q == 5 || q == 6) ? 5 : (q == 7 || q == 8) ? 6 : 7;
    if (e == 0) e = static_cast<float>(excentricidade(k));
    eMin = static_cast<float>(excentricidade(4));
    // Compared after the default is set, so a given e outside the grade range widens the limits
    // instead of being changed.
    if (eMin > e) eMin = e;
    eMax = static_cast<float>(excentricidade(7));
    if (eMax < e) eMax = e;
}

void sExcentricidadeDada()
{
    const std::string texto = gDadosProjeto[80].destaCalculacao();
    const std::optional<float> e = texto.empty() ? std::optional<float>(0.0f) : num::floatInRange(num::parseNumber(texto));
    gDadosAjuste.gExcentricidade = e.value_or(0.0f);
}

} // namespace zarv
