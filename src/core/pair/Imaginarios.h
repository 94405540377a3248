#pragma once
// The quantities of pinion and rack in the imaginary plane (frmImaginarios):
// the virtual spur gears of the normal section, the rack's "diameters" as
// distances from its reference line.
#include "core/workflow/UiEdits.h"

namespace zarv::results {

inline constexpr const char* kFrmImaginarios = "frmImaginarios";

// Runs the virtual-pair quantities (sGrandezasImaginarias) and returns the
// value labels lblDiametros(0..23), in index order. Where the start of the
// involute cannot be found, its two cells read "---".
workflow::UiEdits fPreencheImaginarios();

} // namespace zarv::results
