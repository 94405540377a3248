#include "core/numeric/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace zarv::num {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Turns "1.5E-09" style output of %G into the program's form: mantissa
// without trailing zeros, exponent with sign and at least two digits.
std::string tidyExponentForm(const std::string& s)
{
    const auto e = s.find('E');
    if (e == std::string::npos)
        return s;
    std::string mant = s.substr(0, e);
    std::string exp = s.substr(e + 1);
    if (mant.find('.') != std::string::npos) {
        while (!mant.empty() && mant.back() == '0')
            mant.pop_back();
        if (!mant.empty() && mant.back() == '.')
            mant.pop_back();
    }
    char sign = '+';
    std::size_t i = 0;
    if (i < exp.size() && (exp[i] == '+' || exp[i] == '-'))
        sign = exp[i++];
    std::string digits = exp.substr(i);
    while (digits.size() > 2 && digits.front() == '0')
        digits.erase(digits.begin());
    while (digits.size() < 2)
        digits.insert(digits.begin(), '0');
    return mant + "E" + sign + digits;
}

std::string general(double v, int digits)
{
    if (!std::isfinite(v))
        return {};
    if (v == 0)
        return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*G", digits, v);
    std::string s = tidyExponentForm(buf);
    if (s.find('E') == std::string::npos && s.find('.') != std::string::npos) {
        while (s.back() == '0')
            s.pop_back();
        if (s.back() == '.')
            s.pop_back();
    }
    return s;
}

std::string signedFrom(std::string s)
{
    if (s.empty())
        return s;  // a value that is not finite
    if (s[0] != '-')
        s.insert(s.begin(), ' ');
    // no 0 before the point below 1
    if (s.size() >= 3 && s[1] == '0' && s[2] == '.')
        s.erase(1, 1);
    return s;
}

} // namespace

namespace {

// The number at the start of a text (blanks ignored wherever they stand):
// its value, and whether anything other than blanks follows it.
struct Scan {
    double value = 0;
    bool number = false;    // digits were found
    bool trailing = false;  // characters follow the number
};

// The value of a decimal text ([sign] digits [. digits] [E [sign] digits]),
// correctly rounded like strtod, without the locale and the C stream
// functions; beyond the double range as strtod gives it.
double readDecimal(const std::string& num)
{
    const char* first = num.data();
    const char* last = first + num.size();
    if (first != last && *first == '+')
        ++first;
    double v = 0;
    const auto r = std::from_chars(first, last, v);
    if (r.ec == std::errc{} && r.ptr == last)
        return v;
    return std::strtod(num.c_str(), nullptr);
}

Scan scanNumber(std::string_view text)
{
    std::string clean;
    clean.reserve(text.size());
    for (char c : text)
        if (!isBlank(c))
            clean.push_back(c);

    Scan scan;
    std::size_t i = 0;
    std::string num;
    if (i < clean.size() && (clean[i] == '+' || clean[i] == '-'))
        num.push_back(clean[i++]);
    bool anyDigit = false;
    while (i < clean.size() && std::isdigit(static_cast<unsigned char>(clean[i]))) {
        num.push_back(clean[i++]);
        anyDigit = true;
    }
    if (i < clean.size() && clean[i] == '.') {
        num.push_back(clean[i++]);
        while (i < clean.size() && std::isdigit(static_cast<unsigned char>(clean[i]))) {
            num.push_back(clean[i++]);
            anyDigit = true;
        }
    }
    if (!anyDigit) {
        scan.trailing = !clean.empty();
        return scan;
    }
    if (i < clean.size() && (clean[i] == 'E' || clean[i] == 'e' || clean[i] == 'D' || clean[i] == 'd')) {
        std::size_t j = i + 1;
        std::string exp = "E";
        if (j < clean.size() && (clean[j] == '+' || clean[j] == '-'))
            exp.push_back(clean[j++]);
        bool expDigit = false;
        while (j < clean.size() && std::isdigit(static_cast<unsigned char>(clean[j]))) {
            exp.push_back(clean[j++]);
            expDigit = true;
        }
        if (expDigit) {
            num += exp;
            i = j;
        }
    }
    scan.value = readDecimal(num);
    scan.number = true;
    scan.trailing = i < clean.size();
    return scan;
}

} // namespace

double parseNumber(std::string_view text) { return scanNumber(text).value; }

std::optional<double> parseWholeText(std::string_view text)
{
    const Scan scan = scanNumber(text);
    if (scan.trailing)
        return std::nullopt;
    return scan.value;
}

std::string generalText(float value) { return general(static_cast<double>(value), 7); }
std::string generalText(double value) { return general(value, 15); }
std::string generalText(int value) { return std::to_string(value); }

std::string exactText(float value, std::size_t maxLength)
{
    for (int digits = 7; digits <= 9; ++digits) {
        std::string t = general(static_cast<double>(value), digits);
        if (t.size() <= maxLength && static_cast<float>(parseNumber(t)) == value)
            return t;
    }
    // Too long to be exact: as many digits as fit.
    for (int digits = 9; digits > 1; --digits) {
        std::string t = general(static_cast<double>(value), digits);
        if (t.size() <= maxLength)
            return t;
    }
    return general(static_cast<double>(value), 1);
}

namespace {

// v rounded to `digits` significant digits and read back, through the exact
// shortest-path conversions of <charconv> (no locale, no C stream functions).
double generalValueOf(double v, int digits)
{
    if (!std::isfinite(v) || v == 0)
        return 0;
    char buf[64];
    const auto out = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, digits - 1);
    double r = 0;
    if (out.ec == std::errc{}) {
        const auto in = std::from_chars(buf, out.ptr, r);
        if (in.ec == std::errc{})
            return r;
    }
    return parseNumber(general(v, digits));  // beyond the double range: as the text reads
}

} // namespace

double generalValue(float value) { return generalValueOf(static_cast<double>(value), 7); }
double generalValue(double value) { return generalValueOf(value, 15); }

std::string signedText(float value) { return signedFrom(generalText(value)); }
std::string signedText(double value) { return signedFrom(generalText(value)); }

std::string formatMask(double value, std::string_view mask)
{
    // Split the mask: prefix literals, numeric part, suffix literals.
    std::size_t first = mask.find_first_of("0#.");
    if (first == std::string_view::npos)
        return std::string(mask);
    std::size_t last = mask.find_last_of("0#.");
    std::string_view prefix = mask.substr(0, first);
    std::string_view body = mask.substr(first, last - first + 1);
    std::string_view suffix = mask.substr(last + 1);

    if (mask.find('%') != std::string_view::npos)
        value *= 100.0;
    if (!std::isfinite(value))
        return {};

    const auto dot = body.find('.');
    std::string_view intPart = body.substr(0, dot);
    std::string_view decPart = dot == std::string_view::npos ? std::string_view{} : body.substr(dot + 1);
    int decimals = 0;
    int optionalDecimals = 0;
    for (char c : decPart) {
        if (c == '0') ++decimals;
        else if (c == '#') ++optionalDecimals;
    }
    int minInt = 0;
    for (char c : intPart)
        if (c == '0') ++minInt;

    const int shown = decimals + optionalDecimals;
    char buf[512];
    std::snprintf(buf, sizeof buf, "%.*f", shown, std::fabs(value));
    std::string digits = buf;
    std::string ip = digits.substr(0, digits.find('.'));
    std::string dp = digits.find('.') == std::string::npos ? "" : digits.substr(digits.find('.') + 1);
    while (static_cast<int>(dp.size()) > decimals && !dp.empty() && dp.back() == '0')
        dp.pop_back();
    // leading zeros: '#' positions drop a lone 0
    while (ip.size() > 1 && ip.front() == '0')
        ip.erase(ip.begin());
    if (ip == "0" && minInt == 0)
        ip.clear();
    while (static_cast<int>(ip.size()) < minInt)
        ip.insert(ip.begin(), '0');

    bool allZero = true;
    for (char c : ip + dp)
        if (c != '0') { allZero = false; break; }
    std::string out(prefix);
    if (value < 0 && !allZero)
        out.push_back('-');
    out += ip;
    if (!dp.empty() || (dot != std::string_view::npos && decimals > 0))
        out += "." + dp;
    out += suffix;
    return out;
}

double roundHalfEven(double v)
{
    if (!std::isfinite(v))
        return v;
    // v - trunc(v) is exact; only an exact half needs the even neighbour
    // (round(v / 2) lands on it: k + 0.5 halves to k/2 + 0.25 or (k-1)/2 + 0.75).
    if (std::fabs(v - std::trunc(v)) == 0.5)
        return 2 * std::round(v / 2);
    return std::round(v);
}

double roundDecimals(double v, int decimals)
{
    const double f = std::pow(10.0, decimals);
    return roundHalfEven(v * f) / f;
}

int16_t toInt16(double v) { return wholeInRange<int16_t>(v).value_or(0); }

int32_t toInt32(double v) { return wholeInRange<int32_t>(v).value_or(0); }

std::optional<double> roundedInRange(double v, double lo, double hi, Rounding how)
{
    if (!std::isfinite(v))
        return std::nullopt;
    const double r = how == Rounding::Floor        ? std::floor(v)
                     : how == Rounding::TowardZero ? std::trunc(v)
                     : how == Rounding::Ceiling    ? std::ceil(v)
                                                   : roundHalfEven(v);
    if (!(r >= lo && r <= hi))
        return std::nullopt;
    return r;
}

std::optional<float> floatInRange(double v)
{
    if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(v);
}

double intFloor(double v) { return std::floor(v); }

} // namespace zarv::num
