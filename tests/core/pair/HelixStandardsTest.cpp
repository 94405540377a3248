#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/pair/AngleBoxes.h"
#include "core/pair/HelixStandards.h"

using namespace zarv::dialogs;

namespace {
const std::string SHelixStandards = "\"";
const std::string DHelixStandards = "\xC2\xB0";
constexpr double kPiHelixStandards = 3.141592654;
}

// DIN 3978 series 1: entry counts, first and last entries by family.
TEST(HelixStandards, StandardAngleListByModuleFamily)
{
    struct Case { float module; int format; std::size_t count; std::string first, last; };
    const Case cases[] = {
        {1.0f, 0, 25, "05.73917", "44.42699"},
        {1.0f, 1, 25, "05" + DHelixStandards + "44'21" + SHelixStandards, "44" + DHelixStandards + "25'37" + SHelixStandards},
        {1.0f, 2, 25, "0.100167", "0.775397"},
        {1.75f, 0, 14, "07.54183", "44.42699"},
        {1.375f, 0, 16, "05.91915", "38.22491"},
        {1.5f, 0, 15, "06.45944", "39.60565"},
    };
    for (const auto& c : cases) {
        const auto list = standardHelixAngleList(c.module, c.format);
        ASSERT_EQ(list.size(), c.count) << c.module;
        EXPECT_EQ(list.front(), c.first) << c.module;
        EXPECT_EQ(list.back(), c.last) << c.module;
    }
    EXPECT_EQ(standardHelixAngleList(1.0f, 0)[1], "07.18075");
}

TEST(HelixStandards, ShaperCutterTeethForTheSixGuideLeads)
{
    struct Case { float module; double degrees; double nearest; std::array<const char*, 6> teeth; };
    const Case cases[] = {
        {2.0f, 20, 20.48732, {" 168", " 112", " 84", " 56", " 42", " 28"}},
        {3.0f, 45, 42.45415, {" 216", " 144", " 108", " 72", " 54", " 36"}},
        {2.75f, 45, 43.43254, {"-", " 160", " 120", " 80", " 60", " 40"}},
        {4.0f, 15, 14.47751, {" 60", " 40", " 30", " 20", " 15", " 10"}},
        {2.0f, 0, 0, {"-", "-", "-", "-", "-", "-"}},
    };
    for (const auto& c : cases) {
        const float beta = static_cast<float>(c.degrees * kPiHelixStandards / 180);
        float module = c.module;
        const ShaperWindow w = sJanelaShaper(c.module, beta, module, "cgc");
        EXPECT_NEAR(w.nearestAngle * 180 / kPiHelixStandards, c.nearest, 5e-5) << c.module;
        ASSERT_TRUE(w.teethShown);
        for (std::size_t i = 0; i < 6; ++i)
            EXPECT_EQ(w.teeth[i], c.teeth[i]) << c.module << " lead " << i;
    }
}

TEST(HelixStandards, ShaperWindowRoundsTheModuleAndLeavesSomeLabelsAlone)
{
    // The normal module is rounded to four decimals in place and takes family A.
    float module = 2.00004f;
    const ShaperWindow w = sJanelaShaper(2.0f, static_cast<float>(20 * kPiHelixStandards / 180), module, "cgc");
    EXPECT_EQ(module, 2.0f);
    EXPECT_FLOAT_EQ(w.normalModule, 2.0f);
    EXPECT_NEAR(w.nearestAngle * 180 / kPiHelixStandards, 20.48732, 5e-5);
    // "DimW", "DimM" and "Angulos" keep the tooth labels as they were.
    float two = 2.0f;
    EXPECT_FALSE(sJanelaShaper(2.0f, 0.35f, two, "DimW").teethShown);
    // No module suggestion yet: no tooth number.
    const ShaperWindow none = sJanelaShaper(0.0f, 0.35f, two, "cgc");
    for (const auto& t : none.teeth)
        EXPECT_EQ(t, "-");
}

TEST(HelixStandards, NearestGridAngleWalk)
{
    // A target below the start, or a start above the bound: 0 (spur gear).
    EXPECT_EQ(sAngHeliceProximo(0.05f, 0.1f, 0.707f, 0.025f), 0);
    EXPECT_EQ(sAngHeliceProximo(0.5f, 0.8f, 0.707f, 0.025f), 0);
    // The first grid point is taken when the target lies on it.
    EXPECT_NEAR(sAngHeliceProximo(0.1f, 0.1f, 0.707f, 0.025f), std::asin(0.1), 1e-6);
    // Of two grid values at equal distance the larger.
    EXPECT_NEAR(std::sin(sAngHeliceProximo(0.625f, 0.5f, 0.9f, 0.25f)), 0.75, 1e-6);
    // A zero or non-finite step ends the walk on the first point.
    EXPECT_NEAR(sAngHeliceProximo(0.5f, 0.1f, 0.707f, 0.0f), std::asin(0.1), 1e-6);
    EXPECT_EQ(sAngHeliceProximo(NAN, 0.1f, 0.707f, 0.025f), 0);
}

TEST(HelixStandards, AngleTextsOfTheStandardList)
{
    struct Case { double degrees; std::string f0, f1, f2; };
    const Case cases[] = {
        {20.48732, "20.48732", "20" + DHelixStandards + "29'14" + SHelixStandards, "0.357571"},
        {0, "0", "00" + DHelixStandards + "00'00" + SHelixStandards, "0.000000"},
        {30, "30", "30" + DHelixStandards + "00'00" + SHelixStandards, "0.523598"},
        {5.7, "05.7", "05" + DHelixStandards + "42'00" + SHelixStandards, "0.099483"},
        {0.5, "00.5", "00" + DHelixStandards + "30'00" + SHelixStandards, "0.008726"},
        // Below 0.0001 the general text takes an exponent: the angle is
        // written out, not its mantissa (3.41509E-05 gave 03.41509 and 5.960465).
        {3.41509476e-05, "00.00003", "00" + DHelixStandards + "00'00" + SHelixStandards, "0.000000"},
        {0.00009, "00.00009", "00" + DHelixStandards + "00'00" + SHelixStandards, "0.000001"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fFormataAngulo(0, c.degrees), c.f0) << c.degrees;
        EXPECT_EQ(fFormataAngulo(1, c.degrees), c.f1) << c.degrees;
        EXPECT_EQ(fFormataAngulo(2, c.degrees), c.f2) << c.degrees;
    }
    EXPECT_EQ(fFormataAngulo(3, 20.0), "");

    // The shaving cutter's suggestion for a wheel of 15° (typed "15.00000"):
    // |β1 - 0.2618 rad| is a few hundred-thousandths of a degree, written
    // as such in every format.
    const float wheel = static_cast<float>(15 * 3.141592654 / 180);
    const float shaving = helixAssistantDegrees({"dce", 0, 0, true}, 0, wheel);
    EXPECT_EQ(fFormataAngulo(0, shaving), "00.00003");
    EXPECT_EQ(fFormataAngulo(1, shaving), "00" + DHelixStandards + "00'00" + SHelixStandards);
    EXPECT_EQ(fFormataAngulo(2, shaving), "0.000000");
}
