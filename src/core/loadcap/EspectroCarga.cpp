#include "core/loadcap/EspectroCarga.h"

#include <cmath>

#include "core/state/ProgramState.h"

namespace zarv {

void sEspectroCarga()
{
    auto& e = gEntCap;
    // Working copy of the table: cutting a share never changes the rows.
    float pd = 0, nd = 1e20f;   // determining level
    float dano = 0;             // damage sum: sum of P^3 / n^2 x share
    float livre = 100;          // share still free, %
    float somaRot = 0;          // share-weighted speed sum
    for (int i = 0; i < 6; ++i) {
        const float p = e.gPotencia[i], n = e.gRotacoes[i];
        float u = e.gUtilizacao[i];
        if (!(p > 0) || !(n > 0) || !(u > 0)) continue;
        if (p / n > pd / nd) { pd = p; nd = n; }
        if (livre < u) u = livre;
        dano = static_cast<float>(dano + static_cast<double>(p) * p * p / (static_cast<double>(n) * n) * u);
        livre -= u;
        somaRot = static_cast<float>(somaRot + static_cast<double>(u) * n);
    }
    const float u = gGeo.gRelacao;
    if (livre < 100) {
        const float nMedia = somaRot / (100 - livre);
        const double razao = static_cast<double>(pd) / nd;
        e.gParcelaPercentual = static_cast<float>(dano / (razao * razao * razao) / nMedia);
        e.gRotacaoMotora = nd;
        e.gRotacaoMovida = u >= 1 ? static_cast<double>(nd) : nd / static_cast<double>(u);
        e.gPotenciaDeterminante = pd;
    }

    // Pre-design values.
    if (u == 0) return;
    // Without a reduced table the torque is undefined: no pre-design values.
    if (!(e.gPotenciaDeterminante > 0) || !(e.gRotacaoMovida > 0)) return;
    const double w = u > 1 ? u : 1.0 / u;
    const float t = static_cast<float>(e.gPotenciaDeterminante * 9549.0 / e.gRotacaoMovida);
    double k;
    if (t < 400) k = 1.23 * std::pow(w, -0.17 - 0.0009 * t);
    else k = (w == 1) ? 1.2 : 0.84;
    double m = 2.97 - 0.0038 * t;
    if (m < 1) m = 1;
    if (m > 3) m = 3;
    e.gPreModulo = static_cast<float>(m);
    double v;
    if (t <= 500) { e.gPreDistCentros = 1.3f; v = 6.9 - 0.84 * std::log(t); }
    else if (t < 1000) { e.gPreDistCentros = 1.2f; v = 6.9 - 0.84 * std::log(t); }
    else if (t <= 10000) { e.gPreDistCentros = 1.1f; v = 2.8 - 0.21 * std::log(t); }
    else { e.gPreDistCentros = 1.0f; v = 1.7 - 0.07 * std::log(t); }
    e.gPreLargura = static_cast<float>(std::pow(e.gRotacaoMovida, -0.556) * v * k * 45.5388);
}

} // namespace zarv
