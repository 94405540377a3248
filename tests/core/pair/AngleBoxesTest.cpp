/*
 * Checks the limits and suggested values offered for angle entries: pressure, helix, chamfer,
 * machine table, flank and protuberance angles. Most cases pick a module by its short name and
 * compare the result with fixed numbers. Units are mixed: many inputs are radians in single
 * precision while limits are in degrees, so the tests convert on the way in and allow small
 * tolerances where a conversion leaves a remainder.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/pair/AngleBoxes.h"
#include "core/pair/HelixStandards.h"

using namespace zarv::dialogs;

namespace {
constexpr double kPiAngleBoxes = 3.141592654;
float radAngleBoxes(double degrees) { return static_cast<float>(degrees * kPiAngleBoxes / 180); }
}

// One limit pair per module and case, whatever the format in force.
TEST(AngleBoxes, PressureAndHelixLimitsByModule)
{
    EXPECT_EQ(pressureAngleLimits("cgc", 0).lowerDegrees, 12);
    EXPECT_EQ(pressureAngleLimits("cgc", 0).upperDegrees, 45);
    EXPECT_EQ(pressureAngleLimits("jdr", 4).lowerDegrees, 20);
    EXPECT_EQ(pressureAngleLimits("jdr", 4).upperDegrees, 26);
    EXPECT_EQ(pressureAngleLimits("jdr", 2).upperDegrees, 45);

    // The module name alone does not settle the limits: "jdr" gives 0 to 30 with 4 but 5 to 45
    // with 6, and "Angulos" starts at 1 with 7 but at 0 with 2.
    struct Case { HelixCase c; double lo, hi; };
    const Case cases[] = {
        {{"jdr", 4, 0, false}, 0, 30},
        {{"jdr", 6, 0, false}, 5, 45},
        {{"dce", 0, 0, true}, 0, 45},
        {{"Tempo", 0, 0, true}, 0, 45},
        {{"Angulos", 0, 7, false}, 1, 45},
        {{"Angulos", 0, 2, false}, 0, 45},
        {{"cgc", 0, 0, false}, 0, 45},
    };
    for (const auto& k : cases) {
        const AngleLimits l = helixAngleLimits(k.c);
        EXPECT_EQ(l.lowerDegrees, k.lo) << k.c.modulo;
        EXPECT_EQ(l.upperDegrees, k.hi) << k.c.modulo;
    }
}

TEST(AngleBoxes, HelixSuggestion)
{
    EXPECT_EQ(helixSuggestedAngle(0, 1), 0);            // no spectrum: spur
    EXPECT_FLOAT_EQ(helixSuggestedAngle(1e9f, 10), 0.7853982f);  // capped at π/4
    const float s = helixSuggestedAngle(50000, 1);      // atan(1) = π/4
    EXPECT_FLOAT_EQ(s, 0.7853982f);
    // The base 0.2 is 5000 * 2 / 50000, the same ratio that is 1 in the case above. Its power is
    // about 0.409, which makes the angle about 0.389 rad.
    EXPECT_NEAR(helixSuggestedAngle(5000, 2), std::atan(std::pow(0.2, 0.555)), 1e-6);

    // Shaving cutter: |β1 - 15°| from the wheel's 20°; format 0 gives 04.99996.
    const float shaving = helixAssistantDegrees({"dce", 0, 0, true}, 0, 0.3490658f);
    EXPECT_EQ(fFormataAngulo(0, shaving), "04.99996");
    EXPECT_EQ(helixAssistantDegrees({"Angulos", 0, 7, false}, 0, 0), 30);
    EXPECT_EQ(helixAssistantDegrees({"jdr", 6, 0, false}, 0, 0), 30);
    // These modules suggest 0 even though an angle of 0.5 rad is passed in; "cgc" below returns
    // the passed angle, turned into degrees.
    for (const char* m : {"DimW", "DimM", "agm", "jdr", "dce", "Tempo"})
        EXPECT_EQ(helixAssistantDegrees({m, 2, 0, false}, 0.5f, 0), 0) << m;
    EXPECT_NEAR(helixAssistantDegrees({"cgc", 0, 0, false}, 0.3575711f, 0), 20.48732, 1e-4);

    // At 20° the second member gets the opposite hand, whichever the first has; at 10° it keeps
    // the same hand.
    EXPECT_EQ(proposedSecondMemberHand(radAngleBoxes(20), "Direita"), "Esquerda");
    EXPECT_EQ(proposedSecondMemberHand(radAngleBoxes(10), "Direita"), "Direita");
    EXPECT_EQ(proposedSecondMemberHand(radAngleBoxes(20), "Esquerda"), "Direita");
}

TEST(AngleBoxes, ChamferBoxByModule)
{
    const TableAngle none{0, 0};
    const ChamferSetup inv = chamferSetup("Inv", radAngleBoxes(20), 0, 0, 0, none);
    EXPECT_NEAR(inv.limits.lowerDegrees, 21, 1e-5);
    EXPECT_NEAR(inv.limits.upperDegrees, 70, 1e-5);
    EXPECT_NEAR(inv.suggestionDegrees, 55, 1e-4);

    // Tip pressure angle below 45° and a root below 45°: both limits 45.
    const ChamferSetup dia = chamferSetup("Diametros", radAngleBoxes(20), 40, 100, radAngleBoxes(30), none);
    EXPECT_EQ(dia.limits.lowerDegrees, 45);
    EXPECT_EQ(dia.limits.upperDegrees, 45);
    // A root of 1.5 rad becomes the upper limit, 85.94367°. It is also the value chamferAngleRoot
    // returns when it finds no root, so a failed search still leaves a usable limit.
    const ChamferSetup root = chamferSetup("Diametros", radAngleBoxes(20), 40, 100, 1.5, none);
    EXPECT_NEAR(root.limits.upperDegrees, 85.94367, 1e-4);

    const ChamferSetup jdr = chamferSetup("jdr", radAngleBoxes(20), 0, 0, 0, none);
    EXPECT_EQ(jdr.limits.lowerDegrees, 45);
    EXPECT_EQ(jdr.limits.upperDegrees, 99);
    EXPECT_FLOAT_EQ(jdr.suggestionDegrees, 68.316666f);
    EXPECT_STREQ(jdr.symbol, "d");

    // Here the suggestion is the angle of the table pair passed last, and its upper limit of 30
    // equals the cap in the table angle test. The picture is null, so a caller must test it before
    // use.
    const ChamferSetup tempo = chamferSetup("Tempo", radAngleBoxes(20), 0, 0, 0, {28, 24.33f});
    EXPECT_EQ(tempo.picture, nullptr);
    EXPECT_EQ(tempo.limits.upperDegrees, 30);
    EXPECT_FLOAT_EQ(tempo.suggestionDegrees, 24.33f);
}

TEST(AngleBoxes, ChamferRootSearch)
{
    EXPECT_NEAR(chamferAngleRoot([](double x) { return x - 0.9; }), 0.9, 1e-5);
    // A residual that never falls below the tolerance ends quietly with 1.5 rad.
    EXPECT_EQ(chamferAngleRoot([](double x) { return 1 + x * x; }), 1.5);
    // A NaN compares false with any tolerance, so it can never be taken for a root.
    EXPECT_EQ(chamferAngleRoot([](double) { return NAN; }), 1.5);
}

TEST(AngleBoxes, MachineTableAngleForDiagonalShaving)
{
    struct Case { float b1, b2; double sigmaDeg; float w, psi; };
    // In these cases the useful width is the smaller of b1 and b2 - 2: 20 against 28 gives 20, and
    // 40 against 28 gives 28.
    const Case cases[] = {
        {20, 30, 15, 20, 30},        // 82.5° capped at 30
        {40, 30, 15, 28, 24.33f},    // w = 28, h = 26
        {40, 30, 0, 28, 1},          // no crossing: 1
        {20, 30, 0, 20, 1},          // h cos Σ = b1: 0/0 counts as 0, so 1
    };
    for (const auto& c : cases) {
        const TableAngle t = tableAngleSuggestion(c.b1, c.b2, 0, radAngleBoxes(c.sigmaDeg));
        EXPECT_FLOAT_EQ(t.usefulWidth, c.w);
        EXPECT_NEAR(t.suggestionDegrees, c.psi, 5e-3) << c.b1 << " " << c.sigmaDeg;
    }
}

TEST(AngleBoxes, FlankAndProtuberance)
{
    EXPECT_EQ(usesToolProfile(radAngleBoxes(20), radAngleBoxes(20)), 0);
    // The answer is 0 or -1, so test it against zero, not against 1. A difference of 0.06° already
    // counts.
    EXPECT_EQ(usesToolProfile(radAngleBoxes(20), radAngleBoxes(20.06)), -1);
    EXPECT_EQ(flankAngleLimits().lowerDegrees, 12);

    // The suggestion is in radians but the limits are in degrees. The upper limit lies 3° below
    // the pressure angle in both cases: 17 for 20° and 12 for 15°.
    const ProtuberanceSetup p20 = protuberanceAngleSetup(radAngleBoxes(20));
    EXPECT_NEAR(p20.suggestion * 180 / kPiAngleBoxes, 15, 1e-4);
    EXPECT_NEAR(p20.limits.lowerDegrees, 10, 1e-4);
    EXPECT_NEAR(p20.limits.upperDegrees, 17, 1e-4);
    const ProtuberanceSetup p15 = protuberanceAngleSetup(0.2617994f);  // below 0.2618
    EXPECT_NEAR(p15.suggestion * 180 / kPiAngleBoxes, 11.5, 1e-4);
    EXPECT_NEAR(p15.limits.lowerDegrees, 5, 1e-4);
    EXPECT_NEAR(p15.limits.upperDegrees, 12, 1e-4);
}
