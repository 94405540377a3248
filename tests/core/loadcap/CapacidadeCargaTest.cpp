// The load-capacity calculation from the program-wide records: modes, state
// flags and the end of a calculation that cannot be done.
#include <gtest/gtest.h>

#include <cmath>

#include "core/loadcap/CapacidadeCarga.h"
#include "core/loadcap/ParExemplo.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"

using namespace zarv;

namespace {
double fiCapacidadeCarga(int i) { return gResCap.gFatoresInfluencia[static_cast<std::size_t>(i)]; }
} // namespace

TEST(CapacidadeCarga, FullRunOfAHelicalSteelPair)
{
    // z 19/53, mn 4, case-hardened, 30 kW at 1450 rpm, KA 1.25, quality 6:
    // the factors fall in their ISO 6336 ranges and the pair is safe.
    test::TestEnvironment env;
    test::montaParHelicoidalAco();
    const CapacityStatus s = calculaCapacidadeCompleta(30);
    ASSERT_TRUE(s.ok) << s.mensagem;
    EXPECT_TRUE(env.messages->shown.empty());
    const auto& r = gResCap;
    for (int i = 1; i <= 42; ++i) EXPECT_TRUE(std::isfinite(fiCapacidadeCarga(i))) << i;
    EXPECT_GT(fiCapacidadeCarga(1), 1.0);  EXPECT_LT(fiCapacidadeCarga(1), 1.2);     // Kv
    EXPECT_NEAR(fiCapacidadeCarga(19), 2.45, 0.02);                  // ZH, 12 deg helix, x1 + x2 = 0
    EXPECT_NEAR(fiCapacidadeCarga(21), 189.8, 0.1);                  // ZE steel/steel
    EXPECT_GT(fiCapacidadeCarga(20), 0.75); EXPECT_LT(fiCapacidadeCarga(20), 0.9);  // Z eps
    EXPECT_NEAR(gGeo.gRecobrimentoPerfil, 1.57, 0.03);
    EXPECT_GT(r.gTensaoHertz[0], 700); EXPECT_LT(r.gTensaoHertz[0], 1000);
    EXPECT_GT(r.gSegPressao1, 1.0f);
    EXPECT_GT(r.gSegFlexao1, 1.4f);
    EXPECT_GT(r.gSegPressaoPit1, r.gSegPressao1) << "limited pitting permitted allows more";
    EXPECT_NEAR(r.gTorque1, 197.57, 0.01);
}

// The life factors a full run leaves in elements 16, 17 and 31..34 are the
// ones its permissible stresses (and so its safety factors) were computed
// with; the required life's factors 37..42 stand beside them.
TEST(CapacidadeCarga, FullRunKeepsTheLifeFactorsOfItsStresses)
{
    test::TestEnvironment env;
    test::montaParHelicoidalAco();
    ASSERT_TRUE(calculaCapacidadeCompleta(30).ok);
    const auto& r = gResCap;
    const auto& e = gEntCap;
    const double sfMin = 1.40, shMin = 1.00;
    const double sFlim[2] = {e.gSigmaFlim1, e.gSigmaFlim2}, sHlim[2] = {e.gSigmaHlim1, e.gSigmaHlim2};
    for (int k = 0; k < 2; ++k) {
        const double flexao = 2 * sFlim[k] * fiCapacidadeCarga(16 + k) / sfMin * fiCapacidadeCarga(10 + k) * fiCapacidadeCarga(12 + k) * fiCapacidadeCarga(14 + k);
        EXPECT_NEAR(r.gTensaoFlexaoAdm[static_cast<size_t>(k)], flexao, 1e-4 * flexao) << k;
        const double zk = fiCapacidadeCarga(24) * fiCapacidadeCarga(23) * fiCapacidadeCarga(25) * fiCapacidadeCarga(26) * fiCapacidadeCarga(27 + k);
        const double pressao = sHlim[k] * fiCapacidadeCarga(31 + k) / shMin * zk;
        EXPECT_NEAR(r.gPressaoAdm[static_cast<size_t>(k)], pressao, 1e-4 * pressao) << k;
    }
    EXPECT_NE(fiCapacidadeCarga(16), fiCapacidadeCarga(37));
    EXPECT_NE(fiCapacidadeCarga(31), fiCapacidadeCarga(39));
}

TEST(CapacidadeCarga, ModesAndStateFlags)
{
    test::TestEnvironment env;
    test::montaParHelicoidalAco();
    gEstado.gRecalculaGeometria = 0;

    // A full run leaves arguments 3 to 16 as they were.
    float p = 30, t1 = -1, t2 = -2, sf1 = -3, sf2 = -4, sh1 = -5, sh2 = -6, shp1 = -7, shp2 = -8;
    double lf1 = -9, lf2 = -10, lh1 = -11, lh2 = -12, lhp1 = -13, lhp2 = -14;
    ASSERT_TRUE(sCalculaCapacidade(true, p, t1, t2, sf1, sf2, sh1, sh2, shp1, shp2, lf1, lf2, lh1, lh2, lhp1, lhp2).ok);
    EXPECT_EQ(t1, -1); EXPECT_EQ(sf2, -4); EXPECT_EQ(shp2, -8); EXPECT_EQ(lf1, -9); EXPECT_EQ(lhp2, -14);
    EXPECT_EQ(gEstado.gArquivoCarregado, 0) << "the tooth-form block clears its flag";
    EXPECT_EQ(gEstado.gRecalculaGeometria, 0);

    // Without the block YF, YS and qs stay those of the last block, even when
    // the tooth data change; the other factors are new.
    const double yf1 = fiCapacidadeCarga(6), ys2 = fiCapacidadeCarga(9), qs1 = gResCap.gParametroEntalhe[0], kv = fiCapacidadeCarga(1);
    gGeo.gEspessura1 *= 0.95f;
    SweepStepResult a, b;
    ASSERT_TRUE(calculaPassoVarredura(45, a).ok);
    EXPECT_EQ(fiCapacidadeCarga(6), yf1);
    EXPECT_EQ(fiCapacidadeCarga(9), ys2);
    EXPECT_EQ(gResCap.gParametroEntalhe[0], qs1);
    EXPECT_NE(fiCapacidadeCarga(1), kv);
    // A sweep step repeated with the same power returns the same values.
    ASSERT_TRUE(calculaPassoVarredura(45, b).ok);
    EXPECT_EQ(a.segFlexao1, b.segFlexao1);
    EXPECT_EQ(a.segPressaoPit2, b.segPressaoPit2);
    EXPECT_EQ(a.vidaPressao1, b.vidaPressao1);
    EXPECT_NEAR(a.torque1, 9549.0 * 45 / 1450, 1e-3);
    EXPECT_NEAR(a.torque2, 9549.0 * 45 / (1450 / (53.0 / 19)), 1e-2);
    // With the flag set again the block recomputes them for the thinner tooth.
    gEstado.gArquivoCarregado = -1;
    ASSERT_TRUE(calculaPassoVarredura(45, b).ok);
    EXPECT_NE(fiCapacidadeCarga(6), yf1);
}

TEST(CapacidadeCarga, SweepStepLimitsAndRecordsOnce)
{
    test::TestEnvironment env;
    test::montaParHelicoidalAco();
    SweepStepResult r;
    ASSERT_TRUE(calculaPassoVarredura(0.01f, r).ok);
    EXPECT_FLOAT_EQ(r.segFlexao1, 99.99f) << "held at 99.99";
    EXPECT_EQ(r.vidaPressao1, 1e6) << "an unlimited life is returned as 1e6";
    EXPECT_EQ(gResCap.gLimPressaoEncontrado1, 0);
    // Far beyond the pitting limit: recorded at the first step that reaches it.
    ASSERT_TRUE(calculaPassoVarredura(200, r).ok);
    EXPECT_EQ(gResCap.gLimPressaoEncontrado1, -1);
    EXPECT_NEAR(gResCap.gTorqueLimPressao1, 9549.0 * 200 / 1450, 1e-2);
    ASSERT_TRUE(calculaPassoVarredura(300, r).ok);
    EXPECT_NEAR(gResCap.gTorqueLimPressao1, 9549.0 * 200 / 1450, 1e-2) << "never moved by later steps";
    EXPECT_LT(r.vidaPressao1, 1e6);
}

TEST(CapacidadeCarga, CalculationThatCannotBeDoneEndsWithAMessage)
{
    struct Caso {
        const char* nome;
        void (*estraga)();
        float potencia;
    };
    const Caso casos[] = {
        {"zero power", [] {}, 0},
        {"zero face width", [] { gGeo.gLarguraDentado = 0; }, 30},
        {"zero speed", [] { gEntCap.gRotacaoMotora = 0; }, 30},
        {"usable tip diameter inside the base circle", [] { gGeo.gDiamUtilCab1 = 60; gGeo.gDiamCabeca1 = 60; }, 30},
        {"tool tip radius that leaves no critical section", [] { gPerfilRef.gRaioCrista1 = 40; }, 30},
        {"required life beyond the whole-number range", [] { gEntCap.gVidaRequerida = 40000000; }, 30},
    };
    for (const Caso& c : casos) {
        test::TestEnvironment env;
        test::montaParHelicoidalAco();
        c.estraga();
        const CapacityStatus s = calculaCapacidadeCompleta(c.potencia);
        EXPECT_FALSE(s.ok) << c.nome;
        EXPECT_NE(s.mensagem.find("Não é possível calcular"), std::string::npos) << c.nome;
        EXPECT_TRUE(env.messages->shown.empty()) << "the calculation itself shows nothing: " << c.nome;
        mostraFalhaCapacidade(s);
        ASSERT_EQ(env.messages->shown.size(), 1u) << c.nome;
        EXPECT_EQ(env.messages->shown[0].title, "Atenção");
    }
}

TEST(CapacidadeCarga, CalculationRerunsTheCompleteGeometryFirst)
{
    // The same pair once with its geometry given and once derived by the
    // complete geometry in every call: the same safety factors.
    test::TestEnvironment env;
    test::montaParHelicoidalAco();
    ASSERT_TRUE(calculaCapacidadeCompleta(30).ok);
    const float sh1 = gResCap.gSegPressao1, sf2 = gResCap.gSegFlexao2;
    const double yf1 = fiCapacidadeCarga(6);

    resetProgramState();
    test::montaParComGeometria();
    const CapacityStatus s = calculaCapacidadeCompleta(30);
    ASSERT_TRUE(s.ok) << s.mensagem;
    EXPECT_EQ(gEstado.gRecalculaGeometria, -1) << "a call never changes the flag";
    EXPECT_NEAR(gResCap.gSegPressao1, sh1, 0.02);
    EXPECT_NEAR(gResCap.gSegFlexao2, sf2, 0.02);
    EXPECT_NEAR(fiCapacidadeCarga(6), yf1, 1e-3);
    EXPECT_TRUE(env.messages->shown.empty());
}

TEST(CapacidadeCarga, GeometryThatCannotBeCalculatedEndsWithItsMessage)
{
    // A tip chamfer of 0 degrees: the chamfer solve of the complete geometry
    // fails. Its message comes back in the status, no box opens during the calculation.
    test::TestEnvironment env;
    test::montaParComGeometria();
    gGeo.gAngCabeca1 = 0;
    gGeo.gDiamUtilCab1 = gGeo.gDiamCabeca1 - 1;
    const CapacityStatus s = calculaCapacidadeCompleta(30);
    EXPECT_FALSE(s.ok);
    EXPECT_EQ(s.mensagem, "Não é possível calcular essa geometria.");
    EXPECT_TRUE(env.messages->shown.empty());
}
