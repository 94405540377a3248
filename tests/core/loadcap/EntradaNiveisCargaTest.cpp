// The load-spectrum input: limits of the boxes, the running check of the
// shares, the histogram, the previous spectrum, the check of OK (at least one
// complete row, every row with a share within its limits) and what OK stores.
#include <gtest/gtest.h>

#include "core/loadcap/EntradaNiveisCarga.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"

using namespace zarv;
using namespace zarv::loadcap;

TEST(EntradaNiveisCarga, LimitsOfSpeedAndPower)
{
    EXPECT_EQ(fLimitesRotacao(false).textoSuperior, "50000");
    EXPECT_EQ(fLimitesRotacao(true).textoSuperior, "500");
    EXPECT_EQ(fLimitesRotacao(true).textoInferior, "0.100");
    // A row without speed refuses every power.
    EXPECT_EQ(fLimitesPotencia(0, false).superior, 0.0f);
    const auto kw = fLimitesPotencia(38.196f, false);
    EXPECT_EQ(kw.textoSuperior, "10000");
    EXPECT_EQ(kw.textoInferior, "0.010");
    const auto cv = fLimitesPotencia(38.196f, true);
    // 10000 kW in cv: 10000 / 0.735497 = 13596.2485 worked out in double and
    // held as a single-precision limit (13596.248047), shown with "##0.000".
    EXPECT_EQ(cv.textoSuperior, "13596.248");
    EXPECT_EQ(cv.textoInferior, "0.014");
    EXPECT_EQ(fLimitesPotencia(10, false).textoSuperior, "2618.075");
}

// Every row's limits from the table as it stands: the power by that row's speed.
TEST(EntradaNiveisCarga, LimitsOfEveryRow)
{
    Espectro e{};
    e[0].rotacao = 10;
    e[1].rotacao = 1000;
    const auto l = fLimitesLinhas(e, true, false);
    EXPECT_EQ(l[0].rotacao.superior, 500.0f);
    EXPECT_EQ(l[5].rotacao.superior, 500.0f);
    EXPECT_EQ(l[0].potencia.textoSuperior, "2618.075");
    EXPECT_EQ(l[1].potencia.superior, 10000.0f);
    EXPECT_EQ(l[2].potencia.superior, 0.0f);  // no speed yet: every power refused
    EXPECT_EQ(fLimitesLinhas(e, false, true)[1].potencia.textoSuperior, fLimitesPotencia(1000, true).textoSuperior);
}

TEST(EntradaNiveisCarga, RunningCheckOfTheShares)
{
    Espectro e{};
    e[0].utilizacao = 50;
    e[1].utilizacao = 50;
    auto v = fVerificaUtilizacao(e, 1);
    EXPECT_TRUE(v.atingiu100);
    EXPECT_EQ(v.recusada, -1);
    EXPECT_EQ(v.k, 2);
    EXPECT_EQ(fLimiteUtilizacao(e), "0");

    e[1].utilizacao = 60;  // the running sum passes 100 in row 2
    v = fVerificaUtilizacao(e, 1);
    EXPECT_EQ(v.recusada, 1);

    e[1].utilizacao = 0;  // a share below 1 (0.4 shown as 0)
    v = fVerificaUtilizacao(e, 1);
    EXPECT_EQ(v.recusada, 1);

    e[1].utilizacao = 20;
    v = fVerificaUtilizacao(e, 1);
    EXPECT_FALSE(v.atingiu100);
    EXPECT_EQ(v.recusada, -1);
    EXPECT_EQ(fLimiteUtilizacao(e), "30");
}

TEST(EntradaNiveisCarga, HistogramBarsAndTheAssistantsFullBar)
{
    test::TestEnvironment env;
    gGeo.gRelacao = 2;
    Espectro e{};
    e[0] = {1000, 10, 50};
    e[1] = {1000, 5, 50};
    CopiasHistograma c;
    int16_t padrao = 0;
    fHistograma(e, c, 0, 1, padrao);
    const Histograma h = fHistograma(e, c, 1, 2, padrao);
    EXPECT_FLOAT_EQ(h.barras[0].altura, 1508);
    EXPECT_FLOAT_EQ(h.barras[1].altura, 754);
    EXPECT_FLOAT_EQ(h.barras[0].largura, 1200);
    EXPECT_FLOAT_EQ(h.barras[1].esquerda, 1300);
    EXPECT_FLOAT_EQ(h.barras[1].topo, 1554 - 754);
    EXPECT_FALSE(h.barras[2].marcador);
    EXPECT_GT(h.larguraEquivalente, 0);
    // The reduction left nothing program-wide.
    EXPECT_EQ(gEntCap.gPotenciaDeterminante, 0.0f);
    EXPECT_EQ(gEntCap.gRotacoes[0], 0.0f);

    // The assistant: row 1 fills the whole histogram, once.
    padrao = -1;
    CopiasHistograma c2;
    Espectro a{};
    a[0] = {1800, 1, 100};
    const Histograma ha = fHistograma(a, c2, 0, 0, padrao);
    EXPECT_EQ(padrao, 0);
    EXPECT_FLOAT_EQ(ha.barras[0].altura, 1508);
    EXPECT_FLOAT_EQ(ha.barras[0].largura, 2400);

    // Shares without powers: no division by zero, bars of height 0.
    CopiasHistograma c3;
    Espectro z{};
    z[0].utilizacao = 100;
    const Histograma hz = fHistograma(z, c3, 0, 1, padrao);
    EXPECT_FLOAT_EQ(hz.barras[0].altura, 0);
}

TEST(EntradaNiveisCarga, OkNeedsOneCompleteRowAndEveryRowWithAShareWithinItsLimits)
{
    Espectro e{};
    e[0].utilizacao = 100;
    auto erro = fErroOkEspectro(e, false, false);
    ASSERT_TRUE(erro);
    EXPECT_STREQ(erro->mensagem, kMsgRotacao);
    e[0].rotacao = 1000;
    erro = fErroOkEspectro(e, false, false);
    ASSERT_TRUE(erro);
    EXPECT_STREQ(erro->mensagem, kMsgPotencia);
    EXPECT_EQ(erro->coluna, 1);
    e[0].potencia = 10;
    EXPECT_FALSE(fErroOkEspectro(e, false, false));
    // With pinion and rack 501 rpm is too fast.
    e[0].rotacao = 501;
    EXPECT_TRUE(fErroOkEspectro(e, true, false));
    e[0].rotacao = 500;
    EXPECT_FALSE(fErroOkEspectro(e, true, false));
    // Shares of 99 or 101.
    e[0].utilizacao = 99;
    EXPECT_STREQ(fErroOkEspectro(e, false, false)->mensagem, kMsgSomaExata);
    e[1].utilizacao = 2;
    EXPECT_STREQ(fErroOkEspectro(e, false, false)->mensagem, kMsgSomaExata);
}

TEST(EntradaNiveisCarga, OkStoresTheRowsInKwAndTheStoredSpeedsOfPrevio)
{
    test::TestEnvironment env;
    gGeo.gRelacao = 2;
    Espectro e{};
    e[0] = {1000, 100, 60};
    e[1] = {500, 50, 40};
    const std::string texto = sGravaEspectro(e, true, std::nullopt);
    EXPECT_FLOAT_EQ(gEntCap.gPotencia[0], 73.5497f);
    EXPECT_EQ(gDadosProjeto[124], "73.5497");
    EXPECT_EQ(gDadosProjeto[364], "100");
    EXPECT_EQ(gDadosProjeto[188], "60");
    // 17 cv: 17 x 0.735497 = 12.503449 in double, then single precision; a
    // product of two single-precision numbers would give 12.503448.
    Espectro e17{};
    e17[0] = {1000, 17, 100};
    sGravaEspectro(e17, true, std::nullopt);
    EXPECT_EQ(gEntCap.gPotencia[0], static_cast<float>(17 * 0.735497));
    EXPECT_EQ(gDadosProjeto[124], "12.503449");
    sGravaEspectro(e, true, std::nullopt);
    EXPECT_FLOAT_EQ(gEntCap.gMaxEspectro, 1000);
    EXPECT_FLOAT_EQ(gEntCap.gRotacaoMedia, 800);
    EXPECT_EQ(gDadosProjeto[165], "800");
    EXPECT_FLOAT_EQ(gEntCap.gParcelaTempo, gEntCap.gParcelaPercentual / 100);
    EXPECT_EQ(texto, num::formatMask(gEntCap.gParcelaTempo, "##0%"));

    // "Prévio" read the stored spectrum: the rows up to 100 %, the stored speeds kept.
    const EspectroPrevio p = fEspectroPrevio(true);
    EXPECT_EQ(p.linhasPreenchidas, 2);
    EXPECT_FLOAT_EQ(p.linhas[0].potencia, 100);
    e[0].rotacao = 2000;
    sGravaEspectro(p.linhas, true, p);
    EXPECT_FLOAT_EQ(gEntCap.gMaxEspectro, 1000);
    EXPECT_EQ(gDadosProjeto[164], "1000");
}

TEST(EntradaNiveisCarga, PowerFromTorque)
{
    EXPECT_FLOAT_EQ(fPotenciaDoTorque(100, false, 1000, false), 10.47f);
    EXPECT_FLOAT_EQ(fPotenciaDoTorque(100, false, 1000, true), 14.23f);
    EXPECT_FLOAT_EQ(fPotenciaDoTorque(10, true, 1000, false), 10.27f);
    EXPECT_FLOAT_EQ(fPotenciaDoTorque(10, true, 1000, true), 13.96f);
    EXPECT_FLOAT_EQ(fPotenciaDoTorque(1, true, 1800, false), 1.85f);
    EXPECT_FLOAT_EQ(fPotenciaDoTorque(1, true, 1800, true), 2.51f);
}
