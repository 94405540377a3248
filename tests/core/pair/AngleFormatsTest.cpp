/*
 * Checks how angle boxes turn typed text into a stored angle and back, in three notations: decimal
 * degrees (format 0), degrees with minutes and seconds (1) and radians (2). Typed digits are laid
 * into a fixed pattern, completed with zeros, read as radians and compared with limits given as
 * text. The other way, degrees, radians or slot texts are rendered in a chosen format. Pasted
 * texts, changes of format and unknown formats are covered too.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/pair/AngleFormats.h"

using namespace zarv::dialogs;

namespace {
const std::string SAngleFormats = "\"";           // the seconds mark
const std::string DAngleFormats = "\xC2\xB0";     // °
const std::string A = "\xC2\xB4";     // ´ (acute accent as minute mark)
}

// The range check compares whole angles: minutes and seconds count, and both
// minute marks read alike.
TEST(AngleFormats, RangeCheckComparesTheWholeAngle)
{
    // Field and limits are texts in one format, so radians are compared as shown: 45° is
    // 0.78539816, yet the limit is 0.785398 and 0.785399 is already outside.
    struct Case { const char* name; std::string field, lower, upper; int format; bool inside; };
    // The first row would pass if degrees alone were compared, since 45 is not above 45. Both
    // limits belong to the range. A blank field counts as 0, which is outside 12 to 45 but inside
    // a range starting at 0.
    const Case cases[] = {
        {"dms just above 45", "45" + DAngleFormats + "59'59" + SAngleFormats, "12" + DAngleFormats + "00'00" + SAngleFormats, "45" + DAngleFormats + "00'00" + SAngleFormats, 1, false},
        {"dms at 45", "45" + DAngleFormats + "00'00" + SAngleFormats, "12" + DAngleFormats + "00'00" + SAngleFormats, "45" + DAngleFormats + "00'00" + SAngleFormats, 1, true},
        {"dms below 12", "11" + DAngleFormats + "59'59" + SAngleFormats, "12" + DAngleFormats + "00'00" + SAngleFormats, "45" + DAngleFormats + "00'00" + SAngleFormats, 1, false},
        {"acute accent limit", "45" + DAngleFormats + "30'00" + SAngleFormats, "12" + DAngleFormats + "00" + A + "00" + SAngleFormats, "45" + DAngleFormats + "00" + A + "00" + SAngleFormats, 1, false},
        {"acute accent field", "44" + DAngleFormats + "59" + A + "59" + SAngleFormats, "12" + DAngleFormats + "00'00" + SAngleFormats, "45" + DAngleFormats + "00" + A + "00" + SAngleFormats, 1, true},
        {"radians above", "0.785399", "0.209440", "0.785398", 2, false},
        {"radians at limit", "0.785398", "0.209440", "0.785398", 2, true},
        {"decimal", "30.00000", "12.00000", "45.00000", 0, true},
        {"blank decimal field reads 0", "  .     ", "12.00000", "45.00000", 0, false},
        {"blank dms field at lower 0", "  " + DAngleFormats + "  '  " + SAngleFormats, "00" + DAngleFormats + "00'00" + SAngleFormats, "45" + DAngleFormats + "00'00" + SAngleFormats, 1, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(angleWithinLimits(c.field, c.lower, c.upper, c.format), c.inside) << c.name;
}

// A partly typed entry is completed from the left, and the stored angle is the
// angle of the completed text, so data box and stored value agree.
TEST(AngleFormats, CompletionAndStoredAngle)
{
    struct Case { int format; const char* typed; std::string field, completed; float degrees; };
    // Digits fill the pattern from the left and zeros fill the rest: 203 in format 1 puts the 3 in
    // the tens of minutes, giving 30 minutes and 20.5 degrees. A lone whole digit is the
    // exception: 5 becomes 05, not 50. With nothing typed the text stays blank while the stored
    // angle is 0.
    const Case cases[] = {
        {0, "205", "20.5    ", "20.50000", 20.5f},
        {0, "5", "5 .     ", "05.00000", 5.0f},
        {1, "203", "20" + DAngleFormats + "3 '  " + SAngleFormats, "20" + DAngleFormats + "30'00" + SAngleFormats, 20.5f},
        {1, "2030", "20" + DAngleFormats + "30'  " + SAngleFormats, "20" + DAngleFormats + "30'00" + SAngleFormats, 20.5f},
        {2, "03", "0.3     ", "0.300000", 0.3f * 180 / 3.141592654f},
        {0, "", "  .     ", "  .     ", 0.0f},
        {1, "", "  " + DAngleFormats + "  '  " + SAngleFormats, "  " + DAngleFormats + "  '  " + SAngleFormats, 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(completedText(c.format, c.typed, c.field), c.completed) << c.typed;
        const auto a = storedAngle(c.format, c.typed, c.field);
        // Stops on an empty result, because the next line dereferences the optional.
        ASSERT_TRUE(a.has_value()) << c.typed;
        // 1e-4 degrees is about a third of a second, so a slip of one second is caught.
        EXPECT_NEAR(*a * 180 / 3.141592654, c.degrees, 1e-4) << c.typed;
    }
    EXPECT_FALSE(storedAngle(3, "205", "20.5    ").has_value());
}

TEST(AngleFormats, TextsOfLimitsAndPreviousValues)
{
    EXPECT_EQ(angleTextFromDegrees(20, 0), "20.00000");
    EXPECT_EQ(angleTextFromDegrees(20, 1), "20" + DAngleFormats + "00'00" + SAngleFormats);
    EXPECT_EQ(angleTextFromDegrees(20, 2), "0.349066");
    EXPECT_EQ(angleTextFromDegrees(0, 0), "00.00000");
    EXPECT_EQ(angleTextFromDegrees(20, 3), "");

    // Limits come in as degrees whatever the format: 5 * pi / 180 is 0.08726646, shown with six
    // places.
    const auto kind6 = limitTexts({5, 45}, 2);
    EXPECT_EQ(kind6.lower, "0.087266");
    EXPECT_EQ(kind6.upper, "0.785398");

    // The stored slot text of 20° is 0.3490658.
    EXPECT_EQ(previousValueText("0.3490658", 0), "20.00000");
    // The slot text lies a little under 20 degrees, at about 19.999997. Cutting off the fraction
    // would show 19 degrees 59'59", so the seconds are rounded and the carry reaches the degrees.
    EXPECT_EQ(previousValueText("0.3490658", 1), "20" + DAngleFormats + "00'00" + SAngleFormats);
    EXPECT_EQ(previousValueText("0.3490658", 2), "0.349066");

    // Switching through the formats keeps the angle.
    EXPECT_EQ(angleTextFromRadians(*storedAngle(1, "200000", angleTextFromDegrees(20, 1)), 0), "20.00000");
}

TEST(AngleFormats, CaptionsMasksAndSlots)
{
    EXPECT_EQ(stepCaption("Angulo de perfil normal", 0), "Angulo de perfil normal (dec)");
    EXPECT_EQ(stepCaption("Angulo de perfil normal", 1), "Angulo de perfil normal (sex)");
    EXPECT_EQ(stepCaption("Angulo de perfil normal", 2), "Angulo de perfil normal (rad)");
    EXPECT_FALSE(stepCaption("x", 7).has_value());
    EXPECT_STREQ(angleFormat(0)->blankText, "  .     ");
    EXPECT_EQ(std::string(angleFormat(1)->blankText), "  " + DAngleFormats + "  '  " + SAngleFormats);
    EXPECT_STREQ(angleFormat(2)->blankText, " .      ");
    // An unknown format yields a null pointer, so test the result before reading its blankText.
    EXPECT_EQ(angleFormat(-1), nullptr);
    EXPECT_EQ(formatFromSlot(""), 0);
    EXPECT_EQ(formatFromSlot("2"), 2);
    EXPECT_EQ(formatFromSlot("2147483648"), 0);  // beyond an int: the first format
    EXPECT_EQ(formatFromSlot("1e400"), 0);
}

// The masked field lays any text into its pattern.
TEST(AngleFormats, TextsLaidIntoThePattern)
{
    struct Case { const char* name; std::string in; int format; std::string out; };
    // No source format is passed, so it has to be recognised from the text: 0.349066 is read as
    // radians, which is 20.0000086 degrees and rounds to 20.00001. A value with too many whole
    // digits, such as 120.5, gives a blank pattern instead of a cut number.
    const Case cases[] = {
        {"fits", "20.5    ", 0, "20.5    "},
        {"empty", "", 1, "  " + DAngleFormats + "  '  " + SAngleFormats},
        {"acute accent", "20" + DAngleFormats + "30" + A + "00" + SAngleFormats, 1, "20" + DAngleFormats + "30'00" + SAngleFormats},
        {"radians into decimal", "0.349066", 0, "20.00001"},
        {"decimal into dms", "20.50000", 1, "20" + DAngleFormats + "30'00" + SAngleFormats},
        {"whole number", "30", 0, "30.00000"},
        {"short decimal", "05.7", 0, "05.70000"},
        {"zero in radians", "0", 2, "0.000000"},
        {"signed radians", " .200712863979348", 2, "0.200713"},
        {"too large", "120.5", 0, "  .     "},
        // A blank field changed to another format holds no angle: it stays
        // blank (a zero written there would be checked as if entered).
        {"blank dms into decimal", "  " + DAngleFormats + "  '  " + SAngleFormats, 0, "  .     "},
        {"blank dms into radians", "  " + DAngleFormats + "  '  " + SAngleFormats, 2, " .      "},
        {"blank decimal into dms", "  .     ", 1, "  " + DAngleFormats + "  '  " + SAngleFormats},
        {"blank radians into decimal", " .      ", 0, "  .     "},
        {"blank dms, acute accent, into decimal", "  " + DAngleFormats + "  " + A + "  " + SAngleFormats, 0, "  .     "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fitToPattern(c.in, c.format), c.out) << c.name;
    EXPECT_EQ(typedDigitsOf("20.5    ", 0), "205");
    EXPECT_EQ(typedDigitsOf("20" + DAngleFormats + "3 '  " + SAngleFormats, 1), "203");
    EXPECT_EQ(patternText("205", 0), "20.5    ");
    EXPECT_EQ(patternText("2030", 1), "20" + DAngleFormats + "30'  " + SAngleFormats);
    EXPECT_EQ(patternText("", 2), " .      ");
}

// A pasted text: what the pattern holds exactly is taken, anything else refused.
TEST(AngleFormats, PastedTexts)
{
    const std::string& g = DAngleFormats;
    // An empty campo means the paste is refused. Unlike in fitToPattern, excess decimals are not
    // rounded away: 17.00001 degrees is 17 degrees and 0.036 seconds, which format 1 cannot show.
    // Whole places count too: 31.4 does not fit the single whole digit of radians.
    struct Caso {
        std::string texto;
        int formato;
        std::optional<std::string> campo;
    } casos[] = {
        {"15", 0, "15.00000"},
        {" 7,5 ", 0, "07.50000"},
        {".25", 0, "00.25000"},
        {"12.345678", 0, std::nullopt},  // more decimals than places
        {"150", 0, std::nullopt},
        {"-5", 0, std::nullopt},
        {"abc", 0, std::nullopt},
        {"", 0, std::nullopt},
        {"15.5", 1, "15" + g + "30'00\""},
        {"17.00001", 1, std::nullopt},  // no whole second
        {"15" + DAngleFormats + "30" + A, 1, "15" + g + "30'00\""},
        {"15" + DAngleFormats + "30'00" + SAngleFormats, 0, "15.50000"},
        {"15" + DAngleFormats + "75'", 0, std::nullopt},  // minutes of 60 or more
        {"0.3", 2, "0.300000"},
        {"3.2", 2, "3.200000"},
        {"31.4", 2, std::nullopt},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(pastedText(c.texto, c.formato), c.campo) << c.texto << " in format " << c.formato;
    // A decimal mark typed early closes the whole part: a lone 1 becomes 01, so the next digit
    // lands after the point. Digits already past the point stay as they are, as do those of format
    // 1, whose pattern has no point.
    EXPECT_EQ(digitsAtDecimalMark("1", 0), "01");
    EXPECT_EQ(digitsAtDecimalMark("", 2), "0");
    EXPECT_EQ(digitsAtDecimalMark("123", 0), "123");
    EXPECT_EQ(digitsAtDecimalMark("1", 1), "1");
}
