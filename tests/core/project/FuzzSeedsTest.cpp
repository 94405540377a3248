// The seeds of the fuzz targets reach the restores: every file type has a
// seed that opens, and every seed named "-valid" (a file the program's own
// Save wrote after a walk to a result: one per type, gear-train kind and
// module variant) passes its module's check, so the fuzzing starts inside each
// restore instead of at its refusal.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include "core/project/ProjectFile.h"
#include "core/project/ProjectFileTypes.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"

using namespace zarv;
using namespace zarv::project;
namespace fs = std::filesystem;

TEST(FuzzSeeds, EveryTypeAndEveryTrainKindHasASeedThatOpens)
{
    test::TestEnvironment env;
    const auto tipos = fileTypes();
    std::set<std::string> abertos, kinds;
    int validos = 0;
    std::vector<fs::path> seeds;
    for (const char* alvo : {"fuzz_module_restore", "fuzz_project_file"})
        for (const auto& e : fs::directory_iterator(fs::path(ZARV_FUZZ_CORPUS) / alvo))
            seeds.push_back(e.path());
    for (const fs::path& seed : seeds) {
        std::ifstream in(seed, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (bytes.empty())
            continue;
        const FileType& tipo = tipos[static_cast<unsigned char>(bytes[0]) % tipos.size()];
        const std::string path = (fs::path(env.root) / (std::string("seed.") + tipo.extension)).string();
        std::ofstream(path, std::ios::binary) << bytes.substr(1);
        const OpenResult r = prepareOpen(path);
        const std::string nome = seed.filename().string();
        if (nome.ends_with("-valid")) {
            ++validos;
            EXPECT_EQ(r.status, OpenStatus::Ok) << nome;
        }
        if (r.status != OpenStatus::Ok)
            continue;
        abertos.insert(tipo.extension);
        if (std::string(tipo.extension) == "jdr")
            kinds.insert(r.project->slotTexts[329]);
    }
    EXPECT_GT(validos, 0);
    for (const FileType& t : tipos)
        EXPECT_TRUE(abertos.count(t.extension)) << t.extension << ": no seed opens";
    EXPECT_EQ(kinds, (std::set<std::string>{"0", "1", "2", "3", "4", "5", "6"}));
}

// Every valid seed renamed to each other type is refused before anything
// changes: by its number of records, or, where two types share a number, by
// the values the other type's check finds in its slots.
TEST(FuzzSeeds, AValidFileRenamedToAnotherTypeIsRefused)
{
    test::TestEnvironment env;
    const auto tipos = fileTypes();
    for (const auto& e : fs::directory_iterator(fs::path(ZARV_FUZZ_CORPUS) / "fuzz_module_restore")) {
        const std::string nome = e.path().filename().string();
        if (!nome.ends_with("-valid"))
            continue;
        std::ifstream in(e.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const FileType& proprio = tipos[static_cast<unsigned char>(bytes[0]) % tipos.size()];
        for (const FileType& outro : tipos) {
            if (&outro == &proprio)
                continue;
            const std::string path = (fs::path(env.root) / (std::string("renomeado.") + outro.extension)).string();
            std::ofstream(path, std::ios::binary) << bytes.substr(1);
            gGeo.gNumDentes1 = 17;  // work in hand
            EXPECT_NE(prepareOpen(path).status, OpenStatus::Ok) << nome << " as ." << outro.extension;
            EXPECT_EQ(gGeo.gNumDentes1, 17) << nome;
        }
    }
}
