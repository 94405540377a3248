#pragma once
// The core's window service over the window registry.
#include <memory>

#include "core/platform/WindowService.h"

namespace zarv::ui {

std::shared_ptr<platform::WindowService> makeQtWindowService();

} // namespace zarv::ui
