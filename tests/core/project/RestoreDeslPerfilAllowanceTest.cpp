// The profile shift's option 6 (x from the thickness and Asne) reopened: the
// allowance's OK runs again, so the program holds what it held before Save:
// Asne in µm, the reference diameter of the allowance box (350 mn / cos 45°)
// and the reference-diameter range chosen in it, which the file keeps. A file
// written before it kept the range opens with none chosen (11). The range,
// in the thickness module too, is held to those the OK can store.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "core/measurements/MeasurementBoxes.h"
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

    // Module 2, Asne 0.125 of series "c" with the range 4 chosen (one of the
    // ranges 1 to 5 its assistant leaves enabled), saved.
    std::string salva(const char* nome)
    {
        test::rodaDeEnsaio("DeslPerfil");
        gOpcoes.gOpcaoDesloc = 6;
        dialogs::sOkAfastamento(0.125f, "c", 4, dialogs::caixaAfastamento());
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
    EXPECT_EQ(gDadosTol.gSerieAfastamento, 4);
    EXPECT_EQ(gDadosProjeto[301], "4");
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

// The range is held to what the allowance's OK can store. At module 2 the
// assistant leaves ranges 1 to 5 enabled: 6 mn = 12 lies above range 0's
// upper bound 10, and 350 mn / cos 45° = 989.95 lies below range 6's lower
// bound 1000. A series comes only from the assistant, which selects a range:
// with one, the range is one of 1 to 5; without one, none (11). A thickness
// file may also be one written before the series was kept: its range opens
// without a series.
TEST(RestoreAllowanceRange, TheRangeIsOneTheAssistantLeftEnabled)
{
    struct Caso {
        const char* modulo;
        int opcao;
        const char* serie;
        int faixa;
        const char* recusa;  // the limits of the refusal; nullptr: it opens
    };
    const Caso casos[] = {
        {"DeslPerfil", 6, "c", 1, nullptr},
        {"DeslPerfil", 6, "c", 5, nullptr},
        {"DeslPerfil", 6, "c", 0, "deve ser um número inteiro entre 1 e 5"},
        {"DeslPerfil", 6, "c", 6, "deve ser um número inteiro entre 1 e 5"},
        {"DeslPerfil", 6, "c", 11, "deve ser um número inteiro entre 1 e 5"},
        {"DeslPerfil", 6, "", 11, nullptr},
        {"DeslPerfil", 6, "", 3, "deve ser um número inteiro entre 11 e 11"},
        {"Espes", 0, "c", 2, nullptr},
        {"Espes", 0, "c", 0, "deve ser um número inteiro entre 1 e 5"},
        {"Espes", 0, "c", 10, "deve ser um número inteiro entre 1 e 5"},
        {"Espes", 0, "c", 11, "deve ser um número inteiro entre 1 e 5"},
        {"Espes", 0, "", 11, nullptr},
        {"Espes", 0, "", 3, nullptr},
        {"Espes", 0, "", 0, "deve ser um número inteiro entre 1 e 5"},
    };
    test::TestEnvironment env;
    for (const Caso& c : casos) {
        const std::string nome = std::string(c.modulo) + " \"" + c.serie + "\" " + std::to_string(c.faixa);
        test::rodaDeEnsaio(c.modulo);
        gOpcoes.gOpcaoDesloc = static_cast<uint8_t>(c.opcao);
        gOpcoes.gOpcaoEspes = static_cast<uint8_t>(c.opcao);
        dialogs::sOkAfastamento(0.022f, c.serie, c.faixa, dialogs::caixaAfastamento());
        if (std::string(c.modulo) == "Espes")
            dialogs::sArmazenaTolerEsps(0.030f, 5);
        test::writeSlotsAsDialogs(c.modulo);
        const project::FileType* tipo = project::fileTypeOfModule(c.modulo);
        ASSERT_NE(tipo, nullptr);
        const std::string path =
            (std::filesystem::path(env.root) / (std::string("faixa.") + tipo->extension)).string();
        ASSERT_EQ(project::saveProjectFile(path, gModulo).status, project::SaveStatus::Ok) << nome;
        const project::OpenResult r = project::prepareOpen(path);
        if (!c.recusa) {
            EXPECT_EQ(r.status, project::OpenStatus::Ok) << nome << ": " << r.motivo;
            continue;
        }
        EXPECT_EQ(r.status, project::OpenStatus::ValuesRefused) << nome;
        const auto at = std::find(tipo->records.rbegin(), tipo->records.rend(), 301);
        const std::string registro = "o registro " + std::to_string(tipo->records.rend() - at) + " (";
        EXPECT_NE(r.motivo.find(registro), std::string::npos) << nome << ": " << r.motivo;
        EXPECT_NE(r.motivo.find(c.recusa), std::string::npos) << nome << ": " << r.motivo;
    }
}
