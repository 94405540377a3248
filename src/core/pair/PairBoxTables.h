#pragma once
// OK tables of the two-wheel boxes of the tool data: the tooth-height
// factors (frmFatorKa), the tool tip radii (frmRaiosCristas) and the root
// diameters (frmDiamPes), by module and gear-train kind.
#include <span>

#include "core/workflow/DialogFrame.h"

namespace zarv::dialogs {

std::span<const OkRow> toothHeightOkTable();
// Labels of rk1 and rk2, slots 154 and 155.
std::span<const OkRow> tipRadiusOkTable();
// Labels of df1 and df2 (J in the rack set-up), slots 50 and 51; the radius
// labels are those of the tip radius table.
std::span<const OkRow> rootDiameterOkTable();

} // namespace zarv::dialogs
