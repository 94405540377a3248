#include "core/platform/FileFailures.h"
#include "core/platform/Files.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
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
    gUltimaFalha = fMotivoFalha(erro);
    return false;
}

bool writeAll(int fd, std::string_view content)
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

// The temporary file of an atomic write is named "." + the target's name +
// this mark + six letters or digits; no other name is ever taken for one.
constexpr std::string_view kMarcaTemporario = ".zarvell-temp-";
constexpr std::size_t kLetrasTemporario = 6;

// Takes the lock a write holds on its temporary file; false when the file
// system has no locks (nothing there is then taken for a leftover).
bool trava(int fd, int modo)
{
    int r = 0;
    while ((r = ::flock(fd, modo)) != 0 && errno == EINTR) {
    }
    return r == 0;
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
        if (S_ISDIR(st.st_mode))
            falha(EISDIR);
        else
            gUltimaFalha = "Não é um arquivo comum";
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

bool isTemporaryFileName(std::string_view name)
{
    if (name.size() < 2 + kMarcaTemporario.size() + kLetrasTemporario || name.front() != '.')
        return false;
    const std::string_view letras = name.substr(name.size() - kLetrasTemporario);
    if (!std::all_of(letras.begin(), letras.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
        return false;
    return name.substr(0, name.size() - kLetrasTemporario).ends_with(kMarcaTemporario);
}

std::size_t removeLeftoverTemporaries(const std::string& folder)
{
    std::size_t removidos = 0;
    std::error_code ec;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string nome = it->path().filename().string();
        if (!isTemporaryFileName(nome))
            continue;
        const std::string caminho = it->path().string();
        // Only a regular file of this user (never a link, a folder or a
        // device) that no write holds.
        Descriptor f(::open(caminho.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat aberto {}, atual {};
        if (f.fd < 0 || ::fstat(f.fd, &aberto) != 0 || !S_ISREG(aberto.st_mode) || aberto.st_uid != ::geteuid() ||
            !trava(f.fd, LOCK_EX | LOCK_NB))
            continue;
        // Still the file looked at under that name.
        if (::lstat(caminho.c_str(), &atual) == 0 && atual.st_dev == aberto.st_dev && atual.st_ino == aberto.st_ino &&
            ::unlink(caminho.c_str()) == 0)
            ++removidos;
    }
    return removidos;
}

AtomicFile::AtomicFile(const std::string& path)
{
    gUltimaFalha.clear();
    const fs::path target = finalTarget(fs::path(path));
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    target_ = target.string();
    folder_ = folder.string();
    // What an interrupted save of this program left in the folder goes first.
    removeLeftoverTemporaries(folder_);
    // A fresh name, created exclusively: nothing planted under it can be
    // followed. The write holds a lock on it until the rename, so another
    // start's clean-up never takes it for a leftover; one that removed it
    // before the lock was taken leaves it without a name: a fresh one then.
    for (int tentativa = 0; tentativa < 3 && fd_ < 0; ++tentativa) {
        std::string pattern =
            (folder / ("." + target.filename().string() + std::string(kMarcaTemporario) + "XXXXXX")).string();
        const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (fd < 0) {
            falha(errno);
            return;
        }
        struct stat criado {};
        trava(fd, LOCK_EX);
        if (::fstat(fd, &criado) == 0 && criado.st_nlink == 0) {
            ::close(fd);
            continue;
        }
        fd_ = fd;
        temp_ = pattern;
    }
    if (fd_ < 0) {
        falha(EAGAIN);
        return;
    }
    struct stat old {};
    const mode_t mode = ::stat(target_.c_str(), &old) == 0 && S_ISREG(old.st_mode) ? (old.st_mode & 07777)
                                                                                    : newFileMode();
    if (::fchmod(fd_, mode) != 0) {
        falha(errno);
        discard();
    }
}

AtomicFile::~AtomicFile() { discard(); }

void AtomicFile::discard()
{
    if (!temp_.empty())
        ::unlink(temp_.c_str());
    temp_.clear();
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

bool AtomicFile::write(std::string_view content)
{
    if (fd_ < 0)
        return false;
    if (!writeAll(fd_, content)) {
        discard();
        return false;
    }
    return true;
}

bool AtomicFile::commit()
{
    if (fd_ < 0)
        return false;
    // Renamed while still locked, and closed after: the content is on the
    // disk once fsync succeeded.
    const bool done = (::fsync(fd_) == 0 || falha(errno)) &&
                      (::rename(temp_.c_str(), target_.c_str()) == 0 || falha(errno));
    if (!done) {
        discard();
        return false;
    }
    temp_.clear();
    ::close(fd_);
    fd_ = -1;
    // The rename itself reaches the disk with the folder.
    Descriptor dir(::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.fd >= 0)
        ::fsync(dir.fd);
    return true;
}

bool writeFileAtomically(const std::string& path, const std::string& content)
{
    gUltimaFalha.clear();
    std::error_code ec;
    const fs::path target = finalTarget(fs::path(path));
    if (target.has_parent_path())
        fs::create_directories(target.parent_path(), ec);
    AtomicFile f(path);
    return f.write(content) && f.commit();
}

bool writeLinesAtomically(const std::string& path, const std::vector<std::string>& lines)
{
    std::string content;
    for (const auto& l : lines)
        content += l + "\r\n";
    return writeFileAtomically(path, content);
}

std::string fMotivoFalha(int erro)
{
    switch (erro) {
    case EPERM: return "Operação não permitida";
    case ENOENT: return "O arquivo ou a pasta não existe";
    case EINTR: return "Operação interrompida";
    case EIO: return "Erro de leitura ou gravação no dispositivo";
    case ENXIO: return "Dispositivo ou endereço inexistente";
    case EBADF: return "Arquivo não aberto para esta operação";
    case EAGAIN: return "Recurso temporariamente indisponível";
    case ENOMEM: return "Memória insuficiente";
    case EACCES: return "Permissão negada";
    case EBUSY: return "Dispositivo ou recurso ocupado";
    case EEXIST: return "O arquivo já existe";
    case EXDEV: return "O arquivo está em outro dispositivo";
    case ENODEV: return "Dispositivo inexistente";
    case ENOTDIR: return "Parte do caminho não é uma pasta";
    case EISDIR: return "É uma pasta";
    case EINVAL: return "Operação inválida para este arquivo";
    case ENFILE:
    case EMFILE: return "Arquivos abertos demais";
    case ETXTBSY: return "Arquivo em uso";
    case EFBIG: return "Arquivo grande demais";
    case ENOSPC: return "Não há espaço livre no disco";
    case ESPIPE: return "O arquivo não permite posicionamento";
    case EROFS: return "O disco só permite leitura";
    case EMLINK: return "Vínculos demais";
    case EPIPE: return "A outra ponta do canal foi fechada";
    case ENAMETOOLONG: return "Nome de arquivo longo demais";
    case ENOTEMPTY: return "A pasta não está vazia";
    case ELOOP: return "Vínculos simbólicos demais no caminho";
    case EOVERFLOW: return "Arquivo grande demais para esta operação";
    case EDQUOT: return "A cota de disco foi excedida";
    case ESTALE: return "O arquivo de rede não está mais disponível";
    case ENOLCK: return "Não há bloqueios de arquivo disponíveis";
    case ENOSYS:
    case EOPNOTSUPP: return "Operação não suportada";
    case ETIMEDOUT: return "Tempo esgotado";
    case ECANCELED: return "Operação cancelada";
    default: return "Erro do sistema nº " + std::to_string(erro);
    }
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
