/*
 * Times the inverse involute at a small and a large argument, the dimension over balls and one
 * iterative solve. Each loop tests its result and stops at the first failure, and the last two
 * reset the program state beforehand.
 */
#include <benchmark/benchmark.h>

#include <cmath>

#include "core/math/Involute.h"
#include "core/math/Measurements.h"
#include "core/math/Solvers.h"
#include "core/state/ProgramState.h"

using namespace zarv;

static void BM_fInvInversaNewton(benchmark::State& state)
{
    // The involute of 20 degrees, so the answer is about 0.34907 rad.
    double x = 0.0149044;
    for (auto _ : state) {
        const double a = fInvInversa(x);
        benchmark::DoNotOptimize(a);
        if (!std::isfinite(a)) {
            state.SkipWithError("no angle for the involute");
            break;
        }
    }
}
BENCHMARK(BM_fInvInversaNewton);

static void BM_fInvInversaBracketing(benchmark::State& state)
{
    // A far steeper case: the angle is about 1.274 rad, or 73 degrees.
    double x = 2.0;
    for (auto _ : state) {
        const double a = fInvInversa(x);
        benchmark::DoNotOptimize(a);
        if (!std::isfinite(a)) {
            state.SkipWithError("no angle for the involute");
            break;
        }
    }
}
BENCHMARK(BM_fInvInversaBracketing);

static void BM_fDimM(benchmark::State& state)
{
    resetProgramState();
    gGeo.gModuloNormal = 1;
    gGeo.gAnguloPressao = 0.3490659f;
    // Equal normal and transverse angles, both 20 degrees, mean no helix.
    gGeo.gAnguloPressaoT = 0.3490659f;
    for (auto _ : state) {
        const double m = fDimM(0.0, 1.5707963, 21.0, 21.0, 1.75, "Ext");
        benchmark::DoNotOptimize(m);
        // Written as a negated test so that NaN fails too.
        if (!(m > 0 && std::isfinite(m))) {
            state.SkipWithError("no dimension over balls");
            break;
        }
    }
}
BENCHMARK(BM_fDimM);

static void BM_sResolveAGM(benchmark::State& state)
{
    resetProgramState();
    for (auto _ : state) {
        // Set inside the loop so every solve starts from 0.
        double x = 0;
        const auto r = sResolveAGM(x, 40.0, 40.6, 0.0, 0.0, 45.0, 0.05);
        benchmark::DoNotOptimize(r);
        if (!r.converged() || gEstado.gErroCalculo == -1) {
            state.SkipWithError("the solve did not converge");
            break;
        }
    }
}
BENCHMARK(BM_sResolveAGM);
