// Shift sum from the centre distance, chamfer residuals and the ball's contact diameter.
#include <gtest/gtest.h>

#include <cmath>

#include "core/math/ChamferBall.h"
#include "core/math/Involute.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"

using namespace zarv;

namespace {

constexpr double kGrauChamferBall = 3.141592654 / 180;

TEST(ShiftSum, ReferenceCentreDistanceGivesZero)
{
    test::TestEnvironment env;
    gGeo.gNumDentes1 = 20;
    gGeo.gNumDentes2 = 41;
    gGeo.gModuloNormal = 3;
    const double beta = 15 * kGrauChamferBall, alfa = 20 * kGrauChamferBall;
    gGeo.gAnguloPressaoT = static_cast<float>(std::atan(std::tan(alfa) / std::cos(beta)));
    // Both wheels together have 61 teeth, so unshifted axes lie 30.5 modules apart: 3 * 30.5 / cos
    // 15 degrees = 94.728 mm.
    const double a0 = 3 * 30.5 / std::cos(beta);
    EXPECT_NEAR(fSomaDesloc(a0, alfa, beta), 0, 1e-5);
    // A larger centre distance needs a positive sum; inverse of the centre-distance formula.
    const double s = fSomaDesloc(a0 + 1.5, alfa, beta);
    // 1.5 mm is half a module, so the sum comes out near 0.53 and 0.4 is a loose floor; the round
    // trip below is the close check.
    EXPECT_GT(s, 0.4);
    const double invWt = fInv(gGeo.gAnguloPressaoT) + 2 * std::tan(alfa) * s / 61;
    const double aw = 3 * 61 / std::cos(beta) / 2 * std::cos(gGeo.gAnguloPressaoT) / std::cos(fInvInversa(invWt));
    EXPECT_NEAR(aw, a0 + 1.5, 1e-4);
}

TEST(BallContact, SpurExternalExample)
{
    test::TestEnvironment env;
    gGeo.gAnguloHelice = 0;
    gGeo.gAnguloPressaoT = static_cast<float>(20 * kGrauChamferBall);
    // One radian is far from the expected angle, so the check below passes only if fDiamConjugado
    // writes this global.
    gGeo.gAnguloPressaoOperN = 1;
    const double d = fDiamConjugado(3.141592654 / 2, 1.75, 20, 20);
    // The involute at the ball centre is pi/40 + 0.01490 + 1.75/18.794 - pi/20 = 0.02947, that is
    // 24.87 degrees. The tangent at the contact is smaller by 0.09311, which gives 20.04 mm.
    EXPECT_NEAR(gGeo.gAnguloPressaoOperN / kGrauChamferBall, 24.87, 0.005);
    EXPECT_NEAR(d, 20.04, 0.005);
}

TEST(BallContact, InternalToothingTouchesFurtherOut)
{
    test::TestEnvironment env;
    gGeo.gAnguloHelice = 0;
    gGeo.gAnguloPressaoT = static_cast<float>(20 * kGrauChamferBall);
    gOpcoes.gExt = "Int";
    const double d = fDiamConjugado(3.141592654 / 2, 1.75, -60, -60);
    EXPECT_TRUE(std::isfinite(d));
    // Negative diameter and tooth count turn the signs: -0.02618 + 0.01490 - 0.03104 + 0.05236 =
    // 0.01004, less than the 0.01490 of 20 degrees.
    EXPECT_LT(gGeo.gAnguloPressaoOperN, 20 * kGrauChamferBall);
}

TEST(ChamferResiduals, HandComputedValues)
{
    test::TestEnvironment env;
    gGeo.gNumDentes1 = 20;
    gGeo.gModuloNormal = 2;
    gGeo.gAnguloPressao = gGeo.gAnguloPressaoT = static_cast<float>(20 * kGrauChamferBall);
    gGeo.gRaioBase1 = static_cast<float>(20 * std::cos(20 * kGrauChamferBall));
    gDadosDes.gDiamCabDesenho = 44;
    gPerfilRef.gAngChanfro = static_cast<float>(45 * kGrauChamferBall);
    // Values computed independently from the formulas; single-precision inputs allow 1e-7.
    EXPECT_NEAR(fAngChanfro(0.5), 0.0316132421, 1e-7);
    // Positive here and negative at 0.2, so a bracketing solver has a root between the two.
    EXPECT_NEAR(fCompChanfro(0.05), 0.0079076992, 1e-7);
    EXPECT_LT(fCompChanfro(0.2), 0) << "the chamfer-length residual falls through zero";
}

} // namespace
