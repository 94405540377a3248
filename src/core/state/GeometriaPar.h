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

    // --- load capacity: pair quantities read and written by the calculation
    float gRelacaoPar = 0;          // u of the pair: decides the rim wheel (>= 1 wheel 2)
    float gDiamCabeca1 = 0;         // da1: tip diameter of wheel 1, mm
    float gDiamCabeca2 = 0;         // da2: tip diameter of wheel 2, mm
    float gDiamPe1 = 0;             // df1: root diameter of wheel 1, mm
    float gDiamPe2 = 0;             // df2: root diameter of wheel 2, mm
    float gDiamUtilCab1 = 0;        // dNa1: chamfer-start (usable tip) diameter of wheel 1, mm
    float gDiamUtilCab2 = 0;        // dNa2: chamfer-start (usable tip) diameter of wheel 2, mm
    float gDiamChanfro1 = 0;        // usable tip diameter of wheel 1 reached in the meshing, mm
    float gDiamChanfro2 = 0;        // usable tip diameter of wheel 2 reached in the meshing, mm
    float gEspessura2 = 0;          // sn2: normal tooth thickness at the reference circle, mm
    float gRaioRef1 = 0;            // r1: reference radius of wheel 1, mm
    float gRaioRef2 = 0;            // r2: reference radius of wheel 2, mm
    float gAnguloHeliceBase = 0;    // beta b: base helix angle, rad
    float gAnguloPressaoOper = 0;   // alpha wt: working transverse pressure angle, rad
    float gRecobrimentoHelice = 0;  // epsilon beta: overlap ratio
    float gRecobrimentoPerfil = 0;  // epsilon alpha: transverse contact ratio
    float gRecobrimento = 0;        // g alpha: length of path of contact, mm
    float gNumDentesVirtual1 = 0;   // zn1: virtual number of teeth of wheel 1
    float gNumDentesVirtual2 = 0;   // zn2: virtual number of teeth of wheel 2
    float gAlturaCentroRaio1 = 0;   // r1 - df1/2 - rho fP1: height of the tool tip-radius centre, mm
    float gAlturaCentroRaio2 = 0;   // r2 - df2/2 - rho fP2: height of the tool tip-radius centre, mm

    // --- mathematical library: standard series
    std::array<float, 43> gModulosNormalizados{};  // DIN 780 series of normal modules, mm

    // --- pair geometry: diameters and widths
    float gDiamRef2 = 0;               // d2: reference diameter of wheel 2, mm
    float gLargura1 = 0;               // b1: face width of wheel 1, mm
    float gLargura2 = 0;               // b2: face width of wheel 2, mm
    float gLarguraDentado = 0;         // b: common face width of the pair, mm

    // --- project files: values kept in the project record (slot table)
    float gAngCabeca1 = 0;  // tip angle of wheel 1, degrees
    float gAngCabeca2 = 0;  // tip angle of wheel 2, degrees
    float gAnguloHelice1 = 0;  // helix angle of the first member where two members differ (wheel in the conjugate-diameters module, workpiece in the machining-time module, stepped-variator group 1), rad
    float gAnguloHelice2 = 0;  // helix angle of the second member (shaving cutter, tool, stepped-variator group 2), rad
    float gAnguloHelice3 = 0;  // helix angle of stepped-variator group 3 (rad)
    float gCompChanfro = 0;  // tip chamfer length
    float gDimCristas = 0;  // dimension over the tips measured
    float gDimCristas2 = 0;  // dimension over the tips, second value
    float gDiamCabInformado = 0;  // tip diameter entered in frmDiamCab
    float gDiamInicioChanfro = 0;  // diameter of the start of the tip chamfer (frmDiamCab)
    float gDiamPeUtil = 0;  // usable root diameter (frmDiamPe)
    float gDiamUtilPe1 = 0;  // root form diameter dNf1 (start of the active profile) (mm)
    float gDiamEsferaPar1 = 0;  // ball diameter for wheel 1; in "dce" the M over balls entered for the wheel (frmDimM)
    float gDiamEsferaPar2 = 0;  // ball diameter for wheel 2; in "dce" the M over balls entered for the shaving cutter (frmDimM)
    uint8_t gDirecaoHelice = 0;  // helix hand of wheel 1: 0 right, 1 left
    std::string gSentidoHelice2;  // helix hand text ("Direita"/"Esquerda") of the member of gAnguloHelice1 (wheel, workpiece; slot 62)
    std::string gSentidoHelice1;  // helix hand text of the member of gAnguloHelice2 (shaving cutter; slot 63)
    float gDimM1 = 0;  // DM: ball diameter of the dimension over balls of wheel 1 (in "dce" as entered for the wheel), mm
    float gDimM2 = 0;  // DM: ball diameter of the dimension over balls of wheel 2 (in "dce" the shaving cutter's), mm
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
    int16_t gZ1AGM = 0;  // tooth number of wheel 1 kept by the geometric analysis; in "dce" the k of the wheel's span
    int16_t gZ2AGM = 0;  // tooth number of wheel 2 kept by the geometric analysis; in "dce" the k of the cutter's span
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
    float gEspessuraTeorica1 = 0;  // theoretical normal tooth thickness of wheel 1 without allowance, mm
    float gEspessuraTeorica2 = 0;  // theoretical normal tooth thickness of wheel 2 without allowance, mm
    float gDiamPrimitivo1 = 0;  // dw1: working pitch diameter of wheel 1, mm
    float gDiamPrimitivo2 = 0;      // dw2: working pitch diameter of wheel 2, mm

    // --- math library: elementary functions
    float gAnguloHeliceAGM = 0;  // beta of the geometric analysis, rad

    // --- pair geometry: pressure angles, base radii, toothing
    float gRaioBase2 = 0;              // rb2: base radius of wheel 2, mm

    // --- math library: solvers and measurements
    float gAnguloHeliceOpcaoAGM = 0;  // beta of the chosen option of the analysis, rad
    float gDiamHeliceAGM = 0;         // diameter at which the analysis measured the helix, mm
    float gSomaDentes = 0;            // z1 + z2 found for a sum of profile shifts
    float gEspessura1 = 0;            // sn1: normal tooth thickness of wheel 1, mm

    // --- math library: measuring set-up and ranges
    float gDeslocLimite = 0;         // smallest profile-shift coefficient the dialogs accept

    // --- math library: residuals of the drawings and the analysis
    float gDiamRefAux1 = 0;    // reference diameter of wheel 1 at the analysis helix, mm
    float gDiamRefAux2 = 0;    // reference diameter of the second drawn member, mm
    float gRaioBase1 = 0;      // rb1: base radius of wheel 1, mm

    // --- pair geometry: complete geometry of the pair
    float gDiamUtilPe2 = 0;           // dNf2: root form diameter of wheel 2 (negative for internal), mm
    float gDistCentrosCalc = 0;       // centre distance of the rack and pinion from the tooth data, mm
    float gAnguloHeliceBase2 = 0;     // beta b of wheel 2 (the rack of the rack and pinion), rad
    float gNumDentesVirtualM1 = 0;    // z1/(cos^2 beta b cos beta): virtual teeth of the measurements
    float gNumDentesVirtualM2 = 0;    // z2/(cos^2 beta b cos beta): virtual teeth of the measurements
    float gAfastamento1 = 0;          // upper thickness allowance of wheel 1 from sn1, µm
    float gAfastamento2 = 0;          // upper thickness allowance of wheel 2 from sn2, µm
    int16_t gKDentes1 = 0;            // k1: number of teeth spanned, wheel 1
    int16_t gKDentes2 = 0;            // k2: number of teeth spanned, wheel 2
    float gDimWk1 = 0;                // W1: span over k1 teeth, mm
    float gDimWk2 = 0;                // W2: span over k2 teeth, mm
    float gDiamEsferaCalc = 0;        // ball (pin) diameter of the last wheel treated, mm
    float gDimMd1 = 0;                // M1: dimension over balls of wheel 1, mm
    float gDimMd2 = 0;                // M2: dimension over balls of wheel 2 (rack: ball top), mm
    float gEspCabecaChanfro1 = 0;     // normal tip thickness with the tip chamfer, wheel 1, mm
    float gEspCabecaChanfro2 = 0;     // normal tip thickness with the tip chamfer, wheel 2, mm
    float gResultadoCabeca1 = 0;      // default tip-chamfer size of wheel 1, mm
    float gResultadoCabeca2 = 0;      // default tip-chamfer size of wheel 2, mm
    float gDiamPerfilSup1 = 0;        // diameter at 70 % of the active roll length, wheel 1, mm
    float gDiamPerfilSup2 = 0;        // diameter at 70 % of the active roll length, wheel 2, mm
    float gDiamPerfilInf1 = 0;        // diameter at 30 % of the active roll length, wheel 1, mm
    float gDiamPerfilInf2 = 0;        // diameter at 30 % of the active roll length, wheel 2, mm
    float gRecobrimentoAux1 = 0;      // overlap ratio of the pinion (rack and pinion)
    float gRecobrimentoAux2 = 0;      // overlap ratio of the rack (rack and pinion)
    float gAlturaPe = 0;              // dedendum of wheel 1 (d1 - df1)/2, mm

    // --- pair geometry: imaginary (virtual) plane
    float gImagAux1 = 0;              // centre distance of the virtual spur pair without backlash, mm
    float gImagAux2 = 0;              // position term of the rack (rack and pinion), mm
    float gImagAux3 = 0;              // fillet result of wheel 1 in the virtual plane, mm
    float gImagAux4 = 0;              // fillet result of wheel 2 in the virtual plane, mm
    float gImagAux6 = 0;              // copy of the fillet diameter of wheel 1 (rack and pinion), mm
    float gImagAux7 = 0;              // copy of the fillet diameter of wheel 2 (rack and pinion), mm
    float gDiamVirtual1 = 0;          // dn1 = mn zn1: virtual reference diameter, mm
    float gDiamVirtual2 = 0;          // dn2 = mn zn2: virtual reference diameter, mm
    float gDiamPeVirtual1 = 0;        // virtual root diameter df1 + dn1 - d1', mm
    float gDiamPeVirtual2 = 0;        // virtual root diameter df2 + dn2 - d2', mm
    float gDiamCabecaVirtual1 = 0;    // virtual tip diameter da1 + dn1 - d1', mm
    float gDiamCabecaVirtual2 = 0;    // virtual tip diameter da2 + dn2 - d2', mm
    float gDiamUtilPeVirtual1 = 0;    // virtual root form diameter dNf1 + dn1 - d1', mm
    float gDiamUtilPeVirtual2 = 0;    // virtual root form diameter dNf2 + dn2 - d2', mm
    float gDiamChanfroVirtual1 = 0;   // virtual usable tip diameter, wheel 1, mm
    float gDiamChanfroVirtual2 = 0;   // virtual usable tip diameter, wheel 2, mm
    float gLinhaRack1 = 0;            // virtual base diameter mn zn1 cos alpha n, mm
    float gLinhaRack2 = 0;            // virtual base diameter mn zn2 cos alpha n, mm
    float gRaioRefAtual = 0;          // zn2 mn/2: virtual reference radius of the rack, mm

    // --- pair geometry: ring gear of the epicyclic train
    float gEspessuraTeorica3 = 0;     // theoretical normal tooth thickness of the ring, mm
    float gEspessura3 = 0;            // sn3: normal tooth thickness of the ring, mm
    float gDiamRef3 = 0;              // d3: reference diameter of the ring, mm
    float gRaioBase3 = 0;             // rb3: base radius of the ring, mm
    float gDiamUtil3 = 0;             // ring diameter reached by the planet's usable tip, mm
    float gDiamAnel1 = 0;             // D1: tip diameter of the ring, mm
    float gDiamAnel2 = 0;             // D2: characteristic diameter of the ring, mm
    float gDiamAnel3 = 0;             // D3: ring diameter reached by the planet's root form circle, mm
    float gRecobrimentoAnel = 0;      // check value q of the planet-ring mesh
    int16_t gKDentesAnel = 0;         // -k: teeth spanned of the ring
    float gDimWk3 = 0;                // span of the ring, mm
    float gNumDentesVirtualM3 = 0;    // zH/(cos^2 beta b cos beta)
    float gDiamEsferaCalc3 = 0;       // ball diameter of the ring, mm
    float gDimMd3 = 0;                // dimension between balls of the ring, mm
    float gRecobrimentoPlanetaAnel = 0;  // transverse contact ratio of the planet-ring mesh
    float gEspessuraCabeca3 = 0;      // tooth thickness of the ring at D1, mm

    // --- pair geometry: geometric analysis
    float gAuxAGM = 0;                // smallest root diameter of wheel 2 with a full root radius, mm
    float gValorOpcaoAGM = 0;         // pressure angle of the chosen option, rad
    std::string gTextoAnguloAGM;      // pressure angle of the option as a degree-minute text
    int16_t gSistemaAGM = 0;          // 0 module system, 1 diametral-pitch system

    // --- math library: virtual teeth, profile-shift split and option table
    float gNumDentesVirtualMedio = 0;  // zm: mean virtual number of teeth
    float gInclinacaoDesloc = 0;       // s: slope of the profile-shift split line

    // --- math library: junction of the generated root fillet and the involute

    // --- angle dialogs: helix angle
    float gModuloSugerido = 0;            // suggested normal module of the module box, mm (1.0 outside "ccc")
    int16_t gDentesCremalheiraRetos = 0;  // rack teeth: -1 straight (beta2 = 0), 0 inclined (beta2 = -beta1)

    // --- pair geometry (restored after merging)
    float gDiamRef1 = 0;               // d1: reference diameter of wheel 1, mm
    float gAnguloPressaoOperN = 0;     // pressure angle at the ball centre (over-ball measurement), rad
    // --- input dialogs of the pair geometry
    float gDeslocPadrao = 0;     // suggested profile-shift coefficient (or sum) of the last suggestion


    // --- pair geometry: option table of the geometric analysis
    std::array<float, 15> gAngulosPressaoOpcoes{};     // pressure angle of each option row, degrees
    std::array<float, 15> gAngulosPressaoRadOpcoes{};  // pressure angle of each option row, rad
    std::array<float, 15> gModuloOpcoes{};             // module from the measured base pitch, mm
    std::array<float, 15> gModuloNormOpcoes{};         // nearest grid module (or 25.4 / grid pitch), mm
    std::array<float, 15> gAnguloHeliceOpcoes{};       // helix angle at the reference circle, rad
    std::array<float, 15> gEspessura1AGM{};            // Sn1 of each option, mm
    std::array<float, 15> gEspessura2AGM{};            // Sn2 of each option, mm
    std::array<float, 15> gDesloc1AGM{};               // x1 of each option
    std::array<float, 15> gDesloc2AGM{};               // x2 of each option
    std::array<uint8_t, 15> gStatusOpcaoAGM{};         // 0 rejected, 1 acceptable, 2 acceptable with a standard module
    std::array<float, 36> gPassosDiametrais{};         // diametral pitches of the grid, 1/in
    float gPassoBaseAGM = 0;          // acceptance band of the module, mm
    double gWkAGM = 0;                // upper bound of the module grid, mm
    double gToleranciaAGM = 0;        // square of the acceptance value of the option table
    int16_t gAvisoPendenteAGM = 0;    // -1: the last row click was in the grid of computed modules
    // --- diameter, thickness and chamfer dialogs
    float gDiametroY = 0;            // dy: diameter on the flank for a conjugate, a thickness Sny or an angle, mm
    float gFatorAlturaMax = 0;       // largest addendum factor below the pointed tip ("Espes"), hundredths
    double gDiamUtilCalc = 0;        // chamfer start (usable tip) diameter found by the chamfer solvers, mm
    float gAnguloChanfro1 = 0;       // chamfer profile angle of the driving wheel, rad
    float gAnguloChanfro2 = 0;       // chamfer profile angle of the driven wheel, rad

    // --- tooth-height and tip-radius dialogs: limits kept after "&OK"
    float gFatorAlturaMin1 = 0;       // ka min of wheel 1
    float gFatorAlturaMin2 = 0;       // ka min of wheel 2
    float gFatorAlturaMax2 = 0;       // ka max of wheel 2
    float gLimiteRaioCrista1 = 0;     // largest tool tip radius accepted for wheel 1, mm
    float gLimiteRaioCrista2 = 0;     // largest tool tip radius accepted for wheel 2, mm

    // --- geometry result windows: values the result fill computes
    double gAnguloPressaoNormalOper = 0;  // alpha wn: working normal pressure angle, rad
    float gImagAux5 = 0;                  // rack and pinion: rack centre to its reference line in the imaginary plane, mm

    // --- single-quantity modules
    float gEspCab = 0;  // working copy of the tip thickness of wheel 1 (diameter module), mm
    // --- tooth drawing: ring gear of the epicyclic train
    float gRaioRef3 = 0;                  // r3: reference radius of the ring (negative), mm
    // --- teeth-spanned and span dialogs of the conjugate diameters ("dce")
    int16_t gKDC = 0;   // working count of the search for the number of teeth spanned
};

} // namespace zarv
