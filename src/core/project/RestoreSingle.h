#pragma once
// Restores of the single-quantity modules after an open: conjugate diameters
// (".dcg"), centre distance (".dec"), diameters (".dia"), angles (".ang"),
// profile shift (".dpf") and contact ratio (".grb"). Each fills its data box
// with the stored values, enables every step and shows the common result
// window, which computes the module's result.
#include "core/project/RestoreFrame.h"

namespace zarv::project {

RestoreView sRestauraDCE();
RestoreView sRestauraDistCen();
RestoreView sRestauraDiametros();
RestoreView sRestauraAngulos();
RestoreView sRestauraDeslPerfil();
RestoreView sRestauraRecobrim();
// ".esp", ".diw", ".dim": tooth thickness, span W and dimension over balls M.
RestoreView sRestauraEspes();
RestoreView sRestauraDimW();
RestoreView sRestauraDimM();

// The opening checks of these modules: a file whose values the module's
// dialogs do not take for its option (teeth, module, angles and their units,
// shifts, thicknesses, measurements and diameters within the limits those
// dialogs work out from the values before them) is refused before anything
// changes. Only the values the file's option asks are read.
bool fValoresDCEAceitos(const ProjectSlots& slots);
bool fValoresDiametrosAceitos(const ProjectSlots& slots);
bool fValoresAngulosAceitos(const ProjectSlots& slots);
bool fValoresRecobrimAceitos(const ProjectSlots& slots);
bool fValoresEspesAceitos(const ProjectSlots& slots);
bool fValoresDeslPerfilAceitos(const ProjectSlots& slots);
bool fValoresDistCenAceitos(const ProjectSlots& slots);
bool fValoresDimMAceitos(const ProjectSlots& slots);
bool fValoresDimWAceitos(const ProjectSlots& slots);

// The teeth of the pair within the boxes frmZ shows (wheel 2's after wheel
// 1's: its limits follow z1), asked as module `modulo` asks them.
bool dentesNaCaixa(const ProjectSlots& slots, const char* modulo);

} // namespace zarv::project
