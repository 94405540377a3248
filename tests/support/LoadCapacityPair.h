#pragma once
// A load-capacity pair for the contact-width tests: 20 / 80 teeth, mn 3,
// spur, 20° pressure angle, dw1 60 mm; 10 kW at 1450 rpm all the time,
// SFmin 1.4, SHmin 1.1, assistance factor 1, material code 5 on both wheels,
// sigma Flim 430 / 400 N/mm2, sigma Hlim 1500 / sigmaHlim2, ZE 189.8.
// preLargura: the pre-design value the load spectrum leaves.
#include "core/state/ProgramState.h"

namespace zarv::test {

inline void loadCapacityPair(float preLargura, float sigmaHlim2)
{
    gModulo = "ccc";
    auto& g = gGeo;
    g.gModuloNormal = 3;
    g.gRelacaoPar = 4;
    g.gRelacao = 4;
    g.gAnguloPressao = 0.3490659f;
    g.gAnguloPressaoT = 0.3490659f;
    g.gAnguloHelice = 0;
    g.gDiamPrimitivo1 = 60;
    gPastas.gSetup[0] = "1.4";  // SFmin
    gPastas.gSetup[1] = "1.1";  // SHmin
    gPastas.gSetup[2] = "1";    // assistance factor F
    auto& e = gEntCap;
    e.gRotacaoMotora = 1450;
    e.gRotacaoMovida = 1450;
    e.gParcelaTempo = 1;
    e.gMaterial = {5, 5};
    e.gPotenciaDeterminante = 10;
    e.gPreLargura = preLargura;
    e.gSigmaFlim1 = 430;
    e.gSigmaFlim2 = 400;
    e.gSigmaHlim1 = 1500;
    e.gSigmaHlim2 = sigmaHlim2;
    gResCap.gZE2 = 36024;  // 189.8^2
}

} // namespace zarv::test
