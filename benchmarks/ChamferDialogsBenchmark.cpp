// Speed of what the chamfer dialogs compute while the user moves between
// fields: the chamfer-start limits of the driving wheel (a 0.001 mm scan) and
// of a rack (a 0.01 mm scan), and the tip chamfer length solve.
#include <benchmark/benchmark.h>

#include "../tests/support/SpurPair.h"
#include "core/pair/ChamferBoxes.h"
#include "core/workflow/ProvisionalState.h"
#include "core/state/ProgramState.h"

using namespace zarv;

static void BM_ChamferStartLimitsDrivingWheel(benchmark::State& state)
{
    // The benchmarks of one run share the program's globals, so each resets them first and only
    // then builds its pair.
    resetProgramState();
    test::spurPair();
    gModulo = "cgc";
    for (auto _ : state) {
        const bool ok = dialogs::provisional([] { return dialogs::limitesDiamUtilCab(0); }).ok;
        benchmark::DoNotOptimize(ok);
        // Checked in every pass, since a scan that gave up early would be timed as a fast one;
        // SkipWithError does not leave the loop, hence the break.
        if (!ok) {
            state.SkipWithError("the chamfer scan found no start below the tip");
            break;
        }
    }
}
BENCHMARK(BM_ChamferStartLimitsDrivingWheel)->Unit(benchmark::kMicrosecond);

static void BM_ChamferStartLimitsRack(benchmark::State& state)
{
    resetProgramState();
    test::spurPair();
    gModulo = "cgc";
    gPastas.gSetupCGC[7] = "1";
    gGeo.gNumDentes2 = 2000;
    // The rack stands as a wheel of 2000 teeth: at module 2 the pitch diameter is 4000 mm and the
    // tip adds 2 mm on each side.
    gGeo.gDiamCabeca2 = 4004;
    // Pitch radius times cos 20 degrees, about 1879.39 mm; it must change with the tooth number
    // and the tip diameter.
    gGeo.gRaioBase2 = static_cast<float>(2000 * 2 * std::cos(test::radians(20)) / 2);
    for (auto _ : state) {
        const bool ok = dialogs::provisional([] { return dialogs::limitesDiamUtilCab(1); }).ok;
        benchmark::DoNotOptimize(ok);
        if (!ok) {
            state.SkipWithError("the chamfer scan found no start below the tip");
            break;
        }
    }
}
BENCHMARK(BM_ChamferStartLimitsRack)->Unit(benchmark::kMicrosecond);

static void BM_TipChamferLength(benchmark::State& state)
{
    resetProgramState();
    test::spurPair(20, 3);
    // 66 is 3 * (20 + 2), so it follows the numbers given to spurPair.
    gDadosDes.gDiamCabDesenho = 66;
    gPerfilRef.gAngChanfro = test::radians(45);
    for (auto _ : state) {
        const dialogs::CompChanfro c = dialogs::compChanfro();
        benchmark::DoNotOptimize(c.superior);
        if (!c.ok) {
            state.SkipWithError("the flank point of the chamfer was not found");
            break;
        }
    }
}
BENCHMARK(BM_TipChamferLength)->Unit(benchmark::kMicrosecond);
