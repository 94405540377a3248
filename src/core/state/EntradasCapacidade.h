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

    // --- module navigation: service step of the load-capacity module
    int16_t gRodaMotoraMaior = 0;  // -1: the driving wheel is the larger one
    int16_t gRodaMotoraMenor = 0;  // -1: the driving wheel is the smaller one
    int16_t gRelacaoDefinida = 0;  // -1 when a transmission ratio is stored
};

} // namespace zarv
