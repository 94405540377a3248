#pragma once
// The window services the step routers and the set-up routines need beyond
// the window service (platform/WindowService.h, which loads, shows and
// unloads windows by name): letting the message loop run once, setting the
// properties of controls of named windows, and reading an option button. The
// program installs the host of the window registry at start-up; tests
// install a recording one. Without an installed host every edit is dropped.
#include <memory>
#include <string>

#include "core/workflow/UiEdits.h"

namespace zarv::workflow {

class NavigationHost {
public:
    virtual ~NavigationHost() = default;
    // Lets the message loop process the pending events once (no user input:
    // a second click waits until the router has returned).
    virtual void processPendingEvents() = 0;
    // The same, user input included: the yield of a search that a click on
    // its "&Parar" stops. The window must survive what the user then does.
    virtual void processPendingInput() { processPendingEvents(); }
    // Applies the control edits in order (a window not loaded is loaded
    // without being shown; a window or control not built is skipped).
    virtual void apply(const UiEdits& edits) = 0;
    // Whether an option button of a window is selected (loads the window
    // without showing it when needed); false when there is no such control.
    virtual bool isSelected(const std::string& window, const std::string& control, int index) = 0;
};

// The host in force (never null).
NavigationHost& navigationHost();
// Installs a host; returns the previous one.
std::shared_ptr<NavigationHost> installNavigationHost(std::shared_ptr<NavigationHost> host);

// Applies edits: the control edits through the host, the panel edits to the
// status bar of the main frame.
void applyEdits(const UiEdits& edits);

} // namespace zarv::workflow
