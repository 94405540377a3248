#pragma once
// The geometry results of the gear-train kinds (the pair lines of their data
// boxes, the pair sheet, the epicyclic sheet frmResGeoPlan) and of the
// geometric analysis (frmResultGeoAGM), as control edits of those windows.
#include <string>
#include <vector>

#include "core/workflow/UiEdits.h"

namespace zarv::results {

inline constexpr const char* kFrmResGeoPlan = "frmResGeoPlan";
inline constexpr const char* kFrmResultGeoAGM = "frmResultGeoAGM";

// Gear trains by gTipoTrem: kinds 2, 5 and 6 fill their data-box lines and
// the pair sheet; kind 4 sets gJanelaResultado to 9, fills the table of
// frmJDR4 and the epicyclic sheet, which it shows first (the edits gathered
// so far are applied, the window is shown and the message loop runs once);
// kinds 0, 1 and 3 have no geometry result. The windows to show at the end
// are added to mostrar.
void sPreencheResultGeoJDR(workflow::UiEdits& e, std::vector<std::string>& mostrar);

// The epicyclic sheet's values (sun, planet, ring and the two meshes).
void sPreencheResGeoPlan(workflow::UiEdits& e);

// The geometric analysis: both wheels, or one wheel with the diameter where
// its generated involute begins. False (nothing filled) when the profile
// generation failed.
bool sPreencheResultGeoAGM(workflow::UiEdits& e);

} // namespace zarv::results
