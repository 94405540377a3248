#pragma once
// The generating tool's reference profile.
// Each calculation that needs a further member adds it here, with a one-line
// comment: meaning, symbol, unit.


#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zarv {

struct PerfilReferencia {
    float gFatorAltCabeca = 0;  // ha*: addendum factor of the tool
    float gFatorAltPe = 0;      // hf*: dedendum factor of the tool
    float gRaioCrista1 = 0;     // rho a0 of the tool for wheel 1, mm
    float gRaioCrista2 = 0;     // rho a0 of the tool for wheel 2, mm

    // --- load capacity: tool values read by the calculation
    float gAnguloProtuberancia = 0;  // alpha pr: flank angle of the protuberance, rad

    // --- project files: values kept in the project record (slot table)
    float gDiamExtHob = 0;  // dNk: chamfer-start diameter entered in "Diametros" option 10 (frmDiamCab), mm; slot 52
    float gKa1 = 0;  // tooth height factor ka of wheel 1
    float gKa2 = 0;  // tooth height factor ka of wheel 2
    uint8_t gEntradasFerramenta = 0;  // number of starts of the hob
    float gModuloFerr = 0;  // module of the tool reference profile
    float gSobremetalFlanco = 0;  // finishing stock per flank, mm
    float gAuxKa1 = 0;  // first value of the tooth-height-factor box frmFatorKa (wheel 1)
    float gKaDif1 = 0;  // first value computed by frmFatorKa from the tip diameter
    float gKaDif2 = 0;  // kd of wheel 2: addendum difference from the tooth-height-factor box, mm
    uint8_t gPerfilDedendum1 = 0;  // dedendum profile I or II of wheel 1 (frmDiamPes)
    uint8_t gPerfilDedendum2 = 0;  // dedendum profile I or II of wheel 2 (frmDiamPes)
    float gAuxKa2 = 0;  // value of wheel 2 of frmFatorKa
    float gAnguloFerr1 = 0;  // flank angle of the tool for wheel 1, rad
    float gAnguloFerr2 = 0;  // flank angle of the tool for wheel 2, rad
    float gRaioCristaFerr1 = 0;  // pr1: protuberance of the tool of wheel 1 (finishing stock + 0.01), mm; 0 without stock
    float gRaioCristaFerr2 = 0;  // pr2: protuberance of the tool of wheel 2, mm; 0 without stock
    uint8_t gDirecaoHob = 0;  // hand of the hob: 0 right (a direita), 1 left (a esquerda)

    // --- math library: tool flank angle
    float gAnguloPressaoFerr = 0;  // alpha P0: flank angle of the tool reference profile, rad
    int16_t gUsaPerfilFerr = 0;    // -1: the tool's flank angle is used

    // --- module navigation: options of the involutometry reference profile (1 chosen, 0 not)
    uint8_t gCaracolChanfrar = 0;   // the hob also chamfers the tip
    uint8_t gSemProtuberancia = 0;  // without protuberance
    uint8_t gProtubTangente = 0;    // protuberance of the tangent type
    uint8_t gProtubParalela = 0;    // protuberance of the parallel type
    uint8_t gSobremetal = 0;        // finishing stock on the flanks

    // --- math library: chamfer, protuberance and finishing stock of the tool
    float gAltChanfro = 0;            // h ch: chamfer height of the tool, mm
    float gAltProtub = 0;             // h pr: protuberance height, mm
    float gValorSobremetal = 0;       // sP: finishing stock of the tool, mm

    // --- tool: tooth heights, tip radii and finishing stock
    float gFatorRaioCrista1 = 0;      // thickness added per flank for the tip-radius limit, mm
    float gAuxSobremetal1 = 0;        // upper limit of the finishing stock per flank, mm
    float gAuxSobremetal2 = 0;        // suggested finishing stock per flank, mm
    float gFlagSobremetal = 0;        // lower limit of the finishing stock per flank, mm
    // --- module navigation: options of the involutometry reference profile (1 chosen, 0 not)

    // --- math library: chamfer of the tool (restored after merging)
    float gAngChanfro = 0;            // alpha ch: chamfer angle of the tool, rad
    // --- diameter, thickness and chamfer dialogs (tool values they read)
    int16_t gRaioCristaMax1 = 0;      // -1: tool tip radius rk1 is to be the largest the root allows
    int16_t gRaioCristaMax2 = 0;      // -1: tool tip radius rk2 is to be the largest the root allows
    float gRaioCristaCaixa1 = 0;      // rk1 as the tip radius box's OK took it, before the root or thickness step moved it, mm
    float gRaioCristaCaixa2 = 0;      // rk2 as the tip radius box's OK took it, mm
    float gFatorRaioCrista2 = 0;      // thickness added per flank of wheel 2 for the tip-radius limit, mm
};

} // namespace zarv
