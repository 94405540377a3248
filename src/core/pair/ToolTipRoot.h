#pragma once
// Limits and suggestions of the tool tip radius box (rk1, rk2) and of the
// root diameter box (df1, df2 or the rack's root-line offset J), and the test
// of a tip radius against a root diameter. They read the pair's program-wide
// values; the library routines they call (largest tip radius, root-diameter
// limits) renew their own scratch values, nothing else is written; what the
// root diameter box's "&OK" stores is sOkDiamPes.
#include <array>
#include <string>

#include "core/workflow/RackSetUp.h"

namespace zarv::dialogs {
inline constexpr const char* kMsgGeracaoImpossivel = "Não é possível gerar esta geometria.";
inline constexpr const char* kMsgRaioAlterado = "O raio da ferramenta será alterado para atender o diâmetro de pé requerido.";
inline constexpr const char* kMsgDiamUtilPeInalcancavel = "Não é possível alcançar o diâmetro útil de pé.";
} // namespace zarv::dialogs

namespace zarv::dialogs {

// Wheel 2 is a rack (the one test, shared with the tolerances).
using workflow::rackSetUp;

// --- tool tip radius
struct TipRadiusLimits {
    float rootDefault = 0;  // df leaving 0.25 mn of clearance to the mating tip, mm
    float largest = 0;      // largest tip radius the geometry allows (0 when none), mm
    float lower = 0;        // 0
    float upper = 0;        // the larger of the largest radius and the previous one, mm
    float allowanceTerm = 0; // tool allowance / cos αn, mm
};
// Wheel 1 is tested with the thickness sn1 + 2 pr1/cos αn, wheel 2 with
// sn2 - pr2/cos αn.
TipRadiusLimits tipRadiusLimits(int wheel, float previousRadius);
// The largest tool tip radius of the rack and pinion: the full radius of a
// tool tooth of half the pitch at its reference line, (π mn / 4) cos αn /
// (1 - sin αn), three decimals (its tip line at the reference line; a
// deeper tooth carries less). Its radius box offers no more, for either member.
float raioCristaCremalheiraMax(float mn, float alfaN);
// "&OK" of the tip radius box: gFatorRaioCrista1/2 := tool allowance / cos αn,
// the term the thickness box of both wheels adds when it recomputes "r. máx".
void gravaFatoresRaioCrista();
// What "&OK" of the tip radius box stores: rk1, rk2 (in "cgc" and "jdr" also kept as
// the box took them, gRaioCristaCaixa1/2, which the root and thickness steps
// do not move), whether each may be raised to the largest radius (gRaioCristaMax,
// -1 yes), the upper limits of both focuses and, last, gravaFatoresRaioCrista.
void sOkRaiosCrista(double rk1, double rk2, bool max1, bool max2, float limite1, float limite2);
// "&Assistente": |0.2 mn| to one decimal (halves to even), at most the largest radius.
float tipRadiusSuggestion(float mn, float largest);

// --- root diameter
struct RootLimits {
    float lower = 0, upper = 0;   // diameters, or offsets J in the rack set-up, mm
    float rootDefault = 0;        // default root diameter (rack and pinion: virtual root line), mm
    // False when the wheel has no root above 0: the root leaving no clearance
    // to the mating tip and the deepest cut both lie at or below 0 (the
    // mating tip reaches past the wheel's centre: a pinion of few teeth and a
    // shift far below 0), or the wheel's own tip does. The box then takes no
    // value: "Não é possível calcular essa geometria." (kMsgGeometriaImpossivel).
    bool ok = true;
};
RootLimits rootDiameterLimits(int wheel);
// The value "&Assistente" writes for a dedendum profile (II: 5/4 mn, I: 7/6 mn).
float rootDiameterSuggestion(int wheel, bool perfilII);
// Largest tip radius that cuts the root diameter df of a wheel (0 when none),
// df taken as the root box stores it (single precision).
float largestRadiusForRoot(int wheel, double df);
// A tip radius fits the largest one when it is not above it rounded to three
// decimals (both singles: a radius typed as that rounded value fits).
bool radiusFits(float radius, float largest);
// Leaving a root-diameter field in "cgc": the tool tip radius of that wheel
// is tested against the default root diameter of the field (the one its
// focus works out, not the typed text). No radius at all: wheel 1 "Não é
// possível gerar esta geometria." (false: the handler ends there), wheel 2
// "Não é possível alcançar o diâmetro útil de pé." and the largest radius
// taken as 0. A radius above the largest one (three decimals): "O raio da
// ferramenta será alterado para atender o diâmetro de pé requerido.", the
// radius (gRaioCrista1/2) reduced and shown in label 12/13 of frmCGC; slots
// 154 and 155 wait for "&OK". gLimiteCalc2 keeps the largest radius. Any other
// module: nothing.
bool sTesteRaioAoSairDiamPe(int wheel);
// The test of sTesteRaioAoSairDiamPe without its messages, label and radius:
// what it finds for the wheel (gAfastamentoSup and gLimiteCalc2 are written
// as the box writes them). Any module but "cgc": nothing found, nothing written.
struct RaioAoSairDiamPe {
    bool semRaio = false;  // no radius cuts the default root (the wheel's message)
    bool segue = true;     // false: wheel 1 without any radius, the handler ends there
    bool reduz = false;    // the radius in force is above `maior`: it becomes `maior`
    float maior = 0;       // the largest radius (0 for wheel 2 without any)
};
RaioAoSairDiamPe fRaioAoSairDiamPe(int wheel);
// The profile frame's "Ok": slot 362 takes the dedendum profile of wheel 1,
// as "&OK" writes it.
void sOkPerfilDedendum();
// The root diameter of the rack from its root-line offset J.
struct RackRoot {
    float linha;    // virtual root diameter mn zn2 + 2 J
    float refAux;   // reference diameter of the rack z2 mn / cos b
    float df2;      // root diameter refAux + 2 J
};
RackRoot rackRootFromOffset(float offset);
// The root-line offset J of the rack from its root diameter (the inverse).
float rackOffsetFromRoot(float df2);
// The offset J as its box took it (three decimals) from the root diameter a
// file keeps: the one whose root diameter is df2 itself, nearest the
// inverse (df2 is some 2 z2 mn wide in single precision, so the inverse is
// off by up to a unit of its last place); the inverse to three decimals
// where none gives df2.
float rackOffsetAsTyped(float df2);
// The warning shown when a radius is refused ("roda 1." / "roda 2.").
std::string rootRadiusWarning(int wheel);
// What "&OK" of the root diameters stores once both tool tip radii passed:
// df1, df2 (the rack's from its offset `second`, kept as gDiamPeAux with its
// root line and reference diameter; otherwise `second` itself), the radii
// (slots 154, 155 where the module shows them), slot 353 and the dedendum
// profiles (362, 363).
void sOkDiamPes(double df1, double second, bool rack, const RackRoot& rr, const std::array<float, 2>& radius);

} // namespace zarv::dialogs
