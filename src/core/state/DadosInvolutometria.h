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
};

} // namespace zarv
