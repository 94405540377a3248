// Fuzz target: any text through the readings and writings of numbers and
// angles. A crash, a sanitizer report (a float or integer conversion out of
// range included) or a number written as "nan" or "inf" ends the run. The first
// byte chooses the mask and the angle format; the rest is the text.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/pair/AngleFormats.h"
#include "core/math/AngleTexts.h"
#include "core/numeric/NumberText.h"

using namespace zarv;

namespace {

void shown(const std::string& text, const char* where)
{
    std::string lower;
    for (char c : text)
        lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    if (lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos) {
        std::fprintf(stderr, "fuzz_number_texts: %s gave \"%s\"\n", where, text.c_str());
        std::abort();
    }
}

constexpr const char* kMasks[] = {"##0.000", "#0.000", "0.000000", "0.0000000", "#####0.000", "0", "0.0%", "00.00000",
                                  "#.000", "0.0##"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const int choice = data[0];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    const double v = num::parseNumber(text);
    (void)num::parseWholeText(text);
    shown(num::generalText(v), "generalText(double)");
    if (const auto f = num::floatInRange(v))
        shown(num::generalText(*f), "generalText(float)");
    shown(num::signedText(v), "signedText");
    shown(num::formatMask(v, kMasks[choice % std::size(kMasks)]), "formatMask");
    (void)num::wholeInRange<int16_t>(v);
    (void)num::wholeInRange<uint8_t>(v, 0, 2);
    (void)num::toInt32(v);

    shown(fGrausParaRad(text), "fGrausParaRad");
    shown(fRadParaGraus(text), "fRadParaGraus");
    shown(fGMSParaRad(text), "fGMSParaRad");
    shown(fGMSParaGraus(text), "fGMSParaGraus");
    shown(fRadParaGMS(text), "fRadParaGMS");
    shown(fGrausParaGMS(text), "fGrausParaGMS");

    const int unit = choice % 3;
    std::string dest = "20.00000";
    float radians = 0;
    sConverteAngulo(text, dest, unit, radians);
    if (dest != text)  // a text already in the asked unit is kept as it came
        shown(dest, "sConverteAngulo");
    // These lay the typed characters into a pattern: run for crashes only.
    std::string completed;
    sMascaraAngulo(unit, text.substr(0, 8), text, completed);
    (void)dialogs::fitToPattern(text, unit);
    const std::string digits = dialogs::typedDigitsOf(text, unit);
    (void)dialogs::completedText(unit, digits, text);
    (void)dialogs::storedAngle(unit, digits, text);
    (void)dialogs::formatFromSlot(text);
    return 0;
}
