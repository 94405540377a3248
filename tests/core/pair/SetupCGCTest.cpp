// "ArqSetupCGC.txt": the "&Padrão" lines, atomic writing, and a missing,
// short or invalid file read as the "&Padrão" configuration.
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>

#include "core/app/SetupFiles.h"
#include "core/pair/SetupCGC.h"
#include "core/platform/Files.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"

using namespace zarv;
using namespace zarv::dialogs;

namespace {

// Binary mode keeps the "\r\n" endings of the cases byte for byte. The temporary stream closes at
// the end of the statement, so the text is on disk before the next read.
void escreveSetupCGC(const std::string& texto)
{
    std::ofstream(caminhoSetupCGC(), std::ios::binary) << texto;
}

// The same choices as kPadraoCGC, as text in file order; the first test ties the two together.
const std::array<std::string, 8> kPadrao{"2", "0", "0", "2", "1", "0", "4", "0"};

// The module start reads the file.
void sLeSetupCGC() { app::sLeArquivoSetup(app::ArraySetup::CGC, "ArqSetupCGC.txt"); }

} // namespace

TEST(SetupCGC, PadraoThenOkWritesTheDefaultLines)
{
    test::TestEnvironment env;
    ASSERT_TRUE(sGravaSetupCGC(kPadraoCGC));
    const auto linhas = platform::readLines(caminhoSetupCGC());
    ASSERT_TRUE(linhas);
    EXPECT_EQ(*linhas, std::vector<std::string>(kPadrao.begin(), kPadrao.end()));
    // The write also renews the lines held in memory, with no read in between.
    EXPECT_EQ(gPastas.gSetupCGC, kPadrao);
    EXPECT_EQ(gOpcoes.gFuncaoPar, 2);
    EXPECT_EQ(gDadosProjeto[95], "2");
    EXPECT_EQ(gDadosProjeto[178], "0");
}

TEST(SetupCGC, RackConfigurationRoundTrip)
{
    test::TestEnvironment env;
    ConfigCGC c;
    c.funcao = 0;
    c.tipo = 0;
    c.cremalheira = 1;
    c.master = 3;
    ASSERT_TRUE(sGravaSetupCGC(c));
    // Emptied so that the values compared below can only come from the file, not from what the
    // write left in memory.
    gPastas.gSetupCGC = {};
    sLeSetupCGC();
    EXPECT_EQ(configAtualCGC(), c);
    EXPECT_EQ(gPastas.gSetupCGC[7], "1");
}

// `arquivo` is the raw file text, nullptr for no file at all; `linhas` is expected both in memory
// and in the file written again.
struct LeituraCase {
    const char* name;
    const char* arquivo;
    std::array<std::string, 8> linhas;
};

class SetupCGCRead : public ::testing::TestWithParam<LeituraCase> {};

// Missing lines and lines that are not one of their values take the "&Padrão"
// value; the file is then written whole again.
TEST_P(SetupCGCRead, BadLinesTakeTheirDefault)
{
    test::TestEnvironment env;
    const auto& c = GetParam();
    if (c.arquivo)
        escreveSetupCGC(c.arquivo);
    else
        std::filesystem::remove(caminhoSetupCGC());
    sLeSetupCGC();
    EXPECT_EQ(gPastas.gSetupCGC, c.linhas);
    // Read from disk again to show the repair reached the file: "short" goes in with two lines and
    // comes out with eight.
    const auto relido = platform::readLines(caminhoSetupCGC());
    ASSERT_TRUE(relido);
    EXPECT_EQ(*relido, std::vector<std::string>(c.linhas.begin(), c.linhas.end()));
}

// Each line is judged alone: in "systemOutOfRange" only the last, 7, falls back to 0 and the other
// seven stay. A blank is not trimmed, so " 1" gives the default 2.
INSTANTIATE_TEST_SUITE_P(
    SetupCGC, SetupCGCRead,
    ::testing::Values(
        LeituraCase{"missing", nullptr, kPadrao},
        LeituraCase{"short", "1\r\n0\r\n", {"1", "0", "0", "2", "1", "0", "4", "0"}},
        LeituraCase{"systemOutOfRange", "1\r\n2\r\n3\r\n0\r\n2\r\n1\r\n1\r\n7\r\n", {"1", "2", "3", "0", "2", "1", "1", "0"}},
        LeituraCase{"letter", "x\r\n0\r\n0\r\n2\r\n1\r\n0\r\n4\r\n0\r\n", kPadrao},
        LeituraCase{"leadingBlank", " 1\r\n0\r\n0\r\n2\r\n1\r\n0\r\n4\r\n0\r\n", kPadrao},
        LeituraCase{"masterZero", "1\r\n0\r\n0\r\n2\r\n1\r\n0\r\n0\r\n0\r\n", {"1", "0", "0", "2", "1", "0", "4", "0"}},
        LeituraCase{"valid", "1\r\n2\r\n3\r\n0\r\n2\r\n1\r\n1\r\n0\r\n", {"1", "2", "3", "0", "2", "1", "1", "0"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SetupCGC, AFailedWriteLeavesTheOldFile)
{
    test::TestEnvironment env;
    ASSERT_TRUE(sGravaSetupCGC(kPadraoCGC));
    // Writing the temporary file fails (a file-size limit of 4 bytes, which
    // holds for every user): the target is not touched.
    const std::string alvo = caminhoSetupCGC();
    ConfigCGC c;
    // Differs from the default 2, so the first line tells the old file from the new choices.
    c.funcao = 1;
    {
        // By default this signal ends the process; ignored, the write past the limit returns an
        // error instead.
        const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit old{};
        ::getrlimit(RLIMIT_FSIZE, &old);
        rlimit small = old;
        // Only the soft limit drops; the hard one stays, so the old value can be set again.
        small.rlim_cur = 4;
        ::setrlimit(RLIMIT_FSIZE, &small);
        // EXPECT, not ASSERT: a failure must not return before the limit and the signal are
        // restored.
        EXPECT_FALSE(sGravaSetupCGC(c));
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldSignal);
    }
    // The target's name starts with 'A', so an entry starting otherwise counts as a leftover.
    for (const auto& e : std::filesystem::directory_iterator(gPastas.gPastaSetup))
        EXPECT_EQ(e.path().filename().string().front(), 'A') << "no temporary file is left: " << e.path();
    EXPECT_EQ(gPastas.gSetupCGC[0], "1");  // the choices hold for this run
    const auto linhas = platform::readLines(alvo);
    ASSERT_TRUE(linhas);
    EXPECT_EQ((*linhas)[0], "2");
}
