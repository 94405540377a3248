#include "core/platform/Files.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace zarv::platform {

std::optional<std::vector<std::string>> readLines(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

bool writeFileAtomically(const std::string& path, const std::string& content)
{
    const fs::path target(path);
    std::error_code ec;
    if (target.has_parent_path())
        fs::create_directories(target.parent_path(), ec);
    const fs::path temp = target.parent_path() / (target.filename().string() + ".tmp~");
    {
        std::FILE* f = std::fopen(temp.string().c_str(), "wb");
        if (!f)
            return false;
        const bool ok = std::fwrite(content.data(), 1, content.size(), f) == content.size()
                        && std::fflush(f) == 0 && ::fsync(fileno(f)) == 0;
        if (std::fclose(f) != 0 || !ok) {
            fs::remove(temp, ec);
            return false;
        }
    }
    fs::rename(temp, target, ec);
    if (ec) {
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

bool writeLinesAtomically(const std::string& path, const std::vector<std::string>& lines)
{
    std::string content;
    for (const auto& l : lines)
        content += l + "\r\n";
    return writeFileAtomically(path, content);
}

std::string joinPath(const std::string& folder, const std::string& name)
{
    return (fs::path(folder) / name).string();
}

bool fileExists(const std::string& path)
{
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

} // namespace zarv::platform
