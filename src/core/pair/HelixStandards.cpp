/*
 * Lists the standard helix angles of a module as texts, and finds the grid angle nearest to a
 * given one with the cutter teeth that go with it. Both ways start at sineGridOfModule, which
 * picks the sine grid. The list climbs that grid and turns each sine into degrees and then text,
 * while sJanelaShaper climbs it through sAngHeliceProximo and works out six tooth numbers from the
 * angle found. The grid sines are summed in single precision, and the angle text passes through
 * positional before it is cut.
 */
#include "core/pair/HelixStandards.h"

#include <charconv>
#include <cmath>

#include "core/math/AngleTexts.h"
#include "core/math/Involute.h"
#include "core/numeric/NumberText.h"

namespace zarv::dialogs {

namespace {

// Ends both grid walks even if the step were too small to move a float sum on; the first family
// needs only about 25 steps.
constexpr int kMaxGridSteps = 10000;

struct Family {
    std::array<float, 4> modules;
    SineGrid grid;
};

// DIN 3978 series 1 families: the grid step is 0.025 times the base module.
constexpr std::array<Family, 5> kFamilies{{
    {{1.0f, 2.0f, 4.0f, 8.0f}, {0.1f, 0.025f, 0.707f}},
    {{1.125f, 2.25f, 4.5f, 9.0f}, {0.1125f, 0.028125f, 0.534375f}},
    {{1.25f, 2.5f, 5.0f, 10.0f}, {0.09375f, 0.03125f, 0.59375f}},
    {{1.375f, 2.75f, 5.5f, 11.0f}, {0.103125f, 0.034375f, 0.653125f}},
    {{1.5f, 3.0f, 6.0f, 12.0f}, {0.1125f, 0.0375f, 0.675f}},
}};
// The bound is itself a grid value, 0.13125 + 13 * 0.04375 = 0.7, so the rounding of the float sum
// decides whether the last angle passes the test s <= bound. Summing in double or multiplying by
// an index could change the end of the list.
constexpr SineGrid kOtherModules{0.13125f, 0.04375f, 0.7f};

// The first n characters (code points) of a UTF-8 text.
std::string firstChars(const std::string& s, std::size_t n)
{
    // The lead byte gives the length of each character, so a cut never falls inside one of two to
    // four bytes; a text that breaks off early is clamped at its end.
    std::size_t i = 0, count = 0;
    while (i < s.size() && count < n) {
        const auto c = static_cast<unsigned char>(s[i]);
        i += c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        ++count;
    }
    return s.substr(0, std::min(i, s.size()));
}

std::string withoutBlanks(std::string s)
{
    std::erase(s, ' ');
    return s;
}

// A number text in positional notation: an exponent form ("3.415095E-05",
// the general text of an angle below 0.0001) written out ("0.00003415095"),
// since the angle texts are cut to the places of the field's pattern and the
// mantissa alone would read as another angle. Other texts unchanged.
std::string positional(const std::string& s)
{
    const auto e = s.find('E');
    if (e == std::string::npos)
        return s;
    std::string mant = s.substr(0, e), sign;
    // The sign is set aside so that only digits count towards the position of the decimal point.
    while (!mant.empty() && (mant[0] == ' ' || mant[0] == '-')) {
        sign += mant[0];
        mant.erase(0, 1);
    }
    int exp = 0;
    const std::string ex = s.substr(e + 1);
    // std::from_chars takes no leading plus sign, so it is skipped here.
    const char* first = ex.data() + (!ex.empty() && ex[0] == '+' ? 1 : 0);
    if (std::from_chars(first, ex.data() + ex.size(), exp).ec != std::errc() || exp < -60 || exp > 60)
        return s;
    const auto dot = mant.find('.');
    const int whole = static_cast<int>(dot == std::string::npos ? mant.size() : dot);
    std::erase(mant, '.');
    // Position of the decimal point counted in the bare digits: "3.415095E-05" gives 1 - 5 = -4,
    // hence four zeros after "0.", and "1.5E+03" gives 4, hence "15" filled up to "1500".
    const int point = whole + exp;
    if (point <= 0)
        return sign + "0." + std::string(static_cast<std::size_t>(-point), '0') + mant;
    if (point >= static_cast<int>(mant.size()))
        return sign + mant + std::string(static_cast<std::size_t>(point) - mant.size(), '0');
    return sign + mant.substr(0, static_cast<std::size_t>(point)) + "." + mant.substr(static_cast<std::size_t>(point));
}

std::string formatFromSignedText(int format, std::string t)
{
    t = positional(withoutBlanks(t));
    std::string zeros;
    // Blanks are gone by now, so the position of the point tells the number of integer digits:
    // ".5" becomes "00.5" and "5.25" becomes "05.25". A minus sign counts as a character here.
    if (!t.empty() && t[0] == '.')
        zeros = "00";
    else if (t.size() > 1 && t[1] == '.')
        zeros = "0";
    t = zeros.append(t);
    switch (format) {
    case 0:
        return withoutBlanks(firstChars(t, 8));
    case 1:
        return withoutBlanks(firstChars(fGrausParaGMS(t), 9));
    case 2: {
        // Radians are about 57 times smaller than degrees, so the converted text can need an
        // exponent where the degrees did not; it is written out again before the cut.
        std::string r = withoutBlanks(firstChars(positional(fGrausParaRad(t)), 8));
        if (r == "0")
            return std::string("0.000000");
        return r;
    }
    default:
        return {};
    }
}

} // namespace

const std::array<const char*, 6> kShaperLeadCaptions{
    "960 pi = 3015.929", "640 pi = 2010.619", "480 pi = 1507.964",
    "320 pi = 1005.310", "240 pi =   753.982", "160 pi =   502.655"};

// The match is exact, so a module carrying a rounding error falls to the last grid; sJanelaShaper
// rounds its module first for this reason. Module 4.5 gives start 0.1125 and step 0.028125.
SineGrid sineGridOfModule(float m)
{
    for (const Family& f : kFamilies)
        for (float fm : f.modules)
            if (m == fm)
                return f.grid;
    return kOtherModules;
}

std::string fFormataAngulo(int format, double degrees)
{
    return formatFromSignedText(format, num::signedText(degrees));
}

std::string fFormataAngulo(int format, float degrees)
{
    return formatFromSignedText(format, num::signedText(degrees));
}

std::vector<std::string> standardHelixAngleList(float moduloSugerido, int format)
{
    const SineGrid g = sineGridOfModule(moduloSugerido);
    std::vector<std::string> list;
    float s = g.start;
    for (int i = 0; i < kMaxGridSteps && s <= g.bound; ++i) {
        const double degrees = fArcSen(s) * 180.0 / math::kPi;
        list.push_back(fFormataAngulo(format, degrees));
        s = s + g.step;
    }
    return list;
}

// The distance to the target falls and then rises along the grid, so the first growth ends the
// search. For target 0.16 on the grid 0.1, 0.125, ... the distances are 0.06, 0.035, 0.01 and
// 0.015, and 0.15 is taken. A target beyond the bound gets the last grid value reached.
double sAngHeliceProximo(float target, float start, float bound, float step)
{
    if (!std::isfinite(target) || !std::isfinite(start) || target < start || start > bound)
        return 0;
    // The first grid point is taken outright: its distance equals the start
    // distance, and a rounding difference must not stop the walk there.
    float taken = start;
    float dPrev = std::fabs(start - target);
    float s = start + step;
    for (int i = 0; i < kMaxGridSteps && s <= bound && step > 0 && std::isfinite(s); ++i) {
        const float d = std::fabs(s - target);
        if (d > dPrev)
            break;
        taken = s;
        dPrev = d;
        s = s + step;
    }
    return fArcSen(taken);
}

ShaperWindow sJanelaShaper(float cutterModule, float helixAngle, float& normalModule,
                           const std::string& modulo)
{
    ShaperWindow w;
    normalModule = static_cast<float>(num::roundDecimals(normalModule, 4));
    w.normalModule = normalModule;
    const SineGrid g = sineGridOfModule(w.normalModule);
    // The climb goes up to the sine 0.707 in every family, not to the bound of its list. A
    // negative helix angle, or one whose sine lies below the grid start, gives 0 and so "-" for
    // all six teeth.
    w.nearestAngle = static_cast<float>(sAngHeliceProximo(static_cast<float>(std::sin(helixAngle)), g.start, 0.707f, g.step));
    if (modulo == "DimM" || modulo == "Angulos" || modulo == "DimW")
        return w;
    w.teethShown = true;
    for (std::size_t i = 0; i < w.teeth.size(); ++i) {
        // Pi cancels between lead and pitch. With sine 0.15 and cutter module 4 the factor 960
        // gives 36 teeth, while 160 gives 6, which is below 8 and shows "-".
        const double z = std::sin(w.nearestAngle) * kShaperLeadFactors[i] / static_cast<double>(cutterModule);
        // A whole number of teeth from 8 to 216, else "-".
        const std::string text = std::isfinite(z) ? num::signedText(num::roundDecimals(z, 3)) : std::string();
        // The whole-number test reads the text rounded to three decimals, so 35.9997 counts as 36;
        // a result that is not finite, as with cutter module 0, has an empty text and shows "-".
        const double n = num::parseNumber(text);
        const bool whole = !text.empty() && n == std::floor(n) && n >= 8 && n <= 216;
        w.teeth[i] = whole ? text : std::string(1, '-');
    }
    return w;
}

} // namespace zarv::dialogs
