// Speed of the pair choices of the load-capacity module: the tooth-sum
// searches of the centre-distance limits, the options of the numbers of teeth
// and the limits of the profile shift, each on the usual pair and on the
// widest inputs the dialogs admit (module 0.5, ratio 0.1 or 50, a slow heavy
// drive whose pre-design runs the search up to the largest 16-bit tooth sum).
#include <benchmark/benchmark.h>

#include <cmath>

#include "core/loadcap/GeometriaCCC.h"
#include "core/state/ProgramState.h"
#include "../tests/support/LoadCapacityPair.h"

using namespace zarv;

namespace {

void parUsual()
{
    resetProgramState();
    test::loadCapacityPair(10, 1400);
    gEntCap.gPreDistCentros = 1.3f;
}

// Module 0.5 and ratio 0.1: the least tooth number is 40 and every first
// tooth number gives two sums, up to the 16-bit limit; 2000 kW at 10 rpm keeps
// the pre-design (and so the upward search) far beyond it.
void parExtremo(float u)
{
    parUsual();
    gGeo.gModuloNormal = 0.5f;
    gGeo.gRelacao = u;
    gGeo.gRelacaoPar = u < 1 ? 1 / u : u;
    gEntCap.gRodaMotoraMenor = u < 1 ? -1 : 0;
    gEntCap.gRodaMotoraMaior = u < 1 ? 0 : -1;
    gEntCap.gPotenciaDeterminante = 2000;
    gEntCap.gRotacaoMotora = 10;
    gEntCap.gRotacaoMovida = u < 1 ? 10 / u : 10;
}

} // namespace

static void BM_CentreDistanceLimits(benchmark::State& state)
{
    if (state.range(0) == 0)
        parUsual();
    else
        parExtremo(state.range(0) == 1 ? 0.1f : 50.0f);
    for (auto _ : state) {
        const auto l = dialogs::sLimitesDistCent();
        benchmark::DoNotOptimize(l);
        state.counters["candidates"] = l.avaliacoes;
        if (l.estado != dialogs::EstadoDistCent::Ok) {
            state.SkipWithError("no limits of the centre distance");
            break;
        }
    }
}
BENCHMARK(BM_CentreDistanceLimits)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Centre distances from the usual to one a 0.5 module reaches only beyond 2000
// teeth (600 mm at the ratio 50, 5000 mm at 0.1): there the search ends with
// no option, as the dialog says; elsewhere it finds options.
static void BM_NumbersOfTeethOptions(benchmark::State& state)
{
    const bool haOpcoes = state.range(0) == 0 || state.range(1) <= 300;
    if (state.range(0) == 0) {
        parUsual();
        gGeo.gDistCentros = 150;
    } else {
        parExtremo(state.range(0) == 1 ? 0.1f : 50.0f);
        gGeo.gDistCentros = static_cast<float>(state.range(1));
    }
    for (auto _ : state) {
        const auto t = dialogs::sNumDentes();
        benchmark::DoNotOptimize(t);
        state.counters["options"] = static_cast<double>(t.opcoes.size());
        if (t.opcoes.empty() == haOpcoes) {
            state.SkipWithError(haOpcoes ? "no option for a centre distance the pair reaches"
                                         : "an option beyond 2000 teeth");
            break;
        }
    }
}
BENCHMARK(BM_NumbersOfTeethOptions)
    ->Args({0, 0})
    ->Args({1, 20})
    ->Args({1, 300})
    ->Args({2, 600})
    ->Args({1, 5000})
    ->Unit(benchmark::kMillisecond);

static void BM_ProfileShiftLimits(benchmark::State& state)
{
    parExtremo(50);
    gGeo.gNumDentes1 = 4;
    gGeo.gNumDentes2 = 2000;
    gGeo.gDistCentros = 502;
    for (auto _ : state) {
        const auto l = dialogs::fLimitesDeslocAtual();
        benchmark::DoNotOptimize(l);
        if (!(std::isfinite(l.inferior) && std::isfinite(l.superior) && l.inferior <= l.superior)) {
            state.SkipWithError("no limits of the profile shift");
            break;
        }
    }
}
BENCHMARK(BM_ProfileShiftLimits)->Unit(benchmark::kMicrosecond);
