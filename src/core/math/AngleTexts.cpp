#include "core/math/AngleTexts.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/math/Involute.h"
#include "core/numeric/NumberText.h"

namespace zarv {

namespace {

const std::string kSegundos = "\"";

// The texts count characters, not bytes: decode UTF-8 into code points.
std::u32string decode(std::string_view s)
{
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        ++i;
        for (; extra > 0 && i < s.size(); --extra, ++i)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
        out.push_back(cp);
    }
    return out;
}

std::string encode(std::u32string_view s)
{
    std::string out;
    for (char32_t cp : s) {
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

double readNumber(std::u32string_view s) { return num::parseNumber(encode(s)); }

// 1-based position of the first c in s, 0 when absent.
std::size_t position(std::u32string_view s, char32_t c)
{
    const auto p = s.find(c);
    return p == std::u32string_view::npos ? 0 : p + 1;
}

// Last n characters of s (all of it when shorter).
std::string lastChars(const std::string& s, std::size_t n)
{
    const auto u = decode(s);
    return encode(u.size() <= n ? u : u.substr(u.size() - n));
}

// First n characters of s.
std::string firstChars(const std::string& s, std::size_t n) { return encode(decode(s).substr(0, n)); }

// "0" followed by the last character of s.
std::string zeroAndLast(const std::string& s)
{
    std::string r = "0";
    r += lastChars(s, 1);
    return r;
}

// One field of the degrees-minutes-seconds text from its signed text.
std::string twoDigits(const std::string& signedText)
{
    const auto len = decode(signedText).size();
    return len == 2 ? zeroAndLast(signedText) : lastChars(signedText, 2);
}

std::string degreesField(const std::string& signedText)
{
    switch (decode(signedText).size()) {
    case 2: return zeroAndLast(signedText);
    case 3: return lastChars(signedText, 2);
    case 4: return lastChars(signedText, 3);
    case 5: return lastChars(signedText, 4);
    default: return signedText;
    }
}

// The radians of a text as a float; none for an empty text (the text of a
// value that is not finite) or a value beyond the float range.
std::optional<float> radianosDoTexto(const std::string& texto)
{
    if (texto.empty())
        return std::nullopt;
    return num::floatInRange(num::parseNumber(texto));
}

} // namespace

std::string fGrausParaRad(const std::string& graus)
{
    return num::generalText(num::parseNumber(graus) * math::kPi / 180);
}

std::string fRadParaGraus(const std::string& rad)
{
    return num::signedText(num::parseNumber(rad) * 180 / math::kPi);
}

std::string fGMSParaRad(const std::string& gms)
{
    const std::u32string t = decode(gms);
    double d = readNumber(t);
    const std::size_t p = position(t, U'°');
    const std::size_t q = position(t, U'\'');
    // Minutes and seconds count with the sign of the degrees: «-20°30'» is -20.5°.
    const double sinal = std::signbit(d) ? -1.0 : 1.0;
    if (p > 0 && q > 0) {
        // The minutes: the q - 4 characters after "°" (two with two-digit
        // degrees); a "'" before position 4 leaves no minute characters.
        const std::size_t count = q >= 4 ? q - 4 : 0;
        d += sinal * readNumber(t.substr(p, count)) / 60;
        d += sinal * readNumber(t.substr(q)) / 3600;
    } else if (p > 0) {
        d += sinal * readNumber(t.substr(t.size() - 1)) / 60;
    }
    return num::generalText(num::roundDecimals(d * math::kPi / 180, 7));
}

std::string fGMSParaGraus(const std::string& gms)
{
    return num::generalText(num::parseNumber(fGMSParaRad(gms)) * 180 / math::kPi);
}

std::string fRadParaGMS(const std::string& rad)
{
    const double segundosArco = num::parseNumber(rad) * 180 / math::kPi * 3600;
    const int32_t l = num::toInt32(segundosArco);
    // The parts are split from the magnitude; a negative angle keeps its sign
    // in front of the degrees.
    const int64_t m = l < 0 ? -static_cast<int64_t>(l) : l;
    const int64_t seg = m % 60;
    const int64_t min = (m / 60) % 60;
    const int64_t graus = m / 3600;
    return std::string(l < 0 ? "-" : "") + degreesField(num::signedText(static_cast<double>(graus))) + "°" +
           twoDigits(num::signedText(static_cast<double>(min))) + "'" +
           twoDigits(num::signedText(static_cast<double>(seg))) + kSegundos;
}

std::string fGrausParaGMS(const std::string& graus)
{
    return fRadParaGMS(num::signedText(num::parseNumber(graus) * math::kPi / 180));
}

void sConverteAngulo(const std::string& origem, std::string& destino, int unidade, float& radianos)
{
    const std::string fonte = origem;  // every test reads the source as it came in
    const std::u32string t = decode(fonte);
    const std::size_t ponto = position(t, U'.');
    const std::size_t grau = position(t, U'°');

    // An angle whose radians a float cannot hold ("3.5e38") changes nothing either.
    if (ponto == 3) {  // decimal degrees
        if (const auto rad = radianosDoTexto(fGrausParaRad(fonte))) {
            if (unidade == 0)
                destino = fonte;
            else if (unidade == 1)
                destino = fGrausParaGMS(fonte);
            else if (unidade == 2)
                destino = num::formatMask(num::parseNumber(fGrausParaRad(fonte)), "0.000000");
            radianos = *rad;
        }
    }
    if (grau == 3) {  // degrees-minutes-seconds
        if (const auto rad = radianosDoTexto(fGMSParaRad(fonte))) {
            if (unidade == 0)
                destino = num::formatMask(num::parseNumber(fGMSParaGraus(fonte)), "00.00000");
            else if (unidade == 1)
                destino = fonte;
            else if (unidade == 2)
                destino = num::formatMask(num::parseNumber(fGMSParaRad(fonte)), "0.000000");
            radianos = *rad;
        }
    }
    if (ponto == 2) {  // radians
        if (const auto rad = radianosDoTexto(fonte)) {
            if (unidade == 0)
                destino = num::formatMask(num::parseNumber(fRadParaGraus(fonte)), "00.00000");
            else if (unidade == 1)
                destino = fRadParaGMS(fonte);
            else if (unidade == 2)
                destino = fonte;
            radianos = *rad;
        }
    }
}

void sMascaraAngulo(int unidade, const std::string& digitados, const std::string& campo,
                    std::string& saida)
{
    const std::size_t n = decode(digitados).size();
    auto first = [&campo](std::size_t k) { return firstChars(campo, k); };
    const std::string marca = "°00'00" + kSegundos;
    if (unidade == 1) {
        switch (n) {
        case 1: saida = std::string("0") + first(1) + marca; break;
        case 2: saida = first(2) + marca; break;
        case 3: saida = first(4) + "0'00" + kSegundos; break;
        case 4: saida = first(6) + "00" + kSegundos; break;
        case 5: saida = first(7) + "0" + kSegundos; break;
        case 6: saida = campo; break;
        default: break;
        }
        return;
    }
    if (unidade != 0 && unidade != 2)
        return;
    // Decimal degrees "9#.99999" and radians "#.999999": both seven places.
    if (n == 1)
        saida = unidade == 0 ? std::string("0") + first(1) + ".00000" : first(1) + ".000000";
    else if (n == 2)
        saida = unidade == 0 ? first(2) + ".00000" : first(3) + "00000";
    else if (n >= 3 && n <= 6)
        saida = first(n + 1) + std::string(7 - n, '0');  // the typed places and the point, then zeros
    else if (n == 7)
        saida = campo;
}

} // namespace zarv
