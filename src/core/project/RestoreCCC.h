#pragma once
// Restore of the load-capacity module (".prj" files).
#include "core/project/ProjectRecords.h"
#include "core/project/RestoreFrame.h"

namespace zarv::project {

// Makes the module "ccc" current from the values just read: module-wide
// values, the moduli of elasticity by material, the status bar of the
// configuration, the data box frmCCC (every label, the angle rows, every step
// enabled), the theoretical thicknesses and allowances, then the full
// calculation at the regime power and the torque sweep from cleared limit
// torques, and the geometry tab of the result selector.
RestoreView sRestauraCCC();

// Whether a ".prj" file's settings can be read: configuration lines 10 and
// 23 (slots 220 and 371) and the material codes (slots 182 and 183) must be
// numbers; the pair's teeth, module and angles and each wheel's usable tip
// diameter within their boxes' limits.
bool fValoresCCCAceitos(const ProjectSlots& slots);

// The status panels 1 to 13 of the load-capacity configuration.
workflow::UiEdits fPaineisCCC();

} // namespace zarv::project
