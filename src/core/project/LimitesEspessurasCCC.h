#pragma once
// The thickness box of the load capacity's Geo tab as it shows for the
// values in force (its own limit function, one wheel per field). Apart from
// the opening check that asks it: the tip-radius and root boxes' header
// names its messages as the thickness box's header does.
#include <array>

#include "core/workflow/DialogFrame.h"

namespace zarv::project {

std::array<dialogs::ShownLimits, 2> fLimitesEspessurasCCC(float sn1);
// The box's OK with the thicknesses of both wheels: the tip radii in force
// after it (a radius taken as its box's largest follows the thickness).
std::array<float, 2> fOkEspessurasCCC(float sn1, float sn2);

} // namespace zarv::project
