/*
 * Checks the life factors for flank and root against tabulated slopes and exponential life lines,
 * by material number. Each function returns its results through reference arguments and also
 * stores the static value in a global for the wheel chosen by a zero-based index. The arguments
 * are read as well as written: where a material has no line, the value passed in stays, which is
 * why the tests preset them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/math/FatoresVida.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"

using namespace zarv;

// Pitting life lines: values printed to six decimals, tolerance 5e-6.
TEST(FatoresVida, PittingLinesThroughTheirPoints)
{
    struct Caso {
        int material;
        float lg;
        float znt, pitting, estatico;  // pitting < 0: left untouched
    };
    // lg is the base-ten logarithm of the life, so 10 stands for 1e10. At lg 7 material 6 gives
    // exp((7.69897 - 7) / 5.742445) = 1.129.
    const Caso casos[] = {
        {8, 5, 1.6f, static_cast<float>(std::exp((8.543876 - 5) / 5.884475)), 1.6f},  // above 1.6: the caller bounds it
        {8, 10, 0.85f, 0.85f, 1.6f},       // 0.85 at 1e10
        {0, 5, 1.3f, -1, 1.3f},            // no line with pitting permitted
        {6, 7, static_cast<float>(std::exp(0.69897 / 5.742445)), 1.3f, 1.6f},
        {6, 9, static_cast<float>(std::exp((7.69897 - 9) / 14.15854)), 1.0f, 1.6f},
        {6, 5.778151f, static_cast<float>(std::exp((7.69897 - 5.778151) / 5.742445)), 1.6f, 1.6f},
        // Z0 is the single nearest 1.3, which lies below 1.3: the middle segment.
        {6, 6.19235802f, 1.3f, static_cast<float>(std::exp((9 - 6.19235802) / 7.622989)), 1.6f},
        {12, 6.30103f, 1.0f, -1, 1.1f},
        {12, 5, 1.1f, -1, 1.1f},
    };
    for (const Caso& c : casos) {
        test::TestEnvironment env;
        // pit has to start at -1: the rows that expect -1 pass because the function leaves it
        // alone.
        float znt = 0, pit = -1, est = 0;
        sFatorVidaFlanco(1, c.material, c.lg, znt, pit, est);
        EXPECT_NEAR(znt, c.znt, 5e-6) << c.material << " lg " << c.lg;
        EXPECT_NEAR(pit, c.pitting, 5e-6) << c.material << " lg " << c.lg;
        EXPECT_FLOAT_EQ(est, c.estatico);
        EXPECT_FLOAT_EQ(gResCap.gZNTEstatico2, c.estatico) << "wheel index 1 writes wheel 2";
        EXPECT_FLOAT_EQ(gResCap.gZNTEstatico1, 0);
    }
}

TEST(FatoresVida, BendingSlopesAndStaticValues)
{
    struct Caso { int material; float slope, estatico; };
    for (Caso c : {Caso{7, 2.703423f, 2.5f}, Caso{9, 3.799779f, 2.5f}, Caso{11, 7.398073f, 1.6f},
                   Caso{12, 36.48216f, 1.1f}}) {
        test::TestEnvironment env;
        float s = 0, est = 0;
        // Index 0 selects wheel 1, so the static value is expected in gYNTEstatico1.
        sFatorVidaFlexao(0, c.material, s, est);
        EXPECT_FLOAT_EQ(s, c.slope);
        EXPECT_FLOAT_EQ(est, c.estatico);
        EXPECT_FLOAT_EQ(gResCap.gYNTEstatico1, c.estatico);
    }
}

TEST(FatoresVida, UnknownMaterialLeavesTheOutputs)
{
    test::TestEnvironment env;
    // The five presets differ, so a mixed-up output would show. Material 13 changes none of those
    // checked, yet the static values are still stored: 3 for wheel 2 in bending, 4 for wheel 1 on
    // the flank.
    float s = 7, est = 3, znt = 5, pit = 6, est2 = 4;
    sFatorVidaFlexao(1, 13, s, est);
    sFatorVidaFlanco(0, 13, 6, znt, pit, est2);
    EXPECT_FLOAT_EQ(s, 7);
    EXPECT_FLOAT_EQ(gResCap.gYNTEstatico2, 3) << "the static value held on entry";
    EXPECT_FLOAT_EQ(znt, 5);
    EXPECT_FLOAT_EQ(pit, 6);
    EXPECT_FLOAT_EQ(gResCap.gZNTEstatico1, 4);
}
