// The branches of the complete geometry: rack and pinion on a round bar, the
// ring gear of the epicyclic train, and the analysis of both wheels.
#include <gtest/gtest.h>

#include <cmath>

#include "core/math/Involute.h"
#include "core/math/MeasuringRanges.h"
#include "core/math/PairDiameters.h"
#include "core/math/PairGeometry.h"
#include "core/math/RootFillet.h"
#include "core/math/ToothThickness.h"
#include "core/numeric/NumberText.h"
#include "core/math/ThicknessAllowance.h"
#include "core/state/ProgramState.h"
#include "core/math/PairGeometryFixture.h"
#include "support/Recording.h"

using namespace zarv;
using test::kGrau;

namespace {

// Pinion z 20, mn 2, spur, and a straight rack cut on a bar of 40 mm whose
// axis lies 34 mm from the pinion axis.
void carregaPinhaoCremalheira()
{
    auto& g = gGeo;
    gModulo = "jdr";
    gDadosJogo.gTipoTrem = 6;
    g.gNumDentes1 = 20;
    g.gNumDentes2 = 2000;
    g.gModuloNormal = 2;
    g.gAnguloPressao = static_cast<float>(20 * kGrau);
    g.gEspessura1 = g.gEspessura2 = static_cast<float>(3.141592654);
    g.gDiamCabeca1 = g.gDiamUtilCab1 = 44;
    g.gDiamPe1 = 35;
    g.gDiamCabeca2 = g.gDiamUtilCab2 = g.gDiamCabeca2Ant = 4004;
    g.gDiamPe2 = 3995;
    g.gDistCentros = 2020;
    g.gDiamCremalheira = 40;
    g.gDistCentrosRack = 34;
    g.gAngCabeca1 = g.gAngCabeca2 = 45;  // chamfer angle of the tips, degrees
    gPerfilRef.gRaioCrista1 = gPerfilRef.gRaioCrista2 = 0.76f;
    gPerfilRef.gAnguloFerr1 = g.gAnguloPressao;
    gDadosTol.gQualidade = 7;
    gPastas.gSetupJDR = {"0", "0", "0", "1"};
}

struct PinhaoCremalheira : ::testing::Test {
    test::TestEnvironment env;
    std::shared_ptr<test::ScriptedMessages> msgs = std::make_shared<test::ScriptedMessages>();
    void SetUp() override
    {
        platform::installMessages(msgs);
        carregaPinhaoCremalheira();
    }
};

TEST_F(PinhaoCremalheira, FaceWidthBallAndContactOfTheVirtualGears)
{
    const auto r = sCalculaGeometria(gGeo.gAnguloHelice, gGeo.gAnguloPressao);
    ASSERT_EQ(r.saida, SaidaGeometria::Completa) << (msgs->shown.empty() ? "" : msgs->shown[0].text);
    const auto& g = gGeo;
    // Rack reference line 14 mm above the bar axis, tip 2 mm above it: chord at 16 mm... of the bar radius 20.
    EXPECT_NEAR(g.gLarguraDentado, 2 * std::sqrt(400.0 - 14 * 14), 1e-3);
    EXPECT_EQ(g.gRecobrimentoAux1, 0) << "spur pinion";
    EXPECT_NEAR(g.gDistCentrosCalc, 2020, 1e-2) << "no shifts: (z1 + z2) mn / 2";
    // Standard spur rack and pinion: epsilon alpha of the virtual gears.
    const double an = 20 * kGrau, rb1 = 20 * std::cos(an), rb2 = 2000 * std::cos(an);
    const double eps = (std::sqrt(22.0 * 22 - rb1 * rb1) + std::sqrt(2002.0 * 2002 - rb2 * rb2) - 2020 * std::sin(an)) /
                       (2 * 3.14159265358979 * std::cos(an));
    EXPECT_NEAR(g.gRecobrimentoPerfil, eps, 2e-3);
    // The ball over the rack: DM grows until its top clears the bar surface line.
    EXPECT_GT(g.gDimM2, 0);
    EXPECT_TRUE(std::isfinite(g.gDimMd2));
    EXPECT_GT(g.gDimMd2, 20) << "measured from the bar axis";
}

TEST_F(PinhaoCremalheira, BarTooThinHasNoFaceWidth)
{
    gGeo.gDiamCremalheira = 20;  // radius 10 below the tooth tip at 16
    const auto r = sCalculaGeometria(gGeo.gAnguloHelice, gGeo.gAnguloPressao);
    EXPECT_EQ(r.saida, SaidaGeometria::FalhaCalculo);
    ASSERT_EQ(msgs->shown.size(), 1u);
    EXPECT_EQ(msgs->shown[0].text, "Não é possível calcular essa geometria.");
    EXPECT_EQ(gEstado.gErroCalculo, -1);
    EXPECT_TRUE(std::isfinite(gGeo.gLarguraDentado));
}

TEST_F(PinhaoCremalheira, FailedChamferSolveEndsTheRunBeforeTheTipThickness)
{
    gGeo.gAngCabeca1 = 0;  // no chamfer angle: the tip land cannot be solved
    gGeo.gEspessuraCabeca1 = 9;
    gGeo.gDiamPerfilSup1 = 9;
    gEstado.gRecalculaGeometria = 0;
    const auto r = sCalculaGeometria(gGeo.gAnguloHelice, gGeo.gAnguloPressao);
    EXPECT_EQ(r.saida, SaidaGeometria::FalhaCalculo);
    ASSERT_FALSE(msgs->shown.empty());
    EXPECT_EQ(msgs->shown[0].text, "Não é possível calcular essa geometria.");
    EXPECT_EQ(gEstado.gErroCalculo, -1);
    EXPECT_EQ(gGeo.gEspessuraCabeca1, 9) << "steps 8 to 13 write nothing";
    EXPECT_EQ(gGeo.gDiamPerfilSup1, 9);
    EXPECT_EQ(gEstado.gRecalculaGeometria, 0);
}

TEST_F(PinhaoCremalheira, ImaginaryPlane)
{
    auto& g = gGeo;
    g.gAnguloHelice2 = 0;
    gPerfilRef.gKa1 = gPerfilRef.gKa2 = 1;
    g.gDiamUtilPe1 = 38;
    g.gDiamUtilPe2 = 3998;
    ASSERT_TRUE(sGrandezasImaginarias());
    EXPECT_EQ(g.gNumDentesVirtual2, 2000);
    EXPECT_NEAR(g.gDiamCabeca1, 44, 1e-5) << "tip from the tooth-height factor";
    EXPECT_NEAR(g.gDiamCabecaVirtual2, 4004, 1e-3);
    EXPECT_NEAR(g.gLinhaRack1, 40 * std::cos(20 * kGrau), 1e-4);
    EXPECT_NEAR(g.gAlturaPe, 2.5, 1e-5);
    EXPECT_NEAR(g.gAlturaCentroRaio1, 2.5 - 0.76, 1e-5);
    EXPECT_NEAR(g.gImagAux1, 2020 * std::cos(20 * kGrau) / std::cos(20 * kGrau), 1e-2);
}

void carregaEpicicloidal() { test::carregaParEpicicloidal(); }

TEST(AnelEpicicloidal, RingDiametersAndPlanetTip)
{
    test::TestEnvironment env;
    auto msgs = std::make_shared<test::ScriptedMessages>();
    platform::installMessages(msgs);
    carregaEpicicloidal();
    gDadosTol.gAfastamentoSup = 999;  // left by some earlier lookup: the ring does not take it
    const auto r = sCalculaGeometria(gGeo.gAnguloHelice, gGeo.gAnguloPressao);
    ASSERT_EQ(r.saida, SaidaGeometria::Completa) << (msgs->shown.empty() ? "" : msgs->shown[0].text);
    const auto& g = gGeo;
    EXPECT_NEAR(g.gDistCentros, 39, 1e-5) << "positive again at the end";
    EXPECT_NEAR(g.gDiamRef3, -116, 1e-4);
    // The ring's thickness: its theoretical value (xH = 0) plus its own upper
    // allowance, the standard series by its reference diameter.
    const float espessura3 = g.gEspessura3;
    sAfastamentoSuperior(fSeriePadraoModulo(), 116);
    EXPECT_GT(gDadosTol.gAfastamentoSup, 0);
    EXPECT_NEAR(espessura3, 3.141592654 + gDadosTol.gAfastamentoSup / 1000.0, 1e-6);
    EXPECT_GE(g.gRecobrimentoAnel, 1.01);
    EXPECT_EQ(g.gDiamCabeca2, 42) << "q passes at once and the tip clears the ring: the planet keeps its tip";
    // D1 = Round(2 mn (xH - 1.25) + d3, 2) = -121 mm, then at least one step of 0.1 mn in the tip-thickness loop.
    EXPECT_NEAR(g.gDiamAnel1, -120.8, 1e-4);
    double k = 0;
    sDentesAbrangidos(0.0, -58.0, double(g.gAnguloPressaoT), k);
    EXPECT_NE(k, 0);
    EXPECT_EQ(g.gKDentesAnel, -k) << "the negative of the span count of the ring";
    EXPECT_GE(g.gEspessuraCabeca3, 0.4 - 1e-6) << "ring tip at least 0.2 mn thick";
    // The planet tip clears the ring tip by 0.2 mn: |D1| >= 2 (a + da2/2 + 0.2 mn) before the last reduction.
    EXPECT_GE(std::fabs(g.gDiamAnel1), 2 * (39 + g.gDiamCabeca2 / 2.0 + 0.4) - 1e-3);
    EXPECT_GT(g.gRecobrimentoPlanetaAnel, 1);
    EXPECT_TRUE(std::isfinite(g.gDimMd3));
    // The warning appears once for each pass that reduced the planet tip.
    for (const auto& b : msgs->shown) EXPECT_EQ(b.title, "Zarvell Info");
    EXPECT_EQ(gEstado.gAvisoPendente == -1, !msgs->shown.empty());
}

// The span of the ring over the k the sheet prints beside it, against the
// tooth outline itself: with the k spaces set symmetric about the y axis, the
// flank bounding them on the right is the points (r sin t, r cos t) with
// t = k pi / |z| - psi(r), psi the half angle of a ring tooth at r (it widens
// outwards: sn/d - inv at + inv ar). Its farthest point from the axis lies on
// the base tangent normal to the anvils: the span is twice that distance.
TEST(AnelEpicicloidal, SpanOverThePrintedKFromTheToothOutline)
{
    struct Caso {
        float xH;
        int16_t zH;
        float mn;
    } casos[] = {{0, -58, 2}, {0.2f, -58, 2}, {-0.15f, -58, 2}, {0.1f, -60, 2}, {0, -58, 3}};
    for (const Caso& c : casos) {
        test::TestEnvironment env;
        platform::installMessages(std::make_shared<test::ScriptedMessages>());
        carregaEpicicloidal();
        auto& g = gGeo;
        g.gDeslocAnel = c.xH;
        g.gNumDentesAnel = c.zH;
        if (c.mn != 2) {
            const float f = c.mn / g.gModuloNormal;
            g.gModuloNormal = c.mn;
            for (float* v : {&g.gEspessura1, &g.gEspessura2, &g.gDiamCabeca1, &g.gDiamUtilCab1, &g.gDiamPe1,
                             &g.gDiamCabeca2, &g.gDiamUtilCab2, &g.gDiamCabeca2Ant, &g.gDiamPe2,
                             &gPerfilRef.gRaioCrista1, &gPerfilRef.gRaioCrista2})
                *v *= f;
            g.gDistCentros *= f;
        }
        const auto r = sCalculaGeometria(g.gAnguloHelice, g.gAnguloPressao);
        ASSERT_EQ(r.saida, SaidaGeometria::Completa) << c.xH << " " << c.zH;
        const int k = g.gKDentesAnel;
        ASSERT_GT(k, 0);
        const double z = std::fabs(double(c.zH)), d = z * c.mn, at = g.gAnguloPressaoT;
        const double rb = d / 2 * std::cos(at), sn = g.gEspessura3;
        double maior = 0;
        for (int i = 0; i <= 200000; ++i) {
            const double raio = rb + (d / 2 + 1.5 * c.mn - rb) * i / 200000.0;
            const double ar = std::acos(std::min(1.0, rb / raio));
            const double psi = sn / d - (std::tan(at) - at) + (std::tan(ar) - ar);
            maior = std::max(maior, raio * std::sin(k * 3.141592654 / z - psi));
        }
        EXPECT_NEAR(-g.gDimWk3, 2 * maior, 2e-3) << "xH " << c.xH << " zH " << c.zH << " mn " << c.mn << " k " << k;
    }
}

// The signs the ring keeps: k from the span count of a negative number of
// teeth is negative (-58 x 20 degrees / 180 + 0.5 = -5.94, so -6) and the ring
// keeps its negative, 6; the dimension between two balls of the internal
// toothing is a length, positive (the screen shows it negated, the sheet as kept).
// Ball 3.25: the ideal -116 cos 20 (tan(20 deg - inv 20 - pi/116) - tan 20 deg)
// = 3.30 is nearest to it.
TEST(AnelEpicicloidal, SpanCountAndDimensionBetweenBallsKeepTheirSigns)
{
    test::TestEnvironment env;
    platform::installMessages(std::make_shared<test::ScriptedMessages>());
    carregaEpicicloidal();
    ASSERT_EQ(sCalculaGeometria(gGeo.gAnguloHelice, gGeo.gAnguloPressao).saida, SaidaGeometria::Completa);
    const auto& g = gGeo;
    EXPECT_EQ(g.gKDentesAnel, 6);
    EXPECT_EQ(g.gDiamEsferaCalc3, 3.25f);
    // Between balls of an internal gear, z = -58 (even), d = 116, spur:
    // inv aM = sn/d + inv at - DM/(d cos at), M = d cos at / cos aM - DM.
    const double at = 20 * kGrau, d = 116, DM = 3.25, sn = g.gEspessura3;
    const double alvo = sn / d + (std::tan(at) - at) - DM / (d * std::cos(at));
    double lo = 0, hi = 1.2;
    for (int i = 0; i < 200; ++i) {
        const double m = (lo + hi) / 2;
        (std::tan(m) - m < alvo ? lo : hi) = m;
    }
    const double M = d * std::cos(at) / std::cos(lo) - DM;
    EXPECT_GT(M, 100);
    EXPECT_NEAR(g.gDimMd3, M, 2e-3);
}

TEST(AnelEpicicloidal, NoWarningWhenSuppressed)
{
    test::TestEnvironment env;
    auto msgs = std::make_shared<test::ScriptedMessages>();
    platform::installMessages(msgs);
    carregaEpicicloidal();
    gGeo.gDiamAnel1 = 0;
    gGeo.gDiamCabeca2 = gGeo.gDiamUtilCab2 = gGeo.gDiamCabeca2Ant = 46;  // planet tip too large for the ring
    gEstado.gSemAvisos = -1;
    sCalculaGeometria(gGeo.gAnguloHelice, gGeo.gAnguloPressao);
    EXPECT_TRUE(msgs->shown.empty());
    EXPECT_LT(gGeo.gDiamCabeca2, 46) << "the planet tip was reduced";
    gEstado.gSemAvisos = 0;
    carregaEpicicloidal();
    gGeo.gDiamCabeca2 = gGeo.gDiamUtilCab2 = gGeo.gDiamCabeca2Ant = 46;
    sCalculaGeometria(gGeo.gAnguloHelice, gGeo.gAnguloPressao);
    ASSERT_FALSE(msgs->shown.empty());
    EXPECT_EQ(msgs->shown[0].text,
              "O diâmetro de cabeça da roda planetária foi alterado para atender uma folga mínima com o pé da roda "
              "fixa.");
    EXPECT_EQ(gEstado.gAvisoPendente, -1);
}

// Analysis of both wheels of the helical pair, with the full-root-radius option.
struct AnaliseDuasRodas : ::testing::Test {
    test::TestEnvironment env;
    std::shared_ptr<test::ScriptedMessages> msgs = std::make_shared<test::ScriptedMessages>();
    void SetUp() override
    {
        platform::installMessages(msgs);
        test::carregaParHelicoidal();
        gModulo = "agm";
        gOpcoes.gOpcaoAGM = 1;
        gGeo.gAnguloHeliceAGM = gGeo.gAnguloHelice;
        gGeo.gDimCristas = gGeo.gDiamCabeca1;
        gGeo.gEspCab1 = 1.2f;
        gGeo.gEspCab2 = 1.6f;
        gPastas.gSetupAGM = {"0", "0", "0", "0", "0", "0", "1"};
    }
};

TEST_F(AnaliseDuasRodas, ToolRadiiAndChamferedTips)
{
    const auto r = sCalculaGeometria(gGeo.gAnguloHeliceAGM, gGeo.gAnguloPressao);
    ASSERT_EQ(r.saida, SaidaGeometria::Completa) << (msgs->shown.empty() ? "" : msgs->shown[0].text);
    ASSERT_TRUE(r.opcaoAGM.has_value());
    EXPECT_EQ(r.opcaoAGM->valores[2], "0.100");
    EXPECT_EQ(gGeo.gTextoAnguloAGM, "20°00'");
    EXPECT_EQ(r.opcaoAGM->valores[5], "20°00'00\"");
    gGeo.gTextoAnguloAGM = "17°30'";
    EXPECT_EQ(sCalculaGeometria(gGeo.gAnguloHeliceAGM, gGeo.gAnguloPressao).opcaoAGM->valores[5], "17°30'00\"")
        << "a text left from an earlier option stays";
    EXPECT_EQ(gDadosProjeto[154], num::generalText(gPerfilRef.gRaioCrista1));
    EXPECT_GT(gPerfilRef.gRaioCrista1, 0.6) << "the full root radius is larger than 0.2 mn";
    EXPECT_EQ(gEstado.gErroGeometria, 0);
    EXPECT_NEAR(gGeo.gEspCabecaChanfro1, std::asin(1.2 / gGeo.gDiamCabeca1) * gGeo.gDiamCabeca1, 1e-5);
    EXPECT_LE(gGeo.gDiamUtilCab1, gGeo.gDiamCabeca1);
    EXPECT_FALSE(gDadosProjeto[53].empty());
    EXPECT_FALSE(gDadosProjeto[54].empty());
}

TEST_F(AnaliseDuasRodas, RootOfWheelTwoTooSmall)
{
    gGeo.gDiamPe2 = static_cast<float>(41 * 3 / std::cos(15 * kGrau) - 14);  // a root dimension this small leaves no room for a full radius
    const auto r = sCalculaGeometria(gGeo.gAnguloHeliceAGM, gGeo.gAnguloPressao);
    EXPECT_EQ(r.saida, SaidaGeometria::RaizesPequenas);
    EXPECT_EQ(gEstado.gErroGeometria, -1);
    ASSERT_FALSE(msgs->shown.empty());
    EXPECT_EQ(msgs->shown.back().text, "A dimensão sobre raízes da roda 2 é muito pequena, embora dentro dos limites.");
    const double an = 20 * kGrau;
    EXPECT_NEAR(gGeo.gAuxAGM, 2 * gGeo.gRaioRef2 - (3 * 3.141592654 - gGeo.gEspessura2) / std::tan(an), 1e-4);
}

} // namespace
