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

    // --- math library: elementary functions
    float gAnguloHeliceAGM = 0;  // beta of the geometric analysis, rad
};

} // namespace zarv
