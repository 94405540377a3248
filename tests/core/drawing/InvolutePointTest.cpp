// One point of an involute flank: the polar angle at the reference and base
// circles, the normal-section twin and the turn by one pitch.
#include <gtest/gtest.h>

#include <cmath>

#include "core/drawing/InvolutePoint.h"
#include "core/math/Involute.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"
#include "support/SpurPair.h"

namespace zarv {
namespace {

// Points are stored in single precision: 1e-5 mm on radii near 40 mm.
constexpr double kTolPonto = 1e-5;

double anguloPolar(const PontoEvolvente& p) { return std::atan2(p.x, p.y); }

TEST(PontoEvolvente, ReferenceAndBaseCircles)
{
    test::TestEnvironment env;
    test::spurPair(20, 4);
    gGeo.gAnguloHelice = test::radians(15);
    gGeo.gAnguloPressaoT = static_cast<float>(std::atan(std::tan(gGeo.gAnguloPressao) / std::cos(gGeo.gAnguloHelice)));
    const double cosB = std::cos(static_cast<double>(gGeo.gAnguloHelice));
    const double r = 20 * 4 / cosB / 2, s = 6.2832;
    const double meia = s / (2 * r * cosB);  // half angular thickness at the reference circle

    const PontoEvolvente p = sPontoEvolvente(s, r, r, 0, 1, 0);
    EXPECT_NEAR(anguloPolar(p), meia, 1e-6);
    EXPECT_NEAR(std::hypot(p.x, p.y), r, kTolPonto);
    EXPECT_EQ(gDadosDes.gPontoX, p.x);
    EXPECT_EQ(gDadosDes.gPontoY, p.y);

    // On the base circle the guarded arc cosine of 1 gives 3.2e-6 rad.
    const double rb = r * std::cos(static_cast<double>(gGeo.gAnguloPressaoT));
    const PontoEvolvente b = sPontoEvolvente(s, r, rb, 0, 1, 0);
    EXPECT_NEAR(anguloPolar(b), meia + fInv(gGeo.gAnguloPressaoT), 1e-6);

    // The tooth angle scaled by the sign, less the turn: one pitch back.
    const double passo = 2 * math::kPi / 20;
    const PontoEvolvente v = sPontoEvolvente(s, r, r, passo, -1, 0.1);
    EXPECT_NEAR(anguloPolar(v), meia - passo - 0.1, 1e-6);
}

TEST(PontoEvolvente, NormalSectionOfASpurGearIsTheTransverseOne)
{
    test::TestEnvironment env;
    test::spurPair(20, 4);
    for (const double rho : {37.6, 40.0, 43.9}) {
        const PontoEvolvente t = sPontoEvolvente(6.2832, 40, rho, 0.3, 1, 0);
        const PontoEvolvente n = sPontoEvolventeN(6.2832, 40, rho, 0.3, 1, 0);
        EXPECT_NEAR(t.x, n.x, kTolPonto) << rho;
        EXPECT_NEAR(t.y, n.y, kTolPonto) << rho;
    }
}

} // namespace
} // namespace zarv
