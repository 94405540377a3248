#pragma once
// Gear trains, variators and change gears.
// Each calculation that needs a further member adds it here, with a one-line
// comment: meaning, symbol, unit.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zarv {

struct DadosJogoRodas {
    uint8_t gTipoTrem = 0;  // 0 one stage, 1 two stages, 2 one stage with centre distance,
                            // 3 hobbing change gears, 4 epicyclic, 5 stepped variator, 6 rack and pinion

    // --- module navigation: stepped variators
    uint8_t gTipoVariador = 0;        // stepped-variator type 0 to 9 ("1x2" to "3x2x2")
    uint8_t gVariadorModulo = 0;      // group 1 to 3 whose normal module the module dialog asks
    uint8_t gVariadorAngPressao = 0;  // group 1 to 3 whose pressure angle the angle dialog asks
    uint8_t gVariadorAngHelice = 0;   // group 1 to 3 whose helix angle the helix dialog asks
    uint8_t gVariadorDistC = 0;       // group 1 to 3 whose centre distance the centre-distance dialog asks
};

} // namespace zarv
