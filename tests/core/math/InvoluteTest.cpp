/*
 * Pins the numeric behaviour of the involute helpers: the involute and its inverse, arc functions
 * guarded at the ends of their range, ceiling, fraction and truncation, and the conversions
 * between gear sections. Expected values are literals, or come from feeding a result back through
 * the forward function. Some helpers also act through global state: the inverse sets or clears
 * gEstado.gErroCalculo, and the section formulas read gModulo and gGeo, so those tests set the
 * globals before the call. The last test chains the helpers from a shift sum to a centre distance.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/math/Involute.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"

using namespace zarv;

namespace {
// Check values known to 7 decimals: half a unit of the last digit.
constexpr double kTol7Involute = 5e-8;
constexpr double kGrauInvolute = 3.141592654 / 180;
}

struct DoubleCase { const char* name; double arg; double expected; double tol; };

TEST(Involute, InvoluteAndInverse)
{
    test::TestEnvironment env;
    EXPECT_NEAR(fInv(0.3490658504), 0.0149044, kTol7Involute);
    EXPECT_EQ(fInv(0.0), 0.0);

    // For small angles inv(a) is about a³/3, so the exact root for 1e-9 is near 0.0014422; the
    // last row pins the coarser 0.0018550 that the function returns.
    const DoubleCase cases[] = {
        {"20 degrees, Newton", 0.0149044, 0.3490660, kTol7Involute},
        {"zero", 0.0, 0.0, 0.0},
        {"1.6 still Newton", 1.6, 1.2312756, kTol7Involute},
        {"2 bracketing", 2.0, 1.2743927, kTol7Involute},
        {"4 bracketing", 4.0, 1.3872622, kTol7Involute},
        {"tiny: coarse angle", 1e-9, 0.0018550, kTol7Involute},
    };
    for (const auto& c : cases) {
        // A named copy is needed because fInvInversa takes its argument by reference and can write
        // to it, as it does for negative values.
        double x = c.arg;
        EXPECT_NEAR(fInvInversa(x), c.expected, c.tol) << c.name;
        EXPECT_EQ(x, c.arg) << c.name << ": argument unchanged";
    }
}

TEST(Involute, InverseWritesZeroIntoANegativeArgument)
{
    double d = -0.2;
    EXPECT_EQ(fInvInversa(d), 0.0);
    EXPECT_EQ(d, 0.0);
    float f = -0.2f;
    EXPECT_EQ(fInvInversa(f), 0.0);
    EXPECT_EQ(f, 0.0f);
    EXPECT_EQ(fInvInversa(-3.0), 0.0);  // a temporary is accepted too
}

TEST(Involute, BracketingBranchClearsTheErrorFlag)
{
    test::TestEnvironment env;
    // Starts from the error value, so that the 0 checked below can only come from the call.
    gEstado.gErroCalculo = -1;
    fInvInversa(2.0);
    EXPECT_EQ(gEstado.gErroCalculo, 0);
}

TEST(Involute, InverseAnswersAboveTheBracketAndEndsOnAnything)
{
    // Above inv(1.4) = 4.3979 the root lies beyond the starting bracket [0, 1.4].
    for (double x : {4.3979, 4.5, 10.0, 100.0, 1e4}) {
        const double a = fInvInversa(x);
        EXPECT_LT(a, 3.141592654 / 2) << x;
        EXPECT_NEAR(fInv(a), x, 1e-7) << x;
    }
    // Beyond the resolution of double near π/2 the solve stops at its bound.
    for (double x : {1e9, 1e12, 1e300, HUGE_VAL}) {
        const double big = fInvInversa(x);
        EXPECT_TRUE(std::isfinite(big)) << x;
        EXPECT_NEAR(big, 3.141592654 / 2, 1e-6) << x;
        // Tighter than the limit used for the smaller arguments: 3.141592654 / 2 lies about 2e-10
        // above the real π/2, while this allows only rounding error.
        EXPECT_LT(big, 2 * std::atan(1.0) + 1e-15) << x;
    }
    EXPECT_TRUE(std::isnan(fInvInversa(std::nan(""))));
}

// Mend: an argument whose root no double angle resolves (a tooth count or
// module near 0, a pressure angle of ±π/2 in the ball measurement) ends at
// once on the error path instead of running the solve to its step bound.
TEST(Involute, ArgumentsOutsideTheDomainTakeTheErrorPath)
{
    test::TestEnvironment env;
    for (double x : {1.0001e4, 1e5, 1e20, HUGE_VAL}) {
        // Reset on each pass, otherwise the -1 left by the first argument would satisfy the check
        // for the others.
        gEstado.gErroCalculo = 0;
        EXPECT_DOUBLE_EQ(fInvInversa(x), 2 * std::atan(1.0)) << x;
        EXPECT_EQ(gEstado.gErroCalculo, -1) << x;
    }
}

TEST(Involute, GuardedArcFunctions)
{
    // The values follow atan(sqrt(1 - x²) / x), which gives -1.0471976 for -0.5 where the true arc
    // cosine is 2.0943951. At 1 and beyond, the radicand is held at 1e-11: sqrt(1e-11) =
    // 3.1623e-6, and divided by 1.5 it gives 2.108e-6.
    const DoubleCase acos[] = {
        {"1: floor", 1.0, 3.1623e-6, 5e-11},
        {"0.5", 0.5, 1.0471976, kTol7Involute},
        {"-0.5: less pi", -0.5, -1.0471976, kTol7Involute},
        {"1.5: floor", 1.5, 2.108e-6, 5e-10},
        {"0: guard", 0.0, 3.141592654 / 2, 0},
    };
    for (const auto& c : acos)
        EXPECT_NEAR(fArcCos(c.arg), c.expected, c.tol) << "fArcCos " << c.name;
    // Here the floor is 1e-7: atan(1 / sqrt(1e-7)) = 1.5704801, about 0.0003 short of π/2.
    const DoubleCase asin[] = {
        {"1", 1.0, 1.5704801, kTol7Involute}, {"0.5", 0.5, 0.5235988, kTol7Involute},
        {"2", 2.0, 1.5706382, kTol7Involute}, {"0", 0.0, 0.0, 0},
    };
    for (const auto& c : asin)
        EXPECT_NEAR(fArcSen(c.arg), c.expected, c.tol) << "fArcSen " << c.name;
    // A float argument squares in single precision.
    const float xf = 0.3f;
    EXPECT_EQ(fArcCos(xf), std::atan(std::sqrt(static_cast<double>(1.0f - xf * xf)) / xf));
}

TEST(Involute, LargerSmallerCeilingFraction)
{
    // On a tie the second argument is returned.
    EXPECT_EQ(fMaximo(3, 3.0), 3.0);
    EXPECT_EQ(fMinimo(-0.0, 0.0), 0.0);
    // -0.0 == 0.0 holds, so only the sign bit shows which argument came back.
    EXPECT_FALSE(std::signbit(fMinimo(-0.0, 0.0)));
    EXPECT_TRUE(std::signbit(fMaximo(0.0, -0.0)));
    EXPECT_EQ(fMaximo(2.0, 5.0), 5.0);
    EXPECT_EQ(fMinimo(2.0, 5.0), 2.0);

    const struct { double x; int32_t expected; } ceil[] = {
        {2, 2}, {2.0000001, 3}, {2.5, 3}, {0.5, 1}, {-1.5, -1},
    };
    for (const auto& c : ceil)
        EXPECT_EQ(fArredCima(c.x), c.expected) << c.x;
    // The fraction is taken from the floor, so it is not negative: -1.25 - (-2) = 0.75.
    EXPECT_EQ(fParteFrac(-1.25), 0.75);
    EXPECT_EQ(fParteFrac(3.0), 0.0);
}

TEST(Involute, TruncationToThousandths)
{
    EXPECT_NEAR(fTrunca3(0.0), 0.00000009, 1e-15);
    EXPECT_NEAR(fTrunca3(1.23456), 1.23400009, 1e-12);
    EXPECT_NEAR(fTrunca3(1.001), 1.00000009, 1e-12);  // 1000*1.001 falls just below 1001

    // The argument is overwritten with its floor to thousandths less 0.00000009: 0.0041 becomes
    // 0.004 - 0.00000009 = 0.00399991. The return value is separate: 0 for the first two rows, the
    // stored value for the negative ones.
    const struct { double x; double result; double stored; } mins[] = {
        {0.0, 0.0, -0.00000009},
        {0.0041, 0.0, 0.00399991},
        {-0.0049, -0.00500009, -0.00500009},
        {-0.0072, -0.00800009, -0.00800009},
    };
    for (const auto& c : mins) {
        double x = c.x;
        EXPECT_NEAR(fTrunca3Min(x), c.result, 1e-12) << c.x;
        EXPECT_NEAR(x, c.stored, 1e-12) << c.x;
    }
    float f = 1.23456f;  // stored back in single precision
    fTrunca3Min(f);
    EXPECT_EQ(f, static_cast<float>(1.234 - 9e-8));
}

TEST(Involute, SectionsAndWorkingCentreDistance)
{
    test::TestEnvironment env;
    // The two helix angles differ so that the checks show which one gModulo selects.
    gGeo.gAnguloHelice = static_cast<float>(30 * kGrauInvolute);
    gGeo.gAnguloHeliceAGM = static_cast<float>(10 * kGrauInvolute);
    gModulo = "cgc";
    EXPECT_NEAR(fParaNormal(2.0), 2 * std::cos(static_cast<double>(gGeo.gAnguloHelice)), 1e-15);
    EXPECT_NEAR(fParaTransversal(2.0), 2 / std::cos(static_cast<double>(gGeo.gAnguloHelice)), 1e-15);
    gModulo = "agm";
    EXPECT_NEAR(fParaNormal(2.0), 2 * std::cos(static_cast<double>(gGeo.gAnguloHeliceAGM)), 1e-15);

    // asin(sin 15° · cos 20°) = asin(0.25882 · 0.93969) = 0.24567.
    EXPECT_NEAR(fAngHeliceBase(15 * kGrauInvolute, 20 * kGrauInvolute), 0.2456742, kTol7Involute);

    gModulo = "cgc";
    gGeo.gModuloNormal = 3;
    gGeo.gNumDentes1 = 20;
    gGeo.gNumDentes2 = 40;
    gGeo.gAnguloHelice = 0;
    gGeo.gAnguloPressao = static_cast<float>(20 * kGrauInvolute);
    // inv(20°) + 2 · tan(20°) · 0.5 / (20 + 40) = 0.0149044 + 0.0060662 = 0.0209706.
    const double invW = fInvAlfaW(0.5);
    EXPECT_NEAR(invW, 0.0209706, kTol7Involute);
    const double alfaWt = fInvInversa(invW);
    EXPECT_NEAR(alfaWt, 0.3895000, kTol7Involute);
    // The reference distance (20 + 40) · 3 / 2 = 90 grows by cos(20°) / cos(0.3895) to 91.42.
    EXPECT_NEAR(fDistCentros(alfaWt), 91.41977, 5e-6);
}
