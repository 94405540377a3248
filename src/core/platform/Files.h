#pragma once
// Text files of one value per line, and writes that never leave a half file.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarv::platform {

// The first maxBytes bytes of a regular file; no value when the path is not a
// regular file (a folder, a FIFO, a device: never waited for) or cannot be read.
std::optional<std::string> readRegularFile(const std::string& path, std::size_t maxBytes);

// A line file holds settings: a line beyond kMaxLinha bytes is cut there, and
// only the first kMaxLinhas lines are read.
inline constexpr std::size_t kMaxLinha = 1024;
inline constexpr std::size_t kMaxLinhas = 4096;

// The lines of a regular text file (line ends "\n" or "\r\n"), within the
// limits above; no value when it cannot be read.
std::optional<std::vector<std::string>> readLines(const std::string& path);

// A file written whole or not at all. The temporary file is created (exclusively)
// beside the target when the object is made, named "." + the target's name +
// ".zarvell-temp-" + six letters or digits, and locked while the write lasts;
// the content goes into it, and commit() syncs it and renames it over the
// target. Without a commit, or when a write fails, the temporary file is
// removed and the target stays as it was. Making one first removes the
// leftovers of interrupted saves in the target's folder.
// A failure keeps its reason (lastFileError). The target's permission bits and
// a symbolic link are handled as in writeFileAtomically.
class AtomicFile {
public:
    explicit AtomicFile(const std::string& path);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // The temporary file exists and nothing has failed yet.
    bool ok() const { return fd_ >= 0; }
    bool write(std::string_view content);
    // True when the target now holds everything written.
    bool commit();

private:
    void discard();
    std::string target_;
    std::string folder_;
    std::string temp_;
    int fd_ = -1;
};

// Writes the whole content to a fresh temporary file (created exclusively in
// the target's folder) and renames it over the target: a write that fails
// leaves the old file as it was. The target keeps its permission bits; a
// symbolic link is followed, so the file it names is replaced and the link
// stays; the folder is synced after the rename.
bool writeFileAtomically(const std::string& path, const std::string& content);
// The lines joined with "\r\n" after each one, written atomically.
bool writeLinesAtomically(const std::string& path, const std::vector<std::string>& lines);

// Whether a file name is one the atomic writes give their temporary files.
bool isTemporaryFileName(std::string_view name);
// Removes the temporary files that interrupted saves of this program left in
// a folder: only names of that form, regular files of this user that no
// running write holds (never a link, a folder, or another name). Returns how
// many were removed.
std::size_t removeLeftoverTemporaries(const std::string& folder);

// Joins a folder and a file name with the platform's separator.
std::string joinPath(const std::string& folder, const std::string& name);
bool fileExists(const std::string& path);

} // namespace zarv::platform
