#include <gtest/gtest.h>

#include "core/drawing/DxfSurface.h"
#include "core/state/ProgramState.h"

using namespace zarv;

TEST(DxfSurface, LinesAndArcsBecomeEntitiesOfTheLineBuffer)
{
    resetProgramState();
    DxfSurface dxf;
    dxf.line(0, 0, 10, 5);
    dxf.arc(1, 2, 3, 0, 3.141592654 / 2);
    ASSERT_EQ(gLinhasDxf.size(), 26u);
    EXPECT_EQ(gLinhasDxf[0], "0");
    EXPECT_EQ(gLinhasDxf[1], "LINE");
    EXPECT_EQ(gLinhasDxf[9], "10.000000");
    EXPECT_EQ(gLinhasDxf[13], "ARC");
    EXPECT_EQ(gLinhasDxf[23], "0.000000");
    EXPECT_EQ(gLinhasDxf[25], "90.000000");
    dxf.clear();
    EXPECT_TRUE(gLinhasDxf.empty());
}
