#include <gtest/gtest.h>

#include <cmath>

#include "core/pair/ToothHeight.h"
#include "core/math/RootFillet.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"

using namespace zarv;
using namespace zarv::dialogs;

namespace {
constexpr double kPiToothHeight = 3.141592654;
float radToothHeight(double degrees) { return static_cast<float>(degrees * kPiToothHeight / 180); }

ToothHeightPair spurPairToothHeight(float x1 = 0, float x2 = 0)
{
    ToothHeightPair p;
    p.z1 = 20;
    p.z2 = 40;
    p.mn = 2;
    p.alphaN = radToothHeight(20);
    p.alphaT = radToothHeight(20);
    p.x1 = x1;
    p.x2 = x2;
    p.a = 60;
    return p;
}
} // namespace

TEST(ToothHeight, LimitsOfTheTwoWheels)
{
    zarv::test::TestEnvironment env;
    gDadosTol.gAfastamentoSup = 123;  // the lookups leave the state as it was
    const KaLimits w1 = kaLimitsWheel1(spurPairToothHeight());
    ASSERT_TRUE(w1.ok);
    EXPECT_NEAR(w1.raioRef, 20, 1e-5);
    EXPECT_NEAR(w1.diamPrimitivo, 40, 1e-5);
    EXPECT_GT(w1.upper, 1.0f);
    EXPECT_LT(w1.upper, 2.0f);
    EXPECT_FLOAT_EQ(w1.lower, -0.3f);
    EXPECT_FLOAT_EQ(w1.suggestion, 0.8f * w1.upper);  // k >= 0.36
    EXPECT_EQ(w1.shiftUsed, 0);
    EXPECT_EQ(gDadosTol.gAfastamentoSup, 123);

    const KaLimits w2 = kaLimitsWheel2(spurPairToothHeight());
    ASSERT_TRUE(w2.ok);
    // Rounded to three decimals, then 0.001 less.
    const double milli = (w2.upper + 0.001) * 1000;
    EXPECT_NEAR(milli, std::round(milli), 2e-3);
    EXPECT_FLOAT_EQ(w2.suggestion, 0.8f * w2.upper);
    EXPECT_GT(w2.upper, w1.upper);  // more teeth, later pointed

    ToothHeightPair rack = spurPairToothHeight();
    rack.rackSystem = true;
    EXPECT_FLOAT_EQ(kaLimitsWheel2(rack).suggestion, 1.0f);
}

// The rack of a rack and pinion (2000 teeth standing for the rack) becomes
// pointed π / (4 tan αn) modules above its shifted reference line, whatever
// its helix: in the transverse section its thickness π mn / (2 cos β2) meets
// flanks of tan αt2 = tan αn / cos β2. Its helix differs from the pinion's
// by the crossing angle; the box worked the pointed tip with the pinion's
// transverse angle on the rack's base circle and showed some -75 .. -75 for
// β = 5° and β2 = 45.3679° (a crossing of 50.3679°).
TEST(ToothHeight, TheRackIsPointedAtItsOwnHeightWhateverTheCrossing)
{
    zarv::test::TestEnvironment env;
    const double alturaPonta = kPiToothHeight / (4 * std::tan(20 * kPiToothHeight / 180));  // 2.158
    for (const double beta2 : {5.0, 45.3679, 0.0, 72.04759}) {
        for (const float x2 : {0.0F, -0.966F, 0.5F}) {
            ToothHeightPair p = spurPairToothHeight(0, x2);
            p.z1 = 20;
            p.z2 = 2000;
            p.beta = radToothHeight(5);
            p.alphaT = static_cast<float>(std::atan(std::tan(p.alphaN) / std::cos(p.beta)));
            p.beta2 = radToothHeight(beta2);
            p.rackAndPinion = true;
            const KaLimits w2 = kaLimitsWheel2(p);
            ASSERT_TRUE(w2.ok) << beta2 << " " << x2;
            // Within some hundredths: the search steps the diameter down a
            // thousandth at a time from the pointed tip until the tooth, worked
            // in single precision on a radius of some 1000 modules, shows a
            // thickness.
            EXPECT_NEAR(w2.upper, alturaPonta, 0.05) << "β2 " << beta2 << ", x2 " << x2;
            EXPECT_FLOAT_EQ(w2.lower, -0.3F) << "β2 " << beta2 << ", x2 " << x2;
        }
    }
}

TEST(ToothHeight, LargeShiftLowersTheWorkingCopyOnly)
{
    zarv::test::TestEnvironment env;
    gGeo.gDesloc1 = 6;
    const KaLimits w = kaLimitsWheel1(spurPairToothHeight(6));
    EXPECT_TRUE(w.ok);
    EXPECT_LT(w.shiftUsed, 6.0f);
    EXPECT_EQ(gGeo.gDesloc1, 6);  // the program-wide shift stays
    // With the thickness allowance the limit comes out just below 0; a
    // negative k suggests k(2 - k/0.3), below k.
    ASSERT_LT(w.upper, 0.0f);
    EXPECT_GT(w.upper, -0.1f);
    EXPECT_FLOAT_EQ(w.suggestion, static_cast<float>(w.upper * (2 - w.upper / 0.3)));
    // k between 0 and 0.3 gives k itself.
    const KaLimits small = kaLimitsWheel1(spurPairToothHeight(3));
    ASSERT_GT(small.upper, 0.0f);
    ASSERT_LT(small.upper, 0.3f);
    EXPECT_FLOAT_EQ(small.suggestion, small.upper);
}

// The lowest factor keeps the tip above the base circle. Spur pair of
// module 2 at 20 degrees: wheel 1 (20 teeth, r 20, rb 18.79385) shifted by
// -1.5 reaches its base circle at ka (37.5877 + 0.002 - 40) / 4 + 1.5 =
// 0.89743, to the thousandth above 0.898 (tip 37.592); wheel 2 (40 teeth,
// rb 37.5877) shifted by -2 at (75.17541 + 0.002 - 80) / 4 + 2 = 0.79435,
// 0.795. Unshifted, the base circle lies at -0.60 and -0.3 stays lowest.
TEST(ToothHeight, LowestFactorKeepsTheTipAboveTheBaseCircle)
{
    zarv::test::TestEnvironment env;
    const KaLimits w1 = kaLimitsWheel1(spurPairToothHeight(-1.5f, -2));
    ASSERT_TRUE(w1.ok);
    EXPECT_NEAR(w1.lower, 0.898, 1e-6);
    EXPECT_GT(w1.upper, w1.lower);
    const KaLimits w2 = kaLimitsWheel2(spurPairToothHeight(-1.5f, -2));
    ASSERT_TRUE(w2.ok);
    EXPECT_NEAR(w2.lower, 0.795, 1e-6);
    EXPECT_GT(w2.upper, w2.lower);
    EXPECT_FLOAT_EQ(kaLimitsWheel1(spurPairToothHeight(0, 0)).lower, -0.3f);
}

TEST(ToothHeight, SearchesEndOnImpossibleData)
{
    zarv::test::TestEnvironment env;
    ToothHeightPair p = spurPairToothHeight();
    p.z1 = 0;
    EXPECT_FALSE(kaLimitsWheel1(p).ok);
    p = spurPairToothHeight();
    p.mn = NAN;
    EXPECT_FALSE(kaLimitsWheel1(p).ok);
    EXPECT_FALSE(kaLimitsWheel2(p).ok);
}

TEST(ToothHeight, ProtuberanceAngleForAnAllowance)
{
    struct Case { double alphaDeg; double allowance; float b; };
    const Case cases[] = {
        {20, 0.07, 15}, {20, 0.071, 12}, {14, 0, 11}, {14, 0.1, 8}, {15, 0, 11.5}, {15, 0.2, 8.5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(suggestedProtuberanceAngle(radToothHeight(c.alphaDeg), c.allowance), c.b) << c.alphaDeg;
}

TEST(ToothHeight, CalculatorsFromTipAndRootDiameters)
{
    const double r1 = 20, mn = 2, x1 = 0.2, a = 61;
    EXPECT_FLOAT_EQ(kaFromTipDiameter(2 * r1 + 2 * mn * (1 + x1), r1, mn, x1, false), 1.0f);
    EXPECT_FLOAT_EQ(kaFromTipDiameter(1.25 * mn, 0, mn, 0, true), 1.25f);  // rack tip height
    const double df = 2 * a - 0.5 * mn - 2 * r1 - 2 * mn * (1 + x1);
    EXPECT_FLOAT_EQ(kaFromMatingRoot(df, a, mn, r1, x1, true), 1.0f);
    EXPECT_FLOAT_EQ(kaFromMatingRoot(df, a, mn, r1, x1, false), 1.083f);
}

TEST(ToothHeight, CalculatorFromADiameterOnTheMatingWheel)
{
    // Spur pair 20/20, m 2, 20°, no shift: the tip of wheel 2 with ka = 1
    // (da2 = 44) ends the contact on wheel 1 at this diameter.
    const double rb = 20 * std::cos(kPiToothHeight / 9), ra2 = 22, aw = 40;
    const double L = aw * std::sin(kPiToothHeight / 9);
    const double g2 = std::sqrt(ra2 * ra2 - rb * rb);
    const double dy = 2 * std::sqrt(rb * rb + (L - g2) * (L - g2));
    const KaFromDiameter ok = kaFromMatingDiameter(dy, 20, 20, 2, radToothHeight(20), 0, 0, 0, 20);
    ASSERT_EQ(ok.status, KaFromDiameter::Status::Ok);
    EXPECT_FLOAT_EQ(ok.ka, 1.0f);

    // Below the base circle of wheel 1: the minimum is db1 + 0.01.
    const KaFromDiameter low = kaFromMatingDiameter(30, 20, 20, 2, radToothHeight(20), 0, 0, 0, 20);
    EXPECT_EQ(low.status, KaFromDiameter::Status::BelowWheel1Base);
    EXPECT_EQ(low.message, "Entrada inválida. Valor mínimo =37.598");

    // Shifts so negative that the operating involute is not positive.
    const KaFromDiameter thick = kaFromMatingDiameter(39, 20, 20, 2, radToothHeight(20), 0, -3, -3, 20);
    EXPECT_EQ(thick.status, KaFromDiameter::Status::ThicknessError);
    EXPECT_EQ(thick.message, "Um dos dados referente às espessuras dos dentes está incorreto.\r"
                             "Identifique o Erro e introduza o dado novamente.");
}
