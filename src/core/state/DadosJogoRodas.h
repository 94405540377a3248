#pragma once
// Gear trains, variators and change gears.
// Each calculation that needs a further member adds it here, with a one-line
// comment: meaning, symbol, unit.


#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zarv {

struct DadosJogoRodas {
    uint8_t gTipoTrem = 0;  // 0 one stage, 1 two stages, 2 one stage with centre distance,
                            // 3 hobbing change gears, 4 epicyclic, 5 stepped variator, 6 rack and pinion

    // --- module navigation: stepped variators
    uint8_t gTipoVariador = 0;        // stepped-variator type 0 to 9 ("1x2" to "3x2x2")
    uint8_t gVariadorModulo = 0;      // group 1 to 3 whose normal module the module dialog asks
    uint8_t gVariadorAngPressao = 0;  // group 1 to 3 whose pressure angle the angle dialog asks
    uint8_t gVariadorAngHelice = 0;   // group 1 to 3 whose helix angle the helix dialog asks
    uint8_t gVariadorDistC = 0;       // group 1 to 3 whose centre distance the centre-distance dialog asks
    std::string gRotuloGrupoVB;       // group of the current variator pair: "1º VB", "2º VB" or "3º VB"

    // --- project files: values kept in the project record (slot table)
    float gAnguloPressaoGrupo1 = 0;  // normal pressure angle of stepped-variator group 1 (rad)
    float gAnguloPressaoGrupo2 = 0;  // normal pressure angle of stepped-variator group 2 (rad)
    float gAnguloPressaoGrupo3 = 0;  // normal pressure angle of stepped-variator group 3 (rad)
    std::string gCodMaquina;  // code of the chosen machine
    float gDistCentrosGrupo1 = 0;  // centre distance of stepped-variator group 1 (mm)
    float gDistCentrosGrupo2 = 0;  // centre distance of stepped-variator group 2 (mm)
    float gDistCentrosGrupo3 = 0;  // centre distance of stepped-variator group 3 (mm)
    uint8_t gEscalonamento = 0;  // index 0 to 4 of the step ratio 1.12, 1.25, 1.40, 1.60, 2.00
    float gModuloGrupo1 = 0;  // normal module of stepped-variator group 1 (mm)
    float gModuloGrupo2 = 0;  // normal module of stepped-variator group 2 (mm)
    float gModuloGrupo3 = 0;  // normal module of stepped-variator group 3 (mm)
    double gRelacaoJDR = 0;  // wanted transmission ratio of the gear train
    float gRelacaoMinPar = 0;  // smallest pair ratio allowed in the variator search
    float gRelacaoMaxPar = 0;  // largest pair ratio allowed
    int16_t gRotacaoEntrada = 0;  // input rpm of the stepped variator
    int32_t gRotacaoSaidaMax = 0;  // maximum output rpm of the stepped variator (up to 80000)
    std::string gTituloVariador;  // caption of the chosen stepped-variator type ("1x2" to "3x2x2")
    float gCteDivisao = 0;  // division constant of the chosen hobbing machine
    int16_t gZMinDiv = 0;  // smallest division change wheel of the machine
    int16_t gZMaxDiv = 0;  // largest division change wheel of the machine
    int16_t gZ12Div = 0;  // machine z1+z2 of the division train, 0 = free
    int16_t gZ34Div = 0;  // machine z3+z4 of the division train
    double gCteDiferencial = 0;  // differential constant of the chosen hobbing machine
    int16_t gZMinDif = 0;  // smallest differential change wheel
    int16_t gZMaxDif = 0;  // largest differential change wheel
    int16_t gZ12Dif = 0;  // machine z1+z2 of the differential train
    int16_t gZ34Dif = 0;  // machine z3+z4 of the differential train
    float gRazaoEscalonamento = 0;  // step ratio of the variator speeds 1.12 .. 2.00
    std::string gEsquemaVariador;  // stepped-variator layout scheme letter, "A" to "F"
    float gDiamCentrosPlan = 0;  // diameter dP of the circle of the planet centres
    std::string gTituloVariadorAux;  // caption of the stepped-variator type label
    uint8_t gRedeVariador = 0;  // index of the arrangement network of the variator
    uint8_t gColunaPar = 0;  // first grid column (5 x pair + 1) of the chosen variator pair in the solutions grid
    int16_t gLinhaPrevia = 0;  // row of the variator solutions grid kept for Linha prévia selecionada
    uint8_t gNumeroPar = 0;  // number 1 to 7 of the chosen variator pair
    uint8_t gRigorPrecisao = 0;  // precision index of the analysis and gear-train searches
    int16_t gMaxResultados = 0;  // maximum number of results of the gear-train searches
    int16_t gCondZ12 = 0;  // two-stage search condition on z1 + z2
    int16_t gCondZ34 = 0;  // two-stage search condition on z3 + z4
    uint8_t gRigorDiferencial = 0;  // precision index printed with the change-gear report
    int16_t gMaxResultadosDif = 0;  // maximum number of results of the differential search
    int16_t gPrimo = 0;  // the workpiece tooth number is prime
    int16_t gSistemaCorte = 0;  // cutting system: 1 climb, -1 conventional
    uint8_t gPrimoDisponivel = 0;  // 1 when the workpiece tooth number is composite or an available prime, 0 when a prime needs the differential
    uint8_t gOpcaoAvancoAxial = 0;  // axial-feed option 0 to 11 of the change-gear search
    uint8_t gAceitaDiv12 = 0;  // acceptance rule for division z1 + z2: 0 equal, 1 smaller, 2 larger than the machine value
    uint8_t gAceitaDiv34 = 0;  // acceptance rule for division z3+z4
    uint8_t gAceitaDif12 = 0;  // acceptance rule for differential z1+z2
    uint8_t gAceitaDif34 = 0;  // acceptance rule for differential z3+z4

    // --- module navigation: stepped variators

    // --- input dialogs of the pair geometry
    std::string gTextoPrimo;     // prime status of the change-gear teeth for the status bar ("Nº primo disp. ")

    // --- application shell: printing of the gear-train results
    int16_t gParVariador = 0;  // pair of the stepped variator chosen for the results (0 = none)
    // --- application shell: printing of the gear-train results

    // --- input dialogs of the pair geometry
};

} // namespace zarv
