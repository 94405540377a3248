#pragma once
// Quality grades, tolerance families, thickness allowances and profile patterns.
// Each calculation that needs a further member adds it here, with a one-line
// comment: meaning, symbol, unit.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zarv {

struct DadosTolerancia {
    int16_t gQualidade = 0;    // DIN quality grade 3..12
    uint8_t gGrupoEnsaio = 0;  // test group: 0 "A", 1 "B", 2 "C"

    // --- project files: values kept in the project record (slot table)
    float gAfastamentoSup = 0;  // upper tooth-thickness deviation in um
    std::string gSerieAfast1;  // thickness-deviation series letters of wheel 1
    std::string gSerieAfast2;  // thickness-deviation series letters of wheel 2
    uint8_t gGrupoQualidadeA = 0;  // quality group of the centre-distance module: 0 "3", 1 "4-6", 2 "7-9", 3 "10-12"
    std::string gSerieAaTexto;  // list index of the centre-distance tolerance series, as text
    float gTolerEspes = 0;  // thickness tolerance value (frmTolerEsps)
    uint8_t gAceitaG = 0;  // tolerance-family form: check box Aceita of list G
    uint8_t gAceitaL = 0;  // check box Aceita of list L
    uint8_t gAceitaT = 0;  // check box Aceita of list T
    uint8_t gGrauG = 0;  // index 0..2 of the A/B/C grade chosen for G in the tolerance-family form
    uint8_t gGrauL = 0;  // index 0..2 of the A/B/C grade chosen for L
    uint8_t gGrauT = 0;  // index 0..2 of the A/B/C grade chosen for T
    uint8_t gFamiliaG = 0;  // value chosen in list G of the tolerance-family form
    uint8_t gFamiliaL = 0;  // value chosen in list L of the tolerance-family form
    uint8_t gFamiliaT = 0;  // value chosen in list T of the tolerance-family form
    uint8_t gClasseTolerancia1 = 0;  // tooth-thickness tolerance class (series number) of wheel 1
    uint8_t gClasseTolerancia2 = 0;  // tooth-thickness tolerance class of wheel 2
    uint8_t gSerieAa = 0;  // centre-distance tolerance series Aa chosen in the tolerance results
    int16_t gIndiceFamiliaG = 0;  // list index of list G of the tolerance-family form
    int16_t gIndiceFamiliaL = 0;  // list index of list L
    int16_t gIndiceFamiliaT = 0;  // list index of list T
    uint8_t gPadraoEvAtual = 0;  // involute-pattern option 0 to 6 (7 = none)
    uint8_t gArranjoAlivios = 0;  // tip and root relief arrangement 0 to 6 (frmAlivios)
    uint8_t gBarraPadraoX = 0;  // X slider value of the involute-pattern diagram kept at unload
    uint8_t gBarraPadraoY = 0;  // Y slider value of the involute-pattern diagram kept at unload
    uint8_t gClasseIso = 0;  // ISO tolerance class 5 to 11, or the Aa series of the centre-distance module
    uint8_t gSerieAfastamento = 0;  // index of the tooth-thickness deviation (frmAfastamento)
    std::array<uint8_t, 4> gOpcoesPadraoEv{};  // check boxes 0 to 3 of the tolerance and pattern results
    uint8_t gPadraoEv1 = 0;  // involute pattern chosen for wheel 1
    uint8_t gPadraoEv2 = 0;  // involute pattern chosen for wheel 2
    std::array<float, 6> gFamiliaTexto{};  // the six values kept with the involute-profile pattern
    float gCa = 0;  // tip relief Ca, um (frmCa)

    // --- project files: values the restore of a module derives
    uint8_t gQualidadeTolerancia = 0;  // quality grade that the tolerance tables use
    int16_t gSerieAaManual = 0;  // -1 once an entry of the Aa list of the tolerance results was chosen
    float gAfastamento1 = 0;  // thickness allowance of wheel 1 (theoretical less entered thickness), um
    float gAfastamento2 = 0;  // thickness allowance of wheel 2, um

    // --- application shell: values the module switch and New reset
    uint8_t gPadraoEvAplicado1 = 0;  // involute pattern applied to wheel 1 (7 = none)
    uint8_t gPadraoEvAplicado2 = 0;  // involute pattern applied to wheel 2 (7 = none)
    float gEscalaPadraoY = 0;        // sY: ordinate factor of the involute-pattern chart (0 = not chosen)
};

} // namespace zarv
