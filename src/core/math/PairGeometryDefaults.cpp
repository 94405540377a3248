// Steps of the complete geometry that fill the defaults of the load-capacity,
// fit and tolerance calculations: moduli of elasticity and ZE^2, axis-crossing
// error, eccentricity, temperatures, tangential force, tip relief, crowning,
// end relief and finishing stock.
#include <cmath>

#include "core/math/HardnessStress.h"
#include "core/math/Involute.h"
#include "core/math/PairGeometrySteps.h"
#include "core/math/TipRoot.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "core/math/Eccentricity.h"

namespace zarv::geo {


namespace {

// Size class 1..8 of the bearing distance L (mm).
int classeDistMancais(double L)
{
    if (L < 50) return 1;
    static constexpr double kAte[] = {125, 280, 560, 1000, 1600, 2500};
    for (int i = 0; i < 6; ++i)
        if (L <= kAte[i]) return i + 2;
    return 8;
}

} // namespace

void passoModulosElasticidade(Contexto&)
{
    auto& e = gEntCap;
    for (int i = 0; i < 2; ++i) e.gModuloElasticidade[i] = fModuloElasticidade(e.gMaterial[i]);
    gResCap.gZE2 = static_cast<float>(fQuadradoFatorElasticidade(e.gModuloElasticidade[0], e.gModuloElasticidade[1]));
}

void passoErrosMontagem(Contexto&)
{
    auto& a = gDadosAjuste;
    const int c = classeDistMancais(a.gDistMancais);
    const int Q = gDadosTol.gQualidade;
    a.gErroCruzamento = static_cast<float>(num::roundDecimals(3.9026 * std::exp(0.2324 * (Q + c - 1)) / 1000, 3));
    sExcentricidade(a.gExcentricidade, a.gAuxAjuste1, a.gAuxAjuste2);
    const double T = gEntCap.gTemperaturaRodas;
    a.gTempCaixaMax = static_cast<float>(0.9 * T);
    a.gTempRodaMedia = static_cast<float>(0.8 * T);
    a.gTempCaixaMedia = static_cast<float>(0.6 * T);
}

void passoForcaAliviosSobremetal(Contexto& c)
{
    auto& g = gGeo;
    auto& t = gDadosTol;
    const double mn = g.gModuloNormal;
    gResCap.gForcaTangencial = static_cast<float>(mn <= 10 ? 550 * std::pow(mn, 2.74) : 3116 * std::pow(mn, 1.9469));
    if (c.umaRodaAGM) g.gLarguraDentado = static_cast<float>(5 * mn);
    const double b = g.gLarguraDentado;
    // Without a face width the force per width has no value: the tip relief
    // keeps its constant part.
    const double Ca = b != 0 ? 0.06 * gResCap.gForcaTangencial / b + 5 : 5;
    t.gCaPadraoEv = static_cast<float>(Ca);
    t.gCaPadrao = static_cast<float>(Ca);
    t.gTolDiamInicioAlivio = static_cast<float>(0.2 * mn);  // shown halved as the tip-relief start tolerance
    t.gAbaulamento = static_cast<float>(num::roundHalfEven((std::log(mn + 0.5) / 4.605 + 0.1) * b) / 1000);
    t.gAlivioHelice = static_cast<float>(fMinimo(fMaximo(0.3 * t.gAbaulamento + 0.001, 0.005), 0.02));
    if (t.gAbaulamento < t.gAlivioHelice) t.gAbaulamento = t.gAlivioHelice;

    sSobremetalPadrao();
    const auto& p = gPastas;
    const bool semProtuberancia = (gModulo == "cgc" && linhaIgual(p.gSetupCGC[5], 0)) ||
                                  (gModulo == "agm" && linhaIgual(p.gSetupAGM[5], 0)) ||
                                  (gModulo == "jdr" && linhaIgual(p.gSetupJDR[3], 0));
    if (semProtuberancia) gPerfilRef.gValorSobremetal = 0;
}

} // namespace zarv::geo
