/*
 * Exercises the steps around the gear-train kinds: choosing a kind, entering its ratio, going back
 * from a refused tooth range, reopening a project, reading and writing the setup lines, and
 * listing pinions for a rack. Kind, ratio and chosen table row travel between the steps as texts
 * in project slots 329, 158 and 343, beside the globals that hold the working values. Texts from
 * slots and files are checked before use, so many cases feed empty, fractional, non-numeric or
 * out-of-range values. Window changes are read from a recorded log, which tests with several
 * passes empty or recreate in between.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/platform/Files.h"
#include "core/project/ProjectFile.h"
#include "core/project/RestoreFrame.h"
#include "core/state/ProgramState.h"
#include "core/trains/GearTrains.h"
#include "core/trains/PairOptions.h"
#include "core/trains/SetupJDR.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/Routers.h"
#include "support/NavigationRecording.h"
#include "support/Recording.h"

using namespace zarv;
using namespace zarv::trains;

// Kind 0 is a real kind, so the absence of one is an empty optional and not 0. A fraction such as
// 2.5 is refused, neither cut nor rounded to a neighbouring kind.
TEST(GearTrains, StoredKindIsOneOfTheSeven)
{
    test::TestEnvironment env;
    struct Caso { const char* slot; std::optional<int> tipo; };
    for (const Caso& c : {Caso{"", std::nullopt}, Caso{"0", 0}, Caso{"6", 6}, Caso{"7", std::nullopt},
                          Caso{"-1", std::nullopt}, Caso{"2.5", std::nullopt}, Caso{"x", std::nullopt}}) {
        gDadosProjeto[329] = c.slot;
        EXPECT_EQ(fTipoTremGuardado(), c.tipo) << c.slot;
    }
}

TEST(GearTrains, KindMenuOkPreparesTheKindsBoxAndFirstStep)
{
    test::TestEnvironment env;
    test::NavigationScope nav;
    workflow::registerStepRouters();
    // `antes`: the kind stored when OK is pressed; the row chosen in a table
    // stays only for that kind's table, never for the epicyclic train's.
    struct Caso { int tipo; const char* caixa; const char* janela; const char* antes; bool limpaLinha; };
    // The row in slot 343 survives only when the stored kind equals the chosen one and that kind
    // is not 4. An empty stored kind counts as a change, as the last case shows.
    for (const Caso& c :
         {Caso{0, "frmJDR0", "frmRelTransJDR", "0", false}, Caso{1, "frmJDR0", "frmRelTransJDR", "1", false},
          Caso{2, "frmJDR2", "frmccc2", "2", false}, Caso{4, "frmJDR4", "frmEpicicloidal", "4", true},
          Caso{5, "frmJDRVB1", "frmMenuVarEsc", "5", false}, Caso{6, "frmJDR6", "frmDistC", "6", false},
          Caso{2, "frmJDR2", "frmccc2", "4", true}, Caso{6, "frmJDR6", "frmDistC", "2", true},
          Caso{2, "frmJDR2", "frmccc2", "6", true}, Caso{5, "frmJDRVB1", "frmMenuVarEsc", "2", true},
          Caso{2, "frmJDR2", "frmccc2", "", true}}) {
        gModulo = "jdr";
        gDadosProjeto[329] = c.antes;
        // Set anew in each pass, because an earlier pass may have emptied it and a cleared row
        // would then prove nothing.
        gDadosProjeto[343] = "3";
        nav.windows().log.clear();
        // The menu is marked as loaded before each OK, since the OK is expected to unload it.
        nav.windows().loaded.insert("frmJDRFuncao");
        sOkJDRFuncao(c.tipo);
        EXPECT_EQ(gDadosJogo.gTipoTrem, c.tipo);
        EXPECT_EQ(gDadosProjeto[329], std::to_string(c.tipo));
        EXPECT_EQ(gDadosProjeto[343].empty(), c.limpaLinha) << c.tipo << " after kind \"" << c.antes << '"';
        EXPECT_EQ(nav.host().ctl(c.caixa, "lblCxDados", 0).caption, "Barra de Status");
        EXPECT_TRUE(nav.host().ctl(c.caixa, "cmdJDRAltera", 0).enabled);
        const auto& log = nav.log();
        EXPECT_NE(std::find(log.begin(), log.end(), std::string("show ") + c.janela), log.end()) << c.tipo;
        EXPECT_NE(std::find(log.begin(), log.end(), "unload frmJDRFuncao"), log.end());
    }
    // Without a kind nothing is stored and no step follows.
    nav.windows().log.clear();
    // A valid kind is put in place first, so that the refused 7 and -1 can be seen to leave it
    // alone. The log must stay empty too: the menu is not even unloaded.
    gDadosJogo.gTipoTrem = 2;
    sOkJDRFuncao(7);
    sOkJDRFuncao(-1);
    EXPECT_EQ(gDadosJogo.gTipoTrem, 2);
    EXPECT_TRUE(nav.log().empty());
}

TEST(GearTrains, RatioLimitsAndOkByKind)
{
    test::TestEnvironment env;
    test::NavigationScope nav;
    workflow::registerStepRouters();
    gModulo = "jdr";
    gDadosJogo.gTipoTrem = 4;
    EXPECT_EQ(fLimitesRelacaoJDR().inferior, "3");
    EXPECT_EQ(fLimitesRelacaoJDR().superior, "12");
    sOkRelacaoJDR(10.123456789);
    EXPECT_EQ(nav.host().ctl("frmJDR4", "lblCxDados", 2).caption, "10.123456789");
    // Compared exactly, which needs a double from end to end: near 10 a single moves in steps of
    // about 1e-6 and would lose the last decimals.
    EXPECT_EQ(gDadosJogo.gRelacaoJDR, 10.123456789);
    EXPECT_EQ(std::stod(gDadosProjeto[158]), 10.123456789) << "slot 158 keeps the double";

    gDadosJogo.gTipoTrem = 0;
    EXPECT_EQ(fLimitesRelacaoJDR().inferior, "0.009");
    EXPECT_EQ(fLimitesRelacaoJDR().superior, "99");
    sOkRelacaoJDR(2.5);
    // The same value has another label in each box: index 2 in the box of kind 4, index 1 in that
    // of kind 0. The button enabled with it has the label's index.
    EXPECT_EQ(nav.host().ctl("frmJDR0", "lblCxDados", 1).caption, "2.500000000");
    EXPECT_TRUE(nav.host().ctl("frmJDR0", "cmdJDRAltera", 1).enabled);
    EXPECT_EQ(nav.log().back(), "show frmZ");
}

TEST(GearTrains, RangeRefusalGoesBackToTheToothRange)
{
    // Both passes build their own environment and windows, so the message count and the captions
    // start fresh.
    for (int estagios : {1, 2}) {
        test::TestEnvironment env;
        test::NavigationScope nav;
    workflow::registerStepRouters();
        gModulo = "jdr";
        // Labels 2 and 3 are filled beforehand so that emptying them can be seen. With one stage
        // both are cleared; with two, label 3 keeps its "40".
        nav.host().ctl("frmJDR0", "lblCxDados", 2).caption = "20";
        nav.host().ctl("frmJDR0", "lblCxDados", 3).caption = "40";
        sRecusaFaixaDentes(estagios);
        // Must stop the test on failure, because the next line indexes the first message.
        ASSERT_EQ(env.messages->shown.size(), 1u);
        EXPECT_EQ(env.messages->shown[0].text, kMsgRodasInsuficientes);
        EXPECT_FALSE(nav.host().ctl("frmJDR0", "cmdJDRAltera", 2).enabled);
        EXPECT_EQ(nav.host().ctl("frmJDR0", "lblCxDados", 2).caption, "");
        EXPECT_EQ(nav.host().ctl("frmJDR0", "lblCxDados", 3).caption, estagios == 1 ? "" : "40");
        EXPECT_EQ(nav.log().back(), "show frmZ");
    }
}

TEST(GearTrains, FilesOfUnbuiltKindsOrBadValuesAreNotRestored)
{
    project::ProjectSlots s{};
    s[158] = "2.5";
    s[131] = "20";
    s[132] = "40";
    struct Caso { const char* tipo; bool disponivel; bool aceito; };
    // Two gates are checked apart: restoreAvailable looks at whether the kind can be reopened,
    // restoreAccepts also at the values. The three slots filled above are enough for kinds 0 and 1
    // but not for 4 and 5, which are available and still refused.
    for (const Caso& c : {Caso{"0", true, true}, Caso{"1", true, true}, Caso{"7", false, false},
                          Caso{"", false, false}, Caso{"4", true, false}, Caso{"5", true, false}}) {
        s[329] = c.tipo;
        EXPECT_EQ(project::restoreAvailable("jdr", s), c.disponivel) << c.tipo;
        EXPECT_EQ(project::restoreAccepts("jdr", s), c.aceito) << c.tipo;
    }
    // Back to a kind that was accepted with these slots, so each refusal below comes from the
    // single slot that is changed.
    s[329] = "0";
    for (auto [slot, texto] : {std::pair{158, "200"}, std::pair{132, "20"}, std::pair{131, "x"}}) {
        // A fresh copy for each case keeps one bad value from hiding the next. The ratio 200, for
        // example, lies above the limit of 99 that kind 0 has.
        project::ProjectSlots t = s;
        t[slot] = texto;
        EXPECT_FALSE(project::restoreAccepts("jdr", t)) << slot;
    }
}

TEST(SetupJDR, LinesAreClampedAndDefaultsFillTheGaps)
{
    test::TestEnvironment env;
    struct Caso { std::string conteudo; std::array<std::string, 4> linhas; };
    // A number beyond its range goes to the nearest end (4 to 3, -1 to 0, 9 to 2, 7 to 1), while
    // an empty, unreadable or absent line takes its default from 0, 2, 1, 0. A fraction is
    // rounded, so 1.6 becomes 2.
    const Caso casos[] = {
        {"2\r\n3\r\n0\r\n1\r\n", {"2", "3", "0", "1"}},
        {"4\r\n-1\r\n9\r\n7\r\n", {"3", "0", "2", "1"}},
        {"\r\nx\r\n", {"0", "2", "1", "0"}},
        {"1.6\r\n", {"2", "2", "1", "0"}},
    };
    // The variators' file ("ArqSetupJDR5.txt") falls back and clamps alike.
    for (const char* nome : {kArquivoSetupJDR5, kArquivoSetupJDR}) {
        const std::string caminho = platform::joinPath(gPastas.gPastaSetup, nome);
        for (const Caso& c : casos) {
            ASSERT_TRUE(platform::writeFileAtomically(caminho, c.conteudo));
            sLeSetupJDR(nome);
            EXPECT_EQ(gPastas.gSetupJDR, c.linhas) << nome << " " << c.conteudo;
        }
        std::remove(caminho.c_str());
        // With the file gone all four defaults must come back. The last case left "2" in the first
        // line, so the "0" expected here shows that old values are replaced and not kept.
        sLeSetupJDR(nome);
        EXPECT_EQ(gPastas.gSetupJDR, (std::array<std::string, 4>{"0", "2", "1", "0"})) << nome;
    }
    // Taken before the setup folder is changed below, where this very path is used as the folder.
    const std::string arquivo = platform::joinPath(gPastas.gPastaSetup, kArquivoSetupJDR);

    // Written as single digits, shown in panels 2 to 5.
    workflow::mainFrame().reset();
    ASSERT_TRUE(sGravaSetupJDR({2, 3, 0, 1}));
    EXPECT_EQ(*platform::readLines(arquivo), (std::vector<std::string>{"2", "3", "0", "1"}));
    EXPECT_EQ(fTextosStatusJDR({2, 3, 0, 1}),
              (std::array<std::string, 4>{"LF: E Relief", "Gr Funç: G", "Gr Ens: A", "Protub: Sim"}));
    // A write that fails says so, naming the file and the system's reason.
    gPastas.gPastaSetup = arquivo;  // a file where the folder should be
    // No file can be created beneath a regular file, so the write fails whatever the user's
    // permissions are.
    EXPECT_FALSE(sGravaSetupJDR({}));
    ASSERT_FALSE(env.messages->shown.empty());
    const std::string falhou = platform::joinPath(arquivo, kArquivoSetupJDR);
    const std::string& texto = env.messages->shown.back().text;
    // rfind with start position 0 can match only at the beginning, which makes this a test of the
    // prefix.
    EXPECT_EQ(texto.rfind("Não foi possível gravar o arquivo \"" + falhou + "\": ", 0), 0u) << texto;
    // The fixed words around the name take 40 bytes in UTF-8, where ã and í count two each, so
    // anything longer holds at least one byte of the reason.
    EXPECT_GT(texto.size(), falhou.size() + 40) << texto;  // a reason follows the name
}

// Rows count from 1 up to the size of the table as rebuilt, both ends included: of 5 rows, 5 is
// taken while 0 and 6 are not. A stored row is therefore dropped when the new table has become too
// short for it.
TEST(PairOptions, StoredRowOnlyWithinTheRebuiltTable)
{
    test::TestEnvironment env;
    struct Caso { const char* slot; int linhas; std::optional<int> linha; };
    for (const Caso& c : {Caso{"", 5, std::nullopt}, Caso{"3", 5, 3}, Caso{"5", 5, 5}, Caso{"6", 5, std::nullopt},
                          Caso{"0", 5, std::nullopt}, Caso{"2.5", 5, std::nullopt}, Caso{"x", 5, std::nullopt}}) {
        gDadosProjeto[343] = c.slot;
        EXPECT_EQ(fLinhaGuardada(c.linhas), c.linha) << c.slot;
    }
}

TEST(PairOptions, RowTextsShowTheDrivingWheelFirst)
{
    // The ratio is the second wheel over the first, 23/57 = 0.403509, and the shift sum 2.250
    // stands before its two parts. Teeth are padded to three digits, shifts have three decimals,
    // ratio and error six. The corrected flag selects the warning picture.
    OpcaoPar o;
    o.z1 = 57, o.z2 = 23, o.x1 = 0.25f, o.x2 = 2, o.somaX = 2.25f, o.razao = 23.0 / 57, o.erro = 0.0035;
    o.corrigida = true;
    EXPECT_EQ(fTextosOpcaoPar(o), (std::vector<std::string>{"\\Exclama.bmp", "057", "023", "2.250", "0.250", "2.000",
                                                            "0.403509", "0.003500"}));
}

TEST(PairOptions, RackTableByTravelPerRevolution)
{
    test::TestEnvironment env;
    gDadosJogo.gTipoTrem = 6;
    // Without a helix the travel per revolution is simply pi x module x teeth, which the expected
    // modules rest on.
    gGeo.gAnguloHelice = gGeo.gAnguloHelice2 = 0;
    gGeo.gAnguloPressao = 0.3490659f;
    struct Caso { float c; int zMin, zMax; const char* primeiro; const char* ultimo; int usaveis; };
    // (A travel of 100 mm lists a pinion of 5 teeth, module 6.366: a file
    // keeps 6 to 360 teeth, so its row is not taken nor counted usable.)
    for (const Caso& k : {Caso{100, 5, 63, "6.366", "0.505", 58}, Caso{2000, 9, 350, "70.736", "1.819", 341}}) {
        // The travel is passed in the contact-width field, which the rack table reads as its
        // input. At 100 mm, 63 teeth give 0.505, and 64 would give 0.497, below the least module
        // of 0.5.
        gEntCap.gLarguraContato = k.c;
        const TabelaCremalheira t = fTabelaCremalheira();
        ASSERT_FALSE(t.linhas.empty());
        EXPECT_EQ(t.linhas.front().z, k.zMin);
        EXPECT_EQ(t.linhas.back().z, k.zMax);
        EXPECT_EQ(fTextosCremalheira(t.linhas.front())[2], k.primeiro);
        EXPECT_EQ(fTextosCremalheira(t.linhas.back())[2], k.ultimo);
        // For 2000 mm the rows from 9 to 350 teeth are 342, but 9 teeth need module 70.736, above
        // the limit of 70. That row is listed and not counted, which leaves 341.
        EXPECT_EQ(t.usaveis, k.usaveis);
        // The assistant's row lies in the table and takes a usable module near 2 mm.
        ASSERT_GE(t.linhaAssistente, 1);
        ASSERT_LE(t.linhaAssistente, static_cast<int>(t.linhas.size()));
        // At 100 mm only 16 teeth can pass, with module 1.989; 15 give 2.122 and 17 give 1.872.
        // The range checks above must come first, since the row number counts from 1 and is used
        // as an index here.
        EXPECT_NEAR(t.linhas[static_cast<size_t>(t.linhaAssistente - 1)].modulo, 2, 0.1);
    }
    for (auto [m, aceito] : {std::pair{70.0f, true}, std::pair{0.5f, true}, std::pair{70.001f, false},
                             std::pair{0.499f, false}})
        EXPECT_EQ(fModuloCremalheiraAceito(m), aceito) << m;
    // A row is taken with a usable module and a pinion of 6 to 360 teeth.
    for (auto [z, aceito] : {std::pair{5, false}, std::pair{6, true}, std::pair{360, true}, std::pair{361, false}})
        EXPECT_EQ(fLinhaCremalheiraAceita({z, 2.0f}), aceito) << z;
    // The tooth count is good, so the module alone causes the refusal.
    EXPECT_FALSE(fLinhaCremalheiraAceita({20, 0.499f}));
    // A travel that leaves no number of teeth gives an empty table.
    gEntCap.gLarguraContato = 3;
    // Module 0.5 would allow only 3 / (0.5 pi) = 1.9 teeth.
    EXPECT_TRUE(fTabelaCremalheira().linhas.empty());
    EXPECT_EQ(fTabelaCremalheira().linhaAssistente, 0);
    // So does one whose least number of teeth no integer holds (an opened
    // travel near the single's range): no row, rather than rows counted
    // from the far end of the integers.
    gEntCap.gLarguraContato = 1e36f;
    // Bringing the module down to 70 would take about 4.5e33 teeth.
    EXPECT_TRUE(fTabelaCremalheira().linhas.empty());
}
