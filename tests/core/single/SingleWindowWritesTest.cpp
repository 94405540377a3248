// What the windows of the single-quantity modules write into the program-wide
// values through the core: the ISO class of the result window's combo and of
// the centre-distance configuration's list.
#include <gtest/gtest.h>

#include "core/single/ModuleConfig.h"
#include "core/single/ResultGeral.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"

using namespace zarv;

TEST(ResultGeralWrites, IsoClassChosenInTheCombo)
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

TEST(ResultGeralWrites, IsoClassClickedInTheCentreDistanceList)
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
