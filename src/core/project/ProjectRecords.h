#pragma once
// The record format shared by every project file. A file is a sequence of
// 14-byte records, numbered from 1, without header or trailer:
//   offset 0, 2 bytes: n, the length of the text, unsigned, least significant byte first (0..12)
//   offset 2, n bytes: the text, one byte per character, Windows-1252
//   offset 2 + n:      padding up to 14 bytes (written as zeros, never read)
// Record r of a type holds the slot at place r - 1 of the type's record list.
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/platform/TextEncoding.h"
#include "core/state/ProgramState.h"

namespace zarv::project {

inline constexpr std::size_t kTamanhoRegistro = 14;  // bytes per record
inline constexpr std::size_t kMaxBytesTexto = 12;    // text bytes a record holds

using ProjectSlots = RegistroProjeto;

using platform::ansiToUtf8;
using platform::utf8ToAnsi;

// Why a file's bytes are not a project file of the type.
enum class RecordError {
    None,
    BadLength,  // a length field above 12: the file is not a project file
    Truncated,  // the file ends before the last record of the type
};

struct DecodedRecords {
    RecordError error = RecordError::None;
    int record = 0;       // first bad record (counted from 1) when there is an error
    ProjectSlots slotTexts{};  // the slots of the list, the others empty
    // Records whose slot another record of the list also holds, with a text
    // other than the one the slot keeps: (record, counted from 1; its text).
    std::vector<std::pair<int, std::string>> twins;
};

// Reads the records of a type's list out of a file's bytes. Records beyond
// the list are not read; a later record of the same slot replaces the earlier
// (the earlier, when its text differs, is kept in `twins`).
DecodedRecords decodeRecords(std::string_view bytes, std::span<const int16_t> list);

// One record for a text of at most 12 Windows-1252 bytes.
std::array<char, kTamanhoRegistro> encodeRecord(std::string_view ansi);

} // namespace zarv::project
