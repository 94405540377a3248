#pragma once
// A test environment with the real windows: over a fresh TestEnvironment the
// Qt window service and navigation host are installed; on leaving, every
// window is unloaded and deleted and the previous services are put back.
#include <QCoreApplication>
#include <QEvent>
#include <memory>
#include <string>

#include "core/platform/WindowService.h"
#include "core/workflow/NavigationHost.h"
#include "support/Recording.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/platform/QtWindowService.h"
#include "windows/workflow/QtNavigationHost.h"

namespace zarv::test {

class RealWindows : public TestEnvironment {
public:
    RealWindows()
        : oldWindows_(platform::installWindows(ui::makeQtWindowService())),
          oldHost_(workflow::installNavigationHost(ui::makeQtNavigationHost()))
    {
    }
    ~RealWindows()
    {
        ui::WindowRegistry::instance().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        workflow::installNavigationHost(oldHost_);
        platform::installWindows(oldWindows_);
    }
    // The text of the last message box shown ("" when none).
    std::string lastMessage() const { return messages->shown.empty() ? std::string() : messages->shown.back().text; }

private:
    std::shared_ptr<platform::WindowService> oldWindows_;
    std::shared_ptr<workflow::NavigationHost> oldHost_;
};

} // namespace zarv::test
