#pragma once
// Tooth drawing, profile generation and export.
// Each calculation that needs a further member adds it here, with a one-line
// comment: meaning, symbol, unit.


#include <array>
#include <cstdint>
#include <string>
#include <vector>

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
    int16_t gNivelZoom = 0;           // zoom level of the tooth drawing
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

    // --- single-quantity modules
    float gDeslocAtual = 0;  // xE: production profile shift from a tooth thickness (profile-shift module)
};

} // namespace zarv
