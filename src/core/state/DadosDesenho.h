#pragma once
// Tooth drawing, profile generation and export.
// Each calculation that needs a further member adds it here, with a one-line
// comment: meaning, symbol, unit.


#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/state/GeometriaPar.h"
#include "core/state/PerfilReferencia.h"
#include "core/state/TextoProjeto.h"

namespace zarv {

struct DadosDesenho {
    std::string gDestinoDesenho = "Tela";  // drawing destination: "Tela", "Impressora" or "DXF"

    // --- drawing: tip of the drawn wheel
    float gDiamCabDesenho = 0;         // dD: tip diameter of the drawn wheel, mm

    // --- project files: values kept in the project record (slot table)
    int16_t gProtuberanciaDes = 0;  // "Com protuberância na crista da ferramenta" check box of the tooth-drawing module

    // --- math library: root fillet, profile points and point rotation
    float gAnguloFerrAtual = 0;   // theta: rotation angle of the drawn tool points, rad
    float gDeslocGiroX = 0;       // x offset added after the rotation, mm
    float gDeslocGiroY = 0;       // y offset added after the rotation, mm
    float gAnguloPerfil = 0;      // tau: polar angle of the tip-radius centre, rad
    float gAnguloPerfil2 = 0;     // kappa: direction of the fillet normal, rad
    float gAnguloPerfil3 = 0;     // angle set by the tooth drawings before a polar angle, rad
    double gIndiceR8 = 0;         // rc: gear centre to tip-radius centre of the tool, mm
    float gAnguloRolamento = 0;   // gamma: rolling angle of the tip-radius centre path, rad
    double gAuxPerfilR8 = 0;      // W: rolled length of the tool, mm
    float gEspessuraAtual = 0;    // tooth thickness of the wheel being generated, mm

    // --- drawing: profile generation of the pair
    float gAnguloTrocoide1 = 0;       // radius where the fillet search of wheel 1 ends, mm
    float gAnguloTrocoide2 = 0;       // radius where the fillet search of wheel 2 ends, mm
    float gDiamAuxGeracao1 = 0;       // twice the distance of the last fillet point, wheel 1, mm
    float gDiamAuxGeracao2 = 0;       // twice the distance of the last fillet point, wheel 2, mm
    float gRaioPeAtual = 0;           // root radius of the wheel being generated, mm
    float gValorTransversal1 = 0;     // transverse half-width of the tool tooth at its tip-radius centre, wheel 1, mm
    float gValorTransversal2 = 0;     // transverse half-width of the tool tooth at its tip-radius centre, wheel 2, mm
    float gNivelZoom = 0;             // zoom of the tooth drawings: mm added to each half-width of the view
    float gPassoDesenho = 0;          // drawing step 0.2 mn, mm

    // --- drawing: profile generation of the pair (sGeraPerfis) and involute points
    float gAnguloHeliceGeracao = 0;   // beta g: helix angle of the generation, rad
    float gAuxDesenho1 = 0;           // generating normal thickness of wheel 1, mm
    float gAuxDesenho2 = 0;           // mg: generating normal module, mm
    float gFaseRoda1 = 0;             // half tooth angle of wheel 1 at its working pitch circle (mesh phase), rad
    float gFaseRoda2 = 0;             // half tooth angle of wheel 2 at its working pitch circle (mesh phase), rad
    float gAnguloCabeca1Rad = 0;      // tip chamfer angle of wheel 1, rad
    float gAnguloCabeca2Rad = 0;      // tip chamfer angle of wheel 2, rad
    float gAnguloGiro = 0;            // turn of the driving wheel in the tooth drawing, clockwise positive, rad
    float gPanDireita = 0;            // pan of the tooth drawing to the right, mm
    float gPanEsquerda = 0;           // pan of the tooth drawing to the left, mm
    float gPanAcima = 0;              // pan of the tooth drawing upwards, mm
    float gPanAbaixo = 0;             // pan of the tooth drawing downwards, mm
    int16_t gGeraCad = 0;             // -1: the next profile generation writes the CAD exchange file instead of drawing
    float gPontoX = 0;                // x of the last involute point computed, mm
    float gPontoY = 0;                // y of the last involute point computed, mm
    // --- tooth drawing on screen: view window, centres, circle switches
    float gJanelaXMin = 0;            // left edge of the view, mm
    float gJanelaXMax = 0;            // right edge of the view, mm
    float gJanelaYMin = 0;            // upper edge of the view, mm
    float gJanelaYMax = 0;            // lower edge of the view, mm
    float gXDesenho = 0;              // centre of wheel 1, x, mm
    float gYDesenho = 0;              // centre of wheel 1, y, mm
    float gXCentro2 = 0;              // centre of wheel 2 (or of the ring, mirrored), x, mm
    float gYCentro2 = 0;              // centre of wheel 2, y, mm
    float gXCentroAtual = 0;          // centre of the member being drawn, x, mm
    float gYCentroAtual = 0;          // centre of the member being drawn, y, mm
    float gRaioRefAtual = 0;          // reference radius of the member being drawn, mm
    float gRaioArcoVemor = 0;         // tool tip radius of the member drawn last (CAD arcs), mm
    float gNumDentesDesenho = 0;      // number of teeth of the member being drawn
    float gRaioCabecaAtual = 0;       // tip radius of the member being drawn, mm
    float gDeslocAtual = 0;           // profile shift of the member being drawn
    float gEspCabecaChanfroAtual = 0; // normal tip thickness with chamfer of the member being drawn, mm
    float gAnguloRodaAtual = 0;       // turn of the member being drawn, rad
    float gAnguloDenteAtual = 0;      // centre line of the tooth being drawn, rad
    float gSinalFlanco = 0;           // -1 while wheel 1 is drawn, +1 while wheel 2
    float gAnguloPonto = 0;           // X0 of the last fillet point (a coordinate), mm
    float gAnguloPontoAux = 0;        // Y0 of the last fillet point (a coordinate), mm
    float gRaioPonto = 0;             // radius of the last involute point, mm
    float gDiamCirculoDes = 0;        // dw2 + 2 a: working circle of the ring, mm
    int16_t gMostraDb = 0;            // -1: base circles and line of action shown
    int16_t gMostraDnf = 0;           // -1: active root circles shown
    int16_t gMostraDna = 0;           // -1: active tip circles shown
    int16_t gMostraDe = 0;            // -1: relief limit circles shown
    int16_t gMostraDu = 0;            // -1: circles where the involute starts shown
    int16_t gMostraDv = 0;            // -1: shifted reference circles shown
    int16_t gMostraDw = 0;            // -1: working pitch circles and path of contact shown
    int16_t gDesenhoEpicicloidal = 0; // -1 while the planet and the ring are drawn
    float gFaseRoda3 = 0;             // mesh phase of the ring gear, rad

    // --- generating tool: reference profile and generation view
    float gAlturaAuxFerr = 0;            // h: total depth of the tool tooth, mm
    float gAuxFormaDente = 0;            // s0: tool tooth thickness on its datum line, mm
    float gAuxPerfilFerr = 0;            // j: protuberance junction below the datum line, mm
    float gLarguraAuxFerr = 0;           // yc: semi-topping junction above the datum line, mm
    float gAuxPerfilFerr2 = 0;           // alpha c: semi-topping flank angle, rad
    float gMeioPassoFerr = 0;            // A: half pitch, mm
    float gSemiLarguraRaizFerr = 0;      // B: half width on the root line, mm
    float gSemiLarguraSemiTopFerr = 0;   // C: half width at the semi-topping junction, mm
    float gSemiLarguraProtubFerr = 0;    // D: half width at the protuberance junction, mm
    float gSemiLarguraArredFerr = 0;     // E: half width where the tip fillet meets the flank, mm
    float gXCentroArredFerr = 0;         // F: x of the tip-fillet centre, mm
    float gXFimCabecaFerr = 0;           // F: end of the tip line, mm
    float gAnguloInicioArredFerr = 0;    // start of the right tip fillet, rad
    float gAnguloFimArredFerr = 0;       // end of the right tip fillet, rad
    float gAnguloInicioArredFerr2 = 0;   // start of the left tip fillet, rad
    float gAnguloFimArredFerr2 = 0;      // end of the left tip fillet, rad
    std::array<float, 53> gPerfilRefX{}; // x of the 52 reference-profile points (1..52), mm or rad
    std::array<float, 53> gPerfilRefY{}; // y of the 52 reference-profile points (1..52), mm or rad
    uint8_t gNumLaminas = 0;             // blades of the hob
    int16_t gBotaoDnaFerr = 0;           // -1: usable tip circle shown in the generation view
    int16_t gBotaoDnfFerr = 0;           // -1: usable root circle shown in the generation view
    double gDiamInicioEvolvente = 0;     // diameter where the generated fillet meets the involute, mm

    // --- drawing of the meshing teeth: its own copies of the records (CopiasDesenho)
    int16_t gCopiasDesenho = 0;          // -1: the copies below hold the drawing's last generation
    GeometriaPar gGeoDesenho{};          // the pair record as the drawing computed it
    PerfilReferencia gPerfilDesenho{};   // the tool record as the drawing computed it
    TextoProjeto gRaioCristaDesenho;     // slot 155 (tool tip radius of wheel 2) as the drawing wrote it
    std::array<float, 4> gJuncaoDesenho{};  // gAnguloTrocoide1/2 and gDiamAuxGeracao1/2 as the drawing computed them
};

} // namespace zarv
