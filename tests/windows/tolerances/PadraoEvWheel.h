#pragma once
// A spur wheel of the tolerance module (and the same wheel as the pair's
// second), quality 7 with its deviations, as the pattern window tests use it.
#include <cmath>

#include "core/state/ProgramState.h"
#include "core/tolerances/GearDeviations.h"

namespace zarv::test {

inline void carregaRodaPadraoEv()
{
    gGeo.gNumDentes1 = gGeo.gNumDentes2 = 20;
    gGeo.gModuloNormal = 2;
    gGeo.gAnguloPressao = static_cast<float>(20 * 3.141592654 / 180);
    gGeo.gAnguloPressaoT = gGeo.gAnguloPressao;
    gGeo.gDiamRef1 = gGeo.gDiamRef2 = 40;
    gGeo.gRaioBase1 = gGeo.gRaioBase2 = static_cast<float>(20 * std::cos(20 * 3.141592654 / 180));
    gGeo.gDiamUtilPe1 = gGeo.gDiamUtilPe2 = 38;
    gGeo.gDiamUtilCab1 = gGeo.gDiamUtilCab2 = 43.5f;
    gGeo.gLargura1 = gGeo.gLargura2 = 20;
    gDadosTol.gQualidade = 7;
    for (int i = 0; i <= 17; ++i) sCalculaDesvio(i, 7);
    gDadosTol.gAjusteResult3 = gDadosTol.gAjusteResult4 = 0.07f;
    gDadosTol.gCaPadraoEv = 10;
    gDadosTol.gPadraoEvAtual = 7;
}

} // namespace zarv::test
