#pragma once
// One installable service: the implementation in force, never null (a
// default stands in until one is installed, and again after a null install).
#include <memory>

namespace zarv::platform {

template <class Interface, class Default>
class ServiceSlot {
public:
    Interface& get() { return *service_; }
    // Installs a service; returns the previous one.
    std::shared_ptr<Interface> install(std::shared_ptr<Interface> next)
    {
        auto previous = service_;
        service_ = next ? std::move(next) : std::make_shared<Default>();
        return previous;
    }

private:
    std::shared_ptr<Interface> service_ = std::make_shared<Default>();
};

} // namespace zarv::platform
