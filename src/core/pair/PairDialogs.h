#pragma once
// Limits, suggestions and derived quantities of the input dialogs of the
// pair geometry: numbers of teeth, profile shifts, sum of shifts, centre
// distance and meshing property. Each function reads the program-wide
// values it names and writes none (the dialogs write on OK).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zarv::dialogs {

// A field's limits and the mask they are shown with.
struct LimitesCampo {
    double inferior = 0;
    double superior = 0;
    const char* mascara = "##0.000";
};

// ---------------------------------------------------------------------------
// Centre distance for a sum of profile shifts (double precision from the
// single-precision values): inv alpha wt = inv alpha t + 2 * sum * tan alpha n
// / (z1 + z2); alpha wt = the inverse involute (a negative argument gives 0),
// kept in single precision; a = (z1 + z2) * mn / 2 / cos beta * cos alpha t /
// cos alpha wt.
float fDistCentrosDaSoma(double soma, double z1, double z2, double mn, double alfaN, double alfaT, double beta);
// alpha t = atan(tan alpha n / cos beta), kept in single precision.
float fAlfaTransversal(double alfaN, double beta);

// The value of base variator 1, 2 or 3 of a stepped variator (null for another number).
float* fValorDoVariador(float& grupo1, float& grupo2, float& grupo3, int variador);

// ---------------------------------------------------------------------------
// Number of teeth (frmZ).

// True when the module shows both fields (the previous-value button uses the same list).
bool fZDoisValores();
// Captions, title and help topic set on activation.
struct AtivacaoZ {
    bool segundoCampo = true;      // txtZ(1) and lblZTexto2 shown
    bool rotulo1Visivel = true;    // lblZTexto1 shown
    bool alteraCampos = true;      // false: the visibility stays as it was
    std::optional<std::string> rotulo1;  // caption of lblZTexto1
    std::optional<std::string> rotulo2;  // caption of lblZTexto2
    std::optional<std::string> titulo;
    std::optional<int32_t> ajuda;  // gContextoAjuda
    bool transmissaoIgual = false; // the module counts as one wheel: gTipoTransmissao := 1 (on OK)
    bool voltar = false;           // "&Voltar" shown
};
AtivacaoZ fAtivacaoZ();
// Limits of field i with z1 the number typed in the first field.
LimitesCampo fLimitesZ(int campo, double z1);

// The division wheel list of the chosen machine: teeth and availability.
struct RodaDivisora {
    int dentes = 0;
    bool disponivel = true;
};
// Prime test of the change gears (gear-train kind 3). primoAnterior is
// gPrimo before the test (kept when the divisor range is empty); the wheel
// list is absent when no machine list is open.
struct StatusPrimo {
    int16_t primo = 0;          // gPrimo: -1 prime, 0 composite
    uint8_t disponivel = 1;     // gPrimoDisponivel
    std::string rotulo;         // lblPrimo
    std::string texto;          // gTextoPrimo
};
// gTextoPrimo of a decided status ("Nº composto ", "Nº primo disp. ",
// "Nº primo indisp. "); empty for a status no test decided (a composite
// number is always available).
std::string fTextoPrimo(int16_t primo, uint8_t disponivel);
StatusPrimo fTestePrimo(double z1, int16_t primoAnterior, const StatusPrimo& anterior, int16_t zMinDiv,
                        int16_t zMaxDiv, const std::optional<std::vector<RodaDivisora>>& rodas);
// Whether the dialog judges the number of teeth (the change gears: "jdr",
// gear-train kind 3).
bool fZTestaPrimo();
// What the prime test of OK starts from: the status the dialog holds (its
// last test, or the program's on opening), kept where the test decides
// nothing, and the chosen machine's division wheels.
struct EntradaPrimo {
    StatusPrimo anterior;
    std::optional<std::vector<RodaDivisora>> rodas;
};

// What the OK action of frmZ stores before its module table.
struct ValoresZ {
    float z1 = 0;
    float z2 = 0;
    std::optional<float> relacao;  // gRelacaoPar when it changes
    std::optional<StatusPrimo> primo;  // the status OK decided (change gears)
};
ValoresZ fValoresZ(double z1Texto, double z2Texto, float z2Atual);
// What "&OK" stores: the equal transmission (when the module's load asked for
// it), z1, z2 and the ratio of fValoresZ, for the change gears the prime
// status of z1 as confirmed (the test runs here, however the field was left:
// gPrimo, gPrimoDisponivel, gTextoPrimo, slots 400, 409) and, in "ccc", the
// ratio in slot 161. Returns the teeth written and the status decided.
ValoresZ sOkZ(bool transmissaoIgual, double z1Texto, double z2Texto, const EntradaPrimo& primo);

// ---------------------------------------------------------------------------
// Profile shift (frmX).

bool fXDoisValores();
// The lowest shift the shift box ever shows as its lower limit.
inline constexpr double kDeslocMinimo = -3;
struct LimitesX {
    LimitesCampo calculo;     // the range check
    LimitesCampo recomendado; // shown only
    float alfaT = 0;     // gAnguloPressaoT of this focus
    float d1 = 0;        // gDiamRef1
};
// With x1 (the first field's value, for field 1 of a pair) the lower limit of
// x2 also keeps x1 + x2 above fSomaDeslocMinima.
LimitesX fLimitesX(int campo, std::optional<double> x1 = std::nullopt);
// The smallest sum x1 + x2 the pair can mesh with: inv alpha wt = 2 (x1 + x2)
// tan alpha n / (z1 + z2) + inv alpha t stays above 0 (a sum at or below
// -inv alpha t (z1 + z2) / (2 tan alpha n) leaves no working pressure angle);
// the next three-decimal value above it, as the limits show it.
double fSomaDeslocMinima();
// The suggestion for field i: the text and the value of gDeslocPadrao; alfaN
// is the pressure angle used (20 degrees when it is still 0).
struct SugestaoX {
    std::string texto;
    float padrao = 0;
    float alfaN = 0;
};
SugestaoX fSugestaoX(int campo, const std::string& textoX1);
// The working centre distance of the pinion and rack of the gear trains.
float fDistCentrosX(float x1, float x2, float alfaT);

// The meshing property chosen (frmPropriedade): "&OK" stores the row's
// property number, sum of shifts, x1, x2 and centre distance as the row shows
// them (slots 143, 39, 40, 64, 173).
struct LinhaPropriedade {
    double propriedade = 0, somaDesloc = 0, x1 = 0, x2 = 0, distCentros = 0;
};
void sOkPropriedade(const LinhaPropriedade& l);
// What "&OK" stores: the suggestion's standard shift and pressure angle (when
// one was asked for), the limits of the last focus (gAnguloPressaoT, d1, the
// lowest shift), x2 (two-value modules) and x1, the virtual teeth, the working
// centre distance ("cgc", "DistCen"; kind 6 of "jdr" from the rack's formula)
// and slots 39, 40.
void sOkX(const SugestaoX* sugestao, const LimitesX* foco, double x1, double x2);

// ---------------------------------------------------------------------------
// Sum of profile shifts (frmSomaX).
inline constexpr LimitesCampo kLimitesSomaX{-3, 6, "###0.000"};
// The limits shown: kLimitesSomaX, the lower one raised to fSomaDeslocMinima.
LimitesCampo fLimitesSomaX();
// The suggested sum s1 + s2 (each 1e-9 when its wheel needs no shift).
float fSugestaoSomaX();
// What "&OK" stores: the suggestion's standard shift (when one was asked
// for), the sum, the virtual teeth, x1 and x2 divided from the sum and the
// working centre distance of the sum.
void sOkSomaX(std::optional<float> padrao, double soma);
int fSlotSomaX();  // 173, 39 in "DistCen", -1 without a slot

// ---------------------------------------------------------------------------
// Centre distance (frmDistC).
LimitesCampo fLimitesDistC();
int fSlotDistC();
bool fDistCSemSugestao();
// The suggestion: the value and, for the gear trains, the eight preferred
// values (empty otherwise) and the module they were computed with.
struct SugestaoDistC {
    double valor = 0;
    std::vector<double> preferenciais;
    std::optional<float> modulo;   // gModuloNormal := this (base variator's module)
    std::optional<float> z2;       // gNumDentes2 := z1 when it was 0
};
SugestaoDistC fSugestaoDistC();
// Working pitch diameters for the centre distance a: dw1 = 2a/(u + 1), dw2 = u dw1, u = z2/z1.
std::array<float, 2> fDiamPrimitivos(float a);
// What "&OK" stores: the suggestion's teeth and module (when one was asked
// for), a, and by module: "cgc" the sum of shifts divided (slots 173, 39,
// 40), the base variator's group of "jdr" kind 5, the pinion and rack's ac
// and zero backlash (`semFolga`, slot 350), the working pitch diameters where
// the module shows them.
void sOkDistC(const SugestaoDistC* sugestao, float a, bool semFolga);

// ---------------------------------------------------------------------------
// Meshing property (frmPropriedade).
int fSlotPropriedade();  // 143 in "cgc", "DistCen", "DeslPerfil", else -1
// A previous proposal number that has a row (1 to 11).
std::optional<int> fPropriedadePrevia();

} // namespace zarv::dialogs
