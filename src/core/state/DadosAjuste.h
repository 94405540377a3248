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

    // --- project files: values kept in the project record (slot table)
    uint8_t gIndiceClasse1 = 0;  // list index of the thickness tolerance class of wheel 1 in the fit screen
    uint8_t gIndiceClasse2 = 0;  // list index of the thickness tolerance class of wheel 2 in the fit screen
    float gDistCentrosMax = 0;  // upper limit of the centre distance, mm
    float gDistCentrosMin = 0;  // lower limit of the centre distance, mm
    float gElasticidade = 0;  // elasticity and shaft bending input of the backlash factors
    float gExcentricidade = 0;  // bearing eccentricity error
    float gErroCruzamento = 0;  // axis-crossing error fSb in mm
    std::string gMaterialRoda1Texto;  // material text of wheel 1 for the backlash influences
    uint8_t gMaterialCaixa = 0;  // housing material code: 3 cast iron, 4 steel, 13 light metal
    std::string gMaterialRoda2Texto;  // material text of wheel 2 for the backlash influences
    std::string gMaterialCaixaTexto;  // material text of the housing for the backlash influences
    float gTempCaixaMedia = 0;  // mean housing temperature
    float gTempCaixaMax = 0;  // maximum housing temperature
    float gTempRodaMedia = 0;  // mean wheel temperature
    uint8_t gIndiceAa = 0;  // list index of the centre-distance tolerance series in the fit screen
    int16_t gOscilatorio = 0;  // oscillating load, check box of frmJogoFlancos

    // --- module navigation: temperatures of the fit status bar
};

} // namespace zarv
