#pragma once
// Machining time.
// Each calculation that needs a further member adds it here, with a one-line
// comment: meaning, symbol, unit.


#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zarv {

struct DadosTempo {
    uint8_t gOperacaoTempo = 0;  // 0 hobbing, 1 shaping, 2 shaving

    // --- angle dialogs: diagonal shaving
    float gLarguraUtilFerr = 0;  // w: useful width of the shaving tool, min(b1, b2 - 2), mm

    // --- project files: values kept in the project record (slot table)
    float gAvanco2 = 0;  // tool feed of the 2nd pass
    float gAvanco1 = 0;  // tool feed of the 1st pass
    float gAvancoTempo1 = 0;  // feed of the first pass (frmAvancoD, first value)
    float gAvancoTempo2 = 0;  // feed of the second pass (frmAvancoD, second value)
    float gAvancoTempoS = 0;  // feed per revolution (frmAvancoS)
    uint8_t gDirecaoMesa = 0;  // table direction: 0 diagonal, 1 longitudinal, 2 transversal
    float gDurezaBrinell = 0;  // Brinell hardness of the material, kgf/mm2 (machining time)
    uint8_t gFormatoPeca = 0;  // machining time: workpiece 0 Disco, 1 Eixo
    uint8_t gQuantidadeTempo = 0;  // count typed in the k box for the machining-time module
    uint8_t gAvancoPorPasse = 0;  // 1 when feeds and speeds were given per pass
    uint8_t gPassesAdicionais = 0;  // total number of passes minus 1
    float gVidaFerramenta = 0;  // tool life (machining-time module)
    uint8_t gTipoAvanco = 0;  // machining-time feed type: 0 Axial, 1 Radial, 2 Tangencial
    uint8_t gTipoFerramenta = 0;  // machining time: tool 0 Caracol (hob), 1 Bits
    float gAvancoTempo3 = 0;  // feed of the first pass, second use of frmAvancoD
    float gAvancoTempo4 = 0;  // feed of the second pass, second use of frmAvancoD
    float gAvancoTempoS2 = 0;  // feed per revolution, second use of frmAvancoS

    // --- module navigation: machining-time options and selectors
    uint8_t gEtapaAvanco = 0;     // pair of values of the two-value feed dialog: 0 to 3
    int16_t gModoAvancoS = 0;     // one-value feed dialog: 0 the feed (or table speed), -1 the cutting speed

    // --- shaping: real angular feeds of the shaper cutter (written by the angular-feed step)
    float gAvancoAngDesbaste = 0;    // Aad: real angular feed of roughing, mm per stroke
    float gAvancoAngAcabamento = 0;  // Aaa: real angular feed of finishing, mm per stroke
};

} // namespace zarv
