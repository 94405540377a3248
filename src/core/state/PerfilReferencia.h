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

    // --- math library: tool flank angle
    float gAnguloPressaoFerr = 0;  // alpha P0: flank angle of the tool reference profile, rad
    int16_t gUsaPerfilFerr = 0;    // -1: the tool's flank angle is used

    // --- math library: chamfer, protuberance and finishing stock of the tool
    float gAngChanfro = 0;            // alpha ch: chamfer angle of the tool, rad
    float gAltChanfro = 0;            // h ch: chamfer height of the tool, mm
    float gAnguloProtuberancia = 0;   // alpha pr: flank angle of the protuberance, rad
    float gAltProtub = 0;             // h pr: protuberance height, mm
    float gValorSobremetal = 0;       // sP: finishing stock of the tool, mm

    // --- tool: tooth heights, tip radii and finishing stock
    float gKa1 = 0;                   // tooth-height (addendum) factor of wheel 1
    float gKa2 = 0;                   // tooth-height (addendum) factor of wheel 2
    float gAuxKa1 = 0;                // ka1: tool addendum term of wheel 1 (protuberance), mm
    float gAuxKa2 = 0;                // ka2: tool addendum term of wheel 2 (protuberance), mm
    float gRaioCristaFerr1 = 0;       // allowance per flank of the tool of wheel 1, mm
    float gRaioCristaFerr2 = 0;       // allowance per flank of the tool of wheel 2, mm
    float gAnguloFerr1 = 0;           // alpha F: flank angle of the tool of wheel 1, rad
    float gFatorRaioCrista1 = 0;      // thickness added per flank for the tip-radius limit, mm
    float gAuxSobremetal1 = 0;        // upper limit of the finishing stock per flank, mm
    float gAuxSobremetal2 = 0;        // suggested finishing stock per flank, mm
    float gFlagSobremetal = 0;        // lower limit of the finishing stock per flank, mm
};

} // namespace zarv
