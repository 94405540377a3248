// Gear deviation tolerances by DIN quality and the bearing eccentricity.
#include <gtest/gtest.h>

#include <cmath>

#include "core/state/ProgramState.h"
#include "core/math/Eccentricity.h"
#include "core/tolerances/GearDeviations.h"
#include "support/Recording.h"

using namespace zarv;

namespace {

// Stored results are single-precision mm from whole or half micrometres.
constexpr double kTolMmGearDeviations = 1e-7;

// Position i follows the index passed to sCalculaDesvio: index 2 writes gFf1, index 7
// gDesvioPassoOitavo1. The expected tables below rely on this order, so a field moved here must
// move there too. i must stay within 0 to 16, as nothing checks it, and a roda other than 1 reads
// wheel 2.
float resultadoGearDeviations(int i, int roda)
{
    const auto& t = gDadosTol;
    const float r1[] = {t.gDesvioFormaPerfil1, t.gDesvioAngularPerfil1, t.gFf1, t.gFp1, t.gFpe1, t.gFu1,
                        t.gErroPassoTotal1, t.gDesvioPassoOitavo1, t.gFr1, t.gDesvioQualidade1,
                        t.gDesvioTotalFlanco1, t.gDesvioAngularFlanco1, t.gDesvioFormaFlanco1,
                        t.gDesvioCompostoRadial1, t.gSaltoRadial1, t.gDesvioCompostoTang1, t.gSaltoTangencial1};
    const float r2[] = {t.gDesvioFormaPerfil2, t.gDesvioAngularPerfil2, t.gFf2, t.gFp2, t.gFpe2, t.gFu2,
                        t.gErroPassoTotal2, t.gDesvioPassoOitavo2, t.gFr2, t.gDesvioQualidade2,
                        t.gDesvioTotalFlanco2, t.gDesvioAngularFlanco2, t.gDesvioFormaFlanco2,
                        t.gDesvioCompostoRadial2, t.gSaltoRadial2, t.gDesvioCompostoTang2, t.gSaltoTangencial2};
    return roda == 1 ? r1[i] : r2[i];
}

// Both wheels are identical, so one expected table serves for the two of them; tests that need a
// difference change single fields after this setup.
struct ParReto : ::testing::Test {
    test::TestEnvironment env;
    void SetUp() override
    {
        gModulo = "cgc";
        gGeo.gModuloNormal = 1;
        gGeo.gNumDentes1 = gGeo.gNumDentes2 = 20;
        gGeo.gDiamRef1 = gGeo.gDiamRef2 = 20;
        gGeo.gLargura1 = gGeo.gLargura2 = 20;
    }
    // The ascending order matters: index 2 combines the stored results of 0 and 1, and index 4
    // takes over the stored gFp1. Run out of order, they would read values left by an earlier
    // quality.
    void calculaTodos(int q)
    {
        for (int i = 0; i <= 17; ++i) sCalculaDesvio(i, q);
    }
};

TEST_F(ParReto, SpurPairAtQualities5And8)
{
    const double q5[] = {0.0045, 0.0035, 0.006, 0.005, 0.005, 0.006, 0.014, 0.008, 0.01,
                         0.006, 0.007, 0.006, 0.0035, 0.012, 0.0045, 0.016, 0.008};
    const double q8[] = {0.011, 0.01, 0.014, 0.014, 0.014, 0.016, 0.04, 0.022, 0.028,
                         0.016, 0.02, 0.016, 0.012, 0.032, 0.011, 0.045, 0.02};
    calculaTodos(5);
    for (int i = 0; i < 17; ++i) {
        EXPECT_NEAR(resultadoGearDeviations(i, 1), q5[i], kTolMmGearDeviations) << "index " << i;
        EXPECT_NEAR(resultadoGearDeviations(i, 2), q5[i], kTolMmGearDeviations) << "index " << i;
    }
    // Diameter 20 lies below the limit of 50 and gives class 22.4; width 20 is still inside the
    // first width class, since that limit is inclusive, and gives 10.
    EXPECT_EQ(gDadosTol.gClasseDiametro1, 22.4f);
    EXPECT_EQ(gDadosTol.gClasseLargura1, 10.0f);
    calculaTodos(8);
    for (int i = 0; i < 17; ++i) EXPECT_NEAR(resultadoGearDeviations(i, 1), q8[i], kTolMmGearDeviations) << "index " << i;
    EXPECT_EQ(gDadosTol.gBaseCompostoTang1, gDadosTol.gDesvioCompostoTang1);
    EXPECT_EQ(gDadosTol.gBaseSaltoRadial2, gDadosTol.gSaltoRadial2);
}

// The two profile parts add as a root of squares: 3 and 4 micrometres give 5, where a plain sum
// would give 7. Index 4 then returns 0.123, a value no quality table gave, which shows that it
// copies what is stored instead of computing it again.
TEST_F(ParReto, IndexTwoReadsTheStoredIndicesZeroAndOne)
{
    gDadosTol.gDesvioFormaPerfil1 = 0.003f;
    gDadosTol.gDesvioAngularPerfil1 = 0.004f;
    sCalculaDesvio(2, 5);
    EXPECT_NEAR(gDadosTol.gFf1, 0.005, kTolMmGearDeviations);
    gDadosTol.gFp1 = 0.123f;
    sCalculaDesvio(4, 5);
    EXPECT_EQ(gDadosTol.gFpe1, 0.123f);
}

// An eighth of four teeth is half a pitch, so no whole pitch fits in the arc; the result then is
// 0.001 mm, not zero.
TEST_F(ParReto, FourTeethGiveNoEighthArc)
{
    gGeo.gNumDentes1 = 4;
    sCalculaDesvio(7, 5);
    EXPECT_NEAR(gDadosTol.gDesvioPassoOitavo1, 0.001, kTolMmGearDeviations);
}

TEST_F(ParReto, ToleranceModuleComputesWheelOneOnly)
{
    gModulo = "tol";
    // 9 mm is far above the deviations of this small pair, so a wheel 2 field that still holds 9
    // was not written.
    gDadosTol.gDesvioFormaPerfil2 = 9;
    gDadosTol.gDesvioCompostoTang2 = 9;
    gDadosTol.gSaltoRadial2 = 9;
    calculaTodos(5);
    EXPECT_EQ(gDadosTol.gDesvioFormaPerfil2, 9);
    EXPECT_EQ(gDadosTol.gDesvioCompostoTang2, 9) << "index 15 skips wheel 2";
    // Indices 13, 14 and 16 write both wheels, with wheel 2's class as it stands (here none: 0).
    EXPECT_NEAR(gDadosTol.gSaltoRadial2, 0.001, kTolMmGearDeviations);
}

// Wheel 2 gets a tooth count and diameter far from the pinion's. Equal results for indices 0 to 12
// therefore mean that the rack's own numbers were not used.
TEST_F(ParReto, RackTakesThePinionValues)
{
    gModulo = "jdr";
    gDadosJogo.gTipoTrem = 6;
    gGeo.gNumDentes2 = 2000;
    gGeo.gDiamRef2 = 5000;
    gGeo.gLarguraDentado = 30;
    calculaTodos(7);
    for (int i = 0; i <= 12; ++i) EXPECT_EQ(resultadoGearDeviations(i, 1), resultadoGearDeviations(i, 2)) << "index " << i;
    // The class comes from gLarguraDentado: 30 falls in class 30, while the wheel width of 20
    // would have given 10.
    EXPECT_EQ(gDadosTol.gClasseLargura1, 30.0f);
}

// The limits close on different sides. Module 2 and width 20 still belong to the lower class, and
// 2.01 and 20.01 to the next, but diameter 50 already belongs to the upper one.
TEST(DeviationClasses, Limits)
{
    test::TestEnvironment env;
    struct { float mn; double m; } modulos[] = {{2, 1.4}, {2.01f, 2.5}, {3.55f, 2.5}, {70, 50}, {80, 50}};
    for (auto c : modulos) {
        gGeo.gModuloNormal = c.mn;
        double m = 50;
        sClasseModulo(m);
        EXPECT_EQ(m, c.m) << c.mn;
    }
    double D = 0;
    sClasseDiametro(49.99, D);
    EXPECT_EQ(D, 22.4);
    sClasseDiametro(50, D);
    EXPECT_EQ(D, 80);
    sClasseDiametro(7000, D);
    EXPECT_EQ(D, 8000);
    EXPECT_EQ(fClasseLargura(20), 10);
    EXPECT_EQ(fClasseLargura(20.01), 30);
}

// Module 80 is beyond the last module limit and takes class 50, as in the test above. The
// diameters of 1600 are 20 teeth times 80, which keeps the pair consistent.
TEST(DeviationClasses, ModuleAboveSeventyStaysFinite)
{
    test::TestEnvironment env;
    gModulo = "cgc";
    gGeo.gModuloNormal = 80;
    gGeo.gNumDentes1 = gGeo.gNumDentes2 = 20;
    gGeo.gDiamRef1 = gGeo.gDiamRef2 = 1600;
    for (int i = 0; i <= 17; ++i) sCalculaDesvio(i, 6);
    EXPECT_TRUE(std::isfinite(gDadosTol.gFr1));
    EXPECT_TRUE(std::isfinite(gDadosTol.gDesvioCompostoRadial1));
}

// The value goes in as micrometres and comes out as millimetres, so a routine must run just once
// on each value. Quality 5 is the base of all four: 10 stays 10 and is returned as 0.010, while
// quality 8 in series A gives 0.028.
TEST(QualityScaling, TenMicrometresAtQualities3To12)
{
    using Rotina = void (*)(double&, int);
    struct { const char* nome; Rotina r; double um[10]; } casos[] = {
        {"A", sEscalonaQualidadeA, {5, 7, 10, 14, 20, 28, 40, 63, 100, 160}},
        {"B", sEscalonaQualidadeB, {6, 8, 10, 12, 20, 28, 45, 71, 110, 180}},
        {"C", sEscalonaQualidadeC, {6, 8, 10, 14, 20, 28, 45, 71, 110, 180}},
        {"D", sEscalonaQualidadeD, {5, 7, 10, 14, 20, 28, 40, 56, 80, 110}},
    };
    for (const auto& c : casos)
        for (int q = 3; q <= 12; ++q) {
            double v = 10;
            c.r(v, q);
            EXPECT_NEAR(v, c.um[q - 3] / 1000, 1e-12) << c.nome << " quality " << q;
        }
}

// The factor k grows with the quality, and quality 2, below the range, takes 7 like quality 9. For
// diameter 100, f(4) rounds to 0.008 mm and f(7) to 0.031 mm; these are the normal lower and upper
// limits.
TEST(Eccentricity, DefaultAndLimits)
{
    test::TestEnvironment env;
    gGeo.gDiamRef1 = 100;
    auto f = [](int k) {
        const double x = std::pow(100.0, 0.337) * std::exp(0.754 * k) / 43000 + (1.0 / 124 - k / 927.0);
        return std::round(std::sqrt(2 * x * x) * 1000) / 1000;
    };
    struct { int q; int k; } casos[] = {{3, 4}, {6, 5}, {8, 6}, {9, 7}, {2, 7}};
    for (auto c : casos) {
        gDadosTol.gQualidade = static_cast<int16_t>(c.q);
        // Zero asks for the default. e is also the output, so it has to be cleared for each case,
        // or the previous default would count as a value given by the user.
        float e = 0, lo = 0, hi = 0;
        sExcentricidade(e, lo, hi);
        EXPECT_NEAR(e, f(c.k), 1e-7) << c.q;
        EXPECT_NEAR(lo, std::min(f(4), double(e)), 1e-7);
        EXPECT_NEAR(hi, std::max(f(7), double(e)), 1e-7);
    }
    // A value that is not zero is kept, and the limits stretch to include it: 0.0001 pulls the
    // lower one down from 0.008, and 5 lifts the upper one from 0.031.
    float e = 0.0001f, lo = 0, hi = 0;
    sExcentricidade(e, lo, hi);
    EXPECT_EQ(lo, e) << "a value below f(4) lowers the lower limit";
    e = 5;
    sExcentricidade(e, lo, hi);
    EXPECT_EQ(hi, 5.0f);
}

} // namespace
