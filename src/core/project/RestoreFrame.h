#pragma once
// The common frame of the restore procedures. After a project file has been
// put into the program-wide state, the restore of the file's module makes
// that module current again, as if every step had just been entered: module
// key, toolbar button, status bar, data box (every label filled, every step
// enabled), derived values, the module's calculation and its result.
//
// The core part of a restore computes everything and describes the data box
// and the status bar in a RestoreView; the window side applies the view to
// the module's windows and shows the result. The frame dispatches by module
// key; a module whose restore is not built yet has no entry, and its files
// are refused before anything changes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarv::project {

struct IndexedText {
    int index;
    std::string text;
};

// What a restore leaves for the windows, in the order of the restore's steps.
struct RestoreView {
    std::string moduleKey;          // gModulo after the restore
    uint8_t toolbarButton = 0;      // the button the open command presses
    std::string dataBox;            // the module's data box ("frmCGC")
    std::string stepButtons;        // its step-button array ("cmdCGCAltera")
    std::vector<int> panels;        // status panels given 100 twips minimum width and made visible
    std::vector<IndexedText> labels;          // data-box label captions
    std::vector<IndexedText> buttonCaptions;  // step-button captions (angle units)
    std::vector<std::pair<int, int>> labelWidthFrom;  // label takes the width of another label
    std::vector<std::pair<int, bool>> labelVisible;   // label visibility
    int lastStepButton = -1;        // step buttons 0 to this are enabled
    std::string resultTab;          // result-selector tab to select at the end ("optResGeo")
};

using CoreRestore = RestoreView (*)();

// Whether a module's files can be restored.
bool restoreAvailable(std::string_view moduleKey);

// Runs the core part of the module's restore; no value when there is none.
std::optional<RestoreView> runCoreRestore(std::string_view moduleKey);

// An angle row of a data box by its display unit: the step button's caption
// (the stem and " (dec)", " (sex)" or " (rad)") and the label's text (decimal
// degrees "00.00000", degrees-minutes-seconds, or radians "0.000000"). No
// value for a unit outside 0 to 2: caption and label stay as they are.
struct AngleRow {
    std::string caption;
    std::string text;
};
std::optional<AngleRow> angleRow(float angle, int unit, const std::string& stem);

// The theoretical normal tooth thicknesses (2 x tan(alpha n) + pi/2) mn and the
// thickness allowances (theoretical less entered thickness) x 1000 um of both wheels.
void deriveThicknessAllowances();

} // namespace zarv::project
