// The pair of the load-capacity module without its windows: the recommended
// quality range, the strength pre-design of the centre distance (against a
// hand calculation), the tooth-sum searches of its limits, the suggested
// quality, the OK of the centre distance; the options of the numbers of
// teeth, their split corrections, default and previous pair; the limits,
// suggestion and OK of the profile shift.
#include <gtest/gtest.h>

#include <cmath>

#include "core/workflow/DialogFrame.h"
#include "core/loadcap/GeometriaCCC.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "support/LoadCapacityPair.h"
#include "support/Recording.h"

using namespace zarv;
using namespace zarv::dialogs;

namespace {

// The load-capacity pair of the contact-width tests (20 / 80 teeth, mn 3,
// spur, 10 kW at 1450 rpm, sigma Hlim 1400) with the pre-design factor K.
// The limit stresses and ZE are set by hand: these are unit tests of the
// readers of the hardness and limit-stress steps.
void parGeometriaCCC(float k = 1.0f)
{
    test::loadCapacityPair(10, 1400);
    gEntCap.gPreDistCentros = k;
}

std::string m3GeometriaCCC(double v) { return num::formatMask(v, "0.000"); }

} // namespace

TEST(CentreDistanceQuality, RecommendedRangeByFunctionAndTestGroup)
{
    test::TestEnvironment env;
    struct Caso {
        const char *funcao, *ensaio;
        int inf, sup;
    };
    const Caso casos[] = {
        {"0", "0", 3, 8},  {"0", "1", 3, 10}, {"0", "2", 4, 10}, {"1", "2", 3, 11}, {"2", "0", 3, 12},
        {"2", "7", 3, 12}, {"3", "0", 3, 8},  {"3", "1", 4, 8},  {"3", "2", 5, 8},
        // Outside the table: what the caller held stays.
        {"0", "5", 0, 0},  {"3", "", 0, 0},  {"4", "0", 0, 0},  {"", "", 0, 0},
    };
    for (const Caso& c : casos) {
        gPastas.gSetup[11] = c.funcao;
        gPastas.gSetup[12] = c.ensaio;
        uint8_t inf = 0, sup = 0;
        sLimitesQualid(inf, sup);
        EXPECT_EQ(inf, c.inf) << c.funcao << "/" << c.ensaio;
        EXPECT_EQ(sup, c.sup) << c.funcao << "/" << c.ensaio;
    }
}

// A_F = 1317144 * 1 * 10 * 1.4 * 5 * K / (400 * YN * 1450 * 9) with YN = e^((6.477121 - lg) / 2.703423)
// at lg = log10(87000); A_H = 1.1 * 2 sqrt(1 / sin 40) * 189.8 * 574 sqrt(125 * 10 / (1450 * 3 * 4)) /
// (1400 * ZN); a_u = 5 * 3 / sin^2 20 = 128.229.
TEST(CentreDistanceQuality, PreDesignAgainstHandCalculation)
{
    test::TestEnvironment env;
    parGeometriaCCC(1.2f);
    const PreProjetoDistCent p = fPreProjetoDistCent();
    ASSERT_TRUE(p.valido);
    EXPECT_NEAR(p.lg, 4.939519, 1e-5);
    const double yN = std::exp((6.477121 - 4.939519) / 2.703423);
    EXPECT_NEAR(p.fatorVida, yN, 1e-5);
    EXPECT_NEAR(p.distFlexao, 92200080 * 1.2 / (400 * yN * 1450 * 9), 1e-3);
    const double zH = 2 * std::sqrt(1 / std::sin(2 * 0.3490659));
    EXPECT_NEAR(p.distPressao, 1.1 * zH * 189.8 * 574 * std::sqrt(1250.0 / 17400) / (1400 * p.zN), 2e-3);
    EXPECT_NEAR(p.distPenetracao, 128.229, 1e-3);
    // The smaller strength distance, at least a_u, times K once more.
    EXPECT_NEAR(p.sugestao, 128.229 * 1.2, 2e-3);
    EXPECT_EQ(p.recobrimento, 0);
    EXPECT_EQ(p.yBeta, 1);
    // The pre-design keeps the program-wide life values as they were.
    EXPECT_EQ(gResCap.gYNTEstatico1, 0);
}

TEST(CentreDistanceQuality, HelixFactorBothSidesOfHalfARadian)
{
    test::TestEnvironment env;
    parGeometriaCCC();
    struct Caso {
        float beta;
        double recobrimento, yBeta;
    };
    const Caso casos[] = {
        {0.2f, 4.6 * std::sin(0.2), 1 - 4.6 * std::sin(0.2) * 0.2 / 2.1},  // eps beta below 1
        {0.5f, 1, 1 - 0.5 / 2.1},
        {0.6f, 1, 0.75},
    };
    for (const Caso& c : casos) {
        gGeo.gAnguloHelice = c.beta;
        const PreProjetoDistCent p = fPreProjetoDistCent();
        EXPECT_NEAR(p.recobrimento, c.recobrimento, 1e-6) << c.beta;
        EXPECT_NEAR(p.yBeta, c.yBeta, 1e-6) << c.beta;
    }
}

// Tooth sum 20 of mn 3: the lowest sum of shifts -0.6 leaves no real working
// angle (inv 20 deg < 1.2 tan 20 / 20), so a_lo = 30 cos 20 = 28.19, rounded
// and plus 0.01.
TEST(CentreDistanceQuality, RangeOfOneToothSum)
{
    test::TestEnvironment env;
    parGeometriaCCC();
    const FaixaDistCent f = sCalculaDistCentAux(20, 3);
    EXPECT_NEAR(f.inferior, 28.20, 1e-4);
    // The highest: sum of shifts 2, rounded down to 0.01 less 0.01.
    const double alfaW = f.alfaWSuperior;
    EXPECT_NEAR(std::tan(alfaW) - alfaW, std::tan(0.3490659) - 0.3490659 + 4 * std::tan(0.3490659) / 20, 1e-7);
    EXPECT_NEAR(f.superior, std::floor(100 * 30 * std::cos(0.3490659) / std::cos(alfaW)) / 100 - 0.01, 1e-4);
}

TEST(CentreDistanceQuality, LimitsAndSuggestionOfTheSearches)
{
    test::TestEnvironment env;
    parGeometriaCCC();
    LimitesDistCent l = sLimitesDistCent();
    ASSERT_EQ(l.estado, EstadoDistCent::Ok);
    // Lowest: the first tooth number 4 with u = 4 gives the sum 20.
    EXPECT_NEAR(l.inferior, 28.20, 1e-4);
    // Highest: a_max = rnd(1e6 * 5 / 1450) = 3448 allows z1 = 459, lowered to 350 / 4 = 87.5,
    // which rounds to 88 (half to even): the sum 440 is the first admissible one.
    const CandidatoDistCent c440 = fCandidatoDistCent(440);
    ASSERT_TRUE(c440.admissivel);
    EXPECT_EQ(l.superior, c440.faixa.superior);
    // Suggestion: the candidate nearest to s0 = a_u = 128.229 (sum 85 or 86).
    EXPECT_NEAR(l.sugestao, 128.229, 1.5);
    EXPECT_GE(l.sugestao, l.inferior);
    EXPECT_LE(l.sugestao, l.superior);

    // u = 0.5: the least tooth number is rnd(4 / 0.5) = 8, so the lowest sum is 12.
    gGeo.gRelacao = 0.5f;
    l = sLimitesDistCent();
    EXPECT_EQ(l.inferior, fCandidatoDistCent(12).faixa.inferior);
}

// No tooth sum can reach an admissible distance (mn 0.005: the range of every sum is
// narrower than its 0.01 mm roundings), or the pre-design has no finite value: no
// limits of 5000 are offered, the state says why.
TEST(CentreDistanceQuality, NoCandidateAndMissingInputs)
{
    test::TestEnvironment env;
    parGeometriaCCC();
    gGeo.gModuloNormal = 0.005f;
    LimitesDistCent l = sLimitesDistCent();
    EXPECT_EQ(l.estado, EstadoDistCent::SemCandidato);
    EXPECT_LE(l.avaliacoes, 2 * 32767);  // the search ends at the largest 16-bit tooth sum
    parGeometriaCCC();
    gEntCap.gSigmaFlim1 = 0;  // the bending limit stress not entered yet
    EXPECT_EQ(sLimitesDistCent().estado, EstadoDistCent::DadosIncompletos);
    parGeometriaCCC();
    gEntCap.gRotacaoMotora = 0;
    EXPECT_EQ(sLimitesDistCent().estado, EstadoDistCent::DadosIncompletos);
    parGeometriaCCC();
    gGeo.gRelacao = 1e-9f;  // a ratio whose least tooth number passes every 16-bit sum
    EXPECT_EQ(sLimitesDistCent().estado, EstadoDistCent::SemCandidato);
    // A ratio near the single's range: z1 u lies beyond every tooth sum (and
    // beyond every integer), so no sum is examined.
    parGeometriaCCC();
    gGeo.gRelacao = 1e30f;
    l = sLimitesDistCent();
    EXPECT_EQ(l.estado, EstadoDistCent::SemCandidato);
    EXPECT_EQ(l.avaliacoes, 0);
}

TEST(CentreDistanceQuality, SuggestedQualityWithinTheSlider)
{
    test::TestEnvironment env;
    parGeometriaCCC();
    struct Caso {
        double n1, a, u;
        int q;
    };
    const Caso casos[] = {
        {1500, 200, 3, 6},     // 75000^0.4 / 16 = 5.57
        {1500, 400, 1, 3},     // 300000^0.4 / 16 = 9.69: grade 2 lies below the slider, which takes 3
        {10000, 1000, 1, 3},   // high pitch-line speed
        {1, 10, 9, 12},        // slow: 12 - 1/16 rounds to 12
    };
    for (const Caso& c : casos) {
        gEntCap.gRotacaoMotora = c.n1;
        gGeo.gRelacao = static_cast<float>(c.u);
        EXPECT_EQ(fQualidadeSugeridaDistCent(c.a), c.q) << c.n1 << " " << c.a;
    }
}

TEST(CentreDistanceQuality, OkStoresDistanceQualityToleranceAndText)
{
    test::TestEnvironment env;
    parGeometriaCCC();
    gPastas.gSetup[12] = "2";
    PreProjetoDistCent pre;
    pre.recobrimento = 0.5f;
    pre.fatorVida = 1.7f;
    pre.zN = 1.6f;
    pre.zNEstatico = 1.3f;
    EXPECT_EQ(sAplicaDistCent(125, 7, pre), "125.000 / Q7");
    EXPECT_EQ(gGeo.gDistCentros, 125);
    EXPECT_EQ(gDadosTol.gQualidade, 7);
    EXPECT_EQ(gDadosTol.gQualidadeTolerancia, 7);
    EXPECT_EQ(gDadosTol.gClasseIso, 8);
    EXPECT_FLOAT_EQ(gDadosAjuste.gAfastDistCentros, 0.0315f);  // IT8 at D 146.97: 63 um
    EXPECT_EQ(gDadosTol.gTextoQualidade, "125.000 / Q7");
    EXPECT_EQ(gEntCap.gGrupoFuncao, 2);
    EXPECT_EQ(gDadosProjeto[64], "125");
    EXPECT_EQ(gDadosProjeto[145], "7");
    EXPECT_EQ(gGeo.gRecobrimentoHelice, 0.5f);
    EXPECT_EQ(gEntCap.gFatorVidaSug, 1.7f);
    EXPECT_EQ(gEntCap.gInclinacaoVidaSug, 1.6f);
    EXPECT_EQ(gEntCap.gEstaticoVidaSug, 1.3f);
    EXPECT_EQ(sAplicaDistCent(98.5f, 10, pre), "98.500 / Q10");
    EXPECT_EQ(gDadosTol.gClasseIso, 9);
}

// --- numbers of teeth ---------------------------------------------------------------

TEST(NumbersOfTeeth, SplitCorrections)
{
    struct Caso {
        float soma, x1;
        float x1Fim, x2Fim;
        bool corrigida, admissivel;
    };
    const Caso casos[] = {
        {1.8f, 0.5f, 0.8f, 1.0f, true, true},     // x2 1.3: its 0.3 moves to x1
        {2.3f, 0.8f, 1.3f, 1.0f, true, false},    // x1 ends above 1.2: skipped
        {0.4f, 0.3f, 0.3f, 0.1f, false, true},
        {1.5f, 1.5f, 1.2f, 0.3f, true, true},     // x1 capped
        {-1.0f, -0.2f, -0.4f, -0.6f, true, true}, // x2 -0.8 raised to -0.6
        {1.8f, 1.2f, 1.2f, 0.6f, false, true},    // the bounds themselves are accepted
        {0.0f, 0.6f, 0.6f, -0.6f, false, true},
    };
    for (const Caso& c : casos) {
        const DivisaoDesloc d = fCorrigeDivisao(c.soma, c.x1);
        EXPECT_NEAR(d.x1, c.x1Fim, 1e-6) << c.soma << " " << c.x1;
        EXPECT_NEAR(d.x2, c.x2Fim, 1e-6) << c.soma << " " << c.x1;
        EXPECT_EQ(d.corrigida, c.corrigida) << c.soma << " " << c.x1;
        EXPECT_EQ(d.admissivel, c.admissivel) << c.soma << " " << c.x1;
    }
}

// 20 / 80 teeth at 150 mm: the sum 100 has no shift; the options run from
// large to small sums of shifts with growing numbers of teeth, each pair once,
// and the option with the sum nearest to 0 is the default.
TEST(NumbersOfTeeth, OptionsForTheCentreDistance)
{
    test::TestEnvironment env;
    parGeometriaCCC();
    gEntCap.gRodaMotoraMaior = -1;
    gGeo.gDistCentros = 150;
    const GeometriaPar antes = gGeo;
    const OpcoesNumDentes t = sNumDentes();
    EXPECT_EQ(gGeo.gSomaDentes, antes.gSomaDentes);  // the searches leave no trace
    EXPECT_EQ(gGeo.gNumDentesVirtual1, antes.gNumDentesVirtual1);
    ASSERT_GE(t.opcoes.size(), 3u);
    EXPECT_LE(t.opcoes.size(), 10u);
    EXPECT_EQ(t.solucoesFalhas, 0);
    int padroes = 0;
    for (std::size_t i = 0; i < t.opcoes.size(); ++i) {
        const OpcaoNumDentes& o = t.opcoes[i];
        padroes += o.bandeira == BandeiraNumDentes::Padrao;
        EXPECT_GE(o.x1, -0.6f);
        EXPECT_LE(o.x2, 1.2f);
        EXPECT_EQ(o.textoErro, num::formatMask(o.zMaior / o.zMenor - 4.0f, "0.000000"));
        if (i > 0) {
            EXPECT_GE(o.zMenor + o.zMaior, t.opcoes[i - 1].zMenor + t.opcoes[i - 1].zMaior);
            EXPECT_LT(o.somaX, t.opcoes[i - 1].somaX);
            EXPECT_FALSE(o.zMenor == t.opcoes[i - 1].zMenor && o.zMaior == t.opcoes[i - 1].zMaior);
        }
    }
    EXPECT_EQ(padroes, 1);
    const OpcaoNumDentes& d = t.opcoes[static_cast<std::size_t>(t.padrao - 1)];
    EXPECT_EQ(d.textoZT, "020");
    EXPECT_EQ(d.textoZG, "080");
    EXPECT_EQ(d.textoSoma, "0.000");
    EXPECT_EQ(d.textoErro, "0.000000");
}

// The driving wheel is the larger one (u = 0.5, u_p = 2): the smaller wheel is
// shown under "zG" with its factor under "xG"; choosing the row gives the
// driving wheel the larger number.
TEST(NumbersOfTeeth, DrivingWheelLargerAndChoice)
{
    test::TestEnvironment env;
    parGeometriaCCC();
    gGeo.gRelacao = 0.5f;
    gGeo.gRelacaoPar = 2;
    gEntCap.gRodaMotoraMaior = 0;
    gEntCap.gRodaMotoraMenor = -1;
    gGeo.gDistCentros = 90;  // 60 teeth without shift
    const OpcoesNumDentes t = sNumDentes();
    ASSERT_GT(t.padrao, 0);
    const OpcaoNumDentes& o = t.opcoes[static_cast<std::size_t>(t.padrao - 1)];
    EXPECT_EQ(o.textoZT, num::formatMask(o.zMaior, "000"));
    EXPECT_EQ(o.textoXG, m3GeometriaCCC(o.x1));
    sEscolheNumDentes(o);
    EXPECT_EQ(gGeo.gNumDentes1, o.zMaior);
    EXPECT_EQ(gGeo.gNumDentes2, o.zMenor);
    EXPECT_LT(gGeo.gRelacao, 1);
    EXPECT_GT(gGeo.gRelacaoPar, 1);
    EXPECT_EQ(gGeo.gDesloc1, static_cast<float>(num::parseNumber(o.textoXT)));
    EXPECT_EQ(gDadosProjeto[131], num::generalText(o.zMaior));
    EXPECT_EQ(gDadosProjeto[210], slotText(gGeo.gRelacao));
    EXPECT_EQ(gDadosProjeto[161], slotText(gGeo.gRelacaoPar));
}

TEST(NumbersOfTeeth, NoPairForTheCentreDistance)
{
    test::TestEnvironment env;
    parGeometriaCCC();
    gGeo.gDistCentros = 5;  // not even 4 + 4 teeth of mn 3 fit
    const OpcoesNumDentes t = sNumDentes();
    EXPECT_TRUE(t.opcoes.empty());
    EXPECT_EQ(t.padrao, 0);
}

TEST(NumbersOfTeeth, PreviousPair)
{
    test::TestEnvironment env;
    parGeometriaCCC();
    EXPECT_FALSE(fNumDentesPrevio());
    gDadosProjeto[131] = "7";
    gDadosProjeto[132] = "53";
    EXPECT_EQ(*fNumDentesPrevio(), "007 / 053");
    EXPECT_EQ(gDadosProjeto[131], "7");  // showing it changes no slot
    OpcoesNumDentes t;
    OpcaoNumDentes o;
    o.textoZT = "007";
    o.textoZG = "053";
    t.opcoes.push_back(o);
    EXPECT_TRUE(fNumDentesPrevioNaTabela(*fNumDentesPrevio(), t));
    gDadosProjeto[132] = "1053";  // four digits never match a row
    t.opcoes[0].textoZG = "1053";
    EXPECT_FALSE(fNumDentesPrevioNaTabela(*fNumDentesPrevio(), t));

    gDadosProjeto[132] = "53";
    gEntCap.gRodaMotoraMaior = -1;
    gGeo.gDesloc1 = 0.3f;
    gGeo.gDesloc2 = -0.1f;
    gGeo.gRelacao = 9;
    sNumDentesPrevio();
    EXPECT_EQ(gGeo.gNumDentes1, 7);
    EXPECT_EQ(gGeo.gNumDentes2, 53);
    EXPECT_FLOAT_EQ(gGeo.gSomaDesloc, 0.2f);
    EXPECT_FLOAT_EQ(gGeo.gRelacaoPar, 53.0f / 7);
    EXPECT_EQ(gGeo.gRelacao, 9);  // left as it stood
}

// Row 1 of the data box after a pair is chosen or taken back: zG / zT as
// the two single-precision numbers of teeth give it, the value gRelacao
// keeps and the opening shows again. A quotient worked out in double
// precision shows other sixth decimals once the ratio is large (10 / 364
// teeth showed "36.400000" live and "36.400002" reopened).
TEST(NumbersOfTeeth, RatioRowAsTheSingleQuotient)
{
    struct CasoRelacaoDentes {
        const char* zT;
        const char* zG;
        const char* linha;
    };
    const CasoRelacaoDentes casos[] = {
        {"010", "364", "36.400002"},
        {"003", "100", "33.333332"},
        {"007", "999", "142.714279"},
        {"020", "080", "4.000000"},
        {"053", "007", "0.132075"},  // the driving wheel the larger
    };
    for (const CasoRelacaoDentes& c : casos) {
        SCOPED_TRACE(std::string(c.zT) + " / " + c.zG);
        test::TestEnvironment env;
        parGeometriaCCC();
        gGeo.gRelacao = 36.2517f;  // as the ratio step left it
        OpcaoNumDentes o;
        o.textoZT = c.zT;
        o.textoZG = c.zG;
        o.textoSoma = o.textoXT = o.textoXG = "0.000";
        sEscolheNumDentes(o);
        EXPECT_EQ(fTextoRelacaoDentes(), c.linha);
        EXPECT_EQ(num::formatMask(gGeo.gRelacao, "#0.000000"), c.linha);  // what the opening shows

        // "Prévio" leaves gRelacao, and shows the pair's quotient all the same.
        gGeo.gRelacao = 36.2517f;
        gGeo.gNumDentes1 = gGeo.gNumDentes2 = 0;
        gDadosProjeto[131] = c.zT;
        gDadosProjeto[132] = c.zG;
        sNumDentesPrevio();
        EXPECT_EQ(fTextoRelacaoDentes(), c.linha);
    }
}

// --- profile shift ------------------------------------------------------------------------

TEST(ProfileShiftChoice, LimitsBySum)
{
    test::TestEnvironment env;
    parGeometriaCCC();
    struct Caso {
        float soma;
        const char *inferior, *superior;
    };
    const Caso casos[] = {
        {0.5f, "-1.200", "1.700"}, {-2, "-1.200", "-0.800"}, {5, "2.000", "3.000"},
        {7, "4.000", "4.000"},     {3.003f, "0.000", "3.000"},
    };
    for (const Caso& c : casos) {
        const LimitesDesloc l = fLimitesDesloc(c.soma);
        EXPECT_EQ(m3GeometriaCCC(l.inferior), c.inferior) << c.soma;
        EXPECT_EQ(m3GeometriaCCC(l.superior), c.superior) << c.soma;
        EXPECT_GE(l.sugestao, l.inferior) << c.soma;
        EXPECT_LE(l.sugestao, l.superior) << c.soma;
    }
}

// The suggestion is held within the limits as shown: with 10 / 100 teeth and the
// sum -2.046 the upper limit -0.846 is shown as -0.850, and the split proposes far
// more: the suggestion is the shown limit, which its own check accepts.
TEST(ProfileShiftChoice, SuggestionNeverRefusedByItsOwnCheck)
{
    test::TestEnvironment env;
    parGeometriaCCC();
    gGeo.gNumDentes1 = 10;
    gGeo.gNumDentes2 = 100;
    for (float soma : {-2.046f, 0.054f, -3.5f, 2.5f, 8.0f}) {
        const LimitesDesloc l = fLimitesDesloc(soma);
        const auto shown = showLimits(l.inferior, l.superior, "0.000");
        EXPECT_TRUE(withinDisplayedLimits(shown.lower, shown.upper, m3GeometriaCCC(l.sugestao))) << soma;
    }
    EXPECT_EQ(m3GeometriaCCC(fLimitesDesloc(-2.046f).superior), "-0.850");
    EXPECT_EQ(m3GeometriaCCC(fLimitesDesloc(-2.046f).sugestao), "-0.850");
}

TEST(ProfileShiftChoice, SumOfTheCentreDistance)
{
    test::TestEnvironment env;
    parGeometriaCCC();
    gGeo.gNumDentes1 = 20;
    gGeo.gNumDentes2 = 80;
    gGeo.gDistCentros = 150;
    EXPECT_NEAR(sCalculaSomaX().somaX, 0, 1e-4);
    gGeo.gDistCentros = 152;
    const SomaXCCC s = sCalculaSomaX();
    const double c = 100 * 3 * std::cos(0.3490659) / (2 * 152);
    const double aw = std::acos(c);
    EXPECT_NEAR(s.somaX, 100 * ((std::tan(aw) - aw) - (std::tan(0.3490659) - 0.3490659)) / (2 * std::tan(0.3490659)),
                1e-4);
    EXPECT_EQ(s.somaDentes, 100);
    gPastas.gSetup[19] = "1";  // pinion and rack: the sum is 0
    EXPECT_EQ(fLimitesDeslocAtual().somaX, 0);
}

TEST(ProfileShiftChoice, OkAsFactorOrInMm)
{
    test::TestEnvironment env;
    parGeometriaCCC();
    gGeo.gModuloNormal = 4;
    struct Caso {
        double valor;
        bool emMm;
        float soma;
        float x1, x2;
        const char* slot92;
    };
    const Caso casos[] = {
        {2, true, 0.8f, 0.5f, 0.3f, "1"},     // 2 mm of mn 4
        {0, false, 0.4f, 1e-10f, 0.4f, "0"},  // 0 is stored as 1e-10
        {0.3004, false, 0.3f, 0.3f, 1e-10f, "0"},   // x2 -0.0004 (x1 rounds to 0.300: x2 0)
        {0.2996, false, 0.3f, 0.3f, 1e-10f, "0"},
        {0.3, false, 0.3004f, 0.3f, 1e-10f, "0"},   // x2 0.0004
        {0.3, false, 0.301f, 0.3f, 0.001f, "0"},    // x2 0.001 stays
        {0.3, false, 0.299f, 0.3f, -0.001f, "0"},
    };
    for (const Caso& c : casos) {
        sAplicaDesloc(c.valor, c.emMm, c.soma);
        EXPECT_FLOAT_EQ(gGeo.gDesloc1, c.x1) << c.valor;
        EXPECT_NEAR(gGeo.gDesloc2, c.x2, 1e-6) << c.valor;
        if (c.x2 == 1e-10f) {
            EXPECT_EQ(gGeo.gDesloc2, 1e-10f) << c.valor;
        }
        EXPECT_EQ(gGeo.gDeslocEmMm, c.emMm ? 1 : 0);
        EXPECT_EQ(gDadosProjeto[92], c.slot92);
        EXPECT_EQ(gDadosProjeto[39], slotText(gGeo.gDesloc1));
        EXPECT_EQ(gDadosProjeto[40], slotText(gGeo.gDesloc2));
    }
}

// Pinion and rack: the sum is x1, the centre distance (z1 + 2000) mn / 2 / cos beta
// with its tolerance grade and allowance.
TEST(ProfileShiftChoice, OkOfThePinionAndRack)
{
    test::TestEnvironment env;
    parGeometriaCCC();
    gPastas.gSetup[19] = "1";
    gGeo.gNumDentes1 = 20;
    gGeo.gNumDentes2 = 2000;
    gDadosTol.gQualidade = 7;
    sAplicaDesloc(0.25, false, 0);
    EXPECT_FLOAT_EQ(gGeo.gSomaDesloc, 0.25f);
    EXPECT_FLOAT_EQ(gGeo.gDesloc2, -0.25f);
    EXPECT_FLOAT_EQ(gGeo.gDistCentros, 3030);
    EXPECT_EQ(gDadosTol.gClasseIso, 8);
    EXPECT_GT(gDadosAjuste.gAfastDistCentros, 0);
}

TEST(ProfileShiftChoice, RowWithItsOwnCentreDistance)
{
    test::TestEnvironment env;
    parGeometriaCCC();
    gGeo.gNumDentes1 = 20;
    gGeo.gNumDentes2 = 80;
    gGeo.gDistCentros = 150;
    gDadosTol.gQualidade = 8;
    sAplicaLinhaDesloc(0.4f, 0.2f, std::nullopt);
    EXPECT_EQ(gGeo.gDesloc1, 0.4f);
    EXPECT_EQ(gGeo.gDesloc2, 0.2f);
    EXPECT_EQ(gGeo.gDistCentros, 150);
    sAplicaLinhaDesloc(0.4f, 0, 152.0f);
    EXPECT_EQ(gGeo.gDistCentros, 152);
    EXPECT_EQ(gDadosProjeto[64], "152");
    EXPECT_NEAR(gGeo.gDesloc2, sCalculaSomaX().somaX - 0.4f, 1e-6);
    EXPECT_EQ(gDadosTol.gTextoQualidade, "152.000 / Q8");
    EXPECT_EQ(gDadosProjeto[92], "0");
}
