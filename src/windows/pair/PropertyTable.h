#pragma once
// The table of the eleven meshing properties that the profile-shift windows
// offer (frmPropriedade, frmDeslocPerf in the load capacity): a row per
// proposal with its number, its picture button cmdDeslocPerf(i) marked by
// the property group, and the labels lblSXDesloc, lblDeslocX1, lblDeslocX2
// and lblDistDesloc that show the sum, the split and the centre distance.
#include <functional>
#include <vector>

#include "core/math/ProfileShift.h"
#include "windows/framework/Window.h"

namespace zarv::ui {

// The property of row i (0..10): the tooltip of its button.
const char* meshingPropertyGroup(int row);

// The legend line of row i's property: its mark, in the colour of its
// buttons, and its text.
QString meshingPropertyLegend(int row);

// The controls of the eleven rows inside the frame; numberLabel names the
// array of the row numbers ("01" to "11").
void addPropertyRows(std::vector<ControlSpec>& specs, const char* frame, const char* numberLabel);

// After buildControls: numbers, marks, tooltips and the click of each row.
void setUpPropertyRows(Window& w, const char* numberLabel, const std::function<void(int)>& choose);

// The rows of a computed table into the labels.
void fillPropertyRows(Window& w, const TabelaDesloc& t);

} // namespace zarv::ui
