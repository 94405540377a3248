// The deviation series chosen in the allowance dialog's list and the
// thickness tolerance series chosen in its dialog, which the sheets print
// after Asne and Tsn: their OK writes them into the project record, the file
// of the module keeps them, and the Open gives them back. A file written
// before the file kept them opens as before, with no series.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/measurements/MeasurementBoxes.h"
#include "core/pair/ChamferBoxes.h"
#include "core/platform/ProjectFileHook.h"
#include "core/project/ProjectFile.h"
#include "core/project/ProjectFileTypes.h"
#include "core/project/ProjectFilesHook.h"
#include "core/state/ProgramState.h"
#include "support/ProjectSlots.h"
#include "support/Recording.h"
#include "support/SavedWheel.h"

using namespace zarv;

namespace {

struct Modulo {
    const char* chave;
    const char* extensao;
    bool tolerancia;  // the module has the Tsn step
};

class RestoreSeriesChosen : public ::testing::TestWithParam<Modulo> {
protected:
    test::TestEnvironment env;

    // The pair's first wheel, the allowance of series "e" (within its box,
    // 0 up to the series "a" allowance) and the tolerance of series 26 as
    // their dialogs' OK leave them.
    void escolhe(const Modulo& m)
    {
        test::rodaDeEnsaio(m.chave);
        // The first option of each module's menu (the sixth of the shift's),
        // with the values of its other steps.
        gOpcoes.gOpcaoDesloc = 6;
        gOpcoes.gOpcaoEspes = 0;
        gOpcoes.gOpcaoDimW = 0;
        gOpcoes.gOpcaoDimM = 0;
        gGeo.gEspessuraMin1 = 3.27f;
        gGeo.gKDimW = 4;
        gGeo.gKMedido = 4;
        // The series comes from the assistant, which also selects the first
        // range it leaves enabled: at module 2 range 1 (6 mn = 12 lies above
        // range 0's 10).
        dialogs::sOkAfastamento(0.022f, "e", 1, dialogs::caixaAfastamento());
        EXPECT_EQ(gDadosProjeto[417], "e") << "the allowance's OK keeps the series chosen";
        if (m.tolerancia) {
            dialogs::sArmazenaTolerEsps(0.030f, 5);
            EXPECT_EQ(gDadosProjeto[286], "26") << "the tolerance's OK keeps the series chosen";
        }
        test::writeSlotsAsDialogs(m.chave);  // the other steps' slots
    }

    // Saved, the program started afresh and the file opened.
    bool salvaEAbre(const std::string& path)
    {
        if (project::saveProjectFile(path, gModulo).status != project::SaveStatus::Ok)
            return false;
        return test::abreDeNovo(path);
    }
};

} // namespace

TEST_P(RestoreSeriesChosen, TheSeriesComeBackWithTheFile)
{
    const Modulo m = GetParam();
    escolhe(m);
    const std::string path = (std::filesystem::path(env.root) / (std::string("serie.") + m.extensao)).string();
    ASSERT_TRUE(salvaEAbre(path)) << (env.messages->shown.empty() ? "" : env.messages->shown.back().text);
    EXPECT_EQ(gModulo, m.chave);
    EXPECT_EQ(gDadosTol.gIndiceAfast1, "e");
    EXPECT_FLOAT_EQ(gDadosTol.gAfastamentoAsne, 0.022f);
    if (m.tolerancia) {
        EXPECT_EQ(gDadosTol.gClasseTolerancia1, 26);
        EXPECT_FLOAT_EQ(gDadosTol.gTolerEspes, 0.030f);
    }
}

// A file of the shorter list, written before the series were kept: it
// opens, with no series (the sheet prints the values alone, as then).
TEST_P(RestoreSeriesChosen, AnOlderFileOpensWithoutThem)
{
    const Modulo m = GetParam();
    escolhe(m);
    const project::FileType* tipo = project::fileTypeOfModule(m.chave);
    ASSERT_NE(tipo, nullptr);
    const std::string path = (std::filesystem::path(env.root) / (std::string("antigo.") + m.extensao)).string();
    ASSERT_EQ(project::saveProjectFile(path, gModulo).status, project::SaveStatus::Ok);
    std::filesystem::resize_file(path, (tipo->records.size() - tipo->laterRecords - tipo->earlierLaterRecords) * 14);
    resetProgramState();
    project::ProjectFiles arquivos;
    ASSERT_EQ(arquivos.prepareOpen(path), app::FileStatus::Ok)
        << (env.messages->shown.empty() ? "" : env.messages->shown.back().text);
    arquivos.commitOpen();
    EXPECT_EQ(gDadosTol.gIndiceAfast1, "");
    EXPECT_EQ(gDadosTol.gClasseTolerancia1, 0);
    EXPECT_FLOAT_EQ(gDadosTol.gAfastamentoAsne, 0.022f);
}

INSTANTIATE_TEST_SUITE_P(Modules, RestoreSeriesChosen,
                         ::testing::Values(Modulo{"DeslPerfil", "dpf", false}, Modulo{"Espes", "esp", true},
                                           Modulo{"DimW", "diw", true}, Modulo{"DimM", "dim", true}),
                         [](const ::testing::TestParamInfo<Modulo>& i) { return std::string(i.param.extensao); });
