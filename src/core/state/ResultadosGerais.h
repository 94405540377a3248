#pragma once
// Results of the single-quantity modules shown by their common result window.
// Each calculation that needs a further member adds it here, with a one-line
// comment: meaning, symbol, unit.


#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zarv {

struct ResultadosGerais {
    int16_t gResultadoPronto = 0;  // -1 once the common result window has values
};

} // namespace zarv
