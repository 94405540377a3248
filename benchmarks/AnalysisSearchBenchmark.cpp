// Speed of the option search of the geometric analysis (the fifteen
// pressure angles, each walking the grid of standard modules up to the
// largest module) and of the table rows built from it, on its widest input:
// a pair whose measured module lies near the top of a grid that runs to
// 70 mm, so that every row walks the whole grid, with the largest module
// solved again for each row.
#include <benchmark/benchmark.h>

#include <cmath>

#include "core/analysis/AnalysisTable.h"
#include "core/math/AnalysisOptions.h"
#include "core/state/ProgramState.h"

using namespace zarv;

namespace {

void analiseLarga(bool par, int16_t sistema)
{
    resetProgramState();
    gModulo = "agm";
    gOpcoes.gOpcaoAGM = par ? 1 : 0;
    gPastas.gSetupAGM = {par ? "1" : "0", "0", "0", "2", "1", "0", "1"};
    auto& g = gGeo;
    g.gSistemaAGM = sistema;
    g.gNumDentes1 = 20;
    g.gNumDentes2 = 40;
    const double mn = 60, alfa = 20 * 3.141592654 / 180;
    g.gDistCentros = static_cast<float>(30 * mn);
    g.gKMedido = 3;
    const double pb = mn * 3.141592654 * std::cos(alfa);
    g.gWkMenos1 = static_cast<float>(4 * pb);
    g.gWk = static_cast<float>(5 * pb);
    g.gWkAGM = 70;
    g.gDimRaizes2 = static_cast<float>(40 * mn - 2.5 * mn);
    g.gDiamRef2 = static_cast<float>(40 * mn);
    g.gEspessura2 = static_cast<float>(mn * 1.5708);
    g.gPrecisaoInstr = 0.01f;
    g.gToleranciaAGM = 1;
    gDadosTol.gQualidade = 7;
}

// Every one of the fifteen rows found a module of the grid.
bool modulosAchados()
{
    for (const float m : gGeo.gModuloNormOpcoes)
        if (!(m > 0 && std::isfinite(m)))
            return false;
    return true;
}

} // namespace

static void BM_AnalysisOptionSearchWidest(benchmark::State& state)
{
    analiseLarga(true, 0);
    for (auto _ : state) {
        sTabelaOpcoesAGM();
        benchmark::DoNotOptimize(gGeo.gModuloNormOpcoes[14]);
        if (!modulosAchados()) {
            state.SkipWithError("a row found no module of the grid");
            break;
        }
    }
}
BENCHMARK(BM_AnalysisOptionSearchWidest)->Unit(benchmark::kMicrosecond);

static void BM_AnalysisOptionSearchAndRows(benchmark::State& state)
{
    analiseLarga(true, 0);
    for (auto _ : state) {
        analysis::sMudaRigor(20);
        const std::size_t linhas = analysis::fLinhasTabelaAGM().size();
        benchmark::DoNotOptimize(linhas);
        if (linhas != 15 || !modulosAchados()) {
            state.SkipWithError("the table does not hold the fifteen options");
            break;
        }
    }
}
BENCHMARK(BM_AnalysisOptionSearchAndRows)->Unit(benchmark::kMicrosecond);

static void BM_AnalysisOptionSearchDiametralPitch(benchmark::State& state)
{
    analiseLarga(false, 1);
    for (auto _ : state) {
        sTabelaOpcoesAGM();
        benchmark::DoNotOptimize(gGeo.gModuloNormOpcoes[0]);
        if (!modulosAchados()) {
            state.SkipWithError("a row found no diametral pitch of the grid");
            break;
        }
    }
}
BENCHMARK(BM_AnalysisOptionSearchDiametralPitch)->Unit(benchmark::kMicrosecond);
