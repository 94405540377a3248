/*
 * Tests angle texts in three forms, decimal degrees, degrees-minutes-seconds and radians:
 * conversions between them, completing a half-typed field, and the agreement of the solvers'
 * arithmetic with the text route. The tables compare exact texts, so the number of decimals and
 * the sign count. Where outputs are reference parameters, they start with marker values that show
 * whether the function wrote them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/math/AngleTexts.h"
#include "core/math/Solvers.h"
#include "core/numeric/NumberText.h"

using namespace zarv;

namespace {
const std::string SAngleTexts = "\"";  // the seconds mark
}

struct TextCase { const char* in; std::string out; };

TEST(AngleTexts, RadiansToDegreesMinutesSeconds)
{
    // Seconds are rounded to the nearest whole: 1 rad is 57.29578°, leaving 17.7468 minutes and
    // then 44.8 seconds, shown as 45.
    const TextCase cases[] = {
        {"0.3490658504", "20°00'00" + SAngleTexts},
        {"1", "57°17'45" + SAngleTexts},
        {"2.5", "143°14'22" + SAngleTexts},
        {"0", "00°00'00" + SAngleTexts},
        {"-0.0872664626", "-05°00'00" + SAngleTexts},  // the sign is kept
        {"-0.3577924", "-20°30'00" + SAngleTexts},
        {"6.2831853", "360°00'00" + SAngleTexts},
        {"", "00°00'00" + SAngleTexts},
        {"0.3577924", "20°30'00" + SAngleTexts},  // 20°29'59.97": rounded before the split
    };
    for (const auto& c : cases)
        EXPECT_EQ(fRadParaGMS(c.in), c.out) << c.in;
}

TEST(AngleTexts, DegreesMinutesSecondsToRadians)
{
    // A text without a degree sign is read as decimal degrees. With it, 20°30'15" is 20 + 30/60 +
    // 15/3600 = 20.504167°, and its radians are given to seven decimals without trailing zeros.
    const TextCase cases[] = {
        {"20°30'15\"", "0.3578652"},
        {"120°30'15\"", "2.1031945"},
        {"12°5", "0.210894"},   // last character as minutes: 12°05'
        {"12°30", "0.2094395"}, // 12°00'
        {"20.5", "0.3577925"},
        {"", "0"},
        {"1°2'3\"", "0.0174678"},  // "'" before position 4: no minute characters, 1°00'03"
        {"-20°30'15\"", "-0.3578652"},  // minutes and seconds take the sign of the degrees
    };
    for (const auto& c : cases)
        EXPECT_EQ(fGMSParaRad(c.in), c.out) << c.in;
    // The result matches a route through radians rounded to seven decimals: 0.3490659 rad is
    // 20.0000028°, not exactly 20.
    EXPECT_EQ(fGMSParaGraus("20°00'00" + SAngleTexts).substr(0, 10), "20.0000028");
    // Degrees and minutes that overflow (-inf + inf) give no text, not "NaN".
    EXPECT_EQ(fGMSParaRad("-1e400°1e400'"), "");
}

TEST(AngleTexts, DegreesAndRadiansTexts)
{
    // Degrees made from radians begin with a blank, even for an empty input; the radians text has
    // none.
    EXPECT_EQ(fRadParaGraus("0.5").front(), ' ');
    EXPECT_EQ(fGrausParaRad("20").substr(0, 8), "0.349065");
    EXPECT_EQ(fGrausParaRad(""), "0");
    EXPECT_EQ(fRadParaGraus(""), " 0");
    EXPECT_EQ(fGrausParaGMS("20.5"), "20°30'00" + SAngleTexts);
    EXPECT_EQ(fGrausParaGMS("-20"), "-20°00'00" + SAngleTexts);
    // Checks the sign in both directions: adding the minutes as positive would give -19.5°.
    EXPECT_EQ(fGMSParaRad(fGrausParaGMS("-20.5")), "-0.3577925");
}

// The unit codes are 0 for decimal degrees, 1 for degrees-minutes-seconds and 2 for radians. No
// source unit is passed; the function tells it from the text.
struct ConvertCase {
    const char* name;
    std::string source;
    int unit;
    std::string expected;
    double radians;
};

TEST(AngleTexts, ConvertsBetweenUnits)
{
    // The last digits of deg->rad and dms->rad differ: 20.5° is 0.35779249... rad, which rounds
    // directly to 0.357792, while the seven-decimal 0.3577925 rounds to 0.357793.
    const ConvertCase cases[] = {
        {"deg->deg", "20.50000", 0, "20.50000", 0.3577925},
        {"deg->dms", "20.50000", 1, "20°30'00" + SAngleTexts, 0.3577925},
        {"deg->rad", "20.50000", 2, "0.357792", 0.3577925},
        {"dms->deg", "20°30'00" + SAngleTexts, 0, "20.50000", 0.3577925},
        {"dms->dms", "20°30'00" + SAngleTexts, 1, "20°30'00" + SAngleTexts, 0.3577925},
        {"dms->rad", "20°30'00" + SAngleTexts, 2, "0.357793", 0.3577925},
        {"rad->dms", "0.357792", 1, "20°30'00" + SAngleTexts, 0.357792},
        {"rad->deg", "0.357792", 0, "20.49997", 0.357792},
        {"rad->rad", "0.357792", 2, "0.357792", 0.357792},
    };
    for (const auto& c : cases) {
        std::string dest = "old";
        float rad = -1;
        sConverteAngulo(c.source, dest, c.unit, rad);
        EXPECT_EQ(dest, c.expected) << c.name;
        EXPECT_EQ(rad, static_cast<float>(c.radians)) << c.name;
    }
}

TEST(AngleTexts, ConvertLeavesOutputsOnUnknownForms)
{
    // The last three: a degrees, a degrees-minutes-seconds and a radians text
    // whose angle a float cannot hold.
    for (const std::string src : {"120.00000", "", "1234.5", "20.5e400", "12°1e400'", "3.5e38"}) {
        std::string dest = "old";
        float rad = -1;
        sConverteAngulo(src, dest, 1, rad);
        EXPECT_EQ(dest, "old") << src;
        EXPECT_EQ(rad, -1.0f) << src;
    }
    std::string dest = "old";
    float rad = -1;
    sConverteAngulo("20.50000", dest, 7, rad);  // unknown unit: radians only
    EXPECT_EQ(dest, "old");
    EXPECT_EQ(rad, 0.3577925f);
    // The destination may be the source itself.
    std::string same = "20.50000";
    // The source has to be read before the destination is overwritten.
    sConverteAngulo(same, same, 2, rad);
    EXPECT_EQ(same, "0.357792");
}

namespace {
struct MaskCaseAngleTexts { int unit; const char* typed; std::string field; std::string expected; };
} // namespace

TEST(AngleTexts, CompletesPartlyTypedFields)
{
    // Blanks after a typed digit become zeros, so minutes "3 " turn into 30, but a single degree
    // digit gets its zero in front: "5 " turns into 05.
    const MaskCaseAngleTexts cases[] = {
        {0, "5", "5 .     ", "05.00000"},
        {0, "20", "20.     ", "20.00000"},
        {0, "203", "20.3    ", "20.30000"},
        {0, "2035000", "20.35000", "20.35000"},
        {1, "5", "5 °  '  " + SAngleTexts, "05°00'00" + SAngleTexts},
        {1, "203", "20°3 '  " + SAngleTexts, "20°30'00" + SAngleTexts},
        {1, "20304", "20°30'4 " + SAngleTexts, "20°30'40" + SAngleTexts},
        {1, "203040", "20°30'40" + SAngleTexts, "20°30'40" + SAngleTexts},
        {2, "0", "0.      ", "0.000000"},
        {2, "03", "0.3     ", "0.300000"},
        {2, "035", "0.35    ", "0.350000"},
    };
    for (const auto& c : cases) {
        std::string out = "old";
        sMascaraAngulo(c.unit, c.typed, c.field, out);
        EXPECT_EQ(out, c.expected) << c.unit << " " << c.typed;
    }
    // Seven digits are too many for the six of degrees-minutes-seconds, though decimal degrees
    // accept seven above; the other two are an empty input and an unknown unit.
    for (const auto& [unit, typed] : {std::pair{1, "1234567"}, std::pair{0, ""}, std::pair{3, "1"}}) {
        std::string out = "old";
        sMascaraAngulo(unit, typed, "20.50000", out);
        EXPECT_EQ(out, "old") << unit << " " << typed;
    }
}

TEST(AngleTexts, SolverDegreesToRadiansIsTheTextConversionBitForBit)
{
    // The solvers turn degrees into radians by arithmetic; the value must be
    // the one the texts gave, for singles, doubles and whole degrees.
    auto porTexto = [](const std::string& graus) { return num::parseNumber(fGrausParaRad(graus)); };
    // Comparing bytes also tells 0 from -0, which == would treat as equal.
    auto mesmo = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    // The step is added in single precision, so the roughly 131000 values carry irregular digits.
    for (float g = -90; g <= 90; g += 0.00137f) {
        ASSERT_TRUE(mesmo(math::degreesToRadians(g), porTexto(num::generalText(g)))) << g;
        const double d = g * 1.0000001;
        ASSERT_TRUE(mesmo(math::degreesToRadians(d), porTexto(num::generalText(d)))) << d;
    }
    for (int g = -720; g <= 720; ++g)
        ASSERT_TRUE(mesmo(math::degreesToRadians(g), porTexto(num::generalText(g)))) << g;
}
