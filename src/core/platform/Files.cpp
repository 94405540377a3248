#include "core/platform/FileFailures.h"
#include "core/platform/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace zarv::platform {

namespace {

// Closes a descriptor when it goes out of scope.
struct Descriptor {
    int fd = -1;
    explicit Descriptor(int f) : fd(f) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

thread_local std::string gUltimaFalha;

// Keeps the system's reason of a failure that set errno; returns false.
bool falha(int erro)
{
    gUltimaFalha = std::generic_category().message(erro);
    return false;
}

bool writeAll(int fd, const std::string& content)
{
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return falha(errno);
        if (n == 0)
            return falha(ENOSPC);
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The file a write to `path` must replace: a symbolic link is followed to its
// target, so the link stays and the file it names gets the content.
fs::path finalTarget(const fs::path& path)
{
    fs::path p = path;
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(p, ec))
            return p;
        const fs::path next = fs::read_symlink(p, ec);
        if (ec)
            return p;
        p = next.is_absolute() ? next : p.parent_path() / next;
    }
    return p;
}

// The permission bits a new file gets: 0666 less the process's mask.
mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

namespace {

// A regular file opened for reading, without blocking (a FIFO or a device is
// refused before anything waits on it); -1 otherwise.
int openRegular(const std::string& path)
{
    gUltimaFalha.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        falha(errno);
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        falha(S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
        ::close(fd);
        return -1;
    }
    return fd;
}

// Reads the file in blocks, handing each to `take` until it returns false;
// false on a read error.
template <class Take>
bool readBlocks(int fd, Take take)
{
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return falha(errno);
        if (n == 0 || !take(buf, static_cast<std::size_t>(n)))
            return true;
    }
}

} // namespace

std::optional<std::string> readRegularFile(const std::string& path, std::size_t maxBytes)
{
    Descriptor f(openRegular(path));
    if (f.fd < 0)
        return std::nullopt;
    std::string data;
    const bool ok = readBlocks(f.fd, [&](const char* p, std::size_t n) {
        data.append(p, std::min(n, maxBytes - data.size()));
        return data.size() < maxBytes;
    });
    if (!ok)
        return std::nullopt;
    return data;
}

std::optional<std::vector<std::string>> readLines(const std::string& path)
{
    Descriptor f(openRegular(path));
    if (f.fd < 0)
        return std::nullopt;
    std::vector<std::string> lines;
    std::string line;
    bool open = false;  // a line has begun and not yet ended
    auto finish = [&] {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.size() > kMaxLinha)
            line.resize(kMaxLinha);
        lines.push_back(std::move(line));
        line.clear();
        open = false;
    };
    std::size_t lidos = 0;
    const bool ok = readBlocks(f.fd, [&](const char* p, std::size_t n) {
        n = std::min(n, kMaxBytesLinhas - lidos);
        lidos += n;
        for (std::size_t i = 0; i < n && lines.size() < kMaxLinhas; ++i) {
            if (p[i] == '\n') {
                finish();
                continue;
            }
            open = true;
            if (line.size() <= kMaxLinha)  // one byte more tells a "\r" at the cap from a longer line
                line.push_back(p[i]);
        }
        return lines.size() < kMaxLinhas && lidos < kMaxBytesLinhas;
    });
    if (!ok)
        return std::nullopt;
    if (open && lines.size() < kMaxLinhas)
        finish();
    return lines;
}

bool writeFileAtomically(const std::string& path, const std::string& content)
{
    gUltimaFalha.clear();
    const fs::path target = finalTarget(fs::path(path));
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::error_code ec;
    fs::create_directories(folder, ec);

    // A fresh name, created exclusively: nothing planted under it can be followed.
    std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    Descriptor temp(::mkostemp(pattern.data(), O_CLOEXEC));
    if (temp.fd < 0)
        return falha(errno);
    const fs::path tempPath(pattern);

    struct stat old {};
    const mode_t mode = ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode) ? (old.st_mode & 07777)
                                                                                  : newFileMode();
    bool written = ::fchmod(temp.fd, mode) == 0 || falha(errno);
    written = written && writeAll(temp.fd, content);
    written = written && (::fsync(temp.fd) == 0 || falha(errno));
    const bool closed = ::close(temp.fd) == 0 || (written && falha(errno));
    temp.fd = -1;
    const bool renamed = written && closed && (::rename(tempPath.c_str(), target.c_str()) == 0 || falha(errno));
    if (!renamed) {
        ::unlink(tempPath.c_str());
        return false;
    }
    // The rename itself reaches the disk with the folder.
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.fd >= 0)
        ::fsync(dir.fd);
    return true;
}

bool writeLinesAtomically(const std::string& path, const std::vector<std::string>& lines)
{
    std::string content;
    for (const auto& l : lines)
        content += l + "\r\n";
    return writeFileAtomically(path, content);
}

std::string lastFileError() { return gUltimaFalha; }

std::string fileFailureText(const std::string& path)
{
    std::string t = path;
    if (!gUltimaFalha.empty())
        t += ": " + gUltimaFalha;
    return t;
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
