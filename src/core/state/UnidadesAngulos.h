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

    // --- project files: values kept in the project record (slot table)
    uint8_t gUnidadeAngChanfro = 0;  // unit of the chamfer-angle text
    uint8_t gUnidadeAngPressaoVB1 = 0;  // unit of the pressure-angle text of stepped-variator group 1
    uint8_t gUnidadeAngPressaoVB2 = 0;  // unit of the pressure-angle text of stepped-variator group 2
    uint8_t gUnidadeAngPressaoVB3 = 0;  // unit of the pressure-angle text of stepped-variator group 3
    uint8_t gUnidadeAngHeliceVB1 = 0;  // unit of the helix-angle text of stepped-variator group 1
    uint8_t gUnidadeAngHeliceVB2 = 0;  // unit of the helix-angle text of stepped-variator group 2
    uint8_t gUnidadeAngHeliceVB3 = 0;  // unit of the helix-angle text of stepped-variator group 3
    uint8_t gUnidadeAngProtub = 0;  // unit of the protuberance-angle text
    uint8_t gUnidadeAngFlanco = 0;  // unit of the rack flank angle text
};

} // namespace zarv
