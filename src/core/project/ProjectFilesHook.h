#pragma once
// The project files behind the toolbar's Open, Save, Save as and the save
// prompt. The dispatcher runs its own steps (dialogs, the placeholder name,
// the overwrite question, the messages of a file that cannot be opened or is
// not a project file) and hands the reading and writing over to this hook.
#include <memory>
#include <optional>
#include <string>

#include "core/platform/ProjectFileHook.h"
#include "core/project/ProjectFile.h"

namespace zarv::project {

class ProjectFiles final : public app::ProjectFileHook {
public:
    std::string saveFilter(const std::string& currentName) override;
    // Reads, checks and converts the file into a staged project; nothing of the
    // work in hand changes. A module whose restore is not built yet is refused
    // here with its own message.
    app::FileStatus prepareOpen(const std::string& path) override;
    // The staged project into the program-wide state, the caption, and the
    // restore of the file's module (which leaves its toolbar button in mBotaoModulo).
    void commitOpen() override;
    // Writes the current module's file. A text too long for its record is
    // refused with its message before anything is written.
    app::FileStatus save(const std::string& path) override;
    // A name without a project ending gets the current module's extension.
    std::string nameToSave(const std::string& chosen) override;
    std::string failureText() override { return failure_; }
    std::string failedFile() override { return failedFile_; }
    std::string failureReason() override { return failureReason_; }

private:
    std::optional<StagedProject> staged_;
    std::string failure_;
    std::string failedFile_;
    std::string failureReason_;
};

// Installs the project files as the toolbar's hook (at start-up).
void installProjectFiles();

} // namespace zarv::project
