/*
 * Turns the outcomes of reading and writing a project file into toolbar statuses, message boxes
 * and stored failure texts. Opening takes two calls: prepareOpen leaves the converted project in
 * staged_, and commitOpen hands it to the program state. Saving takes one call and works on the
 * module named by gModulo.
 */
#include "core/project/ProjectFilesHook.h"

#include "core/platform/FileFailures.h"
#include "core/platform/Files.h"
#include "core/platform/Messages.h"
#include "core/project/RestoreFrame.h"
#include "core/state/ProgramState.h"
#include "core/workflow/MainFrame.h"

namespace zarv::project {

std::string ProjectFiles::saveFilter(const std::string& currentName) { return saveFilterFor(currentName); }

app::FileStatus ProjectFiles::prepareOpen(const std::string& path)
{
    // Dropping an earlier staged project first keeps a failed open from leaving it behind for a
    // later commitOpen.
    staged_.reset();
    failure_.clear();
    OpenResult read = project::prepareOpen(path);
    switch (read.status) {
    case OpenStatus::Ok:
        staged_ = std::move(read.project);
        return app::FileStatus::Ok;
    case OpenStatus::CannotOpen:
        failure_ = platform::fileFailureText(path);
        return app::FileStatus::CannotOpen;
    case OpenStatus::NotProjectFile:
        failure_ = path + ": " + read.motivo;
        return app::FileStatus::NotZarvell;
    case OpenStatus::NoRestore:
        // The two Refused cases show their message here and leave failure_ empty; the cases above
        // store a text for failureText() instead.
        platform::msgBox(kTextoSemRestauracao, "Zarvell Info", platform::Icon::Information);
        return app::FileStatus::Refused;
    case OpenStatus::ValuesRefused:
        platform::msgBox(valoresRecusadosMessage(path, read.motivo), "Erro", platform::Icon::Critical);
        return app::FileStatus::Refused;
    }
    return app::FileStatus::CannotOpen;
}

void ProjectFiles::commitOpen()
{
    // Nothing is staged after a failed prepareOpen or a previous commit, so the call then changes
    // nothing.
    if (!staged_)
        return;
    // Moving out the value leaves the optional engaged, so the reset below is what makes a staged
    // project commit only once.
    const StagedProject staged = std::move(*staged_);
    staged_.reset();
    commitProject(staged);
    workflow::mainFrame().setCaption(captionFor(*staged.type, staged.fileName));
    restoreModule(staged.type->moduleKey);
}

app::FileStatus ProjectFiles::save(const std::string& path)
{
    failure_.clear();
    failedFile_.clear();
    failureReason_.clear();
    const SaveResult r = saveProjectFile(path, gModulo);
    switch (r.status) {
    case SaveStatus::Ok:
        workflow::mainFrame().setCaption(r.caption);
        return app::FileStatus::Ok;
    case SaveStatus::TextTooLong:
        platform::msgBox(textTooLongMessage(r), "Erro", platform::Icon::Critical);
        return app::FileStatus::Refused;
    case SaveStatus::NotEncodable:
        platform::msgBox(notEncodableMessage(r), "Erro", platform::Icon::Critical);
        return app::FileStatus::Refused;
    case SaveStatus::CannotWrite:
        // Only this outcome fills failedFile() and failureReason(); after a refusal both stay
        // empty.
        failedFile_ = r.fileName;
        failureReason_ = r.reason;
        return app::FileStatus::CannotWrite;
    }
    return app::FileStatus::CannotWrite;
}

std::string ProjectFiles::nameToSave(const std::string& chosen) { return project::nameToSave(chosen, gModulo); }

void installProjectFiles() { app::installProjectFiles(std::make_shared<ProjectFiles>()); }

} // namespace zarv::project
