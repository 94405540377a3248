#pragma once
// The ratio searches of the gear trains of one and two stages: every pair
// z1/z2, or every set z1/z2 x z3/z4, of a range of available numbers of teeth
// whose ratio lies within 10^-n of the wanted ratio u, in the order of the
// scan (z1 outermost, each number ascending), a set given once whatever the
// order of its wheels. A search asks its caller at the start of each value of
// z1 whether to go on (the window serves its "&Parar" there); the two-stage
// search also asks within its work, after at most kPassosPorConsulta steps.
// A search ends when the range is exhausted or the largest number of results
// is reached.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zarv::trains {

// One pair (z3 = z4 = 0) or one set of four wheels found.
struct JogoRodas {
    int16_t z1 = 0;
    int16_t z2 = 0;
    int16_t z3 = 0;
    int16_t z4 = 0;
    double erro = 0;  // |ratio - u|
};

struct Pesquisa {
    std::vector<JogoRodas> jogos;  // in the order found
    bool interrompida = false;     // stopped by the caller
    bool cheia = false;            // the largest number of results was reached
};

// Called at the start of each pass over one value of z1 (and, in the two-stage
// search, between its steps, with the z1 in hand); false stops the search (the
// sets found before stay).
using Prossegue = std::function<bool(int z1)>;

// The work of the two-stage search is counted in steps: a term of the ordered
// fractions passed, a first stage marked, a word of the marks read, a z3 or a
// z4 looked at, each a few nanoseconds. The caller is asked after at most this
// many steps since it was asked last (the search's first question comes before
// any step), so a stop acts within a fraction of a millisecond.
inline constexpr int64_t kPassosPorConsulta = int64_t{1} << 15;
// The steps the running two-stage search had done when it last asked its caller
// (at the end, all its steps): what a test or a benchmark counts.
int64_t fPassosDoisEstagios();

// The settings of the search windows.
inline constexpr int kRigorMin = 1, kRigorMax = 9, kRigorPadrao = 5;
inline constexpr int kMaxResultadosMin = 100, kMaxResultadosMax = 2000, kMaxResultadosPadrao = 200;

// The bound 10^-n of a precision exponent, in single precision.
float fErroAdmissivel(int rigor);
// "Erro <" and the bound as a number and "mm".
std::string fTextoErro(int rigor);

// A setting read back from its slot: the default for an empty or unreadable
// slot, otherwise the number held within the setting's range.
int fRigorGuardado(const std::string& slot);
int fMaxResultadosGuardado(const std::string& slot);
// The largest tooth-sum condition the search window's boxes take.
inline constexpr int16_t kCondicaoSomaMax = 32767;
// A tooth-sum condition as typed: the number rounded to a whole one (a half to
// the even neighbour); 0 (no condition) for an empty text or one outside
// 0..kCondicaoSomaMax.
int16_t fCondicaoSoma(const std::string& texto);
// The text a condition box shows for the condition stored in its slot: the
// slot's text, none for the condition 0 ("free"), as the box stood empty
// before the search that stored it.
std::string fTextoCondicaoSoma(const std::string& slot);

// The tooth range of the search window: the available numbers rounded to whole
// numbers. No value when they are not whole numbers of 1..2000 in order.
struct FaixaDentes {
    int16_t zmin = 0;
    int16_t zmax = 0;
};
std::optional<FaixaDentes> fFaixaDentes(double menor, double maior);

// Whether the range can give ratio u at all: u not below (zmin/zmax)^estagios.
bool fFaixaAtende(double u, FaixaDentes faixa, int estagios);

Pesquisa fPesquisaUmEstagio(double u, FaixaDentes faixa, float erroAdm, int maxResultados,
                            const Prossegue& prossegue = {});
// condZ12, condZ34: the wanted sums z1 + z2 and z3 + z4 (0 = free). A range
// outside 1..2000 (the tooth range of the window) finds nothing; the memory
// the search takes is one bit per first stage.
Pesquisa fPesquisaDoisEstagios(double u, FaixaDentes faixa, float erroAdm, int maxResultados, int condZ12,
                               int condZ34, const Prossegue& prossegue = {});

// The texts of one row of the result table: running number, the numbers of
// teeth, the ratio and its error (both "0.000000000").
std::vector<std::string> fLinhaTabela(int numero, const JogoRodas& j, bool doisEstagios);

// The result table of the one- and two-stage windows as it shows it
// (gTabelaJDR, which the printed report reads): the sets found, emptied, or
// sorted by one column (numbers as numbers).
void sGuardaTabelaJDR(const Pesquisa& p, bool doisEstagios);
void sLimpaTabelaJDR();
void sOrdenaTabelaJDR(int coluna);

// "Processar" of the one- and two-stage windows. The tooth-sum conditions as
// typed (two stages only; 0 0 for one) become gCondZ12 and gCondZ34, also when
// the click stops a running search.
struct CondicoesSoma {
    int16_t z12 = 0;
    int16_t z34 = 0;
};
CondicoesSoma sCondicoesSomaJDR(int estagios, const std::string& z12, const std::string& z34);
// The settings a search starts with: gRigorPrecisao, gMaxResultados, slots
// 327 and 328, and with two stages the conditions in slots 330 and 331.
void sGravaParametrosJDR(int estagios, int rigor, int maximo, CondicoesSoma c);
// A restore asked the window to search by itself (gSemAvisos -1): true once,
// the request is taken back.
bool sPesquisaPedida();

} // namespace zarv::trains
