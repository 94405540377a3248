#include "core/platform/Progress.h"

#include "core/platform/ServiceSlot.h"
namespace zarv::platform {

namespace {

class NoProgress final : public ProgressService {
public:
    void start(double, double) override {}
    void value(double) override {}
    void end() override {}
};

ServiceSlot<ProgressService, NoProgress>& slot()
{
    static ServiceSlot<ProgressService, NoProgress> s;
    return s;
}

} // namespace

ProgressService& progress() { return slot().get(); }

std::shared_ptr<ProgressService> installProgress(std::shared_ptr<ProgressService> service)
{
    return slot().install(std::move(service));
}

} // namespace zarv::platform
