// The generation view of the tool window after the toolbar's Open of an
// analysis file: the wheel is rolled on its own virtual reference circle,
// so the view of one measured helical wheel is as whole as the pair's.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/drawing/ToolProfile.h"
#include "core/project/ProjectFileTypes.h"
#include "core/project/ProjectFilesHook.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"

namespace zarv {
namespace {

// The seed written as a file of its type (its first byte), opened as the
// toolbar's Open does.
void abreSemente(const test::TestEnvironment& env, const char* nome)
{
    std::ifstream in(std::filesystem::path(ZARV_FUZZ_CORPUS) / "fuzz_module_restore" / nome, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_FALSE(bytes.empty()) << nome;
    const auto tipos = project::fileTypes();
    const project::FileType& tipo = tipos[static_cast<unsigned char>(bytes[0]) % tipos.size()];
    const std::string path = (std::filesystem::path(env.root) / (std::string("f.") + tipo.extension)).string();
    std::ofstream(path, std::ios::binary) << bytes.substr(1);
    project::ProjectFiles files;
    ASSERT_EQ(files.prepareOpen(path), app::FileStatus::Ok) << nome;
    files.commitOpen();
}

} // namespace

// zn1 = z1 / cos^3 beta worked by hand: one wheel of 24 teeth at 15 degrees
// (0.2617994 rad in the file) gives 24 / 0.9659258^3 = 26.63054; the spur
// pair's wheel of 20 teeth keeps 20. With the tool window's default of 12
// blades and one start the view draws 73 positions of 6 tip fillets each and
// the root arc, every value a number.
TEST(GeracaoAposAbrir, EveryAnalysisRollsItsWheelOnItsVirtualTeeth)
{
    const struct {
        const char* semente;
        double zn1;
    } casos[] = {{"agm-helical-valid", 26.63054}, {"agm-valid", 20}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.semente);
        test::TestEnvironment env;
        abreSemente(env, caso.semente);
        EXPECT_NEAR(gGeo.gNumDentesVirtual1, caso.zn1, 5e-5);
        sLaminasPadrao();
        gEstado.gPedidoDesenho = -1;
        ArgumentosPerfilRef a = fArgumentosPerfilRef(true);
        sPerfilReferencia(a, false);
        test::RecordingSurface s;
        sDesenhaGeracao(s, a, true);
        EXPECT_EQ(s.entries("arc").size(), 73u * 6 + 1);
        for (const std::string& linha : s.log)
            EXPECT_TRUE(linha.find("nan") == std::string::npos && linha.find("inf") == std::string::npos) << linha;
    }
}

} // namespace zarv
