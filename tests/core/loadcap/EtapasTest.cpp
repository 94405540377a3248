// The stages of the load-capacity calculation, run one by one on the example
// pair or on variants of it.
#include <gtest/gtest.h>

#include <cmath>

#include "core/loadcap/CapacidadeCarga.h"
#include "core/loadcap/CapacidadeEtapas.h"
#include "core/loadcap/ParExemplo.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"

using namespace zarv;
using namespace zarv::loadcap;

namespace {

// Runs the stages up to and including `ate` (2 speeds, 6 tooth form, 7 contact,
// 8 dynamic, 9 distribution, 10 stresses) as a sweep step at P.
CapacityWork ateEtapa(int ate, float potencia = 30)
{
    CapacityWork w;
    w.potencia = potencia;
    EXPECT_TRUE(etapaVelocidadesForcas(w).ok);
    if (ate >= 6) {
        EXPECT_TRUE(etapaFormaDente(w).ok);
    }
    if (ate >= 7) {
        EXPECT_TRUE(etapaFatoresContato(w).ok);
    }
    if (ate >= 8) {
        EXPECT_TRUE(etapaFatorDinamico(w).ok);
    }
    if (ate >= 9) {
        EXPECT_TRUE(etapaDistribuicaoCarga(w).ok);
    }
    return w;
}

double fiEtapas(int i) { return gResCap.gFatoresInfluencia[static_cast<std::size_t>(i)]; }

} // namespace

// ---------------------------------------------------------------- speeds and forces

TEST(EtapaVelocidadesForcas, SpeedsDiametersAndForces)
{
    test::TestEnvironment env;
    test::montaParHelicoidalAco();
    ateEtapa(2);
    const auto& r = gResCap;
    const double u = 53.0 / 19, a = gGeo.gDistCentros;
    const double dw1 = 2 * 19.0 / 72 * a;
    // Single-precision results: 1e-5 relative.
    EXPECT_NEAR(r.gRotacao2, 1450 / u, 1450 / u * 1e-5);
    EXPECT_NEAR(gGeo.gDiamPrimitivo1, dw1, dw1 * 1e-5);
    EXPECT_NEAR(r.gVelocidade, dw1 * 3.141592654 * 1450 / 60000, 1e-5);
    EXPECT_NEAR(r.gForcaTangencial, 30000 / r.gVelocidade, 1e-2);
    const double betaW = std::atan(std::tan(12 * test::kGrau) * dw1 / gGeo.gDiamRef1);
    EXPECT_NEAR(r.gForcaAxial, r.gForcaTangencial * std::tan(betaW), 1e-2);
    EXPECT_NEAR(r.gForcaRadial, r.gForcaTangencial * std::tan(gGeo.gAnguloPressaoOper), 1e-2);
    EXPECT_NEAR(gGeo.gAnguloPressaoOper, gGeo.gAnguloPressaoT, 1e-6) << "x1 + x2 = 0";
    EXPECT_FLOAT_EQ(gGeo.gDiamChanfro1, gGeo.gDiamUtilCab1);
}

TEST(EtapaVelocidadesForcas, AxialForceAndTipRelief)
{
    struct Caso {
        const char* nome;
        double beta;
        const char* espinha;  // setup line 10
        bool axial, somaFpe;
    };
    const Caso casos[] = {
        {"helical", 12, "0", true, false},
        {"double-helical", 12, "1", false, false},
        {"spur", 0, "0", false, true},
        {"double-helical spur", 0, "1", false, false},
    };
    for (const Caso& c : casos) {
        test::TestEnvironment env;
        test::montaParHelicoidalAco();
        test::defineGeometria(19, 53, 4, 20, c.beta, 0.2f, -0.2f, 40);
        test::defineLinhaSetup(10, c.espinha);
        CapacityWork w = ateEtapa(2);
        EXPECT_EQ(gResCap.gForcaAxial > 0, c.axial) << c.nome;
        EXPECT_EQ(gResCap.gForcaAxial == 0, !c.axial) << c.nome;
        const double ca = 0.06 * gResCap.gForcaTangencial / 40 + 5 + (c.somaFpe ? w.fpe : 0);
        EXPECT_NEAR(gDadosTol.gCaPadrao, ca, 1e-4) << c.nome;
        EXPECT_FLOAT_EQ(gDadosTol.gCaPadraoEv, gDadosTol.gCaPadrao);
    }
}

TEST(EtapaVelocidadesForcas, QualityStepFactors)
{
    // ff = ((9 sqrt(mn) + mn)/4 + 1.5) qa; grade 9 gives qa = 3.8416, the value of
    // the row 10 to 12 at Q = 9; outside 3..12 both factors are 0.
    struct Caso { int q; double qa, qb; };
    for (Caso c : {Caso{5, 1, 1}, Caso{7, 1.96, 1.32 * 1.4}, Caso{9, 3.8416, 4.01016},
                   Caso{10, 3.8416 * 1.6, 2.5872 * 1.55 * 1.55}, Caso{13, 0, 0}}) {
        test::TestEnvironment env;
        test::montaParHelicoidalAco();
        gDadosTol.gQualidade = static_cast<int16_t>(c.q);
        CapacityWork w = ateEtapa(2);
        EXPECT_NEAR(w.qa, c.qa, 1e-5) << c.q;
        EXPECT_NEAR(w.qb, c.qb, 1e-5) << c.q;
        EXPECT_NEAR(w.ff, ((9 * 2.0 + 4) / 4 + 1.5) * c.qa, 1e-4) << c.q;
    }
}

TEST(EtapaVelocidadesForcas, ShaftDeflectionWithGearAtMidSpan)
{
    // L = 2 S makes the intermediate k exactly 0: it is taken as 0.001.
    test::TestEnvironment env;
    test::montaParHelicoidalAco();
    gEntCap.gDistS = 100;
    ateEtapa(2);
    const double l = 200, s = 100, k = 0.001;
    const double f = std::pow((3 * l - 2 * s) * (l + 2 * s) / 12, 1.5) * k;
    const double raio = (f * f + l * l / 4) / 2 / f;
    const double delta = std::sqrt(raio * raio - s * s) - raio + f;
    EXPECT_NEAR(gDadosAjuste.gElasticidade, delta, std::abs(delta) * 1e-5);
    EXPECT_FLOAT_EQ(gResCap.gFlexaoEixoPos, 15000 * gDadosAjuste.gElasticidade);
    EXPECT_FLOAT_EQ(gResCap.gFlexaoEixoNeg, -15000 * gDadosAjuste.gElasticidade);
}

// ---------------------------------------------------------------- tooth form

TEST(EtapaFormaDente, SpurPairHasVirtualTeethEqualToTheTeeth)
{
    test::TestEnvironment env;
    test::montaParHelicoidalAco();
    test::defineGeometria(19, 53, 4, 20, 0, 0.2f, -0.2f, 40);
    ateEtapa(6);
    EXPECT_FLOAT_EQ(gGeo.gNumDentesVirtual1, 19);
    EXPECT_FLOAT_EQ(gGeo.gNumDentesVirtual2, 53);
    EXPECT_EQ(gEstado.gArquivoCarregado, 0);
    // Transverse contact ratio of the pair from the usable tip diameters.
    const double rb1 = gGeo.gRaioBase1, rb2 = gGeo.gRaioBase2, awt = gGeo.gAnguloPressaoT;
    auto ga = [&](double dNa, double rb) { return (std::sqrt(dNa * dNa - 4 * rb * rb) - 2 * rb * std::tan(awt)) / 2; };
    const double galfa = ga(gGeo.gDiamUtilCab1, rb1) + ga(gGeo.gDiamUtilCab2, rb2);
    EXPECT_NEAR(gGeo.gRecobrimento, galfa, 1e-4);
    EXPECT_NEAR(gGeo.gRecobrimentoPerfil, galfa / 3.141592654 / 4 / std::cos(awt), 1e-5);
}

TEST(EtapaFormaDente, FormFactorsOfTheExamplePair)
{
    // ISO 6336-3 method B for z 19 / 53, x +0.2 / -0.2, rho fP 0.38 mn: YF about
    // 1.3 to 1.5, YS about 1.9 to 2.1; the smaller wheel-1 YF and larger YS
    // follow from its positive profile shift.
    test::TestEnvironment env;
    test::montaParHelicoidalAco();
    ateEtapa(6);
    EXPECT_GT(fiEtapas(6), 1.25);
    EXPECT_LT(fiEtapas(6), 1.45);
    EXPECT_GT(fiEtapas(7), 1.35);
    EXPECT_LT(fiEtapas(7), 1.6);
    EXPECT_LT(fiEtapas(6), fiEtapas(7));
    EXPECT_GT(fiEtapas(8), 1.9);
    EXPECT_LT(fiEtapas(8), 2.2);
    EXPECT_GT(fiEtapas(9), 1.8);
    EXPECT_LT(fiEtapas(8 + 1), fiEtapas(8));
    EXPECT_NEAR(gResCap.gParametroEntalhe[0], 2.04, 0.1);
    const double cb = std::cos(12 * test::kGrau);
    EXPECT_NEAR(gGeo.gNumDentesVirtual1, 19 / (cb * cb * cb), 1e-4);
}

TEST(EtapaFormaDente, RackTakesThePinionMomentArmForItsFormFactor)
{
    // Pinion and rack: a larger tool tip radius of wheel 1 changes its hFe and
    // with it YF of the rack; YS of the rack keeps its own hFe.
    auto calcula = [](float raio1, double& yf2, double& ys2) {
        test::TestEnvironment env;
        test::montaParHelicoidalAco();
        test::defineGeometria(19, 2000, 4, 20, 12, 0.2f, 0, 40);
        test::defineLinhaSetup(20, "1");  // pinion and rack
        gPerfilRef.gRaioCrista1 = raio1;
        ateEtapa(6);
        yf2 = fiEtapas(7);
        ys2 = fiEtapas(9);
        const double cb = std::cos(12 * test::kGrau);
        EXPECT_NEAR(gGeo.gNumDentesVirtual2, 2000 / (cb * cb * cb), 0.01);
    };
    double yfA, ysA, yfB, ysB;
    calcula(1.52f, yfA, ysA);
    calcula(0.8f, yfB, ysB);
    EXPECT_NE(yfA, yfB);
    EXPECT_DOUBLE_EQ(ysA, ysB);
}

// ---------------------------------------------------------------- contact factors

TEST(EtapaFatoresContato, WorkingViscosityByTemperatureClass)
{
    struct Caso { int nu40, t; double nu; };
    const Caso casos[] = {
        {220, 40, 220}, {220, 38, 220}, {220, 42, 220},
        {220, 43, 1.069 * std::pow(220.0, 0.9324)},
        {220, 50, 0.8769 * std::pow(220.0, 0.9203)},  // about 125
        {10, -40, 3.703 * std::pow(10.0, 1.8193)},    // below -20: the -20 class
        {220, -20, 50000},                            // 67627 is held at 50000
        {0, 60, 3},                                   // raised to 3
        {220, 150, 0.6791 * std::pow(220.0, 0.5632)},
    };
    for (const Caso& c : casos) {
        test::TestEnvironment env;
        sViscosidadeTrabalho(c.nu40, c.t);
        EXPECT_NEAR(gResCap.gViscosidadeOperacao, c.nu, c.nu * 1e-5) << c.nu40 << " at " << c.t;
    }
    EXPECT_NEAR(0.8769 * std::pow(220.0, 0.9203), 125, 1);
}

TEST(EtapaFatoresContato, ContactRatioFactorAndSinglePairFactors)
{
    // Spur gear with eps alpha 1.6: Z eps = sqrt(0.8); helical with eps beta >= 1:
    // sqrt(1/eps alpha) and ZB = ZD = 1.
    {
        test::TestEnvironment env;
        test::montaParHelicoidalAco();
        test::defineGeometria(19, 53, 4, 20, 0, 0.2f, -0.2f, 40);
        CapacityWork w = ateEtapa(2);
        gGeo.gRecobrimentoPerfil = 1.6f;
        gGeo.gRecobrimentoHelice = 0;
        ASSERT_TRUE(etapaFatoresContato(w).ok);
        EXPECT_NEAR(fiEtapas(20), 0.8944272, 1e-6);
        EXPECT_GE(fiEtapas(29), 1);
        EXPECT_GE(fiEtapas(30), 1);
    }
    {
        test::TestEnvironment env;
        test::montaParHelicoidalAco();
        CapacityWork w = ateEtapa(2);
        gGeo.gRecobrimentoPerfil = 1.5f;
        gGeo.gRecobrimentoHelice = 1.2f;
        ASSERT_TRUE(etapaFatoresContato(w).ok);
        EXPECT_NEAR(fiEtapas(20), std::sqrt(1 / 1.5), 1e-6);
        EXPECT_EQ(fiEtapas(29), 1);
        EXPECT_EQ(fiEtapas(30), 1);
        EXPECT_NEAR(fiEtapas(21), 189.8117, 1e-3) << "ZE of two steel wheels";
        EXPECT_NEAR(gResCap.gZE2, 36028, 1);
    }
    {
        // A pinion of 6 teeth whose angular pitch exceeds tan(alpha a1): finite factors.
        test::TestEnvironment env;
        test::montaParHelicoidalAco();
        test::defineGeometria(6, 53, 4, 20, 0, 0, 0, 40);
        CapacityWork w = ateEtapa(2);
        gGeo.gRecobrimentoPerfil = 1.2f;
        ASSERT_TRUE(etapaFatoresContato(w).ok);
        EXPECT_TRUE(std::isfinite(fiEtapas(29)) && std::isfinite(fiEtapas(30)));
    }
}

TEST(EtapaFatoresContato, WorkHardeningSizeAndLubricantFactors)
{
    struct Caso {
        const char* nome;
        uint8_t unidade;
        int16_t dureza;
        double zw;
    };
    const Caso casos[] = {
        {"600 HB", 0, 600, 1.0},
        {"100 HB", 0, 100, 1.2},
        {"300 HB", 0, 300, 1.2 - 170.0 / 1700},
        {"30 HRC", 1, 30, 1.2 - (223 + std::pow(10 / 0.45, 1 / 0.75) - 130) / 1700},
        {"300 HV", 2, 300, 1.2 - (0.866 * 300 + 37.571 - 130) / 1700},
        {"15 HRC has no HB: read as 0, raised to 130", 1, 15, 1.2},
    };
    for (const Caso& c : casos) {
        test::TestEnvironment env;
        test::montaParHelicoidalAco();
        gEntCap.gUnidadeDureza1 = c.unidade;
        gEntCap.gDurezaSup1 = c.dureza;
        ateEtapa(7);
        EXPECT_NEAR(fiEtapas(26), c.zw, 1e-6) << c.nome;
    }
    // Size factor: material 9 with mn 40 gives 0.85, raised to 0.9; nitrided
    // steel with mn 10: 1.08 - 0.11 = 0.97.
    test::TestEnvironment env;
    test::montaParHelicoidalAco();
    test::defineGeometria(19, 53, 40, 20, 12, 0.2f, -0.2f, 400);
    gEntCap.gMaterial = {9, 10};
    ateEtapa(7);
    EXPECT_NEAR(fiEtapas(27), 0.9, 1e-6);
    EXPECT_NEAR(fiEtapas(28), 0.75, 1e-6);
    // Lubricant coefficient continuous at 850 and 1200 N/mm2.
    auto zl = [](float sigma) {
        test::TestEnvironment e2;
        test::montaParHelicoidalAco();
        gEntCap.gSigmaHlim1 = gEntCap.gSigmaHlim2 = sigma;
        ateEtapa(7);
        return fiEtapas(23);
    };
    EXPECT_NEAR(zl(850), zl(849), 2e-4);
    EXPECT_NEAR(zl(1200), zl(1201), 2e-4);
}

// ---------------------------------------------------------------- dynamic factor

TEST(EtapaFatorDinamico, RunningInAllowanceByMaterial)
{
    struct Caso { uint8_t m; float sigma, fpe, v, y; };
    const Caso casos[] = {
        {0, 300, 20, 3, 5.5f}, {1, 300, 100, 7, 22}, {2, 300, 100, 12, 11},
        {7, 800, 20, 3, 4}, {7, 800, 100, 7, 16}, {7, 800, 100, 12, 8},
        {8, 1500, 20, 20, 1.5f}, {12, 1500, 100, 3, 3},
    };
    for (Caso c : casos) {
        float y = -1, s = c.sigma, f = c.fpe, v = c.v;
        uint8_t m = c.m;
        sAmaciamento(m, s, y, f, v);
        EXPECT_NEAR(y, c.y, 1e-5) << int(c.m) << " v " << c.v;
    }
    float y = -1, s = 1, f = 1, v = 1;
    uint8_t m = 13;
    sAmaciamento(m, s, y, f, v);
    EXPECT_EQ(y, -1) << "an unknown material leaves it unchanged";
}

TEST(EtapaFatorDinamico, FourRangesOfTheResonanceRatio)
{
    // N = nmax / nE1 is steered through the largest spectrum speed. Between
    // 1.15 and 1.5 Kv is the mean of Kmain (4/7) and Ksuper (3/7) at N = 1.3.
    auto kv = [](double razao) {
        test::TestEnvironment env;
        test::montaParHelicoidalAco();
        ateEtapa(8);
        gEntCap.gMaxEspectro = static_cast<float>(razao * gResCap.gRotacaoRessonancia1);
        ateEtapa(8);
        return std::pair<double, double>(fiEtapas(1), gResCap.gRazaoRessonancia1);
    };
    const auto [kMain, n1] = kv(1.0);
    const auto [kSuper, n2] = kv(2.0);
    const auto [kMeio, n3] = kv(1.3);
    EXPECT_NEAR(n3, 1.3, 1e-5);
    EXPECT_NEAR(kMeio, 4.0 / 7 * kMain + 3.0 / 7 * kSuper, 1e-4);
    EXPECT_EQ(kv(1.15).first, kMain) << "1.15 still takes the main-resonance formula";
    EXPECT_NEAR(kv(1.5).first, kSuper, 1e-6);
    const auto [kSub, n4] = kv(0.5);
    EXPECT_GT(kSub, 1);
    (void)n1; (void)n2; (void)n4;
}

TEST(EtapaFatorDinamico, SubcriticalLimitAndDrivenWheels)
{
    test::TestEnvironment env;
    test::montaParHelicoidalAco();
    CapacityWork w = ateEtapa(8);
    // Line load w = KA Ft / b: the example carries well over 100 N/mm.
    EXPECT_GT(w.cargaLinha, 100);
    EXPECT_FLOAT_EQ(gResCap.gNSubcritico, 0.85f);
    const double ne = gResCap.gRotacaoRessonancia1;
    // w = 25 N/mm: NS = 0.5 + 0.35 * 0.5.
    const float p25 = static_cast<float>(25.0 * 40 / 1.25 * gResCap.gVelocidade / 1000);
    w = ateEtapa(8, p25);
    EXPECT_NEAR(w.cargaLinha, 25, 1e-3);
    EXPECT_NEAR(gResCap.gNSubcritico, 0.675, 1e-5);
    // Two driven wheels halve the reduced mass: nE grows by sqrt(2).
    test::defineLinhaSetup(4, "2");
    ateEtapa(8);
    EXPECT_NEAR(gResCap.gRotacaoRessonancia1, ne * std::sqrt(2.0), ne * 1e-5);
}

TEST(EtapaFatorDinamico, TipReliefOnlyForGradesFinerThanSix)
{
    auto kv = [](int16_t q, float ca) {
        test::TestEnvironment env;
        test::montaParHelicoidalAco();
        gDadosTol.gQualidade = q;
        gPerfilRef.gAnguloProtuberancia = 0.3f;  // differs from alpha n: the pattern relief counts
        gEntCap.gMaxEspectro = 30000;           // supercritical: Bk enters through Cv7 only
        gEntCap.gMaxEspectro = 12000;
        CapacityWork w;
        w.potencia = 30;
        etapaVelocidadesForcas(w);
        etapaFormaDente(w);
        etapaFatoresContato(w);
        gDadosTol.gCaPadraoEv = ca;
        etapaFatorDinamico(w);
        return fiEtapas(1);
    };
    EXPECT_EQ(kv(6, 5), kv(6, 40)) << "grade 6: Bk = 1";
    EXPECT_NE(kv(5, 5), kv(5, 40));
}

TEST(EtapaFatorDinamico, RimFactorTakesTheRimWheelsOwnRimAndWidth)
{
    // The rim wheel is wheel 2 when u >= 1: its rim inner diameter and face
    // width decide the rim factor, and so the mesh stiffness; wheel 1's rim
    // does not enter it.
    auto rigidez = [](float di1, float di2, float b2) {
        test::TestEnvironment env;
        test::montaParHelicoidalAco();
        gEntCap.gDiamAro1 = di1;
        gEntCap.gDiamAro2 = di2;
        gEntCap.gBs = 10;
        gGeo.gLargura2 = b2;
        CapacityWork w = ateEtapa(8);
        EXPECT_FLOAT_EQ(gResCap.gModuloDesenho, gGeo.gDiamPe2);
        return w.cGama;
    };
    const float base = rigidez(0, 180, 40);
    EXPECT_EQ(rigidez(60, 180, 40), base) << "wheel 1's rim is not the rim wheel";
    EXPECT_NE(rigidez(0, 150, 40), base) << "wheel 2's rim thickness enters";
    EXPECT_NE(rigidez(0, 180, 20), base) << "bs over wheel 2's own width";
    // u < 1: wheel 1 is the rim wheel.
    test::TestEnvironment env;
    test::montaParHelicoidalAco();
    gGeo.gRelacaoPar = 0.5f;
    ateEtapa(8);
    EXPECT_FLOAT_EQ(gResCap.gModuloDesenho, gGeo.gDiamPe1);
}

// ---------------------------------------------------------------- load distribution

TEST(EtapaDistribuicaoCarga, FactorsOfTheExamplePair)
{
    test::TestEnvironment env;
    test::montaParHelicoidalAco();
    ateEtapa(9);
    EXPECT_GE(fiEtapas(3), 1);
    EXPECT_GE(fiEtapas(2), 1);
    EXPECT_GE(fiEtapas(4), 1);
    // b/h = 42/9 and 40/9 > 3: NF from the smaller.
    const double r = 40.0 / 9, nf = r * r / (1 + r + r * r);
    EXPECT_NEAR(fiEtapas(5), std::pow(fiEtapas(3), nf), 1e-5);
    // Y beta = 1 - min(eps beta, 1) beta / 120 deg.
    EXPECT_NEAR(fiEtapas(18), 1 - std::min(gGeo.gRecobrimentoHelice, 1.0f) * 12 * test::kGrau / 2.094395, 1e-5);
    EXPECT_FLOAT_EQ(fiEtapas(14), 1) << "mn <= 5";
    EXPECT_NEAR(gResCap.gYdeltaYR1, fiEtapas(10) * fiEtapas(12), 1e-6);
}

TEST(EtapaDistribuicaoCarga, EdgeCasesOfTheFactors)
{
    {
        // eps beta >= 1 and beta >= 30 deg: Y beta = 0.75.
        test::TestEnvironment env;
        test::montaParHelicoidalAco();
        test::defineGeometria(19, 53, 4, 20, 32, 0.2f, -0.2f, 40);
        ASSERT_GE(gGeo.gRecobrimentoHelice, 1);
        ateEtapa(9);
        EXPECT_NEAR(fiEtapas(18), 0.75, 1e-6);
        // b/h below 3 on both wheels: NF = 9/13.
        test::defineGeometria(19, 53, 4, 20, 12, 0.2f, -0.2f, 20);
        gGeo.gLargura1 = 20;
        ateEtapa(9);
        EXPECT_NEAR(fiEtapas(5), std::pow(fiEtapas(3), 9.0 / 13), 1e-5);
    }
    {
        // mn = 10 with material 7: YX = 0.97; root roughness 0: YR = 1.12 (material 7);
        // a required life so short that NL <= 1e4: static Y delta and YR = 1.
        test::TestEnvironment env;
        test::montaParHelicoidalAco();
        test::defineGeometria(19, 53, 10, 20, 12, 0.2f, -0.2f, 100);
        gEntCap.gMaterial = {7, 8};
        gEntCap.gSigmaFlim1 = 300;
        gEntCap.gRugosidadePe1 = 0;
        gEntCap.gRugosidadePe2 = 0;
        gEntCap.gVidaRequerida = 10000;
        ateEtapa(9);
        EXPECT_NEAR(fiEtapas(14), 0.97, 1e-6);
        EXPECT_NEAR(fiEtapas(15), 0.97, 1e-6) << "material 8 also takes 1.03 - 0.006 mn";
        EXPECT_NEAR(fiEtapas(12), 1.12, 1e-6);
        EXPECT_NEAR(fiEtapas(13), 1.12, 1e-6);
        gEntCap.gVidaRequerida = 0;
        gEntCap.gRotacaoMedia = 100;
        ateEtapa(9);
        EXPECT_FLOAT_EQ(fiEtapas(12), 1);
        EXPECT_NEAR(fiEtapas(10), (1 + 0.82 * std::pow(300 / (2.793 * 300 - 17), 0.25) * (fiEtapas(8) - 1)) /
                                (1 + 0.82 * std::pow(300 / (2.793 * 300 - 17), 0.25)), 1e-5);
    }
}

TEST(EtapaDistribuicaoCarga, FaceLoadFactorArrangementAndHelixRunningIn)
{
    // Arrangement 1 or 2: K' = 0, fsh independent of bearing distance and offset.
    auto fsh = [](int16_t arranjo, float l, float s) {
        test::TestEnvironment env;
        test::montaParHelicoidalAco();
        gEntCap.gArranjoFisico = arranjo;
        gDadosAjuste.gDistMancais = l;
        gEntCap.gDistS = s;
        ateEtapa(9);
        return gResCap.gFsh;
    };
    EXPECT_EQ(fsh(1, 200, 20), fsh(1, 300, 60));
    EXPECT_EQ(fsh(2, 200, 20), fsh(1, 200, 20));
    EXPECT_NE(fsh(3, 200, 20), fsh(1, 200, 20));
    // Herringbone with k = 100 %: B* = 1.5, dP = 0.5, dN = 2.
    test::TestEnvironment env;
    test::montaParHelicoidalAco();
    test::defineLinhaSetup(10, "1");
    CapacityWork w = ateEtapa(9);
    const double fmb = std::max(1.25 * gResCap.gForcaTangencial * fiEtapas(1) / 40, 100.0);
    EXPECT_NEAR(gResCap.gFsh, 0.023 * std::pow(40 * 0.5 / gGeo.gDiamRef1, 2) * (std::abs(1.5 - 0.3) + 0.3) * 2 * fmb,
                1e-4);
    (void)w;
}

// ---------------------------------------------------------------- stresses and lives

TEST(EtapaTensoesSeguranca, PittingLifeLines)
{
    // Life in load cycles from the required ZNT; printed to the cycle, 1e-6 relative.
    struct Caso { int m; double x; double ciclos; double pitting; };
    const Caso casos[] = {
        {6, 1.0, 5e7, 1e9},
        {6, 1.6, 1e5, std::pow(10.0, 8.54387 - 5.884475 * std::log(1.6))},
        {6, 1.7, 1e5, 6e5},
        {6, 1.3, std::pow(10.0, 7.69897 - 5.742445 * std::log(1.3)), 1e7},
        {0, 1.0, 2e6, 0},
        {0, 1.3, 1e5, 0},
        {12, 1.1, 1e5, 0},
        {12, 1.2, 1e5, 0},
    };
    for (Caso c : casos) {
        EXPECT_NEAR(ciclosPressao(c.m, c.x), c.ciclos, c.ciclos * 2e-6) << c.m << " " << c.x;
        EXPECT_NEAR(ciclosPitting(c.m, c.x), c.pitting, c.pitting * 2e-6 + 1e-9) << c.m << " " << c.x;
    }
    // ZNT 1.3 with pitting permitted: 1e7 cycles from both neighbouring segments.
    EXPECT_NEAR(std::pow(10.0, 8.54387 - 5.884475 * std::log(1.3)), 1e7, 1e7 * 1e-4);
}

TEST(EtapaTensoesSeguranca, GreyCastIronHasNoLineWithPitting)
{
    for (const char* linha9 : {"0", "1"}) {
        test::TestEnvironment env;
        test::montaParHelicoidalAco();
        gEntCap.gMaterial = {0, 8};
        gEntCap.gSigmaHlim1 = 350;
        gEntCap.gSigmaFlim1 = 100;
        gEntCap.gModuloElasticidade = {118000, 206000};
        test::defineLinhaSetup(9, linha9);
        SweepStepResult r;
        ASSERT_TRUE(calculaPassoVarredura(30, r).ok);
        EXPECT_FLOAT_EQ(fiEtapas(33), linha9[0] == '1' ? 0.85f : 0.0f);
        EXPECT_EQ(r.vidaPressaoPit1, 0) << "no life with pitting permitted";
        if (linha9[0] == '0') {
            EXPECT_EQ(r.segPressaoPit1, 0);
        }
        EXPECT_GE(fiEtapas(31), linha9[0] == '1' ? 0.85 : 0.0);
    }
}

TEST(EtapaTensoesSeguranca, FullRunResults)
{
    test::TestEnvironment env;
    test::montaParHelicoidalAco();
    ASSERT_TRUE(calculaCapacidadeCompleta(30).ok);
    const auto& r = gResCap;
    // Contact stress from its factors.
    const double sh0 = std::sqrt(r.gForcaTangencial / (gGeo.gDiamRef1 * 40) * (53.0 / 19 + 1) / (53.0 / 19));
    const double kh = 1.25 * fiEtapas(1) * fiEtapas(3) * fiEtapas(2);
    EXPECT_NEAR(r.gTensaoHertz[0], fiEtapas(29) * fiEtapas(21) * fiEtapas(19) * fiEtapas(20) * fiEtapas(22) * sh0 * std::sqrt(kh), 1e-2);
    // Safety factors rounded to two decimals.
    EXPECT_FLOAT_EQ(r.gSegPressao1, static_cast<float>(std::round(r.gSegPressaoCalc[0] * 100) / 100));
    EXPECT_FLOAT_EQ(r.gSegFlexao2, static_cast<float>(r.gSegFlexaoCalc[1]));
    // SF >= SF min: the bending life is at least the required life.
    EXPECT_GE(r.gSegFlexao1, 1.4f);
    EXPECT_GE(r.gVidaFlexao[0], 20000);
    EXPECT_LE(r.gVidaFlexao[0], 999999);
    // Lubrication: immersion for mn = 4 from 4 to 24 mm; regime torques.
    EXPECT_EQ(r.gImersaoMin, 4);
    EXPECT_EQ(r.gImersaoMax, 24);
    EXPECT_NEAR(r.gTorque1, 9549.0 * 30 / 1450, 1e-3);
    EXPECT_NEAR(r.gTorque2, 9549.0 * r.gPotenciaSaida / (1450 / (53.0 / 19)), 1e-2);
    EXPECT_LT(r.gPerdas, 1.0f);
    EXPECT_GT(r.gOleoMax, r.gOleoMin);
    // Long-life YNT above 3e6 cycles: NL = 1450 * 20000 * 60 = 1.74e9, read
    // back from the admissible stress; element 16 keeps it after the full run.
    const double ynt = r.gTensaoFlexaoAdm[0] * 1.4 / (2 * 460 * fiEtapas(10) * fiEtapas(12) * fiEtapas(14));
    EXPECT_NEAR(ynt, std::exp((6.477121 - std::log10(1450.0 * 1200000)) / 21.67672), 1e-5);
    EXPECT_NEAR(fiEtapas(16), ynt, 1e-6);
    EXPECT_NE(fiEtapas(16), fiEtapas(37));
    EXPECT_NE(fiEtapas(34), fiEtapas(42));
    EXPECT_EQ(gDadosProjeto[79], num::generalText(gDadosAjuste.gElasticidade));
    EXPECT_FLOAT_EQ(fiEtapas(41), fiEtapas(39));
    EXPECT_FLOAT_EQ(fiEtapas(42), fiEtapas(40));
}

TEST(EtapaTensoesSeguranca, OilQuantityFromTheMeanSpeedLoss)
{
    // L2 = P (0.03/(vm + 2) + 0.1/(z1 cos beta)) 0.7355: a power giving L2 = 2 kW
    // gives 5.0 and 6.4 l; one giving 0.003 kW the least quantity 0.01 l.
    test::TestEnvironment env;
    test::montaParHelicoidalAco();
    ASSERT_TRUE(calculaCapacidadeCompleta(30).ok);
    const double vm = gGeo.gDiamPrimitivo1 * 3.141592654 * 1450 / 60000;
    const double porKw = (0.03 / (vm + 2) + 0.1 / (19 * std::cos(12 * test::kGrau))) * 0.7355;
    ASSERT_TRUE(calculaCapacidadeCompleta(static_cast<float>(2 / porKw)).ok);
    EXPECT_NEAR(gResCap.gOleoMin, 5.0, 1e-6);
    EXPECT_NEAR(gResCap.gOleoMax, 6.4, 1e-6);
    ASSERT_TRUE(calculaCapacidadeCompleta(static_cast<float>(0.003 / porKw)).ok);
    EXPECT_FLOAT_EQ(gResCap.gOleoMin, 0.01f);
    EXPECT_FLOAT_EQ(gResCap.gOleoMax, 0.012f) << "3.2 x 0.003 rounds to 0.01: 1.2 times the least quantity";
}
