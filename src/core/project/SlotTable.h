#pragma once
// The slot table of the project record: for every slot that a file can carry,
// the program-wide value the opener sets from it and the kind of conversion
// between the slot text and that value. Two rows may share a slot (317 sets
// the finishing stock and the first tooth-height factor; 254 the division
// constant and the centre-distance configuration line 4).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace zarv::project {

// Conversion kinds between a slot text and its typed value.
enum class SlotKind : uint8_t {
    Real4,    // single precision: the numeric value, rounded to single
    Real8,    // double precision: the numeric value
    Int16,    // nearest whole number (halves to even), -32768..32767
    Int32,    // nearest whole number (halves to even), 32-bit range
    Byte,     // nearest whole number (halves to even), 0..255
    YesNo,    // -1 for "True" or a number other than 0; 0 for "False", 0 or empty
    Text,     // the text unchanged
    Text2,    // the first two characters, filled up with blanks
    NumText,  // the plain text of the numeric value ("" -> "0", "01.50" -> "1.5")
};

// Where a row's value lives (a member of a program-wide record).
using SlotTarget = std::variant<float*, double*, int16_t*, int32_t*, uint8_t*, std::string*>;

struct SlotRow {
    int16_t slot;
    SlotKind kind;
    const char* name;        // the program-wide value, "gPotencia[2]", "gSetupCGC line 8"
    SlotTarget (*target)();  // the value in the program-wide state
};

// Every row, in ascending slot order.
std::span<const SlotRow> slotTable();

// A converted value: a number for the numeric kinds, a text for the others.
using SlotValue = std::variant<double, std::string>;

// Slot text to value by the kind. No value when the number is out of the
// kind's range or not finite (the overflow of a foreign or damaged file).
std::optional<SlotValue> convertSlotText(SlotKind kind, std::string_view text);

// Stores a converted value into its target.
void storeSlotValue(const SlotTarget& target, const SlotValue& value);

// The slot text of a typed value, as the dialogs write it: numbers in their
// plain text (every digit of a single), yes/no as "True"/"False" (slots 302, 340, 350, 378, 400) or
// "-1"/"0" (slots 361, 370), texts unchanged.
std::string slotTextOf(const SlotRow& row);

} // namespace zarv::project
