#pragma once
// Numbers in texts and rounding, as the whole program uses them.
//
// - Reading: blanks, tabs and line feeds are ignored wherever they stand; an
//   optional sign, digits, an optional point with digits and an optional
//   exponent are taken; reading stops at the first character that cannot
//   continue the number. No number (empty text, a lone "-") reads as 0.
//   The point is the only decimal symbol.
// - General text: no leading blank, 0 before the point below 1, no trailing
//   zeros, at most 7 significant digits for float and 15 for double, exponent
//   form ("1E-09", "1.234568E+07") for very small or large values.
// - Signed text: a blank in place of the plus sign, no 0 before the point
//   below 1 (" .5", "-.25", " 12").
// - Masks: "##0.000", "#0.000", "0.000000", "0.0000000", "#####0.000", "0",
//   "0.0%", ... : '0' a digit always shown, '#' a digit shown when needed,
//   '.' the point, '%' multiplies by 100; other characters are copied.
// - Rounding: halves to the even neighbour for whole numbers and for n
//   decimals; Int is the floor.
// - A value that is not finite has no text: general, signed and mask texts
//   of it are empty.
// - Outside values (files, settings, typed texts), and every value computed
//   from them, become integers only through wholeInRange, which checks that
//   the value is finite and within the range before converting (a cast of a
//   value outside the integer's range is undefined).
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace zarv::num {

double parseNumber(std::string_view text);
// The text as one number and nothing else (blanks aside; an empty text is 0).
// No value when characters follow the number ("23abc") or there is no number.
std::optional<double> parseWholeText(std::string_view text);

std::string generalText(float value);
std::string generalText(double value);
std::string generalText(int value);
// The general text with as many significant digits (7 to 9) as it takes to read
// back as the same single, as long as the text stays within maxLength
// characters (a project record holds 12).
std::string exactText(float value, std::size_t maxLength = 12);

// The value the general text of v reads back as (parseNumber(generalText(v)))
// without building the text: v rounded to 7 (float) or 15 (double) significant
// digits, halves to even, then to the nearest double; 0 for a value that is
// not finite. For calculations that round through the general text.
double generalValue(float value);
double generalValue(double value);

std::string signedText(float value);
std::string signedText(double value);

std::string formatMask(double value, std::string_view mask);

// Whole number nearest to v, exact halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
double roundHalfEven(double v);
// v rounded to n decimals, exact halves (after scaling) to the even neighbour.
double roundDecimals(double v, int decimals);
// Conversions to 16- and 32-bit integers with the same rounding.
int16_t toInt16(double v);
int32_t toInt32(double v);
// Int(v): the largest whole number not above v.
double intFloor(double v);

// How a value becomes a whole number: the nearest, exact halves to the even
// neighbour; Int (the largest not above it); its whole part (towards zero);
// the smallest not below it.
enum class Rounding : uint8_t { HalfEven, Floor, TowardZero, Ceiling };

// v rounded to a whole number when it is finite and the result lies in
// lo..hi; no value otherwise.
std::optional<double> roundedInRange(double v, double lo, double hi, Rounding how = Rounding::HalfEven);

// v as an integer of type T, rounded as asked (halves to even unless said),
// when finite and the result lies within lo..hi (by default the range of T);
// no value otherwise. The one conversion of a computed or read value to an
// integer: a caller without a value takes its error path or its default.
template <std::integral T>
std::optional<T> wholeInRange(double v, T lo = std::numeric_limits<T>::min(), T hi = std::numeric_limits<T>::max(),
                              Rounding how = Rounding::HalfEven)
{
    static_assert(sizeof(T) <= 4, "a double holds the bounds of this type exactly");
    const auto r = roundedInRange(v, static_cast<double>(lo), static_cast<double>(hi), how);
    if (!r)
        return std::nullopt;
    return static_cast<T>(*r);
}

// v as a float when finite and within the float range; no value otherwise.
std::optional<float> floatInRange(double v);

} // namespace zarv::num
