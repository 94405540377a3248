#include "core/platform/DataFolders.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "core/platform/FileFailures.h"
#include "core/platform/Files.h"
#include "core/state/ProgramState.h"

namespace fs = std::filesystem;

namespace zarv::platform {

namespace {

std::string gRoot;
std::string gProjectFolder;

// The user's home; without HOME the temporary folder; empty when neither exists.
std::string homeFolder()
{
    const char* home = std::getenv("HOME");
    if (home && *home)
        return home;
    std::error_code ec;
    const fs::path temp = fs::temp_directory_path(ec);
    return ec ? std::string() : temp.string();
}

std::string gProblem;

bool fail(const fs::path& folder, const std::string& reason)
{
    gProblem = "Não é possível usar a pasta de dados \"" + folder.string() + "\" (" + reason +
               "). O programa será encerrado.";
    return false;
}

} // namespace

std::string dataRoot()
{
    if (!gRoot.empty())
        return gRoot;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && fs::path(xdg).is_absolute())
        return (fs::path(xdg) / "zarvell").string();
    const std::string home = homeFolder();
    if (home.empty())
        return {};
    return (fs::path(home) / ".local" / "share" / "zarvell").string();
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
                                           "zvconfig",    "zvdxf",   "zvvemor",  "zvvemor/Vemor", "zvAjuda"};
    gProblem.clear();
    const fs::path root(dataRoot());
    if (root.empty() || !root.is_absolute())
        return fail(root, "nem HOME nem uma pasta temporária existem");
    std::error_code ec;
    for (const char* f : kFolders) {
        const fs::path folder = root / f;
        fs::create_directories(folder, ec);
        if (ec)
            return fail(folder, fMotivoFalha(ec.value()));
        // The reason the system gives: a disk mounted read-only is said so,
        // not taken for a missing permission.
        if (!fs::is_directory(folder, ec))
            return fail(folder, fMotivoFalha(ENOTDIR));
        if (::access(folder.c_str(), R_OK | W_OK | X_OK) != 0)
            return fail(folder, fMotivoFalha(errno));
    }
    // Copy the shipped defaults that are missing; never overwrite the user's files.
    const fs::path defaults(defaultsRoot());
    if (fs::is_directory(defaults, ec)) {
        for (auto it = fs::recursive_directory_iterator(defaults, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            std::error_code fileEc;
            if (!it->is_regular_file(fileEc))
                continue;
            // The walk's paths start with the defaults folder as given: its
            // part of the path taken off as it is written (resolving each
            // folder of both paths on the disk, as fs::relative does, cost a
            // thousand system calls a start for the same answer).
            const fs::path rel = it->path().lexically_relative(defaults);
            const fs::path dest = root / rel;
            // Only a file known to be missing is copied (not one that cannot be looked at).
            if (rel.empty() || fs::symlink_status(dest, fileEc).type() != fs::file_type::not_found)
                continue;
            fs::create_directories(dest.parent_path(), fileEc);
            fs::copy_file(it->path(), dest, fileEc);
        }
    }
    // The project folder the file dialogs start in (the work is not lost
    // when it cannot be made: the dialogs then start elsewhere).
    fs::create_directories(projectFolder(), ec);
    // What saves interrupted in an earlier run left in these folders.
    for (const char* f : kFolders)
        removeLeftoverTemporaries((root / f).string());
    removeLeftoverTemporaries(projectFolder());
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

std::string dataFoldersProblem() { return gProblem; }

std::string projectFolder()
{
    if (!gProjectFolder.empty())
        return gProjectFolder;
    const std::string home = homeFolder();
    return home.empty() ? std::string() : (fs::path(home) / "zarvdata").string();
}

void setProjectFolder(const std::string& path) { gProjectFolder = path; }

std::string placeholderFileName(const std::string& extension)
{
    return joinPath(projectFolder(), "sem_nome." + extension);
}

} // namespace zarv::platform
