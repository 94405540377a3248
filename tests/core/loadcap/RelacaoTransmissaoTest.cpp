// The transmission ratio: the fraction "(a/b)", the limits of each
// arrangement, the activation from the stored ratio and what OK stores.
#include <gtest/gtest.h>

#include "core/loadcap/RelacaoTransmissao.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"

using namespace zarv;
using namespace zarv::loadcap;

namespace {
struct FracaoCase {
    const char* name;
    const char* campo;
    bool ehFracao;
    const char* texto;  // null: refused
};
class RelacaoFracao : public ::testing::TestWithParam<FracaoCase> {};
} // namespace

TEST_P(RelacaoFracao, ReadsTheFractionOrRefusesIt)
{
    const auto& c = GetParam();
    const Fracao f = fLeFracao(c.campo);
    EXPECT_EQ(f.ehFracao, c.ehFracao);
    if (c.texto) {
        ASSERT_TRUE(f.texto);
        EXPECT_EQ(*f.texto, c.texto);
    } else {
        EXPECT_FALSE(f.texto);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RelacaoFracao,
    ::testing::Values(FracaoCase{"BelowOne", "(17/53)", true, ".3208"}, FracaoCase{"AboveOne", "(53/17)", true, "3.1176"},
                      FracaoCase{"Whole", "(8/2)", true, "4"}, FracaoCase{"NoClosingParenthesis", "(17/53", true, nullptr},
                      FracaoCase{"NoSlash", "(1753)", true, nullptr}, FracaoCase{"ZeroDenominator", "(17/0)", true, nullptr},
                      FracaoCase{"Not16Bit", "(40000/3)", true, nullptr}, FracaoCase{"NotInteger", "(1.5/3)", true, nullptr},
                      FracaoCase{"EmptyPart", "(/3)", true, nullptr}, FracaoCase{"PlainNumber", "2.5", false, nullptr}),
    [](const auto& i) { return std::string(i.param.name); });

// The keys of a fraction pass the ratio field; the numeric filter judges the rest.
TEST(RelacaoTransmissao, KeysOfAFraction)
{
    for (char c : std::string("(/)"))
        EXPECT_TRUE(fTeclaFracao(c)) << c;
    for (char c : std::string("0123456789.,-*a "))
        EXPECT_FALSE(fTeclaFracao(c)) << c;
}

TEST(RelacaoTransmissao, LimitsOfEachArrangement)
{
    EXPECT_EQ(fLimitesRelacao(Arranjo::MotoraMenor).inferior, "1.000001");
    EXPECT_EQ(fLimitesRelacao(Arranjo::MotoraMenor).superior, "50");
    EXPECT_EQ(fLimitesRelacao(Arranjo::MotoraMaior).inferior, "0.1");
    EXPECT_EQ(fLimitesRelacao(Arranjo::MotoraMaior).superior, "0.999999");
    EXPECT_EQ(fLimitesRelacao(Arranjo::MotoraMaior, true).inferior, "1E-06");
}

TEST(RelacaoTransmissao, ActivationRestoresTheStoredArrangement)
{
    test::TestEnvironment env;
    gModulo = "ccc";
    gPastas.gSetup[19] = "0";
    // Nothing stored: no previous value, flags untouched.
    AtivacaoRelacao a = fAtivacaoRelacao();
    EXPECT_FALSE(a.previoHabilitado);
    EXPECT_FALSE(a.restaura);
    EXPECT_EQ(gEntCap.gRelacaoDefinida, 0);

    // A ratio below 1: driving wheel larger, restored with the lower limit 1E-06.
    gDadosProjeto[161] = "3.1176";
    gDadosProjeto[210] = "0.3208";
    a = fAtivacaoRelacao();
    EXPECT_EQ(fArranjoAtual(), Arranjo::MotoraMaior);
    EXPECT_EQ(gEntCap.gRelacaoDefinida, -1);
    EXPECT_TRUE(a.campoVisivel && *a.campoVisivel);
    EXPECT_EQ(fLimitesRestaurados()->inferior, "1E-06");
    EXPECT_EQ(*a.previo, "0.320800");

    // The rack's 300 with two wheels: driving wheel smaller, no previous value.
    gDadosProjeto[210] = "300";
    a = fAtivacaoRelacao();
    EXPECT_EQ(fArranjoAtual(), Arranjo::MotoraMenor);
    EXPECT_EQ(fLimitesRestaurados()->inferior, "1.000001");
    EXPECT_FALSE(a.previoHabilitado);

    // Equal wheels: field hidden, no arrangement.
    gDadosProjeto[210] = "1";
    a = fAtivacaoRelacao();
    EXPECT_EQ(fArranjoAtual(), Arranjo::Nenhum);
    EXPECT_FALSE(*a.campoVisivel);
    EXPECT_FALSE(fLimitesRestaurados());

    // Pinion and rack: only the rack button, "Cremalheira" as previous value.
    gPastas.gSetup[19] = "1";
    a = fAtivacaoRelacao();
    EXPECT_TRUE(a.cremalheira);
    EXPECT_EQ(*a.previo, "Cremalheira");

    // The gear-train module: no rack button, the previous value from slot 161.
    gModulo = "jdr";
    a = fAtivacaoRelacao();
    EXPECT_TRUE(a.semCremalheira);
    EXPECT_EQ(*a.previo, "3.117600");
}

TEST(RelacaoTransmissao, OkStoresBothRatiosAndTheFlags)
{
    test::TestEnvironment env;
    sDefineArranjo(Arranjo::MotoraMaior);
    EXPECT_EQ(sGravaRelacao(0.5f), "0.500000");
    EXPECT_EQ(gGeo.gRelacao, 0.5f);
    EXPECT_EQ(gGeo.gRelacaoPar, 2.0f);
    EXPECT_EQ(gDadosProjeto[161], "2");
    EXPECT_EQ(gDadosProjeto[210], "0.5");
    EXPECT_EQ(gDadosProjeto[361], "0");
    EXPECT_EQ(gDadosProjeto[370], "1");

    sDefineArranjo(Arranjo::MotoraMenor);
    EXPECT_EQ(sGravaRelacao(50.0f), "50.000000");
    EXPECT_EQ(gGeo.gRelacaoPar, 50.0f);
    EXPECT_EQ(gDadosProjeto[361], "1");

    sDefineArranjo(Arranjo::Nenhum);
    sGravaRelacao(1.0f);
    EXPECT_EQ(gGeo.gRelacaoPar, 1.0f);

    sDefineArranjo(Arranjo::MotoraMenor);
    EXPECT_EQ(sGravaRelacaoCremalheira(), "Cremalheira");
    EXPECT_EQ(gGeo.gRelacao, 300.0f);
    EXPECT_EQ(gDadosProjeto[161], "300");
    EXPECT_EQ(gDadosProjeto[370], "0");
}
