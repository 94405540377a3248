// A target sum of shifts whose tooth-sum solve stops at its step limit (the
// working angle of its root lies below 0.1 rad) still hands its last estimate
// to the table; the pair it rounds to is judged by the table's own tests like
// any other. At a close centre distance this adds the last pair.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/loadcap/GeometriaCCC.h"
#include "core/math/Solvers.h"
#include "core/state/ProgramState.h"
#include "core/trains/Epicyclic.h"
#include "core/trains/PairOptions.h"
#include "support/LoadCapacityPair.h"
#include "support/Recording.h"

using namespace zarv;
using namespace zarv::trains;

namespace {

constexpr double kGrauStepLimitedTargets = 3.141592654 / 180;

void parStepLimitedTargets(double alfa)
{
    gGeo.gModuloNormal = 0.5f;
    gGeo.gAnguloPressao = static_cast<float>(alfa * kGrauStepLimitedTargets);
    gGeo.gAnguloHelice = 0;
}

} // namespace

// One stage by ratio and centre distance: mn 0.5, 14.5°, u 1, a 40. The
// target -1.7 stops at its step limit with the tooth sum 164.67: 82/83.
TEST(StepLimitedTargets, OnePairTable)
{
    test::TestEnvironment env;
    parStepLimitedTargets(14.5);
    gGeo.gRelacao = 1;
    gGeo.gRelacaoPar = 1;
    gGeo.gDistCentros = 40;
    const TabelaPares t = fTabelaPares();
    EXPECT_FALSE(sProcuraNumDentes(-1.7f).converged());
    ASSERT_FALSE(t.linhas.empty());
    const OpcaoPar& u = t.linhas.back();
    EXPECT_EQ(u.z1, 82);
    EXPECT_EQ(u.z2, 83);
    EXPECT_NEAR(u.somaX, -1.75, 0.01);
    EXPECT_GE(std::min(u.x1, u.x2), -1);
}

// The epicyclic table: mn 0.5, 25°, u 3.5, planet centres on 20 mm. The
// targets from -1.4 on stop at their step limit; the first gives 25/19/-62.
TEST(StepLimitedTargets, EpicyclicTable)
{
    test::TestEnvironment env;
    parStepLimitedTargets(25);
    gDadosJogo.gDiamCentrosPlan = 20;
    gDadosJogo.gRelacaoJDR = 3.5;
    const TabelaEpicicloidal t = fTabelaEpicicloidal();
    EXPECT_FALSE(sProcuraNumDentes(-1.4f).converged());
    ASSERT_FALSE(t.linhas.empty());
    const OpcaoEpicicloidal& u = t.linhas.back();
    EXPECT_EQ(u.zZ, 25);
    EXPECT_EQ(u.zP, 19);
    EXPECT_EQ(u.zH, -62);
}

// The load-capacity choice of the numbers of teeth (mn 3, 20°, u 4, a 55):
// its last trial stops at the step limit and still gives 8/31.
TEST(StepLimitedTargets, LoadCapacityNumbersOfTeeth)
{
    test::TestEnvironment env;
    test::loadCapacityPair(10, 1400);
    gEntCap.gPreDistCentros = 1;
    gEntCap.gRodaMotoraMaior = -1;
    gGeo.gDistCentros = 55;
    const dialogs::OpcoesNumDentes t = dialogs::sNumDentes();
    EXPECT_EQ(t.solucoesFalhas, 0);
    ASSERT_EQ(t.opcoes.size(), 6u);
    EXPECT_EQ(t.opcoes.back().zMenor, 8);
    EXPECT_EQ(t.opcoes.back().zMaior, 31);
}
