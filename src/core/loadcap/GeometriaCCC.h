#pragma once
// The pair of the load-capacity module without its windows: the working
// centre distance and quality (frmDistCent: recommended quality range,
// strength pre-design of the centre distance, the tooth-sum searches of its
// limits and suggestion), the choice of the numbers of teeth (frmNumDentes:
// up to ten pairs that fit the centre distance) and the choice of the profile
// shift (frmDeslocPerf: the sum the centre distance fixes, the limits and the
// suggested split of x1). Every search has a step bound and stops on values
// that are not finite; what the windows show comes from here.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zarv::dialogs {

// --- working centre distance and quality (frmDistCent) -----------------------

// The recommended quality range for the function group (setup line 12) and
// the test group (setup line 13); lines outside the table leave inf and sup.
void sLimitesQualid(uint8_t& inf, uint8_t& sup);

// The strength pre-design of the centre distance (inputs of steps 1 to 9).
struct PreProjetoDistCent {
    float recobrimento = 0;  // overlap-ratio estimate min(4.6 sin beta, 1)
    float yBeta = 0;         // helix factor
    float lg = 0;            // log10 of the load cycles
    float fatorVida = 0;     // YN of the bending line
    float zN = 0;            // pitting life factor (line without pitting)
    float zNEstatico = 0;    // the second pitting value
    float distFlexao = 0;    // A_F, mm
    float distPressao = 0;   // A_H, mm
    float distPenetracao = 0;// a_u: centre distance of the undercut limit, mm
    float sugestao = 0;      // s0, mm
    bool valido = false;     // false: an input of the earlier steps is missing
};
PreProjetoDistCent fPreProjetoDistCent();

// The lowest and the highest working centre distance a tooth sum Z allows
// (profile shifts -0.6..1 on wheel 1, 0..1 on wheel 2) and the working
// pressure angle of the highest.
struct FaixaDistCent {
    float inferior = 0;  // a_lo, mm (0.01 mm, plus 0.01)
    float superior = 0;  // a_hi, mm (0.01 mm down, less 0.01)
    float alfaWSuperior = 0;
};
FaixaDistCent sCalculaDistCentAux(int Z, double mn);

// A candidate tooth sum Z: its working centre distance with the assumed sum
// of shifts, its range and whether it lies within.
struct CandidatoDistCent {
    int Z = 0;
    float distancia = 0;   // a_c, mm
    float alfaWN = 0;      // working pressure angle of the assumed sum
    FaixaDistCent faixa;
    bool admissivel = false;
};
CandidatoDistCent fCandidatoDistCent(int Z);

// Limits and suggestion of the centre distance.
enum class EstadoDistCent : uint8_t {
    Ok,
    DadosIncompletos,  // the pre-design has no finite value (an earlier input missing)
    SemCandidato       // no tooth sum reaches an admissible centre distance
};
struct LimitesDistCent {
    EstadoDistCent estado = EstadoDistCent::Ok;
    PreProjetoDistCent pre;
    float inferior = 0;   // a_min, mm
    float superior = 0;   // a_max, mm
    float sugestao = 0;   // s, mm
    int avaliacoes = 0;   // candidates examined (both searches)
};
LimitesDistCent sLimitesDistCent();
inline constexpr const char* kMsgDistCentDados =
    "Faltam dados das etapas anteriores para o pré-dimensionamento da distância entre centros.";
inline constexpr const char* kMsgDistCentSemSoma =
    "Nenhuma soma de números de dentes atinge uma distância entre centros admissível com estes dados.";

// The quality slider's range: the DIN grades 3 to 12, whatever the
// recommended range (the window's slider and the opening take it so).
inline constexpr int kQualidadeMinDistCent = 3;
inline constexpr int kQualidadeMaxDistCent = 12;

// The suggested quality for the centre distance a: rnd(12 - (n1 a / (u + 1))^0.4 / 16),
// held in the slider's range 3..12.
int fQualidadeSugeridaDistCent(double a);

// The quality slider moved by the user: gQualidade follows its position
// (3..12) at once. The window closed without OK puts back, through the same
// call, the value it found.
void sMoveQualidadeDistCent(int16_t qualidade);

// OK: stores a and the quality (tolerance grade and allowance, the data-box
// text, the pre-design values of the window) and returns the data-box text.
std::string sAplicaDistCent(float a, int qualidade, const PreProjetoDistCent& pre);

// --- numbers of teeth (frmNumDentes) ------------------------------------------

// The split x1 of a sum of shifts held within -0.6..1.2 on both wheels: x1
// capped, then the excess of x2 moved to x1; corrigida when anything moved,
// admissivel when both factors end within the range.
struct DivisaoDesloc {
    float x1 = 0, x2 = 0;
    bool corrigida = false;
    bool admissivel = false;
};
DivisaoDesloc fCorrigeDivisao(float somaX, float x1);

enum class BandeiraNumDentes : uint8_t { Normal, Corrigida, Padrao };

// One option as the table shows it (driving wheel under "zT" and "xT").
struct OpcaoNumDentes {
    float zMenor = 0, zMaior = 0;  // the pair, smaller wheel first
    float somaX = 0;
    float x1 = 0, x2 = 0;          // of the smaller and the larger wheel
    BandeiraNumDentes bandeira = BandeiraNumDentes::Normal;
    std::string textoZT, textoZG, textoSoma, textoXT, textoXG, textoErro;
};
struct OpcoesNumDentes {
    std::vector<OpcaoNumDentes> opcoes;  // 0 to 10
    int padrao = 0;                      // the default option, 1..10; 0 when there is none
    std::array<float, 33> candidatosZ1{}, candidatosZ2{};
    int solucoesFalhas = 0;              // trials left without a finite tooth sum (skipped)
};
// The options for gDistCentros; the program-wide values stay as they were.
OpcoesNumDentes sNumDentes();
inline constexpr const char* kMsgSemNumDentes =
    "Nenhum par de números de dentes atinge esta distância entre centros com deslocamentos admissíveis.";

// An option chosen (its texts as shown): the numbers of teeth, profile
// shifts, ratios, data box and slots; the caller goes on with step 12.
void sEscolheNumDentes(const OpcaoNumDentes& o);
// The previous pair as lblPrevio shows it ("017 / 053"); nothing when slot 131 is empty.
std::optional<std::string> fNumDentesPrevio();
// Whether that text names one of the options shown.
bool fNumDentesPrevioNaTabela(const std::string& previo, const OpcoesNumDentes& t);
// "Prévio": the pair of slots 131 and 132 (shifts and gRelacao left as they are).
void sNumDentesPrevio();
// The ratio zG / zT the data box's row 1 shows after a choice or "Prévio":
// the quotient of the two single-precision numbers of teeth, as gRelacao
// keeps it and the opening shows it again, "#0.000000" (10 / 364 teeth:
// "36.400002").
std::string fTextoRelacaoDentes();

// --- profile shift (frmDeslocPerf) ---------------------------------------------

// True in the pinion-and-rack configuration of the load capacity (setup line 20).
bool fCremalheiraCCC();
// The sum of the shifts for gDistCentros and the numbers of teeth; also the
// working pressure angle and the whole tooth sum it used.
struct SomaXCCC {
    float somaX = 0;
    float alfaWt = 0;
    int16_t somaDentes = 0;
};
SomaXCCC sCalculaSomaX();

struct LimitesDesloc {
    float somaX = 0;
    float inferior = 0, superior = 0;  // factors, two decimals (as shown)
    float sugestao = 0;                // within the shown limits
};
// The limits and the suggestion of x1 for the sum somaX.
LimitesDesloc fLimitesDesloc(float somaX);
// The same for the current pair (the sum 0 for the pinion and rack).
LimitesDesloc fLimitesDeslocAtual();
// A shift factor as the dialog shows it: the factor, or x·mn in mm.
double fDeslocNaUnidade(double fator, bool emMm);

// OK: x1 typed as a factor (emMm false) or in mm; the sum, x2, slots and
// data box (PreencheJanDesloc); the caller goes on with step 13.
void sAplicaDesloc(double valor, bool emMm, float somaX);
// A row of the option table: x1, x2 and perhaps a new centre distance.
void sAplicaLinhaDesloc(float x1, float x2, std::optional<float> novaDistancia);
// x1 and x2 into the data box and the slots (PreencheJanDesloc without the step).
void sPreencheDesloc();
inline constexpr const char* kMsgMudaDistancia =
    "Optando por esta propriedade de engrenamento, a distância entre centros, já introduzida, será alterada para "
    "aquela especificada na coluna aV!\r\rDeseja continuar?";

} // namespace zarv::dialogs
