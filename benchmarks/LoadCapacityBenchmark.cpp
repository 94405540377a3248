// Speed of the load-capacity calculation: one full run (with and without the
// once-per-pair tooth-form block) and the whole torque sweep of 10000 steps.
//
// For comparison, an open-source DIN 3990 program in Python computed the same
// pair (z 19/53, mn 4, 20 deg, 12 deg helix, x +-0.2, b 40, 30 kW at 1450 rpm)
// in 0.48 ms in the same run where ours took 5.5 ms with the tooth form walked
// step by step (the peer is not part of this project). Our factors alone took
// 5 us, the sweep with the complete geometry in every step 63 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "../tests/core/loadcap/ParExemplo.h"
#include "core/loadcap/CapacidadeCarga.h"
#include "core/loadcap/CapacidadeEtapas.h"
#include "core/loadcap/CurvaVida.h"
#include "support/VarreduraReferencia.h"
#include "core/loadcap/SecaoCritica.h"
#include "core/math/AngleTexts.h"
#include "core/math/Solvers.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"

using namespace zarv;

static void BM_FullCalculationWithToothForm(benchmark::State& state)
{
    resetProgramState();
    test::montaParHelicoidalAco();
    for (auto _ : state) {
        gEstado.gArquivoCarregado = -1;
        if (!calculaCapacidadeCompleta(30).ok) {
            state.SkipWithError("calculation failed");
            break;
        }
    }
}
BENCHMARK(BM_FullCalculationWithToothForm)->Unit(benchmark::kMicrosecond);  // peer: 480 us

// The critical-section search of both wheels' fillets alone.
static void BM_CriticalSection(benchmark::State& state)
{
    resetProgramState();
    test::montaParHelicoidalAco();
    std::vector<loadcap::FiletePe> filetes;
    loadcap::CapacityWork w;
    w.potencia = 30;
    const bool forma = loadcap::etapaVelocidadesForcas(w).ok &&
                       loadcap::sFormaDente([&](const loadcap::FiletePe& f) {
                           filetes.push_back(f);
                           return loadcap::fSecaoCritica(f);
                       }).ok;
    if (!forma || filetes.size() != 2) {
        state.SkipWithError("the tooth-form block did not reach both fillets");
        return;
    }
    for (auto _ : state) {
        bool achadas = true;
        for (const auto& f : filetes) {
            const loadcap::SecaoCritica c = loadcap::fSecaoCritica(f);
            benchmark::DoNotOptimize(c.ponto.rhoP);
            achadas = achadas && c.achado;
        }
        if (!achadas) {
            state.SkipWithError("no critical section found");
            break;
        }
    }
}
BENCHMARK(BM_CriticalSection)->Unit(benchmark::kMicrosecond);

static void BM_FullCalculation(benchmark::State& state)
{
    resetProgramState();
    test::montaParHelicoidalAco();
    calculaCapacidadeCompleta(30);
    for (auto _ : state) {
        if (!calculaCapacidadeCompleta(30).ok) {
            state.SkipWithError("calculation failed");
            break;
        }
    }
}
BENCHMARK(BM_FullCalculation)->Unit(benchmark::kMicrosecond);  // peer: 480 us with its tooth form

static void BM_TorqueSweep(benchmark::State& state)
{
    resetProgramState();
    test::montaParHelicoidalAco();
    calculaCapacidadeCompleta(30);
    for (auto _ : state) {
        if (!sCalculaCurvaVida().ok) {
            state.SkipWithError("sweep failed");
            break;
        }
    }
}
BENCHMARK(BM_TorqueSweep)->Unit(benchmark::kMillisecond);

// As the module runs it: once the geometry has been computed, every call of the
// calculation, each sweep step included, reruns the complete geometry first.
static void BM_FullCalculationWithGeometry(benchmark::State& state)
{
    resetProgramState();
    test::montaParComGeometria();
    calculaCapacidadeCompleta(30);
    for (auto _ : state) {
        if (!calculaCapacidadeCompleta(30).ok) {
            state.SkipWithError("calculation failed");
            break;
        }
    }
}
BENCHMARK(BM_FullCalculationWithGeometry)->Unit(benchmark::kMicrosecond);

static void BM_TorqueSweepWithGeometry(benchmark::State& state)
{
    resetProgramState();
    test::montaParComGeometria();
    calculaCapacidadeCompleta(30);
    for (auto _ : state) {
        if (!sCalculaCurvaVida().ok) {
            state.SkipWithError("sweep failed");
            break;
        }
    }
}
BENCHMARK(BM_TorqueSweepWithGeometry)->Unit(benchmark::kMillisecond);  // 63 ms before

// The same sweep as it was before it kept the values that do not depend on
// the power (every step the full stage sequence), in the same run.
static void BM_TorqueSweepWithGeometryAsItWas(benchmark::State& state)
{
    resetProgramState();
    test::montaParComGeometria();
    calculaCapacidadeCompleta(30);
    for (auto _ : state) {
        if (!test::sCalculaCurvaVidaReferencia().ok) {
            state.SkipWithError("sweep failed");
            break;
        }
    }
}
BENCHMARK(BM_TorqueSweepWithGeometryAsItWas)->Unit(benchmark::kMillisecond);

// The solvers' degrees to radians: through texts before, by arithmetic now.
static void BM_DegreesToRadians(benchmark::State& state)
{
    float g = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(math::degreesToRadians(g));
        g = g < 90 ? g + 0.001f : 0;
    }
}
BENCHMARK(BM_DegreesToRadians)->Unit(benchmark::kNanosecond);

static void BM_DegreesToRadiansThroughTexts(benchmark::State& state)
{
    float g = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(num::parseNumber(fGrausParaRad(num::generalText(g))));
        g = g < 90 ? g + 0.001f : 0;
    }
}
BENCHMARK(BM_DegreesToRadiansThroughTexts)->Unit(benchmark::kNanosecond);
