#pragma once
// A standard spur pair for the dialog tests: z1 teeth (default 20) and 40,
// module mn (default 2), 20° pressure angle, no helix, no profile shift,
// standard tooth thickness mn π/2, standard tips; the reference and base
// radii of wheel 1 and the base radius of wheel 2; the lowest profile shift
// the dialogs accept -0.5.
#include <cmath>

#include "core/state/ProgramState.h"

namespace zarv::test {

inline constexpr double kPiLiteral = 3.141592654;

inline float radians(double degrees) { return static_cast<float>(degrees * kPiLiteral / 180); }

inline void spurPair(float z1 = 20, float mn = 2)
{
    auto& g = gGeo;
    g.gNumDentes1 = z1;
    g.gNumDentes2 = 40;
    g.gModuloNormal = mn;
    g.gAnguloPressao = g.gAnguloPressaoT = radians(20);
    g.gAnguloHelice = g.gAnguloHelice1 = g.gAnguloHelice2 = 0;
    g.gDesloc1 = g.gDesloc2 = 0;
    g.gDeslocLimite = -0.5f;
    g.gEspessura1 = g.gEspessura2 = static_cast<float>(mn * kPiLiteral / 2);
    g.gDiamRef1 = z1 * mn;
    g.gRaioRef1 = z1 * mn / 2;
    g.gRaioBase1 = static_cast<float>(z1 * mn * std::cos(radians(20)) / 2);
    g.gRaioBase2 = static_cast<float>(40 * mn * std::cos(radians(20)) / 2);
    g.gDiamCabeca1 = (z1 + 2) * mn;
    g.gDiamCabeca2 = 42 * mn;
}

// A helical pair before its first chamfer: z 20 / 41, mn 3, αn 20°,
// β 12°, x 0.2 / 0.1, tooth-height factors 1 / 1 (da 68.540 / 132.348),
// theoretical thicknesses (π/2 + 2 x tan αn) mn, no tip chamfer worked out.
inline void helicalPair()
{
    auto& g = gGeo;
    const double mn = 3, an = radians(20), b = radians(12);
    const double at = std::atan(std::tan(an) / std::cos(b));
    g.gNumDentes1 = 20;
    g.gNumDentes2 = 41;
    g.gModuloNormal = 3;
    g.gAnguloPressao = radians(20);
    g.gAnguloPressaoT = static_cast<float>(at);
    g.gAnguloHelice = radians(12);
    g.gAnguloHelice1 = g.gAnguloHelice2 = 0;
    g.gDesloc1 = 0.2f;
    g.gDesloc2 = 0.1f;
    g.gDiamRef1 = static_cast<float>(20 * mn / std::cos(b));
    g.gRaioRef1 = g.gDiamRef1 / 2;
    g.gRaioBase1 = static_cast<float>(20 * mn / std::cos(b) / 2 * std::cos(at));
    g.gRaioBase2 = static_cast<float>(41 * mn / std::cos(b) / 2 * std::cos(at));
    g.gDiamCabeca1 = 68.540f;
    g.gDiamCabeca2 = 132.348f;
    g.gEspessura1 = static_cast<float>(mn * (kPiLiteral / 2 + 0.4 * std::tan(an)));
    g.gEspessura2 = static_cast<float>(mn * (kPiLiteral / 2 + 0.2 * std::tan(an)));
    g.gResultadoCabeca1 = g.gResultadoCabeca2 = 0;
    g.gAngCabeca1 = g.gAngCabeca2 = 0;
}

// The spur pair z 20 / 40 of module 4 as the tooth drawing takes it: sn = 2π,
// df = d - 2.5 mn, chamfer start 88 / 168, tool tip radius 0.38 mn, centre
// distance 120.
inline void drawingPair()
{
    spurPair(20, 4);
    auto& g = gGeo;
    g.gEspessura1 = g.gEspessura2 = 6.2831855f;
    g.gDiamRef2 = 160;
    g.gDiamPe1 = 70;
    g.gDiamPe2 = 150;
    g.gDiamUtilCab1 = 88;
    g.gDiamUtilCab2 = 168;
    g.gDistCentros = 120;
    g.gAngCabeca1 = g.gAngCabeca2 = 45;
    gPerfilRef.gRaioCrista1 = gPerfilRef.gRaioCrista2 = 1.52f;
    gPerfilRef.gAnguloFerr2 = g.gAnguloPressao;
}

// Wheel 1 of the tooth-drawing module with a tip chamfer: z 20, mn 2, da 44,
// chamfer start 43.6, df 35, sn 3.1416, tool tip radius 0.4, tip chamfer
// angle 59°. Its tool by hand: dNan 43.6, semi-topping angle 55.85° -> 56°,
// yc 1.6926; the semi-topping flank runs from (B 2.6426, h 4.5) down to
// (C 2.1868, yc + hf 4.1926).
inline void chamferedDrawingWheel()
{
    gModulo = "Des";
    spurPair(20, 2);
    auto& g = gGeo;
    g.gDiamCabeca1 = 44;
    g.gDiamUtilCab1 = 43.6f;
    g.gDiamPe1 = 35;
    g.gEspessura1 = 3.1416f;
    g.gNumDentesVirtual1 = 20;
    g.gAngCabeca1 = 59;
    gPerfilRef.gRaioCrista1 = 0.4f;
    gPerfilRef.gAnguloFerr1 = g.gAnguloPressao;
}

} // namespace zarv::test
