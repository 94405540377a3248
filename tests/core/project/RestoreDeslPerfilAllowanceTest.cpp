// The profile shift's option 6 (x from the thickness and Asne) reopened: the
// allowance's OK runs again, so the program holds what it held before Save:
// Asne in µm, the reference diameter of the allowance box (350 mn / cos 45°)
// and the reference-diameter range chosen in it, which the file keeps. A file
// written before it kept the range opens with none chosen (11).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/pair/ChamferBoxes.h"
#include "core/project/ProjectFile.h"
#include "core/project/ProjectFileTypes.h"
#include "core/state/ProgramState.h"
#include "support/ProjectSlots.h"
#include "support/Recording.h"
#include "support/SavedWheel.h"

using namespace zarv;

namespace {

class RestoreDeslPerfilAllowance : public ::testing::Test {
protected:
    test::TestEnvironment env;

    // Module 2, Asne 0.125 of series "c" with the range 9 chosen, saved.
    std::string salva(const char* nome)
    {
        test::rodaDeEnsaio("DeslPerfil");
        gOpcoes.gOpcaoDesloc = 6;
        dialogs::sOkAfastamento(0.125f, "c", 9, dialogs::caixaAfastamento());
        test::writeSlotsAsDialogs("DeslPerfil");
        const std::string path = (std::filesystem::path(env.root) / nome).string();
        EXPECT_EQ(project::saveProjectFile(path, gModulo).status, project::SaveStatus::Ok);
        return path;
    }

    std::string ultimaMensagem() const
    {
        return env.messages->shown.empty() ? "" : env.messages->shown.back().text;
    }
};

} // namespace

TEST_F(RestoreDeslPerfilAllowance, TheAllowancesOkRunsAgain)
{
    const std::string path = salva("asne.dpf");
    ASSERT_TRUE(test::abreDeNovo(path)) << ultimaMensagem();
    EXPECT_EQ(gModulo, "DeslPerfil");
    EXPECT_FLOAT_EQ(gDadosTol.gAfastamentoAsne, 0.125f);
    EXPECT_FLOAT_EQ(gDadosTol.gAfastamentoSup, 125.0f);
    EXPECT_FLOAT_EQ(gGeo.gAfastamento1, 125.0f);
    EXPECT_NEAR(gGeo.gDiamRef1, 989.949494, 1e-3);  // 350 * 2 / cos 45°
    EXPECT_EQ(gDadosTol.gSerieAfastamento, 9);
    EXPECT_EQ(gDadosProjeto[301], "9");
    EXPECT_EQ(gDadosProjeto[417], "c");
}

TEST_F(RestoreDeslPerfilAllowance, AFileWithoutTheRangeOpensWithNoneChosen)
{
    const std::string path = salva("antigo.dpf");
    const project::FileType* tipo = project::fileTypeOfModule("DeslPerfil");
    ASSERT_NE(tipo, nullptr);
    std::filesystem::resize_file(path, (tipo->records.size() - tipo->laterRecords) * 14);
    ASSERT_TRUE(test::abreDeNovo(path)) << ultimaMensagem();
    EXPECT_FLOAT_EQ(gGeo.gAfastamento1, 125.0f);
    EXPECT_NEAR(gGeo.gDiamRef1, 989.949494, 1e-3);
    EXPECT_EQ(gDadosTol.gSerieAfastamento, 11);
    EXPECT_EQ(gDadosProjeto[301], "11");
    EXPECT_EQ(gDadosProjeto[417], "c");
}
