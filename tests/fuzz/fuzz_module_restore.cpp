// Fuzz target: any bytes as a project file of one of the nineteen types,
// opened as the toolbar's Open does: read and checked, put into the
// program-wide state, and the module's restore run (its data box, status
// panels, derived values and calculations). A crash or a sanitizer report ends
// the run; so does a value of the slot table that is not finite after the
// restore of a module whose opening refuses the values no dialog of it accepts
// (the complete geometry, the load capacity, the tooth drawing).
// The first byte chooses the type; the rest is the file.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>

#include "core/platform/Files.h"
#include "core/project/ProjectFileTypes.h"
#include "core/project/ProjectFilesHook.h"
#include "core/project/SlotTable.h"
#include "core/state/ProgramState.h"

using namespace zarv;
using namespace zarv::project;

namespace {

const std::string& folder()
{
    static const std::string f = [] {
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

void check(bool ok, const char* what, int slot)
{
    if (!ok) {
        std::fprintf(stderr, "fuzz_module_restore: %s (slot %d)\n", what, slot);
        std::abort();
    }
}

// Every folder of the program in the fuzzer's own folder: a restore that
// writes a setup or exchange file writes it there.
void pastas()
{
    auto& p = gPastas;
    for (std::string* s : {&p.gPastaAparencia, &p.gPastaSetup, &p.gPastaAjuda, &p.gPastaImagens, &p.gPastaCodMaq,
                           &p.gPastaMaquinas, &p.gPastaDXF, &p.gPastaVemor})
        *s = folder();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const auto types = fileTypes();
    const FileType& type = types[data[0] % types.size()];
    const std::string path = platform::joinPath(folder(), std::string("f.") + type.extension);
    if (!platform::writeFileAtomically(path, std::string(reinterpret_cast<const char*>(data + 1), size - 1)))
        std::abort();

    resetProgramState();
    pastas();
    ProjectFiles files;
    if (files.prepareOpen(path) != app::FileStatus::Ok)
        return 0;
    files.commitOpen();  // the restore of the file's module
    const std::string modulo = type.moduleKey;
    if (modulo != "cgc" && modulo != "ccc" && modulo != "Des")
        return 0;
    for (const SlotRow& row : slotTable()) {
        const SlotTarget t = row.target();
        if (const auto* f = std::get_if<float*>(&t))
            check(std::isfinite(**f), "a single is not finite after the restore", row.slot);
        else if (const auto* d = std::get_if<double*>(&t))
            check(std::isfinite(**d), "a double is not finite after the restore", row.slot);
    }
    return 0;
}
