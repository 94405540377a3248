// The geometric analysis in the core: the configuration file held within its
// ranges, the module bounds stored by the OKs from the data in force, the
// limits of the measurement dialogs against their formulas, and gears whose
// measurements are computed from a known geometry, recovered by the option
// search as the first option and computed again from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/analysis/AnalysisInputs.h"
#include "core/analysis/AnalysisSetup.h"
#include "core/analysis/AnalysisTable.h"
#include "core/workflow/ProvisionalState.h"
#include "core/measurements/SpanTeethBoxes.h"
#include "core/math/AnalysisOptions.h"
#include "core/math/Involute.h"
#include "core/numeric/NumberText.h"
#include "core/platform/Files.h"
#include "core/state/ProgramState.h"
#include "support/NavigationRecording.h"
#include "support/Recording.h"

using namespace zarv;
using namespace zarv::analysis;

namespace {

constexpr double kPiAnalysis = 3.141592654;
constexpr double kGrauAnalysis = kPiAnalysis / 180;

TEST(AnalysisSetup, EveryLineIsHeldWithinItsRange)
{
    test::TestEnvironment env;
    struct Caso {
        std::array<std::string, 7> lido, esperado;
        bool valido;
    };
    const Caso casos[] = {
        {{"1", "0", "0", "2", "1", "0", "0"}, {"1", "0", "0", "2", "1", "0", "0"}, true},
        {{"0", "1", "3", "3", "2", "1", "1"}, {"0", "1", "3", "3", "2", "1", "1"}, true},
        {{"5", "-1", "7", "9", "3", "2", "4"}, {"1", "0", "3", "3", "2", "1", "1"}, false},
        {{"x", "", " ", "1.5e9", "abc", "-3", "1"}, {"1", "0", "0", "3", "1", "0", "1"}, false},
    };
    for (const Caso& c : casos) {
        auto linhas = c.lido;
        EXPECT_EQ(fCorrigeLinhasSetupAGM(linhas), c.valido);
        EXPECT_EQ(linhas, c.esperado);
    }
}

TEST(AnalysisSetup, OkStoresTheOptionsWritesTheFileAndResetsTheBox)
{
    test::TestEnvironment env;
    test::NavigationScope nav;
    ConfigAGM c;
    c.funcao = 0;
    c.sistema = 1;
    c.modifHelice = 2;
    sOkAGMFuncao(c);
    EXPECT_EQ(gOpcoes.gOpcaoAGM, 0);
    EXPECT_EQ(gGeo.gSistemaAGM, 1);
    EXPECT_EQ(gDadosProjeto[114], "0");
    EXPECT_EQ(gDadosProjeto[168], "1");
    const auto linhas = platform::readLines(caminhoSetupAGM());
    ASSERT_TRUE(linhas);
    EXPECT_EQ(*linhas, (std::vector<std::string>{"0", "1", "2", "2", "1", "0", "0"}));
    EXPECT_EQ(configAtualAGM(), c);
    EXPECT_EQ(nav.ctl("frmAGM", "lblCxDados", 0).caption, "Barra de Status");
    EXPECT_EQ(nav.ctl("frmAGM", "cmdAGMAltera", 0).enabled, true);
    EXPECT_EQ(nav.ctl("frmAGM", "cmdAGMAltera", 5).enabled, false);
}

// The limits of the measurement dialogs at the values worked out by hand.
TEST(AnalysisInputs, LimitsOfTheMeasurementDialogs)
{
    test::TestEnvironment env;
    gModulo = "agm";
    gOpcoes.gOpcaoAGM = 0;
    gGeo.gNumDentes1 = 20;
    gGeo.gAnguloHelice = 0.3f;
    Limites l = fLimitesDiamHel();
    EXPECT_EQ(l.inferior, 11);
    EXPECT_EQ(l.superior, 1745);

    gGeo.gAnguloHelice = 0;
    gGeo.gKMedido = 3;
    const auto w = dialogs::fFaixaWkAGM();
    EXPECT_NEAR(w.inferior, 3.61, 1e-9);
    EXPECT_NEAR(w.superior, 681.29, 1e-9);

    gGeo.gWk = 21.5f;
    l = fLimitesWkMenos1();
    EXPECT_NEAR(l.inferior, 10.540, 1e-9);
    EXPECT_NEAR(l.superior, 18.064, 1e-9);

    gGeo.gDistCentros = 100;
    gGeo.gWkAGM = 5.5;  // with the smallest module 0.5 of one wheel: a mean of 3
    const LimitesJogo j = fLimitesJogoMedido();
    EXPECT_NEAR(j.inferior, 0.098, 1e-9);
    EXPECT_NEAR(j.superior, 1.002, 1e-9);
    EXPECT_NEAR(j.sugestao, 0.216, 1e-9);
    EXPECT_EQ(fSugestaoQualidAGM(), 6);
    gGeo.gWkAGM = 70.5;
    EXPECT_EQ(fSugestaoQualidAGM(), 12);
    gGeo.gWkAGM = -20;
    EXPECT_EQ(fSugestaoQualidAGM(), 3);

    // Both wheels: z1 = 20, z2 = 40, a = 60, spur.
    gOpcoes.gOpcaoAGM = 1;
    gGeo.gNumDentes2 = 40;
    gGeo.gDistCentros = 60;
    const auto k = dialogs::fLimitesKdentesAGM();
    EXPECT_NEAR(k.mMax, 120 / (60 * std::cos(0.253)), 1e-4);
    EXPECT_NEAR(k.mMin, 60 / (60 / 1.414 + 4), 1e-4);
    EXPECT_EQ(k.kMin, 3);
    EXPECT_EQ(k.kMax, 7);

    // One spur wheel over tips and roots: z1 = 20, mn = 3, x = 0.
    gOpcoes.gOpcaoAGM = 0;
    gGeo.gWk = 22.9813f;
    gGeo.gWkMenos1 = 14.1249f;
    gGeo.gJogoMedido = 0;
    gGeo.gDesloc1 = 1.5f;  // left by another gear: the lower limit takes the shift of these spans
    const Limites c = dialogs::provisional([] { return fLimitesCristas(0); });
    EXPECT_NEAR(c.inferior, 62.382, 0.002);
    EXPECT_NEAR(c.superior, 69.23, 0.06);
    gGeo.gDiamCabeca1 = 66;
    const double s = dialogs::provisional([] { return fLimiteEspCab(0); });
    EXPECT_NEAR(*fSuperiorEspCab(s), 2.084, 0.002);
    gGeo.gDiamCabeca1 = 69;
    EXPECT_NEAR(*fSuperiorEspCab(dialogs::provisional([] { return fLimiteEspCab(0); })), 0.162, 0.002);
}

// Steps 6 to 8 store the module bounds of the search from the values in
// force: reopening the k-1 step after another span does not keep the bound
// of the span entered before.
TEST(AnalysisInputs, TheSearchBoundFollowsTheSpansConfirmed)
{
    test::TestEnvironment env;
    gModulo = "agm";
    gOpcoes.gOpcaoAGM = 0;
    gGeo.gNumDentes1 = 20;
    gGeo.gWkMenos1 = 99;  // left by an earlier gear
    dialogs::sArmazenaKdentes(3);
    EXPECT_EQ(gGeo.gWkAGM, 70);
    EXPECT_EQ(dialogs::fModuloMinimoAGM(), 0.5);
    dialogs::sArmazenaWk(21.5f);
    sOkWkMenos1(15.6f);
    EXPECT_NEAR(gGeo.gWkAGM, (21.5 - 15.6) / kPiAnalysis / 0.7071, 1e-4);
    dialogs::sArmazenaWk(22.9813f);
    sOkWkMenos1(14.1249f);
    EXPECT_NEAR(gGeo.gWkAGM, (22.9813 - 14.1249) / kPiAnalysis / 0.7071, 1e-4);
}

TEST(AnalysisInputs, ZeroModuleDiameterOrTeethAreRefused)
{
    test::TestEnvironment env;
    gModulo = "agm";
    gOpcoes.gOpcaoAGM = 0;
    gGeo.gNumDentes1 = 20;
    gGeo.gWk = 22;
    gGeo.gWkMenos1 = 14;
    EXPECT_FALSE(fRecusaDivisaoAGM(true));
    gGeo.gWkMenos1 = 22;  // no base pitch: module 0
    EXPECT_TRUE(fRecusaDivisaoAGM(true));
    EXPECT_FALSE(fRecusaDivisaoAGM(false));
    gGeo.gAnguloHelice = 0.2f;  // helical without its diameter
    EXPECT_TRUE(fRecusaDivisaoAGM(false));
    EXPECT_FALSE(fRecusaDivisaoAGM(false, false));  // the step that asks for it
    gGeo.gDiamHeliceAGM = 60;
    EXPECT_FALSE(fRecusaDivisaoAGM(false));
    gGeo.gNumDentes1 = 0;
    EXPECT_TRUE(fRecusaDivisaoAGM(false));
    gGeo.gNumDentes1 = 20;
    gOpcoes.gOpcaoAGM = 1;  // pair without a centre distance
    gGeo.gNumDentes2 = 30;
    EXPECT_TRUE(fRecusaDivisaoAGM(false));
}

// ---- a known gear measured and recovered -------------------------------------

// The acceptance index runs to Int(0.2 / precision), the precision held in
// single precision: 0.1, 0.05 and 0.002 fall just below a whole quotient.
TEST(AnalysisTable, AcceptanceIndexMaximumByThePrecision)
{
    test::TestEnvironment env;
    const std::pair<float, int> casos[] = {{0.010f, 20}, {0.005f, 40}, {0.3f, 1}, {0.2f, 1},
                                           {0.1f, 1},    {0.05f, 3},   {0.002f, 99}, {0.0f, 1}};
    for (auto [precisao, maximo] : casos) {
        gGeo.gPrecisaoInstr = precisao;
        EXPECT_EQ(fMaximoRigor(), maximo) << precisao;
    }
}

struct Engrenagem {
    int z1, z2;  // z2 = 0: one wheel
    double mn, alfaGraus, betaGraus, x1, x2, jt;
    int k;
};

double evolvente(double a) { return std::tan(a) - a; }

// The span over k teeth of a wheel of thickness sn at the reference circle.
double vaoAnalysis(double z, double mn, double alfa, double beta, double sn, int k)
{
    const double at = std::atan(std::tan(alfa) / std::cos(beta));
    return std::cos(alfa) * mn * (z * evolvente(at) + (k - 1) * kPiAnalysis + sn / mn);
}

class AnalysisRecovery : public ::testing::TestWithParam<Engrenagem> {
protected:
    test::TestEnvironment env;
    test::NavigationScope nav;
};

TEST_P(AnalysisRecovery, TheKnownGeometryIsTheFirstOptionAndComputesAgain)
{
    const Engrenagem e = GetParam();
    const bool par = e.z2 != 0;
    gModulo = "agm";
    ConfigAGM c;
    c.funcao = par ? 1 : 0;
    sOkAGMFuncao(c);
    const double alfa = e.alfaGraus * kGrauAnalysis, beta = e.betaGraus * kGrauAnalysis, mn = e.mn;
    const double d1 = e.z1 * mn / std::cos(beta), d2 = e.z2 * mn / std::cos(beta);
    const double jn = e.jt * std::cos(beta);
    const double sn1 = mn * (kPiAnalysis / 2 + 2 * e.x1 * std::tan(alfa)) - jn / 2;

    gGeo.gAnguloHelice = static_cast<float>(beta);
    gGeo.gNumDentes1 = static_cast<float>(e.z1);
    gGeo.gNumDentes2 = static_cast<float>(e.z2);
    if (par) {
        const double at = std::atan(std::tan(alfa) / std::cos(beta));
        const double invW = 2 * std::tan(alfa) * (e.x1 + e.x2) / (e.z1 + e.z2) + evolvente(at);
        const double aw = fInvInversa(invW);
        gGeo.gDistCentros = static_cast<float>((d1 + d2) / 2 * std::cos(at) / std::cos(aw));
    }
    if (beta != 0)
        sOkDiamHel(static_cast<float>(d1));  // the helix measured on the reference circle
    gGeo.gLargura1 = 30;
    dialogs::sArmazenaKdentes(static_cast<int16_t>(e.k));
    dialogs::sArmazenaWk(static_cast<float>(vaoAnalysis(e.z1, mn, alfa, beta, sn1, e.k)));
    sOkWkMenos1(static_cast<float>(vaoAnalysis(e.z1, mn, alfa, beta, sn1, e.k - 1)));
    if (par)
        sOkJogoMedido(static_cast<float>(e.jt));
    sOkQualidAGM(7);
    sOkPrecInstr(0.01f);
    const double da1 = d1 + 2 * mn * (1 + e.x1), da2 = d2 + 2 * mn * (1 + e.x2);
    sOkCristas(static_cast<float>(da1), static_cast<float>(da2));
    // Tips without chamfer: the largest tip thickness each wheel admits.
    const float s1 = static_cast<float>(*fSuperiorEspCab(dialogs::provisional([] { return fLimiteEspCab(0); })));
    const float s2 =
        par ? static_cast<float>(*fSuperiorEspCab(dialogs::provisional([] { return fLimiteEspCab(1); }))) : 0.0f;
    sOkEspCab(s1, s2);
    const double df1 = d1 - 2 * mn * (1.25 - e.x1), df2 = d2 - 2 * mn * (1.25 - e.x2);
    nav.clear();
    sOkRaizes(static_cast<float>(df1), static_cast<float>(df2));
    EXPECT_EQ(nav.shown(), std::vector<std::string>{"frmResultAGM"});

    auto linhas = fLinhasTabelaAGM();
    sOrdenaLinhasAGM(linhas, 8);
    const LinhaTabelaAGM& primeira = linhas.front();
    EXPECT_NEAR(primeira.anguloPressao, alfa, 1e-6);
    EXPECT_FLOAT_EQ(primeira.modulo, static_cast<float>(mn));
    EXPECT_EQ(primeira.icone, kIconeOk);
    EXPECT_EQ(primeira.celulas[8], "0.000");
    EXPECT_NEAR(primeira.x1, e.x1, 2e-3);
    if (par) {
        EXPECT_NEAR(primeira.x2, e.x2, 2e-3);
    }
    EXPECT_NEAR(primeira.anguloHelice, beta, 1e-5);
    ASSERT_EQ(fEscolheLinhaAGM(primeira, false), EscolhaAGM::Valida);

    std::optional<std::string> helice;
    if (beta != 0) {
        const AjusteHeliceAGM a = fAjusteHeliceAGM(primeira);
        EXPECT_LT(a.minimo, e.betaGraus);
        EXPECT_GT(a.maximo, e.betaGraus);
        helice = fAnguloAjusteAGM(a, a.posicao);
    }
    ASSERT_TRUE(sConfirmaOpcaoAGM(primeira, helice));
    EXPECT_FLOAT_EQ(gGeo.gModuloNormal, static_cast<float>(mn));
    EXPECT_NEAR(gGeo.gValorOpcaoAGM, alfa, 1e-6);
    EXPECT_NEAR(gGeo.gAnguloHeliceAGM, beta, 1e-5);
    EXPECT_NEAR(gGeo.gDesloc1, e.x1, 2e-3);
    EXPECT_NEAR(gGeo.gDiamRef1, d1, 0.01);
    EXPECT_EQ(nav.ctl("frmAGM", "lblOpcSelecionada", 0).caption, num::formatMask(mn, "#0.000"));
    EXPECT_EQ(gEstado.gJanelaResultado, "4");
}

// Both wheels, z 20/40, a 91.42, spans W3 23.597 / W2 14.741, jt 0.1, tips
// 67.8/127.2 with lands of 1, roots 54.3/113.7; the 20-degree row of the
// standard modules (3.000) shows Sn2 5.049. The chosen option works with the
// shifts and thicknesses the grid shows: wheel 2's usable tip worked by hand
// from Sn2 5.049 (tip angle 56 degrees) is 126.17572 (5.04929, the unrounded
// thickness, gives 126.1754).
TEST(AnalysisTable, ChosenOptionWorksWithTheThicknessesTheGridShows)
{
    test::TestEnvironment env;
    test::NavigationScope nav;
    gModulo = "agm";
    ConfigAGM c;
    c.funcao = 1;
    sOkAGMFuncao(c);
    gGeo.gAnguloHelice = 0;
    gGeo.gNumDentes1 = 20;
    gGeo.gNumDentes2 = 40;
    gGeo.gDistCentros = 91.42f;
    gGeo.gLargura1 = 30;
    dialogs::sArmazenaKdentes(3);
    dialogs::sArmazenaWk(23.597f);
    sOkWkMenos1(14.741f);
    sOkJogoMedido(0.1f);
    sOkQualidAGM(8);
    sOkPrecInstr(0.01f);
    sOkCristas(67.8f, 127.2f);
    sOkEspCab(1.0f, 1.0f);
    sOkRaizes(54.3f, 113.7f);

    const auto linhas = fLinhasTabelaAGM();
    const auto vinte = std::find_if(linhas.begin(), linhas.end(), [](const LinhaTabelaAGM& l) {
        return std::fabs(l.anguloPressao - 20 * kGrauAnalysis) < 1e-6;
    });
    ASSERT_NE(vinte, linhas.end());
    ASSERT_EQ(vinte->celulas[2], "3.000");
    ASSERT_EQ(vinte->celulas[6], "5.049");
    ASSERT_NE(vinte->sn2, 5.049f);  // the row's own value has more digits
    ASSERT_EQ(fEscolheLinhaAGM(*vinte, false), EscolhaAGM::Valida);
    ASSERT_TRUE(sConfirmaOpcaoAGM(*vinte, std::nullopt));
    EXPECT_EQ(gGeo.gEspessura2, 5.049f);
    EXPECT_EQ(gGeo.gEspessura1, static_cast<float>(num::parseNumber(vinte->celulas[5])));
    EXPECT_EQ(gGeo.gDesloc1, static_cast<float>(num::parseNumber(vinte->celulas[3])));
    EXPECT_EQ(gGeo.gDesloc2, static_cast<float>(num::parseNumber(vinte->celulas[4])));
    EXPECT_NEAR(gGeo.gAngCabeca2 * 180 / kPiAnalysis, 56, 1e-4);
    EXPECT_NEAR(gGeo.gDiamUtilCab2, 126.17572, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Gears, AnalysisRecovery,
                         ::testing::Values(Engrenagem{20, 0, 3, 20, 0, 0, 0, 0, 3},
                                           Engrenagem{31, 0, 2.5, 20, 0, 0.3, 0, 0, 4},
                                           Engrenagem{24, 0, 2, 20, 15, 0.1, 0, 0, 4},
                                           Engrenagem{20, 40, 3, 20, 0, 0.2, 0.1, 0.1, 3},
                                           Engrenagem{18, 35, 4, 20, 12, 0.3, -0.1, 0.15, 3}));

} // namespace
