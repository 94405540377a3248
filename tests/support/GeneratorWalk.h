#pragma once
// The walk of a step script's case as the generators walk it: each value
// the lower limit, the upper limit, the suggestion or a value between (a
// choice: one of its whole numbers), drawn by `sorteia` from what its dialog
// shows given the values before it; a measured value typed as the part in
// hand shows it (no draw spent on it); a refusal of OK drawn again, at most
// twenty times; then the result window and the printed report. The round
// trips (tests/core/project/roundtrip/) and the damaged generated files
// (DamagedGeneratedTest.cpp) walk their cases through it alone.
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "support/FlatSnapshot.h"
#include "support/StepScripts.h"

namespace zarv::test::roteiros {

// How a walk that a dialog's own warning ended says so.
inline constexpr const char* kJanelaAvisa = "a janela avisa: ";
// How a step gone back to that offers no other value says so.
inline constexpr const char* kNadaAMudar = "nenhum outro valor dentro dos limites";

// What a run of a case leaves: the values typed with their offers, the
// printed sheet, the result window and the program-wide values.
struct Corrida {
    std::string parou;    // the walk could not go on (why); empty: it reached its end
    std::string alterar;  // limits crossed: what the dialog's refusal names to change
    std::vector<double> valores;
    std::vector<Oferta> ofertas;
    std::vector<std::string> nomes;
    std::vector<std::size_t> inicios;  // where each step's values start
    // "janela prévio: texto" of each step whose dialog offers a previous
    // value, as it shows when the step opens ("(desabilitado)": none).
    std::vector<std::string> previos;
    std::string folha;
    std::string tela;
    // The calculation failed: its message, no result shown, Save and Print
    // off (the common window's rows left empty; a module's own window text
    // that starts with "falhou: ").
    bool semResultado = false;
    FotoPlana estado;
};

// The result window's content (the module's own, or the common one) and the
// printed report of the current module, into `c.tela` and `c.folha`.
void calculaEImprime(const Roteiro& t, Corrida& c);

// The walk of `t`: value k is `fixos[k]` when given (held within its new
// limits; a refusal of OK of given values stops the walk), otherwise drawn
// from `rng`; at its end the result, the report and the snapshot of the
// program-wide values. A field whose dialog warns it cannot work out the
// geometry ends a drawn walk (the user goes back to other data), unless
// `passaAvisos`: then the drawn value is typed past the warning, as a user
// may do (the files such walks write are the program's too).
struct OpcoesDaAndada {
    bool passaAvisos = false;
    // The walk starts from the program as it stands (a module after
    // another), not from a fresh program.
    bool semReiniciar = false;
    // No snapshot of the program-wide values at the end (`estado` left
    // empty): for generators that compare what is shown, printed and saved.
    bool semFoto = false;
};
Corrida andaComoOGerador(const Roteiro& t, std::mt19937_64& rng, const std::vector<double>* fixos = nullptr,
                         OpcoesDaAndada opcoes = {});

// The user, after a walk `feita` reached its end in the program as it
// stands (live, or opened from its file), goes back to step `passo` through
// the data box (its step button clicked), types another value drawn from the
// limits that step's dialog then shows (drawn again while every value equals
// the one typed before, at most twenty times) and goes on as the data box
// leads, each later step taking the value typed there before, held within its
// new limits; then the result window, the report and the program-wide values.
// `parou` says why a walk could not go on (kNadaAMudar: the step offers no
// other value). `novos`, when given, are the values typed at that step.
Corrida voltaAoPasso(const Roteiro& t, const Corrida& feita, std::size_t passo, std::mt19937_64& rng,
                     const Valores* novos = nullptr);

// The user, after a walk `feita` reached its end, goes back to step `passo`
// through the data box and answers it and every step after by "Pré&vio":
// each typed field the button offers a previous value for takes it (held
// within its limits), every other value the one typed there before; then the
// result window, the report and the program-wide values. A run answered so
// is the run `feita`; `parou` names the first previous value shown otherwise
// than typed.
Corrida respondePorPrevio(const Roteiro& t, const Corrida& feita, std::size_t passo);

// Whether step `passo` of `t` is one the module's data box goes back to (its
// window a step of the module's router after the first window).
bool passoDaCaixa(const Roteiro& t, std::size_t passo);

// How many of `casos` cases a generator walks: all of them, unless
// ZARV_AMOSTRA=k asks for the first of every k (at least one). The tests
// under the sanitizers run so (.ci/run): there every walk costs several
// times its time, and the sanitizers look for memory and undefined
// behaviour along the paths a case takes, which the first cases of each
// script already take; the build without them walks every case.
std::uint64_t casosDaAmostra(std::uint64_t casos);

// The k of ZARV_AMOSTRA (1 when unset: every case). A check that sweeps
// other cases (damaged records, sample files) takes its share 1 / k; a
// verdict that needs every case (an entry that never changes the sheet, an
// entry of a list no case meets any more) is given by the build without the
// sanitizers alone.
std::uint64_t passoDaAmostra();

// Whether the row of index k of a long test function is walked in this
// run: the p-th of every n where ZARV_PARTE=p/n (the function split into n
// CTest entries), every row when it is not set.
bool linhaDaParte(std::uint64_t k);

// Whether the generator's row of index k (counted over all its rows) is
// walked in this run: the first of every ZARV_AMOSTRA rows (the sample
// above), and of those the ones of this part (`linhaDaParte`).
bool linhaDestaCorrida(std::uint64_t k);

} // namespace zarv::test::roteiros
