#pragma once
// The limits of every record of every project file type: for each slot a
// type's record list holds, its kind (a number, a whole number or option, an
// angle, an angle unit, a yes/no mark, a text, a configuration line kept as
// text) and the limits the dialog that writes it sets. Where the limits
// depend on other values (a diameter on the teeth and the module) the row
// holds the widest the dialog can give; a record an option of the file does
// not read holds the widest limits of any option. An empty record is a value
// not entered and always passes here (the module's own check asks for the
// values its restore reads).
//
// The opening reads this table before the module's own check
// (`restoreAccepts`), which keeps checking the limits that depend on other
// values.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/project/ProjectFileTypes.h"
#include "core/project/ProjectRecords.h"

namespace zarv::project {

enum class RecordKind : uint8_t {
    Number,      // a number from `lower` to `upper`
    Whole,       // a whole number from `lower` to `upper` (a count, an option, a code)
    Angle,       // an angle kept in radians; `lower` and `upper` in degrees
    AngleUnit,   // the display unit of an angle: 0 decimal, 1 sexagesimal, 2 radians
    YesNo,       // "True" or "False" (any case), or -1, 0, 1
    Text,        // a text the program keeps as it is (a name, a caption)
    Listed,      // a text of the list its dialog offers (`list`), blanks after it allowed
    SetupLine,   // a configuration line: a whole number from `lower` to `upper`, read as
                 // the configuration file's reader reads it
    SetupValue,  // a configuration line holding a decimal number from `lower` to `upper`
};

struct RecordLimit {
    int16_t slot;
    RecordKind kind;
    double lower = 0;
    double upper = 0;
    // The types this row serves, as their extensions separated by blanks
    // ("jdr"); null for every type whose list holds the slot.
    const char* types = nullptr;
    // The texts a Listed record may hold: the list its dialog offers.
    std::span<const char* const> list{};
};

// Every row. A type-specific row of a slot comes before the row for every type.
std::span<const RecordLimit> recordLimits();

// The row of a slot in a file of the type; null when the table has none.
const RecordLimit* recordLimitOf(const FileType& type, int slot);

// Whether the kind holds a number (the records the limits bound).
bool isNumericKind(RecordKind kind);

// Checks every record of a file of the type against its row. No value when
// every record passes; else the first record refused (counted from 1) and its
// limits in words ("deve estar entre -3 e 3").
struct RecordRefusal {
    int record = 0;
    std::string limites;
};
std::optional<RecordRefusal> recordsRefusal(const FileType& type, const ProjectSlots& slots);
// The same for one text of a slot (a record that repeats another's slot).
std::optional<std::string> recordTextRefusal(const RecordLimit& row, const std::string& text);

// The ball (pin) box of the measurements: up to three times the largest ball
// of the wheel's range, which grows with the module, the shift and the helix
// (z 3, mn 64.855, helix 45 degrees, x 3 offer 10514.445 mm).
inline constexpr double kBolaMedidaMax = 1e5;

} // namespace zarv::project
