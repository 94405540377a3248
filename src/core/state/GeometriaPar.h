#pragma once
// The current gear pair (wheel 1 drives, wheel 2 is driven, wheel 3 is the ring gear
// of the epicyclic train; 2000 teeth stands for the rack, a negative count for an internal wheel).
// Each calculation that needs a further member adds it here, with a one-line
// comment: meaning, symbol, unit.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zarv {

struct GeometriaPar {
    float gNumDentes1 = 0;      // z1: teeth of the driving wheel
    float gNumDentes2 = 0;      // z2: teeth of the driven wheel (2000 = rack, < 0 internal)
    float gNumDentes3 = 0;      // z3: teeth of the ring gear
    float gModuloNormal = 0;    // mn: normal module, mm
    float gAnguloPressao = 0;   // alpha n: normal pressure angle, rad
    float gAnguloPressaoT = 0;  // alpha t: transverse pressure angle, rad
    float gAnguloHelice = 0;    // beta: helix angle at the reference circle, rad
    float gDesloc1 = 0;         // x1: profile-shift coefficient of wheel 1
    float gDesloc2 = 0;         // x2: profile-shift coefficient of wheel 2
    float gSomaDesloc = 0;      // x1 + x2: sum of profile-shift coefficients
    float gDistCentros = 0;     // a: working centre distance, mm
    float gRelacao = 0;         // u: gear ratio

    // --- math library: elementary functions
    float gAnguloHeliceAGM = 0;  // beta of the geometric analysis, rad

    // --- math library: solvers and measurements
    float gAnguloHeliceOpcaoAGM = 0;  // beta of the chosen option of the analysis, rad
    float gDiamHeliceAGM = 0;         // diameter at which the analysis measured the helix, mm
    float gSomaDentes = 0;            // z1 + z2 found for a sum of profile shifts
    float gEspessura1 = 0;            // sn1: normal tooth thickness of wheel 1, mm

    // --- math library: measuring set-up and ranges
    float gDiamRef1 = 0;             // d1: reference diameter of wheel 1, mm
    float gDeslocLimite = 0;         // smallest profile-shift coefficient the dialogs accept
    float gAnguloHeliceBase = 0;     // beta b: base helix angle, rad
    float gEspessuraTeorica1 = 0;    // theoretical normal tooth thickness of wheel 1, mm

    // --- math library: residuals of the drawings and the analysis
    float gDiamRefAux1 = 0;    // reference diameter of wheel 1 at the analysis helix, mm
    float gDiamRefAux2 = 0;    // reference diameter of the second drawn member, mm
    float gAnguloHelice2 = 0;  // beta 2: helix angle of the second member, rad
    float gRaioBase1 = 0;      // rb1: base radius of wheel 1, mm

    // --- math library: virtual teeth, profile-shift split and option table
    float gNumDentesVirtual1 = 0;      // zn1: virtual number of teeth of wheel 1
    float gNumDentesVirtual2 = 0;      // zn2: virtual number of teeth of wheel 2
    float gNumDentesVirtualMedio = 0;  // zm: mean virtual number of teeth
    float gInclinacaoDesloc = 0;       // s: slope of the profile-shift split line
    float gAnguloPressaoOperN = 0;     // alpha wt: working transverse pressure angle of the option row, rad

    // --- math library: junction of the generated root fillet and the involute
    float gAnguloTrocoide1 = 0;    // rc of wheel 1: gear centre to tool tip-radius centre at the junction, mm
    float gAnguloTrocoide2 = 0;    // rc of wheel 2, mm
    float gDiamAuxGeracao1 = 0;    // dJ of wheel 1: diameter where the generated fillet meets the involute, mm
    float gDiamAuxGeracao2 = 0;    // dJ of wheel 2, mm
    float gDiamPe2 = 0;            // df2: root diameter of wheel 2, mm
};

} // namespace zarv
