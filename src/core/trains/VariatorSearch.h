#pragma once
// The stepped speed variators (gear-train kind 5) after their inputs: the
// search of the pair ratios over a band and the teeth and profile shifts of
// every pair of each combination kept, the speeds of one solution with the
// pairs each speed engages, and the pair menu that hands one pair of the
// solution on to its complete calculation.
//
// Pairs are numbered 1..P through the groups ("1º VB", "2º VB", "3º VB") in
// order; a pair runs from its driving wheel T to its driven wheel V and its
// ratio is u = zV / zT.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/state/SolucaoVariador.h"
#include "core/trains/SetupJDR.h"

namespace zarv::trains {

// --- the types ----------------------------------------------------------------

// Pairs of each group of type `tipo` (0 for a group the type lacks); any
// other type gives no groups.
std::array<int, 3> fParesPorGrupo(int tipo);
int fNumeroGrupos(int tipo);
int fNumeroPares(int tipo);    // P: 2, 3, 4, 5, 5, 6, 6, 7, 7, 7
int fNumeroMarchas(int tipo);  // N: 2, 3, 4, 6, 6, 8, 9, 12, 12, 12
// The group 1..3 of pair p (1..P) of the type; 0 outside.
int fGrupoDoPar(int tipo, int par);

// The order in which the groups change from one speed to the next (groups
// 1..3, the one that changes at every speed first) for the network letter;
// no value for a letter the type does not offer. Types 0 and 1 ignore it.
std::optional<std::vector<int>> fOrdemTroca(int tipo, const std::string& rede);
// The exponent of the step ratio between the pairs of each group (1-based
// by group; 0 for a group the type lacks): the product of the pairs of the
// groups that change more often.
std::optional<std::array<int, 3>> fExpoentes(int tipo, const std::string& rede);

// --- the search -----------------------------------------------------------------

// The data of one group: normal module (mm), normal pressure angle, helix
// angle (rad) and centre distance (mm).
struct DadosGrupo {
    float modulo = 0;
    float pressao = 0;
    float helice = 0;
    float distCentros = 0;
    bool operator==(const DadosGrupo&) const = default;
};

// The inputs of the search as the variator dialogs stored them.
struct EntradaVariador {
    int tipo = 0;
    std::string rede;
    int16_t rotacaoEntrada = 0;
    int32_t rotacaoSaidaMax = 0;
    float razao = 0;  // step ratio phi
    std::array<DadosGrupo, 3> grupos{};
    bool operator==(const EntradaVariador&) const = default;
};
EntradaVariador fEntradaVariador();

// The band of pair ratios from the scroll-bar values: "Ampliação máxima"
// value / 4 (1 to 4), "Redução máxima" the value (1 to 9), each read back
// from its "0.00" text.
inline constexpr int kAmpPadrao = 2, kRedPadrao = 4;
std::string fTextoAmpliacao(int valor);
std::string fTextoReducao(int valor);

// The values the band is run over: from min by (max - min) / 20 in single
// precision while not above max; a band of zero width is one value.
std::vector<float> fValoresFaixa(float minimo, float maximo);

// One candidate of the tooth search of a pair.
struct CandidatoDentes {
    int16_t zT = 0, zV = 0;
    float xT = 0, xV = 0;
    float u = 0;
    float chave = 0;  // |xT + xV|
};

// The shifts of a split kept within -1..2 (xT first, then xV, the excess of
// xV moved to xT); no value when they cannot be.
struct Deslocamentos {
    float xT = 0, xV = 0;
};
std::optional<Deslocamentos> fLimitaDeslocamentos(float somaX, float xT);

// The tooth search of the pairs of one group: the real tooth sum of each of
// the 100 targets of the sum of shifts (8.0 down to -1.9) is solved once; a
// ratio then only rounds the teeth and splits the shifts. Construction and
// `candidatos` make the group the current pair (module, angles, centre
// distance), as the search of each pair does.
class PesquisaDentesGrupo {
public:
    explicit PesquisaDentesGrupo(const DadosGrupo& g);
    // Every candidate of ratio u in the order of the targets.
    std::vector<CandidatoDentes> candidatos(float u) const;
    // The chosen candidate (the first with the smallest |xT + xV|, below 4);
    // a pair without teeth when none qualifies.
    ParVariador escolhe(float u) const;

private:
    DadosGrupo g_;
    std::array<float, 100> soma_{};   // real tooth sum of each target
    std::array<bool, 100> valida_{};  // the sum is a finite number
};

// The chosen one of a list of candidates: index of the first with the smallest
// key below 4; no value when none qualifies.
std::optional<size_t> fEscolheCandidato(const std::vector<CandidatoDentes>& c);

enum class ErroVariador {
    Nenhum,
    SaidaZero,     // the highest output speed is 0: no ratio can be formed
    RedeInvalida,  // the stored network is not one the type offers
    TipoInvalido,
};
inline constexpr const char* kMsgSemJogoVariador =
    "Não existe nenhum jogo de rodas que satisfaça as condições exigidas!";
inline constexpr const char* kMsgSaidaZero = "A rotação de saída máxima deve ser maior que zero.";
inline constexpr const char* kMsgRedeInvalida = "A rede de arranjo não pertence ao tipo do variador.";

struct BuscaVariador {
    std::vector<std::vector<ParVariador>> solucoes;  // P pairs each, in the order of acceptance
    ErroVariador erro = ErroVariador::Nenhum;
    bool interrompida = false;  // stopped by the caller
    int valoresExternos = 0;    // outer values run
};

// Called after each outer value x of the run (the window sets its progress and
// serves "&Parar" there); false stops the search with the rows found so far.
using ProssegueVariador = std::function<bool(float x)>;

// The search over the band min..max. It leaves the last pair searched as the
// current pair (gRelacaoPar, module, angles, centre distance).
BuscaVariador fPesquisaVariador(const EntradaVariador& e, float minimo, float maximo,
                                const ProssegueVariador& prossegue = {});

// The pair ratios of one combination (pairs in order) for first ratios of the
// groups f1, f2, f3; exposed for the tests of the networks.
std::vector<float> fRazoesCombinacao(int tipo, const std::array<int, 3>& expoentes, float phi, float f1, float f2,
                                     float f3);

// The texts of one row of the solutions grid: the row number, then for each
// pair zT, zV ("000"), xT, xV, u ("0.000"); "---" in the five cells of a pair
// without teeth.
std::vector<std::string> fTextosSolucao(int numero, const std::vector<ParVariador>& pares);
// The header texts of the solutions grid for P pairs ("Nº", "z1T", "z1V", ...).
std::vector<std::string> fCabecalhoSolucoes(int pares);

// --- the speeds of one solution --------------------------------------------------

// Rows 1..N of the speed grid: speed number (N first), whole output speed,
// step from the row above ("---" in row 1 and below a speed of 0) and the
// engaged pairs ("1,3,6"). No value when the type is invalid, a pair of the
// type has no teeth, or the network is not one the type offers.
std::optional<std::vector<std::array<std::string, 4>>> fRotacoesVariador(int tipo, const std::string& rede,
                                                                         int16_t rotacaoEntrada,
                                                                         const std::vector<ParVariador>& pares);
// The engaged pairs of each row (N rows, one pair per group, ascending).
std::optional<std::vector<std::vector<int>>> fParesEngrenados(int tipo, const std::string& rede);

// A click on solution row `linha` (1-based): the solution into the state, the
// speeds when it has them (true then), the row into slot 343, gParVariador
// := 0, Print as the module's reports allow. The previous row of the pair
// menu (gLinhaPrevia, slot 275) is not touched.
bool sEscolheSolucao(int linha, const std::vector<ParVariador>& pares);
// The band changed or the window opened again: no solution and no speeds
// shown, nothing to save or print, no row chosen in the file.
void sLimpaSolucao();
// The solution row the project record keeps as clicked (slot 343, 1-based;
// 0 when none): an opened variator clicks it again after its search.
int fLinhaEscolhidaGuardada();
// The end of a search that listed solutions: the band it ran over into its
// slots (159, 160) and the result counts as shown (Save, Save as and Print
// enabled; Print only once a solution is chosen).
void sFimPesquisaVariador();
// The scroll-bar values of a band (gRelacaoMinPar, gRelacaoMaxPar): the
// search of an opened file runs over the band it was saved with; a value
// outside the bars gives their default.
int fValorAmpliacao(float minimo);
int fValorReducao(float maximo);

// --- the pair menu -------------------------------------------------------------------

// The caption of pair p: " Par nº p (zV/zT) " with the teeth as the grid shows
// them, the driven wheel first.
std::string fLegendaPar(int par, const ParVariador& p);
// The pair menu's "&Ok" with pair p (1..P) of the solution in the state: the
// type's data box shows the rows of the pair calculation, the pair and its
// group become the current pair (teeth and shifts as the grid shows them), the
// slots, the options into "ArqSetupJDR5.txt" and the status bar, gParVariador,
// then the first step of the pair calculation. False (nothing done) when the
// pair has no teeth or lies outside the solution.
bool sOkParVariador(int par, const OpcoesJDR& opcoes);
// "Processar": the band of pair ratios the search runs over (the two
// scroll values as shown), gRelacaoMinPar and gRelacaoMaxPar.
void sFaixaRelacaoPar(float minimo, float maximo);
// The pair menu opens: the row of the chosen solution becomes the previous
// row (gLinhaPrevia, slot 275).
void sLinhaPreviaVariador();
// The first step of the pair calculation of the type: 8, 12 or 16.
int16_t fPassoCalculoPar(int tipo);

} // namespace zarv::trains
