#include <gtest/gtest.h>

#include <cmath>

#include "core/math/Measurements.h"
#include "core/math/MeasuringRanges.h"
#include "core/math/RootFillet.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"

using namespace zarv;

namespace {
constexpr double kPiLitMeasurements = 3.141592654;
constexpr double kGrauMeasurements = kPiLitMeasurements / 180;

// Spur check gear of the measurement formulas: mn = 1, 20 degrees, sn = π/2.
class MeasuredGear : public ::testing::Test {
protected:
    test::TestEnvironment env;
    void SetUp() override
    {
        gModulo = "DimM";
        gGeo.gModuloNormal = 1;
        gGeo.gAnguloPressao = static_cast<float>(20 * kGrauMeasurements);
        gGeo.gAnguloPressaoT = gGeo.gAnguloPressao;
        gGeo.gAnguloHelice = 0;
    }
};
} // namespace

TEST_F(MeasuredGear, SpanAndOverBallCheckValues)
{
    EXPECT_NEAR(fDimW(kPiLitMeasurements / 2, 20, 3), 7.6604, 5e-5);
    EXPECT_NEAR(fDimM(0, kPiLitMeasurements / 2, 20, 20, 1.75, "Ext"), 22.4646, 5e-5);
    EXPECT_NEAR(fDimM(0, kPiLitMeasurements / 2, 21, 21, 1.75, "Ext"), 23.4070, 5e-5);
    // k = 1 drops the pitch term.
    EXPECT_NEAR(fDimW(kPiLitMeasurements / 2, 20, 1),
                (20 * fInv(gGeo.gAnguloPressaoT) + kPiLitMeasurements / 2) * std::cos(static_cast<double>(gGeo.gAnguloPressao)),
                1e-12);
    // The odd-number factor.
    EXPECT_EQ(fParteFrac2(-1.25), 0.75);
    EXPECT_EQ(fParteFrac2(10.0), 0.0);
}

TEST_F(MeasuredGear, InversesReturnTheStartingThickness)
{
    // Module 2: balls of about 1.7 mn, so that the ball centres lie outside the base circle.
    struct Case { const char* name; double beta; double z; const char* dentado; double DM; };
    const Case cases[] = {
        {"spur external even", 0, 20, "Ext", 3.5},
        {"spur external odd", 0, 21, "Ext", 3.5},
        {"helical external odd", 15 * kGrauMeasurements, 25, "Ext", 4.0},
        {"spur internal", 0, 60, "Int", 1.5},
        {"helical internal odd", 12 * kGrauMeasurements, 61, "Int", 1.5},
    };
    for (const auto& c : cases) {
        gGeo.gModuloNormal = 2;
        gGeo.gAnguloPressaoT = static_cast<float>(fAngTransversal(gGeo.gAnguloPressao, c.beta));
        const double sn = 3.3;
        const double d = c.z * 2 / std::cos(c.beta);
        const double M = fDimM(c.beta, sn, c.z, d, c.DM, c.dentado);
        EXPECT_NEAR(fSnDeM(M, c.DM, c.beta, gGeo.gAnguloPressaoT, c.z, d, c.dentado), sn, 1e-5) << c.name;
        const double W = fDimW(sn, c.z, 4);
        EXPECT_NEAR(fSnDeWk(W, c.z, gGeo.gAnguloPressaoT, 4), sn, 1e-9) << c.name;
    }
    // An internal gear entered with its negative tooth count and diameter:
    // the same thickness as with their magnitudes, and the caller's values
    // keep their sign (they are taken by value).
    const float z = -60;
    const double d = -60;
    EXPECT_EQ(fSnDeM(60.0, 1.5, 0.0, gGeo.gAnguloPressaoT, z, d, "Int"),
              fSnDeM(60.0, 1.5, 0.0, gGeo.gAnguloPressaoT, 60.0, 60.0, "Int"));
    EXPECT_EQ(z, -60);
    EXPECT_EQ(d, -60);
}

TEST_F(MeasuredGear, RackOfTheRackAndPinionUsesItsOwnTransverseAngle)
{
    const double beta = 10 * kGrauMeasurements;
    const float own = static_cast<float>(fAngTransversal(gGeo.gAnguloPressao, beta));
    gGeo.gAnguloPressaoT = own;
    gModulo = "jdr";
    gDadosJogo.gTipoTrem = 6;
    const double reference = fDimM(beta, 1.6, 2000, 2031, 1.75, "Ext");
    gGeo.gAnguloPressaoT = 0.4f;  // not read for the rack
    EXPECT_EQ(fDimM(beta, 1.6, 2000, 2031, 1.75, "Ext"), reference);
    gDadosJogo.gTipoTrem = 1;  // any other train reads the pair's angle
    EXPECT_NE(fDimM(beta, 1.6, 2000, 2031, 1.75, "Ext"), reference);
}

TEST(MeasuringRanges, StandardBallWalk)
{
    struct Case { float f; double expected; };
    const Case cases[] = {
        {2.625f, 2.75},  // exact tie: the larger ball
        {1.05f, 1.0},    // in single precision 1 is nearer
        {0.1f, 0.17},
        {150.f, 160},    // tie
        {250.f, 200},
        {-1.f, 0.17},    // a negative ideal diameter
        {3.46f, 3.5},
    };
    for (const auto& c : cases) {
        double bola = -1;
        math::walkBallTable(c.f, bola);
        EXPECT_FLOAT_EQ(bola, c.expected) << c.f;
    }
    double bola = -1;
    EXPECT_FALSE(math::walkBallTable(0.169f, bola));  // just below the first ball: unchanged
    EXPECT_EQ(bola, -1);
}

TEST_F(MeasuredGear, ProposedSpanTeethAndBall)
{
    gGeo.gModuloNormal = 2;
    double k = 0;
    sDentesAbrangidos(0, 20, gGeo.gAnguloPressaoT, k);
    EXPECT_EQ(k, 3);
    sDentesAbrangidos(0, 5, gGeo.gAnguloPressaoT, k);  // 1.06 rounds to 1, raised to 2
    EXPECT_EQ(k, 2);
    sDentesAbrangidos(0, 1, gGeo.gAnguloPressaoT, k);  // 0.61 rounds to 1, raised to 2
    EXPECT_EQ(k, 2);

    gModulo = "cgc";
    gGeo.gAnguloPressaoT = 0;
    double bola = 0;
    sDiamEsfera(0, 20, bola, 0, gGeo.gAnguloPressao);
    EXPECT_EQ(bola, 3.5);  // ideal about 1.73 mn
    EXPECT_FLOAT_EQ(gGeo.gAnguloPressaoT, gGeo.gAnguloPressao);  // overwritten

    // In the over-ball module an external gear caps the ideal ball at the one
    // whose centre reaches inv = 1.6: a thick tooth lowers that cap.
    gModulo = "DimM";
    gOpcoes.gExt = "Ext";
    gGeo.gNumDentes1 = 20;
    gGeo.gDiamRef1 = 40;
    gGeo.gEspessura1 = 3.1416f;
    sDiamEsfera(0, 20, bola, 0, gGeo.gAnguloPressao);
    EXPECT_EQ(bola, 3.5);  // the cap lies far above
    gGeo.gEspessura1 = 68.0f;  // Dlim = 40 cos(a) (π/20 + 1.6 - 68/40 - inv(a)) = 1.586
    sDiamEsfera(0, 20, bola, 0, gGeo.gAnguloPressao);
    EXPECT_EQ(bola, 1.5);
    gOpcoes.gExt = "Int";  // internal toothing: no cap
    sDiamEsfera(0, 20, bola, 0, gGeo.gAnguloPressao);
    EXPECT_EQ(bola, 3.5);
}

TEST_F(MeasuredGear, ThicknessLimitsOfTheDialogs)
{
    gGeo.gModuloNormal = 2;
    const double tn = std::tan(static_cast<double>(gGeo.gAnguloPressao));
    struct Case { const char* name; const char* modulo; float desloc1; float limite; double xMin; double xMax; };
    const Case cases[] = {
        {"xmax 3.5 from the shift", "DimW", 3.5f, -0.5f, -0.5, 3.5},
        {"xmax at least 3", "DimW", 2.f, -0.5f, -0.5, 3},
        {"DistCen ignores the limit", "DistCen", 0.f, -0.5f, -1.2, 3},
    };
    for (const auto& c : cases) {
        gModulo = c.modulo;
        gGeo.gDesloc1 = c.desloc1;
        gGeo.gDeslocLimite = c.limite;
        double lo = 0, hi = 0;
        sLimitesAngMedicao(lo, hi);
        EXPECT_NEAR(lo, (std::atan(1.0) + c.xMin * tn) * 4, 1e-6) << c.name;
        EXPECT_NEAR(hi, (std::atan(1.0) + c.xMax * tn) * 4, 1e-6) << c.name;
    }
    gModulo = "DimW";
    gGeo.gDeslocLimite = -5;
    double lo = 0, hi = 0;
    sLimitesAngMedicao(lo, hi);
    EXPECT_EQ(lo, 0.0005);

    double zv, d, bb, at, xmin, xmax, smin, smax;
    gGeo.gDesloc1 = 0;
    gGeo.gDeslocLimite = -0.5f;
    sDadosMedicao(zv, 20, 0, d, bb, at, xmin, xmax, smin, smax);
    EXPECT_NEAR(xmin, -0.5, 1e-6);
    EXPECT_NEAR(xmax, 3, 1e-6);
    EXPECT_EQ(d, 40);
    EXPECT_EQ(bb, 0);
    EXPECT_EQ(zv, 20);
}

TEST_F(MeasuredGear, RangeOfTheSpanTeeth)
{
    gGeo.gModuloNormal = 2;
    const double at = gGeo.gAnguloPressaoT;
    const auto w = math::measuringSpans(0, 40, at, 0);
    const double db = 40 * std::cos(at);
    EXPECT_FLOAT_EQ(w.wMax, static_cast<float>(std::sqrt(42.8 * 42.8 - db * db)));
    EXPECT_FLOAT_EQ(w.wMin, static_cast<float>(std::sqrt(38.0 * 38.0 - db * db)));
    double kmin = 0, kmax = 0;
    sFaixaK(20, 0, at, 40, 0, kmin, kmax);
    EXPECT_EQ(kmin, std::floor(math::spanToTeeth(w.wMin, 0, 20, at)) + 1);
    EXPECT_EQ(kmax, std::floor(math::spanToTeeth(w.wMax, 0, 20, at)));
    EXPECT_LE(kmin, 3);
    EXPECT_GE(kmax, 3);
    // Few teeth: kmin of 1 is raised to 2 while kmax stays.
    sFaixaK(4, 0, at, 8, 0, kmin, kmax);
    EXPECT_EQ(kmin, 2);
    EXPECT_LE(kmax, 1);

    // The k dialog: one wider each side, negative teeth made positive.
    gGeo.gNumDentes1 = -20;
    gGeo.gDesloc1 = 0;
    const auto lim = sCalculaKDentes();
    EXPECT_EQ(gGeo.gNumDentes1, 20);
    EXPECT_EQ(gGeo.gDiamRef1, 40);
    sFaixaK(20, 0, gGeo.gAnguloPressaoT, 40, 0, kmin, kmax);
    EXPECT_EQ(lim.superior, kmax + 1);
    EXPECT_EQ(lim.inferior, std::max(2.0, kmin - 1));
    EXPECT_EQ(gAux.gAuxInteiro[0], 3);
    EXPECT_EQ(lim.textoInferior, std::to_string(static_cast<int>(lim.inferior)));
}

TEST_F(MeasuredGear, RangeOfTheBallDiameters)
{
    gGeo.gModuloNormal = 2;
    gGeo.gNumDentes1 = 20;
    gGeo.gDiamRef1 = 40;
    gGeo.gDesloc1 = 0.2f;
    const double tn = std::tan(static_cast<double>(gGeo.gAnguloPressao));

    gModulo = "DimW";
    double dmin = 0, dmax = 0;
    sFaixaDiamEsfera(20, 0.2, dmin, dmax);
    EXPECT_GT(dmax, dmin);
    EXPECT_FLOAT_EQ(gGeo.gEspessuraTeorica1, static_cast<float>(2 * (kPiLitMeasurements / 2 + 0.4 * tn)));
    EXPECT_EQ(gDadosTol.gAfastamentoSup, 135);  // series "a", d = 40
    EXPECT_FLOAT_EQ(gAux.gLimiteCalc1, gGeo.gEspessuraTeorica1 - 0.135f);
    EXPECT_EQ(dmin, std::round(dmin * 1000) / 1000);  // rounded to 0.001 mm
    const double openMin = dmin, openMax = dmax;

    // Internal over-ball: offset -0.5 and the shift with a minus sign.
    gModulo = "DimM";
    gOpcoes.gExt = "Int";
    sFaixaDiamEsfera(20, 0.2, dmin, dmax);
    EXPECT_FLOAT_EQ(gGeo.gEspessuraTeorica1, static_cast<float>(2 * (kPiLitMeasurements / 2 - 0.4 * tn)));
    EXPECT_NE(dmin, openMin);
    EXPECT_EQ(dmax, openMax);

    // External over-ball: capped by the limit ball, the lower one by 0.75 of it.
    gOpcoes.gExt = "Ext";
    gGeo.gAnguloPressaoT = gGeo.gAnguloPressao;
    sFaixaDiamEsfera(20, 0.2, dmin, dmax);
    EXPECT_LE(dmin, openMin);
    EXPECT_LE(dmax, openMax);
}

// The k dialog opened before the gear was given (no teeth): the proposal
// takes no whole value from a span that is not a number (run under the
// sanitizers) and the limits show no "nan".
TEST_F(MeasuredGear, SpanTeethDialogWithoutTeeth)
{
    gGeo.gNumDentes1 = 0;
    const auto lim = sCalculaKDentes();
    EXPECT_EQ(lim.textoInferior.find("nan"), std::string::npos) << lim.textoInferior;
    EXPECT_EQ(lim.textoSuperior.find("nan"), std::string::npos) << lim.textoSuperior;
}

// Teeth whose span counts lie beyond the 16-bit proposal (an opened file's):
// the proposal stays as it is, never a count from a conversion out of range
// (run under the sanitizers).
TEST_F(MeasuredGear, SpanTeethDialogBeyondTheProposalsRange)
{
    gGeo.gNumDentes1 = 1e6f;
    gGeo.gDesloc1 = 0;
    const auto lim = sCalculaKDentes();
    EXPECT_GT(lim.inferior, 32767);
    EXPECT_EQ(gAux.gAuxInteiro[0], 0);
}
