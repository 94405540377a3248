// The table of the key rules: every key, state and shape finds a row of its
// own key, and the rows the faults met by users turned on say what the rules
// say, written here by hand.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "core/workflow/KeyRules.h"

using namespace zarv::dialogs::keys;

namespace {

constexpr Key kKeys[] = {Key::Enter, Key::KeypadEnter, Key::AltO, Key::ClickOk, Key::Esc,
                         Key::Tab,   Key::ShiftTab,    Key::F9,   Key::F4};
constexpr State kStates[] = {State::FreshEmpty, State::EmptyAfterRefusal, State::BelowLower,
                             State::AboveUpper, State::AtLower,           State::AtUpper,
                             State::Within,     State::AfterClear,        State::AfterSuggestion};

Shape shapeOf(unsigned bits)
{
    Shape s;
    s.suggestion = bits & 1;
    s.defaultButton = bits & 2;
    s.ownDefault = (bits & 2) && (bits & 4);
    s.okDefault = (bits & 2) && !(bits & 4) && (bits & 8);
    s.otherFieldWaiting = bits & 16;
    s.required = bits & 32;
    s.okAvailable = bits & 64;
    s.emptyIsZero = bits & 128;
    s.previous = bits & 256;
    s.okNeedsValue = !(bits & 128) || (bits & 8);
    s.refusalKeepsText = bits & 512;
    return s;
}

Key ownKeyRules(Key k) { return k == Key::KeypadEnter ? Key::Enter : k == Key::ClickOk ? Key::AltO : k; }

} // namespace

TEST(KeyRulesTest, EveryKeyStateAndShapeHasARowOfItsKey)
{
    for (Key k : kKeys)
        for (State s : kStates)
            for (unsigned bits = 0; bits < 1024; ++bits) {
                const Shape shape = shapeOf(bits);
                const Row& r = keyRule(k, s, shape);
                EXPECT_EQ(r.key, ownKeyRules(k)) << keyName(k) << " / " << stateName(s) << " / shape " << bits;
                EXPECT_NE(std::string(r.why), "no rule") << keyName(k) << " / " << stateName(s) << " / shape " << bits;
                // A message is only ever the refusal of the field in hand, and it
                // leaves the field empty, unless the dialog keeps a refused value.
                if (r.outcome.message == Message::Refusal) {
                    const bool fora = s == State::BelowLower || s == State::AboveUpper;
                    EXPECT_EQ(r.outcome.text, fora && shape.refusalKeepsText ? Text::Kept : Text::Emptied)
                        << r.why << " / " << stateName(s) << " / shape " << bits;
                }
            }
}

TEST(KeyRulesTest, EnterAsTheUserMeetsIt)
{
    Shape semAssistente;  // the planet circle, the number of teeth: no suggestion, no default
    EXPECT_EQ(keyRule(Key::Enter, State::FreshEmpty, semAssistente).outcome.acts, Acts::Beep);
    EXPECT_EQ(keyRule(Key::KeypadEnter, State::EmptyAfterRefusal, semAssistente).outcome.acts, Acts::Beep);
    // Typed or not, Enter is no key of such a field: "&OK" takes the value.
    EXPECT_EQ(keyRule(Key::Enter, State::Within, semAssistente).outcome.acts, Acts::Beep);
    EXPECT_EQ(keyRule(Key::Enter, State::AboveUpper, semAssistente).outcome.message, Message::None);
    EXPECT_EQ(keyRule(Key::ClickOk, State::FreshEmpty, semAssistente).outcome.message, Message::EmptyField);
    EXPECT_EQ(keyRule(Key::ClickOk, State::Within, semAssistente).outcome.acts, Acts::Ok);
    // "&OK" the default from the start (the span over k-1 teeth): Enter is "&OK".
    Shape okPadrao;
    okPadrao.defaultButton = okPadrao.okDefault = true;
    EXPECT_EQ(keyRule(Key::Enter, State::Within, okPadrao).outcome.acts, Acts::Ok);

    Shape comAssistente;
    comAssistente.suggestion = comAssistente.defaultButton = true;
    EXPECT_EQ(keyRule(Key::Enter, State::AfterClear, comAssistente).outcome.acts, Acts::Suggestion);
    // The suggestion is the default: Enter presses it over any typed value,
    // which the suggestion replaces (no check of the value typed).
    for (State typed : {State::BelowLower, State::AboveUpper, State::AtLower, State::Within}) {
        EXPECT_EQ(keyRule(Key::Enter, typed, comAssistente).outcome.acts, Acts::Suggestion);
        EXPECT_EQ(keyRule(Key::Enter, typed, comAssistente).outcome.message, Message::None);
    }
    EXPECT_EQ(keyRule(Key::Enter, State::AfterSuggestion, comAssistente).outcome.acts, Acts::Ok);

    Shape duasRodas = comAssistente;
    duasRodas.otherFieldWaiting = true;
    EXPECT_EQ(keyRule(Key::Enter, State::Within, duasRodas).outcome.acts, Acts::Suggestion);
    // "&OK" the default from the start (the lower and upper spans): the field that waits.
    Shape duasOkPadrao = okPadrao;
    duasOkPadrao.otherFieldWaiting = true;
    EXPECT_EQ(keyRule(Key::Enter, State::Within, duasOkPadrao).outcome.acts, Acts::MoveOn);
    EXPECT_EQ(keyRule(Key::Enter, State::BelowLower, duasOkPadrao).outcome.message, Message::Refusal);
    EXPECT_EQ(keyRule(Key::Tab, State::AboveUpper, duasRodas).outcome.focus, Focus::Stays);

    // The load spectrum after "&Limpar": "&OK" not available, the assistant the default.
    Shape tabela = comAssistente;
    tabela.required = false;
    tabela.okAvailable = false;
    EXPECT_EQ(keyRule(Key::Enter, State::Within, tabela).outcome.acts, Acts::Suggestion);
    EXPECT_EQ(keyRule(Key::Enter, State::AfterClear, tabela).outcome.acts, Acts::Default);
    EXPECT_EQ(keyRule(Key::AltO, State::Within, tabela).outcome.acts, Acts::Nothing);
}

TEST(KeyRulesTest, TheBaseDecidesEnterByTheTable)
{
    Shape s;
    EXPECT_EQ(enterAction(false, false, s), Acts::Beep);
    EXPECT_EQ(enterAction(true, false, s), Acts::Beep);
    s.suggestion = s.defaultButton = true;
    EXPECT_EQ(enterAction(true, false, s), Acts::Suggestion);  // the suggestion replaces the typed value
    EXPECT_EQ(enterAction(false, false, s), Acts::Suggestion);
    s.okDefault = true;
    EXPECT_EQ(enterAction(true, true, s), Acts::Ok);
    EXPECT_EQ(enterAction(false, false, s), Acts::Suggestion);  // the other wheel's field, still empty
}

// The opening defaults: one row per dialog (a second row would never be
// read), a button named wherever the default is the dialog's own.
TEST(KeyRulesTest, OpeningDefaultsHoldOneRowPerDialog)
{
    std::set<std::string_view> nomes;
    for (const DialogDefault& d : dialogDefaults()) {
        EXPECT_TRUE(nomes.insert(d.dialog).second) << d.dialog;
        EXPECT_EQ(d.atOpening == Default::Own, d.ownButton != nullptr) << d.dialog;
        EXPECT_EQ(dialogDefault(d.dialog), &d);
    }
    EXPECT_EQ(dialogDefault("frmNenhum"), nullptr);
}
