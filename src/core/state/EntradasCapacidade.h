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
};

} // namespace zarv
