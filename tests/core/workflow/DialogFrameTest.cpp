// The frame's core rules: limits compared as displayed, the previous value
// from a slot, the slot text of a single, the yes/no text, the first OK row.
#include <gtest/gtest.h>

#include "core/workflow/DialogFrame.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"

using namespace zarv;
using namespace zarv::dialogs;

// Checks the small rules behind a dialog by calling them with literal texts and comparing the
// results: the range check, the number and yes/no texts, and the choice of an OK row. The limit
// cases run through one parameterised test, while the previous-value test writes project slots
// inside a fresh TestEnvironment. The OK-table test steers the choice of row through a file-level
// flag, which has to be set before each lookup.
struct LimitCase {
    const char* name;
    const char* lower;
    const char* upper;
    const char* value;
    bool passes;
};

class DisplayedLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(DisplayedLimits, BothLimitsIncludedAndReadBackFromTheirTexts)
{
    const auto& c = GetParam();
    // The kind of number is left out, and the sameSingle cases hold only because the value is then
    // compared as a single.
    EXPECT_EQ(withinDisplayedLimits(c.lower, c.upper, c.value), c.passes);
}

// A value kept as a double (a gear train's ratio of nine decimals) is
// checked to every decimal it keeps.
TEST(DisplayedLimitsOfADouble, CheckedToEveryDecimalItKeeps)
{
    EXPECT_FALSE(withinDisplayedLimits("0.000", "116478.437", "116478.440", KeptAs::Double));
    EXPECT_FALSE(withinDisplayedLimits("0.125000000", "8.000000000", "8.0000001", KeptAs::Double));
    // Near 8 the next single is about 0.00000095 higher, so 8.0000001 rounds to 8 and passes; as a
    // double it stays above the limit.
    EXPECT_TRUE(withinDisplayedLimits("0.125000000", "8.000000000", "8.0000001", KeptAs::Single));
    EXPECT_TRUE(withinDisplayedLimits("0.125000000", "8.000000000", "8.000000000", KeptAs::Double));
}

// The lambda turns each case's name into part of the test name, so names must be unique and free
// of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Frame, DisplayedLimits,
    ::testing::Values(LimitCase{"lower", "-3.000", "6.000", "-3", true}, LimitCase{"upper", "-3.000", "6.000", "6", true},
                      LimitCase{"aboveDisplayed", "-3.000", "6.000", "6.0004", false},
                      LimitCase{"emptyIsZeroInside", "-3.000", "6.000", "", true},
                      LimitCase{"emptyIsZeroOutside", "3.000", "2000.000", "", false},
                      LimitCase{"loneMinusIsZero", "0.200", "12.000", "-", false},
                      LimitCase{"readsTheLongestNumber", "0.200", "12.000", "1.2.3", true},
                      LimitCase{"lowerAboveUpperRefusesAll", "3", "2", "2.5", false},
                      // Kept as a single: 116478.440 and 116478.437 are both
                      // 116478.4375, on the limit; 116478.442 is the next single.
                      LimitCase{"sameSingleAsTheUpper", "0.000", "116478.437", "116478.440", true},
                      LimitCase{"nextSingleAboveTheUpper", "0.000", "116478.437", "116478.442", false},
                      LimitCase{"sameSingleAsTheLower", "116478.440", "200000.000", "116478.437", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DialogFrame, LimitsAreFormattedWithTheDialogsMask)
{
    const auto s = showLimits(-1.2114, 3, "###0.000");
    EXPECT_EQ(s.lower, "-1.211");
    EXPECT_EQ(s.upper, "3.000");
}

TEST(DialogFrame, PreviousValueIsTheSlotsNumberWithTheMaskOrNothing)
{
    test::TestEnvironment env;
    EXPECT_FALSE(previousValue(39, "0.000"));
    EXPECT_FALSE(previousValue(-1, "0.000"));  // a module without a slot
    // Three decimals in the mask cut the display to 0.123; the slot keeps its longer text.
    gDadosProjeto[39] = "0.12345";
    EXPECT_EQ(*previousValue(39, "0.000"), "0.123");
    gDadosProjeto[131] = std::string("23");
    EXPECT_EQ(*previousValue(131, "##0"), "23");
}

TEST(DialogFrame, SlotTextIsThePlainShortestSingle)
{
    EXPECT_EQ(slotText(0.55f), "0.55");
    EXPECT_EQ(slotText(2000.0f), "2000");
    EXPECT_EQ(slotText(-0.2f), "-0.2");
    // A very small single switches to exponent form, with a capital E and a two-digit exponent.
    EXPECT_EQ(slotText(1e-9f), "1E-09");
    EXPECT_EQ(booleanText(-1), "True");
    EXPECT_EQ(booleanText(0), "False");
    EXPECT_EQ(readBoolean("True"), -1);
    EXPECT_EQ(readBoolean("False"), 0);
    EXPECT_EQ(readBoolean(""), 0);
    EXPECT_EQ(readBoolean("-1"), -1);
}

namespace {
// A plain function pointer cannot carry state, so the row condition reads this variable.
bool gOption = false;
bool optionSet() { return gOption; }
// Order matters: the conditional "cgc" row stands before the one with a null condition, which
// matches whenever the key does and would otherwise hide it.
const OkRow kTable[] = {
    {"cgc", optionSet, "frmA", "cmdAAltera", 1, -1, 1, 131, -1, router("sNavegaA", 2)},
    {"cgc", nullptr, "frmCGC", "cmdCGCAltera", 1, 2, 1, 131, 132, router("sNavegaCGC", 2)},
    {"tol", nullptr, nullptr, nullptr, -1, -1, -1, -1, -1, kNothing},
};
} // namespace

TEST(DialogFrame, TheFirstMatchingRowOfAnOkTableApplies)
{
    gOption = false;
    EXPECT_STREQ(findOkRow(kTable, "cgc")->dataBox, "frmCGC");
    gOption = true;
    EXPECT_STREQ(findOkRow(kTable, "cgc")->dataBox, "frmA");
    // A row that leads nowhere is still found; only an unknown key gives null.
    EXPECT_EQ(findOkRow(kTable, "tol")->next.kind, NextKind::None);
    EXPECT_EQ(findOkRow(kTable, "Novo"), nullptr);
}
