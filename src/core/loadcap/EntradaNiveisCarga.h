#pragma once
// The load-spectrum input (frmccc4) without its window: up to six rows of
// speed n, power N and share U; the limits of each box, the check of the
// shares as they are entered, the histogram (bars by power and share over the
// equivalent share of the determining level), the previous spectrum of the
// project record, the check of OK and what it stores.
#include <array>
#include <optional>
#include <string>

namespace zarv::loadcap {

// kW in one cv. The conversions work in double precision with this literal
// and hold the result in single precision (a power, a limit).
inline constexpr double kCvParaKw = 0.735497;

struct LinhaEspectro {
    float rotacao = 0;     // n, rpm
    float potencia = 0;    // N, in the configured unit (kW or cv) as typed
    float utilizacao = 0;  // U, percent
};
using Espectro = std::array<LinhaEspectro, 6>;

// Limits of a box, as numbers and as the window shows them.
struct LimitesCaixa {
    float inferior = 0;
    float superior = 0;
    std::string textoInferior;
    std::string textoSuperior;
};
// Speed of any row: 0.1 to 50000 rpm, 500 with pinion and rack.
LimitesCaixa fLimitesRotacao(bool cremalheira);
// Power of a row whose speed is n: 0.01 kW up to the power of 2 500 000 N m
// at n (at most 10000 kW); in cv both divided by 0.735497.
LimitesCaixa fLimitesPotencia(float n, bool cv);
// The limits of the speed and the power box of every row as the table holds
// them now (the power by its row's speed). The window works them out when it
// opens and whenever a box is filled (typed, "Prévio", the assistant, the
// power from a torque), so a box that never had the focus is checked against
// its own limits, not against none.
struct LimitesLinha {
    LimitesCaixa rotacao;
    LimitesCaixa potencia;
};
std::array<LimitesLinha, 6> fLimitesLinhas(const Espectro& e, bool cremalheira, bool cv);
// The power of a row has no limits while the row's speed is missing: the
// message that names the row (0 to 5 as rows 1 to 6).
std::string fMsgRotacaoFaltando(int linha);
// The upper limit of a share box: 100 minus the sum of the six shares, as text.
std::string fLimiteUtilizacao(const Espectro& e);

inline constexpr const char* kMsgRotacao =
    "Rotação fora dos limites permitidos. O Assistente poderá ser utilizado somente com o cursor na primeira linha";
inline constexpr const char* kMsgPotencia =
    "Valor de N fora dos limites permitidos. O Assistente poderá ser utilizado somente com o cursor na primeira linha";
inline constexpr const char* kMsgUtilizacao =
    "O valor está fora dos limites permitidos. O Assistente poderá ser utilizado somente com o cursor na primeira linha";
inline constexpr const char* kMsgSoma100 = "A soma dos percentuais de utilização deve atingir 100%";
inline constexpr const char* kMsgSomaExata = "A somatoria dos percentuais deve ser exatamente 100";
inline constexpr const char* kMsgSemLinha =
    "Introduza ao menos uma linha com rotação, potência e percentual de utilização maiores que zero.";

// The check on leaving the share box of row r (the shares already rounded to
// whole percent): the running sum of rows 0 to r.
struct VerificacaoUtilizacao {
    int recusada = -1;       // the row whose share is refused (emptied), -1 none
    bool atingiu100 = false; // the running sum reached exactly 100
    int k = 0;               // the rows the sum went through
};
VerificacaoUtilizacao fVerificaUtilizacao(const Espectro& e, int r);

// The histogram in the picture box's twips: each bar on the base line
// y = 1554, the reference power 1508 high, the shares spanning 2400.
struct Histograma {
    struct Barra {
        float esquerda = 0, topo = 0, altura = 0, largura = 0;
        bool marcador = false;  // the row marker beside the table
    };
    std::array<Barra, 6> barras;
    float larguraEquivalente = 0;  // the rectangle of the equivalent share
};
// The histogram's own copies of power and share; k: the rows the reference
// power covers; padrao: -1 after the assistant (consumed here).
struct CopiasHistograma {
    std::array<float, 6> potencia{};
    std::array<float, 6> utilizacao{};
};
// Draws row `indice` into the copies and computes the histogram. The
// reduction of the spectrum it needs runs without changing the program-wide
// values.
Histograma fHistograma(const Espectro& e, CopiasHistograma& copias, int indice, int k, int16_t& padrao);

// The previous spectrum of the project record (slots 148.., 124.. or 364..
// in cv, 188..) and the rows the saved shares fill (up to the one that
// completes 100); the stored largest and mean speed (slots 164, 165).
struct EspectroPrevio {
    Espectro linhas;
    int linhasPreenchidas = 6;
    float maxEspectro = 0;
    float rotacaoMedia = 0;
};
EspectroPrevio fEspectroPrevio(bool cv);

// The row of the assistant: 1800 rpm, 1, 100 % (with pinion and rack 100 rpm,
// only when the speed box of row 1 is empty).
std::optional<LinhaEspectro> fLinhaAssistente(bool cremalheira, bool rotacao1Vazia);
// "&Assistente" taken: the histogram is drawn as the assistant's
// (gHistogramaPadrao -1) and its row is returned.
std::optional<LinhaEspectro> sAssistenteEspectro(bool cremalheira, bool rotacao1Vazia);
// The power box of a row got the focus: the row frmNfT fills.
void sLinhaEspectroFocada(int linha);
// frmNfT's OK: the power it calculated (none without "C&alcula") into the
// row of the focused power box (rows past the sixth are the sixth); returns
// the power that row holds.
float sOkNfT(std::optional<float> potencia);

// The check of OK: nothing when it passes; otherwise the message and the box
// (row, column 0 speed, 1 power, 2 share) to empty and focus.
struct ErroEspectro {
    const char* mensagem;
    int linha;
    int coluna;
};
std::optional<ErroEspectro> fErroOkEspectro(const Espectro& e, bool cremalheira, bool cv);

// OK: the arrays, the powers in kW, the slots, the reduction, the largest and
// mean speed (or the stored ones of "Prévio"), gParcelaTempo. Returns the
// data-box text of the equivalent share ("##0%").
std::string sGravaEspectro(const Espectro& e, bool cv, const std::optional<EspectroPrevio>& previo);

// frmNfT: the power of a spectrum row from a torque T (N m, or kgf m) at the
// row's speed n, in the configured unit, rounded to two decimals.
float fPotenciaDoTorque(float torque, bool kgfm, float rotacao, bool cv);
inline constexpr const char* kMsgTorqueVazio = "Introduza um valor para o Torque";

} // namespace zarv::loadcap
