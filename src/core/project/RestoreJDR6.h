#pragma once
// The opening check of a rack and pinion (".jdr" of kind 6).
#include "core/project/ProjectRecords.h"

namespace zarv::project {

// The steps of a rack and pinion replayed on the file's values in the order
// its data box runs them: the rack travel per turn, the factor C, the
// pressure, helix and crossing angles, the row of the table of pinions, the
// shifts, the tooth heights, the usable tips, the tool tip radii, the roots,
// the thicknesses and the rack diameter. Each value within the limits its box
// shows after the steps before it (the box's own limit function), then the
// step's OK as the box runs it; the pair's geometry, which the rack
// diameter's OK works out, complete. The state is the file's and goes back as
// it was. False with the refusal recorded (recusaValor) naming the record.
bool fEtapasCremalheiraJDRNasCaixas(const ProjectSlots& slots);

} // namespace zarv::project
