#pragma once
// The report window frmSelecPrintCCC as data: which options it shows for
// the current module and print mode, and the maximum magnification of a
// printed tooth drawing.
#include "core/workflow/UiEdits.h"

namespace zarv::report {

// The edits of the window's loading (captions and places of the wheel row,
// the options frame and its sheet boxes by module).
workflow::UiEdits fLayoutSelecPrint();

// Largest whole magnification at which one tooth (pitch chord on the root
// circle, height to the tip circle) fits in a square of `lado` mm; 0 when
// the tooth has no extent.
int fAmpliacaoMaxima(float numDentes, float diamPe, float diamCabeca, double lado);

} // namespace zarv::report
