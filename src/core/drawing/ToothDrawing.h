#pragma once
// Screen drawing of the meshing teeth: the pair (transverse section), pinion
// and rack (normal section of the virtual pair) and the planet inside the
// ring of an epicyclic train. Every point is computed from the values the
// last profile generation left; the routines draw on any DrawingSurface, so
// the screen, paper and DXF share them. The view state (zoom, pans, turn,
// circle switches) lives in gDadosDes.
#include <cstdint>

#include "core/drawing/DrawingSurface.h"

namespace zarv {

// Drawing window of the meshing teeth and its picture box.
inline constexpr const char* kFrmDesenhoFA = "frmDesenhoFA";
inline constexpr const char* kPicDesenho = "picDesenho";

// Colours (0xRRGGBB).
inline constexpr uint32_t kCorEixo = 0x646464;
inline constexpr uint32_t kCorReferencia = 0xB4B4B4;
inline constexpr uint32_t kCorRoda1 = 0xE6E600;
inline constexpr uint32_t kCorRoda2 = 0x32AAE6;

// Retries of a drawing that failed on a non-finite value, each with the view
// 0.2 mm wider, before the drawing gives up.
inline constexpr int kTentativasDesenho = 5;

enum class ResultadoDesenho {
    Desenhado,   // the picture was drawn
    Colapsado,   // the view has no width: "Ampliação máxima", zoom-in disabled, nothing drawn
    Falhou,      // a non-finite value stopped the drawing (after its retries)
};

// The view window centred on (0, rw1) for the module mn: 8 mn wide and high,
// then zoom and pans. False (and nothing written) when the width is not
// positive.
bool sJanelaVista(double rw1, double mn);

// True when the second member of the pair is a rack drawn as a wheel of
// 2000 teeth ("ccc" line 20 of the setup "1", "cgc" line 8 "1", "jdr" kind 6).
bool fSegundoMembroCremalheira();
// True while the drawing shows one wheel only ("Des", "agm" with one wheel).
bool fDesenhoUmaRoda();

// The meshing pair (transverse section). vpAnguloHelice forms the tip angle
// in the transverse section. Empties the profile exchange files. On a
// collapsed view or a failure it shows "Ampliação máxima" and recovers as
// the drawing window does.
ResultadoDesenho sDesenhaPar(DrawingSurface& s, double vpAnguloHelice);
// Pinion and rack of the gear-train kind 6 (normal section, virtual pair).
ResultadoDesenho sDesenhaCremalheira(DrawingSurface& s, double vpAnguloHelice);
// Planet and ring of the epicyclic train.
ResultadoDesenho sDesenhaEpicicloidal(DrawingSurface& s);

// The redraw of the drawing window: the epicyclic pair while it is switched
// on, pinion and rack for the gear-train kind 6, the pair otherwise.
ResultadoDesenho sRedesenhaDentes(DrawingSurface& s);

// The picture box of the drawing window; shows the window first when asked.
// Null while the window is not built.
DrawingSurface* fTelaDesenho(bool mostrar);
// The redraw on the screen (nothing when the window is not there).
void sRedesenhaTela();

} // namespace zarv
