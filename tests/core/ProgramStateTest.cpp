/*
 * Checks the global program state, the data folders, atomic file writes and the scripted message
 * boxes. All tests but the type check first build a TestEnvironment, whose root folder and message
 * recorder some of them read directly.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/platform/DataFolders.h"
#include "core/platform/Files.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"

using namespace zarv;

TEST(ProgramState, ResetBringsEveryRecordBackToItsStart)
{
    test::TestEnvironment env;
    // These values all differ from the start values expected below, so a record the reset skipped
    // would show.
    gGeo.gNumDentes1 = 23;
    gGeo.gModuloNormal = 2.5f;
    gEstado.gCalculoAberto = -1;
    gEstado.gResultadoDesatualizado = 0;
    gModulo = "cgc";
    gModuloAnterior = "ccc";
    gDadosProjeto[131] = "23";
    gLinhasDxf.push_back("0");
    gResCap.gFatoresInfluencia[42] = 1.5;

    resetProgramState();

    EXPECT_EQ(gGeo.gNumDentes1, 0);
    EXPECT_EQ(gGeo.gModuloNormal, 0);
    EXPECT_EQ(gEstado.gCalculoAberto, 0);
    // Not every start value is zero: this flag returns to -1 and the module to "ccc", so merely
    // clearing the records would fail.
    EXPECT_EQ(gEstado.gResultadoDesatualizado, -1);
    EXPECT_EQ(gEstado.gContextoAjuda, 598);
    EXPECT_EQ(gModulo, "ccc");
    EXPECT_TRUE(gModuloAnterior.empty());
    EXPECT_TRUE(gDadosProjeto[131].empty());
    EXPECT_TRUE(gLinhasDxf.empty());
    EXPECT_EQ(gResCap.gFatoresInfluencia[42], 0);
    EXPECT_FALSE(gPastas.gPastaSetup.empty()) << "the data folders survive a reset";
}

TEST(ProgramState, TypesCarryThePrecision)
{
    // Checked while compiling: a wider type would change rounding or overflow in the calculations,
    // so a changed field stops the build.
    static_assert(std::is_same_v<decltype(GeometriaPar::gModuloNormal), float>);
    static_assert(std::is_same_v<decltype(EstadoPrograma::gCalculoAberto), int16_t>);
    static_assert(std::is_same_v<decltype(LayoutJanelas::gLarguraJanelas), int16_t>);
    EXPECT_EQ(gDadosProjeto.size(), 451u);
}

TEST(DataFolders, FirstStartCopiesDefaultsAndNeverOverwrites)
{
    test::TestEnvironment env;
    namespace fs = std::filesystem;
    // The test has made no prepare call yet, so building the environment must already have created
    // the folders.
    for (const char* f : {"zvaparencia", "zvimage", "zvcodmaq", "zvmaquinas", "zvconfig", "zvdxf", "zvvemor", "zvAjuda"})
        EXPECT_TRUE(fs::is_directory(fs::path(platform::dataRoot()) / f)) << f;
    EXPECT_EQ(gPastas.gPastaSetup, (fs::path(platform::dataRoot()) / "zvconfig").string());

    const std::string mine = platform::joinPath(gPastas.gPastaAparencia, "ArqAparencia.txt");
    // The marker line stands for a user's own edit; preparing the folders a second time must leave
    // it in place.
    ASSERT_TRUE(platform::writeLinesAtomically(mine, {"mine"}));
    platform::prepareDataFolders();
    auto lines = platform::readLines(mine);
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->front(), "mine");
    EXPECT_EQ(platform::placeholderFileName("cgc"),
              (fs::path(platform::projectFolder()) / "sem_nome.cgc").string());
}

TEST(Files, AtomicWriteLeavesTheOldFileWhenItFails)
{
    test::TestEnvironment env;
    const std::string path = platform::joinPath(env.root, "a.txt");
    ASSERT_TRUE(platform::writeLinesAtomically(path, {"1", "2"}));
    auto lines = platform::readLines(path);
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (std::vector<std::string>{"1", "2"}));
    // A target that is a folder cannot be replaced: the write fails, nothing is lost.
    const std::string dir = platform::joinPath(env.root, "folder");
    // The child keeps the folder from being empty, so a write that first removed an empty target
    // would still fail, and its survival shows nothing was deleted.
    std::filesystem::create_directories(platform::joinPath(dir, "inside"));
    EXPECT_FALSE(platform::writeFileAtomically(dir, "x"));
    EXPECT_TRUE(std::filesystem::is_directory(platform::joinPath(dir, "inside")));
    // A missing file gives no result at all, which callers can tell apart from a file without
    // lines.
    EXPECT_FALSE(platform::readLines(platform::joinPath(env.root, "missing.txt")));
}

TEST(ScriptedMessages, AnswersInOrderAndKeepsEveryBox)
{
    test::TestEnvironment env;
    // One answer serves two boxes: the first takes No, and the second, with none left, returns Ok.
    env.messages->answers = {platform::Answer::No};
    EXPECT_EQ(platform::msgBox("Deseja realmente iniciar um novo cálculo?", "Zarvell",
                               platform::Icon::Question, platform::Buttons::YesNo),
              platform::Answer::No);
    EXPECT_EQ(platform::msgBox("x", "Erro", platform::Icon::Critical), platform::Answer::Ok);
    ASSERT_EQ(env.messages->shown.size(), 2u);
    EXPECT_EQ(env.messages->shown[0].title, "Zarvell");
    EXPECT_EQ(env.messages->shown[1].icon, platform::Icon::Critical);
}
