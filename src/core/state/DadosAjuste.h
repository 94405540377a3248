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

    // --- module navigation: temperatures of the fit status bar
    float gTempRodaMedia = 0;   // mean wheel temperature, °C
    float gTempCaixaMedia = 0;  // mean housing temperature, °C
    float gTempCaixaMax = 0;    // maximum housing temperature, °C
};

} // namespace zarv
