// What the common result window writes into the program-wide values through
// the core: the ISO class chosen in its combo.
#include <gtest/gtest.h>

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
