#include <gtest/gtest.h>

#include <cmath>

#include "core/math/FilletJunction.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"

using namespace zarv;

namespace {
constexpr double kPiLitFilletJunction = 3.141592654;

// z = 20, mn = 2, 20 degrees, spur, no shift; tool dedendum 2.5 and tip radius 0.76.
class Junction : public ::testing::Test {
protected:
    test::TestEnvironment env;
    const double r = 20, rho0 = 0.76, hC = 2.5 - 0.76, rf = 17.5, ra = 22, sn = kPiLitFilletJunction;
    const double alfa = 0.3490659;
    void SetUp() override
    {
        gModulo = "cgc";
        gGeo.gNumDentes1 = 20;
        gGeo.gNumDentes2 = 40;
        gGeo.gModuloNormal = 2;
        gGeo.gAnguloPressao = 0.3490659f;
        gGeo.gAnguloPressaoT = 0.3490659f;
        gGeo.gAnguloHelice = 0;
    }
    // Form diameter where a rack with a rounded tip starts the involute:
    // rb^2 + (r sin(a) - (hfP - rho (1 - sin(a)))/sin(a))^2.
    double formDiameter() const
    {
        const double rb = r * std::cos(alfa);
        const double l = r * std::sin(alfa) - (2.5 - rho0 * (1 - std::sin(alfa))) / std::sin(alfa);
        return 2 * std::sqrt(rb * rb + l * l);
    }
};
} // namespace

TEST_F(Junction, MeetsTheInvoluteAtTheFormDiameter)
{
    float rc = 0, dJ = 0;
    double rho = rho0;
    const auto j = sIteraPontoPerfil(rc, dJ, sn, 0.0, r, hC, 20.0, rf, rho, ra, 0.0, alfa);
    EXPECT_TRUE(j.convergiu);
    // The tool's tip rounding is placed with the quarter angle of
    // (π - 2 tan(alpha)), not of (π - 2 alpha): the rounding sits 0.007 mm
    // further in and the junction lies about 0.25 mm above the form diameter
    // of the exact rack (37.640; with the exact quarter angle the search
    // gives 37.651).
    EXPECT_GT(dJ, formDiameter());
    EXPECT_LT(dJ, formDiameter() + 0.3);
    EXPECT_LT(rc, ra);
    EXPECT_GT(rc, r - hC);
    EXPECT_FLOAT_EQ(static_cast<float>(gDadosDes.gIndiceR8), rc);
    EXPECT_FLOAT_EQ(gDadosDes.gEspessuraAtual, static_cast<float>(sn));

    // A virtual number of teeth selects the normal section with the tool's
    // angle: for a spur gear the same junction.
    float rcN = 0, dJN = 0;
    const auto n = sIteraPontoPerfil(rcN, dJN, sn, 0.0, r, hC, 20.0001, rf, rho, ra, 0.0, alfa);
    EXPECT_TRUE(n.convergiu);
    EXPECT_NEAR(dJN, dJ, 0.01);
}

TEST_F(Junction, ZeroTipRadiusIsStoredBack)
{
    float rc = 0, dJ = 0;
    float rho = 0;
    const auto j = sIteraPontoPerfil(rc, dJ, sn, 0.0, r, hC, 20.0, rf, rho, ra, 0.0, alfa);
    EXPECT_EQ(rho, 1e-8f);
    EXPECT_TRUE(std::isfinite(dJ));
    EXPECT_GT(j.passos, 0);
}

TEST_F(Junction, ThinningToolThicknessAndStock)
{
    float rc = 0, dJ = 0;
    double rho = rho0;
    sIteraPontoPerfil(rc, dJ, sn, 0.05, r, hC, 20.0, rf, rho, ra, 0.1, alfa);
    EXPECT_FLOAT_EQ(gDadosDes.gEspessuraAtual, static_cast<float>(sn + 0.1 - 0.2 / std::cos(alfa)));
}

TEST_F(Junction, BranchWithoutSearchTakesWheel2)
{
    gDadosDes.gDiamAuxGeracao2 = 51.5f;
    gGeo.gDiamPe2 = 75;
    gPerfilRef.gRaioCrista2 = 0.5f;
    float rc = 0, dJ = 0;
    double rho = rho0;
    sIteraPontoPerfil(rc, dJ, sn, 0.0, 0.0, hC, 20.0, rf, rho, ra, 0.0, alfa);
    EXPECT_EQ(rc, 22);
    EXPECT_EQ(dJ, 51.5f);
    gModulo = "jdr";
    sIteraPontoPerfil(rc, dJ, sn, 0.0, -1.0, hC, 20.0, rf, rho, ra, 0.0, alfa);
    EXPECT_FLOAT_EQ(dJ, static_cast<float>(2 * 0.5 * (1 - std::sin(alfa)) + 75));
}

TEST_F(Junction, SearchIsBoundedWhenThereIsNoJunction)
{
    // A tip radius far too large for the tooth: no pass meets the flank; the
    // search ends (bounded) and reports it, with finite values.
    float rc = 0, dJ = 0;
    double rho = 6.0;
    const auto j = sIteraPontoPerfil(rc, dJ, sn, 0.0, r, -3.0, 20.0, rf, rho, ra, 0.0, alfa);
    EXPECT_TRUE(std::isfinite(rc));
    EXPECT_TRUE(std::isfinite(dJ));
    EXPECT_LE(j.passos, math::kPassosJuncao);
}
