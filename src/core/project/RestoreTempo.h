#pragma once
// The machining-time module after a ".tpo" file is opened: the data box laid
// out for the stored operation, feed kind and table direction, every label
// filled, the status bar, and the result window.
#include "core/project/RestoreFrame.h"

namespace zarv::machining {

project::RestoreView sRestauraTempo();

} // namespace zarv::machining
