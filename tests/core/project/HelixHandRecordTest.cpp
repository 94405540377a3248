// The helix hand of the thickness, span and over-ball modules, which their
// sheets print after the helix angle (" D" or " E"): the helix box's OK keeps
// it in the project record, the module's file holds it and Open gives it
// back. A file written before the file kept it (with or without the series
// records before it) opens as before, right-handed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/measurements/MeasurementBoxes.h"
#include "core/pair/ChamferBoxes.h"
#include "core/pair/HelixOkTable.h"
#include "core/project/ProjectFile.h"
#include "core/project/ProjectFileTypes.h"
#include "core/state/ProgramState.h"
#include "support/ProjectSlots.h"
#include "support/Recording.h"
#include "support/SavedWheel.h"

using namespace zarv;

namespace {

struct Modulo {
    const char* chave;
    const char* extensao;
};

class HelixHandRecord : public ::testing::TestWithParam<Modulo> {
protected:
    test::TestEnvironment env;

    // A left-hand wheel of option 0 of the module (option 3 of the
    // thickness, which asks the helix), as the helix box's OK leaves it; the
    // other steps of the option as their dialogs' OK leave them (the opening
    // holds each value to its box).
    void esquerda(const Modulo& m)
    {
        test::rodaDeEnsaio(m.chave);
        gOpcoes.gOpcaoEspes = 3;
        gGeo.gDiametroY = 52;
        dialogs::sOkAnguloHelice({0.26179939f, 0, false, false});
        EXPECT_EQ(gGeo.gDirecaoHelice, 1);
        gGeo.gKMedido = 4;
        dialogs::sOkAfastamento(0.022f, "e", -1, dialogs::caixaAfastamento());
        dialogs::sArmazenaTolerEsps(0.030f, 5);
        test::writeSlotsAsDialogs(m.chave);
    }

};

} // namespace

TEST_P(HelixHandRecord, TheHandComesBackWithTheFile)
{
    const Modulo m = GetParam();
    esquerda(m);
    EXPECT_EQ(gDadosProjeto[61], "1") << "the helix box's OK keeps the hand";
    const std::string path = (std::filesystem::path(env.root) / (std::string("mao.") + m.extensao)).string();
    ASSERT_EQ(project::saveProjectFile(path, gModulo).status, project::SaveStatus::Ok);
    ASSERT_TRUE(test::abreDeNovo(path)) << (env.messages->shown.empty() ? "" : env.messages->shown.back().text);
    EXPECT_EQ(gModulo, m.chave);
    EXPECT_EQ(gGeo.gDirecaoHelice, 1);
}

// Files of the two shorter lists: without the hand, and without the series
// and the hand. Both open, right-handed.
TEST_P(HelixHandRecord, OlderFilesOpenRightHanded)
{
    const Modulo m = GetParam();
    const project::FileType* tipo = project::fileTypeOfModule(m.chave);
    ASSERT_NE(tipo, nullptr);
    for (const std::size_t faltam : {tipo->laterRecords, tipo->laterRecords + tipo->earlierLaterRecords}) {
        esquerda(m);
        const std::string path = (std::filesystem::path(env.root) / (std::string("antigo.") + m.extensao)).string();
        ASSERT_EQ(project::saveProjectFile(path, gModulo).status, project::SaveStatus::Ok);
        std::filesystem::resize_file(path, (tipo->records.size() - faltam) * 14);
        ASSERT_TRUE(test::abreDeNovo(path)) << faltam << " records fewer: "
                                            << (env.messages->shown.empty() ? "" : env.messages->shown.back().text);
        EXPECT_EQ(gGeo.gDirecaoHelice, 0) << faltam << " records fewer";
    }
    // One record fewer than the shortest list is no file of the type.
    esquerda(m);
    const std::string path = (std::filesystem::path(env.root) / (std::string("curto.") + m.extensao)).string();
    ASSERT_EQ(project::saveProjectFile(path, gModulo).status, project::SaveStatus::Ok);
    std::filesystem::resize_file(path, (tipo->records.size() - tipo->laterRecords - tipo->earlierLaterRecords - 1) * 14);
    EXPECT_FALSE(test::abreDeNovo(path));
}

INSTANTIATE_TEST_SUITE_P(Modules, HelixHandRecord,
                         ::testing::Values(Modulo{"Espes", "esp"}, Modulo{"DimW", "diw"}, Modulo{"DimM", "dim"}),
                         [](const ::testing::TestParamInfo<Modulo>& i) { return std::string(i.param.extensao); });
