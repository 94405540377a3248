/*
 * Decides what a key press does in an input dialog by looking it up in a constant table. The
 * lookup folds two keys onto their equivalents, then walks the rows from the top until key, state
 * and dialog traits all agree. Row order therefore carries meaning: a narrow row must stand above
 * the broader one it is an exception to. The Enter shortcut turns two flags into a state and goes
 * through the same lookup, so it cannot drift from the table. The remaining functions turn enum
 * values into Portuguese words. Nothing here is modified at run time, so calls may come in any
 * order.
 */
#include "core/workflow/KeyRules.h"

#include <array>

namespace zarv::dialogs::keys {

namespace {

// AfterSuggestion is the ninth state, so its bit is 1 << 8 = 256 and the masks need more than
// eight bits. It belongs to neither kEmpty nor kTyped, so rows written for those two do not apply
// to a suggested value.
constexpr uint16_t kSuggested = bit(State::AfterSuggestion);
// Used by the "&OK" rows, where a suggested value is treated like a typed one on or between the
// limits: bits 4, 5 and 6 plus bit 8, 112 + 256 = 368.
constexpr uint16_t kGood = kInside | kSuggested;  // a value the limits take

// Fits only rows where "&OK" itself does the checking. Where a focus move triggers the check, the
// action is MoveOn or MoveBack, so those rows spell out their own outcome.
constexpr Outcome kRefused{Acts::Ok, Message::Refusal, Focus::Stays, Text::Emptied};
constexpr Outcome kRefusedKept{Acts::Ok, Message::Refusal, Focus::Stays, Text::Kept};
// Rows with this condition must stand above the general refusal row for the same key. The general
// row matches these dialogs too, and placed first it would empty the text they are meant to keep.
constexpr When kKeeps{.refusalKeepsText = Is::Yes};
constexpr const char* kWhyKept = "a dialog whose refusal keeps the refused text (the root roughness): "
                                 "the same refusal, the text left for the user to correct";

// Keypad Enter is Enter; a click on "&OK" is Alt+O.
constexpr std::array kRows{
    // --- Enter ------------------------------------------------------------
    Row{Key::Enter, kSuggested, {.okAvailable = Is::Yes},
        {Acts::Ok, Message::None, Focus::Elsewhere, Text::Kept},
        "after the suggestion \"&OK\" is the default: Enter accepts, never runs the assistant again"},
    Row{Key::Enter, kSuggested, {},
        {Acts::MoveOn, Message::None, Focus::Next, Text::Kept},
        "the suggestion written while \"&OK\" is not yet available: the next box"},
    Row{Key::Enter, kEmpty, {.suggestion = Is::Yes, .ownDefault = Is::No, .required = Is::Yes},
        {Acts::Suggestion, Message::None, Focus::AsTheButton, Text::Kept},
        "an empty field asks for the suggestion, also once \"&OK\" became the default"},
    Row{Key::Enter, kEmpty, {.okDefault = Is::Yes, .required = Is::Yes},
        {Acts::Ok, Message::EmptyField, Focus::Stays, Text::Emptied},
        "\"&OK\" is the default (no suggestion to ask for): it asks for a value"},
    Row{Key::Enter, kEmpty, {.defaultButton = Is::Yes},
        {Acts::Default, Message::None, Focus::AsTheButton, Text::Kept},
        "an empty field: the default button (the table's assistant, a button of the dialog's own)"},
    Row{Key::Enter, kEmpty, {},
        {Acts::Beep, Message::None, Focus::Stays, Text::Emptied},
        "no suggestion and no default button: Enter has no use in an empty field and beeps, as a refused key"},
    Row{Key::Enter, kTyped, {.defaultButton = Is::No},
        {Acts::Beep, Message::None, Focus::Stays, Text::Kept},
        "no default button (nor a suggestion that is one): Enter is no key of the field, and beeps; \"&OK\" takes the value"},
    Row{Key::Enter, kTyped, {.ownDefault = Is::Yes},
        {Acts::Default, Message::None, Focus::AsTheButton, Text::Kept},
        "a button of the dialog's own is the default"},
    Row{Key::Enter, kTyped, {.suggestion = Is::Yes, .defaultButton = Is::Yes, .okDefault = Is::No},
        {Acts::Suggestion, Message::None, Focus::AsTheButton, Text::Kept},
        "the suggestion is the default: Enter presses it, and the suggestion replaces the typed value"},
    Row{Key::Enter, kOutside, {.otherFieldWaiting = Is::Yes, .refusalKeepsText = Is::Yes},
        {Acts::MoveOn, Message::Refusal, Focus::Stays, Text::Kept}, kWhyKept},
    Row{Key::Enter, kOutside, {.otherFieldWaiting = Is::Yes},
        {Acts::MoveOn, Message::Refusal, Focus::Stays, Text::Emptied},
        "the move to the field that waits checks the value, which is refused"},
    Row{Key::Enter, kInside, {.otherFieldWaiting = Is::Yes},
        {Acts::MoveOn, Message::None, Focus::Next, Text::Kept},
        "another field still waits for its value: the focus goes there"},
    Row{Key::Enter, kOutside, {.okAvailable = Is::Yes, .refusalKeepsText = Is::Yes}, kRefusedKept, kWhyKept},
    Row{Key::Enter, kOutside, {.okAvailable = Is::Yes}, kRefused,
        "a typed value is accepted by \"&OK\", whose check refuses it"},
    Row{Key::Enter, kInside, {.okAvailable = Is::Yes},
        {Acts::Ok, Message::None, Focus::Elsewhere, Text::Kept},
        "a typed value within the limits is taken: the next step"},
    Row{Key::Enter, kOutside, {.okAvailable = Is::No, .refusalKeepsText = Is::Yes},
        {Acts::MoveOn, Message::Refusal, Focus::Stays, Text::Kept}, kWhyKept},
    Row{Key::Enter, kOutside, {.okAvailable = Is::No},
        {Acts::MoveOn, Message::Refusal, Focus::Stays, Text::Emptied},
        "\"&OK\" not yet available (a table not complete): the move on checks the value"},
    Row{Key::Enter, kInside, {.okAvailable = Is::No},
        {Acts::MoveOn, Message::None, Focus::Next, Text::Kept},
        "\"&OK\" not yet available: the next box"},
    // --- "&OK" (Alt+O or a click) -----------------------------------------
    Row{Key::AltO, kAll, {.okAvailable = Is::No},
        {Acts::Nothing, Message::None, Focus::Stays, Text::Kept},
        "\"&OK\" is disabled until the dialog can take it"},
    Row{Key::AltO, kOutside, kKeeps, kRefusedKept, kWhyKept},
    Row{Key::AltO, kOutside, {}, kRefused, "the field being left is checked first: refused, emptied, kept"},
    Row{Key::AltO, kEmpty, {.emptyIsZero = Is::Yes},
        {Acts::Ok, Message::Refusal, Focus::Stays, Text::Emptied},
        "the field read as 0 is refused as the focus leaves it for \"&OK\""},
    Row{Key::AltO, kEmpty | kGood, {.otherFieldWaiting = Is::Yes, .okNeedsValue = Is::No},
        {Acts::Ok, Message::None, Focus::Next, Text::Kept},
        "\"&OK\" reads this field empty as 0 (the tool tip radius): the field that waits gets the focus"},
    Row{Key::AltO, kEmpty, {.okNeedsValue = Is::No},
        {Acts::Ok, Message::None, Focus::Elsewhere, Text::Kept},
        "\"&OK\" reads this field empty as 0 (the tool tip radius): taken"},
    Row{Key::AltO, kEmpty, {.required = Is::Yes},
        {Acts::Ok, Message::EmptyField, Focus::Stays, Text::Emptied},
        "an empty field is never read as a value: \"&OK\" asks for one"},
    Row{Key::AltO, kGood, {.otherFieldWaiting = Is::Yes},
        {Acts::Ok, Message::None, Focus::Next, Text::Kept},
        "the other field is empty: \"&OK\" only gives it the focus, without a message"},
    Row{Key::AltO, kGood, {},
        {Acts::Ok, Message::None, Focus::Elsewhere, Text::Kept}, "the values are taken: the next step"},
    Row{Key::AltO, kEmpty, {.required = Is::No},
        {Acts::Ok, Message::None, Focus::Elsewhere, Text::Kept},
        "a field that may stay empty: the dialog's own check of its rows"},
    // --- Esc ----------------------------------------------------------------
    Row{Key::Esc, kAll, {},
        {Acts::Clear, Message::None, Focus::FirstField, Text::Emptied},
        "Esc is \"&Limpar\": every field emptied, the first one focused, the suggestion the default again"},
    // --- Tab and Shift+Tab --------------------------------------------------
    Row{Key::Tab, kAll, {.tabChecks = Is::No}, {Acts::MoveOn, Message::None, Focus::Next, Text::Kept},
        "the control reached does not check (\"&Limpar\", \"&Assistente\"): the value waits for \"&OK\""},
    Row{Key::Tab, kOutside, kKeeps, {Acts::MoveOn, Message::Refusal, Focus::Stays, Text::Kept}, kWhyKept},
    Row{Key::Tab, kOutside, {}, {Acts::MoveOn, Message::Refusal, Focus::Stays, Text::Emptied},
        "leaving a field checks it: refused, emptied, the focus kept"},
    Row{Key::Tab, kEmpty, {.emptyIsZero = Is::Yes}, {Acts::MoveOn, Message::Refusal, Focus::Stays, Text::Emptied},
        "a field read as 0 when left empty, where 0 lies outside its limits"},
    Row{Key::Tab, kAll, {}, {Acts::MoveOn, Message::None, Focus::Next, Text::Kept},
        "an empty field is left alone (\"&OK\" asks for it); a value within is taken"},
    Row{Key::ShiftTab, kAll, {.backTabChecks = Is::No},
        {Acts::MoveBack, Message::None, Focus::Previous, Text::Kept},
        "the control reached does not check (\"&Limpar\", \"&Assistente\"): the value waits for \"&OK\""},
    Row{Key::ShiftTab, kOutside, kKeeps, {Acts::MoveBack, Message::Refusal, Focus::Stays, Text::Kept}, kWhyKept},
    Row{Key::ShiftTab, kOutside, {}, {Acts::MoveBack, Message::Refusal, Focus::Stays, Text::Emptied},
        "leaving a field checks it: refused, emptied, the focus kept"},
    Row{Key::ShiftTab, kEmpty, {.emptyIsZero = Is::Yes},
        {Acts::MoveBack, Message::Refusal, Focus::Stays, Text::Emptied},
        "a field read as 0 when left empty, where 0 lies outside its limits"},
    Row{Key::ShiftTab, kAll, {}, {Acts::MoveBack, Message::None, Focus::Previous, Text::Kept},
        "an empty field is left alone; a value within is taken"},
    // --- F9 and F4 ----------------------------------------------------------
    Row{Key::F9, kAll, {.previous = Is::No}, {Acts::Nothing, Message::None, Focus::Stays, Text::Kept},
        "no stored value: \"Prévio\" is disabled and F9 does nothing"},
    Row{Key::F9, kAll, {}, {Acts::Previous, Message::None, Focus::Elsewhere, Text::Kept},
        "the stored value into the field, checked: taken (the next step), or refused as a typed one"},
    Row{Key::F4, kAll, {}, {Acts::DataBox, Message::None, Focus::Elsewhere, Text::Kept},
        "the module's data box comes forward; the dialog keeps what was typed"},
};

// Any ignores the value; otherwise Yes asks for true and No for false. With is = No and value =
// false the comparison is false == false, so the condition holds.
bool holds(Is is, bool value) { return is == Is::Any || (is == Is::Yes) == value; }

// All traits must agree, so a row with an empty condition {} fits every dialog. A trait added to
// Shape and When has to be added here as well: without it a row could name the trait and still
// match dialogs that lack it.
bool matches(const When& w, const Shape& s)
{
    return holds(w.suggestion, s.suggestion) && holds(w.defaultButton, s.defaultButton)
           && holds(w.ownDefault, s.ownDefault) && holds(w.okDefault, s.okDefault)
           && holds(w.otherFieldWaiting, s.otherFieldWaiting)
           && holds(w.required, s.required) && holds(w.okAvailable, s.okAvailable)
           && holds(w.emptyIsZero, s.emptyIsZero) && holds(w.previous, s.previous)
           && holds(w.okNeedsValue, s.okNeedsValue) && holds(w.tabChecks, s.tabChecks) && holds(w.backTabChecks, s.backTabChecks)
           && holds(w.refusalKeepsText, s.refusalKeepsText);
}

// Every key has a last row taking every state and shape, so a lookup always ends.
constexpr Row kNoRule{Key::F4, kAll, {}, {Acts::Nothing, Message::None, Focus::Stays, Text::Kept}, "no rule"};

} // namespace

// The rows come in match order, which a reader must respect, since a later row holds only for what
// the earlier ones left. The span views a static array and stays valid for the whole run. No row
// is listed under KeypadEnter or ClickOk.
std::span<const Row> keyRules() { return kRows; }

// The returned reference points to a static row, so callers may keep it. The state must be a
// single enumerator, because it is turned into one bit and tested against each row's mask.
const Row& keyRule(Key key, State state, const Shape& shape)
{
    // The table has no rows for KeypadEnter or ClickOk. Without these two replacements both would
    // run past the last row and come back as a key that does nothing.
    if (key == Key::KeypadEnter)
        key = Key::Enter;
    if (key == Key::ClickOk)
        key = Key::AltO;
    // Example: ClickOk, state Within, otherFieldWaiting true and the other traits at their
    // defaults. The key becomes AltO; the row for a disabled "&OK" fails on okAvailable, the rows
    // for outside or empty values fail on the state bit, and the one that reads an empty field as
    // 0 fails because okNeedsValue is true. The row for kGood with a waiting field then matches:
    // Acts::Ok with Focus::Next.
    for (const Row& r : kRows)
        if (r.key == key && (r.states & bit(state)) != 0 && matches(r.when, shape))
            return r;
    return kNoRule;
}

// A suggestion outranks a typed value: with both flags true the state is AfterSuggestion.
// FreshEmpty can stand for all the empty states because the Enter rows take them together through
// kEmpty. With okDefault and defaultButton true and the rest at their defaults, a typed value
// gives Acts::Ok; a default Shape names no default button, so it gives Acts::Beep.
Acts enterAction(bool typed, bool suggested, const Shape& shape)
{
    // The base cannot tell within from outside: both lead to the same button
    // (whose check then decides), so "within" stands for any typed value.
    const State s = suggested ? State::AfterSuggestion : typed ? State::Within : State::FreshEmpty;
    // Only the action is handed back, since the message, focus and text found here belong to a
    // value within the limits and would be wrong for a refused one. The Enter rows for kOutside
    // and kInside must keep the same action under the same traits, or this answer would no longer
    // hold for values outside.
    return keyRule(Key::Enter, s, shape).outcome.acts;
}

// Names the key as it was pressed, so keypad Enter and the click keep their own names although the
// lookup treats them as Enter and Alt+O. The views point to string literals and never expire.
std::string_view keyName(Key key)
{
    switch (key) {
    case Key::Enter: return "Enter";
    case Key::KeypadEnter: return "Enter (teclado numérico)";
    case Key::AltO: return "Alt+O";
    case Key::ClickOk: return "clique em \"&OK\"";
    case Key::Esc: return "Esc";
    case Key::Tab: return "Tab";
    case Key::ShiftTab: return "Shift+Tab";
    case Key::F9: return "F9";
    case Key::F4: return "F4";
    }
    // Reached only by a value that is no enumerator, such as one cast from a number. The switch
    // has no default label, so a compiler with switch warnings on can point out an enumerator
    // added without a name.
    return "?";
}

// Tells apart states that the rows group together, such as the three empty ones, so a message can
// say how the field came to be empty.
std::string_view stateName(State state)
{
    switch (state) {
    case State::FreshEmpty: return "vazio ao abrir";
    case State::EmptyAfterRefusal: return "vazio após recusa";
    case State::BelowLower: return "abaixo do limite inferior";
    case State::AboveUpper: return "acima do limite superior";
    case State::AtLower: return "no limite inferior";
    case State::AtUpper: return "no limite superior";
    case State::Within: return "dentro dos limites";
    case State::AfterClear: return "após \"&Limpar\"";
    case State::AfterSuggestion: return "após \"&Assistente\"";
    }
    return "?";
}

// Buttons with a fixed caption are named by it, "&" included. Default gets a general phrase
// because the button behind it differs from dialog to dialog.
std::string_view actsName(Acts acts)
{
    switch (acts) {
    case Acts::Nothing: return "nada";
    case Acts::Beep: return "bipe";
    case Acts::Suggestion: return "&Assistente";
    case Acts::Ok: return "&OK";
    case Acts::Default: return "botão padrão";
    case Acts::MoveOn: return "avança";
    case Acts::MoveBack: return "recua";
    case Acts::Clear: return "&Limpar";
    case Acts::Previous: return "Prévio";
    case Acts::DataBox: return "caixa de dados";
    }
    return "?";
}

// Gives the kind of message, not the sentence the user sees, which may be worded by the dialog.
std::string_view messageName(Message message)
{
    switch (message) {
    case Message::None: return "nenhuma";
    case Message::Refusal: return "recusa";
    case Message::EmptyField: return "campo vazio";
    }
    return "?";
}

std::string_view focusName(Focus focus)
{
    switch (focus) {
    case Focus::Stays: return "fica no campo";
    case Focus::Next: return "próximo controle";
    case Focus::Previous: return "controle anterior";
    case Focus::OkButton: return "&OK";
    case Focus::FirstField: return "primeiro campo";
    // One name covers both cases of Elsewhere, the data box and the next step; the action tells
    // which it was.
    case Focus::Elsewhere: return "fora do diálogo";
    case Focus::AsTheButton: return "onde o botão o põe";
    }
    return "?";
}

} // namespace zarv::dialogs::keys
