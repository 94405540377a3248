#include <gtest/gtest.h>

#include <cmath>

#include "core/math/Involute.h"
#include "core/math/Solvers.h"
#include "core/math/ToothThickness.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"

using namespace zarv;

namespace {
constexpr double kGrauSolvers = 3.141592654 / 180;

// Module 2, 20 degrees, spur, z1 = 20, z2 = 40.
class SolverPair : public ::testing::Test {
protected:
    test::TestEnvironment env;
    void SetUp() override
    {
        gModulo = "cgc";
        gGeo.gModuloNormal = 2;
        gGeo.gNumDentes1 = 20;
        gGeo.gNumDentes2 = 40;
        gGeo.gAnguloPressao = static_cast<float>(20 * kGrauSolvers);
        gGeo.gAnguloPressaoT = gGeo.gAnguloPressao;
        gGeo.gAnguloHelice = 0;
    }
};
} // namespace

TEST_F(SolverPair, LargestModuleInOneFalsePosition)
{
    gGeo.gDistCentros = 100;
    gGeo.gNumDentes1 = 15;
    gGeo.gNumDentes2 = 25;
    gGeo.gDiamHeliceAGM = 80;
    float m = 0;
    const auto out = sResolveKDentes(0.253, m, 0.0);
    EXPECT_TRUE(out.converged());
    EXPECT_EQ(out.iterations, 1);
    EXPECT_NEAR(m, 5.1644, 5e-5);
}

TEST_F(SolverPair, TipLandLeftByAChamfer)
{
    gEstado.gErroCalculo = -1;
    double x = 0;
    const auto out = sResolveAGM(x, 40.0, 40.6, 0.0, 0.0, 45.0, 0.05);
    EXPECT_TRUE(out.converged());
    EXPECT_EQ(out.iterations, 3);
    EXPECT_NEAR(x, 0.0338, 5e-5);
    EXPECT_EQ(gEstado.gErroCalculo, 0);  // more than one iteration
    // The segment from the flank point to the tip point lies at 45 degrees to
    // the tooth's centre line (the y axis).
    const double fx = 20 * std::sin(0.05), fy = 20 * std::cos(0.05);
    const double tx = 20.3 * std::sin(x), ty = 20.3 * std::cos(x);
    EXPECT_NEAR(std::atan2(fx - tx, ty - fy) / kGrauSolvers, 45, 0.5);
    EXPECT_TRUE(env.messages->shown.empty());
}

TEST_F(SolverPair, TipLandSolvedInTheFirstIterationKeepsAnEarlierFailure)
{
    gEstado.gErroCalculo = -1;
    double x = 0;
    // dT = dY: the flank point is the root, reached at once.
    const auto out = sResolveAGM(x, 40.0, 40.0, 0.0, 0.0, 30.0f, 0.05);
    EXPECT_EQ(out.iterations, 1);
    EXPECT_NEAR(x, 0.05, 1e-12);
    EXPECT_EQ(gEstado.gErroCalculo, -1);
}

TEST_F(SolverPair, TipLandFailureShowsTheMessageAndSetsTheFlag)
{
    double x = 0;
    // A chamfer angle of 0 leaves no chamfer length: the residual is not finite.
    const auto out = sResolveAGM(x, 40.0, 40.6, 0.0, 0.0, 0, 0.05);
    EXPECT_FALSE(out.converged());
    EXPECT_EQ(gEstado.gErroCalculo, -1);
    ASSERT_EQ(env.messages->shown.size(), 1u);
    EXPECT_EQ(env.messages->shown[0].text, "Não é possível calcular essa geometria.");
    EXPECT_EQ(env.messages->shown[0].title, "Zarvell Info");
    EXPECT_EQ(env.messages->shown[0].icon, platform::Icon::Information);
    EXPECT_TRUE(std::isfinite(x));
}

TEST_F(SolverPair, ToothSumForASumOfShifts)
{
    gGeo.gDistCentros = 0;
    gGeo.gSomaDentes = 7;
    sProcuraNumDentes(0.5);
    EXPECT_EQ(gGeo.gSomaDentes, 7);  // no centre distance: nothing changes

    gGeo.gDistCentros = static_cast<float>(fDistCentros(fInvInversa(fInvAlfaW(0.5))));
    const auto out = sProcuraNumDentes(0.5);
    EXPECT_TRUE(out.converged());
    EXPECT_NEAR(gGeo.gSomaDentes, 60, 0.01);

    // A sum whose working pressure angle lies outside (0.1, 0.8) rad: the
    // search ends quietly after its 501st estimate at the latest.
    const auto far = sProcuraNumDentes(-40);
    EXPECT_FALSE(far.converged());
    EXPECT_LE(far.iterations, 501);
    EXPECT_TRUE(std::isfinite(gGeo.gSomaDentes));
}

TEST_F(SolverPair, ChamferStartDiameters)
{
    // Wheel 1: d = 40, x = 0, da = 44; a chamfer of 0.3 mm at 45 degrees.
    const double d = 40, da = 44;
    double x = 0;
    const auto out = sCalculaDiamUtil(x, 0.3, 0.0, 20.0, d, 45.0, da);
    EXPECT_TRUE(out.converged());
    EXPECT_LT(x, da);
    EXPECT_GT(x, da - 2 * 0.3 * 1.5);
    EXPECT_LT(std::fabs(fResiduoDiamUtil(x, 0.3, 0, 20, d, 45 * kGrauSolvers, da)), 0.01);

    // A chamfer of length 0 starts from da - 0.02 and da: the tip circle itself.
    double x0 = 0;
    const auto none = sCalculaDiamUtil(x0, 0.0, 0.0, 20.0, d, 45.0, da);
    EXPECT_TRUE(none.converged());
    EXPECT_EQ(none.iterations, 1);
    EXPECT_EQ(x0, da);

    // A chamfer that leaves no tip land starts lower on the flank.
    float xc = 0;
    const double sn = 3.141592654;
    const auto cab2 = sIteraDiamCab2(xc, da, 45.0f, d, 20.0, da - 2 * 2.0, sn);
    EXPECT_TRUE(cab2.converged());
    const double db = 40 * std::cos(static_cast<double>(gGeo.gAnguloPressaoT));
    EXPECT_LT(std::fabs(fResiduoDiamCab2(xc, da, 45 * kGrauSolvers, d, sn, db)), 0.001);
    EXPECT_LT(xc, da);
}

TEST_F(SolverPair, ChamferStartOfAMeasuredWheel)
{
    const double rb = 20 * std::cos(20 * kGrauSolvers);
    double r = 0;
    const auto out = sResolveDimRaizes(20 * kGrauSolvers, 0.0, 3.141592654, 20.0, rb, 45 * kGrauSolvers, 44.0, 0.8, r);
    EXPECT_TRUE(out.converged());
    EXPECT_GT(r, rb);
    EXPECT_LT(r, 22);
    EXPECT_FLOAT_EQ(gGeo.gAnguloPressaoT, static_cast<float>(20 * kGrauSolvers));
}

TEST_F(SolverPair, PressureAngleOfThePointedTooth)
{
    gGeo.gEspessura1 = 3.141592654f;
    float x = 0;  // single precision: the tolerance is met on the stored value
    const auto out = sResolveAngulo(x, 0.0, 0.0);
    EXPECT_TRUE(out.converged());
    EXPECT_LT(std::fabs(fResiduoAngulo(x, 0, 0)), 1e-6);
    // At db/cos(x) the tooth thickness vanishes.
    const double db = 40 * std::cos(static_cast<double>(gGeo.gAnguloPressaoT));
    EXPECT_NEAR(fEspessuraNoDiam(db, db / std::cos(static_cast<double>(x)), 3.141592654, 20, gGeo.gAnguloPressaoT),
                0, 1e-4);
}
