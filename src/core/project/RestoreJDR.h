#pragma once
// The restore of the gear-train module ("jdr").
#include "core/project/ProjectRecords.h"
#include "core/project/RestoreFrame.h"

namespace zarv::trains {

// Whether a ".jdr" file can be restored: its kind is one of those whose restore
// is built, and the values of that kind lie within what its dialogs accept.
bool fRestauracaoJDRDisponivel(const project::ProjectSlots& slots);
bool fValoresJDRAceitos(const project::ProjectSlots& slots);
project::RestoreView sRestauraJDR();

} // namespace zarv::trains
