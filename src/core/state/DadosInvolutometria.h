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
    float gRaioTrocoide = 0;     // tip-radius centre to the tool's tip contour along phi, mm
    // --- generating rack and tool profile of the drawn tooth
    float gInvRaioAux = 0;        // d: reference diameter of the pair z mn / cos beta, mm
    float gModuloDesenho = 0;     // df: root diameter of the hobbed tooth, mm
    float gDiamCabDesenho = 0;    // da: tip diameter of the hobbed tooth df + 2h, mm
    float gPerfilFerrPontos = 0;  // x0: tip-radius centre off the tool tooth centre line (transverse), mm
    float gPerfilFerrAux = 0;     // xc: lower protuberance corner off the tool tooth centre line, mm
    float gPerfilFerrDif1 = 0;    // hc: height of that corner below the rolling line, mm
    float gPerfilFerrDif2 = 0;    // c0: height of the tip-radius centre below the rolling line, mm
    double gInvEscala = 0;        // theta0: x0 / (d0/2), rad
    float gDesenhoAux3 = 0;       // alpha pt: transverse angle of the protuberance flank, rad

    // --- notable radii of the drawn tooth (mm) and what the drawing pieces share
    float gDesenhoAux1 = 0;              // tip chamfer start, finished flank
    float gDesenhoAux2 = 0;              // tip chamfer start, hobbed flank
    float gRaioTrocEvFresada = 0;        // fillet meets the hobbed involute
    float gRaioTrocEvAcabada = 0;        // fillet meets the finished involute
    float gRaioTrocEvProtub = 0;         // fillet meets the protuberance involute
    float gRaioProtubEvFresada = 0;      // protuberance involute meets the hobbed involute (0 not found)
    float gRaioProtubEvAcabada = 0;      // protuberance involute meets the finished involute (0 not found)
    float gRaioEvParalelaEvProtub = 0;   // parallel involute meets the protuberance involute
    float gRaioTrocTrocProtub = 0;       // fillet meets the corner trochoid
    float gRaioTrocProtubEvProtub = 0;   // corner trochoid meets the protuberance involute
    float gRaioTrocProtubEvFresada = 0;  // corner trochoid meets the hobbed involute
    float gRaioTrocProtubEvAcabada = 0;  // corner trochoid meets the finished involute
    float gRaioTrocProtubEvParalela = 0; // corner trochoid meets the parallel involute
    float gRaioTrocEvParalela = 0;       // fillet meets the parallel involute
    int16_t gCasoParalela = 0;           // case of the parallel protuberance: 0, 1, 2, 5, 6
    float gRaioFimTrocRaio = 0;          // where the fillet ends
    float gRaioInicioEvFresada = 0;      // start of the hobbed involute
    float gRaioInicioEvAcabada = 0;      // start of the finished involute
    float gDobroAux1 = 0;                // diameter of the start of the finished involute
    float gDobroAux2 = 0;                // diameter of the start of the hobbed involute
    float gAmpliacao = 0;                // normal tooth thickness at the tip circle (0: pointed), mm
    double gEscalaFigura = 0;            // scale of the printed involutometry figure (below 1 for a large figure)

    // --- figure shown and DXF layers
    int16_t gDesenhoDente = 0;  // -1 while the tooth section is shown, 0 while the involutometry is
    std::string gCamadaEvAcabada = "EvAcabada";
    std::string gCamadaEvFresada = "EvFresada";
    std::string gCamadaEvChanfro = "EvChanfro";
    std::string gCamadaTrocRaio = "TrocRaio";
    std::string gCamadaTrocProtub = "TrocProtub";
    std::string gCamadaEvProtub = "EvProtub";
    std::string gCamadaEvParalela = "EvParalela";
    std::string gCamadaRaioPe = "RaioPe";
    std::string gCamadaRaioCab = "RaioCab";
    std::string gCamadaLCentro = "LCentro";
};

} // namespace zarv
