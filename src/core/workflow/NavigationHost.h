#pragma once
// The window services that the step routers and the set-up routines use: the
// core decides which window a step shows and what a data box looks like; the
// host does it. The program installs the host of the window registry at
// start-up; tests install a recording one. Without an installed host nothing
// is shown and every edit is dropped.
#include <memory>
#include <string>

#include "core/workflow/UiEdits.h"

namespace zarv::workflow {

class NavigationHost {
public:
    virtual ~NavigationHost() = default;
    // Unloads the input, configuration, result and dialog windows of the steps
    // (never the data boxes, never the main window).
    virtual void unloadStepWindows() = 0;
    // Shows the named window modeless, creating and loading it when needed; a
    // name without a built window shows nothing.
    virtual void showWindow(const std::string& name) = 0;
    // Lets the message loop process the pending events once (no user input:
    // a second click waits until the router has returned).
    virtual void processPendingEvents() = 0;
    // Applies edits of controls and status panels in order.
    virtual void apply(const UiEdits& edits) = 0;
    // Whether an option button of a window is selected (loads the window
    // without showing it when needed); false when there is no such control.
    virtual bool isSelected(const std::string& window, const std::string& control, int index) = 0;
};

// The host in force (never null).
NavigationHost& navigationHost();
// Installs a host; returns the previous one.
std::shared_ptr<NavigationHost> installNavigationHost(std::shared_ptr<NavigationHost> host);

} // namespace zarv::workflow
