// The ratio searches of the gear trains over the widest tooth range the
// tooth-range dialog admits (3 to 2000) and the tightest precision, where
// hardly a set fits and the whole range is searched. The two-stage search
// runs beside the routine it replaced (support/RatioSearchReference.h);
// scripts/bench-ratio-search.sh runs both, each in a process of its own, and
// prints them side by side.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>

#include "core/state/ProgramState.h"
#include "core/trains/Epicyclic.h"
#include "core/trains/RatioSearch.h"
#include "support/RatioSearchReference.h"

using namespace zarv::trains;

namespace {

// The peak resident memory of the process so far, in MB.
double picoMB()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return static_cast<double>(r.ru_maxrss) / 1024.0;
}

// The memory taken from the heap now, in MB.
double emUsoMB()
{
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

// The widest two-stage search: the sets found; the peak memory it added
// (MB_pico, true only when the case runs alone in its process); from one
// more run after the timed ones, the most heap memory it held at its
// questions to the caller beyond what was held before (MB_retido) and the
// longest time without a question, from the start to the end (ms_sem_parar:
// how late "&Parar" can act).
template <class Busca>
void doisEstagiosFaixaToda(benchmark::State& state, Busca busca)
{
    const double antes = picoMB();
    const FaixaDentes faixa{3, 2000};
    Pesquisa p;
    for (auto _ : state) {
        p = busca(3.14159265358979, faixa, fErroAdmissivel(9), 2000, 0, 0, Prossegue{});
        benchmark::DoNotOptimize(p);
        if (p.interrompida || p.jogos.empty()) {
            state.SkipWithError("the search found no set");
            return;
        }
    }
    state.counters["jogos"] = static_cast<double>(p.jogos.size());
    state.counters["MB_pico"] = picoMB() - antes;
    p = Pesquisa{};
    const double base = emUsoMB();
    double retido = 0;
    using Relogio = std::chrono::steady_clock;
    Relogio::duration maior{};
    Relogio::time_point ultima = Relogio::now();
    busca(3.14159265358979, faixa, fErroAdmissivel(9), 2000, 0, 0, Prossegue([&](int) {
              const Relogio::time_point agora = Relogio::now();
              maior = std::max(maior, agora - ultima);
              retido = std::max(retido, emUsoMB() - base);
              ultima = Relogio::now();  // the sampling of the memory not counted
              return true;
          }));
    maior = std::max(maior, Relogio::now() - ultima);
    state.counters["MB_retido"] = retido;
    state.counters["ms_sem_parar"] = std::chrono::duration<double, std::milli>(maior).count();
}

} // namespace

static void BM_UmEstagioFaixaToda(benchmark::State& state)
{
    for (auto _ : state) {
        Pesquisa p = fPesquisaUmEstagio(3.14159265358979, {3, 2000}, fErroAdmissivel(9), 2000);
        benchmark::DoNotOptimize(p);
        // No set of one stage comes this close: the whole range is searched.
        if (p.interrompida || p.cheia) {
            state.SkipWithError("the search did not run through the whole range");
            break;
        }
    }
}
BENCHMARK(BM_UmEstagioFaixaToda)->Unit(benchmark::kMillisecond);

static void BM_DoisEstagiosFaixaToda(benchmark::State& state)
{
    doisEstagiosFaixaToda(state, [](auto... a) { return fPesquisaDoisEstagios(a...); });
    const double passos = static_cast<double>(fPassosDoisEstagios());
    state.counters["passos"] = passos;
    state.counters["ns_passo"] = benchmark::Counter(passos * 1e-9 * static_cast<double>(state.iterations()),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DoisEstagiosFaixaToda)->Unit(benchmark::kMillisecond);

// The routine it replaced: every fraction built and sorted before the first
// question to the caller.
static void BM_DoisEstagiosFaixaTodaAntiga(benchmark::State& state)
{
    doisEstagiosFaixaToda(state, [](auto... a) { return zarv::test::referencia::fPesquisaDoisEstagios(a...); });
}
BENCHMARK(BM_DoisEstagiosFaixaTodaAntiga)->Unit(benchmark::kMillisecond);

// A usual change-wheel range, loose precision: the table fills up.
static void BM_DoisEstagiosTabelaCheia(benchmark::State& state)
{
    for (auto _ : state) {
        Pesquisa p = fPesquisaDoisEstagios(1.7, {20, 120}, fErroAdmissivel(3), 2000, 0, 0);
        benchmark::DoNotOptimize(p);
        if (p.interrompida || !p.cheia) {
            state.SkipWithError("the table did not fill up");
            break;
        }
    }
}
BENCHMARK(BM_DoisEstagiosTabelaCheia)->Unit(benchmark::kMillisecond);

// The epicyclic table: 101 targets, each a tooth-sum solve and two meshes.
static void BM_TabelaEpicicloidal(benchmark::State& state)
{
    zarv::gDadosJogo.gDiamCentrosPlan = 240;
    zarv::gDadosJogo.gRelacaoJDR = 7.7;
    zarv::gGeo.gModuloNormal = 3;
    zarv::gGeo.gAnguloPressao = static_cast<float>(20 * 3.141592654 / 180);
    zarv::gGeo.gAnguloHelice = static_cast<float>(15 * 3.141592654 / 180);
    for (auto _ : state) {
        TabelaEpicicloidal t = fTabelaEpicicloidal();
        benchmark::DoNotOptimize(t);
        if (t.linhas.empty()) {
            state.SkipWithError("the table holds no row");
            break;
        }
    }
}
BENCHMARK(BM_TabelaEpicicloidal)->Unit(benchmark::kMillisecond);
