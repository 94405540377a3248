#pragma once
// Restore of the tooth-tolerance module (".tol" files).
#include "core/project/RestoreFrame.h"

namespace zarv::project {

// Makes the module "tol" current from the values just read: status panels
// 1 to 3 with the configuration, the data box frmTOL (every label, the angle
// rows, every step enabled), the derived values (common face width, bearing
// distance and wheel temperature defaults, reference diameter, transverse
// pressure angle, base radius, the default family's quality and test group),
// the eighteen deviation rows at the file's quality with the family marks,
// and the result window frmResTol. A pair beyond the tolerance tables shows
// its message instead of a result.
RestoreView sRestauraTOL();

// The opening check of a ".tol": the wheel (teeth, module, angles), the
// configuration lines (function group, test group, master
// quality) as the configuration window offers them, and the inspection's end
// diameter above zero up to a tooth shifted by 3 with room for its point.
bool fValoresTOLAceitos(const ProjectSlots& slots);

} // namespace zarv::project
