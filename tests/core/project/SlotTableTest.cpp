/*
 * Checks how slot texts become program values and how those values turn back into text. A table of
 * cases drives convertSlotText alone, kind by kind, through rounding, range limits and refused
 * text. The other tests walk slotTable(): one checks which slots have rows, and two convert a
 * text, store it through the row's target() and look at the program-wide state, directly or
 * through slotTextOf. Both storing tests create a TestEnvironment first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <variant>

#include "core/project/SlotTable.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"

using namespace zarv;
using namespace zarv::project;

namespace {

// overflow decides first; then a non-null result selects the text comparison, and otherwise number
// is compared. For "ABC" as Text2 the result "AB" counts and the 0 in number is ignored.
struct KindCase {
    const char* name;
    SlotKind kind;
    const char* text;
    // Set for any refused text, not only for a value out of range: "abc" and "1,5" have it too.
    bool overflow;
    double number;       // expected number (numeric kinds)
    const char* result;  // expected text (text kinds)
};

// One row per case. Numbers compare exactly: the kinds round to whole numbers
// or to single precision, and the expected values are given the same way.
const KindCase kCases[] = {
    {"int16_half_down_to_even", SlotKind::Int16, "12.5", false, 12, nullptr},
    {"int16_half_up_to_even", SlotKind::Int16, "13.5", false, 14, nullptr},
    {"int16_exponent", SlotKind::Int16, "7E2", false, 700, nullptr},
    {"int16_lowest", SlotKind::Int16, "-32768", false, -32768, nullptr},
    {"int16_above_range", SlotKind::Int16, "32768", true, 0, nullptr},
    {"int16_rounds_into_range", SlotKind::Int16, "32767.4", false, 32767, nullptr},
    {"int16_empty", SlotKind::Int16, "", false, 0, nullptr},
    {"int16_no_number_is_refused", SlotKind::Int16, "abc", true, 0, nullptr},
    {"int16_trailing_characters_are_refused", SlotKind::Int16, "23abc", true, 0, nullptr},
    {"int16_blanks_around", SlotKind::Int16, " 23 ", false, 23, nullptr},
    {"int32_highest", SlotKind::Int32, "2147483647", false, 2147483647.0, nullptr},
    {"int32_above_range", SlotKind::Int32, "2147483648", true, 0, nullptr},
    {"byte_256", SlotKind::Byte, "256", true, 0, nullptr},
    {"byte_minus_one", SlotKind::Byte, "-1", true, 0, nullptr},
    {"byte_half_rounds_to_256", SlotKind::Byte, "255.5", true, 0, nullptr},
    {"byte_small_negative_rounds_to_0", SlotKind::Byte, "-0.4", false, 0, nullptr},
    {"byte_half_to_even", SlotKind::Byte, "1.5", false, 2, nullptr},
    {"yesno_True", SlotKind::YesNo, "True", false, -1, nullptr},
    {"yesno_False", SlotKind::YesNo, "False", false, 0, nullptr},
    {"yesno_minus_one", SlotKind::YesNo, "-1", false, -1, nullptr},
    {"yesno_other_number", SlotKind::YesNo, "2", false, -1, nullptr},
    {"yesno_zero", SlotKind::YesNo, "0", false, 0, nullptr},
    {"yesno_empty", SlotKind::YesNo, "", false, 0, nullptr},
    {"real4_exponent", SlotKind::Real4, "2.5E-03", false, static_cast<double>(0.0025f), nullptr},
    {"real4_comma_is_refused", SlotKind::Real4, "1,5", true, 0, nullptr},
    {"real8_trailing_characters_are_refused", SlotKind::Real8, "2.5mm", true, 0, nullptr},
    {"yesno_trailing_characters_are_refused", SlotKind::YesNo, "1x", true, 0, nullptr},
    {"numtext_trailing_characters_are_refused", SlotKind::NumText, "3.5.1", true, 0, nullptr},
    {"real4_single_precision", SlotKind::Real4, "0.1", false, static_cast<double>(0.1f), nullptr},
    {"real4_leading_blanks", SlotKind::Real4, "  -0.25", false, -0.25, nullptr},
    {"real4_above_single_range", SlotKind::Real4, "1E39", true, 0, nullptr},
    {"real8_double_precision", SlotKind::Real8, "0.1", false, 0.1, nullptr},
    {"real8_not_finite", SlotKind::Real8, "1E400", true, 0, nullptr},
    {"text_unchanged", SlotKind::Text, " Direita ", false, 0, " Direita "},
    {"text2_short_is_filled", SlotKind::Text2, "A", false, 0, "A "},
    {"text2_long_is_cut", SlotKind::Text2, "ABC", false, 0, "AB"},
    {"text2_counts_characters", SlotKind::Text2, "çãx", false, 0, "çã"},
    {"text2_empty", SlotKind::Text2, "", false, 0, "  "},
    {"numtext_plain_form", SlotKind::NumText, "01.50", false, 0, "1.5"},
    {"numtext_empty", SlotKind::NumText, "", false, 0, "0"},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// KindCase; without it a failing case is printed as raw bytes.
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

class SlotKinds : public testing::TestWithParam<KindCase> {};

} // namespace

TEST_P(SlotKinds, ConvertTheSlotText)
{
    const KindCase& c = GetParam();
    const auto v = convertSlotText(c.kind, c.text);
    if (c.overflow) {
        EXPECT_FALSE(v.has_value());
        return;
    }
    ASSERT_TRUE(v.has_value());
    // std::get throws when the variant holds the other alternative, so a kind that gives a number
    // where text is expected fails too.
    if (c.result)
        EXPECT_EQ(std::get<std::string>(*v), c.result);
    else
        EXPECT_EQ(std::get<double>(*v), c.number);
}

// The names become part of the test names, so they must be unique and keep to letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, SlotKinds, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<KindCase>& i) { return std::string(i.param.name); });

TEST(SlotTable, EverySlotThatIsReadBackHasItsRow)
{
    // Slots that must have no row: these 6 and the ranges of 20, 7 and 33 below make 66 of the 451
    // slots from 0 to 450. A slot that gains a row must leave this set.
    std::set<int> unread{98, 99, 332, 343, 372, 416};
    for (int s = 379; s <= 398; ++s) unread.insert(s);
    for (int s = 401; s <= 407; ++s) unread.insert(s);
    for (int s = 418; s <= 450; ++s) unread.insert(s);

    std::multiset<int> slots;
    int previous = -1;
    for (const SlotRow& row : slotTable()) {
        // Equal neighbours pass because slots 254 and 317 have two rows each.
        EXPECT_GE(row.slot, previous) << "rows stand in ascending slot order";
        previous = row.slot;
        slots.insert(row.slot);
    }
    for (int s = 0; s <= 450; ++s)
        EXPECT_EQ(slots.count(s), unread.count(s) ? 0u : (s == 254 || s == 317 ? 2u : 1u)) << "slot " << s;
}

TEST(SlotTable, SharedSlotsSetBothValues)
{
    test::TestEnvironment env;
    // Each row converts the same text by its own kind: "0.35" ends as a number in gCteDivisao and
    // as text in gSetupA[3].
    for (const SlotRow& row : slotTable())
        if (row.slot == 317 || row.slot == 254)
            storeSlotValue(row.target(), *convertSlotText(row.kind, "0.35"));
    EXPECT_FLOAT_EQ(gPerfilRef.gSobremetalFlanco, 0.35f);
    EXPECT_FLOAT_EQ(gPerfilRef.gAuxKa1, 0.35f);
    EXPECT_FLOAT_EQ(gDadosJogo.gCteDivisao, 0.35f);
    EXPECT_EQ(gPastas.gSetupA[3], "0.35");
}

TEST(SlotTable, EveryRowConvertsBothWays)
{
    // A value of the row's kind written to its slot text and read back gives
    // the same text: value -> text -> value is the identity for every row.
    test::TestEnvironment env;
    for (const SlotRow& row : slotTable()) {
        std::string sample;
        // The final comparison is on text, so each sample must already have the form slotTextOf
        // writes: "01.50" as NumText would come back as "1.5" and fail.
        switch (row.kind) {
        case SlotKind::Real4: sample = "-0.25"; break;
        case SlotKind::Real8: sample = "1.2345678901"; break;
        case SlotKind::Int16: sample = "-1234"; break;
        case SlotKind::Int32: sample = "876000"; break;
        case SlotKind::Byte: sample = "200"; break;
        case SlotKind::YesNo:
            // "-1" and "True" both convert to -1, so the written form depends on the row: slots
            // 361 and 370 give the number.
            sample = (row.slot == 361 || row.slot == 370) ? "-1" : "True";
            break;
        case SlotKind::Text: sample = "Esquerda"; break;
        case SlotKind::Text2: sample = "AB"; break;
        case SlotKind::NumText: sample = "1.5"; break;
        }
        const auto value = convertSlotText(row.kind, sample);
        ASSERT_TRUE(value) << row.name;
        // Must precede slotTextOf, which receives only the row and so reads the value from the
        // program state.
        storeSlotValue(row.target(), *value);
        EXPECT_EQ(slotTextOf(row), sample) << row.name << " (slot " << row.slot << ")";
    }
}
