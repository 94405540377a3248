#pragma once
// The progress window "frmBarraProgressao" and the progress service of the
// core over it: the window shows itself when it loads (the first access to
// its bar), takes the bar's range and values, and closes at the end.
#include <memory>

#include "core/platform/Progress.h"

namespace zarv::ui {

std::shared_ptr<platform::ProgressService> makeQtProgress();

} // namespace zarv::ui
