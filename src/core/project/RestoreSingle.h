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

} // namespace zarv::project
