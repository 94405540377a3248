#pragma once
// Involutometry of the tooth and of the hob profile.
// Each calculation that needs a further member adds it here, with a one-line
// comment: meaning, symbol, unit.


#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zarv {

struct DadosInvolutometria {
    uint8_t gTipoPerfilFerr = 1;  // tool profile kind 1..12

    // --- project files: values kept in the project record (slot table)
    uint8_t gProtuberancia = 0;  // involutometry tool with protuberance: 1 yes, 0 no
    float gEspessuraFerr = 0;  // hob tooth thickness Sn0
    float gAltCabCar = 0;  // addendum hk of the hob
    float gAltTotal = 0;  // total height of the tool tooth
    uint8_t gComSobremetal = 0;  // finishing-stock option of the tool kept with the project
    uint8_t gComChanfro = 0;  // chamfering-hob option of the tool kept with the project

    // --- math library: notable points of the involutometry drawing
    float gInvDiamRef = 0;       // dI: reference diameter of the drawn tooth, mm
    float gInvAnguloHelice = 0;  // beta I: helix angle of the drawn tooth, rad
    float gInvModulo = 0;        // mI: module of the drawn tooth, mm
    double gInvRaioBase = 0;     // rbI: base radius of the drawn tooth, mm
    float gPerfilInvAux1 = 0;    // A1: length prepared by the involutometry results, mm
    float gPerfilInvAux2 = 0;    // A2: length prepared by the involutometry results, mm
    float gRazaoInvolut = 0;     // q: length prepared by the involutometry profile, mm
    float gInvRaioAux2 = 0;      // base radius of the chamfer involute, mm
    float gRaioBase3 = 0;        // base radius of the protuberance involute, mm
    float gRaioTrocoide = 0;     // tip-radius centre to the tool's tip contour along phi, mm
};

} // namespace zarv
