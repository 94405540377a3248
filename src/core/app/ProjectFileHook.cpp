/*
 * Keeps the process's single project-file handler in a shared slot, which starts with a fallback
 * that answers CannotOpen to opens and saves until a real handler is installed.
 */
#include "core/app/ProjectFileHook.h"

namespace zarv::app {

namespace {

class NoProjectFiles final : public ProjectFileHook {
public:
    std::string saveFilter(const std::string&) override { return "Todos|*.*"; }
    FileStatus prepareOpen(const std::string&) override { return FileStatus::CannotOpen; }
    void commitOpen() override {}
    FileStatus save(const std::string&) override { return FileStatus::CannotOpen; }
};

std::shared_ptr<ProjectFileHook>& slot()
{
    static std::shared_ptr<ProjectFileHook> s = std::make_shared<NoProjectFiles>();
    return s;
}

} // namespace

ProjectFileHook& projectFiles() { return *slot(); }

std::shared_ptr<ProjectFileHook> installProjectFiles(std::shared_ptr<ProjectFileHook> hook)
{
    auto previous = slot();
    // A null hook puts the refusing fallback back, so projectFiles() can dereference the slot
    // without a test.
    slot() = hook ? std::move(hook) : std::make_shared<NoProjectFiles>();
    return previous;
}

} // namespace zarv::app
