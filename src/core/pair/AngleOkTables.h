#pragma once
// What "&OK" of each angle box writes into the module's data box and where
// the module goes next, by module key and module options. One table per box,
// as data; the first row whose key and condition match is applied.
#include <optional>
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

// What "&OK" of the angle boxes stores. `radians` is the typed angle (none:
// the field did not read as an angle, the value stays); `format` the box's
// angle format.
// An angle and its format in their project slots.
void sOkSlotsAngulo(int valueSlot, int formatSlot, float radians, int format);
// frmAngChanfro: the chamfer angle and its format (slots 11, 3); "Tempo" keeps
// the tool's useful width of the table angle; "jdr" the complement of the
// angle (slot 345) and the second helix angle |beta - complement| (slot 14).
// The gear trains ("jdr"): the crossing angle's complement (record 345) and
// the rack's helix |β - (90 - Σ)| (record 14), 0 below kHeliceCremalheiraNula.
inline constexpr double kHeliceCremalheiraNula = 1e-6;  // rad
void sOkAngChanfro(std::optional<float> radians, int format, float larguraUtil);
// frmAngFlancoCar: the tool's flank angle and its format (slots 320, 321),
// whether the tool profile differs from the pair's, and in "Des" the tool's
// angles that follow it.
void sOkAngFlanco(std::optional<float> radians, int format);
// frmAngPressao: the pressure angle; with a row of the module's table its
// format and slots (the stepped variators of kind 5: the group's angle,
// format and slots), in "DeslPerfil" the virtual teeth. The row, or null
// (then only the angle was stored).
const AngleOkRow* sOkAngPressao(std::optional<float> radians, int format);
// The name frmAngPressao's OK gives the module's step button, before the
// format's suffix: "Ângulo de perfil normal" in "DeslPerfil", whose data box
// names the step so, "Angulo de perfil normal" in the other modules. The
// restore of an opened file names the step the same way.
const char* fNomePassoPressao();
// frmAngProtub: the protuberance angle and its format (slots 318, 319).
void sOkAngProtub(std::optional<float> radians, int format);

} // namespace zarv::dialogs
