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

    // --- pair geometry: run state
    int16_t gRecalculaGeometria = 0;  // -1: every load-capacity call reruns the complete geometry first
    int16_t gErroGeometria = 0;       // -1 when the tip or root dimensions of the analysis do not fit
    int16_t gSemAvisos = 0;           // -1 suppresses the warnings of the calculations
    int16_t gAvisoPendente = 0;       // -1 when the planet-tip warning was shown

    // --- load capacity: state flags of the calculation
    int16_t gArquivoCarregado = 0;    // -1: the next load-capacity call runs the tooth-form block

    // --- report: page range and magnification of the printed drawings
    uint8_t gUltimaPagina = 1;    // last sheet of a ratio or change-gear table to print
    int16_t gAmpliacaoDes = 0;    // magnification of the printed tooth drawing (its maximum while the report window is open)
    int16_t gAmpliacaoInv = 0;    // magnification of the printed tooth drawing of the involutometry

    // --- module navigation: selectors a router sets before a shared dialog
    int16_t gEspessurasLayout = 0;  // frmEspessuras layout: -1 maximum thicknesses only, 0 with deviation lists
    int16_t gEditaMembro2 = 0;      // helix-angle dialog edits: 0 the wheel (gear), -1 the shaving cutter (tool)
    uint8_t gEtapaShaving = 0;      // dce member of the thickness, W and M dialogs: 1 wheel, 2 shaving cutter
    uint8_t gEtapaLargCont = 0;     // rack and pinion face-width dialog: 0 factor C, other the contact length
    uint8_t gRodaMaxMin = 0;        // wheel 1 or 2 of the thickness limits dialog
    uint8_t gModoDiamCab = 0;       // tip-diameter dialog in "Des": 0 tip diameter, 1 chamfer start diameter
    uint8_t gRodaKdentes = 0;       // tooth-count dialog: 1 k of the span to compute, 2 q of the measured span
    uint8_t gRodaEsferas = 0;       // ball dialog: 1 DM1 of the M to compute, 2 DM2 of the measured Mq
    int16_t gModoKdentes = 0;       // tooth-count dialog in "Tempo": 0 parts at once, -1 passes or cycles
    int16_t gPedidoDesenho = 0;     // -1 while a drawing of the teeth is requested

    // --- contact-width input: the vibration loop of the load-capacity module
    int16_t gRiscoVibracao = 0;  // -1: the application factor sent the module back to the contact width

    // --- project files: opening
    // --- load capacity: state flags of the calculation

    // --- pair geometry: run state
    // --- diameter, thickness and chamfer dialogs
    int16_t gCaixaAtual = 0;  // thickness box that opened a thickness calculator: 0 max/min, 1 one wheel, 2 both wheels
    int16_t gRodaAtual = 0;   // wheel a shared box serves: 0 the first wheel (or "dce" wheel), 1 the second (or shaving cutter)

    // --- tooth-height calculators
    int16_t gKaCremalheira = 0;  // -1 once "Cremalheira" was confirmed in the ka = f(da) calculator

    // --- geometry result windows
    int16_t gPerfilSoCalculo = 0;   // -1 while the profile generation only computes (no drawing, no file)

    // --- drawing: destination of the profile generation
    uint8_t gImprimeSecao = 0;      // 255: the profile generation prints the tooth section
};

} // namespace zarv
