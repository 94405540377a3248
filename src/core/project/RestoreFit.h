#pragma once
// Restores of the gear-fit (".aje") and backlash (".jef") modules, and of
// the tooth drawing (".des"), whose restore goes with the backlash one.
#include "core/project/RestoreFrame.h"

namespace zarv::project {

// Makes "Ajuste" current: status panels 1 to 6 with the thermal data, the
// data box frmAjuste (every label, the angle rows, the fit-screen summary
// from the stored list positions, every step enabled), the wheel materials
// from the file, the deviations, tolerances and centre-distance allowance of
// the stored choices, and the fit results window.
RestoreView sRestauraAjuste();

// Makes "Jogo" current: the data box frmJogo, the material texts and status
// panels 1 to 6, the centre distance and allowance from its limits, the
// thickness allowances and tolerances from the thickness limits, and the
// common result window.
RestoreView sRestauraJogo();
// The opening check of a ".jef": the pair (teeth, module, angles and their
// units, shifts), the centre distance limits around the pair's, the face
// width, the bearing distance, the quality, the influences, the temperatures
// and the thickness limits of both wheels as the module's dialogs take them.
bool fValoresJogoAceitos(const ProjectSlots& slots);
// The opening check of a ".aje": the pair, its shifts, the working centre
// distance, the quality, the bearing distance and the influences as the
// module's dialogs take them.
bool fValoresAjusteAceitos(const ProjectSlots& slots);

// Makes "Des" current: the data box frmDes (every label, the tool's flank
// angle when the file holds it, the angle rows on buttons 2, 3 and 4, every
// step enabled), then generates and draws the teeth.
RestoreView sRestauraDes();
// The opening check of a ".des": a file whose tooth no dialog of the module
// accepts (teeth, module, angles, thickness, diameters, tip radius) is
// refused before anything changes, so a generation never starts from it.
bool fValoresDesAceitos(const ProjectSlots& slots);

} // namespace zarv::project
