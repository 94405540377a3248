#pragma once
// Windows-1252 and UTF-8 (the program's texts are UTF-8), as the project and
// data files hold their texts. The five bytes without a character (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) become the control characters of the same value
// and back.
#include <optional>
#include <string>
#include <string_view>

namespace zarv::platform {

std::string ansiToUtf8(std::string_view ansi);
// No value when a character has no Windows-1252 byte.
std::optional<std::string> utf8ToAnsi(std::string_view utf8);

} // namespace zarv::platform
