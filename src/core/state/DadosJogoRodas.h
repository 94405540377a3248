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
};

} // namespace zarv
