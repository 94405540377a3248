#pragma once
// OK tables of the two-wheel boxes of the tool data: the tooth-height
// factors (frmFatorKa), the tool tip radii (frmRaiosCristas) and the root
// diameters (frmDiamPes), by module and gear-train kind.
#include <span>

#include "core/dialogs/DialogFrame.h"

namespace zarv::dialogs {

std::span<const OkRow> toothHeightOkTable();

} // namespace zarv::dialogs
