#pragma once
// Involutometry of the tooth and of the hob profile.
// Each calculation that needs a further member adds it here, with a one-line
// comment: meaning, symbol, unit.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zarv {

struct DadosInvolutometria {
    uint8_t gTipoPerfilFerr = 1;  // tool profile kind 1..12

    // --- module navigation: involutometry status
    uint8_t gProtuberancia = 0;  // protuberance of the hob: 0 none, 1 tangent, 2 parallel
};

} // namespace zarv
