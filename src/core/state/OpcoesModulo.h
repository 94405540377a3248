#pragma once
// The option chosen in each module's configuration window.
// Each calculation that needs a further member adds it here, with a one-line
// comment: meaning, symbol, unit.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zarv {

struct OpcoesModulo {
    uint8_t gTipoTransmissao = 0;  // cgc: 0 z1 < z2, 1 equal, 2 z1 > z2
    uint8_t gFuncaoPar = 0;        // "Funcao de...": 0 x1 and x2, 1 x1+x2, 2 centre distance, 3 meshing property

    // --- geometric analysis
    int16_t gOpcaoAGM = 0;             // agm: 0 one wheel analysed, 1 both wheels

    // --- math library: toothing of the measured wheel
    std::string gExt = "Ext";  // toothing: "Ext" external, "Int" internal

    // --- diameters module
    int16_t gOpcaoDiametros = 0;      // option of the diameter module (9 "Diâmetro útil de pé")
};

} // namespace zarv
