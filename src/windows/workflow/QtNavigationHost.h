#pragma once
// The core's navigation host over the window registry: the message loop run
// once (without user input, so a second click waits for the router to end),
// control edits applied to the windows by name, option buttons read.
#include <memory>

#include "core/workflow/NavigationHost.h"

namespace zarv::ui {

std::shared_ptr<workflow::NavigationHost> makeQtNavigationHost();

} // namespace zarv::ui
