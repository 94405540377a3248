// A geometric analysis whose pair geometry ends early (the root dimension of
// wheel 2 too small for a full root radius): the option is shown in the data
// box and the analysis goes back to the step of that measurement, whether the
// run came from the table's OK or from an opened file.
#include <gtest/gtest.h>

#include <cmath>

#include "core/analysis/AnalysisTable.h"
#include "core/math/PairGeometryFixture.h"
#include "core/project/RestoreAGM.h"
#include "core/state/ProgramState.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/Routers.h"
#include "support/NavigationRecording.h"
#include "support/Recording.h"

using namespace zarv;

namespace {

class AnalysisGeometryExits : public ::testing::Test {
protected:
    test::TestEnvironment env;
    test::NavigationScope nav;

    void SetUp() override
    {
        workflow::registerStepRouters();
        // The helical pair of the geometry tests, analysed on both wheels with the
        // full-root-radius option, its dimensions as measured (z2 = 41 is odd).
        test::carregaParHelicoidal();
        auto& g = gGeo;
        gModulo = "agm";
        gOpcoes.gOpcaoAGM = 1;
        gPastas.gSetupAGM = {"0", "0", "0", "0", "0", "0", "1"};
        g.gAnguloHeliceAGM = g.gAnguloHelice;
        const double impar = std::cos(3.141592654 / 2 / 41);
        g.gDimCristas = g.gDiamCabeca1;
        g.gDimRaizes1 = g.gDiamPe1;
        g.gDimCristas2 = static_cast<float>(g.gDiamCabeca2 * impar);
        // A root dimension this small leaves no room for a full root radius on wheel 2.
        g.gDimRaizes2 = static_cast<float>((41 * 3 / std::cos(15 * test::kGrau) - 14) * impar);
        g.gEspCab1 = 1.2f;
        g.gEspCab2 = 1.6f;
        g.gLargura1 = 30;
        // The box as the steps before left it.
        for (int i = 0; i <= 18; ++i)
            nav.ctl("frmAGM", "lblCxDados", i).caption = "1.000";
        nav.ctl("frmAGM", "fraComplemento").visible = false;
        workflow::mainFrame().setMenuEnabled("mdiArqSalvar", true);
    }

    bool mostrada(const std::string& w)
    {
        for (const auto& s : nav.shown())
            if (s == w || s == "show " + w) return true;
        return false;
    }
};

TEST_F(AnalysisGeometryExits, AnOpenedFileWithTooSmallARootDimensionAsksItAgain)
{
    nav.clear();
    analysis::sRestauraAGM();
    ASSERT_FALSE(env.messages->shown.empty());
    EXPECT_EQ(env.messages->shown.back().text,
              "A dimensão sobre raízes da roda 2 é muito pequena, embora dentro dos limites.");
    EXPECT_EQ(gEstado.gErroGeometria, -1);
    EXPECT_TRUE(mostrada("frmDimRaizes")) << "step 14 of the analysis is asked again";
    EXPECT_FALSE(nav.ctl("frmAGM", "cmdAGMAltera", 14).enabled);
    EXPECT_EQ(nav.ctl("frmAGM", "lblCxDados", 17).caption, "");
    EXPECT_EQ(nav.ctl("frmAGM", "lblCxDados", 18).caption, "");
    EXPECT_NE(nav.ctl("frmAGM", "lblCxDados", 16).caption, "") << "the rows before it stay";
    EXPECT_FALSE(nav.ctl("frmSelecaoRes", "optResGeo").selected);
    EXPECT_FALSE(workflow::mainFrame().menuEnabled("mdiArqSalvar"));
    // The option of the file is shown before the run ends.
    EXPECT_TRUE(nav.ctl("frmAGM", "fraComplemento").visible);
    EXPECT_EQ(nav.ctl("frmAGM", "lblOpSelec", 0).caption, "Módulo normal");
    EXPECT_EQ(nav.ctl("frmAGM", "lblOpcSelecionada", 0).caption, "3.000");
}

} // namespace
