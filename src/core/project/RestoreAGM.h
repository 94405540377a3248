#pragma once
// The restore of an analysis project (".agm"): status bar, data box with
// every measurement, the tip and root diameters from the measured
// dimensions, and the complete geometry of the chosen option with its sheet.
#include "core/project/RestoreFrame.h"

namespace zarv::analysis {

project::RestoreView sRestauraAGM();

// The opening check of an analysis file: the measurement steps after the
// centre distance (the diameter of the measured helix, k, the two spans,
// the backlash, the dimensions over tips, the tip thicknesses and the
// dimensions over roots) replayed on the file's values in the order the
// data box runs them: each value within the limits its dialog shows after
// the steps before it, worked out by the dialog's own limit function, then
// the step's OK, so that the next dialog shows what it showed then. The
// program state goes back as it was. False (with the refused record and its
// limits recorded) when a dialog would not have taken a value.
bool fMedidasAGMAceitas(const project::ProjectSlots& slots);

} // namespace zarv::analysis
