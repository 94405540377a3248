#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <filesystem>

#include "core/machining/ChangeGears.h"
#include "core/machining/MachineChoice.h"
#include "core/machining/ChangeGearState.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"

namespace zarv::machining {
namespace {

Quantidades todasChangeGears(int zmin, int zmax, int16_t q = 1)
{
    Quantidades a{};
    for (int z = zmin; z <= zmax; ++z)
        a[static_cast<std::size_t>(z)] = q;
    return a;
}

double razaoChangeGears(const JogoRodas& j) { return static_cast<double>(j.z1) / j.z2 * j.z3 / j.z4; }

// The sample machine chosen as its window's OK does, with a hob and a workpiece.
class ChangeGearsTest : public ::testing::Test {
protected:
    test::TestEnvironment env;
    BaseMaquinas base = BaseMaquinas::programa();
    RegistroMaquina m;

    void SetUp() override
    {
        m = base.fLe(base.fProcura("HM-250", base.fContagem()));
        // The machine as its window's OK takes it, conventional cutting.
        sEscolheMaquina(m, fRegrasPrevias(), false);
        gPerfilRef.gEntradasFerramenta = 1;
        gGeo.gModuloNormal = 3;
    }

    ExecucaoJogos executa(float z, float beta, uint8_t disponivel, int16_t primo, int opcao = 7)
    {
        gGeo.gNumDentes1 = z;
        gGeo.gAnguloHelice = beta;
        gDadosJogo.gPrimoDisponivel = disponivel;
        gDadosJogo.gPrimo = primo;
        sAtivacaoJogoRodas();
        const auto& j = gDadosJogo;
        ParametrosExecucao p;
        p.opcaoAvanco = opcao;
        return sExecutaJogoRodas(p, base.fQuantidades(j.gCodMaquina, Trem::Divisao, j.gZMinDiv, j.gZMaxDiv),
                                 base.fQuantidades(j.gCodMaquina, Trem::Diferencial, j.gZMinDif, j.gZMaxDif), {});
    }
};

TEST_F(ChangeGearsTest, APrimeBeyondTheDivisionListIsCutWithAnIncrementAndTheDifferential)
{
    const ExecucaoJogos r = executa(101, 0, 0, -1);
    ASSERT_EQ(r.fim, FimExecucao::Concluida);
    EXPECT_EQ(r.tentativas, 1);
    EXPECT_DOUBLE_EQ(gTrocaRodas.gIncrementoZ, 0.2);
    ASSERT_FALSE(r.divisao.empty());
    ASSERT_FALSE(r.diferencial.empty());
    EXPECT_EQ(gTrocaRodas.gNumJogosDiv, static_cast<int16_t>(r.divisao.size()));
    EXPECT_EQ(gTrocaRodas.gNumJogosDif, static_cast<int16_t>(r.diferencial.size()));
    // Division: z0 Cdiv / (z + dz) with the machine's constant, exact to rounding.
    const double uDiv = 1 * fValorCampo(m.campos[kCteDivisao]) / 101.2;
    for (const JogoRodas& s : r.divisao) {
        EXPECT_NEAR(razaoChangeGears(s), uDiv, 1e-9);
        EXPECT_NEAR(s.erro, std::fabs(razaoChangeGears(s) - uDiv), 1e-15);
    }
    // Differential: 625 c dz / 32 / z0 / i of feed 1.41 (spur teeth), within 10^-5.
    const double uDif = std::fabs(625.0 * -1 * 0.2 / 32 / 1 / ((16.0 / 23.0) * (7.0 / 5.0)));
    EXPECT_NEAR(std::fabs(gTrocaRodas.gUIdealDif), uDif, 1e-9);
    EXPECT_LT(gTrocaRodas.gUIdealDif, 0);  // conventional cutting, positive increment
    for (const JogoRodas& s : r.diferencial)
        EXPECT_LT(std::fabs(razaoChangeGears(s) - uDif), 1e-5);
}

TEST_F(ChangeGearsTest, HelicalCompositeUsesTheMachineDifferentialConstant)
{
    gPerfilRef.gDirecaoHob = 0;
    gGeo.gDirecaoHelice = 1;  // opposite hands: h = +1
    const float beta = 0.2617994f;
    const ExecucaoJogos r = executa(40, beta, 1, 0);
    ASSERT_EQ(r.fim, FimExecucao::Concluida);
    EXPECT_EQ(gTrocaRodas.gSinalDiferencial, 1);
    const double uDif = fValorCampo(m.campos[kCteDiferencial]) * std::sin(static_cast<double>(beta)) / 3 / 1;
    EXPECT_NEAR(gTrocaRodas.gUIdealDif, uDif, 1e-9);
    ASSERT_FALSE(r.diferencial.empty());
    for (const JogoRodas& s : r.diferencial)
        EXPECT_LT(std::fabs(razaoChangeGears(s) - uDif), 1e-5);
    for (const JogoRodas& s : r.divisao)
        EXPECT_NEAR(razaoChangeGears(s), 24.0 / 40, 1e-9);
}

TEST_F(ChangeGearsTest, EachEndOfARunIsReported)
{
    // A composite tooth number without any division set ends after one pass.
    gDadosJogo.gZMinDiv = 90;
    gDadosJogo.gZMaxDiv = 91;
    const Quantidades poucas = todasChangeGears(90, 91);
    gGeo.gNumDentes1 = 24;
    gDadosJogo.gPrimoDisponivel = 1;
    sAtivacaoJogoRodas();
    const ExecucaoJogos semDivisao = sExecutaJogoRodas({}, poucas, poucas, {});
    EXPECT_EQ(semDivisao.fim, FimExecucao::SemDivisao);
    EXPECT_FALSE(fMensagemExecucao(semDivisao.fim).empty());
    // Twenty increments without a division set.
    gGeo.gNumDentes1 = 23;
    gDadosJogo.gPrimoDisponivel = 0;
    sAtivacaoJogoRodas();
    const ExecucaoJogos semIncremento = sExecutaJogoRodas({}, poucas, poucas, {});
    EXPECT_EQ(semIncremento.fim, FimExecucao::SemIncremento);
    EXPECT_EQ(semIncremento.tentativas, 20);
    // A ratio the division list cannot reach.
    gDadosJogo.gZMinDiv = 20;
    gDadosJogo.gZMaxDiv = 100;
    gGeo.gNumDentes1 = 1000;
    sAtivacaoJogoRodas();
    EXPECT_EQ(sExecutaJogoRodas({}, poucas, poucas, {}).fim, FimExecucao::DivisaoInsuficiente);
    EXPECT_EQ(fMensagemExecucao(FimExecucao::OfereceAvancoMaior, 7),
              "Não foi encontrado nenhum jogo de rodas para avanço axial de 1.41 mm/rot.\nDeseja tentar com um "
              "avanço maior?");
}

// A run takes the precision n after its sufficiency tests: one that stops
// there keeps the n of the run before, and its record (the one the opening
// takes it from) keeps that n too, so a file saved then opens with it.
TEST_F(ChangeGearsTest, ARunStoppedByTheSufficiencyTestKeepsThePrecisionInForceAndItsRecord)
{
    gGeo.gNumDentes1 = 40;
    gGeo.gAnguloHelice = 0;
    gDadosJogo.gPrimoDisponivel = 1;
    sAtivacaoJogoRodas();
    const auto& j = gDadosJogo;
    const Quantidades div = base.fQuantidades(j.gCodMaquina, Trem::Divisao, j.gZMinDiv, j.gZMaxDiv);
    const Quantidades dif = base.fQuantidades(j.gCodMaquina, Trem::Diferencial, j.gZMinDif, j.gZMaxDif);
    ParametrosExecucao p;
    p.rigor = 9;
    ASSERT_EQ(sExecutaJogoRodas(p, div, dif, {}).fim, FimExecucao::Concluida);
    EXPECT_EQ(j.gRigorPrecisao, 9);
    EXPECT_EQ(gDadosProjeto[327], "9");
    gGeo.gNumDentes1 = 2000;  // a ratio the division list cannot reach
    sAtivacaoJogoRodas();
    p.rigor = 4;
    ASSERT_EQ(sExecutaJogoRodas(p, div, dif, {}).fim, FimExecucao::DivisaoInsuficiente);
    EXPECT_EQ(j.gRigorPrecisao, 9);
    EXPECT_EQ(gDadosProjeto[327], "9");
    EXPECT_EQ(gDadosProjeto[333], "9");
}

TEST_F(ChangeGearsTest, TheStopFlagEndsADivisionSearch)
{
    std::atomic<bool> parar{false};
    int passos = 0;
    ControlePesquisa c;
    c.parar = &parar;
    c.passo = [&](int, int, int) {
        if (++passos == 3)
            parar = true;
    };
    gGeo.gNumDentes1 = 101;
    gDadosJogo.gPrimoDisponivel = 0;
    gDadosJogo.gPrimo = -1;
    sAtivacaoJogoRodas();
    const ExecucaoJogos r = sExecutaJogoRodas({}, todasChangeGears(20, 100), todasChangeGears(20, 100), c);
    EXPECT_EQ(r.fim, FimExecucao::Parada);
    EXPECT_EQ(passos, 3);
}

TEST(ChangeGearSearch, QuantitiesDuplicatesAndSumRules)
{
    std::vector<JogoRodas> jogos;
    // Quantity 1 never puts a wheel twice into one set (20/24 x 30/25 does).
    sPesquisaJogoRodas(1.0, 20, 30, todasChangeGears(20, 30, 1), {}, 1e-9f, 100, jogos, {});
    EXPECT_FALSE(jogos.empty());
    for (const JogoRodas& j : jogos) {
        const int z[4] = {j.z1, j.z2, j.z3, j.z4};
        for (int a = 0; a < 4; ++a)
            for (int b = a + 1; b < 4; ++b)
                EXPECT_NE(z[a], z[b]);
    }
    // With two of each, 20/20 x 21/21 is stored once of its four arrangements
    // (20/21 x 21/20, 21/20 x 20/21 and 21/21 x 20/20 are the others).
    sPesquisaJogoRodas(1.0, 20, 21, todasChangeGears(20, 21, 2), {}, 1e-9f, 100, jogos, {});
    ASSERT_EQ(jogos.size(), 1u);
    EXPECT_EQ(jogos[0].z1, 20);
    EXPECT_EQ(jogos[0].z2, 20);
    // Sum rules against the machine's z1+z2.
    struct Caso {
        uint8_t regra;
        bool (*aceita)(int);
    };
    for (const Caso& c : {Caso{0, [](int s) { return s == 60; }}, Caso{1, [](int s) { return s < 60; }},
                          Caso{2, [](int s) { return s > 60; }}}) {
        sPesquisaJogoRodas(0.5, 20, 60, todasChangeGears(20, 60, 1), {60, c.regra, 0, 0}, 1e-9f, 2000, jogos, {});
        ASSERT_FALSE(jogos.empty());
        for (const JogoRodas& j : jogos)
            EXPECT_TRUE(c.aceita(j.z1 + j.z2));
    }
    // The maximum count stops at once; a start beyond z max finds nothing.
    sPesquisaJogoRodas(0.5, 20, 60, todasChangeGears(20, 60, 1), {}, 1e-9f, 10, jogos, {});
    EXPECT_EQ(jogos.size(), 10u);
    sPesquisaJogoRodas(20.0, 20, 60, todasChangeGears(20, 60, 1), {}, 1e-9f, 10, jogos, {});
    EXPECT_TRUE(jogos.empty());
}

TEST(ChangeGearSearch, IncrementSequenceAndFeedOptions)
{
    test::TestEnvironment env;
    gTrocaRodas.gContadorIncremento = 0;
    gTrocaRodas.gSinalIncremento = 1.0f;
    const double esperados[] = {5, 12, 25, 44, 69, 100, 137, 180, 229, 284};
    double dz = 0;
    for (int sinal : {1, -1})
        for (double d : esperados) {
            ASSERT_TRUE(fProximoIncremento(dz));
            EXPECT_DOUBLE_EQ(dz, sinal / d);
        }
    EXPECT_FALSE(fProximoIncremento(dz));
    sAplicaOpcaoAvanco(11);
    EXPECT_FLOAT_EQ(gTrocaRodas.gFatorCasoJDR, 2.9f);
    EXPECT_NEAR(gTrocaRodas.gRelacaoAvanco, 2.0125, 1e-12);
    sAplicaOpcaoAvanco(13);
    EXPECT_NEAR(gTrocaRodas.gRelacaoAvanco, 2.0125, 1e-12);
}

TEST_F(ChangeGearsTest, TheGearTrainRestoreWritesNoFileAndReadsMissingListsAsDefaults)
{
    gDadosJogo.gCodMaquina = "NOVA";
    gDadosJogo.gZMinDiv = 20;
    gDadosJogo.gZMaxDiv = 100;
    gDadosJogo.gZMinDif = 30;
    gDadosJogo.gZMaxDif = 29;  // an empty range: an empty list
    gPerfilRef.gEntradasFerramenta = 1;
    gPerfilRef.gDirecaoHob = 1;
    ASSERT_TRUE(sRestauraListasJDR3().ok);
    // Opening a project creates no file ...
    EXPECT_FALSE(std::filesystem::exists(*base.fArquivoLista("NOVA", Trem::Divisao)));
    EXPECT_FALSE(std::filesystem::exists(*base.fArquivoLista("NOVA", Trem::Diferencial)));
    EXPECT_EQ(gTrocaRodas.gArqCodMaquina, *base.fArquivoLista("NOVA", Trem::Divisao));
    EXPECT_EQ(fTextoEntradasHob(), "1 à esquerda");
    // ... and the search reads the missing lists as one of each wheel of the range.
    const auto div = base.fQuantidades("NOVA", Trem::Divisao, 20, 100);
    EXPECT_EQ(div[19], 0);
    EXPECT_EQ(div[20], 1);
    EXPECT_EQ(div[100], 1);
    EXPECT_EQ(div[101], 0);
    const auto dif = base.fQuantidades("NOVA", Trem::Diferencial, 30, 29);
    for (int16_t q : dif)
        EXPECT_EQ(q, 0);
    EXPECT_FALSE(std::filesystem::exists(*base.fArquivoLista("NOVA", Trem::Divisao)));
}

} // namespace
} // namespace zarv::machining
