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
};

} // namespace zarv
