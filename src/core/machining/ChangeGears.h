#pragma once
// Change gears of a gear hobbing machine: the ideal ratios of the division and
// differential trains, the increments of a prime tooth number that the
// division list cannot produce, and the search of the wheel lists for the
// sets z1/z2 x z3/z4 that reproduce a ratio within a bound.
//
// A run is one core call with a stop flag; the result window passes
// callbacks, called once per value of z1 and, before that, while the search
// pairs its z3/z4 (about a millisecond of work apart at the widest list),
// that show the progress and yield to its event loop (at most every 15 ms),
// and sets the flag when "&Parar" is pressed.
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/pair/PairDialogs.h"
#include "core/machining/MachineDatabase.h"

namespace zarv::machining {

using Quantidades = std::array<int16_t, 401>;

struct JogoRodas {
    int16_t z1 = 0, z2 = 0, z3 = 0, z4 = 0;
    double erro = 0;  // |z1/z2 z3/z4 - u|
};

// The machine's z1+z2 and z3+z4 of a train (0: free) and the rules
// (0 equal, 1 smaller, 2 larger).
struct RegrasSoma {
    int16_t m12 = 0;
    uint8_t regra12 = 0;
    int16_t m34 = 0;
    uint8_t regra34 = 0;
};

// What the window gives a search and a run.
struct ControlePesquisa {
    const std::atomic<bool>* parar = nullptr;       // the stop flag
    std::function<void(int z1, int zmin, int zmax)> passo;  // once per z1, before the flag is read
    // While the z3/z4 pairs are built, before z1 starts: the pairs handled
    // so far of all the build handles, before the flag is read.
    std::function<void(int64_t feitos, int64_t total)> preparo;
    std::function<void(int encontrados)> encontrado;        // after each stored set
    std::function<void(const std::string&)> legenda;        // the caption of the progress frame
    // At the start of each search: the searched range (bar 0 runs from zmin to
    // zmax) and the largest number of sets (bar 1 runs from 1 to maxJogos + 1).
    std::function<void(int zmin, int zmax, int maxJogos)> inicio;
};

// The search pairs z3/z4 once, sorted by ratio, before z1 starts: it calls
// preparo and reads the stop flag before the first pair and after at most
// this many pairs handled (a pair put in its row or moved by a merge, a few
// nanoseconds each): the widest list (400 wheels) gives as many pairs.
inline constexpr int64_t kParesPorConsulta = int64_t{400} * 400;

// Captions of the progress frame: the division attempt a (an unavailable
// prime, a from 1) and the differential, set when the division is done.
std::string fLegendaTentativaDivisao(int tentativa);
inline constexpr const char* kLegendaDiferencial = "Calculando jogo de rodas para diferencial...";
// The caption the differential search itself sets when it starts.
inline constexpr const char* kLegendaPesquisaDiferencial = "Calculando rodas para diferencial...";

// The twelve axial-feed options: caption, feed (mm/rot) and fixed ratio.
struct OpcaoAvanco {
    const char* legenda;
    float avanco;
    double relacao;
};
const std::array<OpcaoAvanco, 12>& opcoesAvanco();  // options 1..12 at indices 0..11
// Sets gFatorCasoJDR and gRelacaoAvanco from option 1..12; 13 changes nothing.
void sAplicaOpcaoAvanco(int opcao);

// gSinalDiferencial from the hands of the hob and of the workpiece.
void sSinalDiferencial();
// u_div = z0 Cdiv / (z + dz).
double fUIdealDivisao(double dz = 0);
// h Cdif sin(beta) / mn / z0, rounded to 9 decimals.
double fUIdealDifHelice();
// 625 c dz / 32 / z0 / i + 9 h sin(beta) / mn / z0, rounded to 9 decimals.
double fUIdealDifPrimo(double dz);
// The hand sign and both ideal ratios, as the result window's activation computes them.
void sAtivacaoJogoRodas();
// A click on an axial-feed option of the change-gear window: the prime's
// status asked again by the next search (gPrimo := -1, and its record 400,
// so that an opened file searches as the window did).
void sCliqueOpcaoAvanco();

// The next increment: k advances; false when the sequence (ten positive, ten
// negative values) is exhausted.
bool fProximoIncremento(double& dz);

// Whether the wheel list of a train can reach the ratio at all.
bool fDivisaoSuficiente(double uDiv, int zmin, int zmax);
bool fDiferencialSuficiente(double uDif, int zmin, int zmax);

// Searches the sets of one train into `jogos` (cleared first), at most
// maxJogos. Returns false when the stop flag ended it.
bool sPesquisaJogoRodas(double u, int zmin, int zmax, const Quantidades& quantidades, const RegrasSoma& regras,
                        float limite, int maxJogos, std::vector<JogoRodas>& jogos, const ControlePesquisa& controle);

// How a run of the result window ended.
enum class FimExecucao {
    Concluida,                // both passes done (or the division alone for a spur composite)
    DivisaoInsuficiente,      // message 1
    DiferencialInsuficiente,  // message 2
    SemIncremento,            // message 3: twenty increments without a division set
    SemDiferencial,           // message 4: no differential set
    OfereceAvancoMaior,       // message 5: no differential set with this feed; a larger one may do
    SemDivisao,               // a composite tooth number without any division set (message 4)
    Parada,                   // stopped during a division search
};

struct ParametrosExecucao {
    int maxDivisao = 100;  // 10 .. 2000
    int maxDiferencial = 100;
    int rigor = 5;         // n: the differential bound is 10^-n
    int opcaoAvanco = 7;   // 1 .. 12, 13 none
};

struct ExecucaoJogos {
    FimExecucao fim = FimExecucao::Concluida;
    std::vector<JogoRodas> divisao;
    std::vector<JogoRodas> diferencial;
    bool diferencialExecutado = false;
    int tentativas = 0;  // division attempts with an increment (unavailable prime)
};

// One run from the program-wide values of the chosen machine, hob and
// workpiece. Each end is one case of FimExecucao; the counts go to
// gNumJogosDiv and gNumJogosDif and the settings to their values and slots.
ExecucaoJogos sExecutaJogoRodas(const ParametrosExecucao& p, const Quantidades& divisao,
                                const Quantidades& diferencial, const ControlePesquisa& controle);

// The texts of one row of a result table: running number, z1 to z4, the
// ratio and its error (both "0.000000000").
std::vector<std::string> fLinhaTabela(int numero, const JogoRodas& j);
// The result tables of the window as it shows them (gTabelaDiv, gTabelaDif,
// which the printed report reads): a run's sets (the differential table
// empty when it did not run), emptied, or one sorted by a column.
void sGuardaTabelas(const ExecucaoJogos& r);
void sLimpaTabelas();
void sOrdenaTabela(bool divisao, int coluna);

// Message texts of a run's ends (message 5 takes the option's caption).
std::string fMensagemExecucao(FimExecucao fim, int opcaoAvanco = 0);

// Gear-train kind 3 after a project file is opened: the hob-hand text, the
// path of the division list (gArqCodMaquina). No file is created or written:
// a wheel list that is missing or empty is read as its default list.
Resultado sRestauraListasJDR3();
// The division wheel list of the chosen machine for the prime test of the
// tooth-number dialog: each wheel's tooth number and whether the shop owns
// it; nothing when the machine has no list.
std::optional<std::vector<dialogs::RodaDivisora>> fRodasDivisoras();
// "2 à direita": the number of starts followed by the hob-hand text.
std::string fTextoEntradasHob();

} // namespace zarv::machining
