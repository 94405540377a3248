// The torque sweep over the example pair.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "core/loadcap/CapacidadeCarga.h"
#include "core/loadcap/CurvaVida.h"
#include "core/loadcap/ParExemplo.h"
#include "core/math/Involute.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"

using namespace zarv;

namespace {

// The example after the full run that every caller makes before the sweep.
void preparaVarredura(int16_t fatorExtensao)
{
    test::montaParHelicoidalAco();
    gEntCap.gFatorExtensao = fatorExtensao;
    ASSERT_TRUE(calculaCapacidadeCompleta(gEntCap.gPotenciaDeterminante).ok);
}

} // namespace

TEST(CurvaVida, SweepFillsCurvesLimitsAndAdmissibleValues)
{
    // Extension step 5 (factor 89): the sweep reaches about 15 times the
    // regime torque of wheel 2, beyond every limit of the example.
    test::TestEnvironment env;
    preparaVarredura(89);
    std::vector<double> valores;
    double minimo = 0, maximo = 0;
    const CapacityStatus s = sCalculaCurvaVida([&](double mn, double mx, double v) {
        minimo = mn;
        maximo = mx;
        valores.push_back(v);
    });
    ASSERT_TRUE(s.ok) << s.mensagem;
    EXPECT_TRUE(env.messages->shown.empty());
    const auto& r = gResCap;
    const double n1 = 1450, u = 53.0 / 19;

    // Progress: from 0.01 kW to the end power, once before and once per step.
    EXPECT_FLOAT_EQ(static_cast<float>(minimo), 0.01f);
    const double fim = static_cast<float>((547.305 / 7) * n1 / (u * 89));
    EXPECT_NEAR(maximo, fim, fim * 1e-4);
    const std::size_t passos = valores.size() - 1;
    EXPECT_GE(passos, 10000u);
    EXPECT_LE(passos, 10001u);
    for (std::size_t i = 1; i < valores.size(); ++i) ASSERT_GE(valores[i], valores[i - 1]);

    // The first stored step has P = 0.01 kW.
    EXPECT_NEAR(r.gSerieDiagrama7[1], 9549 * 0.01 / n1, 1e-6);
    EXPECT_NEAR(r.gSerieDiagrama8[1], 9549 * 0.01 / (n1 / u), 1e-5);
    EXPECT_EQ(r.gSerieDiagrama7[0], 0) << "step 0 holds torque 0";

    // Limits found inside the sweep, admissible torques and powers from them.
    EXPECT_EQ(r.gTorqueNaoAtingidoH1, 0);
    EXPECT_EQ(r.gTorqueNaoAtingido1, 0);
    EXPECT_GT(r.gTorqueLimPressao1, r.gTorque1) << "SH of the regime is above SH min";
    EXPECT_LT(r.gTorqueLimPressao1, r.gTorqueLimPitting1);
    EXPECT_EQ(r.gTorqueSemPit[0], r.gTorqueLimPressao1);
    EXPECT_EQ(r.gTorqueAdm[1], r.gTorqueLimFlexao2);
    EXPECT_NEAR(r.gPotenciaSemPit[0], r.gTorqueSemPit[0] * n1 / 9549, 1e-3);
    EXPECT_NEAR(r.gPotenciaAdm[1], r.gTorqueAdm[1] * n1 / 9549 / u, 1e-3);
    // The pitting life reaches its static range within the sweep.
    EXPECT_GT(r.gTorqueLimite, r.gTorqueLimPressao1);
    EXPECT_LT(r.gTorqueLimite, r.gSerieDiagrama7[passos]);

    // Regime pitting lives: SH >= SH min raises them to at least the required life.
    EXPECT_GE(r.gVidaPressao[0], 20000);
    EXPECT_LE(r.gVidaPressao[0], 999999);
    // The sweep ends with a full run at the regime power.
    EXPECT_NEAR(r.gTorque1, 9549.0 * 30 / n1, 1e-3);
    EXPECT_EQ(r.gZoomDiagramaX, 1);
    EXPECT_EQ(r.gZoomDiagramaY, 1);
}

TEST(CurvaVida, LimitsOfAnEarlierCalculationNeverStand)
{
    // Limit torques and flags left by an earlier pair (or an opened project)
    // are cleared at the start: a limit the new sweep does not reach becomes
    // the last step's torque, flagged as beyond the sweep.
    test::TestEnvironment env;
    preparaVarredura(578);
    auto& r = gResCap;
    r.gTorqueLimFlexao1 = 5;
    r.gLimFlexaoEncontrado1 = -1;
    r.gTorqueLimPressao2 = 7;
    r.gLimPressaoEncontrado2 = -1;
    r.gTorqueLimite = 3;
    ASSERT_TRUE(sCalculaCurvaVida().ok);
    const float ultimo1 = r.gTorqueAdm[0];
    EXPECT_GT(ultimo1, 400) << "SF min is not reached in the short sweep";
    EXPECT_EQ(r.gTorqueNaoAtingido1, -1);
    EXPECT_GT(r.gTorqueSemPit[1], 1000);
    EXPECT_EQ(r.gTorqueNaoAtingidoH2, -1);
    EXPECT_NE(r.gTorqueLimite, 3);
}

TEST(CurvaVida, UnlimitedPittingLivesLeaveTheStaticLimitAtTheEnd)
{
    test::TestEnvironment env;
    test::montaParHelicoidalAco();
    gEntCap.gSigmaHlim1 = gEntCap.gSigmaHlim2 = 4000;
    gEntCap.gFatorExtensao = 578;
    ASSERT_TRUE(calculaCapacidadeCompleta(30).ok);
    ASSERT_TRUE(sCalculaCurvaVida().ok);
    const auto& r = gResCap;
    for (int i = 1; i <= 10000; i += 999) ASSERT_EQ(r.gCurvaDiagrama3[static_cast<std::size_t>(i)], 1e6);
    EXPECT_EQ(r.gTorqueLimite, r.gTorqueAdm[0]) << "the last step's torque of wheel 1";
    EXPECT_EQ(r.gTorqueNaoAtingidoH1, -1);
}

TEST(CurvaVida, FailedStepEndsTheSweepWithoutAMessageBox)
{
    test::TestEnvironment env;
    preparaVarredura(578);
    gPerfilRef.gRaioCrista1 = 40;  // the tooth form of the first step cannot be calculated
    int chamadas = 0;
    const CapacityStatus s = sCalculaCurvaVida([&](double, double, double) { ++chamadas; });
    EXPECT_FALSE(s.ok);
    EXPECT_FALSE(s.mensagem.empty());
    EXPECT_EQ(chamadas, 2) << "stopped at the first step";
    EXPECT_TRUE(env.messages->shown.empty());
    mostraFalhaCapacidade(s);
    EXPECT_EQ(env.messages->shown.size(), 1u) << "the scripted service is back after the sweep";
    // Nothing to sweep: zero regime torques.
    gResCap.gTorque1 = gResCap.gTorque2 = 0;
    EXPECT_FALSE(sCalculaCurvaVida().ok);
}

TEST(CurvaVida, SweepRerunningTheGeometryInEveryStep)
{
    test::TestEnvironment env;
    test::montaParComGeometria();
    gEntCap.gFatorExtensao = 89;
    ASSERT_TRUE(calculaCapacidadeCompleta(30).ok);
    const float sh1 = gResCap.gSegPressao1;
    ASSERT_TRUE(sCalculaCurvaVida().ok);
    EXPECT_EQ(gEstado.gRecalculaGeometria, -1);
    EXPECT_EQ(gResCap.gSegPressao1, sh1) << "the closing full run at the regime power";
    EXPECT_EQ(gResCap.gTorqueNaoAtingidoH1, 0);

    // The geometry fails in the first step: the sweep ends with its message and
    // no box opens while it runs.
    gGeo.gAngCabeca1 = 0;
    gGeo.gDiamUtilCab1 = gGeo.gDiamCabeca1 - 1;
    const CapacityStatus s = sCalculaCurvaVida();
    EXPECT_FALSE(s.ok);
    EXPECT_EQ(s.mensagem, "Não é possível calcular essa geometria.");
    EXPECT_TRUE(env.messages->shown.empty());
}

TEST(CurvaVida, EveryStepAsARunWithTheCompleteGeometry)
{
    // The sweep keeps the geometry of its second step for the later ones; each
    // step must be, bit for bit, the step calculation with the complete
    // geometry rerun first, as a caller would make it.
    struct Par { float z1, z2, mn; double beta; float x1, x2; };
    const Par pares[] = {{19, 53, 4, 12, 0.2f, -0.2f}, {19, 53, 4, 0, 0.2f, -0.2f}, {12, 71, 3, 20, 0.5f, 0.1f}};
    for (const Par& par : pares) {
        SCOPED_TRACE(::testing::Message() << "z " << par.z1 << "/" << par.z2 << " beta " << par.beta);
        auto prepara = [&] {
            test::montaParComGeometria();
            test::defineGeometria(par.z1, par.z2, par.mn, 20, par.beta, par.x1, par.x2, 40);
            gGeo.gDiamCabeca2Ant = gGeo.gDiamCabeca2;
            gPerfilRef.gAnguloFerr1 = gGeo.gAnguloPressao;
            gEntCap.gFatorExtensao = 89;
            ASSERT_TRUE(calculaCapacidadeCompleta(30).ok);
        };
        std::vector<std::vector<float>> series;
        std::vector<std::vector<double>> curvas;
        {
            test::TestEnvironment env;
            prepara();
            ASSERT_TRUE(sCalculaCurvaVida().ok);
            const auto& r = gResCap;
            series = {r.gSerieDiagrama7, r.gSerieDiagrama8, r.gSerieDiagrama1, r.gSerieDiagrama2,
                      r.gSerieDiagrama3, r.gSerieDiagrama4, r.gSerieDiagrama5, r.gSerieDiagrama6};
            curvas = {r.gCurvaDiagrama1, r.gCurvaDiagrama2, r.gCurvaDiagrama3,
                      r.gCurvaDiagrama5, r.gCurvaDiagrama4, r.gCurvaDiagrama6};
        }
        test::TestEnvironment env;
        prepara();
        const float fim = static_cast<float>(fMaximo(gResCap.gTorque1, gResCap.gTorque2) / 7 *
                                             static_cast<double>(gEntCap.gRotacaoMotora) /
                                             (std::abs(static_cast<double>(gGeo.gRelacao)) * gEntCap.gFatorExtensao));
        const float passo = (fim - 0.01f) / 10000;
        int i = 0;
        for (float p = 0.01f; p <= fim; p += passo) {
            const auto k = static_cast<std::size_t>(++i);
            if (i == 1) gEstado.gArquivoCarregado = -1;
            SweepStepResult s;
            ASSERT_TRUE(calculaPassoVarredura(p, s).ok);
            const float f[] = {s.torque1, s.torque2, s.segFlexao1, s.segFlexao2,
                               s.segPressao1, s.segPressao2, s.segPressaoPit1, s.segPressaoPit2};
            const double d[] = {s.vidaFlexao1, s.vidaFlexao2, s.vidaPressao1,
                                s.vidaPressao2, s.vidaPressaoPit1, s.vidaPressaoPit2};
            for (std::size_t j = 0; j < 8; ++j)
                ASSERT_EQ(std::memcmp(&f[j], &series[j][k], sizeof(float)), 0) << "step " << i << " series " << j;
            for (std::size_t j = 0; j < 6; ++j)
                ASSERT_EQ(std::memcmp(&d[j], &curvas[j][k], sizeof(double)), 0) << "step " << i << " curve " << j;
        }
        EXPECT_GE(i, 10000);
    }
}

TEST(CurvaVida, ResetLeavesTheCurvesEmptyAndTheSweepSizesThem)
{
    // A start, a New or an Open reset the state: the curves hold no points
    // (a fresh program holds no memory for them either). The sweep gives them
    // their length; a reset after it empties them again.
    test::TestEnvironment env;
    resetProgramState();
    for (const auto* v : {&gResCap.gSerieDiagrama1, &gResCap.gSerieDiagrama7}) EXPECT_TRUE(v->empty());
    EXPECT_TRUE(gResCap.gCurvaDiagrama6.empty());
    preparaVarredura(89);
    ASSERT_TRUE(sCalculaCurvaVida().ok);
    EXPECT_EQ(gResCap.gSerieDiagrama1.size(), 70011u);
    EXPECT_EQ(gResCap.gCurvaDiagrama6.size(), 50011u);
    resetProgramState();
    EXPECT_TRUE(gResCap.gSerieDiagrama8.empty());
}

TEST(CurvaVida, ASweepAfterALongerOneKeepsNoPointOfIt)
{
    // The single-precision step ends a sweep at step 10000 or one sooner or
    // later, by its end torque. A sweep that ends sooner than the one before
    // (the extent or the power gone back to) holds, past its last step, what
    // a sweep run alone holds there, none of the sweep before: the diagrams
    // draw up to step 10000.
    auto curvas = [] {
        const auto& r = gResCap;
        std::vector<std::vector<double>> c;
        for (const auto* v : {&r.gSerieDiagrama1, &r.gSerieDiagrama2, &r.gSerieDiagrama3, &r.gSerieDiagrama4,
                              &r.gSerieDiagrama5, &r.gSerieDiagrama6, &r.gSerieDiagrama7, &r.gSerieDiagrama8})
            c.emplace_back(v->begin(), v->end());
        for (const auto* v : {&r.gCurvaDiagrama1, &r.gCurvaDiagrama2, &r.gCurvaDiagrama3, &r.gCurvaDiagrama4,
                              &r.gCurvaDiagrama5, &r.gCurvaDiagrama6})
            c.push_back(*v);
        return c;
    };
    auto varre = [](int& passos) {
        passos = -1;
        return sCalculaCurvaVida([&](double, double, double) { ++passos; }).ok;
    };
    constexpr int16_t kLonga = 17, kCurta = 13;  // extension factors: 10001 and 9999 steps
    int passosCurta = 0, passosLonga = 0;
    std::vector<std::vector<double>> sozinha;
    {
        test::TestEnvironment env;
        preparaVarredura(kCurta);
        ASSERT_TRUE(varre(passosCurta));
        sozinha = curvas();
    }
    test::TestEnvironment env;
    preparaVarredura(kLonga);
    ASSERT_TRUE(varre(passosLonga));
    ASSERT_GT(passosLonga, passosCurta) << "the first sweep must be the longer one";
    gEntCap.gFatorExtensao = kCurta;
    int passos = 0;
    ASSERT_TRUE(varre(passos));
    ASSERT_EQ(passos, passosCurta);
    const std::vector<std::vector<double>> depois = curvas();
    ASSERT_EQ(depois.size(), sozinha.size());
    for (std::size_t j = 0; j < depois.size(); ++j) {
        ASSERT_EQ(depois[j].size(), sozinha[j].size()) << "curve " << j;
        for (std::size_t k = 0; k < depois[j].size(); ++k)
            ASSERT_EQ(depois[j][k], sozinha[j][k]) << "curve " << j << ", step " << k;
    }
}
