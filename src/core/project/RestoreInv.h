#pragma once
// The involutometry module after an ".inv" file is opened: the kept tool
// options turned back into the profile kind, the status bar, the data box
// laid out for the kind with every label filled and every step enabled, and
// the result window shown (it computes and draws as it loads).
#include "core/project/RestoreFrame.h"

namespace zarv::involutometry {

project::RestoreView sRestauraInv();

} // namespace zarv::involutometry
