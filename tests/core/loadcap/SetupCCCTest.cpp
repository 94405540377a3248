// "ArqSetup.txt" of the load-capacity module: the "&Padrão" lines, the lines
// kept, the number of slot 342 as line 21, the atomic write, the fallback
// configuration of lines that cannot be applied, and the status-bar summary.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/app/SetupFiles.h"
#include "core/loadcap/SetupCCC.h"
#include "core/platform/Files.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"

using namespace zarv;
using namespace zarv::loadcap;

namespace {

// Carries the load-capacity configuration between three forms: the ConfigCCC values, the 26 text
// lines in gSetup and the file on disk. Saving goes from the values to the lines and the file, and
// also updates the power unit in the state; a module start reads the file back into the lines,
// from which the values are rebuilt. Lines count from 1 in names and cases but from 0 in the
// arrays. The path is built from the setup folder on each call, so a changed folder takes effect
// at once.
std::string caminhoSetupCCC() { return platform::joinPath(gPastas.gPastaSetup, "ArqSetup.txt"); }

// std::copy checks no bounds, so the default list may hold at most 26 entries; lines it does not
// supply stay empty.
std::array<std::string, 26> padraoSetupCCC()
{
    std::array<std::string, 26> l;
    const auto p = app::fSetupPadrao(app::ArraySetup::Setup);
    std::copy(p.begin(), p.end(), l.begin());
    return l;
}

} // namespace

TEST(SetupCCC, PadraoThenOkWritesTheDefaultFileKeepingLines11And24)
{
    test::TestEnvironment env;
    gPastas.gSetup[10] = "mantida 11";
    gPastas.gSetup[23] = "mantida 24";
    ASSERT_TRUE(sGravaSetupCCC(kPadraoCCC));
    const std::vector<std::string> esperado{"1.40", "1.00", "5",  "1",    "28",   "20", "5",  "1", "0",
                                            "0",    "mantida 11", "2", "1", "0", "1.80", "1.20", "36", "24",
                                            "4",    "0",  "",   "3",  "0", "mantida 24", "0", "0"};
    EXPECT_EQ(*platform::readLines(caminhoSetupCCC()), esperado);
    EXPECT_EQ(std::vector<std::string>(gPastas.gSetup.begin(), gPastas.gSetup.end()), esperado);
    EXPECT_EQ(gEntCap.gPotenciaEmCv, 0);
    EXPECT_EQ(gDadosProjeto[117], "0");
    EXPECT_EQ(configAtualCCC(), kPadraoCCC);
}

TEST(SetupCCC, Line21IsTheNumberOfSlot342AndCannotShiftTheLines)
{
    test::TestEnvironment env;
    ConfigCCC c;
    c.unidadePotencia = 1;
    gDadosProjeto[342] = "12.5\r\nx\n";
    ASSERT_TRUE(sGravaSetupCCC(c));
    const auto linhas = *platform::readLines(caminhoSetupCCC());
    ASSERT_EQ(linhas.size(), 26u);
    EXPECT_EQ(linhas[20], "12.5");
    EXPECT_EQ(linhas[21], "3");
    EXPECT_EQ(linhas[22], "1");
    EXPECT_EQ(gEntCap.gPotenciaEmCv, 1);
    EXPECT_EQ(gDadosProjeto[117], "1");
}

TEST(SetupCCC, AFailedWriteKeepsTheOldFile)
{
    test::TestEnvironment env;
    ASSERT_TRUE(sGravaSetupCCC(kPadraoCCC));
    const std::string pasta = gPastas.gPastaSetup;
    // A file where the folder should be: nothing can be written there.
    gPastas.gPastaSetup = platform::joinPath(pasta, "ArqSetup.txt");
    ConfigCCC c;
    c.master = 2;
    EXPECT_FALSE(sGravaSetupCCC(c));
    EXPECT_EQ(gPastas.gSetup[18], "2");  // the choice holds for this run
    // The folder must be restored before the read, because the path helper would otherwise point
    // below the file.
    gPastas.gPastaSetup = pasta;
    EXPECT_EQ((*platform::readLines(caminhoSetupCCC()))[18], "4");
}

TEST(SetupCCC, ModuleStartReadsTheWrittenFileBack)
{
    test::TestEnvironment env;
    ConfigCCC c{40, 30, 60, 50, 3, 6, 2, 1, 1, 0, 2, 3, 1, 1, 1};
    ASSERT_TRUE(sGravaSetupCCC(c));
    // Emptied so that the values compared below can only come from the file.
    gPastas.gSetup = {};
    app::sLeArquivoSetup(app::ArraySetup::Setup, "ArqSetup.txt");
    EXPECT_EQ(configAtualCCC(), c);
    EXPECT_EQ(gPastas.gSetup[0], "2.00");
    EXPECT_EQ(gPastas.gSetup[14], "3.00");
}

namespace {
struct LeituraCCCCase {
    const char* name;
    int linha;
    const char* texto;
    bool reserva;     // the fallback configuration
    int sistema;      // system of the result
    int chanfro;      // semi-topping of the result
};
} // namespace

class SetupCCCLeitura : public ::testing::TestWithParam<LeituraCCCCase> {};

TEST_P(SetupCCCLeitura, LinesThatCannotBeAppliedGiveTheFallback)
{
    const auto& c = GetParam();
    auto l = padraoSetupCCC();
    // The system is set away from the fallback's 0 so that the result tells how far the reading
    // got: a failure before the system is applied gives 0, a failure after it gives 1.
    l[20 - 1] = "1";  // pinion and rack
    l[static_cast<std::size_t>(c.linha - 1)] = c.texto;
    const ConfigCCC r = fConfigDeSetup(l);
    if (c.reserva) {
        // A line that fails discards the values already read, apart from the system.
        ConfigCCC esperado = kReservaCCC;
        esperado.sistema = c.sistema;
        EXPECT_EQ(r, esperado);
        EXPECT_EQ(fTextoSeguranca(r.posSFmin), "1.00");
        EXPECT_EQ(fTextoSeguranca(r.posSFmax), "1.50");
    } else {
        // 28 is the default position, and the text " 28.4 " must also end there: the blanks are
        // ignored and the number is rounded.
        EXPECT_EQ(r.posSFmin, 28);
        EXPECT_EQ(r.sistema, c.sistema);
        EXPECT_EQ(r.chanfro, c.chanfro);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Linhas, SetupCCCLeitura,
    ::testing::Values(LeituraCCCCase{"SFminAbove80", 5, "90", true, 0, 3}, LeituraCCCCase{"SFminBelow15", 5, "14", true, 0, 3},
                      LeituraCCCCase{"NotANumber", 8, "x", true, 0, 3}, LeituraCCCCase{"EmptyLine", 19, "", true, 0, 3},
                      LeituraCCCCase{"MasterFive", 19, "5", true, 0, 3},
                      LeituraCCCCase{"OptionIndexMissing", 13, "3", true, 0, 3},
                      // the system was applied before the power unit failed
                      LeituraCCCCase{"PowerUnitTwo", 23, "2", true, 1, 3},
                      LeituraCCCCase{"ChamferOtherTextKept", 22, "7", false, 1, 3},
                      LeituraCCCCase{"ChamferDrivenOnly", 22, "2", false, 1, 2},
                      LeituraCCCCase{"PositionRounded", 5, " 28.4 ", false, 1, 3}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(SetupCCC, StatusSummaryOfTheDefaultsAndOfTheRack)
{
    auto l = padraoSetupCCC();
    auto p = fResumoStatusCCC(l);
    const std::array<std::string, 14> esperado{"",
                                               "1.40 F 1.80",
                                               "1.00 H 1.20",
                                               " Fator A: 5 ",
                                               " Nº Mov: 1 ",
                                               " Lim DIN: Não ",
                                               " Dent V: Não ",
                                               " Sist: 2 Rodas ",
                                               "",
                                               " LF:No ",
                                               "Gr FE: NB",
                                               " Chanfro: Mot.:Sim/Mov.:Sim ",
                                               " QM: 4 ",
                                               " Pot: kW "};
    EXPECT_EQ(p, esperado);
    l[19] = "1";
    l[8] = "1";
    l[9] = "1";
    l[13] = "9";
    l[11] = "7";
    // An unknown chamfer text blanks its panel here, whereas fConfigDeSetup reads such a line as
    // 3.
    l[21] = "x";
    l[22] = "1";
    p = fResumoStatusCCC(l);
    EXPECT_EQ(p[4], " Cremal ");
    EXPECT_EQ(p[5], " Lim DIN: Sim ");
    EXPECT_EQ(p[6], " Dent V: Sim ");
    EXPECT_EQ(p[7], " Sist: P & Cr ");
    EXPECT_EQ(p[9], "");
    EXPECT_EQ(p[10], "Gr FE: B");
    EXPECT_EQ(p[11], "");
    EXPECT_EQ(p[13], " Pot: cv ");
}
