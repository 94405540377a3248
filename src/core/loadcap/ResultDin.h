#pragma once
// The window of speeds, forces and lubrication (frmResultDin): sliding and
// pitch-line speeds, the speed at the largest torque, the resonance speeds
// and ratios with their status, the regime forces and the suggested
// lubrication.
#include <string>

#include "core/pair/IconesEstado.h"
#include "core/workflow/UiEdits.h"

namespace zarv::loadcap {

inline constexpr const char* kFrmResultDin = "frmResultDin";

// Resonance status of the ratio N against NS and 1.15.
results::Icone fIconeRessonancia(float n, float nSubcritico);
// The oil flow as the window shows it: 2 decimals below 1, 1 up to 9, none above.
float fVazaoArredondada(float vazao);

// The title of the third row (pinion and rack).
workflow::UiEdits fLayoutResultDin();
// Cells, icons and the lubrication frame.
workflow::UiEdits fPreencheResultDin();

// The tab: runs the full calculation at the regime power, then shows and
// fills the window; a failed calculation shows its message and no window.
void sClicaResultDin();

} // namespace zarv::loadcap
