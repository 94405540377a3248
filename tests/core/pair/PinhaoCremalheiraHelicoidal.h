#pragma once
// A helical pinion on its rack for the imaginary plane: z 20, mn 2, 20 deg
// pressure and helix angles, thicknesses without allowance, the rack cut on
// a bar whose axis lies 34 mm from the pinion axis.
#include "core/math/PairGeometryFixture.h"
#include "core/state/ProgramState.h"

namespace zarv::test {

inline void carregaPinhaoCremalheiraHelicoidal()
{
    auto& g = gGeo;
    gModulo = std::string("jdr");
    gDadosJogo.gTipoTrem = 6;
    g.gNumDentes1 = 20;
    g.gNumDentes2 = 2000;
    g.gModuloNormal = 2;
    g.gAnguloPressao = static_cast<float>(20 * kGrau);
    g.gAnguloHelice = g.gAnguloHelice2 = static_cast<float>(20 * kGrau);
    g.gEspessura1 = g.gEspessura2 = static_cast<float>(3.141592654);
    g.gDiamUtilPe1 = 39;
    g.gDiamUtilPe2 = 3998;
    g.gDiamPe1 = 37;
    g.gDiamPe2 = 3995;
    g.gDistCentrosRack = 34;
    gPerfilRef.gKa1 = gPerfilRef.gKa2 = 1;
    gPerfilRef.gRaioCrista1 = gPerfilRef.gRaioCrista2 = 0.76f;
}

} // namespace zarv::test
