/*
 * Converts between a file's fixed 14-byte records and slot texts in UTF-8 when reading, and from
 * ANSI bytes to one record when writing.
 */
#include "core/project/ProjectRecords.h"

#include <cstdint>

namespace zarv::project {

DecodedRecords decodeRecords(std::string_view bytes, std::span<const int16_t> list)
{
    DecodedRecords d;
    std::vector<std::string> texts(list.size());
    for (std::size_t r = 0; r < list.size(); ++r) {
        const std::size_t at = r * kTamanhoRegistro;
        // Three records need 42 bytes: a file of 41 stops here with record 3.
        if (at + kTamanhoRegistro > bytes.size()) {
            d.error = RecordError::Truncated;
            d.record = static_cast<int>(r) + 1;
            return d;
        }
        // The unsigned casts keep a byte of 0x80 or more from turning negative and spoiling the
        // length.
        const std::size_t n = static_cast<unsigned char>(bytes[at])
                              | (static_cast<std::size_t>(static_cast<unsigned char>(bytes[at + 1])) << 8);
        if (n > kMaxBytesTexto) {
            d.error = RecordError::BadLength;
            d.record = static_cast<int>(r) + 1;
            return d;
        }
        texts[r] = ansiToUtf8(bytes.substr(at + 2, n));
        d.slotTexts[list[r]] = texts[r];
    }
    // A second pass, since a slot's final text is known only after the last record: slots 5, 7, 5
    // holding a, b, c yield the twin (1, a).
    for (std::size_t r = 0; r < list.size(); ++r)
        if (texts[r] != d.slotTexts[list[r]])
            d.twins.emplace_back(static_cast<int>(r) + 1, texts[r]);
    return d;
}

std::array<char, kTamanhoRegistro> encodeRecord(std::string_view ansi)
{
    std::array<char, kTamanhoRegistro> rec{};
    // A longer text is cut to 12 bytes without an error.
    const std::size_t n = ansi.size() < kMaxBytesTexto ? ansi.size() : kMaxBytesTexto;
    rec[0] = static_cast<char>(n & 0xFF);
    rec[1] = static_cast<char>((n >> 8) & 0xFF);
    for (std::size_t i = 0; i < n; ++i)
        rec[2 + i] = ansi[i];
    return rec;
}

} // namespace zarv::project
