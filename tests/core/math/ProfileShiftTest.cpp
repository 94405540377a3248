/*
 * Checks how a sum of profile shifts is divided between the two gears of a pair, and the
 * eleven-row option table built on that division. Tests set tooth numbers, ratio and transmission
 * type in the shared globals gGeo and gOpcoes, call the code and read results from return values
 * or gGeo. Inputs must therefore be in place before each call. The fixture forms the unclamped
 * split itself, which gives the limit tests a reference.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/math/Involute.h"
#include "core/math/ProfileShift.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"

using namespace zarv;

namespace {
// Check values known to 4 decimals (splits) and 6 significant digits (slopes).
constexpr double kTol4ProfileShift = 5e-5;
// Half a unit of the sixth decimal, the last one written in the expected slopes.
constexpr double kTolSlope = 5e-7;

class Split : public ::testing::Test {
protected:
    test::TestEnvironment env;
    void virtualTeeth(float zn1, float zn2)
    {
        gGeo.gNumDentesVirtual1 = zn1;
        gGeo.gNumDentesVirtual2 = zn2;
    }
    // x1 and x2 of sDistribuiDesloc's line, formed as its callers do.
    std::pair<double, double> distribute(float S)
    {
        float s = 0, zm = 0;
        sDistribuiDesloc(s, zm, S / 2);
        // Kept in the fixture because the returned pair holds only the shifts.
        slope = s;
        return {S / 2 + (gGeo.gNumDentesVirtual1 - zm) * s, S / 2 + (gGeo.gNumDentesVirtual2 - zm) * s};
    }
    // The pair of the option table: mn = 3, z1 = 20, z2 = 40, 20 degrees, reducing.
    void optionTablePair()
    {
        gGeo.gModuloNormal = 3;
        gGeo.gNumDentes1 = 20;
        gGeo.gNumDentes2 = 40;
        gGeo.gAnguloPressao = 0.3490659f;
        gGeo.gRelacao = 2;
    }
    float slope = 0;
};
} // namespace

TEST_F(Split, VirtualTeeth)
{
    gGeo.gAnguloHelice = 0.3f;
    sNumDentesVirtuais(20, 2000);
    // Starts from the float value of 0.3 but computes in double, since the results are compared
    // exactly after rounding to float.
    const double c3 = std::pow(std::cos(static_cast<double>(0.3f)), 3);
    EXPECT_EQ(gGeo.gNumDentesVirtual1, static_cast<float>(20 / c3));
    EXPECT_EQ(gGeo.gNumDentesVirtual2, static_cast<float>(2000 / c3));  // the rack like any other
}

TEST_F(Split, SplitLinesOfTheCheckPair)
{
    struct Case { const char* name; float zn1, zn2, relacao; double s, x1, x2; };
    // Swapping the tooth numbers must swap the shifts and leave the slope alone, and a ratio of
    // exactly 1 counts as reducing.
    const Case cases[] = {
        {"reducing", 20, 40, 2, -0.004945, 0.2994, 0.2006},
        {"reducing, ratio exactly 1", 20, 40, 1, -0.004945, 0.2994, 0.2006},
        {"increasing, minus root", 20, 40, 0.5f, 0.002648, 0.2235, 0.2765},
        {"reducing, swapped", 40, 20, 2, -0.004945, 0.2006, 0.2994},
        {"increasing, swapped", 40, 20, 0.5f, 0.002648, 0.2765, 0.2235},
    };
    for (const auto& c : cases) {
        virtualTeeth(c.zn1, c.zn2);
        gGeo.gRelacao = c.relacao;
        const auto [x1, x2] = distribute(0.5f);
        EXPECT_NEAR(slope, c.s, kTolSlope) << c.name;
        EXPECT_NEAR(x1, c.x1, kTol4ProfileShift) << c.name;
        EXPECT_NEAR(x2, c.x2, kTol4ProfileShift) << c.name;
    }
    // A mean shift of 0.5 on the reducing line: slope 0 whatever the teeth.
    virtualTeeth(13, 87);
    gGeo.gRelacao = 3;
    const auto [x1, x2] = distribute(1.0f);
    EXPECT_EQ(slope, 0.0f);
    EXPECT_EQ(x1, 0.5);
    EXPECT_EQ(x2, 0.5);
}

// Type 0 must give the reducing split, though gRelacao is not set here. Types 1 and 2 give a slope
// of about 0.0236, so x1 = 0.25 - 10 * 0.0236 = 0.0140.
TEST_F(Split, CompleteSplitTakesThePlusRootOnEveryOtherTransmission)
{
    virtualTeeth(20, 40);
    gGeo.gSomaDesloc = 0.5f;
    for (uint8_t tipo : {1, 2}) {
        gOpcoes.gTipoTransmissao = tipo;
        sDivideSomaDesloc();
        EXPECT_NEAR(gGeo.gDesloc1, 0.0140, kTol4ProfileShift) << int(tipo);
        EXPECT_NEAR(gGeo.gDesloc2, 0.4860, kTol4ProfileShift) << int(tipo);
    }
    gOpcoes.gTipoTransmissao = 0;
    sDivideSomaDesloc();
    EXPECT_NEAR(gGeo.gDesloc1, 0.2994, kTol4ProfileShift);
    EXPECT_NEAR(gGeo.gDesloc2, 0.2006, kTol4ProfileShift);
}

TEST_F(Split, CompleteSplitLimits)
{
    gOpcoes.gTipoTransmissao = 0;
    gGeo.gRelacao = 2;  // sDistribuiDesloc then gives the same reducing line, unclamped
    struct Case { const char* name; float zn1, zn2, S; };
    const Case cases[] = {
        {"x1 above 2", 100, 20, 3.5f},
        {"x2 above 2", 20, 100, 3.5f},
        {"x2 below -1.5", 20, 100, -2.5f},
        {"x2 far above 2", 20, 100, 5.5f},
    };
    for (const auto& c : cases) {
        virtualTeeth(c.zn1, c.zn2);
        // The raw split decides below which limit applies and what the other gear must take over.
        const auto [raw1, raw2] = distribute(c.S);
        gGeo.gSomaDesloc = c.S;
        sDivideSomaDesloc();
        const double x1 = gGeo.gDesloc1, x2 = gGeo.gDesloc2;
        if (raw1 > 2) {
            EXPECT_EQ(x1, 2) << c.name;
            EXPECT_FLOAT_EQ(x2, c.S - 2) << c.name;
        } else if (raw2 > 2) {
            EXPECT_FLOAT_EQ(x2, 2) << c.name;
            // What x2 loses at its limit goes to x1, so the sum is kept even if x1 then passes 2.
            EXPECT_NEAR(x1, raw1 + (raw2 - 2), 1e-5) << c.name;
        } else {
            // Stops the test if a case reaches no limit, instead of checking it against the wrong
            // one.
            ASSERT_LT(raw2, -1.5) << c.name;
            EXPECT_FLOAT_EQ(x2, -1.5) << c.name;
            EXPECT_NEAR(x1, raw1 + (raw2 + 1.5), 1e-5) << c.name;
        }
        EXPECT_LE(x2, 2.0) << c.name;
    }
}

TEST_F(Split, OptionTableSums)
{
    optionTablePair();
    struct Case { double soma; std::array<double, 11> v; };
    const Case cases[] = {
        {30, {0.3143, 0.4353, 0.5472, 0.6509, 0.7474, 0.8373, 0.9213, 1.0000, 1.0738, 1.1433, 1.2087}},
        {60, {-0.4, -0.2, 0, 0.2145, 0.4316, 0.6339, 0.8230, 1.0, 1.1662, 1.3224, 1.4696}},
        {120, {-0.4, -0.2, 0, 0.2, 0.4, 0.6, 0.8, 1.0, 1.2, 1.4, 1.6}},
    };
    for (const auto& c : cases) {
        // Divides the sum 1:2 like the real pair, so 60 becomes 20 and 40.
        virtualTeeth(static_cast<float>(c.soma / 3), static_cast<float>(2 * c.soma / 3));
        const auto tabela = sTabelaDesloc(gGeo.gNumDentesVirtual1, gGeo.gNumDentesVirtual2);
        for (std::size_t i = 0; i < 11; ++i) {
            EXPECT_NEAR(tabela.linhas[i].somaLinha, c.v[i], kTol4ProfileShift) << c.soma << " row " << i + 1;
            const auto& l = tabela.linhas[i];
            // The shown sum is that of the rounded shifts, while somaLinha is the row's unrounded
            // target.
            EXPECT_EQ(l.soma, l.x1 + l.x2);
            EXPECT_NEAR(l.soma, l.somaLinha, 0.0015);  // rounded parts may differ by one unit
        }
        EXPECT_EQ(tabela.linhas[7].somaLinha, 1.0f);  // row 8
    }
}

TEST_F(Split, OptionTableRowsAndWindow)
{
    optionTablePair();
    virtualTeeth(20, 40);
    gModulo = "cgc";
    auto tabela = sTabelaDesloc(20, 40);
    EXPECT_EQ(tabela.janela, "frmPropriedade");
    // Row 3 (t = 0) of zn1 + zn2 = 60 has the sum 0: the reference centre distance 90.
    EXPECT_EQ(tabela.linhas[2].textoDistancia, "90.000");
    // Its split on the reducing line: s = (sqrt(936) - 56)/2200 = -0.0115481.
    EXPECT_EQ(tabela.linhas[2].textoX1, "0.115");
    EXPECT_EQ(tabela.linhas[2].textoX2, "-0.115");
    EXPECT_EQ(tabela.linhas[2].textoSoma, "0.000");
    // Building the table leaves the operating angle of its last row, with a sum near 1.47, in
    // gGeo.
    EXPECT_FLOAT_EQ(gGeo.gAnguloPressaoOperN, static_cast<float>(fInvInversa(fInvAlfaW(tabela.linhas[10].somaLinha))));
    gModulo = "ccc";
    EXPECT_EQ(sTabelaDesloc(20, 40).janela, "frmDeslocPerf");
}
