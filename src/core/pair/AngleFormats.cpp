/*
 * Converts angles between three written forms, decimal degrees (0), degrees, minutes and seconds
 * (1) and radians (2), and checks, fills and pastes the fixed-width field texts for them. The
 * format number indexes kFormats, and angleFormat guards that index by returning null outside 0 to
 * 2. storedAngle turns a field's text into radians by way of completedText; angleTextFromRadians
 * and angleTextFromDegrees go the other way. Earlier angles are read from gDadosProjeto, which
 * holds radians as text in one slot and the format number in another.
 */
#include "core/pair/AngleFormats.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "core/math/AngleTexts.h"
#include "core/math/Involute.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"

namespace zarv::dialogs {

namespace {

const std::string kDegree = "\xC2\xB0";      // °
const std::string kAcute = "\xC2\xB4";       // ´
const std::string kApostrophe = "'";

// The array position is the format number. The fifth value counts the digit places of the mask: 2
// + 5, 2 + 2 + 2 and 1 + 6. The blank text is the mask with those places empty, so fitsPattern
// accepts it.
const std::array<AngleFormat, 3> kFormats{{
    {"Decimal", "9#.99999", "Decimal", "  .     ", 7, " (dec)"},
    {"Sexagesimal   (g\xC2\xB0 m' s\")", "##\xC2\xB0##'##\"", "g\xC2\xB0m's\"", "  \xC2\xB0  '  \"", 6,
     " (sex)"},
    {"Radianos", "#.999999", "Radianos", " .      ", 7, " (rad)"},
}};

// A UTF-8 text split into its characters.
std::vector<std::string> characters(const std::string& s)
{
    std::vector<std::string> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte tells the length of a character. Splitting this way keeps ° as one place,
        // so text and mask line up index by index; substr shortens a truncated last character
        // instead of reading past the end.
        const std::size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}

bool isDigitPlace(const std::string& maskChar) { return maskChar == "9" || maskChar == "#"; }

// format must be 0 to 2, since the result of angleFormat is used unchecked. A digit place also
// accepts a blank, so a partly filled field fits.
bool fitsPattern(const std::string& text, int format)
{
    const auto mask = characters(angleFormat(format)->mask);
    const auto t = characters(text);
    if (t.size() != mask.size())
        return false;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (isDigitPlace(mask[i])) {
            if (t[i] != " " && !(t[i].size() == 1 && t[i][0] >= '0' && t[i][0] <= '9'))
                return false;
        } else if (t[i] != mask[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

std::string fitToPattern(const std::string& text, int format)
{
    if (!angleFormat(format))
        return text;
    const std::string t = normalizeMinuteMark(text);
    if (fitsPattern(t, format))
        return t;
    // A text without a digit (the blank field of another format) holds no
    // angle: it stays blank, so no zero the user never entered is shown or
    // checked against the limits.
    if (t.find_first_of("0123456789") == std::string::npos)
        return angleFormat(format)->blankText;
    std::string converted;
    float radians = 0;
    sConverteAngulo(t, converted, format, radians);
    if (fitsPattern(converted, format))
        return converted;
    // Reached when the converter's text does not fit the mask: the text is read as a value in this
    // format and written anew, as "12.5" to "12.50000" in format 0. The dereference holds because
    // angleOfText has a value for each format that passed the check at the top.
    const std::string byValue = angleTextFromRadians(*angleOfText(t, format), format);
    if (fitsPattern(byValue, format))
        return byValue;
    return angleFormat(format)->blankText;
}

// Walks mask and text side by side and keeps what stands on digit places: "12.5    " in format 0
// gives "125". Blank places leave no trace in the result.
std::string typedDigitsOf(const std::string& wholeText, int format)
{
    const AngleFormat* f = angleFormat(format);
    if (!f)
        return {};
    const auto mask = characters(f->mask);
    const auto t = characters(normalizeMinuteMark(wholeText));
    std::string digits;
    for (std::size_t i = 0; i < mask.size() && i < t.size(); ++i)
        if (isDigitPlace(mask[i]) && t[i] != " ")
            digits += t[i];
    return digits;
}

std::string patternText(const std::string& digits, int format)
{
    const AngleFormat* f = angleFormat(format);
    if (!f)
        return {};
    std::string out;
    std::size_t next = 0;
    for (const std::string& m : characters(f->mask)) {
        if (isDigitPlace(m))
            out += next < digits.size() ? std::string(1, digits[next++]) : std::string(" ");
        else
            out += m;
    }
    return out;
}

namespace {

// Digit places before the decimal point of formats 0 and 2.
int integerPlaces(int format) { return format == 0 ? 2 : (format == 2 ? 1 : 0); }

bool allDigits(const std::string& t)
{
    for (char c : t)
        if (c < '0' || c > '9')
            return false;
    return true;
}

} // namespace

// Tries three readings in order: a text already in field form, degrees with a ° mark, then a plain
// number in the format's unit. A minus sign fits none of them, so negative angles are refused.
std::optional<std::string> pastedText(const std::string& text, int format)
{
    const AngleFormat* f = angleFormat(format);
    if (!f)
        return std::nullopt;
    std::string t = normalizeMinuteMark(text);
    const auto first = t.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return std::nullopt;
    t = t.substr(first, t.find_last_not_of(" \t\r\n") - first + 1);
    // fitsPattern alone would also take a blank field, hence the test for a digit.
    if (fitsPattern(t, format) && !typedDigitsOf(t, format).empty())
        return t;
    for (char& c : t)
        if (c == ',')
            c = '.';
    const auto deg = t.find(kDegree);
    if (deg != std::string::npos) {
        // Degrees, minutes and seconds: whole numbers, minutes and seconds below 60.
        std::string d = t.substr(0, deg), m, sec;
        std::string rest = t.substr(deg + kDegree.size());
        const auto mm = rest.find('\'');
        if (mm != std::string::npos) {
            m = rest.substr(0, mm);
            rest = rest.substr(mm + 1);
            if (!rest.empty() && rest.back() == '"')
                rest.pop_back();
            sec = rest;
        } else if (!rest.empty()) {
            return std::nullopt;
        }
        // Empty minutes or seconds pass and count as 0, but degrees are required. The two-digit
        // cap also keeps stoi within range.
        if (d.empty() || d.size() > 2 || !allDigits(d) || m.size() > 2 || !allDigits(m) || sec.size() > 2 ||
            !allDigits(sec))
            return std::nullopt;
        const int mi = m.empty() ? 0 : std::stoi(m), si = sec.empty() ? 0 : std::stoi(sec);
        if (mi >= 60 || si >= 60)
            return std::nullopt;
        const double degrees = std::stoi(d) + mi / 60.0 + si / 3600.0;
        // The whole numbers are written out directly, so no rounding through fractional degrees
        // can shift a second.
        if (format == 1) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%02d\xC2\xB0%02d'%02d\"", std::stoi(d), mi, si);
            return std::string(buf);
        }
        const std::string out = angleTextFromDegrees(degrees, format);
        if (!fitsPattern(out, format))
            return std::nullopt;
        return out;
    }
    // A plain number in the format's unit.
    const auto point = t.find('.');
    const std::string whole = t.substr(0, point);
    const std::string frac = point == std::string::npos ? std::string() : t.substr(point + 1);
    if ((whole.empty() && frac.empty()) || !allDigits(whole) || !allDigits(frac))
        return std::nullopt;
    std::string w = whole;
    while (w.size() > 1 && w[0] == '0')
        w.erase(0, 1);
    if (format == 1) {
        if (w.size() > 2)
            return std::nullopt;
        // Degrees that make whole seconds.
        const double degrees = num::parseNumber(t);
        const double seconds = degrees * 3600.0;
        const double s = std::nearbyint(seconds);
        // 12.5 makes 45000 seconds and gives 12°30'00", while 12.3456 makes 44444.16 and is
        // refused. The tolerance absorbs binary rounding.
        if (std::fabs(seconds - s) > 1e-6)
            return std::nullopt;
        const long total = static_cast<long>(s);
        // Rounding can carry up to 100 degrees, as with 99.9999999999, which two digits cannot
        // hold.
        if (total / 3600 > 99)
            return std::nullopt;
        char buf[32];
        std::snprintf(buf, sizeof buf, "%02ld\xC2\xB0%02ld'%02ld\"", total / 3600, (total / 60) % 60, total % 60);
        return std::string(buf);
    }
    const int places = integerPlaces(format);
    const int decimals = f->digits - places;
    std::string fr = frac;
    // Surplus decimals go only while they are zeros: in format 0 "20.5000000" is taken, but
    // "20.123456" is refused rather than rounded.
    while (!fr.empty() && fr.back() == '0' && static_cast<int>(fr.size()) > decimals)
        fr.pop_back();
    if (w.empty())
        w = "0";
    // Must come before the padding below, where the unsigned subtractions would wrap round for a
    // part that is too long.
    if (static_cast<int>(w.size()) > places || static_cast<int>(fr.size()) > decimals)
        return std::nullopt;
    // In format 0, 5.5 becomes "05" + "5" + "0000", shown as "05.50000".
    const std::string digits = std::string(static_cast<std::size_t>(places) - w.size(), '0') + w + fr +
                               std::string(static_cast<std::size_t>(decimals) - fr.size(), '0');
    return patternText(digits, format);
}

// In format 0 "5" becomes "05", so patternText places the next digit after the point. Format 1 has
// no decimal point and passes through unchanged.
std::string digitsAtDecimalMark(const std::string& digits, int format)
{
    const int places = integerPlaces(format);
    if (places == 0 || static_cast<int>(digits.size()) >= places)
        return digits;
    return std::string(static_cast<std::size_t>(places) - digits.size(), '0') + digits;
}

const AngleFormat* angleFormat(int format)
{
    if (format < 0 || format > 2)
        return nullptr;
    return &kFormats[static_cast<std::size_t>(format)];
}

// ´ takes two bytes and ' only one, so byte positions found before this call may not hold for its
// result.
std::string normalizeMinuteMark(const std::string& text)
{
    std::string out = text;
    for (std::size_t p = out.find(kAcute); p != std::string::npos; p = out.find(kAcute, p))
        out.replace(p, kAcute.size(), kApostrophe);
    return out;
}

std::optional<double> angleOfText(const std::string& text, int format)
{
    switch (format) {
    case 0:
        return num::parseNumber(text) * math::kPi / 180.0;
    case 2:
        return num::parseNumber(text);
    case 1: {
        const std::string t = normalizeMinuteMark(text);
        const auto deg = t.find(kDegree);
        const std::string whole = t.substr(0, deg);
        // A sign before the degrees is the whole angle's ("-00°00'04\"" is
        // four seconds below 0, not above).
        const bool negative = whole.find('-') != std::string::npos;
        // The magnitude is summed first and the sign applied at the end, so minutes and seconds of
        // a negative angle add away from 0. 12°30'36" gives 12 + 30/60 + 36/3600 = 12.51°. Without
        // a ° mark the whole text counts as degrees.
        double degrees = std::fabs(num::parseNumber(whole));
        if (deg != std::string::npos) {
            const std::string rest = t.substr(deg + kDegree.size());
            const auto min = rest.find(kApostrophe);
            degrees += num::parseNumber(rest.substr(0, min)) / 60.0;
            if (min != std::string::npos) {
                std::string sec = rest.substr(min + 1);
                const auto mark = sec.find('"');
                if (mark != std::string::npos)
                    sec = sec.substr(0, mark);
                degrees += num::parseNumber(sec) / 3600.0;
            }
        }
        return (negative ? -degrees : degrees) * math::kPi / 180.0;
    }
    default:
        return std::nullopt;
    }
}

std::string completedText(int format, const std::string& typedDigits, const std::string& wholeText)
{
    // Preset so that the whole text comes back if sMascaraAngulo leaves it untouched.
    std::string out = wholeText;
    sMascaraAngulo(format, typedDigits, normalizeMinuteMark(wholeText), out);
    return normalizeMinuteMark(out);
}

std::optional<float> storedAngle(int format, const std::string& typedDigits, const std::string& wholeText)
{
    if (!angleFormat(format))
        return std::nullopt;
    const std::string t = completedText(format, typedDigits, wholeText);
    std::string shown;
    // sConverteAngulo leaves the angle untouched for a text of no known kind;
    // a field (no sign place) never holds -1.
    float radians = -1.0f;
    sConverteAngulo(t, shown, format, radians);
    if (radians == -1.0f)
        return std::nullopt;
    return radians;
}

std::string angleTextFromDegrees(double degrees, int format)
{
    switch (format) {
    case 0: return num::formatMask(degrees, "00.00000");
    case 1: return fGrausParaGMS(num::generalText(degrees));
    case 2: return num::formatMask(degrees * math::kPi / 180.0, "0.000000");
    default: return {};
    }
}

std::string angleTextFromRadians(double radians, int format)
{
    switch (format) {
    case 0: return num::formatMask(radians * 180.0 / math::kPi, "00.00000");
    case 1: return fRadParaGMS(num::generalText(radians));
    case 2: return num::formatMask(radians, "0.000000");
    default: return {};
    }
}

AngleLimitTexts limitTexts(const AngleLimits& limits, int format)
{
    return {angleTextFromDegrees(limits.lowerDegrees, format),
            angleTextFromDegrees(limits.upperDegrees, format)};
}

bool angleWithinLimits(const std::string& fieldText, const std::string& lowerText,
                       const std::string& upperText, int format)
{
    const auto v = angleOfText(fieldText, format);
    const auto lo = angleOfText(lowerText, format);
    const auto hi = angleOfText(upperText, format);
    if (!v || !lo || !hi)
        return true;  // no format: nothing to compare, as the box writes no limit either
    // Both ends count as within. Limits read from their texts carry the same rounding as the
    // field: 26° is 0.4537856 rad but is shown as 0.453786, and typing that shown value must pass.
    return *lo <= *v && *v <= *hi;
}

// The slot holds radians whichever format is chosen, so "0.5235988" shows as "30.00000" in format
// 0.
std::string previousValueText(const std::string& valueSlot, int format)
{
    switch (format) {
    case 0: return num::formatMask(num::parseNumber(valueSlot) * 180.0 / math::kPi, "00.00000");
    case 1: return fRadParaGMS(valueSlot);
    case 2: return num::formatMask(num::parseNumber(valueSlot), "0.000000");
    default: return {};
    }
}

// No value means a slot number out of range or an empty slot. An empty text can mean that a value
// is stored but its format number is not 0 to 2; -1 marks a format slot out of range.
std::optional<std::string> previousAngleText(int valueSlot, int formatSlot)
{
    if (valueSlot < 0 || valueSlot >= kSlotsProjeto || gDadosProjeto[static_cast<std::size_t>(valueSlot)].empty())
        return std::nullopt;
    const int stored = formatSlot >= 0 && formatSlot < kSlotsProjeto
                           ? formatFromSlot(gDadosProjeto[static_cast<std::size_t>(formatSlot)])
                           : -1;
    if (!angleFormat(stored))
        return std::string();
    return previousValueText(gDadosProjeto[static_cast<std::size_t>(valueSlot)], stored);
}

// Puts the displayed text through storedAngle again and returns the angle only if its exact text
// equals the stored slot character for character. A value that lost digits on display therefore
// gives nothing.
std::optional<float> previousAngleAsTyped(int valueSlot, int formatSlot)
{
    const std::optional<std::string> texto = previousAngleText(valueSlot, formatSlot);
    if (!texto || texto->empty())
        return std::nullopt;
    // The index is in range here, because a format slot out of range made previousAngleText return
    // an empty text.
    const int formato = formatFromSlot(gDadosProjeto[static_cast<std::size_t>(formatSlot)]);
    const std::optional<float> a = storedAngle(formato, *texto, *texto);
    if (!a || num::exactText(*a) != gDadosProjeto[static_cast<std::size_t>(valueSlot)])
        return std::nullopt;
    return a;
}

std::optional<std::string> stepCaption(const std::string& name, int format)
{
    const AngleFormat* f = angleFormat(format);
    if (!f)
        return std::nullopt;
    return name + f->captionSuffix;
}

int formatFromSlot(const std::string& slot)
{
    // An empty slot, or a number too large for int, ends as 0, decimal degrees. A 7 stays 7, and
    // angleFormat then returns null for it.
    return num::wholeInRange<int>(num::parseNumber(slot)).value_or(0);
}

} // namespace zarv::dialogs
