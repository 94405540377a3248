#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/math/RegulaFalsi.h"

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
