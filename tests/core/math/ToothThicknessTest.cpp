#include <gtest/gtest.h>

#include <cmath>

#include "core/math/RootFillet.h"
#include "core/math/ToothThickness.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"

using namespace zarv;

namespace {
constexpr double kGrauToothThickness = 3.141592654 / 180;
constexpr double kTol7ToothThickness = 5e-8;  // values printed to 7 decimals

// Module 3, 20 degrees, spur, r = 30, s = half the pitch.
class SpurPair : public ::testing::Test {
protected:
    test::TestEnvironment env;
    const double r = 30;
    const double s = 4.712389;
    void SetUp() override
    {
        gGeo.gAnguloPressao = 0.3490659f;
        gGeo.gAnguloPressaoT = 0.3490659f;
        gGeo.gAnguloHelice = 0;
        gGeo.gModuloNormal = 3;
    }
};
} // namespace

TEST_F(SpurPair, HalfThicknessAngleAtTheReferenceCircle)
{
    const double at = gGeo.gAnguloPressaoT;
    EXPECT_NEAR(fAngEspessura(at, r, s), 0.0785398, kTol7ToothThickness);
    EXPECT_NEAR(fAngEspessuraN(at, r, s), 0.0785398, kTol7ToothThickness);
    // The tool's flank angle only when the switch holds -1.
    gPerfilRef.gAnguloPressaoFerr = 0.3f;
    gPerfilRef.gUsaPerfilFerr = 1;
    EXPECT_EQ(fAngEspessuraF(at, r, s), fAngEspessuraN(at, r, s));
    gPerfilRef.gUsaPerfilFerr = -1;
    EXPECT_NEAR(fAngEspessuraF(at, r, s), fInv(0.3f) + s / 60 - fInv(at), 1e-15);
    // A helix makes the transverse thickness s/cos(beta).
    gGeo.gAnguloHelice = 0.2f;
    EXPECT_NEAR(fAngEspessura(at, r, s), s / std::cos(static_cast<double>(0.2f)) / 60, 1e-12);
}

TEST_F(SpurPair, ThicknessAtADiameter)
{
    const double db = 60 * std::cos(static_cast<double>(gGeo.gAnguloPressaoT));
    const double at = gGeo.gAnguloPressaoT;
    EXPECT_NEAR(fEspessuraNoDiam(db, 60.0, s, 20, at), 4.712389, 5e-7);
    EXPECT_NEAR(fEspessuraNoDiam(db, 56.381557, s, 20, at), 5.2685, 5e-5);
    // Single-precision thickness and teeth keep s/mn/z in single precision.
    const float sf = 4.712389f, zf = 20.f;
    const double viaFloat = fEspessuraNoDiam(db, 60.0, sf, zf, at);
    EXPECT_NEAR(viaFloat, 4.712389, 5e-6);
}

TEST_F(SpurPair, PolarAngleOfAProfilePoint)
{
    gDadosDes.gAnguloPerfil3 = 0;
    // At the reference circle with R = r the polar angle is the half thickness angle.
    EXPECT_NEAR(fAngPolarPerfil(60, s, r, r), 0.0785398, 1e-6);
    EXPECT_NEAR(fAngPolarPerfilN(60, s, r, r), 0.0785398, 1e-6);
    gDadosDes.gAnguloPerfil3 = 0.1f;
    EXPECT_NEAR(fAngPolarPerfil(60, s, r, r), fArcSen(std::sin(3.141592654 - 0.0785398 - 0.1f)) - 0.1f, 1e-6);
}

TEST_F(SpurPair, AuxiliaryDiameterOfThePairSwitch)
{
    EXPECT_NEAR(fDiamAuxPar(50, 2, 52), 52, 1e-12);
    EXPECT_GT(fDiamAuxPar(50, 2, 60), 52);
}

TEST(RootFillet, TransverseAngle)
{
    EXPECT_EQ(fAngTransversal(0.3, 0.0), 0.3);
    EXPECT_NEAR(fAngTransversal(20 * kGrauToothThickness, 30 * kGrauToothThickness) / kGrauToothThickness, 22.796, 5e-4);
}

TEST(RootFillet, TrochoidGuards)
{
    test::TestEnvironment env;
    gGeo.gAnguloHelice = 0;
    gGeo.gAnguloPressaoT = 0.3490659f;
    const double r = 30, h = 2.55, rho = 1.2, rb = 30 * std::cos(0.3490659);
    // Tip-radius centre on the pitch line: the rolled length is sqrt(1e-7), no failure.
    const double g = fAngTrocoide(r - h, 0, h, rho, 4.712389, rb, r, 20);
    EXPECT_TRUE(std::isfinite(g));
    // Deep below the base circle the fillet radius is clamped to rb: arccos(1) floor.
    const double deep = fAngTrocoide(20, 0, h, rho, 4.712389, rb, r, 20);
    EXPECT_TRUE(std::isfinite(deep));

    const double res = fResiduoTrocoide(r - h, r, h, rho, 50);
    EXPECT_TRUE(std::isfinite(res));
    // u = 1e-7: the fillet normal is nearly radial.
    EXPECT_NEAR(gDadosDes.gAnguloPerfil2, 3.141592654 / 2, 1e-5);
    // Target on the fillet point: zero residual.
    const double R = 28.0;
    const double zero = fResiduoTrocoide(R, r, h, rho, 0);
    EXPECT_NEAR(fResiduoTrocoide(R, r, h, rho, 2 * zero), 0, 1e-12);
}

TEST(RootFillet, RotationExpansionAndRoot)
{
    test::TestEnvironment env;
    EXPECT_EQ(fGiraX(1, 0), 1);
    EXPECT_EQ(fGiraY(1, 0), 0);
    gDadosDes.gAnguloFerrAtual = static_cast<float>(3.141592654 / 2);
    EXPECT_NEAR(fGiraX(1, 0), 0, 1e-7);
    EXPECT_NEAR(fGiraY(1, 0), -1, 1e-12);
    gDadosDes.gDeslocGiroX = 5;
    gDadosDes.gDeslocGiroY = -2;
    EXPECT_NEAR(fGiraX(0, 1), 6, 1e-12);
    EXPECT_NEAR(fGiraY(0, 1), -2, 1e-7);

    const struct { uint8_t code; double value; bool empty; } materials[] = {
        {0, 1.0e-5, false}, {3, 1.0e-5, false}, {4, 1.15e-5, false},
        {12, 1.15e-5, false}, {13, 2.4e-5, false}, {14, 0, true}, {255, 0, true},
    };
    for (const auto& m : materials) {
        const auto c = fCoefDilatacao(m.code);
        EXPECT_EQ(c.empty, m.empty) << int(m.code);
        EXPECT_EQ(static_cast<double>(c), m.value) << int(m.code);
    }
    EXPECT_EQ(fRaizDifQuad(3, 5), 0);
    EXPECT_EQ(fRaizDifQuad(5, 3), 4);
}
