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

    // --- load capacity: default tip relief
    float gCaPadrao = 0;    // Ca: default tip relief, um
    float gCaPadraoEv = 0;  // Ca: default tip relief of the involute-profile patterns, um

    // --- tolerances: gear deviations by DIN quality
    float gDesvioFormaPerfil1 = 0;     // ff: profile form deviation tolerance, wheel 1, mm
    float gDesvioFormaPerfil2 = 0;     // ff: profile form deviation tolerance, wheel 2, mm
    float gDesvioAngularPerfil1 = 0;   // fH alpha: profile slope deviation tolerance, wheel 1, mm
    float gDesvioAngularPerfil2 = 0;   // fH alpha: profile slope deviation tolerance, wheel 2, mm
    float gFf1 = 0;                    // Ff: total profile deviation tolerance, wheel 1, mm
    float gFf2 = 0;                    // Ff: total profile deviation tolerance, wheel 2, mm
    float gFp1 = 0;                    // fp: single pitch deviation tolerance, wheel 1, mm
    float gFp2 = 0;                    // fp: single pitch deviation tolerance, wheel 2, mm
    float gFpe1 = 0;                   // fpe: normal base pitch deviation tolerance, wheel 1, mm
    float gFpe2 = 0;                   // fpe: normal base pitch deviation tolerance, wheel 2, mm
    float gFu1 = 0;                    // fu: pitch jump tolerance, wheel 1, mm
    float gFu2 = 0;                    // fu: pitch jump tolerance, wheel 2, mm
    float gErroPassoTotal1 = 0;        // Fp: total cumulative pitch deviation tolerance, wheel 1, mm
    float gErroPassoTotal2 = 0;        // Fp: total cumulative pitch deviation tolerance, wheel 2, mm
    float gDesvioPassoOitavo1 = 0;     // Fp z/8: cumulative pitch over 1/8 turn, wheel 1, mm
    float gDesvioPassoOitavo2 = 0;     // Fp z/8: cumulative pitch over 1/8 turn, wheel 2, mm
    float gFr1 = 0;                    // Fr: radial runout tolerance, wheel 1, mm
    float gFr2 = 0;                    // Fr: radial runout tolerance, wheel 2, mm
    float gDesvioQualidade1 = 0;       // Rs: tooth thickness variation tolerance, wheel 1, mm
    float gDesvioQualidade2 = 0;       // Rs: tooth thickness variation tolerance, wheel 2, mm
    float gDesvioTotalFlanco1 = 0;     // F beta: total helix deviation tolerance, wheel 1, mm
    float gDesvioTotalFlanco2 = 0;     // F beta: total helix deviation tolerance, wheel 2, mm
    float gDesvioAngularFlanco1 = 0;   // fH beta: helix slope deviation tolerance, wheel 1, mm
    float gDesvioAngularFlanco2 = 0;   // fH beta: helix slope deviation tolerance, wheel 2, mm
    float gDesvioFormaFlanco1 = 0;     // ff beta: helix form deviation tolerance, wheel 1, mm
    float gDesvioFormaFlanco2 = 0;     // ff beta: helix form deviation tolerance, wheel 2, mm
    float gDesvioCompostoRadial1 = 0;  // F''i: radial composite deviation tolerance, wheel 1, mm
    float gDesvioCompostoRadial2 = 0;  // F''i: radial composite deviation tolerance, wheel 2, mm
    float gSaltoRadial1 = 0;           // f''i: radial tooth-to-tooth composite, wheel 1, mm
    float gSaltoRadial2 = 0;           // f''i: radial tooth-to-tooth composite, wheel 2, mm
    float gDesvioCompostoTang1 = 0;    // F'i: tangential composite deviation tolerance, wheel 1, mm
    float gDesvioCompostoTang2 = 0;    // F'i: tangential composite deviation tolerance, wheel 2, mm
    float gSaltoTangencial1 = 0;       // f'i: tangential tooth-to-tooth composite, wheel 1, mm
    float gSaltoTangencial2 = 0;       // f'i: tangential tooth-to-tooth composite, wheel 2, mm
    float gClasseDiametro1 = 0;        // D: representative diameter of the diameter class, wheel 1, mm
    float gClasseDiametro2 = 0;        // D: representative diameter of the diameter class, wheel 2, mm
    float gClasseLargura1 = 0;         // B: representative face width of the width class, wheel 1, mm
    float gClasseLargura2 = 0;         // B: representative face width of the width class, wheel 2, mm
    float gBaseCompostoRadial1 = 0;    // copy of F''i of wheel 1 alone, mm
    float gBaseCompostoRadial2 = 0;    // copy of F''i of wheel 2 alone, mm
    float gBaseSaltoRadial1 = 0;       // copy of f''i of wheel 1 alone, mm
    float gBaseSaltoRadial2 = 0;       // copy of f''i of wheel 2 alone, mm
    float gBaseCompostoTang1 = 0;      // copy of F'i of wheel 1 alone, mm
    float gBaseCompostoTang2 = 0;      // copy of F'i of wheel 2 alone, mm
    float gBaseSaltoTangencial1 = 0;   // copy of f'i of wheel 1 alone, mm
    float gBaseSaltoTangencial2 = 0;   // copy of f'i of wheel 2 alone, mm
    int16_t gFamiliaG = 0;             // quality of the tolerance family (text in slot 283)

    // --- project files: values kept in the project record (slot table)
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
    std::array<bool, 4> gMarcasResTol{};       // check boxes 0 to 3 as frmResTol shows them (kept in no slot)
    uint8_t gPadraoEv1 = 0;  // involute pattern chosen for wheel 1
    uint8_t gPadraoEv2 = 0;  // involute pattern chosen for wheel 2
    std::array<float, 6> gFamiliaTexto{};  // the six values kept with the involute-profile pattern
    float gCa = 0;  // tip relief Ca, um (frmCa)

    // --- project files: values the restore of a module derives
    uint8_t gQualidadeTolerancia = 0;  // quality grade that the tolerance tables use
    int16_t gSerieAaManual = 0;  // -1 once an entry of the Aa list of the tolerance results was chosen

    // --- module navigation: centre-distance module configuration
    // --- tolerances: upper tooth-thickness allowance (DIN 3967)

    // --- tolerances: upper tooth-thickness allowance (DIN 3967)
    double gAfastTabela = 0;     // formula value C*e^(k*class) of the last allowance lookup, um
    float gAfastamentoSup = 0;   // upper tooth-thickness allowance of the last lookup, um

    // --- tolerances: reliefs and tip-root variations
    float gAbaulamento = 0;           // Cb: crowning, mm
    float gAlivioHelice = 0;          // end relief, mm
    float gTolDiamCabeca1 = 0;        // tip-diameter tolerance of wheel 1, mm
    float gTolDiamCabeca2 = 0;        // tip-diameter tolerance of wheel 2, mm
    float gAjusteResult1 = 0;         // root-diameter variation of wheel 1, mm
    float gAjusteResult2 = 0;         // root-diameter variation of wheel 2, mm

    // --- report: tolerances of the chamfer-start diameters

    // --- module navigation: centre-distance module configuration

    // --- project files: values kept in the project record (slot table)

    // --- project files: values the restore of a module derives

    // --- input dialogs of the pair geometry
    std::string gTextoQualidade;  // load-capacity data-box text of the quality ("Cremalheira / Q7")
    // --- diameter, thickness and chamfer dialogs: tooth-thickness deviation
    std::string gIndiceAfast1;     // letter of the allowance series chosen in frmAfastamento ("" none)
    float gAfastamentoAsne = 0;    // Asne: upper tooth-thickness deviation entered in frmAfastamento, mm

    // --- application shell: values the module switch and New reset
    uint8_t gPadraoEvAplicado1 = 0;  // involute pattern applied to wheel 1 (7 = none)
    uint8_t gPadraoEvAplicado2 = 0;  // involute pattern applied to wheel 2 (7 = none)
    float gEscalaPadraoY = 0;        // sY: ordinate factor of the involute-pattern chart (0 = not chosen)

    // --- input dialogs of the pair geometry

    // --- tolerances: thickness tolerances, dimension tolerances, master wheel and involute patterns
    std::array<int16_t, 2> gTolEspessura{};  // Tsn: tooth-thickness tolerance of wheels 1 and 2, um
    float gAjusteResult3 = 0;        // ANk: chamfer-start (tip-relief zone) diameter tolerance of wheel 1, mm
    float gAjusteResult4 = 0;        // ANk: chamfer-start (tip-relief zone) diameter tolerance of wheel 2, mm
    float gTolDiamInicioAlivio = 0;  // tolerance span of the tip-relief start diameter (0.2 mn), mm
    float gDimWAjuste1 = 0;          // span W of wheel 1 at the smallest thickness, mm
    float gDimWAjuste2 = 0;          // span W of wheel 2 at the smallest thickness, mm
    float gTolDimW1 = 0;             // AWk: span tolerance of wheel 1, mm
    float gTolDimW2 = 0;             // AWk: span tolerance of wheel 2, mm
    float gDimMAjuste1 = 0;          // dimension M of wheel 1 at the smallest thickness, mm
    float gDimMAjuste2 = 0;          // dimension M of wheel 2 at the smallest thickness, mm
    float gTolDimM1 = 0;             // AMd: dimension-over-balls tolerance of wheel 1, mm
    float gTolDimM2 = 0;             // AMd: dimension-over-balls tolerance of wheel 2, mm
    float gTolDiamCremalheira = 0;   // AdC: tolerance of the rack diameter (gear-train rack and pinion), mm
    uint8_t gQualidadeMaster = 0;    // quality grade of the master wheel of the composite checks
    int16_t gEscalaPadraoX = 0;      // sX: deviation magnification of the involute-pattern chart (250, 500, 1000)
    float gTopoPadraoEv = 0;         // chart ordinate at the top edge of the pattern picture
    float gBasePadraoEv = 0;         // chart ordinate at the bottom edge of the pattern picture
    std::array<float, 6> gAbscissasPadraoEv{};       // chart abscissae of the marked deviation lines
    std::array<float, 6> gOrdenadasPadraoEv{};       // chart ordinates of the marked levels, top first
    std::array<std::string, 12> gAngulosPadraoEv{};  // roll angle texts of the marked levels
    std::array<std::string, 6> gRotulosAbscissa{};   // deviation labels of the pattern kept at unload
    std::array<std::string, 11> gRotulosOrdenada{};  // radius and roll labels of the pattern kept at unload
};

} // namespace zarv
