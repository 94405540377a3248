#pragma once
// Limits, suggestions, derived quantities and OK tables of the boxes of the
// tooth thickness (frmEspessura), the diameter on the flank (frmDiametro),
// the dimension over balls of a member of the conjugate-diameter pair
// (frmDimM), the maximum thicknesses of both wheels (frmEspessuras), the tip
// diameter (frmDiamCab) and the root clearance (frmFolgaRaiz).
//
// The functions read the program-wide values of the current pair. Those that
// the box runs on activation or when a field gets the focus may call library
// routines that write program-wide values: the windows run them inside a
// ProvisionalState and once more, for good, on OK.
#include <cstdint>
#include <optional>
#include <string>

#include "core/workflow/DialogFrame.h"

namespace zarv::dialogs {

// The message that the thickness boxes show for a refused thickness.
inline constexpr const char* kMsgForaLimitesEspessura =
    "O valor está fora dos limites permitidos. Normalmente este erro ocorre, quando o fator de deslocamento do "
    "perfil é incorreto.";
// A calculation the dialog cannot complete.
inline constexpr const char* kMsgGeometriaImpossivel = "Não é possível calcular essa geometria.";

// Tells the user that a limit or value of the dialog could not be computed
// (a solve that did not converge): "Não é possível calcular essa geometria.".
void avisaGeometriaImpossivel();

// Limits and texts shown by a box.
struct Limites {
    float inferior = 0;  // the box's own (unrounded) limits
    float superior = 0;
    std::string texto0;  // lblLimite(0)
    std::string texto1;  // lblLimite(1)
};

// ---------------------------------------------------------------------------
// Tooth thickness Sn of one gear (frmEspessura).

struct CaixaEspessura {
    bool shaving = false;        // the second member of "dce" (the shaving cutter)
    int16_t rodaAtual = -1;      // gRodaAtual to set; -1 leaves it
    const char* titulo = "";     // lblEspesTitulo
    int slot = 169;              // slot of the previous value
    int32_t contexto = 7700;     // help topic
    Limites limites;             // lower shown as 0.001; the computed lower bounds only the suggestion
};
// The lower limit the thickness box shows: the smallest positive thickness
// of three decimals.
inline constexpr double kEspessuraMinimaMostrada = 0.001;
CaixaEspessura caixaEspessura();

// Module "Des": the profile shift the suggestion is based on, from z1:
// x = 1 - z1 sin²αn 3/5 / cos³β, at least -0.6; x > 0 gives
// min(round(min(x + 0.01, 2), 2), 2), otherwise 1e-9.
double deslocSugeridoDes();
// Sn = mn (π/2 + 2 x1 tan αn), raised to the lower and lowered to the upper
// limit, to three decimals.
float sugestaoEspessura(double x1, const Limites& limites);
// The profile shift that gives the thickness sn (module "Des").
float deslocDeEspessura(float sn);
// A thickness must be positive besides lying within the limits shown.
bool espessuraAceita(const std::string& texto0, const std::string& texto1, const std::string& valor);
const OkRow* okEspessura();
// The value written by OK: gEspessura2 for the shaving cutter, gEspessura1 otherwise.
bool okEspessuraSegundoMembro();
// What "&OK" stores: the thickness of the member (the second one where the
// module edits it) and, in "Des", the profile shift it gives.
void sOkEspessura(float sn);

// ---------------------------------------------------------------------------
// Diameter on the flank (frmDiametro).

struct CargaDiametro {
    const char* titulo = "";
    const char* simbolo = "";
    int32_t contexto = 14800;
    bool semAssistente = false;  // "Espes": no suggestion
};
CargaDiametro cargaDiametro();

// Base diameter and the diameter where the flanks of a tooth of normal
// thickness sn meet (Newton's method on the inverse involute, at most 200
// steps, stopping on a non-finite iterate); the transverse pressure angle.
struct PontaDente {
    double inferior = 0;
    double superior = 0;
    double alfaT = 0;
    bool ok = true;
};
PontaDente sCalculaDiamPonta(float sn, float z, float beta);

struct CaixaDiametro {
    Limites limites;
    bool ok = true;                          // false: the pointed tip could not be found
    std::optional<float> fatorAlturaMax;     // "Espes": gFatorAlturaMax for OK
    std::optional<float> alfaT;              // "dce": gAnguloPressaoT for OK
    std::optional<float> sugestao;           // none in "Espes"
    // What to change when the limits cross. In "Espes" the upper limit is
    // the pointed tip of the theoretical tooth of the shift x1: a shift so
    // negative for the teeth and the pressure angle that its flanks meet
    // at or inside the base circle (the lower limit) leaves no diameter.
    const char* alterar = "os valores dos passos anteriores";
};
CaixaDiametro caixaDiametro();
const OkRow* okDiametro();
// What "&OK" stores (a finite value of a box whose limits were computed): the
// diameter and what activation derived for OK.
void sOkDiametro(float valor, const CaixaDiametro& c);

// ---------------------------------------------------------------------------
// Dimension over balls of one member of "dce" (frmDimM).

struct CaixaDimM {
    bool roda = true;  // gEtapaShaving = 1: the wheel; otherwise the shaving cutter
    float mInferior = 0, mSuperior = 0, dmInferior = 0, dmSuperior = 0;
    // What activation derives for the member (written on OK).
    double alfaT = 0, betaB = 0, d = 0, zv = 0;
    // The thickness range the limits come from.
    double snMin = 0, snMax = 0;
};
CaixaDimM caixaDimM();
// The member's normal thickness from M and DM (fSnDeM, external teeth).
float espessuraDeDimM(const CaixaDimM& c, float M, float DM);
// The two fields' limits are taken apart, so M and DM each within its limits
// may give a thickness outside the range the limits come from. OK refuses
// such a pair only when it gives no tooth, or none whose pointed tip the
// diameter box can find (this message); nothing for any other tooth.
std::optional<std::string> recusaDimM(const CaixaDimM& c, float M, float DM);
// What "&OK" keeps for the member: M (gDiamEsferaPar1/2), DM (gDimM1/2), what
// activation derived and the member's thickness. A reopened file runs it again
// from the kept M and DM, since the file holds no thickness of such a member.
void sGuardaMembroDimM(const CaixaDimM& c, float M, float DM);
const OkRow* okDimM();

// ---------------------------------------------------------------------------
// Maximum thicknesses of both wheels (frmEspessuras).

inline constexpr const char* kTituloEspessurasPar = "Espessura circular normal do dente (máxima):";
inline constexpr const char* kTituloEspessurasDesvio = "Espessura circular normal máxima e afastamento:";

// Reference diameter and theoretical thickness of wheel i (0, 1).
double diametroRefRoda(int roda);
float espessuraTeorica(int roda);

// Limits of field `roda` when it gets the focus. Pair layout: the upper limit
// is the theoretical thickness (wheel 2 moved by what field 0 lies below its
// own), the lower limit twice the series "a" allowance below it. Deviation
// layout: the thickness range of the profile-shift range.
struct LimitesEspessuras {
    Limites limites;
    float teorica = 0;      // gEspessuraTeorica of the wheel (pair layout)
    float limiteCalc1 = 0;  // gLimiteCalc1 (pair layout)
    std::string alterar;    // what to change when the limits cross (pair layout)
};
// The gear trains' pair layout offers a thickness above 0 (a thousandth at least): a
// shift so negative that the theoretical thickness is not above it leaves
// no tooth, and the limits cross naming the shift; wheel 2's band, which
// follows wheel 1's field, names that field when its own tooth has room.
inline constexpr double kEspessuraParMinima = 0.001;
inline constexpr const char* kAlterarEspessuraDesloc = "o deslocamento de perfil";
inline constexpr const char* kAlterarEspessuraRoda1 = "a espessura da roda 1";
LimitesEspessuras limitesEspessuras(int roda, bool layoutPar, float campo0);

// The thickness of a series: the theoretical thickness less the series
// allowance at diameter d, with the allowance in µm.
struct EspessuraSerie {
    float afastamento = 0;  // µm
    float teorica = 0;
    float espessura = 0;
    std::string rotulo;     // "e  (- 40 µm)"
};
EspessuraSerie espessuraSerie(int roda, int16_t serie, double diametro);
// Diameter of the allowance that the suggestion takes for wheel 2: d1 in the
// pinion-and-rack set-up of "ccc" and "cgc", d2 otherwise.
double diametroAfastSugestao2();
// Two-character text of a series letter ("e ", "ab", "  " for none).
std::string serieDoisCaracteres(int16_t serie);

struct OkEspessurasRow {
    OkRow row;      // sn labels 1 and 2, step button, slots 169 and 170, next step
    int rkLabel1;   // tool tip radius labels (-1 none: deviation layout)
    int rkLabel2;
};
const OkEspessurasRow* okEspessuras();
// OK's tool-tip radii: for each wheel the largest radius the root allows
// (sRaioCristaMax with the series "a" allowance looked up first), taken where
// gRaioCristaMax asks for it.
void raiosCristaEspessuras();
// The "r. máx" ticks have no record, but a radius a file keeps that is
// exactly the largest the tick gives for the file's thicknesses and roots
// (`maior`), with more than the three decimals a radius is typed with, was
// taken by it: an opening puts the tick back for it.
bool raioDoMaximo(float maior, float raio);
// Whether "r. máx" of the tip radius box was ticked for wheel `roda` (0, 1):
// the thickness box's OK then takes the largest radius for the new thickness.
bool raioMaximoMarcado(int roda);
// What "&OK" stores: both thicknesses, the tool tip radii (slots 154, 155 in
// every layout of a module whose row shows them), the theoretical thicknesses (pair
// layout), the allowance of a series chosen in a list (>= 0; none chosen in
// the layout with the lists: 0), the two series
// (list rows, -1 none) with slots 5, 6 and slots 169, 170. The module's row,
// or null.
struct OkEspessuras {
    float sn1 = 0, sn2 = 0;          // mm
    bool par = true;                 // pair layout
    float afastamento1 = -1, afastamento2 = -1;  // µm, -1: no series clicked
    int16_t serie1 = -1, serie2 = -1;
};
const OkEspessurasRow* sOkEspessuras(const OkEspessuras& ok);

// ---------------------------------------------------------------------------
// Tip diameter and chamfer starts (frmDiamCab): nine cases by module.

// 1 "Tempo" shaping/shaving, 2 "Tempo" hobbing, 3 "Espes", 4 "Des" tip,
// 5 "Des" chamfer start, 6..9 "Diametros" options 8..11; 0 none.
int casoDiamCab();

struct CargaDiamCab {
    const char* titulo = nullptr;   // null keeps "Diâmetro de cabeça:"
    const char* simbolo = "";
    int32_t contexto = -1;          // -1 leaves the help topic
    bool semAssistente = false;
};
CargaDiamCab cargaDiamCab(int caso);

// Pointed-tip diameter of wheel 1 or 2 (z, x); stores the reference diameter
// and the base radius of that wheel (gDiamRef, gRaioBase).
double diamPontaRoda(int roda);
// Hob outside diameter: 10 K rounded to a multiple of 5 mm.
float sugestaoDiamFresa(float mn, int entradas);
// The tip diameter box of the shaved wheel (machining time): its limits
// are taken on a wheel of module 70 and a pressure angle of 0.349 rad (z1
// teeth, helix beta), up to its pointed tip; the reference diameter,
// transverse pressure angle and base radius are those the box stores.
struct PontaRodaShaving {
    float diamRef = 0;
    float alfaT = 0;
    float raioBase = 0;
    double superior = 0;
};
PontaRodaShaving pontaRodaShaving(double z1, double beta);

struct CaixaDiamCab {
    int caso = 0;
    Limites limites;            // shown with "#####0.000"
    float minimoUsual = 0;      // case 4
    float sugestao = 0;
    bool temSugestao = false;
    bool definicao = false;     // frame "Definição" shown
    int slot = -1;              // previous value
    bool ok = true;             // false: a chamfer solver did not converge (case 5)
    const char* alterar = "os valores dos passos anteriores";  // what to change when the limits cross
};
// Runs the activation of the case: writes the program-wide values the case
// derives (gAnguloPressaoT, reference diameters and base radii, the chamfer
// start of case 5).
CaixaDiamCab caixaDiamCab();
const OkRow* okDiamCab();
// The typed value's destination by case (OK).
void guardaDiamCab(int caso, float valor);
// Case 4 warning below the usual tip diameter.
inline constexpr const char* kMsgDiamCabMenor = "O diâmetro introduzido é menor que os utilizados normalmente  ";

// ---------------------------------------------------------------------------
// Root clearance (frmFolgaRaiz): lower max((2a - da2)/3480, 0.05) to two
// decimals, upper min(da2/16, (2a - da2)/16), both shown with "#0.00".
Limites limitesFolgaRaiz();
// What to change when those limits cross (a mating tip small for the centre
// distance: (2a - da2)/3480 above da2/16).
inline constexpr const char* kAlterarFolgaRaiz =
    "o diâmetro de cabeça da roda conjugada ou a distância entre centros (a folga vai de (2a - da2) / 3480 até da2 / 16)";
// What "&OK" stores: the clearance (slot 93).
void sOkFolgaRaiz(float folga);

} // namespace zarv::dialogs
