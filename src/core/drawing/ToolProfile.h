#pragma once
// Reference profile of the generating tool (the rack a hob presents in the
// normal section) of one wheel, its 52 points and the tool exchange file, and
// the generation view: the tool rolled around the wheel's virtual reference
// circle at every cutting position, with the generated involute.
#include <array>
#include <optional>
#include <string>

#include "core/platform/DrawingSurface.h"

namespace zarv {

// Tool window and its picture box.
inline constexpr const char* kFrmFerramenta = "frmFerramenta";
inline constexpr const char* kPicFerramenta = "picFerramenta";

// Tool exchange files in the configuration folder: the DXF kind and the CAD
// command-text kind. Writer and reader use these names as they stand.
inline constexpr const char* kArquivoFerramentaDxf = "dxfferram.dxf";
inline constexpr const char* kArquivoFerramentaCad = "zvferram.dat";
// Values of the file: x and y of the 52 points, then the tool tip radius.
inline constexpr int kValoresFerramenta = 105;

// The arguments of the reference profile of one wheel. The three members
// written back are references to the program-wide values they came from.
struct ArgumentosPerfilRef {
    float da, df, d;   // tip, root and reference diameters, mm
    float sK;          // generating thickness sn + 2 q, mm
    float rho;         // tool tip radius, mm
    float& zn;         // virtual number of teeth (the generation view writes it)
    float dNa;         // usable tip diameter, mm
    float rb;          // base radius (not used)
    float angCabeca;   // tip-chamfer angle of the wheel, degrees
    float& pr;         // protuberance amount (0 in "Des" without protuberance), mm
    float& e;          // protuberance flank angle (lowered 3.5 degrees in "jdr"), rad
    float chanfro;     // chamfer angle (not used)
    float q;           // finishing stock per flank, mm
};

// The tool window's title chooses the wheel ("Motora": wheel 1).
ArgumentosPerfilRef fArgumentosPerfilRef(bool roda1);

// sPerfilReferencia: the tool dimensions into the program-wide values and the
// project record, then one of three outputs: the generation view
// (gPedidoDesenho not 0), the exchange file (gGeraCad = -1; the DXF kind
// when dxf) or the reference-profile view. The views draw on the tool
// window's picture (shown when mostrar); nothing is drawn when it is not built.
// roda1: the wheel named in the tool window's title is the driving one.
// False when the exchange file could not be written (the user was told, with
// the file and the reason).
bool sPerfilReferencia(ArgumentosPerfilRef& a, bool mostrar, bool roda1 = true, bool dxf = false);
// The drawing of the two views on a given surface.
void sDesenhaPerfilRef(DrawingSurface& s);
void sDesenhaGeracao(DrawingSurface& s, ArgumentosPerfilRef& a, bool roda1);

// The tool window redrawn for the wheel of its title.
void sDesenhaFerramenta(bool tituloMotora);
// Default blades of the hob by the normal module; one start.
int fLaminasPadrao(double mn);
void sLaminasPadrao();

// The 105 values of a tool exchange file; empty when it cannot be read, is
// incomplete or holds a value beyond the single range.
std::optional<std::array<float, kValoresFerramenta>> fLePerfilFerramenta(bool dxf);

// The characteristics of the tool of one wheel (frmCaractFerr), from what
// the last reference profile left: twelve texts "#0.000" (angles in
// degrees; "---" for the protuberance rows of a tool without one). The hob
// data slots of the project take the values only in the involutometry
// module: viewing a tool elsewhere never changes a saved project.
inline constexpr const char* kFrmCaractFerr = "frmCaractFerr";
std::array<std::string, 12> sCaracteristicasFerramenta(bool roda1);
// The caption of frmCaractFerr: in "Des" it names the lead of the tool.
std::string fTituloCaractFerr();

} // namespace zarv
