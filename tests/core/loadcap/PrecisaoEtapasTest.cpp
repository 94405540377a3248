// Single-precision working values of the load-capacity stages where the
// precision decides a branch.
#include <gtest/gtest.h>

#include <cmath>

#include "core/loadcap/CapacidadeCarga.h"
#include "core/loadcap/CapacidadeEtapas.h"
#include "core/loadcap/ParExemplo.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"

using namespace zarv;
using namespace zarv::loadcap;

namespace {

// Kv of the example pair at 30 kW with the contact ratios set after the tooth
// form (Cv2, Cv3 and Cv6 jump at eps gamma 2 as well).
double kvComRecobrimentos(float epsAlfa, float epsBeta)
{
    test::TestEnvironment env;
    test::montaParHelicoidalAco();
    CapacityWork w;
    w.potencia = 30;
    EXPECT_TRUE(etapaVelocidadesForcas(w).ok);
    EXPECT_TRUE(etapaFormaDente(w).ok);
    gGeo.gRecobrimentoPerfil = epsAlfa;
    gGeo.gRecobrimentoHelice = epsBeta;
    EXPECT_TRUE(etapaFatoresContato(w).ok);
    EXPECT_TRUE(etapaFatorDinamico(w).ok);
    return gResCap.gFatoresInfluencia[1];
}

} // namespace

TEST(PrecisaoEtapas, TotalContactRatioIsSinglePrecisionWhereTheDynamicCoefficientsJump)
{
    // 1.4 + 0.6 and 1.4 + the next single above 0.6 are both 2 in single
    // precision, so both take Cv2..Cv6 of eps gamma <= 2. Kv depends on eps
    // beta only through eps gamma: the two agree. The exact sum of the second
    // lies above 2, where the coefficients are those of the other branch.
    const float epsBeta2 = std::nextafter(0.6f, 1.0f);
    ASSERT_EQ(1.4f + epsBeta2, 2.0f);
    ASSERT_GT(static_cast<double>(1.4f) + epsBeta2, 2.0);
    const double kv = kvComRecobrimentos(1.4f, 0.6f);
    EXPECT_EQ(kvComRecobrimentos(1.4f, epsBeta2), kv);
    // Just above 2 in single precision the upper branch applies.
    ASSERT_GT(1.4f + 0.6000003f, 2.0f);
    EXPECT_GT(std::abs(kvComRecobrimentos(1.4f, 0.6000003f) - kv), 1e-4);
}

TEST(PrecisaoEtapas, ThirtyDegreeTangentAngleIsSinglePrecision)
{
    // The Newton steps of the 30-degree tangent round theta to single precision;
    // the block leaves wheel 2's theta in gResiduoGeometria.
    for (double beta : {0.0, 12.0, 25.0}) {
        test::TestEnvironment env;
        test::montaParHelicoidalAco();
        test::defineGeometria(19, 53, 4, 20, beta, 0.2f, -0.2f, 40);
        CapacityWork w;
        w.potencia = 30;
        ASSERT_TRUE(etapaVelocidadesForcas(w).ok);
        gAux.gResiduoGeometria = 0;
        ASSERT_TRUE(etapaFormaDente(w).ok);
        const double theta = gAux.gResiduoGeometria;
        EXPECT_GT(theta, 0) << beta;
        EXPECT_EQ(theta, static_cast<double>(static_cast<float>(theta))) << beta;
    }
}
