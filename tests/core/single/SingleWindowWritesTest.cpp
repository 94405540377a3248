// What the windows of the single-quantity modules write into the program-wide
// values through the core: the ISO class of the result window's combo and of
// the centre-distance configuration's list, the angle menu's choice.
#include <gtest/gtest.h>

#include "core/single/AngleMenu.h"
#include "core/single/ModuleConfig.h"
#include "core/single/ResultGeral.h"
#include "core/state/ProgramState.h"
#include "support/NavigationRecording.h"
#include "support/Recording.h"

using namespace zarv;

TEST(SingleWindowWrites, IsoClassChosenInTheCombo)
{
    test::TestEnvironment env;
    resetProgramState();
    const std::pair<const char*, int> casos[] = {{"05", 5}, {"07", 7}, {"11", 11}};
    for (const auto& [texto, classe] : casos) {
        results::sEscolheClasseIso(texto);
        EXPECT_EQ(gDadosTol.gClasseIso, classe) << texto;
        EXPECT_EQ(gDadosProjeto[299], std::to_string(classe));
    }
}

TEST(SingleWindowWrites, IsoClassClickedInTheCentreDistanceList)
{
    test::TestEnvironment env;
    resetProgramState();
    gDadosTol.gClasseIso = 7;
    gDadosProjeto[299] = "7";
    modules::sEscolheClasseAa(9);
    EXPECT_EQ(gDadosTol.gClasseIso, 9);
    EXPECT_EQ(gDadosProjeto[299], "7");  // the slot is the OK's
    modules::sEscolheClasseAa(0);  // not a class: unchanged
    EXPECT_EQ(gDadosTol.gClasseIso, 9);
}

TEST(SingleWindowWrites, AngleMenuPreviewAndOk)
{
    test::TestEnvironment env;
    test::NavigationScope nav;
    resetProgramState();
    gOpcoes.gOpcaoAngulos = 2;
    // Choosing shows the option's steps and keeps the stored option.
    modules::sMostraPassosAngulos(5);
    EXPECT_EQ(gOpcoes.gOpcaoAngulos, 2);
    EXPECT_EQ(gDadosProjeto[16], "");

    nav.ctl("frmAng", "lblCxDados", 4).caption = "20.000";
    const int passo = modules::sOkAngFuncao(5);
    EXPECT_EQ(passo, dialogs::angleMenuOption(5)->nextStep);
    EXPECT_EQ(gOpcoes.gOpcaoAngulos, 5);
    EXPECT_EQ(gDadosProjeto[16], "5");
    EXPECT_EQ(nav.ctl("frmAng", "lblCxDados", 0).caption, "Barra de Status");
    EXPECT_EQ(nav.ctl("frmAng", "lblCxDados", 4).caption, "");
    EXPECT_TRUE(nav.ctl("frmAng", "cmdAngAltera", 0).enabled);
    EXPECT_FALSE(nav.ctl("frmAng", "cmdAngAltera", 6).enabled);
}
