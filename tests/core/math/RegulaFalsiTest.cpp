#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "core/math/RegulaFalsi.h"
#include "core/math/Solvers.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"

using namespace zarv::math;

TEST(RegulaFalsi, LinearResidualLandsOnTheRootInOneIteration)
{
    double x = 0;
    int evaluations = 0;
    const auto out = regulaFalsiIllinois(x, 0.0, 1.0, [&](double v) { ++evaluations; return 3 * v - 2; },
                                         {1e-9, 100});
    EXPECT_TRUE(out.converged());
    EXPECT_EQ(out.iterations, 1);
    EXPECT_EQ(evaluations, 3);  // f0, then f1 and f2 of the one iteration
    EXPECT_NEAR(x, 2.0 / 3.0, 1e-15);
}

TEST(RegulaFalsi, IllinoisStepConvergesOnACurvedResidual)
{
    double x = 0;
    const auto out = regulaFalsiIllinois(x, 0.0, 2.0, [](double v) { return v * v * v - 2; }, {1e-12, 100});
    EXPECT_TRUE(out.converged());
    EXPECT_NEAR(x, std::cbrt(2.0), 1e-12);
    EXPECT_LT(out.iterations, 30);
}

TEST(RegulaFalsi, EstimatesKeepTheCallersPrecision)
{
    float x = 0;
    double lastSeen = 0;
    regulaFalsiIllinois(x, 0.0, 1.0, [&](double v) { lastSeen = v; return v - 0.1; }, {1e-6, 100});
    EXPECT_EQ(x, 0.1f);
    EXPECT_EQ(lastSeen, static_cast<double>(0.1f));  // evaluated at the stored value
}

TEST(RegulaFalsi, FailuresEndTheSolve)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        double (*f)(double);
        SolveStatus expected;
    };
    const Case cases[] = {
        {"no root", [](double v) { return v * v + 1; }, SolveStatus::IterationLimit},
        {"residual NaN", [](double v) { return v > 0.5 ? std::nan("") : v - 2; }, SolveStatus::NotFinite},
        {"flat", [](double) { return 1.0; }, SolveStatus::FlatResidual},
    };
    for (const auto& c : cases) {
        double x = 0;
        const auto out = regulaFalsiIllinois(x, 0.0, 1.0, c.f, {1e-9, 500});
        EXPECT_EQ(out.status, c.expected) << c.name;
        EXPECT_TRUE(std::isfinite(x)) << c.name;
        EXPECT_LE(out.iterations, 501) << c.name;
    }
    double x = 0;
    EXPECT_EQ(regulaFalsiIllinois(x, nan, 1.0, [](double v) { return v; }, {}).status, SolveStatus::NotFinite);
}

TEST(RegulaFalsi, BoundAllowsOneMoreEstimate)
{
    // A bound of 500 stops after the 501st estimate; the step action runs at
    // the end of every iteration that goes on.
    double x = 0;
    int afterSteps = 0;
    const auto out = regulaFalsiIllinois(
        x, 0.0, 1.0, [](double v) { return v * v + 1; }, {1e-4, 500}, AcceptAlways{}, [&] { ++afterSteps; });
    EXPECT_EQ(out.status, SolveStatus::IterationLimit);
    EXPECT_EQ(out.iterations, 501);
    EXPECT_EQ(afterSteps, 500);
}

TEST(RegulaFalsi, RefusedRootEndsWithoutDividingByZero)
{
    // A root within the tolerance that the caller refuses: the false position
    // degenerates (equal residuals) and the solve ends on the root it has.
    double x = 0;
    const auto out = regulaFalsiIllinois(x, 0.0, 1.0, [](double v) { return v - 0.25; }, {1e-4, 500},
                                         [](double, double) { return false; });
    EXPECT_EQ(out.status, SolveStatus::FlatResidual);
    EXPECT_EQ(x, 0.25);
}

namespace {

// The scheme of the header, steps 1 to 8, written out plainly with every
// iteration evaluated: what a solve must give, however it gets there.
template <class T, class F>
SolveOutcome everyIteration(T& x, double start0, double start1, F f, RegulaFalsiSettings s, int& steps)
{
    SolveOutcome out;
    x = static_cast<T>(start0);
    double x0 = x, f0 = f(x0);
    x = static_cast<T>(start1);
    double x1 = x;
    while (true) {
        ++out.iterations;
        const double f1 = f(x1);
        if (!std::isfinite(f1))
            return {SolveStatus::NotFinite, out.iterations};
        if (f1 == f0)
            return {std::fabs(f1) < s.tolerance ? SolveStatus::Converged : SolveStatus::FlatResidual, out.iterations};
        const T previous = x;
        x = static_cast<T>((x0 * f1 - x1 * f0) / (f1 - f0));
        const double f2 = f(static_cast<double>(x));
        if (!std::isfinite(f2)) {
            x = previous;
            return {SolveStatus::NotFinite, out.iterations};
        }
        if (std::fabs(f2) < s.tolerance)
            return out;
        if (f2 * f1 > 0)
            f0 /= 2;
        else {
            x0 = x1;
            f0 = f1;
        }
        x1 = static_cast<double>(x);
        if (out.iterations > s.maxIterations)
            return {SolveStatus::IterationLimit, out.iterations};
        ++steps;
    }
}

} // namespace

TEST(RegulaFalsi, ASolveThatCannotEndGivesWhatEveryIterationWouldGiveWithoutEvaluatingThemAll)
{
    // Brackets without a root (the tip land of a chamfer that leaves no
    // tooth fails so, after a million steps): the solve fails at its bound
    // with the estimate, count and step actions of the full run, while the
    // residual is evaluated a few thousand times at most. The converging and
    // failing solves around them are unchanged.
    struct Case {
        const char* name;
        double (*f)(double);
        double a, b;
        double tolerance;
        bool endlessInDouble, endlessInFloat;  // fails at any bound
    };
    // The wheels of a variator's pair whose geometry fails: its tip chamfer
    // of 0.00001 degrees (the tip-land solve steps between +0 and -0), and
    // the usable tip diameter of a 290-tooth wheel (its float estimates
    // step between three values, none within 0.01).
    zarv::test::TestEnvironment env;
    zarv::gGeo.gAnguloPressao = 0.458251387f;
    zarv::gGeo.gAnguloPressaoT = 0.458251387f;
    const Case cases[] = {
        {"no root, tip chamfer of 0.00001 degrees",
         [](double v) { return zarv::fResiduoAGM(v, 12740, 12952.3798828125, 1.74532929e-07f, 0.0084899487817655106); },
         0.0, 0.0084899487817655106, 0.01, true, true},
        {"usable tip diameter of a large wheel, no float root",
         [](double v) {
             return zarv::fResiduoDiamUtil(v, 31.965003967285156, 0, 290, 20300, 1.0122909662888899, 20289.779296875);
         },
         20289.779296875 - 2 * 31.965003967285156, 20289.779296875, 0.01, false, true},
        {"no root, curved", [](double v) { return v * v + 1; }, 0.0, 1.0, 1e-4, true, true},
        {"no root, residual grows", [](double v) { return std::exp(v) + 0.5; }, 0.0, 2.0, 0.01, true, true},
        {"no root, negative", [](double v) { return -1 - std::sin(v) * std::sin(v); }, 0.1, 0.7, 0.01, true, true},
        {"no root, tolerance out of reach", [](double v) { return 0.02 + (v - 0.3) * (v - 0.3); }, 0.0, 0.5, 0.01, true, true},
        {"root, no float root", [](double v) { return v * v * v - 2; }, 0.0, 2.0, 1e-12, false, true},
        {"flat", [](double) { return 1.0; }, 0.0, 1.0, 1e-9, false, false},
        {"NaN", [](double v) { return v > 0.5 ? std::nan("") : v - 2; }, 0.0, 1.0, 1e-9, false, false},
    };
    for (const int64_t bound : {int64_t{0}, int64_t{1}, int64_t{500}, int64_t{20000}, int64_t{20001}}) {
        for (const auto& c : cases) {
            const RegulaFalsiSettings s{c.tolerance, bound};
            double expectedX = 0;
            int expectedSteps = 0;
            const SolveOutcome expected = everyIteration(expectedX, c.a, c.b, c.f, s, expectedSteps);
            float expectedXf = 0;
            int expectedStepsF = 0;
            const SolveOutcome expectedF = everyIteration(expectedXf, c.a, c.b, c.f, s, expectedStepsF);

            double x = 0;
            int steps = 0;
            const SolveOutcome out = regulaFalsiIllinois(x, c.a, c.b, c.f, s, AcceptAlways{}, [&] { ++steps; });
            EXPECT_EQ(out.status, expected.status) << c.name << ", bound " << bound;
            EXPECT_EQ(out.iterations, expected.iterations) << c.name << ", bound " << bound;
            EXPECT_EQ(std::bit_cast<uint64_t>(x), std::bit_cast<uint64_t>(expectedX))
                << c.name << ", bound " << bound << ": " << x << " for " << expectedX;
            EXPECT_EQ(steps, expectedSteps) << c.name << ", bound " << bound;
            float xf = 0;
            int stepsF = 0;
            const SolveOutcome outF = regulaFalsiIllinois(xf, c.a, c.b, c.f, s, AcceptAlways{}, [&] { ++stepsF; });
            EXPECT_EQ(outF.status, expectedF.status) << c.name << ", float, bound " << bound;
            EXPECT_EQ(outF.iterations, expectedF.iterations) << c.name << ", float, bound " << bound;
            EXPECT_EQ(std::bit_cast<uint32_t>(xf), std::bit_cast<uint32_t>(expectedXf))
                << c.name << ", float, bound " << bound << ": " << xf << " for " << expectedXf;
            EXPECT_EQ(stepsF, expectedStepsF) << c.name << ", float, bound " << bound;
        }
    }
    // The bound of the tip-land solver, a million steps: a solve that cannot
    // end fails at it after a few thousand evaluations.
    for (const auto& c : cases) {
        auto million = [&c](auto x) {
            int evaluations = 0, steps = 0;
            const SolveOutcome out = regulaFalsiIllinois(
                x, c.a, c.b, [&](double v) { ++evaluations; return c.f(v); }, {c.tolerance, 1000000},
                AcceptAlways{}, [&] { ++steps; });
            const bool endless = sizeof(x) == sizeof(float) ? c.endlessInFloat : c.endlessInDouble;
            EXPECT_EQ(out.status == SolveStatus::IterationLimit, endless) << c.name << ", in " << sizeof(x) << " bytes";
            if (!endless)
                return;
            EXPECT_EQ(out.iterations, 1000001) << c.name;
            EXPECT_EQ(steps, 1000000) << c.name;
            EXPECT_LT(evaluations, 5000) << c.name;
        };
        million(0.0);
        million(0.0f);
    }
}
