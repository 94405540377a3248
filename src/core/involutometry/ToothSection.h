#pragma once
// The transverse section of the involutometry tooth, piece by piece, on any
// destination (see InvolutometryFigure.h): the fillet of the tool tip radius,
// the finished and hobbed flanks, the tangent protuberance, the parallel
// protuberance and, last, the tip chamfer with (on paper) the root,
// reference and tip arcs and the centre line. They run after
// sCalculaPontosNotaveis, in this order; the angles pass from one to the next.
#include <string>

#include "core/platform/DrawingSurface.h"

namespace zarv {

void sDesenhaDenteInv1(const std::string& destino, DrawingSurface& sup, float& anguloPeDente, int& linhaDxf);
void sDesenhaDenteInv2(const std::string& destino, DrawingSurface& sup, float& anguloCabeca, float& razaoCabeca,
                       int& linhaDxf);
void sDesenhaProtubTangente(const std::string& destino, DrawingSurface& sup, int& linhaDxf);
void sDesenhaProtubParalela(const std::string& destino, DrawingSurface& sup, int& linhaDxf);
void sDesenhaDenteInv3(const std::string& destino, DrawingSurface& sup, float& anguloCabeca, float anguloPeDente,
                       int& linhaDxf);

// The pointed-tooth check every piece shares: gAmpliacao from the tip
// thickness; below 0.01 the tip diameter becomes that of the pointed tooth
// thickened by 2 acrescimo (0: the finished tooth), gAmpliacao 0. True when
// the tooth is pointed.
bool sCorrigeDentePontudo(double acrescimo);

// A drawing of the section (screen, DXF, paper) works on the tip of the tooth
// it draws: held for its whole run, this puts back what the pointed-tooth
// check lowers (the tip diameter df + 2h, gAmpliacao, the base radius), so the
// notable diameters, the sheets and the next drawing read the module's own
// values whether or not the tooth was looked at.
class CabecaDoDesenhoDente {
public:
    CabecaDoDesenhoDente();
    ~CabecaDoDesenhoDente();
    CabecaDoDesenhoDente(const CabecaDoDesenhoDente&) = delete;
    CabecaDoDesenhoDente& operator=(const CabecaDoDesenhoDente&) = delete;

private:
    float diamCab_, ampliacao_, raioBase1_;
};

} // namespace zarv
