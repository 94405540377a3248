// The OK of the angle module's menu: every option stores itself (the option,
// slot 16), empties the data box down to its first row and names the step
// that the option opens next.
#include <gtest/gtest.h>

#include "core/single/AngleMenu.h"
#include "core/single/ModuleConfig.h"
#include "core/state/ProgramState.h"
#include "support/NavigationRecording.h"
#include "support/Recording.h"

using namespace zarv;

TEST(AngleMenuOk, EveryOptionStoresItselfAndEmptiesTheBox)
{
    for (const dialogs::AngleMenuOption& o : dialogs::kAngleMenu) {
        test::TestEnvironment env;
        test::NavigationScope nav;
        gModulo = "Ang";
        EXPECT_EQ(modules::sOkAngFuncao(o.option), o.nextStep) << o.text;
        EXPECT_EQ(gOpcoes.gOpcaoAngulos, o.option) << o.text;
        EXPECT_EQ(gDadosProjeto[16], std::to_string(o.option)) << o.text;
        EXPECT_EQ(nav.ctl("frmAng", "lblCxDados", 0).caption, "Barra de Status");
        EXPECT_EQ(nav.ctl("frmAng", "lblCxDados", 8).caption, "");
        EXPECT_TRUE(nav.ctl("frmAng", "cmdAngAltera", 0).enabled);
        EXPECT_FALSE(nav.ctl("frmAng", "cmdAngAltera", 6).enabled);
    }
}
