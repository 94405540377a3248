// The core's part of an Open, with no window: the file read, checked (the
// replay of its module's steps) and converted, committed, and its module's
// restore run, for the widest files of the fuzz corpus's valid seeds (files
// the program's own Save wrote): the pair geometry of each function, the
// stepped variator saved with its search's row, the load-capacity project.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/project/ProjectFile.h"
#include "core/project/ProjectFileTypes.h"
#include "core/project/RestoreFrame.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"

using namespace zarv;

namespace {

const std::filesystem::path kCorpus =
    std::filesystem::path(__FILE__).parent_path().parent_path() / "tests" / "fuzz" / "corpus" / "fuzz_module_restore";

// The seed written as a file of its type (its first byte names the type); ""
// when it cannot be read.
std::string arquivoDaSemente(const std::string& semente, const std::string& pasta)
{
    std::ifstream in(kCorpus / semente, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (bytes.empty())
        return {};
    const auto tipos = project::fileTypes();
    const project::FileType& tipo = tipos[static_cast<unsigned char>(bytes[0]) % tipos.size()];
    const std::string path = (std::filesystem::path(pasta) / (semente + "." + tipo.extension)).string();
    std::ofstream(path, std::ios::binary) << bytes.substr(1);
    return path;
}

void abreNoCore(benchmark::State& state, const std::string& semente)
{
    test::TestEnvironment env;
    const std::string path = arquivoDaSemente(semente, env.root);
    for (auto _ : state) {
        resetProgramState();
        project::OpenResult r = project::prepareOpen(path);
        if (r.status != project::OpenStatus::Ok || !r.project) {
            state.SkipWithError(("the seed " + semente + " does not open").c_str());
            break;
        }
        project::commitProject(*r.project);
        if (!project::runCoreRestore(r.project->type->moduleKey)) {
            state.SkipWithError(("the seed " + semente + " has no restore").c_str());
            break;
        }
    }
}

const bool registrados = [] {
    for (const char* s : {"cgc-valid", "cgc-function1-valid", "cgc-function2-valid", "cgc-function3-valid",
                          "jdr-kind5-valid", "prj-valid", "prj-rack-valid"})
        benchmark::RegisterBenchmark((std::string("BM_OpenCore/") + s).c_str(),
                                     [s](benchmark::State& st) { abreNoCore(st, s); })
            ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
