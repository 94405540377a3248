#pragma once
// The current gear pair (wheel 1 drives, wheel 2 is driven, wheel 3 is the ring gear
// of the epicyclic train; 2000 teeth stands for the rack, a negative count for an internal wheel).
// Each calculation that needs a further member adds it here, with a one-line
// comment: meaning, symbol, unit.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zarv {

struct GeometriaPar {
    float gNumDentes1 = 0;      // z1: teeth of the driving wheel
    float gNumDentes2 = 0;      // z2: teeth of the driven wheel (2000 = rack, < 0 internal)
    float gNumDentes3 = 0;      // z3: teeth of the ring gear
    float gModuloNormal = 0;    // mn: normal module, mm
    float gAnguloPressao = 0;   // alpha n: normal pressure angle, rad
    float gAnguloPressaoT = 0;  // alpha t: transverse pressure angle, rad
    float gAnguloHelice = 0;    // beta: helix angle at the reference circle, rad
    float gDesloc1 = 0;         // x1: profile-shift coefficient of wheel 1
    float gDesloc2 = 0;         // x2: profile-shift coefficient of wheel 2
    float gSomaDesloc = 0;      // x1 + x2: sum of profile-shift coefficients
    float gDistCentros = 0;     // a: working centre distance, mm
    float gRelacao = 0;         // u: gear ratio

    // --- mathematical library: standard series
    std::array<float, 43> gModulosNormalizados{};  // DIN 780 series of normal modules, mm

    // --- pair geometry: diameters and widths
    float gDiamRef1 = 0;               // d1: reference diameter of wheel 1, mm
    float gDiamRef2 = 0;               // d2: reference diameter of wheel 2, mm
    float gLargura1 = 0;               // b1: face width of wheel 1, mm
    float gLargura2 = 0;               // b2: face width of wheel 2, mm
    float gLarguraDentado = 0;         // b: common face width of the pair, mm

    // --- math library: elementary functions
    float gAnguloHeliceAGM = 0;  // beta of the geometric analysis, rad

    // --- pair geometry: pressure angles, base radii, toothing
    float gAnguloPressaoOperN = 0;     // pressure angle at the ball centre (over-ball measurement), rad
    float gRaioBase1 = 0;              // rb1: base radius of wheel 1, mm
    float gRaioBase2 = 0;              // rb2: base radius of wheel 2, mm
    std::string gExt = "Ext";          // toothing: "Ext" external, otherwise internal
    // --- math library: solvers and measurements
    float gAnguloHeliceOpcaoAGM = 0;  // beta of the chosen option of the analysis, rad
    float gDiamHeliceAGM = 0;         // diameter at which the analysis measured the helix, mm
    float gSomaDentes = 0;            // z1 + z2 found for a sum of profile shifts
    float gEspessura1 = 0;            // sn1: normal tooth thickness of wheel 1, mm
};

} // namespace zarv
