// Start-up files, the decimal-symbol check and the layout of the activation.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

#include "core/app/Appearance.h"
#include "core/app/SetupFiles.h"
#include "core/app/Startup.h"
#include "core/platform/DataFolders.h"
#include "core/platform/Desktop.h"
#include "core/platform/Files.h"
#include "core/platform/Help.h"
#include "core/state/ProgramState.h"
#include "core/workflow/MainFrame.h"
#include "support/Recording.h"
#include "support/RecordingServices.h"

using namespace zarv;
using namespace zarv::app;
using platform::Answer;

namespace {

std::string setupPath() { return platform::joinPath(gPastas.gPastaSetup, "ArqSetup.txt"); }

TEST(ShippedDefaults, EqualTheDefaultsInCode)
{
    // The files the program ships and the defaults that fill a short file are one content.
    const std::string root = platform::defaultsRoot();
    const std::pair<ArraySetup, const char*> files[] = {{ArraySetup::Setup, "ArqSetup.txt"},
                                                        {ArraySetup::CGC, "ArqSetupCGC.txt"},
                                                        {ArraySetup::AGM, "ArqSetupAGM.txt"},
                                                        {ArraySetup::TOL, "ArqSetupTOL.txt"},
                                                        {ArraySetup::A, "ArqSetupA.txt"}};
    for (const auto& [a, name] : files) {
        auto lines = platform::readLines(root + "/zvconfig/" + name);
        ASSERT_TRUE(lines) << name;
        const auto padrao = fSetupPadrao(a);
        ASSERT_EQ(lines->size(), padrao.size()) << name;
        for (std::size_t i = 0; i < padrao.size(); ++i)
            EXPECT_EQ((*lines)[i], padrao[i]) << name << " line " << i + 1;
    }
    auto ap = platform::readLines(root + "/zvaparencia/ArqAparencia.txt");
    ASSERT_TRUE(ap);
    EXPECT_EQ(*ap, std::vector<std::string>(kAparenciaPadrao.begin(), kAparenciaPadrao.end()));
}

TEST(MainWindowLoad, ReadsTheStartupFilesAndDisablesSave)
{
    test::TestEnvironment env;
    workflow::mainFrame().reset();
    gModulo = "Novo";
    gEstado.gCalculoAberto = -1;
    sCarregaPrincipal();
    EXPECT_EQ(gModulo, "ccc");
    EXPECT_EQ(gEstado.gCalculoAberto, 0);
    EXPECT_EQ(gEstado.gResultadoDesatualizado, -1);
    EXPECT_FALSE(workflow::mainFrame().buttonEnabled(4));
    EXPECT_EQ(gPastas.gSetup[0], "1.40");
    EXPECT_EQ(gPastas.gSetup[25], "0");
    EXPECT_EQ(gLayoutJan.gLarguraJanelas, 7750);
    EXPECT_EQ(gLayoutJan.gAlturaJanelaExterna, 10700);
    EXPECT_EQ(workflow::mainFrame().buttonStyle(), 0);
}

// Mend: a missing or short start-up file never stops the program.
TEST(MainWindowLoad, MissingOrShortFilesTakeTheDefaultsAndAreWrittenWhole)
{
    test::TestEnvironment env;
    std::filesystem::remove(setupPath());
    platform::writeLinesAtomically(fCaminhoAparencia(), {"1", "9000", "abc"});
    sCarregaPrincipal();
    EXPECT_EQ(gPastas.gSetup[14], "1.80");
    EXPECT_EQ(platform::readLines(setupPath())->size(), 26u);
    EXPECT_EQ(workflow::mainFrame().buttonStyle(), 1);  // line 1 "1": flat
    EXPECT_EQ(gLayoutJan.gLarguraJanelas, 9000);
    EXPECT_EQ(gLayoutJan.gAlturaJanelas, 8900);          // "abc" takes the default
    EXPECT_EQ(gLayoutJan.gPosicaoBotoes, 8000);          // from the defaults
    const auto ap = platform::readLines(fCaminhoAparencia());
    ASSERT_EQ(ap->size(), 8u);
    EXPECT_EQ((*ap)[2], "8900");
    EXPECT_EQ((*ap)[7], "10700");
    // A long file keeps its extra lines out of the arrays and is not rewritten.
    std::vector<std::string> longo(30, "7");
    platform::writeLinesAtomically(setupPath(), longo);
    sCarregaPrincipal();
    EXPECT_EQ(gPastas.gSetup[25], "7");
    EXPECT_EQ(platform::readLines(setupPath())->size(), 30u);
}

TEST(MainWindowLoad, UnreadableAndUnwritableFoldersStillStart)
{
    test::TestEnvironment env;
    // The folders are files: nothing can be read or written there.
    const std::string blocked = env.root + "/blocked";
    std::ofstream(blocked) << "x";
    gPastas.gPastaSetup = blocked;
    gPastas.gPastaAparencia = blocked;
    sCarregaPrincipal();
    EXPECT_EQ(gPastas.gSetup[0], "1.40");
    EXPECT_EQ(gLayoutJan.gLarguraJanelas, 7750);
    const LayoutAtivacao l = sAtivaLayout(1366, 768, 11000, 9000);
    EXPECT_EQ(l.largura, 12400);
    EXPECT_EQ(*platform::readLines(blocked), std::vector<std::string>{"x"});
}

// Mend: a line the appearance window would refuse takes its default on reading,
// and the file is mended; a line it accepts stays as it is.
TEST(MainWindowLoad, AppearanceLinesOutsideTheWindowsLimitsTakeTheirDefaults)
{
    test::TestEnvironment env;
    platform::writeLinesAtomically(fCaminhoAparencia(),
                                   {"7", "0", "-1", "1e10", "abc", "6520", "12000.", "99999"});
    sCarregaPrincipal();
    EXPECT_EQ(workflow::mainFrame().buttonStyle(), 0);
    EXPECT_EQ(gLayoutJan.gLarguraJanelas, 7750);
    EXPECT_EQ(gLayoutJan.gAlturaJanelas, 8900);
    EXPECT_EQ(gLayoutJan.gPosicaoBotoes, 8000);
    EXPECT_EQ(gLayoutJan.gPosicaoJanelasRef, 7520);
    EXPECT_EQ(gLayoutJan.gLarguraJanelaExterna, 12000);
    EXPECT_EQ(gLayoutJan.gAlturaJanelaExterna, 10700);
    EXPECT_EQ(*platform::readLines(fCaminhoAparencia()),
              (std::vector<std::string>{" 0", "7750", "8900", "8000", "7520", "6520", "12000.", "10700"}));
}

// Mend: the setup reader reads only regular files (a FIFO would block the
// start), and a damaged, overlong line is cut.
TEST(MainWindowLoad, SetupReaderTakesOnlyRegularFilesAndCapsLines)
{
    test::TestEnvironment env;
    std::filesystem::remove(setupPath());
    ASSERT_EQ(::mkfifo(setupPath().c_str(), 0600), 0);
    EXPECT_FALSE(platform::readLines(setupPath()));  // returns at once, nothing read
    sCarregaPrincipal();
    EXPECT_EQ(gPastas.gSetup[0], "1.40");
    std::filesystem::remove(setupPath());
    std::ofstream(setupPath()) << std::string(20'000'000, '7') << "\n2\n";
    sCarregaPrincipal();
    EXPECT_EQ(gPastas.gSetup[0].size(), platform::kMaxLinha);
    // Reading stops at the reader's byte cap, inside the long line: the
    // lines after it are not reached and take their defaults.
    EXPECT_EQ(gPastas.gSetup[1], "1.00");
}

TEST(MainWindowLoad, LayoutLinesRoundHalvesToEven)
{
    test::TestEnvironment env;
    platform::writeLinesAtomically(fCaminhoAparencia(),
                                   {" 0", "7750.5", "8901.5", "8000", "7520", "6520", "12400", "10700"});
    sCarregaPrincipal();
    EXPECT_EQ(workflow::mainFrame().buttonStyle(), 0);
    EXPECT_EQ(gLayoutJan.gLarguraJanelas, 7750);
    EXPECT_EQ(gLayoutJan.gAlturaJanelas, 8902);
}

struct Screen {
    int w, h;
    const char* resolucao;
    std::array<int16_t, 8> padrao;
};

TEST(Activation, ResolutionDefaults)
{
    const Screen rows[] = {
        {1366, 768, "1366768", {0, 7750, 8900, 8000, 7520, 6520, 12400, 10700}},
        {1280, 800, "1280800", {0, 7750, 8900, 8000, 7520, 6520, 12400, 10650}},
        {1920, 1080, "19201080", {0, 7750, 8900, 8000, 7520, 6520, 12400, 10700}},
        // Not listed: the values in force (the layout values and the window as it is).
        {1600, 900, "1600900", {0, 7000, 5000, 4000, 3000, 2000, 11000, 9000}},
    };
    for (const auto& r : rows) {
        test::TestEnvironment env;
        platform::writeLinesAtomically(fCaminhoAparencia(),
                                       {" 0", "7000", "5000", "4000", "3000", "2000", "12000", "9500"});
        sCarregaPrincipal();
        const LayoutAtivacao l = sAtivaLayout(r.w, r.h, 11000, 9000);
        EXPECT_EQ(gLayoutJan.gResolucao, r.resolucao);
        EXPECT_EQ(gLayoutJan.gAparenciaPadrao, r.padrao) << r.resolucao;
        // The window takes lines 7 and 8 of the file, centred; the layout values lines 2 to 6.
        EXPECT_EQ(l.largura, 12000);
        EXPECT_EQ(l.altura, 9500);
        EXPECT_EQ(l.esquerda, (r.w * 15 - 12000) / 2);
        EXPECT_EQ(l.topo, (r.h * 15 - 9500) / 2);
        EXPECT_EQ(gLayoutJan.gLarguraJanelas, 7000);
        // The file holds what was read, never the resolution defaults.
        EXPECT_EQ((*platform::readLines(fCaminhoAparencia()))[1], "7000");
    }
}

// Mend: activation never applies a size that makes the main window unusable.
TEST(Activation, NeverAppliesAZeroOrOffScreenSize)
{
    test::TestEnvironment env;
    platform::writeLinesAtomically(fCaminhoAparencia(), {" 0", "7750", "8900", "8000", "7520", "6520", "0", ""});
    sCarregaPrincipal();
    LayoutAtivacao l = sAtivaLayout(1366, 768, 11000, 9000);
    EXPECT_EQ(l.largura, 12400);  // the screen's default instead of zero
    EXPECT_EQ(l.altura, 10700);
    l = sAtivaLayout(1600, 900, 11000, 9000);  // the lines took the file's defaults on reading
    EXPECT_EQ(l.largura, 12400);
    EXPECT_EQ(l.altura, 10700);
    platform::writeLinesAtomically(fCaminhoAparencia(),
                                   {" 0", "7750", "8900", "8000", "7520", "6520", "30000", "30000"});
    sCarregaPrincipal();
    l = sAtivaLayout(800, 600, 11000, 9000);
    EXPECT_EQ(l.largura, 800 * 15);
    EXPECT_EQ(l.altura, 600 * 15);
    EXPECT_EQ(l.esquerda, 0);
    EXPECT_EQ(l.topo, 0);
}

// Mend: the decimal-symbol "Yes" changes no setting of the desktop.
TEST(Activation, DecimalSymbolCheck)
{
    test::TestEnvironment env;
    test::DesktopInstalled d;
    platform::setProgramUsesPoint(false);
    EXPECT_TRUE(fSimboloDecimalAceito());  // the point: no question
    EXPECT_TRUE(env.messages->shown.empty());
    d.desktop->pointIsDecimal = false;
    env.messages->answers = {Answer::No};
    EXPECT_FALSE(fSimboloDecimalAceito());
    ASSERT_EQ(env.messages->shown.size(), 1u);
    EXPECT_EQ(env.messages->shown[0].title, "Zarvell");
    EXPECT_EQ(env.messages->shown[0].text.rfind("Seu computador está configurado para símbolo decimal, a VÍRGULA.\r", 0),
              0u);
    env.messages->answers = {Answer::Yes};
    EXPECT_TRUE(fSimboloDecimalAceito());
    EXPECT_TRUE(platform::programUsesPoint());
    EXPECT_TRUE(d.desktop->log.empty());  // nothing asked of the desktop but the symbol
    EXPECT_TRUE(fSimboloDecimalAceito());  // asked once: the program now uses the point
    EXPECT_EQ(env.messages->shown.size(), 2u);
    platform::setProgramUsesPoint(false);
}

TEST(Activation, HelpFileIsTheHelpFoldersAjuda2)
{
    test::TestEnvironment env;
    sDefineArquivoAjuda();
    EXPECT_EQ(platform::applicationHelpFile(), platform::joinPath(gPastas.gPastaAjuda, "Ajuda2.chm"));
    platform::setApplicationHelpFile("");
}

// Mend: the appearance window refuses empty, non-numeric or too small sizes.
TEST(AppearanceFields, RefuseEmptyNonNumericAndTooSmallValues)
{
    const std::tuple<int, const char*, bool> rows[] = {
        {0, "7750", true}, {0, "", false},    {0, "abc", false}, {0, "12a", false}, {0, "-5", false},
        {0, "2999", false}, {0, "3000", true}, {2, "0", true},    {5, "5999", false}, {5, "6000", true},
        {6, "100", false}, {6, "99999", false}, {3, "7520", true},
    };
    for (const auto& [campo, texto, aceito] : rows)
        EXPECT_EQ(!fErroCampoAparencia(campo, texto).has_value(), aceito) << campo << " '" << texto << "'";
}

TEST(AppearanceOk, WritesTheStyleWithABlankAndTheFieldsAsTyped)
{
    test::TestEnvironment env;
    workflow::mainFrame().reset();
    sCarregaPrincipal();
    const std::array<std::string, 7> campos = {"7000", "8000", "7000", "6000", "5000", "12000", "9000"};
    EXPECT_FALSE(sOkAparencia(false, campos).has_value());
    EXPECT_EQ(workflow::mainFrame().buttonStyle(), 1);  // flat at once
    const auto linhas = *platform::readLines(fCaminhoAparencia());
    EXPECT_EQ(linhas[0], " 1");
    EXPECT_EQ(linhas[6], "12000");
    EXPECT_EQ(gLayoutJan.gAparencia[1], "7000");
    EXPECT_EQ(gLayoutJan.gLarguraJanelas, 7750);  // memory layout values change at the next activation
    // A refused field changes nothing.
    auto ruim = campos;
    ruim[1] = "";
    const auto recusa = sOkAparencia(true, ruim);
    ASSERT_TRUE(recusa.has_value());
    EXPECT_EQ(recusa->campo, 1);
    EXPECT_EQ((*platform::readLines(fCaminhoAparencia()))[0], " 1");
    EXPECT_EQ(workflow::mainFrame().buttonStyle(), 1);
    workflow::mainFrame().reset();
}

TEST(AppearanceDefaults, FieldsFromTheResolutionDefaults)
{
    test::TestEnvironment env;
    sCarregaPrincipal();
    sAtivaLayout(1366, 768, 11000, 9000);
    EXPECT_EQ(fCamposPadrao(), (std::array<std::string, 7>{"7750", "8900", "8000", "7520", "6520", "12400", "10700"}));
}

} // namespace
