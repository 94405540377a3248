#pragma once
// The program's data folders. The eight folders ("zvaparencia", "zvimage",
// "zvcodmaq", "zvmaquinas", "zvconfig", "zvdxf", "zvvemor", "zvAjuda") stand
// under one writable data root per user ($XDG_DATA_HOME/zarvell, else
// ~/.local/share/zarvell). On first start the root is filled from the
// defaults shipped with the program; a file the user already has is never
// overwritten. Project files default to the folder "zarvdata" in the home.
#include <string>

namespace zarv::platform {

// The data root in force; tests point it at a temporary folder.
std::string dataRoot();
void setDataRoot(const std::string& path);

// Where the shipped defaults are (the repository's data/defaults, or
// $ZARVELL_DEFAULTS when set).
std::string defaultsRoot();

// Creates the eight folders under the data root, copies every shipped default
// file that is missing there, and sets the folder paths of the program-wide
// state (gPastaAparencia, gPastaSetup, ...), and creates the project folder;
// the leftovers of saves interrupted in an earlier run are removed from
// these folders (removeLeftoverTemporaries).
// Returns false, with the folder paths left as they were, when there is no
// root (neither HOME nor a temporary folder) or a folder cannot be created,
// read or written; no file system error escapes.
bool prepareDataFolders();
// The message of the last failure of prepareDataFolders, naming the folder.
std::string dataFoldersProblem();

// The folder of project files ("zarvdata" in the user's home; under the data
// root's parent when a test moved the root) and the placeholder name of a
// module's unsaved file: <folder>/sem_nome.<ext>.
std::string projectFolder();
void setProjectFolder(const std::string& path);
std::string placeholderFileName(const std::string& extension);

} // namespace zarv::platform
