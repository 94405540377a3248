#pragma once
// The generating tool's reference profile.
// Each calculation that needs a further member adds it here, with a one-line
// comment: meaning, symbol, unit.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zarv {

struct PerfilReferencia {
    float gFatorAltCabeca = 0;  // ha*: addendum factor of the tool
    float gFatorAltPe = 0;      // hf*: dedendum factor of the tool
    float gRaioCrista1 = 0;     // rho a0 of the tool for wheel 1, mm
    float gRaioCrista2 = 0;     // rho a0 of the tool for wheel 2, mm

    // --- tool: tip chamfer
    float gAngChanfro = 0;             // gamma: tip chamfer angle, rad
    // --- math library: tool flank angle
    float gAnguloPressaoFerr = 0;  // alpha P0: flank angle of the tool reference profile, rad
    int16_t gUsaPerfilFerr = 0;    // -1: the tool's flank angle is used
};

} // namespace zarv
