#pragma once
// The service, lubrication and finish inputs of the load-capacity module
// without their windows: face widths, application factor, bearing
// arrangement, shaft, rim, wheel temperature, lubricant viscosity, flank and
// root roughness, and the required life. Limits, suggestions and the tables
// they come from, and the per-module OK tables of the windows that other
// modules reuse.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/workflow/DialogFrame.h"

namespace zarv::dialogs {

// --- face width (frmLargura) ---------------------------------------------------

struct VarianteLargura {
    bool doisCampos;     // the second field (driven wheel, shaving cutter)
    const char* rotulo1; // wheel labels; null: hidden
    const char* rotulo2;
    bool assistente;     // "&Assistente" shown
    bool observacao;     // lblObs shown
};
// The variant of the current module; "ccc" for any key not listed.
VarianteLargura fVarianteLargura();
// The characters the user may type into each width field (the texts the
// window puts there, the suggestion and the previous values, stay whole).
inline constexpr int kCaracteresLargura = 6;
// The limit texts: "ccc" from the contact width and Int(30 mn) ("###0.000"),
// elsewhere "1" and "1000".
ShownLimits fLimitesLargura();
// The second field's limits: in transversal shaving (`transversal`) the
// shaving cutter is at least 3 mm wider than the workpiece (`largura1`, mm),
// else the box's own.
ShownLimits fLimitesLarguraDoShaving(double largura1, bool transversal);
// The upper limit of the contact width of a pair of normal module mn: Int(30 mn), mm.
float fLarguraMaxima(float mn);
// OK rows: "ccc", "agm", "tol", "Tempo".
std::span<const OkRow> okTableLargura();
// "agm", "tol": the contact width follows the face width; the bearing
// distance and the wheel temperature take their defaults when still 0.
void sPadroesLargura();
// The defaults a width gives to the later steps when they are still 0: the
// bearing distance 1.2 b rounded to 0.1 and the wheel temperature 50 degC.
void sPadraoDistMancais(float largura);
void sPadraoTemperatura();

// --- application factor (frmFatorAplic) -----------------------------------------

// The factor of the shock classes (1..4) of the driven and the driving
// machine, as the field shows it ("1.25"); empty outside 1..4.
const char* fFatorAplicTabela(int movida, int motora);

struct AplicacaoKA {
    const char* texto;
    int8_t motora;  // shock class of the driving machine it sets
    int8_t movida;  // shock class of the driven machine it sets
};
struct CategoriaKA {
    const char* nome;
    std::span<const AplicacaoKA> aplicacoes;
};
// The 39 categories in the order of the list.
std::span<const CategoriaKA> catalogoFatorAplic();

// The hint of a picture beside the sliders (index 0..3 = shock class 1..4).
struct DicaChoque {
    const char* caracteristicas;
    const char* descricao;
};
DicaChoque fDicaChoque(bool motora, int indice);

inline constexpr const char* kMsgFatorAplic = "Não é permitido fator de aplicação menor que 1 ou maior que 3";
inline constexpr const char* kMsgRiscoVibracao = "Existe risco de vibração.\rDeseja diminuir a largura das engrenagens?";
// Ft = 1000 P / v (N) from the regime power and the pitch-line speed; 0 when
// the speed is not known yet.
float fForcaTangencialNominal();
// The line load KA Ft / max(b1, b2) is at most 50 N/mm, and neither width is
// the smallest contact width 0.5 mm.
bool fRiscoVibracao(float ka, float ft, float b1, float b2);

// --- bearing arrangement (frmArranjoFisico) -----------------------------------

struct LimitesNum {
    double inferior = 0;
    double superior = 0;
};
// L: Int(1.07 bmax) .. 150 mn. An arrangement with the offset s (3 to 7)
// takes only a distance that leaves s a value: at least the L whose upper
// limit of s reaches its lower one (5, or twice Int(b1 / 2 + 1.5) for
// arrangement 5, b1 the face width of wheel 1); below it the limits of s
// would cross and no s pass.
LimitesNum fLimitesDistL(float bmax, float mn, int arranjo = 1, float b1 = 0);
// S of the arrangement, for the distance L standing in its field.
LimitesNum fLimitesDistS(int arranjo, float b1, double l);
// The suggestion of L with the limits it is checked against. A suggestion
// that the field's own limits cannot take is not proposed.
struct SugestaoDistL {
    LimitesNum limites;
    std::optional<double> valor;
};
SugestaoDistL fSugestaoDistL(float bmax, float mn);
// Row 31 of the data box: "3 / 0150 / 040".
std::string fTextoArranjo(int arranjo, double l, double s);
inline constexpr const char* kMsgDuasMovidas = "O número de rodas movidas será alterado para duas";
// Arrangement 2 needs two driven wheels: true when the setup had another
// number (lines 4 and 8 become "2" and the setup file is written again).
bool sArranjoDuasMovidas(int arranjo);
// The OK of the arrangement: the arrangement, the bearing distance l and the
// distance s (whole millimetres, halves to even) and slots 26, 70, 71.
void sGravaArranjo(int arranjo, double l, double s);

// --- the boxes whose limits stand fixed ---------------------------------------------

// The application factor KA (frmFatorAplic): 1 to 3.
LimitesNum fLimitesFatorAplic();
// The arrangement's number (frmArranjoFisico's slider): 1 to 7.
LimitesNum fLimitesArranjo();
// The oil's viscosity at 40 °C (frmViscosidade): 32 to 30000 mm2/s.
LimitesNum fLimitesViscosidade();
// The root roughness Rz of each wheel (frmAcabRaiz): 1 to 320 µm.
LimitesNum fLimitesRugosidadePe();
// The required life in hours (frmVida): from the least the mean speed
// allows (fVidaMinima) to 999999.
LimitesNum fLimitesVida(float rotacaoMedia);
// The passive and manual times of the machining time (frmVida in "Tempo"):
// 0 to 1000 minutes.
LimitesNum fLimitesTemposPassivos();

// --- shaft diameter (frmDiamEixo) ------------------------------------------------

struct LimitesDiamEixo {
    double inferior = 0;
    double superior = 0;
    std::optional<double> sugestao;  // "ccc" only
};
// "ccc": dsh from the root and tip diameters of wheel 1, never at or below
// 0 (from kDiamEixoMinimo, without a suggestion, when the root gives no
// diameter); elsewhere the distance to the pitch line of a rack, 2 mn ..
// 100 mn.
LimitesDiamEixo fLimitesDiamEixo();
// The least shaft diameter the box shows above 0 ("#####0.000").
inline constexpr double kDiamEixoMinimo = 0.001;
// The OK in "ccc" after the diameter is stored: the pitch radius of wheel 1,
// the fit (false: press fit "AP", true: sliding "AD"), its text and slot 8.
void sGravaAjusteEixo(bool deslizante);

// --- rim and web (frmDiamAro) ----------------------------------------------------

// Pinion and rack in "ccc": only di1 is asked for.
bool fAroCremalheira();
// Upper limit of a rim inner diameter: max(Int(2a - 0.4mn - da_other - 6.75mn), dsh).
float fDiamAroMax(float a, float mn, float daOutra, float dsh);
// The limits of rim inner diameter `campo` (0 di1 against the mating tip
// da2, 1 di2 against da1): the shaft diameter and fDiamAroMax, each held to
// the three decimals the shaft's box took. The box shows them with
// "#####0.000" on activation and as plain numbers on a field's focus, and
// checks what it shows: seven significant digits of the single would show
// a shaft of 22083.689 as 22083.69, above the assistant's own value.
LimitesNum fLimitesDiamAro(int campo);
// "&Assistente": the shaft diameter, "##0.000".
std::string fSugestaoDiamAro();
// The eleven web thicknesses (0.2 .. 1.2) b2, rounded to 0.1.
std::array<float, 11> fListaBs(float b2);

// --- wheel temperature (frmTemperatura) --------------------------------------------

std::span<const OkRow> okTableTemperatura();

// --- lubricant viscosity (frmViscosidade) ------------------------------------------

enum TipoLub : uint8_t { Graxa = 0, Imersao = 1, Circulacao = 2 };
struct Equivalencia {
    const char* agma;
    const char* iso;
    const char* sae;
    int valor;
    TipoLub tipo;
    uint8_t habilitados;  // bit k: kind k stays enabled
};
std::span<const Equivalencia> tabelaEquivalencias();
// The kind a typed viscosity chooses, and the kinds left enabled.
struct TipoEscolhido {
    TipoLub tipo;
    uint8_t habilitados;
};
TipoEscolhido fTipoPorViscosidade(double viscosidade);
// The kind of the pitch-line speed: below 0.8 m/s grease, up to 12 m/s immersion.
TipoLub fTipoPorVelocidade(float v);
// Suggested viscosity at 40 degC from the ratio, the centre distance and the
// highest speed of the spectrum, on the ISO VG grades; nothing when the
// centre distance or the speed is not known.
std::optional<int32_t> fViscosidadeSugerida(float u, float a, float nmax);
// "Engraxamento", "Imersão", "Circulação" (previous value) and the short
// texts of the data box.
const char* fNomeTipoLub(int tipo);
const char* fNomeCurtoTipoLub(int tipo);

// --- flank and root roughness (frmAcabFlancos, frmAcabRaiz) -------------------------

struct LimitesRugosidade {
    int16_t inferior = 0;
    int16_t superior = 0;
    int16_t sugestao = 0;
};
// By quality 3..12 and module (above 6 mm or not). The lower limit is at
// least 1 um: a zero roughness never reaches the calculation.
LimitesRugosidade fLimitesRugosidadeFlanco(int qualidade, float mn);
const char* fTextoAcabamento(int rz);
// Root roughness suggestion: 30 up to a flank roughness of 16, else that roughness.
int16_t fSugestaoRugosidadePe(int32_t rugosidadeFlanco);

// --- required life (frmVida) -----------------------------------------------------

// 3000 load cycles at the mean speed, at least 1 h, rounded; 1 when the
// mean speed is not known.
int32_t fVidaMinima(float rotacaoMedia);
// Int(8 (8 - EAG)^2.2), the divisor of the sweep's top torque: 578 for an
// EAG of 1 down to 8 for 7. No value where it is no whole number from 1 to
// 32767 (an EAG beyond 7, which no scroll bar gives: the power of a negative
// number is none); the caller takes its error path.
std::optional<int16_t> fFatorExtensao(int extensao);
// The extent of the graphs kept in slot 352, held to 1..7; 4 when empty.
int fExtensaoGuardada();
// The assistant's life: hours per day x years x working days (260 or 364).
int32_t fVidaAssistente(int horasDia, int anos, bool cincoDias);
// The results of the last calculation become the comparison values.
void sGuardaResultadosAnteriores();
// "Tempo": the row of the machining-time data box and its step button.
struct LinhaTempoVida {
    int linha = -1;
    int botao = -1;
};
LinhaTempoVida fLinhaTempoVida();

} // namespace zarv::dialogs
