/*
 * Converts text between Windows-1252 and UTF-8 one character at a time, with one table serving
 * both directions for the bytes 0x80 to 0x9F. Outside that range a byte and its code point have
 * the same value. Reading Windows-1252 always succeeds, while the way back gives up on the whole
 * text at the first malformed sequence or character without a byte.
 */
#include "core/platform/TextEncoding.h"

#include <array>
#include <cstdint>

namespace zarv::platform {

namespace {

// Code points of the bytes 0x80..0x9F in Windows-1252 (0 where the byte is unassigned).
constexpr std::array<char32_t, 32> kCp1252Alto{
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

// Three bytes are enough, since the largest code point passed in is 0x2122 from the table. For
// example, 0x20AC becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Next code point of a UTF-8 text; nullopt for a malformed sequence.
std::optional<char32_t> nextCodePoint(std::string_view s, std::size_t& i)
{
    // The caller must ensure i is inside the text. On success i stands on the next sequence; after
    // a failure it may have moved part of the way.
    const auto b = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t cp = 0;
    if (b < 0x80) { cp = b; }
    else if ((b & 0xE0) == 0xC0) { cp = b & 0x1F; extra = 1; }
    else if ((b & 0xF0) == 0xE0) { cp = b & 0x0F; extra = 2; }
    else if ((b & 0xF8) == 0xF0) { cp = b & 0x07; extra = 3; }
    else return std::nullopt;
    ++i;
    for (int k = 0; k < extra; ++k, ++i) {
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80)
            return std::nullopt;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    }
    return cp;
}

} // namespace

std::string ansiToUtf8(std::string_view ansi)
{
    std::string out;
    for (char c : ansi) {
        // Goes through unsigned char because a signed char would make bytes from 0x80 up negative
        // and spoil the table index.
        const auto b = static_cast<unsigned char>(c);
        char32_t cp = b;
        // A byte without a character (0x81, 0x8D, 0x8F, 0x90, 0x9D) keeps its
        // value as a control character, so it is written back unchanged.
        if (b >= 0x80 && b < 0xA0 && kCp1252Alto[b - 0x80])
            cp = kCp1252Alto[b - 0x80];
        appendUtf8(out, cp);
    }
    return out;
}

std::optional<std::string> utf8ToAnsi(std::string_view utf8)
{
    std::string out;
    // No increment here: nextCodePoint moves i past at least one byte whenever it succeeds.
    for (std::size_t i = 0; i < utf8.size();) {
        const auto cp = nextCodePoint(utf8, i);
        if (!cp)
            return std::nullopt;
        // Only control characters whose byte is unassigned pass: 0x81 maps to itself, but 0x80 is
        // refused because that byte means 0x20AC.
        const bool semCaractere = *cp >= 0x80 && *cp < 0xA0 && !kCp1252Alto[*cp - 0x80];
        if (*cp < 0x80 || (*cp >= 0xA0 && *cp <= 0xFF) || semCaractere) {
            out.push_back(static_cast<char>(*cp));
            continue;
        }
        bool found = false;
        for (std::size_t k = 0; k < kCp1252Alto.size(); ++k)
            if (kCp1252Alto[k] && kCp1252Alto[k] == *cp) {
                // The position in the table gives the byte: 0x0178 stands at index 31, so it
                // becomes 0x9F.
                out.push_back(static_cast<char>(0x80 + k));
                found = true;
                break;
            }
        if (!found)
            return std::nullopt;
    }
    return out;
}

} // namespace zarv::platform
