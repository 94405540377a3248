#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>
#include <unistd.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>

#include "core/platform/DataFolders.h"
#include "core/platform/FileFailures.h"
#include "core/platform/Files.h"
#include "core/state/ProgramState.h"
#include "support/FileSizeLimit.h"
#include "support/Recording.h"

using namespace zarv;

TEST(ProgramState, ResetBringsEveryRecordBackToItsStart)
{
    test::TestEnvironment env;
    gGeo.gNumDentes1 = 23;
    gGeo.gModuloNormal = 2.5f;
    gEstado.gCalculoAberto = -1;
    gEstado.gResultadoDesatualizado = 0;
    gModulo = "cgc";
    gModuloAnterior = "ccc";
    gDadosProjeto[131] = "23";
    gLinhasDxf.push_back("0");
    gResCap.gFatoresInfluencia[42] = 1.5;

    resetProgramState();

    EXPECT_EQ(gGeo.gNumDentes1, 0);
    EXPECT_EQ(gGeo.gModuloNormal, 0);
    EXPECT_EQ(gEstado.gCalculoAberto, 0);
    EXPECT_EQ(gEstado.gResultadoDesatualizado, -1);
    EXPECT_EQ(gEstado.gContextoAjuda, 598);
    EXPECT_EQ(gModulo, "ccc");
    EXPECT_TRUE(gModuloAnterior.empty());
    EXPECT_TRUE(gDadosProjeto[131].empty());
    EXPECT_TRUE(gLinhasDxf.empty());
    EXPECT_EQ(gResCap.gFatoresInfluencia[42], 0);
    EXPECT_FALSE(gPastas.gPastaSetup.empty()) << "the data folders survive a reset";
}

TEST(ProgramState, TypesCarryThePrecision)
{
    static_assert(std::is_same_v<decltype(GeometriaPar::gModuloNormal), float>);
    static_assert(std::is_same_v<decltype(EstadoPrograma::gCalculoAberto), int16_t>);
    static_assert(std::is_same_v<decltype(LayoutJanelas::gLarguraJanelas), int16_t>);
    EXPECT_EQ(gDadosProjeto.size(), 451u);
}

TEST(DataFolders, FirstStartCopiesDefaultsAndNeverOverwrites)
{
    test::TestEnvironment env;
    for (const char* f : {"zvaparencia", "zvimage", "zvcodmaq", "zvmaquinas", "zvconfig", "zvdxf", "zvvemor", "zvvemor/Vemor", "zvAjuda"})
        EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(platform::dataRoot()) / f)) << f;
    EXPECT_EQ(gPastas.gPastaSetup, (std::filesystem::path(platform::dataRoot()) / "zvconfig").string());
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(gPastas.gPastaSetup) / "ArqSetup.txt"));

    const std::string mine = platform::joinPath(gPastas.gPastaAparencia, "ArqAparencia.txt");
    ASSERT_TRUE(platform::writeLinesAtomically(mine, {"mine"}));
    platform::prepareDataFolders();
    auto lines = platform::readLines(mine);
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->front(), "mine");
    EXPECT_EQ(platform::placeholderFileName("cgc"),
              (std::filesystem::path(platform::projectFolder()) / "sem_nome.cgc").string());
}

namespace {
// Sets an environment variable (nullptr: unsets it) for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv()
    {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};
} // namespace

// Mend: a data folder that cannot be used is named in one message, no file
// system error escapes, and no folder path is set (nothing lands beside the program).
TEST(DataFolders, AFolderThatCannotBeUsedIsNamedAndNoPathIsSet)
{
    test::TestEnvironment env;
    const std::string occupied = platform::joinPath(env.root, "occupied");
    std::ofstream(occupied) << "x";
    const std::string withFile = platform::joinPath(env.root, "withfile");
    std::filesystem::create_directories(withFile);
    std::ofstream(platform::joinPath(withFile, "zvconfig")) << "x";
    for (const std::string& root : {occupied, withFile}) {
        SCOPED_TRACE(root);
        platform::setDataRoot(root);
        gPastas.gPastaSetup.clear();
        EXPECT_FALSE(platform::prepareDataFolders());
        EXPECT_NE(platform::dataFoldersProblem().find("\"" + root), std::string::npos);
        EXPECT_TRUE(gPastas.gPastaSetup.empty());
    }
    {
        // Neither HOME nor a temporary folder.
        ScopedEnv home("HOME", nullptr), xdg("XDG_DATA_HOME", nullptr), tmp("TMPDIR", "/nonexistent/tmp");
        platform::setDataRoot("");
        EXPECT_EQ(platform::dataRoot(), "");
        EXPECT_FALSE(platform::prepareDataFolders());
        EXPECT_NE(platform::dataFoldersProblem().find("nem HOME"), std::string::npos);
    }
    if (::geteuid() != 0) {  // permission bits do not hold back the superuser
        const std::string locked = platform::joinPath(env.root, "locked");
        platform::setDataRoot(locked);
        ASSERT_TRUE(platform::prepareDataFolders());
        std::filesystem::permissions(platform::joinPath(locked, "zvconfig"), std::filesystem::perms::none);
        EXPECT_FALSE(platform::prepareDataFolders());
        EXPECT_NE(platform::dataFoldersProblem().find("zvconfig"), std::string::npos);
        std::filesystem::permissions(platform::joinPath(locked, "zvconfig"), std::filesystem::perms::owner_all);
    }
    platform::setDataRoot(platform::joinPath(env.root, "data"));
}

// A data root on a disk that became read-only after its folders were made:
// the message gives the system's reason ("O disco só permite leitura"), not a
// missing permission. The disk is a small memory file system mounted in a
// child process of its own (a user and mount namespace), remounted read-only.
TEST(DataFolders, AReadOnlyDiskIsSaidSo)
{
    test::TestEnvironment env;
    const std::string disco = platform::joinPath(env.root, "disco");
    std::filesystem::create_directories(disco);
    int canal[2];
    ASSERT_EQ(::pipe(canal), 0);
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    const pid_t filho = ::fork();
    ASSERT_GE(filho, 0);
    if (filho == 0) {
        ::close(canal[0]);
        auto escreve = [](const char* arquivo, const std::string& texto) {
            const int fd = ::open(arquivo, O_WRONLY);
            const bool ok = fd >= 0 && ::write(fd, texto.data(), texto.size()) == static_cast<ssize_t>(texto.size());
            if (fd >= 0)
                ::close(fd);
            return ok;
        };
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !escreve("/proc/self/setgroups", "deny") ||
            !escreve("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !escreve("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1") ||
            ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", disco.c_str(), "tmpfs", 0, "size=4m") != 0)
            ::_exit(77);
        ::setenv("ZARVELL_DEFAULTS", "/nonexistent", 1);  // no defaults to copy
        platform::setDataRoot(disco + "/zarvell");
        if (!platform::prepareDataFolders() ||
            ::mount(nullptr, disco.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
            ::_exit(77);
        const bool ok = platform::prepareDataFolders();
        const std::string problema = platform::dataFoldersProblem();
        (void)!::write(canal[1], problema.data(), problema.size());
        ::_exit(ok ? 1 : 0);
    }
    ::close(canal[1]);
    std::string problema;
    char buf[512];
    for (ssize_t n; (n = ::read(canal[0], buf, sizeof buf)) > 0;)
        problema.append(buf, static_cast<std::size_t>(n));
    ::close(canal[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(filho, &status, 0), filho);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77)
        GTEST_SKIP() << "no user namespace to mount a read-only disk in";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "a read-only disk was taken as usable";
    EXPECT_NE(problema.find("\"" + disco + "/zarvell/zvaparencia\""), std::string::npos) << problema;
    EXPECT_NE(problema.find("O disco só permite leitura"), std::string::npos) << problema;
    EXPECT_EQ(problema.find("sem permissão"), std::string::npos) << problema;
}

TEST(Files, AtomicWriteLeavesTheOldFileWhenItFails)
{
    test::TestEnvironment env;
    const std::string path = platform::joinPath(env.root, "a.txt");
    ASSERT_TRUE(platform::writeLinesAtomically(path, {"1", "2"}));
    auto lines = platform::readLines(path);
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (std::vector<std::string>{"1", "2"}));
    // A write cut short (as by a full disk): the old file stays whole, no
    // temporary file is left. A writer straight into the target would leave
    // it cut short.
    {
        const std::vector<std::string> longas(100, std::string(40, 'x'));
        test::LimiteTamanhoArquivo limite(1024);
        EXPECT_FALSE(platform::writeLinesAtomically(path, longas));
    }
    EXPECT_EQ(*platform::readLines(path), (std::vector<std::string>{"1", "2"}));
    for (const auto& e : std::filesystem::directory_iterator(env.root))
        EXPECT_TRUE(e.path() == path || std::filesystem::is_directory(e.path())) << e.path();
    // A target that is a folder cannot be replaced: the write fails, nothing is lost.
    const std::string dir = platform::joinPath(env.root, "folder");
    std::filesystem::create_directories(platform::joinPath(dir, "inside"));
    EXPECT_FALSE(platform::writeFileAtomically(dir, "x"));
    EXPECT_TRUE(std::filesystem::is_directory(platform::joinPath(dir, "inside")));
    EXPECT_FALSE(platform::readLines(platform::joinPath(env.root, "missing.txt")));
}

// A line file is read up to the bytes its line cap can take: a single huge
// line is not read to its end (what follows it is never reached).
TEST(Files, LineReaderStopsAtItsByteCap)
{
    test::TestEnvironment env;
    const std::string path = platform::joinPath(env.root, "long.txt");
    {
        std::ofstream f(path, std::ios::binary);
        f << std::string(platform::kMaxBytesLinhas + 10, '7') << "\n5\n";
    }
    const auto lines = platform::readLines(path);
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 1u);
    EXPECT_EQ(lines->front().size(), platform::kMaxLinha);
}

// Mend: the write goes through a fresh temporary file, keeps the permission
// bits, follows a symbolic link to the file it names, and never follows a
// link planted under a temporary name.
TEST(Files, AtomicWriteKeepsModeAndLinksAndIgnoresPlantedNames)
{
    test::TestEnvironment env;
    const std::string target = platform::joinPath(env.root, "a.cgc");
    const std::string victim = platform::joinPath(env.root, "victim");
    std::ofstream(victim) << "keep";
    std::filesystem::create_symlink(victim, target + ".tmp~");  // the fixed name of old
    ASSERT_TRUE(platform::writeFileAtomically(target, "one"));
    EXPECT_EQ(*platform::readRegularFile(victim, 100), "keep");
    std::filesystem::permissions(target, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write | std::filesystem::perms::group_read);
    ASSERT_TRUE(platform::writeFileAtomically(target, "two"));
    EXPECT_EQ(std::filesystem::status(target).permissions(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write | std::filesystem::perms::group_read);

    const std::string link = platform::joinPath(env.root, "link.cgc");
    std::filesystem::create_symlink(target, link);
    ASSERT_TRUE(platform::writeFileAtomically(link, "three"));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(*platform::readRegularFile(target, 100), "three");
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(env.root))
        ++entries;
    EXPECT_EQ(entries, 6u) << "data, zarvdata, victim, the old temporary name, a.cgc, link.cgc: nothing left over";
}

TEST(ScriptedMessages, AnswersInOrderAndKeepsEveryBox)
{
    test::TestEnvironment env;
    env.messages->answers = {platform::Answer::No};
    EXPECT_EQ(platform::msgBox("Deseja realmente iniciar um novo cálculo?", "Zarvell",
                               platform::Icon::Question, platform::Buttons::YesNo),
              platform::Answer::No);
    EXPECT_EQ(platform::msgBox("x", "Erro", platform::Icon::Critical), platform::Answer::Ok);
    ASSERT_EQ(env.messages->shown.size(), 2u);
    EXPECT_EQ(env.messages->shown[0].title, "Zarvell");
    EXPECT_EQ(env.messages->shown[1].icon, platform::Icon::Critical);
}

namespace {

// The names of a folder's entries.
std::vector<std::string> nomesEm(const std::string& pasta)
{
    std::vector<std::string> nomes;
    for (const auto& e : std::filesystem::directory_iterator(pasta))
        nomes.push_back(e.path().filename().string());
    std::sort(nomes.begin(), nomes.end());
    return nomes;
}

// A save into `alvo` interrupted after its content went into the temporary
// file: a process that ends there, as a kill would end the program.
void salvaInterrompido(const std::string& alvo)
{
    const pid_t filho = ::fork();
    ASSERT_GE(filho, 0);
    if (filho == 0) {
        platform::AtomicFile f(alvo);
        ::_exit(f.write("metade") ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(filho, &status, 0), filho);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

} // namespace

// An interrupted save leaves its temporary file beside the target; the next
// save into that folder, or the next start, removes it. Only names the
// program makes are taken: a user's file that looks like one (the
// program's former pattern, one letter more or less, no leading point), a
// link or a folder under such a name, and the file of a save still running
// stay.
TEST(Files, LeftoversOfInterruptedSavesGoAndAUsersFilesStay)
{
    test::TestEnvironment env;
    const std::string pasta = platform::joinPath(env.root, "projetos");
    std::filesystem::create_directories(pasta);
    salvaInterrompido(platform::joinPath(pasta, "t006.prj"));
    const auto sobras = nomesEm(pasta);
    ASSERT_EQ(sobras.size(), 1u);
    EXPECT_TRUE(sobras[0].starts_with(".t006.prj.zarvell-temp-")) << sobras[0];
    EXPECT_TRUE(platform::isTemporaryFileName(sobras[0])) << sobras[0];

    const std::vector<std::string> doUsuario{".t006.prj.zZVEUx",      ".t006.prj.zarvell-temp-zZVEU",
                                             ".t006.prj.zarvell-temp-zZVEUxy", "t006.prj.zarvell-temp-zZVEUx",
                                             ".t006.prj.zarvell-temp-zZ-EUx",  ".zarvell-temp-zZVEUx",
                                             "t006.prj"};
    for (const std::string& n : doUsuario)
        std::ofstream(platform::joinPath(pasta, n)) << "meu";
    std::ofstream(platform::joinPath(pasta, "meu.txt")) << "meu";
    std::filesystem::create_symlink(platform::joinPath(pasta, "meu.txt"), platform::joinPath(pasta, ".meu.txt.zarvell-temp-Link01"));
    std::filesystem::create_directory(platform::joinPath(pasta, ".pasta.zarvell-temp-Pasta1"));
    for (const char* n : {".meu.txt.zarvell-temp-Link01", ".pasta.zarvell-temp-Pasta1"})
        EXPECT_TRUE(platform::isTemporaryFileName(n)) << n;
    for (const std::string& n : doUsuario)
        EXPECT_FALSE(platform::isTemporaryFileName(n)) << n;

    platform::AtomicFile emCurso(platform::joinPath(pasta, "outro.prj"));  // a save still running
    ASSERT_TRUE(emCurso.ok());
    ASSERT_TRUE(platform::writeFileAtomically(platform::joinPath(pasta, "a.prj"), "novo"));

    auto depois = nomesEm(pasta);
    EXPECT_EQ(std::count(depois.begin(), depois.end(), sobras[0]), 0) << "the leftover is removed";
    for (const std::string& n : doUsuario)
        EXPECT_EQ(*platform::readRegularFile(platform::joinPath(pasta, n), 10), "meu") << n;
    EXPECT_TRUE(std::filesystem::is_symlink(platform::joinPath(pasta, ".meu.txt.zarvell-temp-Link01")));
    EXPECT_EQ(*platform::readRegularFile(platform::joinPath(pasta, "meu.txt"), 10), "meu");
    EXPECT_TRUE(std::filesystem::is_directory(platform::joinPath(pasta, ".pasta.zarvell-temp-Pasta1")));
    EXPECT_EQ(std::count_if(depois.begin(), depois.end(), [](const std::string& n) {
                  return n.starts_with(".outro.prj.zarvell-temp-");
              }), 1) << "the running save keeps its file";
    ASSERT_TRUE(emCurso.write("inteiro"));
    ASSERT_TRUE(emCurso.commit());
    EXPECT_EQ(*platform::readRegularFile(platform::joinPath(pasta, "outro.prj"), 10), "inteiro");
    EXPECT_EQ(*platform::readRegularFile(platform::joinPath(pasta, "a.prj"), 10), "novo");
    EXPECT_EQ(nomesEm(pasta).size(), doUsuario.size() + 5) << "the user's, the link, its file, the folder, two saves";

    // The next start: the data folders and the project folder.
    salvaInterrompido(platform::joinPath(gPastas.gPastaSetup, "ArqSetup.txt"));
    salvaInterrompido(platform::joinPath(platform::projectFolder(), "sem_nome.cgc"));
    std::ofstream(platform::joinPath(gPastas.gPastaSetup, ".ArqSetup.txt.zZVEUx")) << "meu";
    auto temporarios = [](const std::string& p) {
        const auto nomes = nomesEm(p);
        return std::count_if(nomes.begin(), nomes.end(), [](const std::string& n) { return platform::isTemporaryFileName(n); });
    };
    ASSERT_EQ(temporarios(gPastas.gPastaSetup), 1);
    ASSERT_EQ(temporarios(platform::projectFolder()), 1);
    ASSERT_TRUE(platform::prepareDataFolders());
    EXPECT_EQ(temporarios(gPastas.gPastaSetup), 0);
    EXPECT_EQ(temporarios(platform::projectFolder()), 0);
    EXPECT_EQ(*platform::readRegularFile(platform::joinPath(gPastas.gPastaSetup, ".ArqSetup.txt.zZVEUx"), 10), "meu");
}
