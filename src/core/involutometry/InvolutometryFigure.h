#pragma once
// The involutometry figure (one tooth space of the gear and the flanks the hob
// cuts, curve by curve) and the transverse section of the tooth, drawn on any
// DrawingSurface: the picture box of the result window ("Tela"), the printer
// ("Impressora", page millimetres) or the DXF line buffer ("DXF", which needs
// a DxfSurface). The destination text decides the coordinates, colours,
// layers and clipping; any text other than "Tela" and "DXF" draws as on the
// printer, with the printer's extras only for "Impressora".
#include <string>

#include "core/platform/DrawingSurface.h"

namespace zarv {

// Colours of the screen (0xRRGGBB).
inline constexpr uint32_t kCorInvAcabada = 0xFFFF00;
inline constexpr uint32_t kCorInvFresada = 0x00FF00;
inline constexpr uint32_t kCorInvChanfro = 0xFFFFFF;
inline constexpr uint32_t kCorInvTrocRaio = 0x00FFFF;
inline constexpr uint32_t kCorInvTrocProtub = 0xFF00FF;
inline constexpr uint32_t kCorInvEvProtub = 0xFF0000;
inline constexpr uint32_t kCorInvEvParalela = 0xFF0096;
inline constexpr uint32_t kCorInvDente = 0x00FF00;
inline constexpr uint32_t kCorInvEixos = 0x646464;
inline constexpr uint32_t kCorInvCirculos = 0xB4B4B4;
inline constexpr uint32_t kCorInvBase = 0x00E6E6;

// The figure's curves for one destination. anguloPe: the half-angle of the
// root arc between the two fillets (left as it was when no fillet point is
// computed). linhaDxf: with "DXF" the next free line of the buffer on return.
// Throws ErroInvolutometria when a point is not finite.
void sDesenhaInvolutometria(const std::string& destino, DrawingSurface& sup, float& anguloPe, int& linhaDxf);

// The view of the result window: the picture box's user scale after zoom
// and pans. valida is false when left and right coincide ("Ampliação máxima").
struct VistaInv {
    double esquerda = 0, topo = 0, direita = 0, base = 0;
    bool valida = true;
};
struct ZoomPanInv {
    double zoom = 0, panEsquerda = 0, panDireita = 0, panAcima = 0, panAbaixo = 0;
};
VistaInv fVistaInvolutometria(const ZoomPanInv& zp);
VistaInv fVistaDente(const ZoomPanInv& zp);

// The screen figures after the view is set: sets gDesenhoDente, computes the
// tool profile (involutometry) or the notable points (tooth), clears the
// surface, sets the scale and draws every line of the figure; the
// involutometry ends with the notable points. A view that is not valid
// throws ErroVistaInv (retry wider); data that cannot be drawn throw
// ErroInvolutometria naming them (no retry).
void sFiguraInvolutometria(DrawingSurface& tela, const VistaInv& v);
void sFiguraDente(DrawingSurface& tela, const VistaInv& v);

} // namespace zarv
