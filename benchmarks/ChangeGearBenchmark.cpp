// The change-gear search on the largest wheel list shipped with the sample
// machine: the division train of a prime tooth number with its first
// increment (bound 1e-9, every set up to the default maximum) and the
// differential train at the default precision.
#include <benchmark/benchmark.h>

#include <cmath>

#include "core/machining/ChangeGears.h"
#include "core/platform/DataFolders.h"
#include "core/state/ProgramState.h"

namespace {

using namespace zarv;
using namespace zarv::machining;

BaseMaquinas amostra()
{
    const std::string raiz = platform::defaultsRoot();
    return BaseMaquinas(raiz + "/zvmaquinas", raiz + "/zvcodmaq");
}

void BM_ChangeGearSearchDivision(benchmark::State& state)
{
    const BaseMaquinas base = amostra();
    const RegistroMaquina m = base.fLe(base.fProcura("HM-250", base.fContagem()));
    const int zmin = fInteiroCampo(m.campos[kMinDiv]);
    const int zmax = fInteiroCampo(m.campos[kMaxDiv]);
    const Quantidades q = base.fQuantidades("HM-250", Trem::Divisao, zmin, zmax);
    const double u = fValorCampo(m.campos[kCteDivisao]) / 101.2;
    std::vector<JogoRodas> jogos;
    for (auto _ : state) {
        sPesquisaJogoRodas(u, zmin, zmax, q, {}, 1e-9f, 100, jogos, {});
        benchmark::DoNotOptimize(jogos.data());
    }
    state.counters["sets"] = static_cast<double>(jogos.size());
}
BENCHMARK(BM_ChangeGearSearchDivision)->Unit(benchmark::kMillisecond);

void BM_ChangeGearSearchDifferential(benchmark::State& state)
{
    const BaseMaquinas base = amostra();
    const RegistroMaquina m = base.fLe(base.fProcura("HM-250", base.fContagem()));
    const int zmin = fInteiroCampo(m.campos[kMinDif]);
    const int zmax = fInteiroCampo(m.campos[kMaxDif]);
    const Quantidades q = base.fQuantidades("HM-250", Trem::Diferencial, zmin, zmax);
    // The prime 101 with dz = 1/5, conventional cutting, feed 1.41 mm/rot.
    const double u = std::fabs(625.0 * 0.2 / 32 / ((16.0 / 23.0) * (7.0 / 5.0)));
    std::vector<JogoRodas> jogos;
    for (auto _ : state) {
        sPesquisaJogoRodas(u, zmin, zmax, q, {}, 1e-5f, 100, jogos, {});
        benchmark::DoNotOptimize(jogos.data());
    }
    state.counters["sets"] = static_cast<double>(jogos.size());
}
BENCHMARK(BM_ChangeGearSearchDifferential)->Unit(benchmark::kMillisecond);

} // namespace
