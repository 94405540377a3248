#pragma once
// Screen drawing of the meshing teeth: the pair (transverse section), pinion
// and rack (normal section of the virtual pair) and the planet inside the
// ring of an epicyclic train. Every point is computed from the values the
// last profile generation left; the routines draw on any DrawingSurface, so
// the screen, paper and DXF share them. The view state (zoom, pans, turn,
// circle switches) lives in gDadosDes.
#include <cstdint>
#include <vector>

#include "core/platform/DrawingSurface.h"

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

// A point of a tooth profile, mm, y upwards.
struct Ponto {
    double x = 0, y = 0;
};
using Polilinha = std::vector<Ponto>;

// Steps of the involute of a drawn flank.
inline constexpr int kPassosEvolvente = 25;

// One member of the drawing as the flank construction sees it.
struct MembroDesenho {
    int roda = 1;          // 1: centred at the origin; 2: the facing member, centred at (0, yc)
    double z = 0;          // number of teeth
    double r = 0;          // reference radius
    double hc = 0;         // depth of the tool tip-circle centre below the reference circle
    double rho = 0;        // tool tip radius
    double xe = 0;         // end of the fillet parameter: the junction radius
    double s = 0;          // normal tooth thickness
    double ra = 0;         // tip radius
    double rf = 0;         // root radius
    double dNa = 0;        // usable tip diameter
    double yc = 0;         // centre y
    bool normal = false;   // normal section of the virtual pair
    bool agm = false;      // tip corner from the tip thickness with chamfer
    double snk = 0, betaAgm = 0;
    float* diamAux = nullptr;  // receives 2 rho' of the last fillet point
};

// The lines of one flank (tooth angle theta, side sigma): the root fillet
// traced by the tool tip, the root land (once per tooth), the involute up to
// the usable tip circle with the chamfer line to the tip corner, the tip land.
struct FlancoGerado {
    std::vector<Polilinha> linhas;
    bool evolventeCabe = false;  // the involute fits under the usable tip circle
};
FlancoGerado fFlanco(const MembroDesenho& m, double theta, double sigma, int passosEvolvente);

// Wheel 1 or 2 of the pair as the last generation left it.
MembroDesenho fMembroPar(int roda);
// The generated flank of a tooth of wheel 1 or 2 about its own centre, the
// tooth on the +y axis (sigma +1 the flank on the +x side): fillet, involute
// in the given number of steps and the tip corner.
Polilinha fPerfilFlanco(int roda, double sigma, int passosEvolvente);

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
