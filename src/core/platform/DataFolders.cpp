#include "core/platform/DataFolders.h"

#include <cstdlib>
#include <filesystem>

#include "core/platform/Files.h"
#include "core/state/ProgramState.h"

namespace fs = std::filesystem;

namespace zarv::platform {

namespace {

std::string gRoot;
std::string gProjectFolder;

std::string homeFolder()
{
    const char* home = std::getenv("HOME");
    return home && *home ? home : fs::temp_directory_path().string();
}

} // namespace

std::string dataRoot()
{
    if (!gRoot.empty())
        return gRoot;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && fs::path(xdg).is_absolute())
        return (fs::path(xdg) / "zarvell").string();
    return (fs::path(homeFolder()) / ".local" / "share" / "zarvell").string();
}

void setDataRoot(const std::string& path) { gRoot = path; }

std::string defaultsRoot()
{
    const char* env = std::getenv("ZARVELL_DEFAULTS");
    if (env && *env)
        return env;
#ifdef ZARV_DEFAULTS_DIR
    return ZARV_DEFAULTS_DIR;
#else
    return "data/defaults";
#endif
}

bool prepareDataFolders()
{
    static const char* const kFolders[] = {"zvaparencia", "zvimage", "zvcodmaq", "zvmaquinas",
                                           "zvconfig",    "zvdxf",   "zvvemor",  "zvAjuda"};
    const fs::path root(dataRoot());
    std::error_code ec;
    for (const char* f : kFolders) {
        fs::create_directories(root / f, ec);
        if (ec)
            return false;
    }
    // Copy the shipped defaults that are missing; never overwrite the user's files.
    const fs::path defaults(defaultsRoot());
    if (fs::is_directory(defaults, ec)) {
        for (auto it = fs::recursive_directory_iterator(defaults, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (!it->is_regular_file())
                continue;
            const fs::path rel = fs::relative(it->path(), defaults, ec);
            const fs::path dest = root / rel;
            if (fs::exists(dest))
                continue;
            fs::create_directories(dest.parent_path(), ec);
            fs::copy_file(it->path(), dest, ec);
            ec.clear();
        }
    }
    // The project folder the file dialogs start in (the work is not lost
    // when it cannot be made: the dialogs then start elsewhere).
    fs::create_directories(projectFolder(), ec);
    gPastas.gPastaAparencia = (root / "zvaparencia").string();
    gPastas.gPastaImagens = (root / "zvimage").string();
    gPastas.gPastaCodMaq = (root / "zvcodmaq").string();
    gPastas.gPastaMaquinas = (root / "zvmaquinas").string();
    gPastas.gPastaSetup = (root / "zvconfig").string();
    gPastas.gPastaDXF = (root / "zvdxf").string();
    gPastas.gPastaVemor = (root / "zvvemor").string();
    gPastas.gPastaAjuda = (root / "zvAjuda").string();
    return true;
}

std::string projectFolder()
{
    if (!gProjectFolder.empty())
        return gProjectFolder;
    return (fs::path(homeFolder()) / "zarvdata").string();
}

void setProjectFolder(const std::string& path) { gProjectFolder = path; }

std::string placeholderFileName(const std::string& extension)
{
    return joinPath(projectFolder(), "sem_nome." + extension);
}

} // namespace zarv::platform
