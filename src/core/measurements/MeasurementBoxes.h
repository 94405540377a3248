#pragma once
// The input dialogs of the tooth-thickness, span and over-ball modules:
// thickness tolerance Tsn (frmTolerEsps), ball diameter (frmEsferas),
// measured dimension over balls (frmMd), the two limit thicknesses
// (frmEspesMaxMin), the two limits of a span or of a dimension over balls
// (frmWMaxMin, frmMMaxMin), and the thickness calculators from a span or a
// dimension over balls (frmSnWk, frmSnMd). Limits, suggestions, stored
// values and OK tables; the windows show them and call these.
//
// Limits and suggestions write scratch values program-wide as they are
// worked out; the windows run them inside a ProvisionalState.
#include <array>
#include <optional>
#include <string>

#include "core/workflow/DialogFrame.h"

namespace zarv::dialogs {

// ---------------------------------------------------------------------------
// Thickness tolerance Tsn (frmTolerEsps).

// Diameter class 1 (below 10 mm) to 11 (above 6300 mm) of the tolerance limits.
int fClasseTolerEsps(double d);
// The tolerance (µm) of class c and series number n (1 for series 21 to 10
// for series 30), as sTolEspessura gives it for that class.
int16_t fTolClasse(int classe, int serie);

struct LimitesTolerEsps {
    double dMin = 0, dMax = 0;      // the two diameters of the limits, mm
    float inferior = 0, superior = 0;  // mm
};
// "Espes": 6 mn and 350 mn / cos 45°; otherwise both |z1| mn / cos β.
LimitesTolerEsps fLimitesTolerEsps();
// Assistant's range in "Espes": the stored range (gSerieAfastamento), or the
// first enabled one when none was chosen (11).
int fFaixaTolerInicial();
// The tolerance of list index 0..9 (series 21..30), mm: "Espes" by the range
// index, the other modules by |gDiamRef1| rounded to whole millimetres.
float fTolerSugerida(int serie, int faixa);
// OK: gTolerEspes, gClasseTolerancia1 (21 + index, 0 for none) and its slot 286.
void sArmazenaTolerEsps(float valor, int serie);
const OkRow* okTolerEsps();

// ---------------------------------------------------------------------------
// Ball (pin) diameter (frmEsferas).

std::string fTituloEsferas();
// Activation: the measuring data of wheel 1 and the range of its balls;
// limits 0.17 and 3 DMmax (crossed where no ball fits: kAlterarEsferas).
struct Limites2 {
    double inferior = 0, superior = 0;
};
Limites2 fLimitesEsferas();
// The slot of the previous value: 84 for the second ball of option 3 of
// "DimM", 83 otherwise.
int fSlotEsferas();
// Assistant: the standard ball for wheel 1 (gDiamEsferaCalc), mm.
float fSugestaoEsferas();
// OK: the value into gDiamEsfera (or gDiamEsfera2, gDiamEsfera 0, for the
// second ball of option 3).
void sArmazenaEsferas(float valor);
const OkRow* okEsferas();

// ---------------------------------------------------------------------------
// Measured dimension over (between) balls (frmMd).

std::string fTituloMd();
// Rounded to 2 decimals; no positive dimension: crossed (kAlterarDimEsferas).
Limites2 fLimitesMd();
const OkRow* okMd();

// ---------------------------------------------------------------------------
// Limit thicknesses of one wheel (frmEspesMaxMin).

// The wheel served: 2 only for the second step of "Jogo" (gRodaMaxMin 2).
bool fRoda2MaxMin();
std::string fTituloEspMaxMin();
// Limits of the lower field; of the upper field given the lower field's value.
// A tooth (space) of no positive thickness: crossed (kAlterarEspMaxMin); in
// "Jogo" the lower limit is never below kMenorMedida.
Limites2 fLimitesEspMaxMinInferior();
Limites2 fLimitesEspMaxMinSuperior(double inferior);
// "&Assistente" ("Jogo"): the suggested lower and upper thickness, neither
// below kMenorMedida.
Limites2 fSugestaoEspMaxMin();
// OK: the two values into the wheel's variables, then sCalculaEspessuraMaxMin.
void sArmazenaEspMaxMin(float inferior, float superior);
int fSlotInferiorEspMaxMin();
int fSlotSuperiorEspMaxMin();
const OkRow* okEspMaxMin();

// ---------------------------------------------------------------------------
// Limits of a span Wq (frmWMaxMin) or of a dimension Mq (frmMMaxMin).

enum class DimMaxMin { W, M };
std::string fTituloMMaxMin();
// The dimensions of the thinnest and thickest tooth the profile shift
// admits (also into the dialog's scratch values), rounded to 3 decimals.
Limites2 fLimitesDimMaxMin(DimMaxMin qual);
// The limits field `campo` of the box shows: the lower value between the
// dimensions of the thinnest and the thickest tooth; the upper one from the
// lower value typed (`inferior`) up to the thickest tooth's (the lower value
// when it lies above it). Worked out in a provisional scope. No positive
// dimension: the lower field's limits cross (kAlterarDimEsferas).
ShownLimits fLimitesCampoDimMaxMin(DimMaxMin qual, int campo, double inferior);
// The two values of "&OK" (W: gWMax lower, slot 206 / gWMin upper, slot 205;
// M: gMMax lower, slot 113 / gMMin upper, slot 112).
void sArmazenaDimMaxMin(DimMaxMin qual, float inferior, float superior);
const OkRow* okDimMaxMin(DimMaxMin qual);
// The profile-shift coefficients the limits are computed with.
Limites2 fFatoresXMaxMin();

// ---------------------------------------------------------------------------
// Thickness calculators (frmSnWk, frmSnMd).

// Where a calculator's result goes: the calling box (gCaixaAtual), the wheel
// whose step is open, the variable and the field "&Ok" fills.
struct DestinoCalculadora {
    bool roda2 = false;        // z2, d2 and wheel 2's variables
    bool minimo = false;       // the lower thickness (gEspessuraMin1/2)
    const char* janela = "";   // the calling box
    const char* campo = "";    // its field
    int indice = -1;           // index of the field, -1 none
};
DestinoCalculadora fDestinoCalculadora();
// The variable a calculation writes.
float& fResultadoCalculadora(const DestinoCalculadora& d);
// The first field of the calling box ("&Cancelar" gives it the focus).
DestinoCalculadora fPrimeiroCampoCalculadora();

struct Calculo {
    std::optional<float> sn;     // rounded to 3 decimals; nothing: refused
    std::string mensagem;        // the refusal
    int campoFoco = -1;          // field to focus on a refusal: 0 the first, 1 the second
};
// "C&alcular" of frmSnWk: k and Wk as typed (an empty text is refused).
Calculo sCalculaSnWk(const std::string& k, const std::string& wk);
// "C&alcular" of frmSnMd: dM and Md as typed.
Calculo sCalculaSnMd(const std::string& dM, const std::string& md);

inline constexpr const char* kMsgSemSn =
    "O valor da Espessura circular normal do dente não foi calculada. Clique no botão Calcular para obter o "
    "resultado.";
inline constexpr const char* kMsgForaLimitesX =
    "O valor está fora dos limites permitidos. Normalmente este erro ocorre, quando o fator de deslocamento do "
    "perfil é incorreto.";

// A box whose every value would be no positive size (a tooth or a space of
// no thickness, a dimension between balls below 0) shows the smallest value
// it can take, 0.001, as its lower limit: its limits cross and its refusal
// names what to change. The shift box admits shifts down to -3 and up to 3
// whatever the pressure angle, so a wheel's tooth (or its space, or the room
// for a ball) may vanish there; balls up to three times the largest suitable
// one may not fit in the wheel.
inline constexpr double kMenorMedida = 0.001;
inline constexpr const char* kAlterarEspMaxMin =
    "o deslocamento de perfil ou os dados da roda (com eles a espessura teórica do dente, ou o vão da roda "
    "interna, não é positiva)";
inline constexpr const char* kAlterarEsferas =
    "o deslocamento de perfil ou os dados da roda (com eles nenhuma esfera de 0,17 mm ou mais cabe no vão)";
inline constexpr const char* kAlterarDimEsferas =
    "o diâmetro das esferas ou os dados da roda (com eles a dimensão entre as esferas não é positiva)";

} // namespace zarv::dialogs
