// The complete geometry of a pair: common quantities, exits and the branches
// of the modules.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/math/ChamferBall.h"
#include "core/math/Involute.h"
#include "core/math/ProfileShift.h"
#include "core/math/MeasuringRanges.h"
#include "core/math/Measurements.h"
#include "core/math/PairGeometry.h"
#include "core/math/ToothThickness.h"
#include "core/state/ProgramState.h"
#include "core/math/PairGeometryFixture.h"
#include "support/Recording.h"

using namespace zarv;
using test::kGrau;

namespace {

// Stored results are single precision: 1e-6 relative, or 1e-4 mm on diameters near 100 mm.
constexpr double kTolMmPairGeometry = 1e-4;

struct ParHelicoidal : ::testing::Test {
    test::TestEnvironment env;
    std::shared_ptr<test::ScriptedMessages> msgs = std::make_shared<test::ScriptedMessages>();
    void SetUp() override
    {
        platform::installMessages(msgs);
        test::carregaParHelicoidal();
    }
    ResultadoGeometria calcula() { return sCalculaGeometria(gGeo.gAnguloHelice, gGeo.gAnguloPressao); }
};

TEST_F(ParHelicoidal, CompleteRunFillsTheCommonQuantities)
{
    const auto r = calcula();
    ASSERT_EQ(r.saida, SaidaGeometria::Completa);
    EXPECT_TRUE(msgs->shown.empty());
    EXPECT_EQ(gEstado.gRecalculaGeometria, -1);
    const auto& g = gGeo;
    const double beta = 15 * kGrau, alfaN = 20 * kGrau;
    const double alfaT = std::atan(std::tan(alfaN) / std::cos(beta));
    EXPECT_NEAR(g.gAnguloPressaoT, alfaT, 1e-6);
    EXPECT_NEAR(g.gDiamRef1, 60 / std::cos(beta), kTolMmPairGeometry);
    EXPECT_NEAR(g.gRaioBase1, 30 / std::cos(beta) * std::cos(alfaT), kTolMmPairGeometry);
    EXPECT_NEAR(g.gRaioBase2, 61.5 / std::cos(beta) * std::cos(alfaT), kTolMmPairGeometry);
    EXPECT_NEAR(g.gAnguloHeliceBase, std::asin(std::sin(beta) * std::cos(alfaN)), 1e-6);
    EXPECT_EQ(g.gAfastamento1, 0) << "sn equal to the nominal thickness";
    EXPECT_NEAR(g.gRecobrimentoHelice, 30 * std::sin(beta) / 3 / 3.141592654, 1e-6);
    EXPECT_NEAR(gDadosDes.gPassoDesenho, 0.6, 1e-6);

    // Span: W over k teeth of wheel 1 as the span formula gives it.
    EXPECT_GE(g.gKDentes1, 2);
    EXPECT_NEAR(g.gDimWk1, fDimW(g.gEspessura1, 20.0, g.gKDentes1), 1e-6);

    // Ball: the first ball (in 0.25 mm steps from the ideal one) whose dimension clears the tip.
    EXPECT_GT(g.gDimMd1, g.gDiamCabeca1);
    double ideal = 0;
    sDiamEsfera(g.gDesloc1, 20.0, ideal, beta, alfaN);
    EXPECT_GE(g.gDimM1, ideal);
    EXPECT_EQ(std::fmod(g.gDimM1 - ideal, 0.25), 0) << "the ball grows in steps of 0.25 mm";
    if (g.gDimM1 > ideal) {
        const double anterior = fDimM(g.gAnguloHelice, g.gEspessura1, 20.0, g.gDiamRef1, g.gDimM1 - 0.25, "Ext");
        EXPECT_LE(anterior, g.gDiamCabeca1);
    }

    // No undercut at 20 and 41 teeth: the usable flanks end at the usable tips,
    // and the contact ratio is the one of ISO 21771.
    EXPECT_EQ(g.gDiamChanfro1, g.gDiamUtilCab1);
    EXPECT_EQ(g.gDiamChanfro2, g.gDiamUtilCab2);
    const double rb1 = g.gRaioBase1, rb2 = g.gRaioBase2, a = g.gDistCentros;
    const double alfaWt = std::acos((rb1 + rb2) / a);
    EXPECT_NEAR(g.gAnguloPressaoOper, alfaWt, 2e-5);
    const double pbt = 3 * std::cos(alfaT) * 3.14159265358979 / std::cos(beta);
    const double eps = (std::sqrt(g.gDiamCabeca1 * g.gDiamCabeca1 / 4 - rb1 * rb1) +
                        std::sqrt(g.gDiamCabeca2 * g.gDiamCabeca2 / 4 - rb2 * rb2) - a * std::sin(alfaWt)) / pbt;
    EXPECT_NEAR(g.gRecobrimentoPerfil, eps, 1e-4);
    EXPECT_GT(g.gRecobrimentoPerfil, 1.2);
    EXPECT_LT(g.gRecobrimentoPerfil, 1.8);

    // Root form diameters lie between the base and the usable tip; profile
    // diameters at 30 % and 70 % of the roll length in between.
    EXPECT_GE(g.gDiamUtilPe1, 2 * rb1);
    EXPECT_LT(g.gDiamUtilPe1, g.gDiamPerfilInf1);
    EXPECT_LT(g.gDiamPerfilInf1, g.gDiamPerfilSup1);
    EXPECT_LT(g.gDiamPerfilSup1, g.gDiamUtilCab1);
    EXPECT_LT(g.gDiamUtilPe2, g.gDiamPerfilInf2);
    EXPECT_NEAR(g.gEspessuraCabeca1,
                fEspessuraNoDiam(2 * rb1, g.gDiamCabeca1, g.gEspessura1, g.gNumDentes1, double(g.gAnguloPressaoT)),
                1e-6);
    EXPECT_EQ(g.gEspCabecaChanfro1, g.gEspessuraCabeca1) << "no chamfer: dNa1 equals da1";
}

TEST_F(ParHelicoidal, DefaultsForLoadCapacityFitAndTolerances)
{
    calcula();
    EXPECT_EQ(gEntCap.gModuloElasticidade[0], 206000);
    EXPECT_NEAR(gResCap.gZE2, (1 / 3.141592654) / (2 * 0.91 / 206000), 0.5);
    EXPECT_NEAR(gResCap.gZE2, 36028, 1);
    // L = 100 mm is class 2; quality 7: Round(3.9026 e^(0.2324 * 8) / 1000, 3).
    EXPECT_NEAR(gDadosAjuste.gErroCruzamento, 0.025, 1e-7);
    EXPECT_GT(gDadosAjuste.gExcentricidade, 0);
    EXPECT_NEAR(gDadosAjuste.gTempCaixaMax, 63, 1e-5);
    EXPECT_NEAR(gDadosAjuste.gTempRodaMedia, 56, 1e-5);
    EXPECT_NEAR(gDadosAjuste.gTempCaixaMedia, 42, 1e-5);
    const double Ft = 550 * std::pow(3.0, 2.74);
    EXPECT_NEAR(gResCap.gForcaTangencial, Ft, Ft * 1e-6);
    EXPECT_NEAR(gDadosTol.gCaPadrao, 0.06 * Ft / 30 + 5, 1e-3);
    EXPECT_EQ(gDadosTol.gCaPadraoEv, gDadosTol.gCaPadrao);
    EXPECT_NEAR(gDadosTol.gAbaulamento, std::round((std::log(3.5) / 4.605 + 0.1) * 30) / 1000, 1e-7);
    EXPECT_GE(gDadosTol.gAlivioHelice, 0.005f);
    EXPECT_LE(gDadosTol.gAlivioHelice, 0.02f);
    EXPECT_GE(gDadosTol.gAbaulamento, gDadosTol.gAlivioHelice);
    EXPECT_NEAR(gPerfilRef.gValorSobremetal, 0.0212 * std::pow(3.0, 0.56), 1e-7) << "protuberance on (line 6 = 1)";
}

TEST_F(ParHelicoidal, ProtuberanceOffClearsTheFinishingStockInCgcOnly)
{
    gPastas.gSetupCGC[5] = "0";
    calcula();
    EXPECT_EQ(gPerfilRef.gValorSobremetal, 0);
    test::carregaParHelicoidal();
    gModulo = "ccc";
    gPastas.gSetupCGC[5] = "0";
    calcula();
    EXPECT_GT(gPerfilRef.gValorSobremetal, 0) << "load capacity keeps the default";
}

TEST(ElasticityAndClasses, MaterialCodesAndBearingClasses)
{
    test::TestEnvironment env;
    auto msgs = std::make_shared<test::ScriptedMessages>();
    platform::installMessages(msgs);
    struct { uint8_t mat; int32_t E; } materiais[] = {{0, 118000}, {1, 173000}, {5, 173000}, {6, 206000}, {12, 206000}};
    for (auto m : materiais) {
        test::carregaParHelicoidal();
        gEntCap.gMaterial = {m.mat, m.mat};
        sCalculaGeometria(gGeo.gAnguloHelice, gGeo.gAnguloPressao);
        EXPECT_EQ(gEntCap.gModuloElasticidade[0], m.E) << int(m.mat);
        EXPECT_EQ(gEntCap.gModuloElasticidade[1], m.E) << int(m.mat);
    }
    // Axis-crossing error by bearing class: quality 7, class c -> Round(3.9026 e^(0.2324 (6 + c)) / 1000, 3).
    struct { float L; int c; } classes[] = {{49, 1}, {50, 2}, {125, 2}, {125.01f, 3}, {2500, 7}, {2500.01f, 8}};
    for (auto k : classes) {
        test::carregaParHelicoidal();
        gDadosAjuste.gDistMancais = k.L;
        sCalculaGeometria(gGeo.gAnguloHelice, gGeo.gAnguloPressao);
        const double esperado = std::round(3.9026 * std::exp(0.2324 * (6 + k.c)) / 1000 * 1000) / 1000;
        EXPECT_NEAR(gDadosAjuste.gErroCruzamento, esperado, 1e-7) << k.L;
    }
}

TEST(TangentialForce, ModuleTenIsTheLastOfTheFirstFormula)
{
    test::TestEnvironment env;
    platform::installMessages(std::make_shared<test::ScriptedMessages>());
    for (float mn : {10.0f, 10.01f}) {
        test::carregaParHelicoidal();
        gGeo.gModuloNormal = mn;
        sCalculaGeometria(gGeo.gAnguloHelice, gGeo.gAnguloPressao);
        const double Ft = mn <= 10 ? 550 * std::pow(double(mn), 2.74) : 3116 * std::pow(double(mn), 1.9469);
        EXPECT_NEAR(gResCap.gForcaTangencial, Ft, Ft * 1e-6) << mn;
    }
}

TEST_F(ParHelicoidal, RackOptionOfTheCompleteGeometry)
{
    gPastas.gSetupCGC[7] = "1";  // wheel 2 is a rack
    gGeo.gKDentes2 = 77;
    gGeo.gDimWk2 = 1.5f;
    calcula();
    const double DM = gGeo.gDimM2, an = 20 * kGrau;
    EXPECT_NEAR(gGeo.gDimMd2, DM / 2 + (DM / 2) / std::sin(an) - ((3 * 3.141592654 - gGeo.gEspessura2) / 2) / std::tan(an),
                1e-5);
    EXPECT_EQ(gGeo.gKDentes2, 77);
    EXPECT_EQ(gGeo.gDimWk2, 1.5f);
}

TEST_F(ParHelicoidal, NegativeTipThicknessMeansNoChamfer)
{
    gGeo.gDiamCabeca1 = 74;  // above the pointed tip
    gGeo.gDiamUtilCab1 = 74;
    EXPECT_EQ(calcula().saida, SaidaGeometria::Completa);
    EXPECT_LT(gGeo.gEspessuraCabeca1, 0);
    EXPECT_EQ(gGeo.gEspCabecaChanfro1, gGeo.gEspessuraCabeca1);
    EXPECT_EQ(gGeo.gDiamUtilCab1, gGeo.gDiamCabeca1);
    EXPECT_EQ(gGeo.gAngCabeca1, 0.01f);
}

// Either wheel's usable tip inside its base circle leaves the mating wheel's
// root form diameter without a value: the run ends on an error exit and no
// diameter is left not finite.
TEST_F(ParHelicoidal, NoRootFormDiameterLeavesNoValueThatIsNotFinite)
{
    for (int roda : {1, 2}) {
        test::carregaParHelicoidal();
        msgs->shown.clear();
        const double z = roda == 1 ? gGeo.gNumDentes1 : gGeo.gNumDentes2;
        const float dentro = static_cast<float>(z * 3 / std::cos(15 * kGrau) * std::cos(gGeo.gAnguloPressaoT) - 1);
        (roda == 1 ? gGeo.gDiamUtilCab1 : gGeo.gDiamUtilCab2) = dentro;
        const auto r = calcula();
        EXPECT_NE(r.saida, SaidaGeometria::Completa) << roda;
        EXPECT_EQ(msgs->shown.size(), 1u) << roda;
        for (float v : {gGeo.gDiamUtilPe1, gGeo.gDiamUtilPe2, gGeo.gDiamPerfilSup1, gGeo.gDiamPerfilInf1,
                        gGeo.gDiamPerfilSup2, gGeo.gDiamPerfilInf2})
            EXPECT_TRUE(std::isfinite(v)) << roda;
    }
    // A centre distance near the top of the single's range: the root form
    // diameters are finite doubles no single holds. The run fails the same
    // way and the diameters in force stay.
    test::carregaParHelicoidal();
    msgs->shown.clear();
    gGeo.gDistCentros = 3e38f;
    gGeo.gDiamUtilPe1 = 55;
    gGeo.gDiamUtilPe2 = 120;
    EXPECT_NE(calcula().saida, SaidaGeometria::Completa);
    EXPECT_EQ(msgs->shown.size(), 1u);
    EXPECT_EQ(gGeo.gDiamUtilPe1, 55);
    EXPECT_EQ(gGeo.gDiamUtilPe2, 120);
}

TEST_F(ParHelicoidal, TipDimensionsBelowTheBaseCircleEndTheRun)
{
    gGeo.gDiamUtilCab2 = static_cast<float>(2 * 61.5 / std::cos(15 * kGrau) * std::cos(gGeo.gAnguloPressaoT) - 1);
    gGeo.gRecobrimentoPerfil = 7;
    gEstado.gRecalculaGeometria = 0;
    const auto r = calcula();
    EXPECT_EQ(r.saida, SaidaGeometria::CristasIncompativeis);
    ASSERT_EQ(msgs->shown.size(), 1u);
    EXPECT_EQ(msgs->shown[0].text, "As dimensões sobre cristas introduzidas não são compatíveis com os outros dados");
    EXPECT_EQ(msgs->shown[0].title, "Atenção");
    EXPECT_EQ(gEstado.gErroGeometria, -1);
    EXPECT_EQ(gGeo.gRecobrimentoPerfil, 7) << "no contact ratio";
    EXPECT_EQ(gEstado.gRecalculaGeometria, 0) << "the exit comes before the last step";
}

TEST_F(ParHelicoidal, ChamferedTipsSolveTheTipLand)
{
    gGeo.gDiamUtilCab1 = gGeo.gDiamCabeca1 - 0.6f;
    gGeo.gDiamUtilCab2 = gGeo.gDiamCabeca2 - 0.6f;
    gGeo.gAngCabeca1 = gGeo.gAngCabeca2 = 45;
    const auto r = calcula();
    ASSERT_EQ(r.saida, SaidaGeometria::Completa);
    EXPECT_GT(gGeo.gEspCabecaChanfro1, 0);
    EXPECT_LT(gGeo.gEspCabecaChanfro1, gGeo.gEspessuraCabeca1) << "the chamfer narrows the tip land";
    EXPECT_GT(gGeo.gEspCabecaChanfro2, 0);
}

TEST_F(ParHelicoidal, OneWheelAnalysisLeavesWheelTwoAlone)
{
    gModulo = "agm";
    gOpcoes.gOpcaoAGM = 0;
    gGeo.gAnguloHeliceAGM = gGeo.gAnguloHelice;
    gGeo.gEspCab1 = 1.0f;
    gGeo.gDimCristas = gGeo.gDiamCabeca1;
    gPastas.gSetupAGM = {"0", "0", "0", "0", "0", "0", "0"};
    gGeo.gRaioRef2 = 123;
    gGeo.gDimWk2 = 4.5f;
    gGeo.gDiamUtilPe1 = 9;
    const auto r = calcula();
    EXPECT_EQ(r.saida, SaidaGeometria::Completa);
    ASSERT_TRUE(r.opcaoAGM.has_value());
    EXPECT_EQ(r.opcaoAGM->legendaModulo, "Módulo normal");
    EXPECT_EQ(r.opcaoAGM->valores[0], "3.000");
    EXPECT_EQ(r.opcaoAGM->valores[2], "---");
    EXPECT_EQ(gGeo.gRaioRef2, 123);
    EXPECT_EQ(gGeo.gDimWk2, 4.5f);
    EXPECT_EQ(gGeo.gDiamUtilPe1, 9);
    EXPECT_NEAR(gGeo.gLarguraDentado, 15, 1e-6) << "face width 5 mn";
    EXPECT_NEAR(gPerfilRef.gRaioCrista1, 0.6, 1e-6) << "without the full root radius: 0.2 mn";
    EXPECT_EQ(gGeo.gDiamCabeca1, gGeo.gDimCristas) << "even z1: da1 = Dc";
}

} // namespace

namespace {

// A pinion of 10 teeth without shift lies below the undercut limit: the fillet
// generated by the tool tip radius is followed and ends the usable flank of
// the mating tip.
struct PinhaoRebaixado : ::testing::Test {
    test::TestEnvironment env;
    void SetUp() override
    {
        platform::installMessages(std::make_shared<test::ScriptedMessages>());
        test::carregaParHelicoidal();
        auto& g = gGeo;
        g.gNumDentes1 = 10;
        g.gDesloc1 = g.gDesloc2 = 0;
        g.gAnguloHelice = 0;
        const double mn = 3;
        g.gEspessura1 = g.gEspessura2 = static_cast<float>(3.141592654 / 2 * mn);
        g.gDiamCabeca1 = g.gDiamUtilCab1 = 36;
        g.gDiamPe1 = 22.5f;
        g.gDiamCabeca2 = g.gDiamUtilCab2 = g.gDiamCabeca2Ant = 129;
        g.gDiamPe2 = 115.5f;
        g.gDistCentros = 76.5f;
    }
};

TEST_F(PinhaoRebaixado, FilletEndsTheUsableFlankOfTheMatingTip)
{
    ASSERT_EQ(sCalculaGeometria(gGeo.gAnguloHelice, gGeo.gAnguloPressao).saida, SaidaGeometria::Completa);
    const auto& g = gGeo;
    const auto& d = gDadosDes;
    const double r1 = 15, h1 = r1 - 22.5 / 2 - 0.38 * 3;
    EXPECT_NEAR(g.gAlturaCentroRaio1, h1, 1e-5);
    EXPECT_GT(d.gAnguloTrocoide1, r1 - h1);
    EXPECT_LT(d.gAnguloTrocoide1, 18);
    EXPECT_TRUE(std::isfinite(d.gDiamAuxGeracao1));
    EXPECT_LT(g.gDiamChanfro2, g.gDiamUtilCab2) << "the undercut shortens the usable flank of the mating tip";
    EXPECT_GT(g.gDiamChanfro2, 2 * g.gRaioBase2);
    EXPECT_EQ(g.gDiamChanfro1, g.gDiamUtilCab1) << "41 teeth: no undercut on wheel 2";
    EXPECT_NEAR(gGeo.gDiamPrimitivo1, 2 * 76.5 / (41.0 / 10 + 1), 1e-4);
    EXPECT_NEAR(gGeo.gDiamPrimitivo2, 4.1 * gGeo.gDiamPrimitivo1, 1e-3);
    // The fillet point left behind is the last one, R = rl + |x - rl| = x for x above rl.
    EXPECT_NEAR(d.gIndiceR8, d.gAnguloTrocoide1, 1e-5);
    EXPECT_GT(g.gRecobrimentoPerfil, 1);
    // The simple tool tooth (tool flank angle equal to the pressure angle), even with an addendum term.
    EXPECT_NEAR(d.gValorTransversal1, (3 * 3.141592654 - g.gEspessura1) / 2 - 1.14 / std::cos(20 * kGrau) -
                                          h1 * std::tan(20 * kGrau), 1e-5);
}

// The same pinion with 25 teeth has no undercut: its fillet search is
// skipped, and what it leaves is what it leaves calculated first, not the
// fillet of the 10 teeth calculated before (the result window's usable-root
// check and the first sheet's du read it).
TEST_F(PinhaoRebaixado, APinionWithoutUndercutKeepsNoFilletOfThePairBefore)
{
    const GeometriaPar geo = gGeo;
    const PerfilReferencia perfil = gPerfilRef;
    const DadosDesenho des = gDadosDes;
    auto vinteECinco = [] {
        auto& g = gGeo;
        g.gNumDentes1 = 25;
        g.gDiamCabeca1 = g.gDiamUtilCab1 = 81;
        g.gDiamPe1 = 67.5f;
        g.gDistCentros = 99;
        return sCalculaGeometria(g.gAnguloHelice, g.gAnguloPressao).saida;
    };
    auto juncao = [] {
        const auto& d = gDadosDes;
        return std::vector<double>{d.gAnguloTrocoide1, d.gAnguloTrocoide2, d.gDiamAuxGeracao1, d.gDiamAuxGeracao2,
                                   d.gIndiceR8,        d.gAuxPerfilR8,     d.gAnguloRolamento, d.gAnguloPerfil,
                                   d.gAnguloPerfil2};
    };
    ASSERT_EQ(vinteECinco(), SaidaGeometria::Completa);
    const std::vector<double> primeiro = juncao();
    EXPECT_EQ(primeiro, std::vector<double>(9, 0.0)) << "no wheel has undercut";

    gGeo = geo;
    gPerfilRef = perfil;
    gDadosDes = des;
    ASSERT_EQ(sCalculaGeometria(gGeo.gAnguloHelice, gGeo.gAnguloPressao).saida, SaidaGeometria::Completa);
    ASSERT_GT(gDadosDes.gDiamAuxGeracao1, 0) << "10 teeth: the fillet is followed";
    ASSERT_EQ(vinteECinco(), SaidaGeometria::Completa);
    EXPECT_EQ(juncao(), primeiro);
}

TEST_F(PinhaoRebaixado, ZeroToolTipRadiusBecomesAThousandth)
{
    gPerfilRef.gRaioCrista1 = 0;
    gPerfilRef.gAuxKa1 = 0.3f;
    ASSERT_EQ(sCalculaGeometria(gGeo.gAnguloHelice, gGeo.gAnguloPressao).saida, SaidaGeometria::Completa);
    EXPECT_EQ(gPerfilRef.gRaioCrista1, 0.001f);
    EXPECT_NEAR(gGeo.gAlturaCentroRaio1, 15 - 22.5 / 2 - 0.001, 1e-5) << "wheel 1 recomputed with the new radius";
    // The tool tooth was taken before the radius changed (rk1 = 0, h1 = 3.75), with the simple
    // formula although ka1 is not 0.
    EXPECT_NEAR(gDadosDes.gValorTransversal1,
                (3 * 3.141592654 - gGeo.gEspessura1) / 2 - 3.75 * std::tan(20 * kGrau), 1e-5);
}

} // namespace

namespace {

TEST_F(ParHelicoidal, ValuesTheDataCannotGiveTakeTheErrorPath)
{
    gGeo.gDiamUtilCab1 = 50;  // below the base circle of wheel 1 (2 rb1 = 58.3 mm)
    gGeo.gRecobrimentoPerfil = 7;
    gEstado.gRecalculaGeometria = 0;
    const auto r = calcula();
    EXPECT_EQ(r.saida, SaidaGeometria::FalhaCalculo);
    ASSERT_EQ(msgs->shown.size(), 1u);
    EXPECT_EQ(msgs->shown[0].text, "Não é possível calcular essa geometria.");
    EXPECT_EQ(gEstado.gErroCalculo, -1);
    EXPECT_EQ(gGeo.gRecobrimentoPerfil, 7) << "no contact ratio from a root of a negative number";
    EXPECT_EQ(gEstado.gRecalculaGeometria, 0);
}

} // namespace

namespace {

// Spur pairs of mn 3 without shift, basic rack 1 / 1.25 / 0.38: pinions of
// few teeth are undercut, and the root of the fillet search lies below their
// base circle.
void carregaParRebaixado(float z1, float z2)
{
    test::carregaParHelicoidal();
    auto& g = gGeo;
    g.gNumDentes1 = z1;
    g.gNumDentes2 = z2;
    g.gAnguloHelice = 0;
    g.gDesloc1 = g.gDesloc2 = 0;
    test::completaParComCremalheiraBasica();
    g.gAnguloPressaoT = static_cast<float>(fAngTransversal(g.gAnguloPressao, g.gAnguloHelice));
    sDistCentrosFuncionamento(g.gAnguloHelice, g.gAnguloPressao, g.gModuloNormal);
}

// The fillet residual of wheel 1 at the end of the search.
double residuoTrocoide1()
{
    const auto& g = gGeo;
    const double r1 = g.gNumDentes1 * g.gModuloNormal / 2.0;
    const double h1 = r1 - g.gDiamPe1 / 2.0 - gPerfilRef.gRaioCrista1;
    return fAngTrocoide(gDadosDes.gAnguloTrocoide1, gDadosDes.gValorTransversal1, h1, gPerfilRef.gRaioCrista1,
                        g.gEspessura1, g.gRaioBase1, r1, g.gNumDentes1);
}

// On these undercut pinions the junction of fillet and involute lies below
// the base circle: the search ends there, on a zero of the fillet residual
// (the junction of z 12 at R = 16.85170 mm, not 16.85598).
TEST(FilletSearch, UndercutPinionsEndWhereTheFilletMeetsTheInvolute)
{
    test::TestEnvironment env;
    auto msgs = std::make_shared<test::ScriptedMessages>();
    platform::installMessages(msgs);
    struct Caso {
        float z1, z2;
        double R;  // the junction, mm (0: only the residual is checked)
    };
    for (const Caso c : {Caso{12, 24, 16.85170}, Caso{5, 40, 0}, Caso{6, 40, 0}, Caso{7, 40, 0}}) {
        carregaParRebaixado(c.z1, c.z2);
        ASSERT_EQ(sCalculaGeometria(gGeo.gAnguloHelice, gGeo.gAnguloPressao).saida, SaidaGeometria::Completa)
            << c.z1;
        const double R = gDadosDes.gAnguloTrocoide1;
        EXPECT_LE(std::fabs(residuoTrocoide1()), 1e-6) << c.z1;
        EXPECT_LT(R, gGeo.gRaioBase1) << c.z1 << ": below the base circle";
        if (c.R > 0) {
            EXPECT_NEAR(R, c.R, 5e-6);
        }
        EXPECT_TRUE(std::isfinite(gGeo.gRecobrimentoPerfil));
    }
    EXPECT_TRUE(msgs->shown.empty());
}

// Shifts whose sum leaves no working pressure angle (inv alpha wt < 0), and a
// centre distance just above the one of alpha wt = 0 (the path of contact
// would pass the tangent points of the line of action): the error path, not
// a contact ratio.
TEST(WorkingPressureAngle, NoneOrAPathBeyondTheLineOfActionTakesTheErrorPath)
{
    test::TestEnvironment env;
    auto msgs = std::make_shared<test::ScriptedMessages>();
    platform::installMessages(msgs);
    auto par = [](double x1, double x2) {
        carregaParRebaixado(20, 40);
        gGeo.gDesloc1 = static_cast<float>(x1);
        gGeo.gDesloc2 = static_cast<float>(x2);
        test::completaParComCremalheiraBasica();
    };
    par(-1.45, 0);  // inside the shift dialog's limit -1.452
    gGeo.gDistCentros = 84.572f;
    gGeo.gRecobrimentoPerfil = 7;
    EXPECT_EQ(sCalculaGeometria(gGeo.gAnguloHelice, gGeo.gAnguloPressao).saida, SaidaGeometria::FalhaCalculo);
    EXPECT_EQ(gGeo.gRecobrimentoPerfil, 7);

    // a = 84.573 mm: the sum of the shifts of that distance, split as the module splits it.
    carregaParRebaixado(20, 40);
    gGeo.gDistCentros = 84.573f;
    gGeo.gSomaDesloc = static_cast<float>(fSomaDesloc(84.573f, gGeo.gAnguloPressao, 0));
    sNumDentesVirtuais(20, 40);
    sDivideSomaDesloc();
    test::completaParComCremalheiraBasica();
    EXPECT_EQ(sCalculaGeometria(gGeo.gAnguloHelice, gGeo.gAnguloPressao).saida, SaidaGeometria::FalhaCalculo);
    ASSERT_EQ(msgs->shown.size(), 2u) << "one message for each run";
    EXPECT_EQ(msgs->shown[1].text, "Não é possível calcular essa geometria.");

    // The same pair without the extreme shifts computes as before.
    par(0, 0);
    EXPECT_EQ(sCalculaGeometria(gGeo.gAnguloHelice, gGeo.gAnguloPressao).saida, SaidaGeometria::Completa);
}

} // namespace
