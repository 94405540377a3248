#pragma once
// Tooth drawing, profile generation and export.
// Each calculation that needs a further member adds it here, with a one-line
// comment: meaning, symbol, unit.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zarv {

struct DadosDesenho {
    std::string gDestinoDesenho = "Tela";  // drawing destination: "Tela", "Impressora" or "DXF"

    // --- drawing: tip of the drawn wheel
    float gDiamCabDesenho = 0;         // dD: tip diameter of the drawn wheel, mm
};

} // namespace zarv
