/*
 * Evaluates the residuals behind a drawn tooth at chosen radii and compares them with closed
 * formulas, or with each other when one input changes. The functions take part of their input from
 * the global state and hand results back through reference arguments and further globals. The
 * fixture therefore loads a complete tooth before each test, and a test then alters single globals
 * between calls, so the order of its statements matters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/math/DrawingResiduals.h"
#include "core/math/Involute.h"
#include "core/math/RegulaFalsi.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"

using namespace zarv;

namespace {
constexpr double kPiLitDrawingResiduals = 3.141592654;

// A drawn tooth of module 2, 20 teeth, spur, tool tip radius 0.76 mm.
class DrawnTooth : public ::testing::Test {
protected:
    // As a member it is built before SetUp writes the globals and lives until the test has ended.
    test::TestEnvironment env;
    void SetUp() override
    {
        gGeo.gNumDentes1 = 20;
        gGeo.gModuloNormal = 2;
        gGeo.gAnguloPressao = 0.3490659f;
        gGeo.gAnguloPressaoT = 0.3490659f;
        gDadosInv.gInvDiamRef = 40;
        gDadosInv.gInvModulo = 2;
        gDadosInv.gInvAnguloHelice = 0;
        gDadosInv.gInvRaioBase = 20 * std::cos(0.3490659);
        gPerfilRef.gAnguloPressaoFerr = 0.3490659f;
        gPerfilRef.gRaioCrista1 = 0.76f;
        gDadosInv.gPerfilInvAux2 = 10;  // the tip arc does not reach A2
    }
};
} // namespace

TEST_F(DrawnTooth, FilletWithoutTipRadiusIsThePathOfItsCentre)
{
    double rhoY = 0, phi = 0, theta = 0;
    const double rc = 17.5;
    // k = 0 and a tool without tip radius both give the path of the tip-radius centre.
    for (const auto& [rho, k] : {std::pair{0.76f, 0.0}, std::pair{0.0f, 1.0}}) {
        gPerfilRef.gRaioCrista1 = rho;
        fResiduoNotavel2(18.5, rhoY, 3.14, phi, gDadosInv.gInvRaioBase, 0.3490659, 0.01, rc, k, theta);
        EXPECT_EQ(gDadosInv.gRaioTrocoide, 0.0f);
        EXPECT_EQ(rhoY, 18.5);
        // The radii make u exactly 6: 18.5^2 - 17.5^2 = 36. Rolling on the reference radius 20
        // then gives tau = atan(6 / 17.5) - 6 / 20 = 0.0303, so theta is about 0.0403.
        const double u = std::sqrt(18.5 * 18.5 - rc * rc);
        const double tau = std::atan(u / rc) - u / 20;
        EXPECT_NEAR(theta, tau + 0.01, 1e-5);  // arccos(1) floors at 3.16e-6
    }
    // fResiduoNotavel4 is called without a factor k, so a zero tip radius is what reduces it to
    // the centre path. Setting it again keeps this independent of the order of the loop's list.
    gPerfilRef.gRaioCrista1 = 0;
    fResiduoNotavel4(18.5, rhoY, 0.1, 0.2, 2.5, 2.0, theta);
    EXPECT_EQ(gDadosInv.gRaioTrocoide, 0.0f);
    EXPECT_EQ(rhoY, 18.5);
}

TEST_F(DrawnTooth, RollingStartKeepsTheFilletAngleFinite)
{
    double rhoY = 0, phi = 0, theta = 0;
    // The radius equals rc, so u is zero and a quotient by it would be undefined; the results must
    // still be finite.
    const double r = fResiduoNotavel2(17.5, rhoY, 3.14, phi, gDadosInv.gInvRaioBase, 0.3490659, 0, 17.5, 1, theta);
    EXPECT_TRUE(std::isfinite(r));
    EXPECT_TRUE(std::isfinite(phi));
    EXPECT_GT(gDadosInv.gRaioTrocoide, 0.0f);
    gGeo.gDiamRefAux2 = 40;
    const double r4 = fResiduoNotavel4(17.5, rhoY, 0.1, 0.2, 2.5, 2.0, theta);
    EXPECT_TRUE(std::isfinite(r4));
    // When the tip arc reaches A2 the fillet angle is taken positive.
    gDadosInv.gPerfilInvAux2 = 0;
    fResiduoNotavel2(18.0, rhoY, 3.14, phi, gDadosInv.gInvRaioBase, 0.3490659, 0, 17.5, 1, theta);
    EXPECT_GE(phi, 0);
}

TEST_F(DrawnTooth, ProtuberanceAndChamferInvolutes)
{
    gPerfilRef.gAnguloProtuberancia = 0.3f;
    gPerfilRef.gAltProtub = 0.5f;
    // Must not be zero, or the kinds that add stock would give the same residual as the others.
    gPerfilRef.gValorSobremetal = 0.1f;
    gDadosInv.gPerfilInvAux1 = 1.0f;
    gDadosInv.gPerfilInvAux2 = 2.0f;
    double psiM = 0, psiP = 0;
    // With another selector the thickness argument is not read.
    const double a = fResiduoNotavel3(2, 19.5, 0.3, psiM, psiP);
    EXPECT_EQ(fResiduoNotavel3(2, 19.5, 7.0, psiM, psiP), a);
    EXPECT_NE(fResiduoNotavel3(1, 19.5, 0.3, psiM, psiP), a);
    // The call with selector 1 came last, so the angles are computed afresh before they are
    // compared with a.
    fResiduoNotavel3(2, 19.5, 0.3, psiM, psiP);
    EXPECT_EQ(a, psiM - psiP);  // both half-space angles are handed back
    // 20 * cos 0.3 = 19.107, so the radius 19.5 used above lies outside this base circle, where
    // its involute exists.
    EXPECT_FLOAT_EQ(gGeo.gRaioBase3, static_cast<float>(20 * std::cos(0.3f)));
    // The kinds 5, 6, 11 and 12 add the finishing stock in the protuberance term.
    double other = 0;
    for (uint8_t kind : {1, 4, 7, 10}) {
        gDadosInv.gTipoPerfilFerr = kind;
        other = fResiduoNotavel3(2, 19.5, 0.3, psiM, psiP);
        // The cast prints the kind as a number; a uint8_t would be streamed as a character.
        EXPECT_EQ(other, a) << int(kind);
    }
    for (uint8_t kind : {5, 6, 11, 12}) {
        gDadosInv.gTipoPerfilFerr = kind;
        EXPECT_NE(fResiduoNotavel3(2, 19.5, 0.3, psiM, psiP), a) << int(kind);
    }

    gPerfilRef.gAngChanfro = 0.5f;
    gPerfilRef.gAltChanfro = 2.2f;
    const double n1 = fResiduoNotavel1(20.5, 0.2);
    EXPECT_TRUE(std::isfinite(n1));
    EXPECT_FLOAT_EQ(gDadosInv.gInvRaioAux2, static_cast<float>(20 * std::cos(0.5f)));
}

TEST_F(DrawnTooth, AnalysisChamferAndLoadCapacityBalance)
{
    gGeo.gAnguloHeliceAGM = 0.2f;
    const double r = fResiduoAGM2(3.14, 0.8, 44, 0.6, 21.5, 0.3490659);
    EXPECT_TRUE(std::isfinite(r));
    EXPECT_FLOAT_EQ(gGeo.gDiamRefAux1, static_cast<float>(40 / std::cos(static_cast<double>(0.2f))));
    EXPECT_FLOAT_EQ(gGeo.gAnguloPressaoT, static_cast<float>(std::atan(std::tan(0.3490659) / std::cos(0.2f))));
    // Built from the two globals checked just above: 40.81 / 2 times the cosine of the new
    // transverse angle, about 19.13.
    EXPECT_FLOAT_EQ(gGeo.gRaioBase1, static_cast<float>(gGeo.gDiamRefAux1 / 2 * std::cos(gGeo.gAnguloPressaoT)));

    // The 0.15 is 0.3 / 2.0. The reference angle is gAnguloPressao, which still holds the
    // fixture's value, and not gAnguloPressaoT, which the call above has overwritten.
    EXPECT_EQ(fResiduoInv(0.4, 0.3, 2.0, 0), fInv(0.4) - 0.15 - fInv(static_cast<double>(gGeo.gAnguloPressao)));
    // Driven by the regula falsi over its fourth argument.
    double a4 = 0;
    const auto out = math::regulaFalsiIllinois(a4, 0.0, 0.2, [](double v) { return fResiduoInv(0.35, 0.1, 1.0, v); },
                                               {1e-9, 1000});
    EXPECT_TRUE(out.converged());
    // Putting the root back into the residual checks the value itself, not just the solver's
    // report.
    EXPECT_NEAR(fResiduoInv(0.35, 0.1, 1.0, a4), 0, 1e-9);
}
