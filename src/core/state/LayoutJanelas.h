#pragma once
// Window layout values, from the 8 lines of "ArqAparencia.txt" (twips).
// Each calculation that needs a further member adds it here, with a one-line
// comment: meaning, symbol, unit.


#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zarv {

struct LayoutJanelas {
    std::array<std::string, 8> gAparencia{};  // the 8 lines of "ArqAparencia.txt"
    int16_t gLarguraJanelas = 6000;         // width of the input dialogs
    int16_t gAlturaJanelas = 4400;          // height of the input dialogs
    int16_t gPosicaoBotoes = 3300;          // top of the OK button
    int16_t gPosicaoJanelasRef = 2000;      // top of the limits and previous-value frames
    int16_t gPosicaoJanelasDIN = 3000;      // top of the recommended-limits frame
    int16_t gLarguraJanelaExterna = 12000;  // main window width
    int16_t gAlturaJanelaExterna = 9000;    // main window height
    std::string gResolucao;                 // screen resolution as text, e.g. "1024x768"

    // --- application shell: appearance defaults
    std::array<int16_t, 8> gAparenciaPadrao{};  // "Padrão" of the appearance window: 0, five layout values, main window width and height (twips)
};

} // namespace zarv
