#pragma once
// Machining time.
// Each calculation that needs a further member adds it here, with a one-line
// comment: meaning, symbol, unit.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zarv {

struct DadosTempo {
    uint8_t gOperacaoTempo = 0;  // 0 hobbing, 1 shaping, 2 shaving
};

} // namespace zarv
