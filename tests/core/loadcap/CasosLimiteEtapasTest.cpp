// Limits of the stages of the load-capacity calculation, with the figures
// worked out by hand from the formulas: the total contact ratio at the joints
// of Cv7, the resonance ratio at the subcritical limit, the spur mesh
// stiffness below a contact ratio of 1.2, the tip relief by running-in, the
// rim clipping, the lubricant coefficients at 850 and 1200 N/mm2, the
// contact-ratio factor of a small overlap, a rack as the second wheel and the
// tooth thickness of half the pitch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/loadcap/CapacidadeCarga.h"
#include "core/loadcap/CapacidadeEtapas.h"
#include "core/loadcap/ParExemplo.h"
#include "core/loadcap/SecaoCritica.h"
#include "core/math/FatoresVida.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"

using namespace zarv;
using namespace zarv::loadcap;

namespace {

double fiCasosLimiteEtapas(int i) { return gResCap.gFatoresInfluencia[static_cast<std::size_t>(i)]; }

// Speeds, tooth form and contact factors of the example (as a sweep step at P).
CapacityWork ateContato(float potencia = 30)
{
    CapacityWork w;
    w.potencia = potencia;
    EXPECT_TRUE(etapaVelocidadesForcas(w).ok);
    EXPECT_TRUE(etapaFormaDente(w).ok);
    EXPECT_TRUE(etapaFatoresContato(w).ok);
    return w;
}

} // namespace

TEST(CasosLimiteFatorDinamico, CoefficientsAtTheJointsOfTheTotalContactRatio)
{
    // eps gamma = eps alpha + eps beta; Cv7 = 0.75 up to 1.5, the sine between
    // 1.5 and 2.5 (1.0 at 2.5, 0.875 at 2), 1.0 above; Cv2..Cv6 of eps gamma 3
    // from the formulas of the range above 2.
    struct Caso {
        float ea, eb;
        double cv2, cv3, cv4, cv6, cv7;
    };
    const Caso casos[] = {
        {1.5f, 0.0f, 0.34, 0.23, 0.90, 0.47, 0.75},
        {1.5f, 0.5f, 0.34, 0.23, 0.90, 0.47, 0.875},
        {1.5f, 1.0f, 0.57 / 2.2, 0.096 / 0.94, 0.445 / 1.06, 0.12 / 0.76, 1.0},
        {1.5f, 1.5f, 0.57 / 2.7, 0.096 / 1.44, 0.42 / 1.56, 0.12 / 1.26, 1.0},
        {1.4f, 0.35f, 0.34, 0.23, 0.90, 0.47, 0.125 * std::sin(3.141592654 * -0.25) + 0.875},
    };
    for (const Caso& c : casos) {
        test::TestEnvironment env;
        test::montaParHelicoidalAco();
        CapacityWork w = ateContato();
        gGeo.gRecobrimentoPerfil = c.ea;
        gGeo.gRecobrimentoHelice = c.eb;
        ASSERT_TRUE(etapaFatorDinamico(w).ok);
        const ValoresSemCarga& f = w.proprios;
        EXPECT_NEAR(f.cv1, 0.32, 1e-12);
        EXPECT_NEAR(f.cv5, 0.47, 1e-12);
        EXPECT_NEAR(f.cv2, c.cv2, 1e-6) << c.ea << " + " << c.eb;
        EXPECT_NEAR(f.cv3, c.cv3, 1e-6) << c.ea << " + " << c.eb;
        EXPECT_NEAR(f.cv4, c.cv4, 1e-6) << c.ea << " + " << c.eb;
        EXPECT_NEAR(f.cv6, c.cv6, 1e-6) << c.ea << " + " << c.eb;
        EXPECT_NEAR(f.cv7, c.cv7, 1e-6) << c.ea << " + " << c.eb;
    }
}

TEST(CasosLimiteFatorDinamico, ResonanceRatioAtTheSubcriticalLimit)
{
    // Kv = N (Cv1 Bp + Cv2 Bf + Cv3 Bk) + 1 up to N = NS inclusive: a line
    // through (0, 1). At N = NS = 0.85 Kv lies on the line of N = 0.5, and not
    // on the main-resonance value.
    auto kv = [](double razao, double& n, double& ns) -> double {
        test::TestEnvironment env;
        test::montaParHelicoidalAco();
        CapacityWork w = ateContato();
        EXPECT_TRUE(etapaFatorDinamico(w).ok);
        const float nE1 = gResCap.gRotacaoRessonancia1;
        gEntCap.gMaxEspectro = static_cast<float>(razao * nE1);
        EXPECT_TRUE(etapaFatorDinamico(w).ok);
        n = gResCap.gRazaoRessonancia1;
        ns = gResCap.gNSubcritico;
        EXPECT_EQ(gResCap.gRazaoRessonancia2, gResCap.gRazaoRessonancia1);
        return fiCasosLimiteEtapas(1);
    };
    double n05 = 0, nS = 0, nM = 0, ns = 0;
    const double k05 = kv(0.5, n05, ns);
    const double kS = kv(0.85, nS, ns);
    ASSERT_EQ(static_cast<float>(ns), 0.85f) << "w above 100 N/mm";
    ASSERT_EQ(static_cast<float>(nS), 0.85f) << "the ratio sits exactly on the limit";
    const double kM = kv(1.0, nM, ns);
    EXPECT_NEAR(kS, 1 + (k05 - 1) / n05 * nS, 1e-5);
    EXPECT_GT(std::abs(kS - kM), 1e-3) << "the main-resonance value differs";
}

TEST(CasosLimiteFatorDinamico, SpurMeshStiffnessBelowAContactRatioOf1_2)
{
    // c gamma = (0.75 eps alpha + 0.25) c', times 0.9 for spur teeth with eps
    // alpha below 1.2.
    struct Caso {
        double beta;
        float ea;
        double razao;
    };
    const Caso casos[] = {
        {0, 1.1f, 0.9 * (0.75 * 1.1 + 0.25)},
        {0, 1.2f, 0.75 * 1.2 + 0.25},
        {12, 1.1f, 0.75 * 1.1 + 0.25},
    };
    for (const Caso& c : casos) {
        test::TestEnvironment env;
        test::montaParHelicoidalAco();
        test::defineGeometria(19, 53, 4, 20, c.beta, 0.2f, -0.2f, 40);
        CapacityWork w = ateContato();
        gGeo.gRecobrimentoPerfil = c.ea;
        ASSERT_TRUE(etapaFatorDinamico(w).ok);
        EXPECT_NEAR(w.cGama / w.cLinha, c.razao, 1e-6) << c.beta << " deg, eps alpha " << c.ea;
    }
}

TEST(CasosLimiteFatorDinamico, TipReliefByRunningInAndRimClipping)
{
    // Ca = (sigma Hlim1 / 97 - 18.45)^2 / 18 + 1.5 for one material; for two
    // materials both limits, over 36.
    const double t1 = 1500 / 97.0 - 18.45, t2 = 700 / 97.0 - 18.45;
    {
        test::TestEnvironment env;
        test::montaParHelicoidalAco();
        gEntCap.gSigmaHlim2 = 700;  // same code 8: sigma Hlim2 does not enter
        CapacityWork w = ateContato();
        ASSERT_TRUE(etapaFatorDinamico(w).ok);
        EXPECT_NEAR(w.proprios.caMaterial, t1 * t1 / 18 + 1.5, 1e-9);
        EXPECT_NEAR(w.proprios.caMaterial, 1.995372, 1e-6);
    }
    {
        test::TestEnvironment env;
        test::montaParHelicoidalAco();
        gEntCap.gMaterial = {8, 7};
        gEntCap.gSigmaHlim2 = 700;
        CapacityWork w = ateContato();
        ASSERT_TRUE(etapaFatorDinamico(w).ok);
        EXPECT_NEAR(w.proprios.caMaterial, (t1 * t1 + t2 * t2) / 36 + 1.5, 1e-9);
        EXPECT_NEAR(w.proprios.caMaterial, 5.253009, 1e-6);
    }
    // bs / b outside 0.2 .. 1.2 is clipped; a solid wheel (rim diameter 0)
    // leaves sR / mn above 1 and the rim factor defined.
    auto cGama = [](float bs, float di2) {
        test::TestEnvironment env;
        test::montaParHelicoidalAco();
        gEntCap.gBs = bs;
        gEntCap.gDiamAro2 = di2;
        CapacityWork w = ateContato();
        EXPECT_TRUE(etapaFatorDinamico(w).ok);
        return w.cGama;
    };
    EXPECT_EQ(cGama(100, 0), cGama(48, 0)) << "above 1.2 b";
    EXPECT_EQ(cGama(2, 0), cGama(8, 0)) << "below 0.2 b";
    EXPECT_NE(cGama(8, 0), cGama(48, 0));
    // A solid wheel of bs = b: ln(1) = 0, CR = 1 whatever sR.
    EXPECT_EQ(cGama(40, 0), cGama(40, 150));
}

TEST(CasosLimiteFatoresContato, LubricantCoefficientsAtTheirLimits)
{
    // ZL = CZL + 4 (1 - CZL) / (1.2 + 134 / nu)^2 with the working viscosity at
    // 70 degC of an oil of 220 mm2/s; CZL = sigma/4375 + 0.6357 at 850 and at
    // 1200, 0.83 below, 0.91 above. ZV = CZL + 0.02 + 2 (1 - CZV) / sqrt(0.8 + 32/v).
    const double nu = 0.984 * std::pow(220.0, 0.7238);
    struct Caso { float sigma; double czl, czr; };
    const Caso casos[] = {
        {849, 0.83, 0.15},
        {850, 850 / 4375.0 + 0.6357, 0.32 - 0.0002 * 850},
        {1200, 1200 / 4375.0 + 0.6357, 0.32 - 0.0002 * 1200},
        {1201, 0.91, 0.08},
    };
    for (const Caso& c : casos) {
        test::TestEnvironment env;
        test::montaParHelicoidalAco();
        gEntCap.gSigmaHlim1 = gEntCap.gSigmaHlim2 = c.sigma;
        ateContato();
        EXPECT_NEAR(gResCap.gViscosidadeOperacao, nu, nu * 1e-6);
        const double fl = 1.2 + 134 / nu;
        EXPECT_NEAR(fiCasosLimiteEtapas(23), c.czl + 4 * (1 - c.czl) / (fl * fl), 2e-6) << c.sigma;
        const double czv = c.czl + 0.02, v = gResCap.gVelocidade;
        EXPECT_NEAR(fiCasosLimiteEtapas(24), czv + 2 * (1 - czv) / std::sqrt(0.8 + 32 / v), 2e-6) << c.sigma;
        // ZR = (3 / RZ10)^CZR with rho red from the base radii.
        const double taw = std::tan(static_cast<double>(gGeo.gAnguloPressaoOper));
        const double r1 = gGeo.gRaioBase1 * taw, r2 = gGeo.gRaioBase2 * taw;
        const double rz10 = 3 * std::cbrt(10 / (r1 * r2 / (r1 + r2)));
        EXPECT_NEAR(fiCasosLimiteEtapas(25), std::pow(3 / rz10, c.czr), 2e-6) << c.sigma;
    }
    EXPECT_NEAR(850 / 4375.0 + 0.6357, 0.83, 2e-5);
    EXPECT_NEAR(1200 / 4375.0 + 0.6357, 0.91, 2e-5);
}

TEST(CasosLimiteFatoresContato, SmallOverlapWeighsTheSinglePairFactors)
{
    // 0 < eps beta < 1: Z eps = sqrt((4 - eps a)/3 (1 - eps b) + eps b / eps a),
    // ZB = max(M1 - eps b (M1 - 1), 1), ZD likewise with M2. eps a 1.5 and eps
    // b 0.5: Z eps = sqrt(0.75).
    test::TestEnvironment env;
    test::montaParHelicoidalAco();
    test::defineGeometria(19, 53, 4, 20, 0, 0.2f, -0.2f, 40);
    CapacityWork w = ateContato();
    const double m1 = fiCasosLimiteEtapas(29), m2 = fiCasosLimiteEtapas(30);  // spur: ZB = M1, ZD = M2 when above 1
    ASSERT_GT(m1, 1);
    gGeo.gAnguloHelice = static_cast<float>(5 * test::kGrau);
    const double ea = gGeo.gRecobrimentoPerfil;
    gGeo.gRecobrimentoHelice = 0.5f;
    ASSERT_TRUE(etapaFatoresContato(w).ok);
    EXPECT_NEAR(fiCasosLimiteEtapas(20), std::sqrt((4 - ea) / 3 * 0.5 + 0.5 / ea), 1e-6);
    EXPECT_NEAR(fiCasosLimiteEtapas(29), std::max(m1 - 0.5 * (m1 - 1), 1.0), 1e-5);
    EXPECT_NEAR(fiCasosLimiteEtapas(30), std::max(m2 - 0.5 * (m2 - 1), 1.0), 1e-5);
    // M1 by hand: tan(alpha a) from the tip and base, pitch angle 2 pi / z.
    const double ta1 = std::sqrt(std::pow(gGeo.gDiamCabeca1 / (2.0 * gGeo.gRaioBase1), 2) - 1);
    const double ta2 = std::sqrt(std::pow(gGeo.gDiamCabeca2 / (2.0 * gGeo.gRaioBase2), 2) - 1);
    const double p1 = 6.283185308 / 19, p2 = 6.283185308 / 53;
    const double m1Mao = std::tan(static_cast<double>(gGeo.gAnguloPressaoOper)) /
                         std::sqrt((ta2 - (ea - 1) * p2) * (ta1 - p1));
    EXPECT_NEAR(m1, m1Mao, 1e-5);
}

TEST(CasosLimiteVelocidades, RackAsTheSecondWheel)
{
    // A rack (z2 = 2000) counts as a wheel of 2000 teeth: dw1 = 2 z1 / (z1 + z2) a
    // and zn2 = 2000 / cos^3 beta.
    test::TestEnvironment env;
    test::montaParHelicoidalAco();
    test::defineGeometria(19, 2000, 4, 20, 12, 0.2f, 0, 40);
    test::defineLinhaSetup(20, "1");
    CapacityWork w;
    w.potencia = 30;
    ASSERT_TRUE(etapaVelocidadesForcas(w).ok);
    const double a = gGeo.gDistCentros;
    EXPECT_NEAR(gGeo.gDiamPrimitivo1, 2 * 19.0 / 2019 * a, 1e-3);
    EXPECT_NEAR(gGeo.gDiamPrimitivo2, 2000.0 / 19 * gGeo.gDiamPrimitivo1, 0.05);
    ASSERT_TRUE(etapaFormaDente(w).ok);
    const double cb = std::cos(12 * test::kGrau);
    EXPECT_NEAR(gGeo.gNumDentesVirtual2, 2000 / (cb * cb * cb), 0.01);
    for (int i : {6, 7, 8, 9}) EXPECT_TRUE(std::isfinite(fiCasosLimiteEtapas(i)) && fiCasosLimiteEtapas(i) > 0) << i;
}

TEST(CasosLimiteFormaDente, ToolTipRadiusBelowTheVirtualDedendumTurnsTheFilletAngles)
{
    // hcr < 0: psi = -(hcr tan phi / (dn/2) - tan phi + phi) and chi =
    // -atan((rc - r^2 / (dn/2)) / q), rc = dn/2 - hcr; hcr > 0 keeps the signs.
    for (double hcr : {-0.5, 0.5}) {
        FiletePe f;
        f.mn = 4;
        f.zn = 20;
        f.dn = 80;
        f.dan = 90;
        f.hcr = hcr;
        f.e = 1;
        f.sFn = 8;
        f.rho = 1.5f;
        const double r = 41, rc = 40 - hcr;
        const double phi = std::acos(rc / r), q = std::sqrt(r * r - rc * rc);
        const double sinal = hcr < 0 ? -1 : 1;
        const double psi = sinal * (hcr * std::tan(phi) / 40 - std::tan(phi) + phi);
        const double chi = sinal * std::atan((rc - r * r / 40) / q);
        const PontoFilete p = fPontoFilete(f, r);
        EXPECT_NEAR(p.phi, phi, 1e-6) << hcr;
        EXPECT_NEAR(p.psi, psi, 1e-6) << hcr;
        EXPECT_NEAR(p.chi, chi, 1e-6) << hcr;
        EXPECT_NEAR(p.rhoP, std::sqrt((1.5 - 2 * r * std::sin(chi)) * 1.5 + r * r), 1e-4) << hcr;
    }
}

TEST(CasosLimiteFormaDente, ThirtyDegreeTangentThatDoesNotConvergeEndsWithAMessage)
{
    // A pinion of 6 teeth with a profile shift of 3: 2 G / zn is so large
    // that Newton's method on theta - (2G/zn) tan theta + H = 0 runs away. The
    // calculation ends with its message instead of looping, and the factors of
    // the last block stay as they were.
    test::TestEnvironment env;
    test::montaParHelicoidalAco();
    test::defineGeometria(6, 53, 4, 20, 0, 0, 0, 40);
    gGeo.gDesloc1 = 3;
    gResCap.gFatoresInfluencia[6] = 1.5f;
    const CapacityStatus s = calculaCapacidadeCompleta(30);
    EXPECT_FALSE(s.ok);
    EXPECT_EQ(s.mensagem,
              "Não é possível calcular a capacidade de carga com estes dados (forma do dente da roda motora).");
    EXPECT_FLOAT_EQ(gResCap.gFatoresInfluencia[6], 1.5f);
    EXPECT_EQ(gEstado.gArquivoCarregado, -1) << "the block did not end: its flag stays set";
    EXPECT_TRUE(env.messages->shown.empty());
}

TEST(CasosLimiteFatoresVida, BelowTheStaticRangeTheLinesGoOnAboveTheStaticValue)
{
    // 10^3 cycles: the lines are not bounded by the routines (the caller
    // does): material 8 ZNT = e^((7.69897 - 3) / 5.742445) = 2.266615, with
    // pitting permitted e^((8.543876 - 3) / 5.884475) = 2.565412; grey cast
    // iron e^((6.30103 - 3) / 4.958869) = 1.945817. Wheel index 0 writes the
    // static values of wheel 1.
    test::TestEnvironment env;
    float znt = 0, pit = 0, est = 0;
    sFatorVidaFlanco(0, 8, 3, znt, pit, est);
    EXPECT_NEAR(znt, 2.266615, 2e-6);
    EXPECT_NEAR(pit, 2.565412, 2e-6);
    EXPECT_FLOAT_EQ(gResCap.gZNTEstatico1, 1.6f);
    EXPECT_FLOAT_EQ(gResCap.gZNTEstatico2, 0);
    pit = -1;
    sFatorVidaFlanco(0, 0, 3, znt, pit, est);
    EXPECT_NEAR(znt, 1.945817, 2e-6);
    EXPECT_EQ(pit, -1);
    EXPECT_FLOAT_EQ(gResCap.gZNTEstatico1, 1.3f);
    // Bending: e^((6.477121 - 3) / 2.703423) = 3.618979 above the static 2.5.
    float inclinacao = 0, yEst = 0;
    sFatorVidaFlexao(0, 6, inclinacao, yEst);
    EXPECT_NEAR(std::exp((6.477121 - 3) / inclinacao), 3.618979, 2e-6);
    EXPECT_FLOAT_EQ(gResCap.gYNTEstatico1, 2.5f);
    EXPECT_FLOAT_EQ(gResCap.gYNTEstatico2, 0);
}
