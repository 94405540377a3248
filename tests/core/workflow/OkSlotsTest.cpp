// The project slots an OK row names take the texts of its values; a slot of
// -1 is left alone.
#include <gtest/gtest.h>

#include "core/state/ProgramState.h"
#include "core/workflow/DialogFrame.h"
#include "support/Recording.h"

using namespace zarv;
using namespace zarv::dialogs;

TEST(OkRowSlots, OnlyTheRowsSlotsAreWritten)
{
    test::TestEnvironment env;
    const OkRow dois{"cgc", nullptr, "frmCGC", "cmdCGCAltera", 1, 2, 1, 131, 132, kNothing};
    const OkRow um{"cgc", nullptr, "frmA", "cmdAAltera", 1, -1, 1, 64, -1, kNothing};
    const OkRow nenhum{"tol", nullptr, nullptr, nullptr, -1, -1, -1, -1, -1, kNothing};
    for (int i : {64, 131, 132})
        gDadosProjeto[static_cast<std::size_t>(i)] = "-";
    sGravaSlotsOk(dois, "20", "40");
    EXPECT_EQ(gDadosProjeto[131], "20");
    EXPECT_EQ(gDadosProjeto[132], "40");
    sGravaSlotsOk(um, "61.5", "x");
    EXPECT_EQ(gDadosProjeto[64], "61.5");
    EXPECT_EQ(gDadosProjeto[132], "40");
    sGravaSlotsOk(nenhum, "a", "b");
    EXPECT_EQ(gDadosProjeto[64], "61.5");
    EXPECT_EQ(gDadosProjeto[131], "20");
}
