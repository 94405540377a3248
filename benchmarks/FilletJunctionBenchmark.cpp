// The search of the fillet junction (math::iteraPontoPerfil) beside the walk
// it replaced (tests/support/FilletJunctionReference.h), on the four searches
// of the rack and pinion the window benchmarks walk to (centre distance 60,
// 20 and 15 degrees, the pinion of 16 teeth and the rack of 2000 on the
// tool's tip radius 0.4): the pinion and the rack of "Grandezas no plano
// imaginário" and the pinion and the rack of the Open's chamfer step. The
// arguments are those the program passes there.
#include <benchmark/benchmark.h>

#include "core/math/FilletJunction.h"
#include "core/state/ProgramState.h"
#include "support/FilletJunctionReference.h"

namespace {

using namespace zarv;

struct Busca {
    double sn, sa, r, hC, z, rf, rho, ra, pt, alfa;
};

constexpr double kAlfa = 0.34906589984893799;
const Busca kBuscas[] = {
    {3.8190000057220459, 0, 17.656045913696289, 1.1313129663467407, 17.753690719604492, 16.124732971191406,
     0.40000000596046448, 20.313350677490234, 0, kAlfa},  // pinion, imaginary plane
    {2.4289999008178711, 0, 1989, 2.7541592121124268, 2000, 1985.8458251953125, 0.40000000596046448,
     1990.0345458984375, 0, kAlfa},  // rack, imaginary plane
    {3.8190000057220459, 0, 16.47331428527832, 1.1313140392303467, 16, 14.942000389099121, 0.40000000596046448,
     19.130500793457031, 0, kAlfa},  // pinion, Open
    {2.4289999008178711, 0, 1989, 2.7540526390075684, 2000, 1985.8458251953125, 0.40000000596046448,
     1990.0343017578125, 0, kAlfa},  // rack, Open
};

template <class F>
void junction(benchmark::State& state, F busca)
{
    gModulo = "jdr";
    gGeo.gNumDentes1 = 16;
    gGeo.gNumDentes2 = 2000;
    gGeo.gAnguloPressaoT = 0.360356361f;
    const Busca& b = kBuscas[state.range(0)];
    math::JuncaoPerfil j;
    for (auto _ : state) {
        j = busca(b.sn, b.sa, b.r, b.hC, b.z, b.rf, b.rho, b.ra, b.pt, b.alfa);
        benchmark::DoNotOptimize(j);
        if (!j.convergiu) {
            state.SkipWithError("the junction search did not converge");
            break;
        }
    }
    state.counters["passes"] = static_cast<double>(j.passos);
    state.counters["dJ"] = j.dJ;
}

void BM_FilletJunctionWalk(benchmark::State& state) { junction(state, test::iteraPontoPerfilReferencia); }
void BM_FilletJunctionSearch(benchmark::State& state) { junction(state, math::iteraPontoPerfil); }

// Arguments: 0 pinion and 1 rack of the imaginary plane, 2 pinion and 3 rack of the Open.
BENCHMARK(BM_FilletJunctionWalk)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilletJunctionSearch)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

} // namespace
