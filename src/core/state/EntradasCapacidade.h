#pragma once
// Load-capacity inputs.
// Each calculation that needs a further member adds it here, with a one-line
// comment: meaning, symbol, unit.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zarv {

struct EntradasCapacidade {
    float gFatorSugestao = 0;  // normal module suggested by the normal-module dialog, mm

    // --- load capacity: materials and temperature
    std::array<uint8_t, 2> gMaterial{};      // material code 0..12 of wheel 1, 2
    std::array<int32_t, 2> gModuloElasticidade{};  // E1, E2: moduli of elasticity, N/mm2
    int32_t gTemperaturaRodas = 0;           // operating temperature of the wheels, degC
};

} // namespace zarv
