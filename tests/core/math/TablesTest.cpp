// Hardness conversions, DIN 3990-5 limit stress numbers, the DIN 780 module
// series and the tolerance series.
#include <gtest/gtest.h>

#include "core/math/HardnessStress.h"
#include "core/math/ModuleSeries.h"
#include "core/math/ToleranceSeries.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"

using namespace zarv;

namespace {

// Hardness values are given to 4 decimals in the tables of the standard.
constexpr double kTol4Tables = 5e-5;

// Brinell and Vickers are joined by straight lines that change at whole hardness values. 250 HB
// passes through unchanged, while 251 HB already uses (251 - 12.284) / 0.949 = 251.5448, so the
// first two rows pin the change of line.
TEST(Hardness, BrinellVickersTable)
{
    struct Caso { double hb; double hv; } casos[] = {
        {250, 250}, {251, 251.5448}, {300, 303.0358}, {1152, 2079.2298}};
    for (auto c : casos) {
        // ASSERT stops the test at an empty result, which would otherwise read as 0 and show up
        // below only as a wrong number.
        ASSERT_FALSE(fHBparaHV(c.hb).empty) << c.hb;
        EXPECT_NEAR(fHBparaHV(c.hb), c.hv, kTol4Tables) << c.hb;
    }
    EXPECT_TRUE(fHBparaHV(1153).empty);
    EXPECT_EQ(double(fHBparaHV(1153)), 0) << "an empty result counts as 0";
    EXPECT_NEAR(fHVparaHB(300), 297.371, kTol4Tables);
    // 800 HV is already on the last line: 0.396 * 800 + 328.625 = 645.425.
    EXPECT_NEAR(fHVparaHB(800), 645.425, kTol4Tables);
    EXPECT_NEAR(fHVparaHB(2000), 0.396 * 2000 + 328.625, kTol4Tables) << "last line for every HV above 717";
}

TEST(Hardness, ValuesBetweenWholeRangesTakeANeighbouringLine)
{
    // 250.5 HB lies between the whole ranges "up to 250" and "251 to 296".
    ASSERT_FALSE(fHBparaHV(250.5).empty);
    EXPECT_NEAR(fHBparaHV(250.5), (250.5 - 12.284) / 0.949, kTol4Tables);
    // The same slope and offset turn 300 HV into 297.371 HB, so 296.5 HV takes the line of 300 HV.
    EXPECT_NEAR(fHVparaHB(296.5), 0.866 * 296.5 + 37.571, kTol4Tables);
}

TEST(Hardness, Rockwell)
{
    EXPECT_NEAR(fHRCparaHB(20), 223, kTol4Tables);
    EXPECT_NEAR(fHRCparaHB(50), 493.3201, kTol4Tables);
    EXPECT_TRUE(fHRCparaHB(19).empty);
    EXPECT_TRUE(fHRCparaHV(19).empty);
    // A Brinell value too low for the table yields the lowest grade, 20 HRC, and not an empty
    // result as 19 HRC does in the other direction.
    EXPECT_NEAR(fHBparaHRC(200), 20, kTol4Tables);
    EXPECT_NEAR(fHBparaHRC(223.5), 20, kTol4Tables);  // 0.5 rounds to the even 0
    EXPECT_NEAR(fHBparaHRC(493), 49.9734, kTol4Tables);
    // Vickers and Rockwell are linked through Brinell: 300 HV first becomes 297.371 HB, and that
    // value is converted to HRC. A change to a Brinell conversion therefore moves these results
    // too.
    EXPECT_NEAR(fHVparaHRC(300), fHBparaHRC(fHVparaHB(300)), 1e-12);
    EXPECT_NEAR(fHRCparaHV(50), fHBparaHV(fHRCparaHB(50)), 1e-12);
}

TEST(StressNumbers, ContactAndBending)
{
    // The hlim field selects the function under test. The nitrided rows rise by 24 per unit, from
    // 1402 at 58 to 1450 at 60. The core code matters for case-hardened MQ, where 0, 1 and 2 give
    // 430, 460 and 550 and 3 gives 0, but ME ignores it.
    struct Caso { const char* nome; double x; int mat; int grau; int nucleo; double esperado; bool hlim; };
    const Caso casos[] = {
        {"Hlim grey iron ML", 200, 0, 0, 0, 320, true},
        {"Hlim grey iron MQ", 200, 0, 1, 0, 338, true},
        {"Hlim Q&T ML half to even", 200, 7, 0, 0, 450, true},
        {"Hlim nitrided ME below cap", 58, 10, 2, 0, 1402, true},
        {"Hlim nitrided ME at cap", 60, 10, 2, 0, 1450, true},
        {"Hlim grade out of range", 200, 0, 3, 0, 0, true},
        {"Hlim code out of range", 200, 13, 0, 0, 0, true},
        {"Hlim case-hardened constant", 999, 8, 2, 0, 1400, true},
        {"Flim grey iron ML", 200, 0, 0, 0, 53, false},
        {"Flim induction ML", 55, 9, 0, 0, 260, false},
        {"Flim case-hardened MQ core 2", 0, 8, 1, 2, 550, false},
        {"Flim case-hardened MQ core 0", 0, 8, 1, 0, 430, false},
        {"Flim case-hardened MQ core 1", 0, 8, 1, 1, 460, false},
        {"Flim case-hardened MQ core 3", 0, 8, 1, 3, 0, false},
        {"Flim case-hardened ME any core", 0, 8, 2, 7, 550, false},
        {"Flim nitrocarburized MQ capped", 100, 12, 1, 0, 320, false},
        {"Flim code negative", 200, -1, 0, 0, 0, false},
    };
    for (const auto& c : casos) {
        const double v = c.hlim ? fSigmaHlim(c.x, c.mat, c.grau, c.nucleo)
                                : fSigmaFlim(c.x, c.mat, c.grau, c.nucleo);
        EXPECT_EQ(v, c.esperado) << c.nome;
    }
}

TEST(ModuleSeries, FillsTheSeries)
{
    test::TestEnvironment env;
    sSerieModulos();
    EXPECT_EQ(gGeo.gModulosNormalizados.front(), 0.5f);
    EXPECT_EQ(gGeo.gModulosNormalizados[6], 1.125f);
    EXPECT_EQ(gGeo.gModulosNormalizados[40], 56.0f);
    EXPECT_EQ(gGeo.gModulosNormalizados.back(), 70.0f);
    // The strict comparison rejects duplicates as well as entries out of order.
    for (int i = 1; i < math::kNumModulosNormalizados; ++i)
        EXPECT_LT(gGeo.gModulosNormalizados[i - 1], gGeo.gModulosNormalizados[i]);
}

TEST(ModuleSeries, NearestModule)
{
    test::TestEnvironment env;
    // Values outside the series clamp to 0.5 and 70. Inside it the distance decides: 2.65 is 0.10
    // from 2.75 but 0.15 from 2.5. The midpoint 65 goes up to 70, while 64.9 still goes down to
    // 60.
    struct Caso { double m; double esperado; } casos[] = {
        {0.3, 0.5}, {75, 70}, {0.5, 0.5}, {70, 70}, {2.6, 2.5}, {2.65, 2.75},
        {13, 14},     // tie between 12 and 14 goes to the larger
        {2.125, 2.25}, {0.55, 0.5},  // the stored 0.6 lies a little above 0.6
        {65, 70}, {64.9, 60}};
    // The series is held in single precision, so the expected value passes through float first;
    // otherwise 2.6-like decimals could never match exactly.
    for (auto c : casos) EXPECT_EQ(fModuloNormalizado(c.m), static_cast<double>(static_cast<float>(c.esperado))) << c.m;
}

TEST(ToleranceSeries, NearestValue)
{
    // Ties go up here as well, as 1.5 to 2 and 1050 to 1100 show, and negative or oversized values
    // clamp to 1 and 1100.
    struct Caso { double v; double esperado; } casos[] = {
        {0.5, 1}, {1, 1}, {1.5, 2}, {2.25, 2.5}, {13, 14}, {1050, 1100}, {1100, 1100}, {5000, 1100},
        {-3, 1}, {61, 63}, {59.5, 63}};
    for (auto c : casos) EXPECT_EQ(fArredSerieTol(c.v), c.esperado) << c.v;
}

} // namespace
