// The change-gear search on the largest wheel list shipped with the sample
// machine: the division train of a prime tooth number with its first
// increment (bound 1e-9, every set up to the default maximum) and the
// differential train at the default precision; the widest search beside
// the scan it replaced, and when it hears "&Parar" beside how it paired its
// wheels before; the machine window's search by code.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <vector>

#include "core/machining/ChangeGears.h"
#include "core/platform/DataFolders.h"
#include "core/platform/Files.h"
#include "core/state/ProgramState.h"
#include "support/ChangeGearReference.h"
#include "support/Recording.h"

namespace {

using namespace zarv;
using namespace zarv::machining;

BaseMaquinas amostra()
{
    const std::string raiz = platform::defaultsRoot();
    return BaseMaquinas(raiz + "/zvmaquinas", raiz + "/zvcodmaq");
}

// The sample machine HM-250, or 0 when the database does not hold it.
int hm250(const BaseMaquinas& base) { return base.fProcura("HM-250", base.fContagem()); }

void BM_ChangeGearSearchDivision(benchmark::State& state)
{
    const BaseMaquinas base = amostra();
    if (hm250(base) == 0) {
        state.SkipWithError("the sample machine HM-250 is not in the database");
        return;
    }
    const RegistroMaquina m = base.fLe(hm250(base));
    const int zmin = fInteiroCampo(m.campos[kMinDiv]);
    const int zmax = fInteiroCampo(m.campos[kMaxDiv]);
    const Quantidades q = base.fQuantidades("HM-250", Trem::Divisao, zmin, zmax);
    const double u = fValorCampo(m.campos[kCteDivisao]) / 101.2;
    std::vector<JogoRodas> jogos;
    for (auto _ : state) {
        const bool inteira = sPesquisaJogoRodas(u, zmin, zmax, q, {}, 1e-9f, 100, jogos, {});
        benchmark::DoNotOptimize(jogos.data());
        if (!inteira || jogos.empty()) {
            state.SkipWithError("the search found no division set");
            break;
        }
    }
    state.counters["sets"] = static_cast<double>(jogos.size());
}
BENCHMARK(BM_ChangeGearSearchDivision)->Unit(benchmark::kMillisecond);

void BM_ChangeGearSearchDifferential(benchmark::State& state)
{
    const BaseMaquinas base = amostra();
    if (hm250(base) == 0) {
        state.SkipWithError("the sample machine HM-250 is not in the database");
        return;
    }
    const RegistroMaquina m = base.fLe(hm250(base));
    const int zmin = fInteiroCampo(m.campos[kMinDif]);
    const int zmax = fInteiroCampo(m.campos[kMaxDif]);
    const Quantidades q = base.fQuantidades("HM-250", Trem::Diferencial, zmin, zmax);
    // The prime 101 with dz = 1/5, conventional cutting, feed 1.41 mm/rot.
    const double u = std::fabs(625.0 * 0.2 / 32 / ((16.0 / 23.0) * (7.0 / 5.0)));
    std::vector<JogoRodas> jogos;
    for (auto _ : state) {
        const bool inteira = sPesquisaJogoRodas(u, zmin, zmax, q, {}, 1e-5f, 100, jogos, {});
        benchmark::DoNotOptimize(jogos.data());
        if (!inteira || jogos.empty()) {
            state.SkipWithError("the search found no differential set");
            break;
        }
    }
    state.counters["sets"] = static_cast<double>(jogos.size());
}
BENCHMARK(BM_ChangeGearSearchDifferential)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// The widest search a machine allows: every wheel of 1 to 400, four of each,
// bound 1e-12, for the division ratio of the prime 101 with its second
// increment (24 / (101 + 1/12)): no set comes that close, so the whole list is
// searched. Beside it the scan it replaced (one pass takes about two minutes).
const Quantidades& quatroDeCada()
{
    static const Quantidades q = [] {
        Quantidades a{};
        for (int z = 1; z <= 400; ++z)
            a[static_cast<std::size_t>(z)] = 4;
        return a;
    }();
    return q;
}
const double kUWidest = 24 / (101 + 1 / 12.0);

void BM_ChangeGearWidest(benchmark::State& state)
{
    std::vector<JogoRodas> jogos;
    for (auto _ : state) {
        const bool inteira = sPesquisaJogoRodas(kUWidest, 1, 400, quatroDeCada(), {}, 1e-12f, 2000, jogos, {});
        benchmark::DoNotOptimize(jogos.data());
        if (!inteira || !jogos.empty()) {
            state.SkipWithError("the search did not run through the whole list");
            break;
        }
    }
    state.counters["sets"] = static_cast<double>(jogos.size());
}
BENCHMARK(BM_ChangeGearWidest)->Unit(benchmark::kMillisecond);

void BM_ChangeGearWidestScan(benchmark::State& state)
{
    std::vector<JogoRodas> jogos;
    for (auto _ : state) {
        const bool inteira =
            test::pesquisaJogoRodasVarredura(kUWidest, 1, 400, quatroDeCada(), {}, 1e-12f, 2000, jogos, {});
        benchmark::DoNotOptimize(jogos.data());
        if (!inteira || !jogos.empty()) {
            state.SkipWithError("the scan did not run through the whole list");
            break;
        }
    }
    state.counters["sets"] = static_cast<double>(jogos.size());
}
BENCHMARK(BM_ChangeGearWidestScan)->Unit(benchmark::kMillisecond)->Iterations(1);

// "&Parar" at the widest search: the search reads the stop flag (and
// reports) at every call of preparo and passo. BM_ChangeGearWidestChecks
// runs it and gives the work (the thread's processor time) before its first
// reading and the longest stretch of work between two readings (the end
// counts as one), the largest of the iterations. Beside it, BM_ChangeGearWidestPairsAsBefore: how the search
// paired its wheels before (every z3/z4 pair built and then sorted, copied
// here), all of it before the loop over z1 read the flag for the first time.
void BM_ChangeGearWidestChecks(benchmark::State& state)
{
    // The work of this thread, in ms (not the wall clock: time the thread
    // waits for a core on a busy machine is no work of the search).
    const auto trabalho = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
    };
    std::vector<JogoRodas> jogos;
    double primeira = 0, maior = 0;
    for (auto _ : state) {
        const double inicio = trabalho();
        double ultima = inicio;
        bool lida = false;
        const auto leitura = [&] {
            const double agora = trabalho();
            if (!lida)
                primeira = std::max(primeira, agora - inicio);
            lida = true;
            maior = std::max(maior, agora - ultima);
            ultima = agora;
        };
        ControlePesquisa c;
        c.preparo = [&](int64_t, int64_t) { leitura(); };
        c.passo = [&](int, int, int) { leitura(); };
        const bool inteira = sPesquisaJogoRodas(kUWidest, 1, 400, quatroDeCada(), {}, 1e-12f, 2000, jogos, c);
        leitura();
        benchmark::DoNotOptimize(jogos.data());
        if (!inteira || !jogos.empty()) {
            state.SkipWithError("the search did not run through the whole list");
            break;
        }
    }
    state.counters["first_check_ms"] = primeira;
    state.counters["longest_gap_ms"] = maior;
}
BENCHMARK(BM_ChangeGearWidestChecks)->Unit(benchmark::kMillisecond);

void BM_ChangeGearWidestPairsAsBefore(benchmark::State& state)
{
    struct ParZ34 {
        double razao;
        int16_t z3, z4;
    };
    const Quantidades& q = quatroDeCada();
    const auto tem = [&q](int z) { return q[static_cast<std::size_t>(z)] >= 1; };
    const int zmin = 6, zmax = 400, s0 = 6;  // the search's range for wheels 1 to 400 and this ratio
    std::size_t n = 0;
    for (auto _ : state) {
        std::vector<ParZ34> pares;  // a fresh one, as each search had
        for (int z3 = s0; z3 <= zmax; ++z3)
            for (int z4 = zmin; z4 <= zmax; ++z4)
                if (tem(z3) && tem(z4))
                    pares.push_back({static_cast<double>(z3) / z4, static_cast<int16_t>(z3), static_cast<int16_t>(z4)});
        std::sort(pares.begin(), pares.end(), [](const ParZ34& a, const ParZ34& b) { return a.razao < b.razao; });
        benchmark::DoNotOptimize(pares.data());
        n = pares.size();
    }
    state.counters["pairs"] = static_cast<double>(n);
}
BENCHMARK(BM_ChangeGearWidestPairsAsBefore)->Unit(benchmark::kMillisecond);

// "Procurar" of the machine window: the last of n machines.
void BM_MachineSearch(benchmark::State& state)
{
    test::TestEnvironment env;
    const BaseMaquinas base = BaseMaquinas::programa();
    const int n = static_cast<int>(state.range(0));
    std::string dados;
    for (int i = 1; i <= n; ++i) {
        std::string reg = "M" + std::to_string(i);
        reg.resize(kTamRegistroMaquina, ' ');
        dados += reg;
    }
    if (!platform::writeFileAtomically(base.arquivo(), dados)) {
        state.SkipWithError("the machine database was not written");
        return;
    }
    const std::string alvo = "m" + std::to_string(n);
    for (auto _ : state) {
        const int achada = base.fProcura(alvo, n);
        benchmark::DoNotOptimize(achada);
        if (achada != n) {
            state.SkipWithError("the last machine was not found");
            break;
        }
    }
}
BENCHMARK(BM_MachineSearch)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace
