// The ratio searches of the gear trains over the widest tooth range the
// tooth-range dialog admits (3 to 2000) and the tightest precision, where
// hardly a set fits and the whole range is searched.
#include <benchmark/benchmark.h>

#include "core/state/ProgramState.h"
#include "core/trains/Epicyclic.h"
#include "core/trains/RatioSearch.h"

using namespace zarv::trains;

static void BM_UmEstagioFaixaToda(benchmark::State& state)
{
    for (auto _ : state) {
        Pesquisa p = fPesquisaUmEstagio(3.14159265358979, {3, 2000}, fErroAdmissivel(9), 2000);
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_UmEstagioFaixaToda)->Unit(benchmark::kMillisecond);

static void BM_DoisEstagiosFaixaToda(benchmark::State& state)
{
    for (auto _ : state) {
        Pesquisa p = fPesquisaDoisEstagios(3.14159265358979, {3, 2000}, fErroAdmissivel(9), 2000, 0, 0);
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_DoisEstagiosFaixaToda)->Unit(benchmark::kMillisecond);

// A usual change-wheel range, loose precision: the table fills up.
static void BM_DoisEstagiosTabelaCheia(benchmark::State& state)
{
    for (auto _ : state) {
        Pesquisa p = fPesquisaDoisEstagios(1.7, {20, 120}, fErroAdmissivel(3), 2000, 0, 0);
        benchmark::DoNotOptimize(p);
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
    }
}
BENCHMARK(BM_TabelaEpicicloidal)->Unit(benchmark::kMillisecond);
