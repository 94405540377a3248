// Leaving a root-diameter field in "cgc" tests the tool tip radius of that
// wheel against the default root diameter of the field: the three messages,
// the radius reduced to the largest one with its data-box label, the largest
// radius left in gLimiteCalc2; other modules test nothing there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/pair/ToolTipRoot.h"
#include "core/state/ProgramState.h"
#include "support/NavigationRecording.h"
#include "support/Recording.h"
#include "support/SpurPair.h"
#include "support/StepScripts.h"

namespace zarv {
namespace {

// Spur pair 20 / 40, mn 2, a 60, no shift. With ka 1 the default root of
// wheel 1 is 120 - 1 - 84 = 35: the largest tip radius
// (pi / (2 tan 20°) - (40 - 35) / 2) / (1 / sin 20° - 1) = 0.94382.
struct CasoRootFieldRadius {
    const char* nome;
    const char* modulo;
    int roda;
    float ka;          // ka of the mating wheel (2 leaves no radius)
    float raio;        // radius in force
    bool segue;        // the handler went on
    std::vector<std::string> mensagens;
    float raioDepois;  // radius after the test
    const char* rotulo;  // label 12 / 13 of frmCGC ("" untouched)
};

const char* const kNaoGera = "Não é possível gerar esta geometria.";
const char* const kAltera = "O raio da ferramenta será alterado para atender o diâmetro de pé requerido.";
const char* const kNaoAlcanca = "Não é possível alcançar o diâmetro útil de pé.";

class RootFieldRadiusTest : public ::testing::TestWithParam<CasoRootFieldRadius> {};

TEST_P(RootFieldRadiusTest, MessagesAndWrites)
{
    const CasoRootFieldRadius& c = GetParam();
    test::TestEnvironment env;
    test::NavigationScope nav;
    test::spurPair(20, 2);
    gModulo = c.modulo;
    gGeo.gDistCentros = 60;
    gGeo.gRaioRef2 = 40;
    gGeo.gNumDentesVirtual1 = 20;
    gGeo.gNumDentesVirtual2 = 40;
    gPerfilRef.gKa1 = gPerfilRef.gKa2 = 1;
    (c.roda == 0 ? gPerfilRef.gKa2 : gPerfilRef.gKa1) = c.ka;
    float& raio = c.roda == 0 ? gPerfilRef.gRaioCrista1 : gPerfilRef.gRaioCrista2;
    raio = c.raio;
    EXPECT_EQ(dialogs::sTesteRaioAoSairDiamPe(c.roda), c.segue);
    std::vector<std::string> vistas;
    for (const auto& m : env.messages->shown) {
        vistas.push_back(m.text);
        EXPECT_EQ(m.title, "Zarvell Info");
        EXPECT_EQ(m.icon, platform::Icon::Information);
    }
    EXPECT_EQ(vistas, c.mensagens);
    EXPECT_NEAR(raio, c.raioDepois, 1e-5);
    EXPECT_EQ(nav.ctl("frmCGC", "lblCxDados", c.roda == 0 ? 12 : 13).caption, c.rotulo);
    EXPECT_TRUE(gDadosProjeto[154].empty() && gDadosProjeto[155].empty()) << "the slots wait for OK";
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RootFieldRadiusTest,
    ::testing::Values(
        CasoRootFieldRadius{"fits", "cgc", 0, 1, 0.5f, true, {}, 0.5f, ""},
        CasoRootFieldRadius{"equal_to_three_decimals", "cgc", 0, 1, 0.944f, true, {}, 0.944f, ""},
        CasoRootFieldRadius{"reduced", "cgc", 0, 1, 1.2f, true, {kAltera}, 0.94382f, "0.944"},
        CasoRootFieldRadius{"wheel_1_no_radius", "cgc", 0, 2, 0.5f, false, {kNaoGera}, 0.5f, ""},
        CasoRootFieldRadius{"wheel_2_reduced", "cgc", 1, 1, 1.2f, true, {kAltera}, 0.94382f, "0.944"},
        CasoRootFieldRadius{"wheel_2_no_radius", "cgc", 1, 2, 0.3f, true, {kNaoAlcanca, kAltera}, 0, "0.000"},
        CasoRootFieldRadius{"wheel_2_no_radius_none_in_force", "cgc", 1, 2, 0, true, {kNaoAlcanca}, 0, ""},
        CasoRootFieldRadius{"other_module", "ccc", 0, 1, 1.2f, true, {}, 1.2f, ""}),
    [](const auto& info) { return std::string(info.param.nome); });

// The walks' root step ("cgc"): the user leaves both fields before "&OK",
// so a radius the default root does not take is reduced before the typed
// roots are tested. Roots typed a millimetre above the defaults (36 and 76)
// take up to (pi / (2 tan 20°) - 2) / (1 / sin 20° - 1) = 1.2037, so the
// radii 1.2 in force pass "&OK" itself and are kept only at 0.94382.
TEST(RootFieldRadius, TheWalksRootStepReducesAsLeavingTheFieldsDoes)
{
    test::TestEnvironment env;
    test::NavigationScope nav;
    test::spurPair(20, 2);
    gModulo = "cgc";
    gGeo.gDistCentros = 60;
    gGeo.gRaioRef2 = 40;
    gGeo.gNumDentesVirtual1 = 20;
    gGeo.gNumDentesVirtual2 = 40;
    gPerfilRef.gKa1 = gPerfilRef.gKa2 = 1;
    gPerfilRef.gRaioCrista1 = gPerfilRef.gRaioCrista2 = 1.2f;
    test::roteiros::passoDiametrosPe().ok({36, 76}, {false, false});
    EXPECT_NEAR(gPerfilRef.gRaioCrista1, 0.94382f, 1e-5);
    EXPECT_NEAR(gPerfilRef.gRaioCrista2, 0.94382f, 1e-5);
    EXPECT_EQ(gGeo.gDiamPe1, 36);
    EXPECT_EQ(gGeo.gDiamPe2, 76);
}

TEST(RootFieldRadius, TheProfileFrameWritesSlot362)
{
    test::TestEnvironment env;
    gPerfilRef.gPerfilDedendum1 = 2;
    dialogs::sOkPerfilDedendum();
    EXPECT_EQ(gDadosProjeto[362], "2");
}

} // namespace
} // namespace zarv
