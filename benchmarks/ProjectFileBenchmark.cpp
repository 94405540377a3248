// Speed of the project files: reading, checking and converting a ".prj" file
// of 169 records into a staged project, committing it, and writing it.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/project/ProjectFile.h"
#include "core/state/ProgramState.h"

using namespace zarv;

namespace {

std::string prjFile()
{
    const auto path = std::filesystem::temp_directory_path() / "zarv-bench.prj";
    resetProgramState();
    for (int16_t slot : project::fileTypeOf("a.prj")->records)
        gDadosProjeto[slot] = std::string("12.5");  // (literals here trip a false -Wrestrict of g++ 12)
    for (int n = 1; n <= 23; ++n)
        gPastas.gSetup[n - 1] = std::string("1");
    project::saveProjectFile(path.string(), "ccc");
    return path.string();
}

} // namespace

static void BM_ReadAndConvertPrj(benchmark::State& state)
{
    const std::string path = prjFile();
    for (auto _ : state) {
        auto r = project::readProject(path);
        benchmark::DoNotOptimize(r.status);
    }
}
BENCHMARK(BM_ReadAndConvertPrj)->Unit(benchmark::kMicrosecond);

static void BM_CommitPrj(benchmark::State& state)
{
    const auto r = project::readProject(prjFile());
    for (auto _ : state)
        project::commitProject(*r.project);
}
BENCHMARK(BM_CommitPrj)->Unit(benchmark::kMicrosecond);

static void BM_SavePrj(benchmark::State& state)
{
    const std::string path = prjFile();
    for (auto _ : state)
        benchmark::DoNotOptimize(project::saveProjectFile(path, "ccc").status);
}
BENCHMARK(BM_SavePrj)->Unit(benchmark::kMicrosecond);
