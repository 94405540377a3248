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
#include <cstdint>
#include <string>
#include <string_view>

namespace zarv::num {

double parseNumber(std::string_view text);

std::string generalText(float value);
std::string generalText(double value);
std::string generalText(int value);
// The general text with as many significant digits (7 to 9) as it takes to read
// back as the same single, as long as the text stays within maxLength
// characters (a project record holds 12).
std::string exactText(float value, std::size_t maxLength = 12);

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

} // namespace zarv::num
