#pragma once
// Gear fit and backlash.
// Each calculation that needs a further member adds it here, with a one-line
// comment: meaning, symbol, unit.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zarv {

struct DadosAjuste {
    float gDistMancais = 0;  // bearing distance, mm
};

} // namespace zarv
