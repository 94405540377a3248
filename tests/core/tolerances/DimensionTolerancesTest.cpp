// Dimension tolerances of a pair: the series chosen by quality, the "Aa"
// list, the thickness-related diameter tolerances and the verdicts.
#include <gtest/gtest.h>

#include <cmath>

#include "core/math/PairGeometry.h"
#include "core/math/PairGeometryFixture.h"
#include "core/state/ProgramState.h"
#include "core/tolerances/CentreDistanceTolerance.h"
#include "core/tolerances/DimensionTolerances.h"
#include "core/tolerances/GearDeviations.h"
#include "support/Recording.h"

using namespace zarv;

namespace {

struct Dimensoes : ::testing::Test {
    test::TestEnvironment env;
};

TEST_F(Dimensoes, ListsByQuality)
{
    EXPECT_EQ(fGrausListaAa(3), (std::array<int, 4>{5, 6, 7, 8}));
    EXPECT_EQ(fGrausListaAa(8), (std::array<int, 4>{7, 8, 9, 10}));
    EXPECT_EQ(fGrausListaAa(12), (std::array<int, 4>{8, 9, 10, 11}));
    const int series[][2] = {{3, 3}, {5, 3}, {6, 4}, {7, 4}, {8, 5}, {10, 5}, {11, 6}, {12, 6}, {2, 0}};
    for (const auto& s : series) EXPECT_EQ(fSerieTsnPadrao(s[0]), s[1]) << s[0];
}

TEST_F(Dimensoes, QualityEightPairWithDefaultSeries)
{
    gModulo = "cgc";
    test::carregaParHelicoidal();
    gDadosTol.gQualidade = 8;
    ASSERT_EQ(sCalculaGeometria(gGeo.gAnguloHelice, gGeo.gAnguloPressao).saida, SaidaGeometria::Completa);
    for (int i = 0; i <= 17; ++i) sCalculaDesvio(i, 8);
    sEscolheAa(1);
    EXPECT_EQ(gDadosTol.gClasseIso, 8);
    EXPECT_EQ(gDadosTol.gSerieAaManual, -1);
    EXPECT_EQ(gDadosProjeto[288], "1");
    sToleranciaISO();
    const SeriesTsn s = sCalculaResultTol(-1, -1);
    EXPECT_EQ(s.s1, 5);  // both lists at "26"
    EXPECT_EQ(s.s2, 5);
    EXPECT_EQ(gDadosTol.gClasseTolerancia1, 26);  // chosen as a click on the list would
    EXPECT_EQ(gDadosProjeto[287], "26");
    const double seno = std::sin(static_cast<double>(gGeo.gAnguloPressao));
    EXPECT_FLOAT_EQ(gDadosTol.gAjusteResult1,
                    static_cast<float>(std::round(1.2 * gDadosTol.gTolEspessura[0] / seno / 10) / 100));
    EXPECT_GT(gDadosTol.gTolDimW1, 0);
    EXPECT_GT(gDadosTol.gTolDimM1, 0);
    const TextosResultTol t = sPreencheResultTol();
    EXPECT_EQ(t.roda1[3], "±0.300");  // 0.2 mn of the complete geometry, halved
    EXPECT_EQ(t.roda1[4], "-" + std::to_string(gDadosTol.gTolEspessura[0] / 1000.0).substr(0, 5));
    EXPECT_EQ(t.aa.substr(0, 10), "js 8    ±");
    for (const auto& texto : t.roda2) EXPECT_EQ(texto.find("nan"), std::string::npos);
}

// In a module whose backlash takes the pair's deviations (Ff, fp, F beta) as
// its deviation window shows them (the load capacity here), the tolerance
// results compute them before the backlash: the backlash comes out the same
// whatever deviations were left before (none after a file was opened, or
// another window's).
TEST_F(Dimensoes, TheBacklashReadsTheDeviationsComputedJustBeforeIt)
{
    gModulo = "cgc";
    test::carregaParHelicoidal();
    gDadosTol.gQualidade = 8;
    ASSERT_EQ(sCalculaGeometria(gGeo.gAnguloHelice, gGeo.gAnguloPressao).saida, SaidaGeometria::Completa);
    gModulo = "ccc";
    sEscolheAa(1);
    sToleranciaISO();
    sCalculaResultTol(-1, -1);
    const auto minimo = gDadosAjuste.gJogoMin, maximo = gDadosAjuste.gJogoMax;
    ASSERT_TRUE(std::isfinite(maximo[8]) && maximo[8] > minimo[8]);
    for (const float deixado : {0.0f, 0.5f}) {
        auto& t = gDadosTol;
        t.gFf1 = t.gFf2 = t.gFp1 = t.gFp2 = t.gDesvioTotalFlanco1 = t.gDesvioTotalFlanco2 = deixado;
        sCalculaResultTol(-1, -1);
        EXPECT_EQ(gDadosAjuste.gJogoMin, minimo) << "deviations left at " << deixado;
        EXPECT_EQ(gDadosAjuste.gJogoMax, maximo) << "deviations left at " << deixado;
    }
}

TEST_F(Dimensoes, OneWheelAnalysisFillsWheelOneOnly)
{
    test::carregaParHelicoidal();
    gModulo = "agm";
    gOpcoes.gOpcaoAGM = 0;
    gDadosTol.gQualidade = 7;
    const SeriesTsn s = sCalculaResultTol(-1, -1);
    EXPECT_EQ(s.s1, 4);
    EXPECT_EQ(s.s2, -1);
    const TextosResultTol t = sPreencheResultTol();
    EXPECT_TRUE(t.umaRoda);
    EXPECT_EQ(t.roda1[8], "---");
    EXPECT_EQ(t.roda1[9], "---");
}

// The opening of the window: a stored first "Aa" entry (position 0) is not
// told apart from none, so the list comes back at its second entry; "Padrão"
// brings both series back to the quality's default after a choice by hand.
TEST_F(Dimensoes, OpeningAndDefaultButton)
{
    test::carregaParHelicoidal();
    gDadosTol.gQualidade = 8;
    ASSERT_EQ(sCalculaGeometria(gGeo.gAnguloHelice, gGeo.gAnguloPressao).saida, SaidaGeometria::Completa);
    gDadosTol.gSerieAa = 0;
    AberturaResultTol a = sAbreResultTol();
    EXPECT_EQ(a.graus, (std::array<int, 4>{7, 8, 9, 10}));
    EXPECT_EQ(a.posicaoAa, 1);
    EXPECT_EQ(gDadosTol.gClasseIso, 8);
    EXPECT_GT(gDadosTol.gTolDiamCabeca1, 0);  // the tip tolerances before the clearances
    gDadosTol.gSerieAa = 3;
    a = sAbreResultTol();
    EXPECT_EQ(a.posicaoAa, 3);
    EXPECT_EQ(gDadosTol.gClasseIso, 10);

    sEscolheSerieTsn(1, 29);
    sEscolheSerieTsn(2, 22);
    EXPECT_EQ(sCalculaResultTol(-1, -1).s2, 1);
    a = sPadraoResultTol();
    EXPECT_EQ(a.posicaoAa, 1);
    EXPECT_EQ(a.series.s1, 5);
    EXPECT_EQ(a.series.s2, 5);
    EXPECT_EQ(gDadosTol.gClasseTolerancia1, 26);
    EXPECT_EQ(gDadosProjeto[287], "26");
    EXPECT_EQ(gDadosProjeto[288], "1");
}

// The centre-distance row of a pinion and rack: the caption of "cgc"; the rack
// diameter's tolerance of the gear train, and the backlash groups it hides.
TEST_F(Dimensoes, RackRowsByModule)
{
    test::carregaParHelicoidal();
    EXPECT_EQ(fLayoutResultTol().legendaAa, "Tolerância da distâncias entre centros");
    gPastas.gSetupCGC[7] = "1";
    EXPECT_EQ(fLayoutResultTol().legendaAa, "Tolerância da dist entre o centro da roda à LR da crem.");
    gModulo = "jdr";
    gDadosJogo.gTipoTrem = 6;
    gGeo.gDiamCremalheira = 1000;
    gGeo.gJogoZeroRack = 0;
    LayoutResultTol l = fLayoutResultTol();
    // (0.45 * 1000^(1/3) + 1) * 16 / 2000 = 0.044 mm
    EXPECT_NEAR(gDadosTol.gTolDiamCremalheira, (0.45 * std::pow(1000.0, 0.333333) + 1) * 0.008, 1e-6);
    EXPECT_EQ(l.textoAa, "±0.044");
    EXPECT_EQ(l.simboloAa, "AdC");
    EXPECT_TRUE(l.ocultaJogoServico);
    EXPECT_FALSE(l.ocultaAaEJogo);
    gGeo.gJogoZeroRack = -1;
    EXPECT_TRUE(fLayoutResultTol().ocultaAaEJogo);
}

// The fit window closed without OK computes the results again from what it
// put back, also before any pair was given (no teeth: the span count is not
// a number and takes no whole value; run under the sanitizers).
TEST_F(Dimensoes, NoPairYetComputesWithoutAFault)
{
    gModulo = "cgc";
    gDadosTol.gQualidade = 8;
    sCalculaResultTol(-1, -1);
    EXPECT_EQ(gGeo.gNumDentes1, 0);
}

} // namespace
