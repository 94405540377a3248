#pragma once
// The machining-time module after a ".tpo" file is opened: the data box laid
// out for the stored operation, feed kind and table direction, every label
// filled, the status bar, and the result window.
#include "core/project/RestoreFrame.h"

namespace zarv::machining {

project::RestoreView sRestauraTempo();

// Whether a ".tpo" file's values are ones the module's windows take: the
// configuration's choices, and the values of the operation's steps within
// their dialogs' limits (a file of another type renamed, or a value such as
// 1E+30, is refused before anything changes).
bool fValoresTempoAceitos(const project::ProjectSlots& slots);

} // namespace zarv::machining
