// Speed of the project files: reading, checking and converting a ".prj" file
// of 170 records into a staged project, committing it, and writing it; the
// reset of the program-wide state that every Open runs first.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/loadcap/CurvaVida.h"
#include "core/project/ProjectFile.h"
#include "core/state/ProgramState.h"

using namespace zarv;

namespace {

// The file written, or "" when the save failed.
std::string prjFile()
{
    const auto path = std::filesystem::temp_directory_path() / "zarv-bench.prj";
    resetProgramState();
    for (int16_t slot : project::fileTypeOf("a.prj")->records)
        gDadosProjeto[slot] = std::string("12.5");  // (literals here trip a false -Wrestrict of g++ 12)
    for (int n = 1; n <= 23; ++n)
        gPastas.gSetup[n - 1] = std::string("1");
    if (project::saveProjectFile(path.string(), "ccc").status != project::SaveStatus::Ok)
        return {};
    return path.string();
}

} // namespace

static void BM_ReadAndConvertPrj(benchmark::State& state)
{
    const std::string path = prjFile();
    if (path.empty()) {
        state.SkipWithError("the project was not saved");
        return;
    }
    for (auto _ : state) {
        auto r = project::readProject(path);
        benchmark::DoNotOptimize(r.status);
        if (r.status != project::OpenStatus::Ok) {
            state.SkipWithError("the project was not read");
            break;
        }
    }
}
BENCHMARK(BM_ReadAndConvertPrj)->Unit(benchmark::kMicrosecond);

static void BM_CommitPrj(benchmark::State& state)
{
    const std::string path = prjFile();
    const auto r = project::readProject(path);
    if (path.empty() || r.status != project::OpenStatus::Ok || !r.project) {
        state.SkipWithError("the project was not saved and read");
        return;
    }
    for (auto _ : state)
        project::commitProject(*r.project);
}
BENCHMARK(BM_CommitPrj)->Unit(benchmark::kMicrosecond);

static void BM_SavePrj(benchmark::State& state)
{
    const std::string path = prjFile();
    if (path.empty()) {
        state.SkipWithError("the project was not saved");
        return;
    }
    for (auto _ : state) {
        const project::SaveStatus s = project::saveProjectFile(path, "ccc").status;
        benchmark::DoNotOptimize(s);
        if (s != project::SaveStatus::Ok) {
            state.SkipWithError("the project was not saved");
            break;
        }
    }
}
BENCHMARK(BM_SavePrj)->Unit(benchmark::kMicrosecond);

// The reset every Open and New runs first. The diagram curves stay empty
// until a torque sweep sizes them; the second case adds what sizing them
// costs, as every reset did while they were created at their full length.
static void BM_ResetProgramState(benchmark::State& state)
{
    for (auto _ : state) {
        resetProgramState();
        benchmark::DoNotOptimize(gResCap.gSerieDiagrama1.data());
    }
}
BENCHMARK(BM_ResetProgramState)->Unit(benchmark::kMicrosecond);

static void BM_ResetProgramStateSizingDiagrams(benchmark::State& state)
{
    for (auto _ : state) {
        resetProgramState();
        sDimensionaDiagramas();
        benchmark::DoNotOptimize(gResCap.gSerieDiagrama1.data());
        if (gResCap.gSerieDiagrama1.empty()) {
            state.SkipWithError("the diagram curves were not sized");
            break;
        }
    }
}
BENCHMARK(BM_ResetProgramStateSizingDiagrams)->Unit(benchmark::kMicrosecond);
