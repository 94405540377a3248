#pragma once
// Tooth profile generation of the pair: from the current pair data and the
// generating tool, the values from which the tooth form of both wheels is
// drawn or exported (generating radii, depth of the tool tip-circle centre,
// junction of the root fillet and the involute, active root diameters, mesh
// phases, tip angles in radians). No point is stored: the destinations
// compute the points from these values.
#include <cstdint>

namespace zarv {

// Where the generated values go next. The generation writes the CAD exchange
// file itself; the printed tooth section and the screen drawing are run by
// the caller.
enum class DestinoPerfis {
    Nenhum,         // compute only (gPerfilSoCalculo = -1) or the generation failed
    ArquivoCad,     // gGeraCad = -1: the exchange file of the chosen wheel
    SecaoImpressa,  // gImprimeSecao = 255: the printed tooth section
    Tela,           // the screen drawing of the meshing pair
};

struct GeracaoPerfis {
    bool ok = true;                   // false: the junction of wheel 1 was not found (the user was told)
    DestinoPerfis destino = DestinoPerfis::Nenhum;
    bool arquivoGravado = false;      // ArquivoCad: the file was written
    double anguloHeliceDesenho = 0;   // Tela: the helix angle the screen drawing takes, rad
};

// Residual of the junction searches below which the secant search of a wheel stops, mm.
inline constexpr double kToleranciaJuncao = 0.001;
// Bound of the secant search: it fails once an iteration beyond the 50000th
// (so the 50001st) ends without meeting the tolerance, for either wheel; an
// iteration that meets it, the last one included, has found the junction.
inline constexpr int64_t kIteracoesJuncao = 50000;
// Counted steps of the bracketing search of an undercut wheel 2.
inline constexpr int kPassosJuncaoCorte = 200;
// Angular gap (rad) within which the bracketing search counts as converged
// when its estimate has not settled.
inline constexpr double kToleranciaCorte = 1e-6;

// sGeraPerfis(helix angle beta, normal pressure angle alpha n, wheel code):
// the wheel code chooses the exchange file (1 the first wheel, any other
// value the second) and is read only when gGeraCad is -1. Enables Save and
// Print first. When the junction of either wheel cannot be found it shows
// "O sistema não consegue desenhar esta geometria." (Zarvell Info), sets
// gPedidoDesenho to 0, disables Save and Print, releases the toolbar buttons
// 1 to 43 and stops. The screen destination shows the drawing window and
// draws the meshing pair.
GeracaoPerfis sGeraPerfis(double vpAnguloHelice, double vpAnguloPressao, double vpRoda);

// The pinion-and-rack twin (gear-train kind 6): the virtual spur pair of the
// normal section; both members always generated. Its failures as above.
GeracaoPerfis sGeraPerfisCremalheira(double vpAnguloHelice, double vpAnguloPressao, double vpRoda);

// The screen destination of a generation: shows the drawing window and draws
// the pair (or pinion and rack for the gear-train kind 6); the epicyclic
// pair switch goes back to the sun and planet.
void sMostraDesenhoPar(double vpAnguloHelice);

// Undercut limit of a wheel: (2 (rk sin(alpha t) + hc) / (m / cos(alpha))) /
// sin^2(alpha t), rounded to single precision, and its integer part.
int32_t fLimiteCorte(double rk, double hc, double m, double alfa, double alfaT);

// Bracketing search of the junction of an undercut wheel 2 on fAngTrocoide:
// regula falsi with an Aitken step every third iteration, from r2 - hc2 +
// 1e-6 (not below rb2) and rb2 + 2 - 0.1 z2; stops after 200 counted steps,
// when both distances grow, or when the estimate settles. Returns the last
// estimate and whether it converged.
struct JuncaoCorte {
    double x = 0;
    bool convergiu = false;
};
JuncaoCorte fJuncaoCorte(double t2, double hc2, double rk2, double sn2, double rb2, double r2, double z2);

} // namespace zarv
