#pragma once
// The restore of an analysis project (".agm"): status bar, data box with
// every measurement, the tip and root diameters from the measured
// dimensions, and the complete geometry of the chosen option with its sheet.
#include "core/project/RestoreFrame.h"

namespace zarv::analysis {

project::RestoreView sRestauraAGM();

} // namespace zarv::analysis
