#pragma once
// The key rules of every input dialog, as one table: a key pressed (or the
// click on "&OK") with the field in hand in some state, in a dialog of some
// shape, gives one outcome: which button acts, which message shows, where the
// focus goes and what the limits frame shows while a message is up.
//
// The input-dialog base takes its Enter from this table (`enterAction`); the
// window tests run the whole table over every input dialog of the program.
// Rows are looked at in order; the first row whose key, state and shape match
// gives the outcome.
#include <cstdint>
#include <span>
#include <string_view>

namespace zarv::dialogs::keys {

// The keys (and the click) the table speaks of.
enum class Key : uint8_t { Enter, KeypadEnter, AltO, ClickOk, Esc, Tab, ShiftTab, F9, F4 };

// The field in hand (the one with the focus).
enum class State : uint8_t {
    FreshEmpty,         // the dialog just opened, nothing typed
    EmptyAfterRefusal,  // a value was refused: the field emptied, with the focus
    BelowLower,         // a typed value below the lower limit shown
    AboveUpper,         // a typed value above the upper limit shown
    AtLower,            // exactly the lower limit as shown
    AtUpper,            // exactly the upper limit as shown
    Within,             // a typed value strictly between the limits
    AfterClear,         // "&Limpar" (or Esc) emptied the dialog
    AfterSuggestion,    // "&Assistente" wrote its value ("&OK" is the default)
};

// Three-valued condition of a row on a trait of the dialog.
enum class Is : uint8_t { Any, Yes, No };

// The shape of a dialog as the key finds it.
struct Shape {
    bool suggestion = false;         // "&Assistente" shown and enabled
    bool defaultButton = false;      // a default button is named (the suggestion, "&OK" or its own)
    bool ownDefault = false;         // the default is a button of the dialog's own ("&Padrão")
    bool okDefault = false;          // the default is "&OK"
    bool otherFieldWaiting = false;  // another visible field that needs a value is empty
    bool required = true;            // OK needs a value in this field (not so: the rows of a table)
    bool okAvailable = true;         // "&OK" shown and enabled (a table enables it once complete)
    bool emptyIsZero = false;        // left empty, the field reads as 0, which its limits refuse
    bool previous = false;           // "Prévio" enabled (a stored value)
    bool okNeedsValue = true;        // "&OK" refuses this field empty (not so: read as 0 at OK)
    bool tabChecks = true;           // the control Tab reaches makes the field check its value
    bool backTabChecks = true;       // the control Shift+Tab reaches does ("&Limpar" and
                                     // "&Assistente" never do: the value waits for "&OK")
    bool refusalKeepsText = false;   // a refused value stays in the field (the root roughness)
};

// Which button (or move) the key makes act.
enum class Acts : uint8_t {
    Nothing,      // the key changes nothing
    Beep,         // a beep only: the key has no use here, and says so
    Suggestion,   // "&Assistente"
    Ok,           // "&OK" (it refuses an empty or outside value itself)
    Default,      // the dialog's own default button
    MoveOn,       // the focus moves on (to the field that waits, else the next control)
    MoveBack,     // the focus moves to the previous control
    Clear,        // "&Limpar"
    Previous,     // "Prévio" (only while it is enabled)
    DataBox,      // the module's data box comes forward
};

// The message the outcome shows (none, or the refusal of the field in hand).
enum class Message : uint8_t {
    None,
    Refusal,     // "O valor está fora dos limites permitidos" (or the dialog's own wording)
    EmptyField,  // OK with an empty field: "Introduza um valor neste campo." or the refusal
};

// Where the focus is once the key is done.
enum class Focus : uint8_t {
    Stays,        // the field in hand keeps it
    Next,         // the next control (the field that waits, "&OK", the next box)
    Previous,     // the control before
    OkButton,     // "&OK"
    FirstField,   // the first field
    Elsewhere,    // another window (the data box), or the next step
    AsTheButton,  // where the button that acted puts it (the suggestion: "&OK", the
                  // other wheel's field, or back to the field where the dialog says so)
};

// The text of the field in hand afterwards: as before the key (or as the
// button that acted leaves it: the suggestion, the next step), or empty.
enum class Text : uint8_t { Kept, Emptied };

struct Outcome {
    Acts acts;
    Message message;
    Focus focus;
    Text text;
    // While a message is up the limits frame shows the limits of the field
    // in hand (the refused one), never those of the control the focus was
    // going to: this holds for every row with a message.
};

// The traits of the shape a row asks for (Any: whatever the dialog has).
struct When {
    Is suggestion = Is::Any;
    Is defaultButton = Is::Any;
    Is ownDefault = Is::Any;
    Is okDefault = Is::Any;
    Is otherFieldWaiting = Is::Any;
    Is required = Is::Any;
    Is okAvailable = Is::Any;
    Is emptyIsZero = Is::Any;
    Is previous = Is::Any;
    Is okNeedsValue = Is::Any;
    Is tabChecks = Is::Any;
    Is backTabChecks = Is::Any;
    Is refusalKeepsText = Is::Any;
};

struct Row {
    Key key;
    uint16_t states;  // the states the row holds for (a bit per State)
    When when;
    Outcome outcome;
    const char* why;
};

constexpr uint16_t bit(State s) { return static_cast<uint16_t>(1u << static_cast<unsigned>(s)); }
inline constexpr uint16_t kEmpty = bit(State::FreshEmpty) | bit(State::EmptyAfterRefusal) | bit(State::AfterClear);
inline constexpr uint16_t kOutside = bit(State::BelowLower) | bit(State::AboveUpper);
inline constexpr uint16_t kInside = bit(State::AtLower) | bit(State::AtUpper) | bit(State::Within);
inline constexpr uint16_t kTyped = kOutside | kInside;
inline constexpr uint16_t kAll = kEmpty | kTyped | bit(State::AfterSuggestion);

// The table itself.
std::span<const Row> keyRules();

// The outcome of a key in a state and shape: the first row that matches.
// Every key, state and shape matches one row at least (the last rows of each
// key take whatever the rows above left).
const Row& keyRule(Key key, State state, const Shape& shape);

// The default button of each input dialog when it opens (the button Enter
// presses from a field, also over a typed value, before anything moves it):
// the suggestion ("&Assistente", or "&Padrão" that fills the field), "&OK", a
// button of the dialog's own, or none (Enter beeps in a field). The input-dialog
// base sets it from here; the dialogs move it afterwards as their steps say
// ("&Limpar" gives it back to the suggestion).
enum class Default : uint8_t { Suggestion, Ok, Own, None };

struct DialogDefault {
    const char* dialog;                // the window's name
    Default atOpening;
    const char* ownButton = nullptr;   // the button's name, for Default::Own
    // The default once the suggestion is pressed, whatever it wrote and
    // however its question was answered: as a rule "&OK" (Enter then accepts
    // the suggested value); Default::Suggestion where the dialog's rules keep
    // the suggestion the default throughout (the load spectrum's assistant,
    // which asks before it writes: Enter in any box of the table presses it).
    Default afterSuggestion = Default::Ok;
};

// Every input dialog of the program, one row each.
std::span<const DialogDefault> dialogDefaults();
// The row of a dialog, or none for a name the table does not hold.
const DialogDefault* dialogDefault(std::string_view dialog);

// Names for messages and the table's print-out.
std::string_view keyName(Key key);
std::string_view stateName(State state);
std::string_view actsName(Acts acts);
std::string_view messageName(Message message);
std::string_view focusName(Focus focus);

// What Enter does with the focus in a field: `typed` whether the field holds
// a value (the base cannot tell a value within from one outside: "&OK" and the
// move on check it), `suggested` whether the suggestion wrote it and "&OK" is
// now the default.
Acts enterAction(bool typed, bool suggested, const Shape& shape);

} // namespace zarv::dialogs::keys
