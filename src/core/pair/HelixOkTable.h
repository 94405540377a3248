#pragma once
// What "&OK" of the helix angle box writes into the data box of each module
// and where the module goes next (by module key, member, gear-train kind and
// module option), and the value and format slots of its previous value.
#include <span>
#include <string>
#include <string_view>

#include "core/workflow/DialogFrame.h"

namespace zarv::dialogs {

// How the value label shows the hand of the helix.
enum class HandMark : uint8_t {
    None,      // the angle text alone
    Wheel,     // " \ D" / " \ E" of the first member's hand (angle not 0)
    Shaving,   // the same with the second member's hand
    Suffix     // " à dir." / " à esq." (angle not 0)
};

struct HelixOkRow {
    const char* modulo;
    Condition when;
    const char* dataBox;
    const char* stepButtons;
    int captionButton;   // -1: no caption
    int label;           // -1: no label
    int enabledButton;   // -1: none
    const char* name;    // caption name; the format suffix follows
    bool virtualTeeth;   // sNumDentesVirtuais after the angle
    HandMark hand;
    NextStep next;
};

const HelixOkRow* findHelixOkRow(std::string_view modulo);
// The row the helix angle's OK uses for a member of the module in its present
// configuration (the wheel, or with `segundoMembro` the shaving cutter of
// "dce" and "Tempo"): an opened file writes the step's caption through it.
const HelixOkRow* findHelixOkRowOfMember(std::string_view modulo, bool segundoMembro);

// The label text with the hand mark: T & " \ " & the first letter of the
// hand, or T & " à dir." / " à esq.", only for an angle other than 0.
std::string helixLabelText(const std::string& t, HandMark mark, float angle, const std::string& hand,
                           int16_t direcao);

struct HelixSlots {
    int value;
    int format;
};
// The slot where "Angulos" option 7 keeps the measured helix angle as typed
// (rad): its slot 12 keeps the reference helix angle its result works out
// (the last record of ".ang").
inline constexpr int kSlotHeliceMedidaOp7 = 418;
// The slots of the previous value by module, member and base variator (in
// "Angulos" option 7 the measured angle's, not the reference angle's).
HelixSlots helixPreviousSlots(std::string_view modulo, int tipoTrem, bool segundoMembro, int variador);

// What "&OK" of the helix angle box stores: the angle and its format, the
// rack's teeth straight or inclined, the hand, slots 12 and 7, what each module keeps
// besides (its slots, the members of "dce"/"Tempo", the base variators, the
// diameters of "tol") and, after every branch, the transverse pressure angle.
struct HelixOk {
    float angle = 0;          // rad
    int format = 0;           // the box's angle format
    bool inclinedRack = false; // "OptCrema" 0 chosen: the rack's teeth inclined (not for angle 0)
    bool right = true;        // "optDirecao" 0
};
// The module's row, or null when the module has none; the program-wide values
// are written either way.
const HelixOkRow* sOkAnguloHelice(const HelixOk& ok);

// The caption name of the pinion-and-rack angle, whose radian form has no "do".
std::string helixCaption(const char* name, int format);

} // namespace zarv::dialogs
