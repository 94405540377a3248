// The input utilities: key filter, F4, Save/Print enabling, help by topic, and
// the closing of the listed windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/platform/Help.h"
#include "core/state/ProgramState.h"
#include "core/workflow/InputUtilities.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/WindowLists.h"
#include "core/workflow/WindowUnloading.h"
#include "support/Recording.h"
#include "support/RecordingServices.h"

using namespace zarv;
using namespace zarv::workflow;

namespace {

// Checks the keyboard filters, the Save and Print switches, the F4 and help commands and the two
// window-closing procedures through their effects. A test sets up its environment, and where
// needed a recorder of window or desktop calls, then fills the shared program state, calls the
// procedure and reads back state, beeps or logged calls. Tests that open windows first must empty
// the log before the call, or the set-up would be counted as its result.
struct KeyCase {
    int16_t in;
    int16_t out;  // 0: refused with a beep
};

class KeyFilter : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyFilter, PassesDigitsSignPointAndBackspaceTurnsCommaIntoPoint)
{
    test::TestEnvironment env;
    for (auto filter : {&sFiltraTecla, &sFiltraTecla2}) {
        // The filter rewrites the key in place, so each of the two filters needs a fresh copy;
        // otherwise the second would receive the first one's output.
        int16_t k = GetParam().in;
        filter(k);
        EXPECT_EQ(k, GetParam().out) << "key " << GetParam().in;
    }
    // Both filters have run by now, so a refused key has beeped twice, once for each.
    EXPECT_EQ(env.messages->beeps, GetParam().out == 0 ? 2 : 0);
}

// Besides the comma, which becomes a point (44 to 46), the accepted keys come out unchanged. The
// refused ones include the slash (47), just below the digit 0, the letter e (101), so no exponent
// can be typed, and Enter (13).
INSTANTIATE_TEST_SUITE_P(Keys, KeyFilter,
                         ::testing::Values(KeyCase{8, 8}, KeyCase{44, 46}, KeyCase{45, 45}, KeyCase{46, 46},
                                           KeyCase{48, 48}, KeyCase{57, 57}, KeyCase{47, 0}, KeyCase{43, 0},
                                           KeyCase{32, 0}, KeyCase{65, 0}, KeyCase{101, 0}, KeyCase{13, 0}));

TEST(KeyFilterText, TypingOneTwoCommaFiveGivesTwelvePointFive)
{
    test::TestEnvironment env;
    std::string text;
    for (char c : std::string("12,5/a")) {
        // A result of 0 means refused and nothing is appended. In "12,5/a" the comma arrives as a
        // point, while the slash and the letter are dropped with one beep each, giving "12.5" and
        // two beeps.
        if (int k = fFiltroNumerico(c))
            text += static_cast<char>(k);
    }
    EXPECT_EQ(text, "12.5");
    EXPECT_EQ(env.messages->beeps, 2);
    EXPECT_EQ(fFiltroNumerico(0x00E7), 0);  // "ç" and any code beyond one byte is refused
}

TEST(SaveControls, SwitchFlagAndFiveControlsTogether)
{
    test::TestEnvironment env;
    MainFrame& f = mainFrame();
    // The frame is shared, so it is reset before the test and again at the end to keep button and
    // menu states from leaking into other tests.
    f.reset();
    sHabilitaSalvar();
    // The flag runs opposite to the controls: 0 goes with Save and Print enabled, -1 with all five
    // disabled.
    EXPECT_EQ(gEstado.gResultadoDesatualizado, 0);
    for (int p : {4, 6})
        EXPECT_TRUE(f.buttonEnabled(p));
    for (const char* m : {"mdiArqSalvar", "mdiArqSalvarComo", "mdiArqImprimir"})
        EXPECT_TRUE(f.menuEnabled(m));
    sDesabilitaSalvar();
    EXPECT_EQ(gEstado.gResultadoDesatualizado, -1);
    for (int p : {4, 6})
        EXPECT_FALSE(f.buttonEnabled(p));
    for (const char* m : {"mdiArqSalvar", "mdiArqSalvarComo", "mdiArqImprimir"})
        EXPECT_FALSE(f.menuEnabled(m));
    EXPECT_TRUE(f.buttonEnabled(2));  // New and Open stay
    EXPECT_TRUE(f.buttonEnabled(3));
    f.reset();
}

TEST(F4, BringsTheCurrentModulesDataBoxForward)
{
    // An empty box name marks a module without a data box, for which F4 must make no window call
    // at all.
    const std::pair<const char*, const char*> rows[] = {
        {"ccc", "frmCCC"}, {"cgc", "frmCGC"},   {"DistCen", "frmA"}, {"Espes", "frmEspes"},
        {"Inv", "frmPermuta"}, {"Recobrim", "frmRecobrim"}, {"Novo", ""}, {"Sair", ""},
    };
    for (const auto& [key, box] : rows) {
        // A new environment and recorder for each row keep one module's calls out of the next
        // row's log.
        test::TestEnvironment env;
        test::WindowsInstalled w;
        w.windows->allBuilt = true;
        gModulo = key;
        sFocaCaixaDados();
        if (*box)
            EXPECT_EQ(w.windows->entries("show"), std::vector<std::string>{std::string("show ") + box}) << key;
        else
            EXPECT_TRUE(w.windows->log.empty()) << key;
    }
}

// The gear trains: the box of the kind in hand, for the variators the box of
// the type's number of groups (never the three-group box for every kind).
TEST(F4, BringsTheBoxOfTheGearTrainKind)
{
    struct Row {
        int tipo;
        int variador;
        const char* box;
    };
    // The second number matters only for kind 5, where types 1, 4 and 9 lead to the boxes of one,
    // two and three groups. Kinds 0 and 1 share a box, and kind 7 has none.
    const Row rows[] = {
        {0, 0, "frmJDR0"}, {1, 0, "frmJDR0"}, {2, 0, "frmJDR2"},   {3, 0, "frmJDR3"},   {4, 0, "frmJDR4"},
        {6, 0, "frmJDR6"}, {5, 1, "frmJDRVB1"}, {5, 4, "frmJDRVB2"}, {5, 9, "frmJDR"}, {7, 0, ""},
    };
    for (const Row& r : rows) {
        test::TestEnvironment env;
        test::WindowsInstalled w;
        w.windows->allBuilt = true;
        gModulo = "jdr";
        gDadosJogo.gTipoTrem = static_cast<uint8_t>(r.tipo);
        gDadosJogo.gTipoVariador = static_cast<uint8_t>(r.variador);
        sFocaCaixaDados();
        if (*r.box)
            EXPECT_EQ(w.windows->entries("show"), std::vector<std::string>{std::string("show ") + r.box}) << r.tipo;
        else
            EXPECT_TRUE(w.windows->log.empty()) << r.tipo;
    }
}

TEST(Help, OpensTheGeneralTopicWhenNoWindowSetOneAndKeepsIt)
{
    test::TestEnvironment env;
    test::DesktopInstalled d;
    platform::setApplicationHelpFile("/ajuda/Ajuda2.chm");
    // Zero means that no window has set a topic. The call then stores the general topic 598 in the
    // state as well as opening it, whereas a topic already set, such as 1234, is used as it is.
    gEstado.gContextoAjuda = 0;
    sAbreAjuda();
    EXPECT_EQ(gEstado.gContextoAjuda, 598);
    gEstado.gContextoAjuda = 1234;  // set by the window in front
    sAbreAjuda();
    // An assertion that stops the test, because the lines below index into the log.
    ASSERT_EQ(d.desktop->log.size(), 2u);
    EXPECT_EQ(d.desktop->log[0], "help /ajuda/Ajuda2.chm 598");
    EXPECT_EQ(d.desktop->log[1], "help /ajuda/Ajuda2.chm 1234");
    // Without a topic the given file opens at its default topic.
    platform::vbhelp().Show("/outro/x.chm", "meuhelp");
    EXPECT_EQ(d.desktop->log[2], "help /outro/x.chm -1");
    // The path was set for the whole application, not by a scoped object, so it is cleared by
    // hand.
    platform::setApplicationHelpFile("");
}

TEST(WindowLists, HoldTheFixedNamesOnce)
{
    const auto list = janelasDescarregaveis();
    EXPECT_EQ(list.size(), 141u);
    // Sorting a copy puts equal names side by side, so adjacent_find reveals a duplicate; the
    // binary search below also depends on this order.
    std::vector<std::string_view> sorted(list.begin(), list.end());
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    // These windows must stay off the list, since sDescarregaJanelas would close them along with
    // the step windows.
    for (auto kept : {"MDIForm1", "frmSplash", "frmCCC", "frmJDR6", "frmAparencia", "frmBarraProgressao",
                      "frmDiagrama", "frmImaginarios", "frmSelecPrintCCC", "frmSumario", "frmReparticao", "frmSnfWk"})
        EXPECT_FALSE(std::binary_search(sorted.begin(), sorted.end(), std::string_view(kept))) << kept;
}

TEST(DescarregaJanelas, ClosesTheListedWindowsOnlyAndCreatesNone)
{
    test::TestEnvironment env;
    test::WindowsInstalled w;
    w.windows->allBuilt = true;
    for (auto n : {"frmZ", "frmAbout", "frmPadraoEv", "frmCGC", "frmDiagrama", "frmSelecPrintCCC", "frmAparencia"})
        w.windows->load(n);
    // Opening the windows above was logged too; without this the check for zero loads would fail.
    w.windows->log.clear();
    sDescarregaJanelas();
    EXPECT_EQ(w.windows->entries("load").size(), 0u);  // never creates a window
    std::vector<std::string> closed = w.windows->entries("unload");
    // Sorted because only the set of closed windows matters here, not the order of closing.
    std::sort(closed.begin(), closed.end());
    EXPECT_EQ(closed, (std::vector<std::string>{"unload frmAbout", "unload frmPadraoEv", "unload frmZ"}));
    EXPECT_EQ(w.windows->loaded,
              (std::set<std::string>{"frmAparencia", "frmCGC", "frmDiagrama", "frmSelecPrintCCC"}));
    // With none of the listed windows open nothing happens.
    w.windows->log.clear();
    // The second call finds only unlisted windows open, so it must not even log an attempt to
    // unload.
    sDescarregaJanelas();
    EXPECT_TRUE(w.windows->log.empty());
}

TEST(FechaResultados, ClosesTheOpenResultWindowsInOrder)
{
    test::TestEnvironment env;
    test::WindowsInstalled w;
    w.windows->allBuilt = true;
    for (auto n : {"frmDiagrama", "frmResultGeo", "frmResultCS", "frmZ"})
        w.windows->load(n);
    w.windows->log.clear();
    sFechaResultados();
    // The log is compared unsorted, so the order of closing counts, with the diagram last.
    // sDescarregaJanelas leaves the diagram open, whereas this procedure closes it.
    EXPECT_EQ(w.windows->log,
              (std::vector<std::string>{"unload frmResultCS", "unload frmResultGeo", "unload frmDiagrama"}));
    // frmZ is a step window, not a result, so it stays open here although sDescarregaJanelas would
    // close it.
    EXPECT_TRUE(w.windows->isLoaded("frmZ"));
}

} // namespace
