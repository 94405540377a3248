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

    // --- project files: values kept in the project record (slot table)
    float gDiamCabDesenho = 0;  // tip diameter used by the drawing routines
    float gAnguloFerrAtual = 0;  // angle reached along the tool reference profile, rad
    int16_t gProtuberanciaDes = 0;  // "Com protuberância na crista da ferramenta" check box of the tooth-drawing module
};

} // namespace zarv
