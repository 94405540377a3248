#pragma once
// Load-capacity results.
// Each calculation that needs a further member adds it here, with a one-line
// comment: meaning, symbol, unit.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zarv {

struct ResultadosCapacidade {
    std::array<double, 43> gFatoresInfluencia{};  // influence factors 1..42 of the current calculation
    std::array<double, 43> gFatoresAnteriores{};  // influence factors 1..42 of the previous calculation

    // --- load capacity: defaults from the complete geometry
    float gZE2 = 0;                  // ZE^2: square of the elasticity factor, N/mm2
    float gForcaTangencial = 0;     // Ft: nominal tangential force, N
    float gDiamPrimitivo1 = 0;      // dw1: working pitch diameter of wheel 1, mm
    float gDiamPrimitivo2 = 0;      // dw2: working pitch diameter of wheel 2, mm
};

} // namespace zarv
