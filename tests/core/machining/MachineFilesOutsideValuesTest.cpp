// The machine files as they come from outside: a wheel list whose tooth
// fields are no wheel numbers, and the search of a large machine database.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/machining/ChangeGears.h"
#include "core/machining/MachineDatabase.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"

namespace zarv::machining {
namespace {


class MachineFilesTest : public ::testing::Test {
protected:
    test::TestEnvironment env;
    BaseMaquinas base = BaseMaquinas::programa();

    void escreve(const std::string& arquivo, const std::string& conteudo)
    {
        std::ofstream(arquivo, std::ios::binary) << conteudo;
    }
};

// Bytes read by this process so far (Linux): the work of a search counted
// without a clock.
long long bytesLidos()
{
    std::ifstream io("/proc/self/io");
    std::string chave;
    long long valor = 0;
    while (io >> chave >> valor)
        if (chave == "rchar:")
            return valor;
    return -1;
}

// A tooth field such as "1e30" or "9e99" names no wheel: the prime test's
// list leaves it out, and rebuilding a list that starts with it keeps no
// quantity (before, both converted the number to int unchecked).
TEST_F(MachineFilesTest, ToothFieldsBeyondAnyWheelNameNoWheel)
{
    gDadosJogo.gCodMaquina = "HM-250";
    const std::string lista = *base.fArquivoLista("HM-250", Trem::Divisao);
    escreve(lista, "1e301"
                   "9e990"
                   "97  1"
                   "-5  1"
                   "abc 1"
                   "400 1"
                   "401 1");
    const auto rodas = fRodasDivisoras();
    ASSERT_TRUE(rodas);
    ASSERT_EQ(rodas->size(), 2u);
    EXPECT_EQ((*rodas)[0].dentes, 97);
    EXPECT_TRUE((*rodas)[0].disponivel);
    EXPECT_EQ((*rodas)[1].dentes, 400);

    escreve(lista, "9e992"
                   "21  3");
    ASSERT_TRUE(base.sRefazLista("HM-250", Trem::Divisao, 20, 22).ok);
    std::string q;
    for (const RegistroRoda& r : base.fLeLista("HM-250", Trem::Divisao))
        q.push_back(r.quantidade);
    EXPECT_EQ(q, "111");
}

// "Procurar" reads the database once, not once per machine: over 1000
// machines the search of the last one reads about one file (it read 1000).
TEST_F(MachineFilesTest, TheSearchReadsTheDatabaseOnce)
{
    const int n = 1000;
    std::string dados;
    for (int i = 1; i <= n; ++i) {
        std::string reg = "M" + std::to_string(i);
        reg.resize(kTamRegistroMaquina, ' ');
        dados += reg;
    }
    escreve(base.arquivo(), dados);
    ASSERT_EQ(base.fContagem(), n);
    const long long antes = bytesLidos();
    ASSERT_GE(antes, 0) << "/proc/self/io is not readable";
    EXPECT_EQ(base.fProcura("m1000", n), n);
    EXPECT_EQ(base.fProcura("nenhuma", n), 0);
    const long long lidos = bytesLidos() - antes;
    EXPECT_LT(lidos, 4 * static_cast<long long>(dados.size())) << lidos << " bytes read for two searches";
    EXPECT_EQ(base.fProcura("M7", n), 7);
}

} // namespace
} // namespace zarv::machining
