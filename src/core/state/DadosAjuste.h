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
    std::string gMaterialRoda1Texto;  // material text of wheel 1 for the backlash influences
    uint8_t gMaterialCaixa = 0;  // housing material code: 3 cast iron, 4 steel, 13 light metal
    std::string gMaterialRoda2Texto;  // material text of wheel 2 for the backlash influences
    std::string gMaterialCaixaTexto;  // material text of the housing for the backlash influences
    uint8_t gIndiceAa = 0;  // list index of the centre-distance tolerance series in the fit screen
    int16_t gOscilatorio = 0;  // oscillating load, check box of frmJogoFlancos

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

    // --- tolerances: backlash chain and axis-crossing limits
    std::array<float, 9> gJogoMin{};  // jn lower values: jn1..jn7, inspection, extreme, mm
    std::array<float, 9> gJogoMax{};  // jn upper values: jn1..jn7, inspection, extreme, mm
    float gLimiteCruzInf = 0;         // lower limit of the axis-crossing error, mm
    float gLimiteCruzSup = 0;         // upper limit of the axis-crossing error, mm

    // --- backlash modifying factors window and its graphs: their own values, apart from the
    // calculation's (until "&OK" nothing the sheet or another window reads changes)
    float gElasticidadeFatores = 0;    // elasticity the window shows: slot 79 (at least 0.001) or "Gráficos"'s, mm
    bool gFatoresGraficos = false;     // "Gráficos" took the entries below: the window shows them again
    float gExcentricidadeFatores = 0;  // eccentricity "Gráficos" took, mm
    int16_t gOscilatorioFatores = 0;   // oscillating load "Gráficos" took: -1 ticked, else 0
    std::array<float, 7> gJogoGraficoMin{};  // jn1..jn7 lower the graphs show, mm
    std::array<float, 7> gJogoGraficoMax{};  // jn1..jn7 upper the graphs show, mm

    // --- gear fit: texts of the fit-screen choices
    std::string gIndiceAfast2;  // deviation series of wheel 2 in the fit screen (index text or letters)
    std::string gTextoClasse1;  // tolerance series of wheel 1 as text ("21" to "30")
    std::string gTextoClasse2;  // tolerance series of wheel 2 as text
    std::string gTextoAa;       // js grade of the centre distance as text
    float gDiamEsferaRoda1 = 0;  // DM1: ball diameter of wheel 1 in the fit results, mm
    float gDiamEsferaRoda2 = 0;  // DM2: ball diameter of wheel 2 in the fit results, mm
};

} // namespace zarv
