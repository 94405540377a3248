// Fuzz target: any bytes as a project file of one of the nineteen types,
// through opening (readProject, prepareOpen), the commit into the program-wide
// state, a save and the reading back of what was saved. A crash, a sanitizer
// report, a saved file that does not open again or that reads back other
// texts ends the run. The first byte chooses the type; the rest is the file.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/platform/Files.h"
#include "core/project/ProjectFile.h"
#include "core/project/ProjectFileTypes.h"
#include "core/state/ProgramState.h"

using namespace zarv;
using namespace zarv::project;

namespace {

const std::string& folder()
{
    static const std::string f = [] {
        // In memory where there is such a folder: the saves sync their files.
        std::string pattern = "/dev/shm/zarv-fuzz-XXXXXX";
        if (!::mkdtemp(pattern.data())) {
            pattern = "/tmp/zarv-fuzz-XXXXXX";
            if (!::mkdtemp(pattern.data()))
                std::abort();
        }
        return pattern;
    }();
    return f;
}

void check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "fuzz_project_file: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const auto types = fileTypes();
    const FileType& type = types[data[0] % types.size()];
    const std::string path = platform::joinPath(folder(), std::string("f.") + type.extension);
    const std::string copy = platform::joinPath(folder(), std::string("g.") + type.extension);
    check(platform::writeFileAtomically(path, std::string(reinterpret_cast<const char*>(data + 1), size - 1)),
          "the input could not be written");

    resetProgramState();
    const OpenResult read = readProject(path);
    const OpenResult prepared = prepareOpen(path);
    // prepareOpen reads as readProject does, then may refuse by module
    // (no restore yet, or values no dialog of the module accepts).
    const bool preparedRead = prepared.status == OpenStatus::Ok || prepared.status == OpenStatus::NoRestore ||
                              prepared.status == OpenStatus::ValuesRefused;
    check((read.status == OpenStatus::Ok) == preparedRead, "readProject and prepareOpen disagree");
    if (read.status != OpenStatus::Ok)
        return 0;
    commitProject(*read.project);

    const SaveResult saved = saveProjectFile(copy, type.moduleKey);
    // A text that came from a record always has its Windows-1252 bytes again.
    check(saved.status != SaveStatus::NotEncodable, "a text read from a file cannot be written back");
    if (saved.status != SaveStatus::Ok)
        return 0;  // a value converted on opening may grow beyond its 12 bytes
    const OpenResult again = readProject(copy);
    check(again.status == OpenStatus::Ok, "a saved file does not open again");
    for (int16_t slot : type.records)
        check(again.project->slotTexts[slot] == gDadosProjeto[slot], "a saved slot reads back changed");
    return 0;
}
