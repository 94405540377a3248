#pragma once
// The involutometry module after an ".inv" file is opened: the kept tool
// options turned back into the profile kind, the status bar, the data box
// laid out for the kind with every label filled and every step enabled, and
// the result window shown (it computes and draws as it loads).
#include "core/project/RestoreFrame.h"

namespace zarv::involutometry {

project::RestoreView sRestauraInv();

// Whether an ".inv" file's values are ones the module's dialogs take: the
// wheel's teeth, module and angles, the profile kind and its options, the
// thicknesses within a pitch and the hob's heights, stocks and angles within
// their dialogs' reach (a file of another type renamed, or a value such as
// 1E+30, is refused before anything changes).
bool fValoresInvAceitos(const project::ProjectSlots& slots);

} // namespace zarv::involutometry
