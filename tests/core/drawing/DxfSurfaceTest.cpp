/*
 * Checks that the drawing surface turns a line and an arc into adjacent entities of the global
 * line buffer, and that closing and clearing it leave the expected lines.
 */
#include <gtest/gtest.h>

#include "core/drawing/DxfSurface.h"
#include "core/state/ProgramState.h"

using namespace zarv;

TEST(DxfSurface, LinesAndArcsBecomeEntitiesOfTheLineBuffer)
{
    resetProgramState();
    DxfSurface dxf("Perfil");
    dxf.line(0, 0, 10, 5);
    dxf.arc(1, 2, 3, 0, 3.141592654 / 2);
    // Header to index 4, then 14 lines for LINE and 16 for ARC.
    EXPECT_EQ(dxf.proximaLinha(), 5 + 14 + 16);
    EXPECT_EQ(gLinhasDxf[1], "   0");
    EXPECT_EQ(gLinhasDxf[5], "  0");
    EXPECT_EQ(gLinhasDxf[6], "LINE");
    EXPECT_EQ(gLinhasDxf[8], "Perfil");
    EXPECT_EQ(gLinhasDxf[16], "10");
    EXPECT_EQ(gLinhasDxf[20], "ARC");
    EXPECT_EQ(gLinhasDxf[30], "3");
    EXPECT_EQ(gLinhasDxf[32], "0");
    EXPECT_EQ(gLinhasDxf[34], "90");
    EXPECT_EQ(dxf.fecha(), 35 + 3);
    EXPECT_EQ(gLinhasDxf[38], "EOF");
    dxf.clear();
    EXPECT_EQ(dxf.proximaLinha(), 5);
    EXPECT_EQ(gLinhasDxf.size(), 5u);
}
