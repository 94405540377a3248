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

    // --- mathematical library: standard series
    std::array<float, 43> gModulosNormalizados{};  // DIN 780 series of normal modules, mm

    // --- pair geometry: diameters and widths
    float gDiamRef1 = 0;               // d1: reference diameter of wheel 1, mm
    float gDiamRef2 = 0;               // d2: reference diameter of wheel 2, mm
    float gLargura1 = 0;               // b1: face width of wheel 1, mm
    float gLargura2 = 0;               // b2: face width of wheel 2, mm
    float gLarguraDentado = 0;         // b: common face width of the pair, mm

    // --- project files: values kept in the project record (slot table)
    float gAngCabeca1 = 0;  // tip angle of wheel 1, degrees
    float gAngCabeca2 = 0;  // tip angle of wheel 2, degrees
    float gAngChanfro = 0;  // tip chamfer angle in radians
    float gAnguloHelice1 = 0;  // helix angle of the first member where two members differ (wheel in the conjugate-diameters module, workpiece in the machining-time module, stepped-variator group 1), rad
    float gAnguloHelice2 = 0;  // helix angle of the second member (shaving cutter, tool, stepped-variator group 2), rad
    float gAnguloHelice3 = 0;  // helix angle of stepped-variator group 3 (rad)
    float gCompChanfro = 0;  // tip chamfer length
    float gDimCristas = 0;  // dimension over the tips measured
    float gDimCristas2 = 0;  // dimension over the tips, second value
    float gDiamCabeca1 = 0;  // tip diameter da1
    float gDiamCabeca2 = 0;  // tip diameter da2
    float gDiamCabInformado = 0;  // tip diameter entered in frmDiamCab
    float gDistCentrosConj = 0;  // centre distance wheel - shaving cutter of the conjugate-diameters module
    float gDiamPe1 = 0;  // root diameter df1
    float gDiamPe2 = 0;  // root diameter df2
    float gDiamUtilCab1 = 0;  // usable (active) tip diameter dNa1
    float gDiamUtilCab2 = 0;  // usable tip diameter dNa2
    float gDiamInicioChanfro = 0;  // diameter of the start of the tip chamfer (frmDiamCab)
    float gDiamPeUtil = 0;  // usable root diameter (frmDiamPe)
    float gDiamUtilPe1 = 0;  // root form diameter dNf1 (start of the active profile) (mm)
    float gDiamEsferaPar1 = 0;  // ball diameter for wheel 1 (frmDimM)
    float gDiamEsferaPar2 = 0;  // ball diameter for wheel 2 (frmDimM)
    uint8_t gDirecaoHelice = 0;  // helix hand of wheel 1: 0 right, 1 left
    std::string gSentidoHelice2;  // helix hand text of the second member
    std::string gSentidoHelice1;  // helix hand text of the first member ("Direita" or "Esquerda")
    float gDimM1 = 0;  // dimension M over balls of wheel 1
    float gDimM2 = 0;  // dimension M over balls of wheel 2
    float gDiamEsfera = 0;  // ball diameter
    float gDiamEsfera2 = 0;  // ball diameter of wheel 2
    float gEspCab1 = 0;  // tooth thickness at the tip of wheel 1
    float gEspCab2 = 0;  // tooth thickness at the tip of wheel 2
    float gEvoluta = 0;  // involute function value (frmEvoluta)
    uint8_t gDeslocEmMm = 0;  // 1 when the profile shift was typed as a length in mm, 0 as the factor x
    float gFolgaRaiz = 0;  // minimum root clearance
    float gJogoMedido = 0;  // geometric analysis: measured transverse backlash, converted
    int16_t gKMedido = 0;  // number k of consecutive teeth of the span measurement
    float gMMedido = 0;  // measured dimension M over balls
    float gMMin = 0;  // minimum dimension over balls M
    float gMMax = 0;  // maximum dimension over balls M
    float gPrecisaoInstr = 0;  // geometric analysis: precision of the measuring instrument
    uint8_t gPropriedade = 0;  // meshing property (frmPropriedade)
    int16_t gKDimW = 0;  // number k of teeth entered for the span module DimW
    float gDimRaizes1 = 0;  // dimension over the roots of wheel 1
    float gDimRaizes2 = 0;  // dimension over the roots of wheel 2
    int16_t gKMedido2 = 0;  // number k kept for the second wheel
    float gEspessura2 = 0;  // normal circular tooth thickness sn2, mm
    float gEspessuraMin1 = 0;  // lower tooth-thickness limit of wheel 1 (thickness, W, M and backlash modules)
    float gEspessuraMin2 = 0;  // lower tooth-thickness limit of wheel 2 (backlash module)
    float gWk = 0;  // span measurement over k teeth
    float gWk1 = 0;  // span over k teeth of wheel 1
    float gWk2 = 0;  // span over k teeth of wheel 2
    float gWkMenos1 = 0;  // span over k - 1 teeth (geometric analysis)
    float gWMin = 0;  // minimum span W
    float gWMax = 0;  // maximum span W
    int16_t gNumDentesAnel = 0;  // tooth number of the ring gear of the epicyclic train
    float gDeslocAnel = 0;  // profile shift of the ring gear of the epicyclic train
    float gDiamCabeca2Ant = 0;  // tip diameter da2 kept when its dialog was confirmed
    float gDiamUtilCab2Ant = 0;  // usable tip diameter dNa2 kept when its dialog was confirmed
    int16_t gZ1AGM = 0;  // tooth number of wheel 1 kept by the geometric analysis
    int16_t gZ2AGM = 0;  // tooth number of wheel 2 kept by the geometric analysis
    float gEspessuraCabeca1 = 0;  // normal tip thickness without chamfer sna1 (mm)
    float gEspessuraCabeca2 = 0;  // normal tip thickness without chamfer sna2 (mm)
    int16_t gRackInclinado = 0;  // rack teeth inclined (yes) or straight (no)
    float gAngChanfroCompl = 0;  // pi/2 minus the tip chamfer angle
    float gDistCentrosRack = 0;  // centre distance of the rack and pinion (pinion centre to rack reference line)
    float gDiamCremalheira = 0;  // rack diameter of the rack and pinion (value of the hob-addendum box per wheel)
    int16_t gJogoZeroRack = 0;  // rack and pinion with zero backlash (press fit), check box of frmDistC
    float gDiamPeAux = 0;  // root diameter kept by frmDiamPes
    float gDiamUtilCabAux = 0;  // value computed by the usable-tip-diameter box

    // --- project files: values the restore of a module derives
    float gRaioRef2 = 0;  // r2: reference radius of wheel 2, mm
    float gEspessuraTeorica1 = 0;  // theoretical normal tooth thickness of wheel 1 without allowance, mm
    float gEspessuraTeorica2 = 0;  // theoretical normal tooth thickness of wheel 2 without allowance, mm
    float gDiamPrimitivo1 = 0;  // dw1: working pitch diameter of wheel 1, mm

    // --- math library: elementary functions
    float gAnguloHeliceAGM = 0;  // beta of the geometric analysis, rad

    // --- pair geometry: pressure angles, base radii, toothing
    float gAnguloPressaoOperN = 0;     // pressure angle at the ball centre (over-ball measurement), rad
    float gRaioBase1 = 0;              // rb1: base radius of wheel 1, mm
    float gRaioBase2 = 0;              // rb2: base radius of wheel 2, mm
    std::string gExt = "Ext";          // toothing: "Ext" external, otherwise internal

    // --- math library: solvers and measurements
    float gAnguloHeliceOpcaoAGM = 0;  // beta of the chosen option of the analysis, rad
    float gDiamHeliceAGM = 0;         // diameter at which the analysis measured the helix, mm
    float gSomaDentes = 0;            // z1 + z2 found for a sum of profile shifts
    float gEspessura1 = 0;            // sn1: normal tooth thickness of wheel 1, mm

    // --- math library: measuring set-up and ranges
    float gDeslocLimite = 0;         // smallest profile-shift coefficient the dialogs accept
    float gAnguloHeliceBase = 0;     // beta b: base helix angle, rad

    // --- math library: residuals of the drawings and the analysis
    float gDiamRefAux1 = 0;    // reference diameter of wheel 1 at the analysis helix, mm
    float gDiamRefAux2 = 0;    // reference diameter of the second drawn member, mm

    // --- math library: virtual teeth, profile-shift split and option table
    float gNumDentesVirtual1 = 0;      // zn1: virtual number of teeth of wheel 1
    float gNumDentesVirtual2 = 0;      // zn2: virtual number of teeth of wheel 2
    float gNumDentesVirtualMedio = 0;  // zm: mean virtual number of teeth
    float gInclinacaoDesloc = 0;       // s: slope of the profile-shift split line

    // --- math library: junction of the generated root fillet and the involute
    float gAnguloTrocoide1 = 0;    // rc of wheel 1: gear centre to tool tip-radius centre at the junction, mm
    float gAnguloTrocoide2 = 0;    // rc of wheel 2, mm
    float gDiamAuxGeracao1 = 0;    // dJ of wheel 1: diameter where the generated fillet meets the involute, mm
    float gDiamAuxGeracao2 = 0;    // dJ of wheel 2, mm

    // --- angle dialogs: helix angle
    float gModuloSugerido = 0;            // suggested normal module of the module box, mm (1.0 outside "ccc")
    int16_t gDentesCremalheiraRetos = 0;  // rack teeth: -1 straight (beta2 = 0), 0 inclined (beta2 = -beta1)
};

} // namespace zarv
