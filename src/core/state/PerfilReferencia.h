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

    // --- math library: tool flank angle
    float gAnguloPressaoFerr = 0;  // alpha P0: flank angle of the tool reference profile, rad
    int16_t gUsaPerfilFerr = 0;    // -1: the tool's flank angle is used

    // --- math library: chamfer, protuberance and finishing stock of the tool
    float gAngChanfro = 0;            // alpha ch: chamfer angle of the tool, rad
    float gAltChanfro = 0;            // h ch: chamfer height of the tool, mm
    float gAnguloProtuberancia = 0;   // alpha pr: flank angle of the protuberance, rad
    float gAltProtub = 0;             // h pr: protuberance height, mm
    float gValorSobremetal = 0;       // sP: finishing stock of the tool, mm
};

} // namespace zarv
