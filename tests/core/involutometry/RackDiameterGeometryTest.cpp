// The last step of the rack and pinion, the diameter of the rack: its OK runs
// the pair geometry; a geometry that cannot be completed takes the pair back
// to its tooth-height step instead of leaving the box as if it were done.
#include <gtest/gtest.h>

#include "core/involutometry/InvSteps.h"
#include "core/math/PairGeometryFixture.h"
#include "core/pair/PinhaoCremalheiraHelicoidal.h"
#include "core/state/ProgramState.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/Routers.h"
#include "support/NavigationRecording.h"
#include "support/Recording.h"

using namespace zarv;
using involutometry::Membro;

namespace {

class RackDiameterGeometry : public ::testing::Test {
protected:
    test::TestEnvironment env;
    test::NavigationScope nav;

    void SetUp() override
    {
        workflow::registerStepRouters();
        test::carregaPinhaoCremalheiraHelicoidal();
        // Tip data of the imaginary plane only: the chamfer solve of this pinion fails.
        gEntCap.gLarguraContato = 100;
        gGeo.gDiamUtilCab1 = 44;
        gGeo.gDiamUtilCabAux = 3.5f;
        gGeo.gDiamPeAux = -2.5f;
        gDadosTol.gQualidade = 8;
        gPerfilRef.gAngChanfro = 1.2f;
        // The box as the steps before left it: every row filled, every button enabled.
        for (int i = 0; i <= 19; ++i)
            nav.ctl("frmJDR6", "lblCxDados", i).caption = "1.000";
        for (int b = 0; b <= 13; ++b)
            nav.ctl("frmJDR6", "cmdJDRAltera", b).enabled = true;
        workflow::mainFrame().setMenuEnabled("mdiArqSalvar", true);
    }

    bool mostrada(const std::string& w)
    {
        for (const auto& s : nav.shown())
            if (s == w || s == "show " + w) return true;
        return false;
    }
};

TEST_F(RackDiameterGeometry, AFailedGeometryGoesBackToTheToothHeightStep)
{
    const auto ok = involutometry::sOkMembro(Membro::AltCabCar, 34);
    ASSERT_NE(ok.depois, nullptr);
    nav.clear();
    ok.depois();
    ASSERT_FALSE(env.messages->shown.empty()) << "the geometry says why it stopped";
    EXPECT_FALSE(nav.ctl("frmSelecaoRes", "optResGeo").selected) << "no sheet of failed values";
    EXPECT_FALSE(workflow::mainFrame().menuEnabled("mdiArqSalvar"));
    for (int i = 8; i <= 19; ++i)
        EXPECT_EQ(nav.ctl("frmJDR6", "lblCxDados", i).caption, "") << i;
    for (int b = 7; b <= 13; ++b)
        EXPECT_FALSE(nav.ctl("frmJDR6", "cmdJDRAltera", b).enabled) << b;
    EXPECT_EQ(nav.ctl("frmJDR6", "lblCxDados", 7).caption, "1.000") << "the rows before the tooth height stay";
    EXPECT_TRUE(nav.ctl("frmJDR6", "cmdJDRAltera", 6).enabled);
    EXPECT_TRUE(mostrada("frmFatorKa")) << "step 7 of the rack and pinion is asked again";
}

} // namespace
