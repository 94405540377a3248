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

    // --- fit: defaults of the complete geometry
    float gErroCruzamento = 0;        // f Sigma beta: axis-crossing error, mm
    float gExcentricidade = 0;        // fe: bearing eccentricity, mm
    float gAuxAjuste1 = 0;            // lower limit of the eccentricity, mm
    float gAuxAjuste2 = 0;            // upper limit of the eccentricity, mm
    float gTempCaixaMax = 0;          // highest housing temperature, degC
    float gTempRodaMedia = 0;         // mean wheel temperature, degC
    float gTempCaixaMedia = 0;        // mean housing temperature, degC
    float gAfastDistCentros = 0;      // Aa: centre-distance allowance, mm
    float gPadraoLimite1 = 0;         // largest root clearance at the root of wheel 1 (Cs s), mm
    float gPadraoLimite2 = 0;         // smallest root clearance at the root of wheel 1 (Cs i), mm
    float gPadraoLimite3 = 0;         // largest root clearance at the root of wheel 2 (Cs s), mm
    float gPadraoLimite4 = 0;         // smallest root clearance at the root of wheel 2 (Cs i), mm

    // --- load capacity: shaft bending
    float gElasticidade = 0;  // fE: bending deflection of the driving shaft at the gear (backlash elasticity input), mm
};

} // namespace zarv
