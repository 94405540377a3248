#pragma once
// State flags of the program (booleans: -1 true, 0 false).
// Each calculation that needs a further member adds it here, with a one-line
// comment: meaning, symbol, unit.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zarv {

struct EstadoPrograma {
    int16_t gCalculoAberto = 0;           // -1 once a router ran or a project was opened
    int16_t gResultadoDesatualizado = -1; // 0 while a shown result is unsaved, -1 otherwise
    int16_t gErroValidacao = 0;           // -1 when a dialog refused a value
    int16_t gErroCalculo = 0;             // -1 after a solve that failed
    std::string gJanelaResultado;         // result window shown by the result selector
    int32_t gContextoAjuda = 598;         // help topic of the window in front
    int16_t gImprimePadraoEv = 0;         // print mode: involute-profile pattern
    int16_t gImprimeDiagrama = 0;         // print mode: S-T diagram
    std::array<std::string, 6> gIdentificacao{};  // report identification lines

    // --- load capacity: state flags of the calculation
    int16_t gArquivoCarregado = 0;    // -1: the next load-capacity call runs the tooth-form block

    // --- pair geometry: run state
    int16_t gRecalculaGeometria = 0;  // -1: every load-capacity call reruns the complete geometry first
    int16_t gErroGeometria = 0;       // -1 when the tip or root dimensions of the analysis do not fit
    int16_t gSemAvisos = 0;           // -1 suppresses the warnings of the calculations
    int16_t gAvisoPendente = 0;       // -1 when the planet-tip warning was shown
};

} // namespace zarv
