// What the tool window writes into the program-wide values through the core:
// "Uma entrada" and its activation bring the tool back to one start.
#include <gtest/gtest.h>

#include "core/drawing/ToolWindow.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"

using namespace zarv;

TEST(ToolWindowWrites, OneStart)
{
    test::TestEnvironment env;
    resetProgramState();
    gPerfilRef.gEntradasFerramenta = 4;
    sUmaEntradaFerramenta();
    EXPECT_EQ(gPerfilRef.gEntradasFerramenta, 1);
}
