/*
 * Holds the hook that reads and writes project files, with a default that refuses both until a
 * real one is installed.
 */
#include "core/platform/ProjectFileHook.h"

#include "core/platform/ServiceSlot.h"
namespace zarv::app {

namespace {

class NoProjectFiles final : public ProjectFileHook {
public:
    std::string saveFilter(const std::string&) override { return "Todos|*.*"; }
    FileStatus prepareOpen(const std::string&) override { return FileStatus::CannotOpen; }
    void commitOpen() override {}
    // CannotOpen rather than CannotWrite, whose message needs a file and a reason: this class
    // leaves failedFile() and failureReason() empty.
    FileStatus save(const std::string&) override { return FileStatus::CannotOpen; }
};

platform::ServiceSlot<ProjectFileHook, NoProjectFiles>& slot()
{
    static platform::ServiceSlot<ProjectFileHook, NoProjectFiles> s;
    return s;
}

} // namespace

ProjectFileHook& projectFiles() { return slot().get(); }

std::shared_ptr<ProjectFileHook> installProjectFiles(std::shared_ptr<ProjectFileHook> service)
{
    return slot().install(std::move(service));
}

} // namespace zarv::app
