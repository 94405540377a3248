/*
 * Checks the conversions between numbers and text and the roundings built on them. The first tests
 * compare single results with values written by hand: reading, general, signed and masked texts,
 * and conversions that may refuse a value. The later ones run large sweeps of singles and doubles
 * through a fast routine and a slower reference, and demand the same bits from both. The sweeps
 * come from generators with fixed seeds, so a failing value turns up again on the next run.
 */
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/numeric/NumberText.h"

using namespace zarv::num;

struct ParseCase { const char* text; double expected; };

TEST(NumberText, ReadsTheLongestValidBeginning)
{
    // Blanks, tabs and line feeds are skipped even between digits, so "1 2 . 5" reads as 12.5.
    // Reading stops at the first character that cannot continue the number: an exponent without
    // digits is dropped ("2.5E" gives 2.5), a comma ends the number, and a text with no digits
    // gives 0.
    const ParseCase cases[] = {
        {"", 0}, {"-", 0}, {"  12.5", 12.5}, {"1 2 . 5", 12.5}, {"\t-3\n.25", -3.25},
        {"1.5abc", 1.5}, {"1e3", 1000}, {"1E-09", 1e-9}, {"2.5E", 2.5}, {"1e+", 1},
        {".5", 0.5}, {"-.25", -0.25}, {"+7", 7}, {"abc", 0}, {"3,5", 3}, {"1.2.3", 1.2},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(parseNumber(c.text), c.expected) << '"' << c.text << '"';
}

// A single is shown with at most 7 significant digits and a double with at most 15, so the
// argument's type decides the text: a third has seven 3s as a single and fifteen as a double.
TEST(NumberText, GeneralTextIsThePlainShortestForm)
{
    EXPECT_EQ(generalText(0.5f), "0.5");
    EXPECT_EQ(generalText(-0.25f), "-0.25");
    EXPECT_EQ(generalText(3.0f), "3");
    EXPECT_EQ(generalText(0.0f), "0");
    EXPECT_EQ(generalText(0.1f), "0.1");           // 7 digits hide the binary tail
    EXPECT_EQ(generalText(1.0f / 3.0f), "0.3333333");
    EXPECT_EQ(generalText(1e-9f), "1E-09");
    // Eight digits stand before the point, more than the seven a single keeps, so the text changes
    // to exponent form and 1.2345678 is rounded to 1.234568.
    EXPECT_EQ(generalText(12345678.0f), "1.234568E+07");
    EXPECT_EQ(generalText(0.1), "0.1");
    EXPECT_EQ(generalText(1.0 / 3.0), "0.333333333333333");
    EXPECT_EQ(generalText(20.0), "20");
    EXPECT_EQ(generalText(1.5e20), "1.5E+20");
}

// The first character is the sign's place, so a caller wanting the bare digits of a positive value
// cuts one character off. Zero counts as positive.
TEST(NumberText, SignedTextHasABlankForPlusAndNoLeadingZero)
{
    EXPECT_EQ(signedText(0.5f), " .5");
    EXPECT_EQ(signedText(-0.25f), "-.25");
    EXPECT_EQ(signedText(12.0f), " 12");
    EXPECT_EQ(signedText(-3.5), "-3.5");
    EXPECT_EQ(signedText(0.0), " 0");
}

namespace {
struct MaskCaseNumberText { double value; const char* mask; const char* expected; };
} // namespace

TEST(NumberText, MasksShowFixedDecimals)
{
    // A 0 in the mask forces a digit and a # shows one only when needed: with "0.0##", 1.2 stays
    // "1.2" while 1.23456 becomes "1.235". A percent sign multiplies by 100 before rounding. A
    // negative value that rounds to zero loses its minus, and halves go to the even digit, so 2.5
    // gives "2" and 3.5 gives "4".
    const MaskCaseNumberText cases[] = {
        {3.14159, "##0.000", "3.142"},      {0.5, "#0.000", "0.500"},
        {-0.0004, "##0.000", "0.000"},      {-1.5, "##0.000", "-1.500"},
        {0.0123456789, "0.000000", "0.012346"}, {0.01490438, "0.0000000", "0.0149044"},
        {123456.7894, "#####0.000", "123456.789"}, {2.5, "0", "2"}, {3.5, "0", "4"},
        {0.125, "0.0%", "12.5%"},           {1234.5, "0.000", "1234.500"},
        {0.5, "#.000", ".500"},             {1.25, "0.00", "1.25"},
        {1.2, "0.0##", "1.2"},              {1.23456, "0.0##", "1.235"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatMask(c.value, c.mask), c.expected) << c.value << " " << c.mask;
}

TEST(NumberText, HalvesRoundToEven)
{
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(3.5), 4);
    EXPECT_EQ(roundHalfEven(450.5), 450);
    EXPECT_EQ(roundHalfEven(-2.5), -2);
    EXPECT_EQ(roundHalfEven(2.4999), 2);
    EXPECT_EQ(toInt16(450.5), 450);
    EXPECT_EQ(toInt32(-1.5), -2);
    // 0.125 and 0.375 are exact in binary, so the scaled values 12.5 and 37.5 are true halves and
    // go to the even neighbours 12 and 38.
    EXPECT_DOUBLE_EQ(roundDecimals(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(roundDecimals(0.375, 2), 0.38);
    // Rounds towards minus infinity; cutting off the decimals would give -1 here.
    EXPECT_EQ(intFloor(-1.5), -2);
    EXPECT_EQ(intFloor(1.9), 1);
}

// The text a project slot keeps: the shortest general text that reads back as
// the same single, within the 12 characters of a record.
TEST(NumberText, ExactTextReadsBackAsTheSameSingle)
{
    using zarv::num::exactText;
    EXPECT_EQ(exactText(0.3f), "0.3");
    EXPECT_EQ(exactText(61.0f), "61");
    EXPECT_EQ(exactText(0.34906584f), "0.34906584") << "7 digits would read back as another single";
    for (const float v : {0.34906584f, -1.2284917f, 99.387f, 1.0e-5f, -0.0123456789f, 123456.789f, 3.0e7f}) {
        const std::string t = exactText(v);
        EXPECT_LE(t.size(), 12u) << t;
        // The text is read as a double and must be narrowed to a single before comparing, because
        // only the single is promised to survive.
        EXPECT_EQ(static_cast<float>(zarv::num::parseNumber(t)), v) << t;
    }
    // In full this would be "-1.2345678E-21", 14 characters, so digits must go to keep to 12; only
    // the length is checked here.
    EXPECT_LE(exactText(-1.2345678e-21f).size(), 12u) << "too long to be exact: the digits that fit";
}

TEST(NumberText, ValuesThatAreNotFiniteHaveNoText)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (double v : {inf, -inf, nan}) {
        EXPECT_EQ(generalText(v), "") << v;
        EXPECT_EQ(generalText(static_cast<float>(v)), "") << v;
        EXPECT_EQ(signedText(v), "") << v;
        EXPECT_EQ(formatMask(v, "##0.000"), "") << v;
        EXPECT_EQ(formatMask(v, "0.0%"), "") << v;
    }
    EXPECT_EQ(formatMask(1e308, "0.0%"), "");  // finite, but not after the percent scaling
}

TEST(NumberText, WholeTextsRefuseTrailingCharacters)
{
    // An empty expected value means refusal. Blanks are dropped as in parseNumber and an empty
    // text is still 0, but "-" and "23abc", from which parseNumber would take 0 and 23, are
    // refused.
    struct Case { const char* text; std::optional<double> expected; };
    const Case cases[] = {
        {"", 0.0},        {" 12.5 ", 12.5}, {"-.25", -0.25}, {"1E-09", 1e-9}, {"1 2", 12.0},
        {"23abc", std::nullopt}, {"abc", std::nullopt}, {"-", std::nullopt}, {"1e", std::nullopt},
        {"1.2.3", std::nullopt}, {"3,5", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseWholeText(c.text), c.expected) << '"' << c.text << '"';
}

// Converting a double outside the target type's range is undefined in C++, so the range must be
// settled before the cast. wholeInRange reports a refusal as an empty optional.
TEST(NumberText, OutsideValuesBecomeIntegersOnlyWithinTheirRange)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(wholeInRange<uint8_t>(300), std::nullopt);
    EXPECT_EQ(wholeInRange<uint8_t>(-1), std::nullopt);
    EXPECT_EQ(wholeInRange<uint8_t>(254.5), uint8_t{254});  // halves to even
    EXPECT_EQ(wholeInRange<uint8_t>(2, 0, 2), uint8_t{2});
    EXPECT_EQ(wholeInRange<uint8_t>(3, 0, 2), std::nullopt);
    // The int range is not symmetric: 2147483648 is one above the largest int, while -2147483648
    // is exactly the smallest.
    EXPECT_EQ(wholeInRange<int>(2147483648.0), std::nullopt);
    EXPECT_EQ(wholeInRange<int>(-2147483648.0), std::numeric_limits<int>::min());
    EXPECT_EQ(wholeInRange<int16_t>(inf), std::nullopt);
    EXPECT_EQ(wholeInRange<int16_t>(std::nan("")), std::nullopt);
    // toInt32 has no way to report a refusal: out of range it gives 0, which a caller cannot tell
    // from a real zero.
    EXPECT_EQ(toInt32(1e10), 0);
    EXPECT_EQ(floatInRange(3.5e38), std::nullopt);
    EXPECT_EQ(floatInRange(-1e39), std::nullopt);
    EXPECT_EQ(floatInRange(1.5), 1.5f);
}

// The other roundings: the range is checked on the rounded value, so a value
// just above the top rounds down into it (Int) and a value just below the
// bottom rounds up into it (towards zero, up).
TEST(NumberText, ComputedValuesBecomeIntegersByTheirRounding)
{
    using R = Rounding;
    struct Case { double v; R how; int16_t lo, hi; std::optional<int16_t> expected; };
    // The same value can pass or fail by its rounding: 10.9 floors to 10 and fits 0 to 10, but its
    // ceiling 11 does not; -0.5 goes to 0 towards zero, but to -1 by floor.
    const Case cases[] = {
        {2.7, R::Floor, 0, 10, 2},        {-2.2, R::Floor, -10, 10, -3},     {-2.7, R::TowardZero, -10, 10, -2},
        {2.2, R::Ceiling, 0, 10, 3},      {2.5, R::HalfEven, 0, 10, 2},      {10.9, R::Floor, 0, 10, 10},
        {10.9, R::Ceiling, 0, 10, {}},    {-0.5, R::TowardZero, 0, 10, 0},   {-0.5, R::Floor, 0, 10, {}},
        {32767.9, R::Floor, -32768, 32767, 32767},                           {1e30, R::Floor, -32768, 32767, {}},
        {-1e30, R::TowardZero, -32768, 32767, {}},                           {std::nan(""), R::Floor, 0, 10, {}},
        {-std::numeric_limits<double>::infinity(), R::Ceiling, -32768, 32767, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wholeInRange<int16_t>(c.v, c.lo, c.hi, c.how), c.expected) << c.v << " " << int(c.how);
}

// Calculations that round through the general text get the value by
// arithmetic; it must be the text's value, bit for bit, over a dense sweep.
namespace {

// Compares bytes because == would call 0.0 and -0.0 equal and a NaN different from itself.
bool mesmosBitsNumberText(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Runs of consecutive singles from each start, both signs, random bit
// patterns over the whole range, and exact decimal halves at the last digit.
std::vector<float> singlesDaVarredura()
{
    std::vector<float> v;
    const float inicios[] = {0, 1e-38f, 1e-5f, 0.1f, 0.5f, 1, 12, 20, 45, 90, 179.99f, 999999.5f, 1e7f, 3.4e38f};
    // The run from 0 goes through the smallest subnormals, and the run from 3.4e38 passes the
    // largest single and then stays at infinity, so values that are not finite are swept too.
    for (float x : inicios)
        for (int i = 0; i < 20000; ++i, x = std::nextafter(x, std::numeric_limits<float>::infinity())) {
            v.push_back(x);
            v.push_back(-x);
        }
    std::mt19937 gerador(35);
    for (int i = 0; i < 300000; ++i) {
        const uint32_t bits = static_cast<uint32_t>(gerador());
        float x;
        std::memcpy(&x, &bits, sizeof x);
        v.push_back(x);
    }
    for (float x : {1234567.5f, 1234568.5f, 8388607.5f, 0.5f, 2.5f, 0.0009765625f})
        v.push_back(x);
    return v;
}

std::vector<double> doublesDaVarredura()
{
    std::vector<double> v;
    std::mt19937_64 gerador(35);
    for (int i = 0; i < 300000; ++i) {
        const uint64_t bits = gerador();
        double x;
        std::memcpy(&x, &bits, sizeof x);
        v.push_back(x);
    }
    // Angles in radians as the solvers make them, and halves at the 15th digit.
    for (float g = 0; g < 90; g += 0.0007f)
        v.push_back(static_cast<double>(g) * 3.141592654 / 180);
    // At 15 digits the largest double rounds up to 1.79769313486232E+308, which is beyond the
    // range of a double, so the sweep also covers a text that overflows when read back.
    for (double x : {123456789012345.5, 123456789012346.5, 0.5, 4503599627370495.5, -2.5e-300, 1.7976931348623157e308})
        v.push_back(x);
    return v;
}

// The rounding as the program did it before: nearbyint in the to-nearest mode.
double arredondaComAmbiente(double v)
{
    if (!std::isfinite(v)) return v;
    // The rounding mode belongs to the whole thread, so it is saved and put back; otherwise later
    // arithmetic in the same run could round differently.
    const int antes = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(v);
    std::fesetround(antes);
    return r;
}

} // namespace

TEST(NumberText, GeneralValueIsTheGeneralTextReadBack)
{
    // The loop variable must stay a float to get the 7 digit rounding: for 0.1f the expected value
    // is the double 0.1, not the single's own 0.100000001490116.
    for (float x : singlesDaVarredura())
        ASSERT_TRUE(mesmosBitsNumberText(generalValue(x), parseNumber(generalText(x)))) << x;
    for (double x : doublesDaVarredura())
        ASSERT_TRUE(mesmosBitsNumberText(generalValue(x), parseNumber(generalText(x)))) << x;
    // Values that are not finite have an empty text, which reads as 0, so generalValue must give 0
    // for them as well.
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    for (double x : {0.0, -0.0, nan, inf, -inf})
        EXPECT_TRUE(mesmosBitsNumberText(generalValue(x), parseNumber(generalText(x)))) << x;
}

TEST(NumberText, HalvesRoundToEvenAsTheRoundingModeDid)
{
    std::vector<double> valores = doublesDaVarredura();
    for (int k = -3000; k <= 3000; ++k) {
        valores.push_back(k + 0.5);
        valores.push_back(k * 0.25);
        valores.push_back(std::nextafter(k + 0.5, 0.0));
        valores.push_back(std::nextafter(k + 0.5, 1e9));
    }
    // 0.49999999999999994 exposes rounding by floor(x + 0.5): the sum rounds to 1, though the
    // right result is 0. The values near 2^52 and 2^53 lie where doubles run out of fractions.
    for (double x : {4503599627370495.5, 4503599627370496.0, 9007199254740993.0, -0.0, 0.49999999999999994})
        valores.push_back(x);
    for (double x : valores) {
        ASSERT_TRUE(mesmosBitsNumberText(roundHalfEven(x), arredondaComAmbiente(x))) << x;
        ASSERT_TRUE(mesmosBitsNumberText(roundDecimals(x, 2), arredondaComAmbiente(x * 100) / 100)) << x;
    }
}

TEST(NumberText, ReadingIsStrtodBitForBit)
{
    // Numbers are read without the C library's strtod; the value must be its
    // value over texts of every form the program meets.
    std::vector<std::string> textos;
    const std::vector<float> singles = singlesDaVarredura();
    const std::vector<double> doubles = doublesDaVarredura();
    // Singles are stored in pairs x, -x, so an odd step still picks both signs.
    for (std::size_t i = 0; i < singles.size(); i += 5) {
        textos.push_back(generalText(singles[i]));
        textos.push_back(exactText(singles[i]));
    }
    for (std::size_t i = 0; i < doubles.size(); i += 3) {
        const double x = doubles[i];
        textos.push_back(generalText(x));
        if (!std::isfinite(x)) continue;
        char buf[64];
        // 17 significant digits identify every double, so these texts need exact reading where the
        // 15 digit ones are coarser.
        std::snprintf(buf, sizeof buf, "%.17g", x);
        textos.push_back(buf);
    }
    // Edge forms: overflow to infinity, underflow to zero, the smallest subnormal, a value just
    // below the smallest normal, and 2^53 + 1, which lies halfway between two doubles.
    for (const char* t : {"+12.5", ".5", "-.25", "5.", "1E-09", "1.5e+300", "1E999", "-1E999", "1E-999", "4.9E-324",
                          "2.2250738585072011E-308", "0.1000000000000000055511151231257827", "123456789012345678901234567890",
                          "9007199254740993", "00012", "-0"})
        textos.push_back(t);
    for (const std::string& t : textos) {
        if (t.empty()) continue;
        // strtod takes its decimal point from the C locale, so this comparison needs a locale with
        // a point. It also stops at inner blanks, so texts like "1 2" have no place in this list.
        ASSERT_TRUE(mesmosBitsNumberText(parseNumber(t), std::strtod(t.c_str(), nullptr))) << t;
    }
}
