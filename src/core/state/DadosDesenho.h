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
};

} // namespace zarv
