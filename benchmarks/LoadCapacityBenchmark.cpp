// Speed of the load-capacity calculation: one full run (with and without the
// once-per-pair tooth-form block) and the whole torque sweep of 10000 steps.
#include <benchmark/benchmark.h>

#include "../tests/core/loadcap/ParExemplo.h"
#include "core/loadcap/CapacidadeCarga.h"
#include "core/loadcap/CurvaVida.h"
#include "core/state/ProgramState.h"

using namespace zarv;

static void BM_FullCalculationWithToothForm(benchmark::State& state)
{
    resetProgramState();
    test::montaParHelicoidalAco();
    for (auto _ : state) {
        gEstado.gArquivoCarregado = -1;
        if (!calculaCapacidadeCompleta(30).ok) state.SkipWithError("calculation failed");
    }
}
BENCHMARK(BM_FullCalculationWithToothForm)->Unit(benchmark::kMillisecond);

static void BM_FullCalculation(benchmark::State& state)
{
    resetProgramState();
    test::montaParHelicoidalAco();
    calculaCapacidadeCompleta(30);
    for (auto _ : state) if (!calculaCapacidadeCompleta(30).ok) state.SkipWithError("calculation failed");
}
BENCHMARK(BM_FullCalculation)->Unit(benchmark::kMicrosecond);

static void BM_TorqueSweep(benchmark::State& state)
{
    resetProgramState();
    test::montaParHelicoidalAco();
    calculaCapacidadeCompleta(30);
    for (auto _ : state) if (!sCalculaCurvaVida().ok) state.SkipWithError("sweep failed");
}
BENCHMARK(BM_TorqueSweep)->Unit(benchmark::kMillisecond);

// As the module runs it: once the geometry has been computed, every call of the
// calculation, each sweep step included, reruns the complete geometry first.
static void BM_FullCalculationWithGeometry(benchmark::State& state)
{
    resetProgramState();
    test::montaParComGeometria();
    calculaCapacidadeCompleta(30);
    for (auto _ : state) if (!calculaCapacidadeCompleta(30).ok) state.SkipWithError("calculation failed");
}
BENCHMARK(BM_FullCalculationWithGeometry)->Unit(benchmark::kMicrosecond);

static void BM_TorqueSweepWithGeometry(benchmark::State& state)
{
    resetProgramState();
    test::montaParComGeometria();
    calculaCapacidadeCompleta(30);
    for (auto _ : state) if (!sCalculaCurvaVida().ok) state.SkipWithError("sweep failed");
}
BENCHMARK(BM_TorqueSweepWithGeometry)->Unit(benchmark::kMillisecond);
