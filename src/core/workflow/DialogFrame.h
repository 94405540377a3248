#pragma once
// What every input dialog shares and what can be said without a window:
// the range check against the limits as they are displayed, the previous
// value read from the dialog's slot of the project record, the text a slot
// receives, and the per-module OK tables (which data box, which value
// labels with which mask, which step button, which slots, and where the
// module goes next). The windows apply the rows; the rows are data.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zarv::dialogs {

// The one refusal message of the input dialogs.
inline constexpr const char* kMsgForaLimites = "O valor está fora dos limites permitidos";
// OK with an empty field that, read as 0, would lie within its limits.
inline constexpr const char* kMsgCampoVazio = "Introduza um valor neste campo.";
inline constexpr const char* kTituloErro = "Erro";
// Limits that cross leave no value a check can take: the refusal says so and
// names the earlier value to change ("o diâmetro de cabeça").
inline constexpr const char* kMsgLimitesCruzados = "O limite inferior é maior que o superior";
std::string mensagemLimitesCruzados(std::string_view oQueAlterar);
// Whether limits shown as these texts cross (the lower above the upper).
bool limitesCruzados(std::string_view lowerText, std::string_view upperText);

// The caption of a dialog's limits frame (and of its recommended-limits
// frame): "Limites para cálculo - " and the wheel's name; without a wheel
// (a one-value module) the caption alone, no dash left hanging.
std::string fTituloLimites(std::string_view roda);
std::string fTituloRecomendados(std::string_view roda);

// How a dialog keeps the value of a field: most values as a single, a few
// as a double (the nine decimals of a gear train's ratio).
enum class KeptAs : uint8_t { Single, Double };

// Range check of a field: lower and upper are read back from the texts of
// the limit labels (so the limits as displayed count), the value from the
// field's text; both limits are included. An empty text reads as 0.
// The three are compared as the field keeps its value: kept as a single,
// texts that read as the same single are one value. A centre distance of
// 20117.449 typed at its upper limit is kept as 20117.44921875, whose record
// text "20117.45" comes back in the box as 20117.450: the same single, on
// the limit, and taken again.
bool withinDisplayedLimits(std::string_view lowerText, std::string_view upperText, std::string_view valueText,
                           KeptAs kept = KeptAs::Single);

// The limits of a field, as numbers and as the texts shown with a mask.
struct ShownLimits {
    std::string lower;
    std::string upper;
};
ShownLimits showLimits(double lower, double upper, std::string_view mask);

// The previous value of a dialog: the slot's number with the previous-value
// mask, or nothing when the slot is empty (or the module has no slot: -1).
std::optional<std::string> previousValue(int slot, std::string_view mask);

// The text a project slot receives: the plain shortest form that reads back
// as the same single (within the 12 characters of a record).
std::string slotText(float value);
// A 16-bit boolean as the project record writes it ("True" / "False").
std::string booleanText(int16_t value);
// Reads back what booleanText wrote (also -1/0 digits); an empty text is false.
int16_t readBoolean(std::string_view text);

// ---------------------------------------------------------------------------
// OK tables. Each dialog has one table; the first row whose module key and
// condition match is applied after the dialog stored its typed values.

// Where the module goes after OK.
enum class NextKind : uint8_t {
    None,          // nothing more
    Router,        // the module's step router with a step
    ShowWindow,    // a (result) window is shown; the dialogs stay loaded
    UnloadAndShow  // every input window is closed first, then a window is shown
};

struct NextStep {
    NextKind kind = NextKind::None;
    const char* target = nullptr;  // router ("sNavegaCGC") or window ("frmResultGeral")
    int step = 0;                  // router step
};

constexpr NextStep router(const char* name, int step) { return {NextKind::Router, name, step}; }
constexpr NextStep showWindow(const char* name) { return {NextKind::ShowWindow, name, 0}; }
constexpr NextStep unloadAndShow(const char* name) { return {NextKind::UnloadAndShow, name, 0}; }
inline constexpr NextStep kNothing{};

// A condition on the module options (null: always).
using Condition = bool (*)();

struct OkRow {
    const char* modulo;        // module key of gModulo
    Condition when;            // further condition, null for none
    const char* dataBox;       // data box window, null: nothing written there
    const char* stepButtons;   // name of its step-button array ("cmdCGCAltera")
    int label1;                // value label of the first value, -1 none
    int label2;                // value label of the second value, -1 none
    int stepButton;            // step button enabled, -1 none
    int slot1;                 // project slot of the first value, -1 none
    int slot2;                 // project slot of the second value, -1 none
    NextStep next;
};

// The first row for the current module key and options; null when none.
const OkRow* findOkRow(std::span<const OkRow> table, std::string_view modulo);
// The row's project slots take the texts of its two values (a slot of -1 is
// not written).
void sGravaSlotsOk(const OkRow& row, const std::string& slot1, const std::string& slot2);

} // namespace zarv::dialogs
