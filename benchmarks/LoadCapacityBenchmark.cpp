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
        benchmark::DoNotOptimize(calculaCapacidadeCompleta(30).ok);
    }
}
BENCHMARK(BM_FullCalculationWithToothForm)->Unit(benchmark::kMillisecond);

static void BM_FullCalculation(benchmark::State& state)
{
    resetProgramState();
    test::montaParHelicoidalAco();
    calculaCapacidadeCompleta(30);
    for (auto _ : state) benchmark::DoNotOptimize(calculaCapacidadeCompleta(30).ok);
}
BENCHMARK(BM_FullCalculation)->Unit(benchmark::kMicrosecond);

static void BM_TorqueSweep(benchmark::State& state)
{
    resetProgramState();
    test::montaParHelicoidalAco();
    calculaCapacidadeCompleta(30);
    for (auto _ : state) benchmark::DoNotOptimize(sCalculaCurvaVida().ok);
}
BENCHMARK(BM_TorqueSweep)->Unit(benchmark::kMillisecond);
