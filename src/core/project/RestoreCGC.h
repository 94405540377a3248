#pragma once
// Restore of the complete-geometry module (".cgc" files).
#include "core/project/RestoreFrame.h"

namespace zarv::project {

// Makes the module "cgc" current from the values just read: module-wide
// values, the data box frmCGC (every label, the layout of labels 6 and 7 by
// the function of the configuration, the angle rows), the theoretical
// thicknesses and allowances, the working centre distance from the profile
// shifts (functions x1 and x2, x1 + x2), the defaults of the bearing distance
// and the wheel temperature, and the complete geometry, run again after the
// rack's centre distance is recomputed for a pinion and rack. The window side
// then selects the geometry tab of the result selector.
RestoreView sRestauraCGC();

} // namespace zarv::project
