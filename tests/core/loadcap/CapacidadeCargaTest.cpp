#include <gtest/gtest.h>

#include <cmath>

#include "core/loadcap/CapacidadeCarga.h"
#include "core/loadcap/CapacidadeEtapas.h"
#include "core/state/ProgramState.h"
#include "core/loadcap/ParExemplo.h"
#include "support/Recording.h"

using namespace zarv;

TEST(CapacidadeCarga, Dump)
{
    test::TestEnvironment env;
    test::montaParHelicoidalAco();
    CapacityStatus s = calculaCapacidadeCompleta(30);
    ASSERT_TRUE(s.ok) << s.mensagem;
    const auto& fi = gResCap.gFatoresInfluencia;
    for (int i = 1; i <= 42; ++i) printf("fi[%d] = %.5f\n", i, fi[i]);
    const auto& r = gResCap;
    printf("v=%g Ft=%g Fa=%g Fr=%g defl=%g ea=%g ga=%g zn1=%g zn2=%g qs=%g %g\n", r.gVelocidade, r.gForcaTangencial,
           r.gForcaAxial, r.gForcaRadial, r.gElasticidade, gGeo.gRecobrimentoPerfil, gGeo.gRecobrimento,
           gGeo.gNumDentesVirtual1, gGeo.gNumDentesVirtual2, r.gParametroEntalhe[0], r.gParametroEntalhe[1]);
    printf("sH=%g %g sF=%g %g SH=%g %g SHp=%g %g SF=%g %g life=%g %g\n", r.gTensaoHertz[0], r.gTensaoHertz[1],
           r.gTensaoFlexao[0], r.gTensaoFlexao[1], r.gSegPressao1, r.gSegPressao2, r.gSegPressaoPit1,
           r.gSegPressaoPit2, r.gSegFlexao1, r.gSegFlexao2, r.gVidaFlexao[0], r.gVidaFlexao[1]);
    printf("nu=%g nE1=%g N=%g losses=%g T1=%g T2=%g oil %g %g flow %g imm %g %g\n", r.gViscosidadeOperacao,
           r.gRotacaoRessonancia1, r.gRazaoRessonancia1, r.gPerdas, r.gTorque1, r.gTorque2, r.gOleoMin, r.gOleoMax,
           r.gVazaoOleo, r.gImersaoMin, r.gImersaoMax);
}
#include "core/loadcap/CurvaVida.h"
TEST(CapacidadeCarga, DumpSweep)
{
    test::TestEnvironment env;
    test::montaParHelicoidalAco();
    ASSERT_TRUE(calculaCapacidadeCompleta(30).ok);
    int n = 0;
    CapacityStatus s = sCalculaCurvaVida([&](double, double, double) { ++n; });
    ASSERT_TRUE(s.ok) << s.mensagem;
    const auto& r = gResCap;
    printf("steps %d Tadm %g %g Tsem %g %g Tcom %g %g lim %g %g vidaP %g %g %g %g flags %d %d %d %d %d %d\n", n,
           r.gTorqueAdm[0], r.gTorqueAdm[1], r.gTorqueSemPit[0], r.gTorqueSemPit[1], r.gTorqueComPit[0],
           r.gTorqueComPit[1], r.gTorqueLimite, r.gTorqueLimite2, r.gVidaPressao[0], r.gVidaPressao[1],
           r.gVidaPressao[2], r.gVidaPressao[3], r.gTorqueNaoAtingido1, r.gTorqueNaoAtingido2, r.gTorqueNaoAtingidoH1,
           r.gTorqueNaoAtingidoH2, r.gTorqueNaoAtingidoPit1, r.gTorqueNaoAtingidoPit2);
}
TEST(CapacidadeCarga, DumpSteps)
{
    test::TestEnvironment env;
    test::montaParHelicoidalAco();
    for (float p : {0.01f, 1.f, 30.f, 60.f, 70.f}) {
        SweepStepResult r;
        auto s = calculaPassoVarredura(p, r);
        printf("%s P=%g T=%g %g SF=%g %g SH=%g %g SHp=%g %g LF=%g %g LH=%g %g LHp=%g %g\n", s.mensagem.c_str(), p, r.torque1, r.torque2, r.segFlexao1,
               r.segFlexao2, r.segPressao1, r.segPressao2, r.segPressaoPit1, r.segPressaoPit2, r.vidaFlexao1,
               r.vidaFlexao2, r.vidaPressao1, r.vidaPressao2, r.vidaPressaoPit1, r.vidaPressaoPit2);
    }
}
