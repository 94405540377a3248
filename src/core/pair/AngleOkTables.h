#pragma once
// What "&OK" of each angle box writes into the module's data box and where
// the module goes next, by module key and module options. One table per box,
// as data; the first row whose key and condition match is applied.
#include <span>
#include <string_view>

#include "core/workflow/DialogFrame.h"

namespace zarv::dialogs {

struct AngleOkRow {
    const char* modulo;        // module key of gModulo
    Condition when;            // further condition, null for none
    const char* dataBox;       // data box window
    const char* stepButtons;   // its step-button array
    int captionButton;         // step button that takes the caption "name (dec)", -1 none
    int label;                 // value label lblCxDados(i) that takes the text, -1 none
    int enabledButton;         // step button enabled, -1 none
    NextStep next;
};

const AngleOkRow* findAngleOkRow(std::span<const AngleOkRow> table, std::string_view modulo);

// The pressure angle box (frmAngPressao); the stepped variators of gear-train
// kind 5 have a table of their own (no caption, the group's slots).
std::span<const AngleOkRow> pressureAngleOkTable();
std::span<const AngleOkRow> pressureAngleVariatorOkTable();
// Value and format slots of the pressure angle of base variator 1..3 (0: the pair's 17 and 22).
struct AngleSlots {
    int value;
    int format;
};
AngleSlots pressureAngleSlots(int variador);

// The tool flank angle box (frmAngFlancoCar).
std::span<const AngleOkRow> flankAngleOkTable();
// The chamfer angle box (frmAngChanfro).
std::span<const AngleOkRow> chamferAngleOkTable();

} // namespace zarv::dialogs
