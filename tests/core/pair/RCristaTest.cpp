// The tool tip radius dialog: its upper limit (a standard rack's full radius,
// or the hob data in "Inv"), the suggestion, and the OK of module "Des",
// which stores the radius and the protuberance flag and draws the tooth.
#include <gtest/gtest.h>

#include "core/pair/RCrista.h"
#include "core/drawing/ToothDrawing.h"
#include "core/state/ProgramState.h"
#include "support/NavigationRecording.h"
#include "support/Recording.h"
#include "support/SpurPair.h"

namespace zarv {
namespace {

class RCrista : public ::testing::Test {
protected:
    test::TestEnvironment env;
    test::NavigationScope nav;
    void SetUp() override
    {
        // mn 2, 20 degrees, spur, z1 20, df1 35, x1 0.
        test::spurPair(20, 2);
        gGeo.gDiamPe1 = 35;
        gModulo = "Des";
    }
};

TEST_F(RCrista, LimitAndSuggestion)
{
    EXPECT_NEAR(dialogs::fLimiteRCrista(), 0.94382, 1e-5);
    EXPECT_NEAR(dialogs::fSugestaoRCrista(0.94382), 0.4, 1e-6);
    EXPECT_NEAR(dialogs::fSugestaoRCrista(0.3), 0.3, 1e-9) << "never above the limit";
    // A negative limit (a root deep below the rack) is 0.
    gGeo.gDiamPe1 = 20;
    EXPECT_EQ(dialogs::fLimiteRCrista(), 0);
    // "Inv", plain tool profile: (w - hc tan a0) / tan((pi/2 - a0)/2).
    gModulo = "Inv";
    gDadosInv.gTipoPerfilFerr = 1;
    gDadosInv.gEspessuraFerr = 3.1415927f;
    gDadosInv.gAltCabCar = 2.5f;
    gPerfilRef.gAnguloPressaoFerr = test::radians(20);
    const double a0 = 20 * test::kPiLiteral / 180;
    EXPECT_NEAR(dialogs::fLimiteRCrista(), (1.5707963 - 2.5 * std::tan(a0)) / std::tan((test::kPiLiteral / 2 - a0) / 2),
                1e-5);
}

TEST_F(RCrista, OkOfTheDrawingModuleStoresAndDraws)
{
    test::RecordingSurface tela;
    nav.windows().built.insert(kFrmDesenhoFA);
    nav.windows().pictures[std::string(kFrmDesenhoFA) + "." + kPicDesenho] = &tela;
    auto& g = gGeo;
    g.gDiamCabeca1 = 44;
    g.gDiamUtilCab1 = 43.6f;
    g.gAngCabeca1 = 45;
    gPerfilRef.gAnguloPressaoFerr = g.gAnguloPressao;
    gPerfilRef.gAnguloFerr1 = gPerfilRef.gAnguloFerr2 = g.gAnguloPressao;
    g.gDiamPe1 = 35;
    dialogs::sOkRCrista(0, true);
    EXPECT_FLOAT_EQ(gPerfilRef.gRaioCrista1, 1e-5f) << "a radius of 0 is stored as 1e-5";
    EXPECT_EQ(gDadosProjeto[302], "True");
    EXPECT_EQ(gDadosDes.gProtuberanciaDes, -1);
    EXPECT_EQ(nav.ctl("frmDes", "lblCxDados", 9).caption, "0.000");
    EXPECT_TRUE(nav.ctl("frmDes", "cmdDesAltera", 9).enabled);
    EXPECT_FALSE(tela.entries("line").empty()) << "the tooth is drawn";
    dialogs::sOkRCrista(0.4, false);
    EXPECT_EQ(gDadosProjeto[302], "False");
    EXPECT_EQ(gDadosProjeto[154], "0.4");
}

} // namespace
} // namespace zarv
