#pragma once
// Display unit of each angle field: 0 decimal degrees, 1 degrees-minutes-seconds, 2 radians.
// Each calculation that needs a further member adds it here, with a one-line
// comment: meaning, symbol, unit.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zarv {

struct UnidadesAngulos {
    uint8_t gUnidAngPressao = 0;  // pressure angle fields
    uint8_t gUnidAngHelice = 0;   // helix angle fields
};

} // namespace zarv
