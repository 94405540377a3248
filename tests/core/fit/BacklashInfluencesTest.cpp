// Bearing-span limits, the bound temperatures, the backlash bars and the
// thickness change towards the suggested backlash.
#include <gtest/gtest.h>

#include "core/fit/BacklashInfluences.h"
#include "core/fit/CentreDistanceLimits.h"
#include "core/math/PairGeometry.h"
#include "core/math/PairGeometryFixture.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "core/tolerances/CentreDistanceTolerance.h"
#include "core/tolerances/DimensionTolerances.h"
#include "core/tolerances/GearDeviations.h"
#include "support/Recording.h"
#include "support/SpurPair.h"

using namespace zarv;
using namespace zarv::ajuste;

namespace {

struct Influencias : ::testing::Test {
    test::TestEnvironment env;
};

TEST_F(Influencias, BearingSpanLimitsNeverCross)
{
    const struct {
        float b, inferior, superior;
    } casos[] = {{20, 21, 118}, {100, 107, 220}, {200, 214, 214}};  // 200: the formula gives 119, below 214
    for (const auto& c : casos) {
        const auto l = fLimitesDistMancais(c.b);
        EXPECT_EQ(l.inferior, c.inferior) << c.b;
        EXPECT_EQ(l.superior, c.superior) << c.b;
    }
}

TEST_F(Influencias, DefaultTemperatures)
{
    const struct {
        int T, cMax, cMd, rMd;
    } casos[] = {{50, 45, 30, 40}, {85, 76, 51, 68}, {75, 68, 45, 60}, {1, 1, 1, 1}, {0, 1, 1, 1}, {200, 150, 120, 150}};
    for (const auto& c : casos) {
        TemperaturasJogo t(c.T);
        t.ativa({}, {}, {});
        EXPECT_EQ(t.tcMax, c.cMax) << c.T;
        EXPECT_EQ(t.tcMd, c.cMd) << c.T;
        EXPECT_EQ(t.trMd, c.rMd) << c.T;
        EXPECT_GE(t.tcMax, 1);
        EXPECT_LE(t.tcMax, 150);
    }
}

TEST_F(Influencias, TemperatureRules)
{
    TemperaturasJogo t(50);
    t.ativa({}, {}, {});
    EXPECT_EQ(t.diferenca, 10);
    t.defineTRmd(60);  // not above T
    EXPECT_EQ(t.trMd, 50);
    t.defineTRmd(40);
    t.defineTCmax(70);  // no further from T than |TRmd - TCmd|, on its side
    EXPECT_EQ(t.tcMax, 60);
    t.defineTCmax(35);
    EXPECT_EQ(t.tcMax, 40);
    t.defineTCmax(45);
    t.defineTCmd(38);
    EXPECT_EQ(t.diferenca, 2);
    EXPECT_EQ(t.tcMax, 48);
    t.padrao();  // each default runs its rule
    EXPECT_EQ(t.tcMax, 48);
    EXPECT_EQ(t.tcMd, 30);
    EXPECT_EQ(t.trMd, 40);
    // A rule asking for a position below the range stops at 1.
    TemperaturasJogo f(50);
    f.ativa(40, 115, 120);
    ASSERT_EQ(f.tcMax, 120);
    f.defineTCmd(100);  // asks for TCmax -10
    EXPECT_EQ(f.tcMax, 1);
    // A stored value outside the range is taken at its end.
    TemperaturasJogo g(50);
    g.ativa(40.5, 30, 400);
    EXPECT_EQ(g.trMd, 40);
    EXPECT_EQ(g.tcMax, 60);  // 150, then drawn back by its rule
}

TEST_F(Influencias, FactorWindowRunsTheRulesOnlyWhenAsked)
{
    TemperaturasJogo t(50, true);
    t.ativa({}, {}, {});
    EXPECT_EQ(t.diferenca, 10);
    t.defineTCmd(45);  // TRmd no longer above TCmd: the rule does not run
    EXPECT_EQ(t.tcMd, 45);
    EXPECT_EQ(t.tcMax, 45);
    EXPECT_EQ(t.diferenca, -5);  // the difference shown is the true one
}

TEST_F(Influencias, ThermalOkStoresThePositions)
{
    gModulo = "Jogo";
    TemperaturasJogo t(1);
    t.ativa({}, {}, {});
    const auto e = sOkDifTemperat(t, 1, 2, 0);
    EXPECT_EQ(gDadosAjuste.gTempCaixaMax, 1);  // the first position is a temperature too
    EXPECT_EQ(gDadosProjeto[176], "1");
    EXPECT_EQ(gEntCap.gClasseMaterial[0], 4);
    EXPECT_EQ(gEntCap.gClasseMaterial[1], 13);
    EXPECT_EQ(gDadosAjuste.gMaterialCaixa, 3);
    EXPECT_EQ(gDadosProjeto[183], "13");
    EXPECT_EQ(gDadosProjeto[109], "Metal leve");
    EXPECT_EQ(gDadosProjeto[106], "F°F°");
    ASSERT_EQ(e.controls.size(), 2u);
    EXPECT_EQ(e.controls[0].window, "frmJogo");
    EXPECT_EQ(e.controls[0].index, 16);
    EXPECT_EQ(fIndiceMaterialSlot(183), 2);
    gDadosProjeto[107] = "7";
    EXPECT_EQ(fIndiceMaterialSlot(107), -1);
}

TEST_F(Influencias, FactorsApplyOnOkAndCancelPutsEverythingBack)
{
    gModulo = "ccc";
    gDadosAjuste.gDistMancais = 80;
    gDadosProjeto[70] = "80";
    const CopiaFatoresJogo copia;
    FatoresJogo f;
    f.distMancais = 100;
    f.temperatura = 60;
    f.cruzamento = 0.02f;
    f.tcMax = 54;
    f.tcMd = 36;
    f.trMd = 48;
    f.matRoda2 = 2;
    f.oscilatorio = true;
    sAplicaFatoresJogo(f, false);  // the factors alone: no slots, no wheel materials
    EXPECT_EQ(gDadosAjuste.gOscilatorio, -1);
    EXPECT_EQ(gDadosProjeto[378], "");
    EXPECT_EQ(gEntCap.gClasseMaterial[1], 0);
    copia.restaura();  // "&Cancelar"
    EXPECT_EQ(gDadosAjuste.gDistMancais, 80);
    EXPECT_EQ(gDadosAjuste.gOscilatorio, 0);

    sAplicaFatoresJogo(f, true);
    EXPECT_EQ(gDadosProjeto[378], "True");
    EXPECT_EQ(gDadosProjeto[70], "100");
    EXPECT_EQ(gDadosProjeto[336], "13");
    EXPECT_EQ(gDadosProjeto[176], "48");
    EXPECT_EQ(gEntCap.gTemperaturaRodas, 60);
}

// Opening the factors window offers an elasticity of at least 0.001 where
// its field admits it (after a load-capacity run), else the calculation's;
// "Gráficos" works the chain out with the factors shown, both on the side:
// the graphs get the chain that taking the factors and computing gives, the
// window shows what it took, and the calculation (its chain, factors and the
// file's slots) stays as it was.
TEST_F(Influencias, GraphsWorkTheBacklashOnTheSide)
{
    gModulo = "cgc";
    test::carregaParHelicoidal();
    gDadosTol.gQualidade = 8;
    ASSERT_EQ(sCalculaGeometria(gGeo.gAnguloHelice, gGeo.gAnguloPressao).saida, SaidaGeometria::Completa);
    for (int i = 0; i <= 17; ++i) sCalculaDesvio(i, 8);
    sEscolheAa(1);
    sToleranciaISO();
    sCalculaResultTol(-1, -1);
    const DadosAjuste antes = gDadosAjuste;
    const RegistroProjeto slots = gDadosProjeto;
    ASSERT_EQ(antes.gElasticidade, 0);

    // No load-capacity run: the field admits only 0, the results' own.
    sPreparaJogoFlancos();
    EXPECT_EQ(gDadosAjuste.gElasticidade, 0);
    EXPECT_EQ(fFatoresMostrados().elasticidade, 0.0f);
    gResCap.gFlexaoEixoNeg = -0.015f;
    gResCap.gFlexaoEixoPos = 0.015f;
    sPreparaJogoFlancos();
    EXPECT_EQ(gDadosAjuste.gElasticidade, 0);
    EXPECT_FLOAT_EQ(fFatoresMostrados().elasticidade, 0.001f);

    FatoresJogo f;
    f.distMancais = antes.gDistMancais;
    f.temperatura = gEntCap.gTemperaturaRodas;
    f.cruzamento = antes.gErroCruzamento;
    f.excentricidade = 0.01f;
    f.elasticidade = 0.02f;
    f.tcMax = f.tcMd = f.trMd = 20;
    f.oscilatorio = true;
    sGraficosJogo(f);
    const auto& aj = gDadosAjuste;
    EXPECT_EQ(aj.gJogoMin, antes.gJogoMin);
    EXPECT_EQ(aj.gJogoMax, antes.gJogoMax);
    EXPECT_EQ(aj.gElasticidade, antes.gElasticidade);
    EXPECT_EQ(aj.gExcentricidade, antes.gExcentricidade);
    EXPECT_EQ(aj.gOscilatorio, antes.gOscilatorio);
    EXPECT_EQ(aj.gTempCaixaMax, antes.gTempCaixaMax);
    EXPECT_TRUE(gDadosProjeto == slots);
    const auto mostrados = fFatoresMostrados();
    EXPECT_FLOAT_EQ(mostrados.elasticidade, 0.02f);
    EXPECT_FLOAT_EQ(mostrados.excentricidade, 0.01f);
    EXPECT_TRUE(mostrados.oscilatorio);

    const auto graficoMin = aj.gJogoGraficoMin, graficoMax = aj.gJogoGraficoMax;
    sAplicaFatoresJogo(f, false);
    sCalculaResultTol(-1, -1);
    for (std::size_t k = 0; k < 7; ++k) {
        EXPECT_EQ(graficoMin[k], aj.gJogoMin[k]) << "jn" << k + 1;
        EXPECT_EQ(graficoMax[k], aj.gJogoMax[k]) << "jn" << k + 1;
    }
    EXPECT_NE(graficoMin[6], antes.gJogoMin[6]);  // the factors do move the chain
}

TEST_F(Influencias, Materials)
{
    EXPECT_EQ(fCodigoMaterial(0), 3);
    EXPECT_EQ(fCodigoMaterial(2), 13);
    EXPECT_EQ(fTextoMaterial(3), "F°F°");
    EXPECT_EQ(fTextoMaterial(13), "Metal leve");
    EXPECT_EQ(fIndiceMaterial(4), 1);
    EXPECT_EQ(fIndiceMaterial(7), -1);
}

TEST_F(Influencias, SuggestedBacklashAndBars)
{
    EXPECT_FLOAT_EQ(fJogoSugerido(2), 0.062f);
    EXPECT_FLOAT_EQ(fJogoSugerido(1), 0.032f);
    EXPECT_FLOAT_EQ(fJogoSugerido(10), 0.286f);

    gDadosAjuste.gJogoGraficoMax = {0.1f, 0.2f, 0.2f, 0.15f, 0.1f, 0.1f, 0.1f};
    gDadosAjuste.gJogoMax.fill(5);  // the calculation's chain is not the graphs'
    const float S = fEscalaBarras();
    EXPECT_FLOAT_EQ(S, 0.22f);
    const auto maior = fBarraJogo(0.2f, S);
    EXPECT_NEAR(maior.altura, 50 / 1.1, 1e-4);
    EXPECT_NEAR(maior.topo, 53.71 - 50 / 1.1, 1e-4);
    const auto negativa = fBarraJogo(-0.022f, S);
    EXPECT_NEAR(negativa.altura, 5, 1e-4);
    EXPECT_DOUBLE_EQ(negativa.topo, 53.71);
    EXPECT_DOUBLE_EQ(fBarraJogo(0, S).altura, 0);
    EXPECT_DOUBLE_EQ(fBarraJogo(0.1f, 0).altura, 0);  // no positive scale: flat bars
    // A lower value far below zero (-4.882 on a scale of 5.749, a large
    // crossing error) hangs to the foot of its outline, 10 mm below zero.
    const auto funda = fBarraJogo(-4.882f, 5.749f);
    EXPECT_DOUBLE_EQ(funda.topo, 53.71);
    EXPECT_DOUBLE_EQ(funda.altura, 10);
}

TEST_F(Influencias, ThicknessChangeByModule)
{
    gGeo.gModuloNormal = 2;
    gGeo.gEspessura1 = gGeo.gEspessura2 = 3;
    gDadosAjuste.gJogoGraficoMin[6] = 0.042f;  // d = 0.062 - 0.042 = 0.02, the graphs' jn7
    gDadosAjuste.gJogoMin[6] = 0.5f;
    gModulo = "cgc";
    ASSERT_TRUE(fAlteraEspessurasDisponivel());
    const auto r = sAlteraEspessurasJogo();
    ASSERT_TRUE(r);
    EXPECT_NEAR(gGeo.gEspessura1, 2.99, 1e-6);
    EXPECT_NEAR(gGeo.gEspessura2, 2.99, 1e-6);
    EXPECT_EQ(gDadosProjeto[169], num::exactText(gGeo.gEspessura1));
    EXPECT_EQ(r->router, "sNavegaCGC");
    EXPECT_EQ(r->passo, 11);
    const auto& c = r->edits.controls;
    ASSERT_EQ(c.size(), 7u);  // labels 16 to 19, button 10 on, 11 and 12 off
    EXPECT_EQ(*c[0].caption, "2.990");
    EXPECT_EQ(c[3].index, 19);
    EXPECT_TRUE(*c[4].enabled);
    EXPECT_FALSE(*c[6].enabled);

    gModulo = "jdr";
    gDadosJogo.gTipoTrem = 6;
    const auto p = sAlteraEspessurasJogo();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->router, "sNavegaJDR6");
    EXPECT_EQ(p->edits.controls.back().index, 13);
    gDadosJogo.gTipoTrem = 5;
    gDadosJogo.gTipoVariador = 6;
    EXPECT_EQ(sAlteraEspessurasJogo()->edits.controls[0].window, "frmJDRVB2");

    // No thickness step to return to: the button is off and nothing changes.
    for (int tipo : {0, 1, 3}) {
        gDadosJogo.gTipoTrem = static_cast<uint8_t>(tipo);
        EXPECT_FALSE(fAlteraEspessurasDisponivel()) << tipo;
    }
    gModulo = "agm";
    const float antes = gGeo.gEspessura1;
    EXPECT_FALSE(sAlteraEspessurasJogo());
    EXPECT_EQ(gGeo.gEspessura1, antes);
}

TEST_F(Influencias, CentreDistanceLimits)
{
    test::spurPair(60, 2);  // z1 + z2 = 100, mn 2, no shifts: a = 100
    const auto l = fAtivaDistCentMaxMin();
    EXPECT_NEAR(gGeo.gDistCentros, 100, 1e-4);
    EXPECT_FLOAT_EQ(gDadosAjuste.gAfastDistCentros, 0.0435f);
    EXPECT_NEAR(l.usualInf, 99.9565, 1e-4);
    EXPECT_NEAR(l.usualSup, 100.0435, 1e-4);
    EXPECT_FLOAT_EQ(l.inferior, 98.957f);
    EXPECT_FLOAT_EQ(l.superior, 101.044f);
    const auto s = fSugestaoDistCentMaxMin();  // js8 lies within the usual js9 limits
    EXPECT_NEAR(s.superior - s.inferior, 0.054, 1e-4);

    EXPECT_TRUE(fDistCentMaxMinAceita(99.9, 99.9));
    EXPECT_FALSE(fDistCentMaxMinAceita(100.1, 100.0));
    const auto e = sOkDistCentMaxMin(99.95f, 100.05f);
    EXPECT_NEAR(gGeo.gDistCentros, 100, 1e-5);
    EXPECT_NEAR(gDadosAjuste.gAfastDistCentros, 0.05, 1e-5);
    EXPECT_EQ(gDadosProjeto[69], "99.95");
    EXPECT_EQ(gDadosProjeto[68], "100.05");
    ASSERT_EQ(e.controls.size(), 3u);
    EXPECT_EQ(*e.controls[0].caption, "99.950");
    EXPECT_EQ(e.controls[1].index, 8);
}

} // namespace
