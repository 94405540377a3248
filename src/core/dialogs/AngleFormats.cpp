/*
 * Converts angles between the texts of the dialog fields and radians in three formats: 0 decimal
 * degrees, 1 degrees, minutes and seconds, 2 radians. Typed text is first completed by the mask
 * and then converted for storage, while limits and previous values go the other way, from number
 * to text. A format outside 0 to 2 yields a null pointer, an empty optional or an empty text, and
 * the limit check then passes.
 */
#include "core/dialogs/AngleFormats.h"

#include <array>

#include "core/math/AngleTexts.h"
#include "core/math/Involute.h"
#include "core/numeric/NumberText.h"

namespace zarv::dialogs {

namespace {

constexpr double kPi = math::kPi;
const std::string kDegree = "\xC2\xB0";      // °
const std::string kAcute = "\xC2\xB4";       // ´
const std::string kApostrophe = "'";

const std::array<AngleFormat, 3> kFormats{{
    {"Decimal", "9#.99999", "Decimal", "  .     ", 7, " (dec)"},
    {"Sexagesimal   (g\xC2\xB0 m' s\")", "##\xC2\xB0##'##\"", "g\xC2\xB0m's\"", "  \xC2\xB0  '  \"", 6,
     " (sex)"},
    {"Radianos", "#.999999", "Radianos", " .      ", 7, " (rad)"},
}};

} // namespace

const AngleFormat* angleFormat(int format)
{
    if (format < 0 || format > 2)
        return nullptr;
    return &kFormats[static_cast<std::size_t>(format)];
}

// The acute accent takes two bytes and its replacement one, so the text gets shorter. The search
// resumes at the replaced place, which can't match again, so the loop ends.
std::string normalizeMinuteMark(const std::string& text)
{
    std::string out = text;
    for (std::size_t p = out.find(kAcute); p != std::string::npos; p = out.find(kAcute, p))
        out.replace(p, kAcute.size(), kApostrophe);
    return out;
}

// Sexagesimal parts are added up in degrees before the change to radians: 12°30'36" gives 12 +
// 30/60 + 36/3600 = 12.51 degrees, about 0.21834 rad. A text without a degree sign is read whole
// as degrees, and missing minutes or seconds add nothing.
std::optional<double> angleOfText(const std::string& text, int format)
{
    switch (format) {
    case 0:
        return num::parseNumber(text) * kPi / 180.0;
    case 2:
        return num::parseNumber(text);
    case 1: {
        const std::string t = normalizeMinuteMark(text);
        const auto deg = t.find(kDegree);
        double degrees = num::parseNumber(t.substr(0, deg));
        if (deg != std::string::npos) {
            // The degree sign is two bytes long in UTF-8, so the rest starts after its size and
            // not one byte later.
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
        return degrees * kPi / 180.0;
    }
    default:
        return std::nullopt;
    }
}

std::string completedText(int format, const std::string& typedDigits, const std::string& wholeText)
{
    // Starting from the whole text means that it is returned, with its minute marks normalized, if
    // the mask writes nothing.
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
    // The exact comparison below works because -1 has an exact float value, so an untouched angle
    // still compares equal.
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
    case 2: return num::formatMask(degrees * kPi / 180.0, "0.000000");
    default: return {};
    }
}

std::string angleTextFromRadians(double radians, int format)
{
    switch (format) {
    case 0: return num::formatMask(radians * 180.0 / kPi, "00.00000");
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
    return *lo <= *v && *v <= *hi;
}

std::string previousValueText(const std::string& valueSlot, int format)
{
    switch (format) {
    case 0: return num::formatMask(num::parseNumber(valueSlot) * 180.0 / kPi, "00.00000");
    case 1: return fRadParaGMS(valueSlot);
    case 2: return num::formatMask(num::parseNumber(valueSlot), "0.000000");
    default: return {};
    }
}

std::optional<std::string> stepCaption(const std::string& name, int format)
{
    const AngleFormat* f = angleFormat(format);
    if (!f)
        return std::nullopt;
    return name + f->captionSuffix;
}

// The fraction is cut off, so "1.9" gives 1. The range isn't checked here; angleFormat rejects
// what lies outside 0 to 2.
int formatFromSlot(const std::string& slot)
{
    return static_cast<int>(num::parseNumber(slot));
}

} // namespace zarv::dialogs
