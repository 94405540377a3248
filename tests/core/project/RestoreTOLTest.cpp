// The tooth-tolerance module through a ".tol" file: saved, the program started
// afresh, opened, and its data box, status panels and deviations rebuilt.
#include <filesystem>
#include <map>
#include <string>

#include "core/project/ProjectFile.h"
#include "core/project/ProjectFilesHook.h"
#include "core/project/RestoreFrame.h"
#include "core/tolerances/GearDeviations.h"
#include "core/workflow/InputUtilities.h"
#include "support/NavigationRecording.h"
#include "support/ProjectSlots.h"
#include "support/ProjectShellFixture.h"
#include "support/RecordRefusals.h"

using namespace zarv;

namespace {

class RestoreTOL : public test::ProjectShellTest {
protected:
    test::ControlModel& label(int i) { return nav.host().ctl("frmTOL", "lblCxDados", i); }
    test::ControlModel& button(int i) { return nav.host().ctl("frmTOL", "cmdTOLAltera", i); }

    void enterWheel()
    {
        gModulo = "tol";
        gPastas.gSetupTOL = {"2", "1", "3"};
        gGeo.gNumDentes1 = 20;
        gGeo.gAnguloPressao = static_cast<float>(20 * 3.141592654 / 180);
        gGeo.gModuloNormal = 2;
        gGeo.gAnguloHelice = 0;
        gGeo.gDiamUtilPe1 = 38;
        gGeo.gDiamUtilCab1 = 44;
        gGeo.gLargura1 = 33.3f;
        gDadosTol.gQualidade = 7;
        gUnidAng.gUnidAngPressao = 2;
        gUnidAng.gUnidAngHelice = 2;
        test::writeSlotsAsDialogs("tol");
    }
};

TEST_F(RestoreTOL, SavedClosedAndReopened)
{
    enterWheel();
    gGeo.gDiamRef1 = 40;
    for (int i = 0; i <= 17; ++i) sCalculaDesvio(i, 7);
    const float ff = gDadosTol.gDesvioFormaPerfil1, fp = gDadosTol.gErroPassoTotal1;

    frame().setFileName(placeholder("tol"));
    workflow::sHabilitaSalvar();
    const std::string path = (std::filesystem::path(env.root) / "roda.tol").string();
    env.files->answers = {path};
    click(4);
    ASSERT_TRUE(std::filesystem::exists(path));

    resetProgramState();
    frame().reset();
    env.messages->shown.clear();
    env.files->answers = {path};
    click(3);

    EXPECT_TRUE(env.messages->shown.empty()) << env.messages->shown[0].text;
    EXPECT_EQ(gModulo, "tol");
    EXPECT_TRUE(frame().buttonPressed(29));
    const std::vector<std::string> labels{"Barra de Status", "20", "0.349066", "2.000", "0.000000",
                                          "38.0", "44.0", "33.3", "7"};
    for (int i = 0; i <= 8; ++i)
        EXPECT_EQ(label(i).caption, labels[static_cast<std::size_t>(i)]) << "label " << i;
    EXPECT_EQ(button(2).caption, "Angulo de perfil normal (rad)");
    EXPECT_EQ(button(4).caption, "Angulo de hélice (rad)");
    for (int b = 0; b <= 7; ++b) EXPECT_TRUE(button(b).enabled) << b;
    EXPECT_EQ(frame().panel(1).text, " Grupo de Função: N ");
    EXPECT_EQ(frame().panel(2).text, " Grupo de Ensaio: B ");
    EXPECT_EQ(frame().panel(3).text, " Qualidade da roda Master: 3 ");
    EXPECT_FLOAT_EQ(gGeo.gDiamRef1, 40);
    EXPECT_FLOAT_EQ(gGeo.gLarguraDentado, 33.3f);
    EXPECT_FLOAT_EQ(gDadosAjuste.gDistMancais, 40.0f);  // 1.2 x 33.3 to one decimal
    EXPECT_EQ(gEntCap.gTemperaturaRodas, 50);
    EXPECT_EQ(gDadosTol.gGrupoEnsaio, 1);
    EXPECT_EQ(gDadosTol.gDesvioFormaPerfil1, ff);
    EXPECT_EQ(gDadosTol.gErroPassoTotal1, fp);
    EXPECT_TRUE(shown("frmResTol"));

    // The result window enables Save on its activation; the file is unchanged,
    // so starting another module asks nothing.
    workflow::sHabilitaSalvar();
    click(11);
    EXPECT_TRUE(env.messages->shown.empty());
    EXPECT_EQ(gModulo, "cgc");
}

TEST_F(RestoreTOL, OutOfRangeTestGroupTakesItsDefault)
{
    enterWheel();
    gPastas.gSetupTOL[1] = "1000";  // slot 249
    ASSERT_TRUE(project::restoreModule("tol"));
    EXPECT_EQ(gDadosTol.gGrupoEnsaio, 1);
}

TEST_F(RestoreTOL, BeyondTheTablesShowsItsMessageAndNoResult)
{
    enterWheel();
    gGeo.gModuloNormal = 80;
    ASSERT_TRUE(project::restoreModule("tol"));
    ASSERT_EQ(env.messages->shown.size(), 1u);
    EXPECT_FALSE(shown("frmResTol"));
}

// Each value of the steps after the angles within the box its dialog shows
// for the file's values before it. The wheel of z 20, mn 2, 20 degrees, spur:
// the module box takes 0.2 to 70; the start of the inspection from the base
// diameter 40 cos 20° = 37.588, shown 37.6, to 2 (20 + 4) = 48.0; from a start
// of 38 the end from 38 + 2 x 2 = 42.000 to the pointed tip 47.863 of the
// wheel shifted by (19 - 20 + 2.5) / 2 = 0.75; the face width 1 to 1000; the
// quality 3 to 12. A file beyond one of them is refused naming its record
// (".tol": 4 the module, 8 the start, 9 the end, 10 the width, 11 the
// quality); within, it opens.
TEST_F(RestoreTOL, EachStepsValueIsHeldToItsBoxOnOpening)
{
    using Mudancas = std::map<int, std::string>;
    struct Caso {
        Mudancas mudancas;
        std::size_t registro;  // 0: opens
    };
    const Caso casos[] = {
        {{{57, "37.6"}}, 0},
        {{{57, "37.55"}}, 8},
        {{{57, "48"}, {53, "52"}}, 0},
        {{{57, "48.05"}}, 8},
        {{{53, "42"}}, 0},
        {{{53, "41.99"}}, 9},
        {{{53, "47.863"}}, 0},
        {{{53, "47.864"}}, 9},
        {{{104, "1"}}, 0},
        {{{104, "0.999"}}, 10},
        {{{104, "1000"}}, 0},
        {{{104, "1000.5"}}, 10},
        {{{145, "3"}}, 0},
        {{{145, "2"}}, 11},
        {{{145, "12"}}, 0},
        {{{145, "13"}}, 11},
        {{{145, "7.5"}}, 11},
        {{{118, "0.199"}}, 4},
        // A low pressure angle's tall pointed tip: z 2000, mn 1, 12 degrees,
        // a start of 2004 (a shift of 3.25) lets the end box offer above
        // (z + 12) mn = 2012, up to its pointed tip 2013.001.
        {{{131, "2000"}, {118, "1"}, {17, "0.2094395"}, {57, "2004"}, {53, "2013.001"}}, 0},
        {{{131, "2000"}, {118, "1"}, {17, "0.2094395"}, {57, "2004"}, {53, "2013.002"}}, 9},
    };
    const std::string path = (std::filesystem::path(env.root) / "roda.tol").string();
    for (const Caso& c : casos) {
        std::string nome;
        for (const auto& [slot, texto] : c.mudancas)
            nome += std::to_string(slot) + " = " + texto + " ";
        resetProgramState();
        enterWheel();
        for (const auto& [slot, texto] : c.mudancas)
            gDadosProjeto[static_cast<std::size_t>(slot)] = texto;
        ASSERT_EQ(project::saveProjectFile(path, "tol").status, project::SaveStatus::Ok);
        const project::OpenResult r = project::prepareOpen(path);
        if (c.registro == 0) {
            EXPECT_EQ(r.status, project::OpenStatus::Ok) << nome << r.motivo;
            continue;
        }
        EXPECT_EQ(r.status, project::OpenStatus::ValuesRefused) << nome;
        EXPECT_EQ(test::registroNomeado(r.motivo), c.registro) << nome << r.motivo;
    }
}

} // namespace
