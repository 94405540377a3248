#pragma once
// Restore of the tooth-tolerance module (".tol" files).
#include "core/project/RestoreFrame.h"

namespace zarv::project {

// Makes the module "tol" current from the values just read: status panels
// 1 to 3 with the configuration, the data box frmTOL (every label, the angle
// rows, every step enabled), the derived values (common face width, bearing
// distance and wheel temperature defaults, the wheel's values the helix
// box's OK derives: sGeometriaRodaTOL, the default family's quality and test group),
// the eighteen deviation rows at the file's quality with the family marks,
// and the result window frmResTol. A pair beyond the tolerance tables shows
// its message instead of a result.
RestoreView sRestauraTOL();

// The opening check of a ".tol": the wheel (teeth, module, angles), the
// configuration lines (function group, test group, master
// quality) as the configuration window offers them; then each value of the
// later steps within the box its dialog shows for the file's values before
// it: the module, the start and the end of the inspection (up to the pointed
// tip of the wheel the start gives), the face width and the quality (a file
// the steps wrote opens).
bool fValoresTOLAceitos(const ProjectSlots& slots);

} // namespace zarv::project
