// The tooth-tolerance module through a ".tol" file: saved, the program started
// afresh, opened, and its data box, status panels and deviations rebuilt.
#include <filesystem>

#include "core/project/ProjectFilesHook.h"
#include "core/project/RestoreFrame.h"
#include "core/tolerances/GearDeviations.h"
#include "core/workflow/InputUtilities.h"
#include "support/NavigationRecording.h"
#include "support/ProjectSlots.h"
#include "support/ProjectShellFixture.h"

using namespace zarv;
namespace fs = std::filesystem;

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
    const std::string path = (fs::path(env.root) / "roda.tol").string();
    env.files->answers = {path};
    click(4);
    ASSERT_TRUE(fs::exists(path));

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

} // namespace
