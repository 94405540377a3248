// Why a file could not be read or written, as the program says it: in
// Portuguese for every system error number; and the atomic file that replaces
// its target only when written whole.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/platform/FileFailures.h"
#include "core/platform/Files.h"
#include "support/FileSizeLimit.h"
#include "support/Recording.h"

using namespace zarv;

namespace {

// Every error number the system knows gets a text of its own in Portuguese,
// never the system's English text, never empty.
TEST(FileFailures, EveryReasonIsInPortuguese)
{
    const std::pair<int, const char*> conhecidos[] = {
        {ENOSPC, "Não há espaço livre no disco"},      {EROFS, "O disco só permite leitura"},
        {EACCES, "Permissão negada"},                  {ENOENT, "O arquivo ou a pasta não existe"},
        {EISDIR, "É uma pasta"},                       {ENOTDIR, "Parte do caminho não é uma pasta"},
        {EFBIG, "Arquivo grande demais"},              {EDQUOT, "A cota de disco foi excedida"},
        {EINVAL, "Operação inválida para este arquivo"}, {EIO, "Erro de leitura ou gravação no dispositivo"},
    };
    for (const auto& [erro, texto] : conhecidos)
        EXPECT_EQ(platform::fMotivoFalha(erro), texto) << erro;
    for (int erro = 1; erro < 134; ++erro) {
        const std::string t = platform::fMotivoFalha(erro);
        EXPECT_FALSE(t.empty()) << erro;
        EXPECT_NE(t, std::generic_category().message(erro)) << erro;
    }
    EXPECT_EQ(platform::fMotivoFalha(9999), "Erro do sistema nº 9999");
}

// A write stopped by the file size limit (as by a full disk): the old file
// stays whole, no temporary file is left, and the reason is kept in Portuguese.
TEST(FileFailures, AWriteCutShortLeavesTheOldFileWhole)
{
    test::TestEnvironment env;
    const std::string alvo = platform::joinPath(env.root, "relatorio.pdf");
    std::ofstream(alvo) << "antigo";
    bool escrito = true;
    {
        test::LimiteTamanhoArquivo limite(1024);
        platform::AtomicFile f(alvo);
        ASSERT_TRUE(f.ok());
        escrito = f.write(std::string(600, 'a')) && f.write(std::string(600, 'b')) && f.commit();
    }
    EXPECT_FALSE(escrito);
    EXPECT_EQ(platform::lastFileError(), "Arquivo grande demais");
    EXPECT_EQ(*platform::readRegularFile(alvo, 100), "antigo");
    for (const auto& e : std::filesystem::directory_iterator(env.root))
        EXPECT_TRUE(e.path() == alvo || std::filesystem::is_directory(e.path())) << e.path();

    // Without a commit nothing replaces the target either.
    {
        platform::AtomicFile f(alvo);
        ASSERT_TRUE(f.write("novo"));
    }
    EXPECT_EQ(*platform::readRegularFile(alvo, 100), "antigo");
    {
        platform::AtomicFile f(alvo);
        ASSERT_TRUE(f.write("novo") && f.commit());
    }
    EXPECT_EQ(*platform::readRegularFile(alvo, 100), "novo");

    // A folder that does not exist: no temporary file, the reason said.
    platform::AtomicFile semPasta(platform::joinPath(env.root, "nao-existe/x.pdf"));
    EXPECT_FALSE(semPasta.ok());
    EXPECT_EQ(platform::lastFileError(), "O arquivo ou a pasta não existe");
}

} // namespace
