/*
 * Holds the service through which windows are reached by name; the default behaves as a program
 * with no windows, so load and show answer false and the other commands do nothing.
 */
#include "core/platform/WindowService.h"

#include "core/platform/ServiceSlot.h"
namespace zarv::platform {

namespace {

// Leaves picture() to the interface, whose null answer already means that there is no surface to
// draw on.
class NoWindows final : public WindowService {
public:
    bool isLoaded(const std::string&) override { return false; }
    bool load(const std::string&) override { return false; }
    bool show(const std::string&) override { return false; }
    void activate(const std::string&) override {}
    void unload(const std::string&) override {}
    std::vector<std::string> loadedNames() override { return {}; }
    void selectOption(const std::string&, const std::string&, int) override {}
};

ServiceSlot<WindowService, NoWindows>& slot()
{
    static ServiceSlot<WindowService, NoWindows> s;
    return s;
}

} // namespace

WindowService& windows() { return slot().get(); }

std::shared_ptr<WindowService> installWindows(std::shared_ptr<WindowService> service)
{
    return slot().install(std::move(service));
}

} // namespace zarv::platform
