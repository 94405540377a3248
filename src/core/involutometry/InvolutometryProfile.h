#pragma once
// The generating rack of the hob and the points of its reference profile for
// the twelve profile kinds of the involutometry module ("Inv"). Every value
// is program-wide (gGeo, gPerfilRef, gDadosInv): the figure, the tooth
// section, the notable points, the DXF export and the report read what these
// two stages leave.
#include <stdexcept>
#include <string>

namespace zarv {

// A calculation of the involutometry that met a value it cannot use (a
// division by zero, an overflow, a root of a negative number): the drawing or
// export stops and the caller names the data in its message.
struct ErroInvolutometria : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A view closed by the zoom or the pans ("Ampliação máxima"): the only
// failure a redraw with a wider view may retry.
struct ErroVistaInv : ErroInvolutometria {
    ErroVistaInv() : ErroInvolutometria("a ampliação da vista") {}
};

// The three protuberance groups of the profile kind (1 to 12).
bool fInvSemProtub(int tipo);     // 1, 2, 7, 8
bool fInvProtubTangente(int tipo);  // 3, 4, 9, 10
bool fInvProtubParalela(int tipo);  // 5, 6, 11, 12

// Generating rack, once when the result window loads: gInvRaioAux,
// gAnguloPressaoT (the pair's), gNumDentesDesenho, gInvRaioBase, gInvModulo,
// gInvAnguloHelice, gInvDiamRef, gPerfilInvAux1 (S0) and gPerfilInvAux2 (hf).
// Throws ErroInvolutometria when a result is not finite.
void sCalculaCremalheiraInv();

// Profile points, before every involutometry drawing and DXF export:
// gAnguloPressaoT (the tool's transverse flank angle), gModuloDesenho,
// gDiamCabDesenho, gDesenhoAux3, gRazaoInvolut, gPerfilFerrDif2,
// gRaioTrocoide, by kind x0 (gPerfilFerrPontos), hp (tangent kinds),
// xc and hc (parallel kinds), and gInvEscala. A kind outside 1 to 12 changes
// none of x0, hp, xc, hc. Throws ErroInvolutometria when a result is not
// finite.
void sCalculaPerfilFerr();

// Residual of the base diameter a rack of module mod2 and pressure angle
// angPre2 at the rack's helix angle gives against 2 raioBase.
double fAngHel(double mod2, double angPre2, double raioBase);

// The ten DXF layer names: each its own (varias) or all "Linhas".
void sDefineCamadasInv(bool varias);

// The wheel and the hob as the figure and the tooth section read them from
// the program-wide values, in double: numbers of teeth, modules, radii and
// angles of the wheel and the tool, the profile values of the two stages
// above and the drawing scale of the tool profile.
struct DadosDenteInv {
    double z, mn, r, d0, m0, b0, rb, at0, a0, ap, aK, S0, S0t, hf, rk, hp, hq, pr, s, c0, xc, hc, df;
};
DadosDenteInv fDadosDenteInv();

} // namespace zarv
