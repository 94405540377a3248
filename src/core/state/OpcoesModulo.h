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

    // --- project files: values kept in the project record (slot table)
    uint8_t gOpcaoAngulos = 0;  // option 0..8 of the angles module menu
    uint8_t gOpcaoCalculoAng = 0;  // sub-option of the angles module
    uint8_t gOpcaoDesloc = 0;  // option 0 to 6 of the profile-shift module (frmDeslocFuncao)
    uint8_t gOpcaoEspes = 0;  // option 0 to 5 of the tooth-thickness module (frmEspFuncao)
    uint8_t gFuncaoRoda = 0;  // conjugate diameters: wheel data given as 0 thickness, 1 W, 2 M
    uint8_t gFuncaoShaving = 0;  // conjugate diameters: shaving-cutter data given as 0 thickness, 1 W, 2 M
    uint8_t gOpcaoDimM = 0;  // option of the over-balls module (DimM) menu; 4 = pin over a rack
    uint8_t gOpcaoConjugado = 0;  // conjugate-diameters option: 0 on the shaving cutter over the wheel profile, 1 on the wheel over the shaving profile
    uint8_t gOpcaoDimW = 0;  // option of the span-measurement module (DimW) menu

    // --- math library: toothing of the measured wheel
    std::string gExt = "Ext";  // toothing: "Ext" external, "Int" internal

    // --- diameters module
    int16_t gOpcaoDiametros = 0;      // option of the diameter module (9 "Diâmetro útil de pé")
};

} // namespace zarv
