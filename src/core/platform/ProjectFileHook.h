#pragma once
// Where the toolbar's Open, Save, Save as and the save prompt hand over to
// the project files. The dispatcher runs its own steps (the save prompt, the
// file dialog, the placeholder name test, the overwrite question, the
// messages) and calls the installed hook to read and write the record. Until
// the project files install theirs, opening and saving answer "Erro abrindo
// arquivo" and nothing is read or written.
#include <memory>
#include <string>

namespace zarv::app {

enum class FileStatus {
    Ok,
    CannotOpen,  // "Erro abrindo arquivo" (title "Zarvell4")
    CannotWrite, // "Não foi possível gravar o arquivo", the file and the reason (title "Erro")
    NotZarvell,  // "Atenção! Arquivo não é do tipo Zarvell", the file and why (title "Erro")
    Refused,     // the hook told the user itself; the command ends without a further message
};

class ProjectFileHook {
public:
    virtual ~ProjectFileHook() = default;
    // The Save dialog's filter for the current file name: the one type of its extension.
    virtual std::string saveFilter(const std::string& currentName) = 0;
    // Reads and checks a project file without changing anything of the
    // calculation in hand; an Ok file is kept for commitOpen.
    virtual FileStatus prepareOpen(const std::string& path) = 0;
    // Puts the prepared file into the program-wide state and runs its module's
    // restore (module key, data box, status bar, mainFrame().mBotaoModulo).
    virtual void commitOpen() = 0;
    // Writes the current module's project file under that name (atomically: a
    // failed write leaves the old file whole). On Ok it may set the caption and,
    // when it wrote under another name (an added extension), the file name
    // (mainFrame().setFileName); otherwise the dispatcher sets the name given.
    virtual FileStatus save(const std::string& path) = 0;
    // The name a save writes for a name chosen in the Save dialog (a name
    // without a project ending gets the module's extension).
    virtual std::string nameToSave(const std::string& chosen) { return chosen; }
    // After CannotOpen or NotZarvell: the file that could not be read or is no
    // project and the reason ("name: reason"); empty when the hook knows none.
    virtual std::string failureText() { return {}; }
    // After CannotWrite: the file that could not be written and why (in Portuguese).
    virtual std::string failedFile() { return {}; }
    virtual std::string failureReason() { return {}; }
};

ProjectFileHook& projectFiles();
// Installs a hook; returns the previous one.
std::shared_ptr<ProjectFileHook> installProjectFiles(std::shared_ptr<ProjectFileHook> hook);

} // namespace zarv::app
