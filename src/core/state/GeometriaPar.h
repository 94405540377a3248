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
    float gRecobrimento = 0;        // g alpha: length of path of contact, mm

    // --- mathematical library: standard series
    std::array<float, 43> gModulosNormalizados{};  // DIN 780 series of normal modules, mm

    // --- pair geometry: diameters and widths
    float gDiamRef2 = 0;               // d2: reference diameter of wheel 2, mm
    float gLargura1 = 0;               // b1: face width of wheel 1, mm
    float gLargura2 = 0;               // b2: face width of wheel 2, mm
    float gLarguraDentado = 0;         // b: common face width of the pair, mm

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
    float gDiamRef1 = 0;             // d1: reference diameter of wheel 1, mm
    float gDeslocLimite = 0;         // smallest profile-shift coefficient the dialogs accept
    float gAnguloHeliceBase = 0;     // beta b: base helix angle, rad
    float gEspessuraTeorica1 = 0;    // theoretical normal tooth thickness of wheel 1, mm

    // --- math library: residuals of the drawings and the analysis
    float gDiamRefAux1 = 0;    // reference diameter of wheel 1 at the analysis helix, mm
    float gDiamRefAux2 = 0;    // reference diameter of the second drawn member, mm
    float gAnguloHelice2 = 0;  // beta 2: helix angle of the second member, rad
    float gRaioBase1 = 0;      // rb1: base radius of wheel 1, mm

    // --- pair geometry: complete geometry of the pair
    float gEspessura2 = 0;            // sn2: normal tooth thickness of wheel 2, mm
    float gDiamCabeca1 = 0;           // da1: tip diameter of wheel 1, mm
    float gDiamCabeca2 = 0;           // da2: tip diameter of wheel 2, mm
    float gDiamCabeca2Ant = 0;        // da2 as entered, restored at the start of the complete geometry, mm
    float gDiamPe1 = 0;               // df1: root diameter of wheel 1, mm
    float gDiamUtilCab1 = 0;          // dNa1: usable tip diameter (chamfer start) of wheel 1, mm
    float gDiamUtilCab2 = 0;          // dNa2: usable tip diameter (chamfer start) of wheel 2, mm
    float gDiamUtilPe1 = 0;           // dNf1: root form diameter of wheel 1, mm
    float gDiamUtilPe2 = 0;           // dNf2: root form diameter of wheel 2 (negative for internal), mm
    float gDiamChanfro1 = 0;          // dNk1: end of the usable flank at the tip of wheel 1, mm
    float gDiamChanfro2 = 0;          // dNk2: end of the usable flank at the tip of wheel 2, mm
    float gRaioRef1 = 0;              // r1: reference radius of wheel 1, mm
    float gRaioRef2 = 0;              // r2: reference radius of wheel 2, mm
    float gDistCentrosCalc = 0;       // centre distance of the rack and pinion from the tooth data, mm
    float gAnguloHeliceBase2 = 0;     // beta b of wheel 2 (the rack of the rack and pinion), rad
    float gAnguloPressaoOper = 0;     // alpha wt: working transverse pressure angle, rad
    float gNumDentesVirtualM1 = 0;    // z1/(cos^2 beta b cos beta): virtual teeth of the measurements
    float gNumDentesVirtualM2 = 0;    // z2/(cos^2 beta b cos beta): virtual teeth of the measurements
    float gAfastamento1 = 0;          // upper thickness allowance of wheel 1 from sn1, µm
    float gAfastamento2 = 0;          // upper thickness allowance of wheel 2 from sn2, µm
    int16_t gKDentes1 = 0;            // k1: number of teeth spanned, wheel 1
    int16_t gKDentes2 = 0;            // k2: number of teeth spanned, wheel 2
    float gDimWk1 = 0;                // W1: span over k1 teeth, mm
    float gDimWk2 = 0;                // W2: span over k2 teeth, mm
    float gDiamEsferaCalc = 0;        // ball (pin) diameter of the last wheel treated, mm
    float gDimM1 = 0;                 // DM1: ball (pin) diameter chosen for wheel 1, mm
    float gDimM2 = 0;                 // DM2: ball (pin) diameter chosen for wheel 2, mm
    float gDimMd1 = 0;                // M1: dimension over balls of wheel 1, mm
    float gDimMd2 = 0;                // M2: dimension over balls of wheel 2 (rack: ball top), mm
    float gEspCabecaChanfro1 = 0;     // normal tip thickness with the tip chamfer, wheel 1, mm
    float gEspCabecaChanfro2 = 0;     // normal tip thickness with the tip chamfer, wheel 2, mm
    float gEspessuraCabeca1 = 0;      // sna1: normal tip thickness without chamfer, mm
    float gEspessuraCabeca2 = 0;      // sna2: normal tip thickness without chamfer, mm
    float gAngCabeca1 = 0;            // tip (chamfer) angle of wheel 1, degrees
    float gAngCabeca2 = 0;            // tip (chamfer) angle of wheel 2, degrees (agm: rad in between)
    float gResultadoCabeca1 = 0;      // default tip-chamfer size of wheel 1, mm
    float gResultadoCabeca2 = 0;      // default tip-chamfer size of wheel 2, mm
    float gDiamPerfilSup1 = 0;        // diameter at 70 % of the active roll length, wheel 1, mm
    float gDiamPerfilSup2 = 0;        // diameter at 70 % of the active roll length, wheel 2, mm
    float gDiamPerfilInf1 = 0;        // diameter at 30 % of the active roll length, wheel 1, mm
    float gDiamPerfilInf2 = 0;        // diameter at 30 % of the active roll length, wheel 2, mm
    float gRecobrimentoHelice = 0;    // epsilon beta: overlap ratio
    float gRecobrimentoPerfil = 0;    // epsilon alpha: transverse contact ratio
    float gRecobrimentoAux1 = 0;      // overlap ratio of the pinion (rack and pinion)
    float gRecobrimentoAux2 = 0;      // overlap ratio of the rack (rack and pinion)
    float gAlturaCentroRaio1 = 0;     // h1: depth of the tool tip-radius centre below the reference circle, mm
    float gAlturaCentroRaio2 = 0;     // h2: depth of the tool tip-radius centre below the reference circle, mm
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
    float gDiamCremalheira = 0;       // dC: diameter of the round bar the rack is cut on, mm
    float gDistCentrosRack = 0;       // aR: distance of the pinion axis from the bar axis, mm
    float gKaDif2 = 0;                // kd: addendum difference of the rack, mm
    float gRaioRefAtual = 0;          // zn2 mn/2: virtual reference radius of the rack, mm

    // --- pair geometry: ring gear of the epicyclic train
    float gNumDentesAnel = 0;         // zH: teeth of the ring gear (sign gives the side)
    float gDeslocAnel = 0;            // xH: profile-shift coefficient of the ring gear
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
    float gEspCab1 = 0;               // sa1: measured tooth thickness at the tip, wheel 1, mm
    float gEspCab2 = 0;               // sa2: measured tooth thickness at the tip, wheel 2, mm
    float gDimCristas = 0;            // Dc: measured dimension over the tips, mm
    float gAuxAGM = 0;                // smallest root diameter of wheel 2 with a full root radius, mm
    float gValorOpcaoAGM = 0;         // pressure angle of the chosen option, rad
    std::string gTextoAnguloAGM;      // pressure angle of the option as a degree-minute text
    int16_t gSistemaAGM = 0;          // 0 module system, 1 diametral-pitch system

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
    float gWk = 0;                    // measured span over k teeth, mm
    float gWkMenos1 = 0;              // measured span over k - 1 teeth, mm
    int16_t gKMedido = 0;             // k: teeth spanned by the measurement
    float gDimRaizes2 = 0;            // measured dimension over the roots of wheel 2, mm
    float gJogoMedido = 0;            // j: measured transverse backlash, mm
    float gPrecisaoInstr = 0;         // precision of the measuring instrument, mm
    double gToleranciaAGM = 0;        // square of the acceptance value of the option table
    int16_t gAvisoPendenteAGM = 0;    // -1: the last row click was in the grid of computed modules
};

} // namespace zarv
