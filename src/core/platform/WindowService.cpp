#include "core/platform/WindowService.h"

namespace zarv::platform {

namespace {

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

std::shared_ptr<WindowService>& slot()
{
    static std::shared_ptr<WindowService> s = std::make_shared<NoWindows>();
    return s;
}

} // namespace

WindowService& windows() { return *slot(); }

std::shared_ptr<WindowService> installWindows(std::shared_ptr<WindowService> service)
{
    auto previous = slot();
    slot() = service ? std::move(service) : std::make_shared<NoWindows>();
    return previous;
}

} // namespace zarv::platform
