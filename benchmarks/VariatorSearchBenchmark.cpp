// The stepped-variator search of the largest three-group types (seven pairs,
// twelve speeds) over the widest band of pair ratios (0.25 to 9.00: 21 x 21
// combinations) with the smallest step ratio, where the most combinations are
// kept and every pair of each is searched for teeth.
#include <benchmark/benchmark.h>

#include "core/state/ProgramState.h"
#include "core/trains/VariatorSearch.h"

using namespace zarv;
using namespace zarv::trains;

namespace {

EntradaVariador entrada(int tipo, const char* rede, float phi)
{
    EntradaVariador e;
    e.tipo = tipo;
    e.rede = rede;
    e.rotacaoEntrada = 1000;
    e.rotacaoSaidaMax = 1000;
    e.razao = phi;
    const DadosGrupo g{3, 0.349066f, 0.261799f, 150};
    e.grupos = {g, g, g};
    return e;
}

} // namespace

static void BM_VariadorTresGruposFaixaToda(benchmark::State& state)
{
    resetProgramState();
    const EntradaVariador e = entrada(static_cast<int>(state.range(0)), "A", 1.12f);
    size_t linhas = 0;
    for (auto _ : state) {
        BuscaVariador b = fPesquisaVariador(e, 0.25f, 9.0f);
        linhas = b.solucoes.size();
        benchmark::DoNotOptimize(b);
        if (b.erro != ErroVariador::Nenhum || b.interrompida || b.solucoes.empty()) {
            state.SkipWithError("the search found no solution");
            break;
        }
    }
    state.counters["linhas"] = static_cast<double>(linhas);
}
BENCHMARK(BM_VariadorTresGruposFaixaToda)->Arg(7)->Arg(8)->Arg(9)->Unit(benchmark::kMillisecond);

// The default band of the window (0.50 to 4.00).
static void BM_VariadorTresGruposFaixaPadrao(benchmark::State& state)
{
    resetProgramState();
    const EntradaVariador e = entrada(7, "B", 1.25f);
    for (auto _ : state) {
        BuscaVariador b = fPesquisaVariador(e, 0.5f, 4.0f);
        benchmark::DoNotOptimize(b);
        if (b.erro != ErroVariador::Nenhum || b.interrompida || b.solucoes.empty()) {
            state.SkipWithError("the search found no solution");
            break;
        }
    }
}
BENCHMARK(BM_VariadorTresGruposFaixaPadrao)->Unit(benchmark::kMillisecond);
