#pragma once
// A helical pair with profile shift, as the complete-geometry module leaves
// it before its calculation: z 20/41, mn 3, alpha n 20 deg, beta 15 deg,
// x 0.3/0.1, thicknesses without allowance, tips and roots of the basic rack
// 1/1.25/0.38, working centre distance from the shifts.
#include <cmath>

#include "core/math/Involute.h"
#include "core/math/PairDiameters.h"
#include "core/math/RootFillet.h"
#include "core/state/ProgramState.h"
#include "support/Degrees.h"

namespace zarv::test {

// What the steps after the shifts leave for the pair in hand (teeth, mn,
// angles and shifts set): thicknesses without allowance, tips and roots of
// the basic rack 1 / 1.25 / 0.38, the tool's flank angle.
inline void completaParComCremalheiraBasica()
{
    auto& g = gGeo;
    const double mn = g.gModuloNormal, tanA = std::tan(g.gAnguloPressao), cb = std::cos(g.gAnguloHelice);
    g.gEspessura1 = static_cast<float>((3.141592654 / 2 + 2 * g.gDesloc1 * tanA) * mn);
    g.gEspessura2 = static_cast<float>((3.141592654 / 2 + 2 * g.gDesloc2 * tanA) * mn);
    const double d1 = g.gNumDentes1 * mn / cb, d2 = g.gNumDentes2 * mn / cb;
    g.gDiamCabeca1 = static_cast<float>(d1 + 2 * mn * (1 + g.gDesloc1));
    g.gDiamCabeca2 = static_cast<float>(d2 + 2 * mn * (1 + g.gDesloc2));
    g.gDiamCabeca2Ant = g.gDiamCabeca2;
    g.gDiamPe1 = static_cast<float>(d1 - 2 * mn * (1.25 - g.gDesloc1));
    g.gDiamPe2 = static_cast<float>(d2 - 2 * mn * (1.25 - g.gDesloc2));
    g.gDiamUtilCab1 = g.gDiamCabeca1;
    g.gDiamUtilCab2 = g.gDiamCabeca2;
    gPerfilRef.gRaioCrista1 = gPerfilRef.gRaioCrista2 = static_cast<float>(0.38 * mn);
    gPerfilRef.gAnguloFerr1 = g.gAnguloPressao;
}

inline void carregaParHelicoidal()
{
    auto& g = gGeo;
    gModulo = "cgc";
    g.gNumDentes1 = 20;
    g.gNumDentes2 = 41;
    g.gModuloNormal = 3;
    g.gAnguloPressao = static_cast<float>(20 * kGrau);
    g.gAnguloHelice = static_cast<float>(15 * kGrau);
    g.gDesloc1 = 0.3f;
    g.gDesloc2 = 0.1f;
    completaParComCremalheiraBasica();
    g.gLarguraDentado = 30;
    g.gAnguloPressaoT = static_cast<float>(fAngTransversal(g.gAnguloPressao, g.gAnguloHelice));
    sDistCentrosFuncionamento(g.gAnguloHelice, g.gAnguloPressao, g.gModuloNormal);
    gDadosTol.gQualidade = 7;
    gEntCap.gMaterial = {7, 7};
    gEntCap.gTemperaturaRodas = 70;
    gDadosAjuste.gDistMancais = 100;
    gPastas.gSetupCGC = {"0", "0", "0", "0", "0", "1", "4", "0"};
}

// An epicyclic train: sun z 20, planet z 19, ring z -58, mn 2, spur, no shifts.
inline void carregaParEpicicloidal()
{
    auto& g = gGeo;
    gModulo = "jdr";
    gDadosJogo.gTipoTrem = 4;
    g.gNumDentes1 = 20;
    g.gNumDentes2 = 19;
    g.gNumDentesAnel = -58;
    g.gModuloNormal = 2;
    g.gAnguloPressao = static_cast<float>(20 * kGrau);
    g.gEspessura1 = g.gEspessura2 = static_cast<float>(3.141592654);
    g.gDiamCabeca1 = g.gDiamUtilCab1 = 44;
    g.gDiamPe1 = 35;
    g.gDiamCabeca2 = g.gDiamUtilCab2 = g.gDiamCabeca2Ant = 42;
    g.gDiamPe2 = 33;
    g.gDistCentros = 39;
    g.gLarguraDentado = 20;
    gPerfilRef.gRaioCrista1 = gPerfilRef.gRaioCrista2 = 0.76f;
    gPerfilRef.gAnguloFerr1 = g.gAnguloPressao;
    gDadosTol.gQualidade = 7;
}

} // namespace zarv::test
