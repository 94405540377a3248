#pragma once
// Text files of one value per line, and writes that never leave a half file.
#include <optional>
#include <string>
#include <vector>

namespace zarv::platform {

// All lines of a text file (line ends "\n" or "\r\n"); no value when it cannot be read.
std::optional<std::vector<std::string>> readLines(const std::string& path);

// Writes the whole content to a temporary file beside the target and renames
// it over the target: a write that fails leaves the old file as it was.
bool writeFileAtomically(const std::string& path, const std::string& content);
// The lines joined with "\r\n" after each one, written atomically.
bool writeLinesAtomically(const std::string& path, const std::vector<std::string>& lines);

// Joins a folder and a file name with the platform's separator.
std::string joinPath(const std::string& folder, const std::string& name);
bool fileExists(const std::string& path);

} // namespace zarv::platform
