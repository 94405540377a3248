// The limit pattern of the involute profile: geometry, drawing, choices of the
// pattern window and the DXF drawing read back from its file.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/drawing/DxfBuffer.h"
#include "core/platform/Files.h"
#include "core/state/ProgramState.h"
#include "core/tolerances/InvolutePattern.h"
#include "support/Recording.h"

using namespace zarv;

namespace {

struct Padrao : ::testing::Test {
    test::TestEnvironment env;
    // rb = 0: the roll length is the radius; dNf 0 and dNa 100 give H = 50 at sy = 1.
    RodaPadrao roda{0, 0, 100, 0, 0.010f};
    void SetUp() override
    {
        gModulo = "cgc";
        gDadosTol.gEscalaPadraoX = 500;
        gDadosTol.gEscalaPadraoY = 1;
        gDadosTol.gCaPadraoEv = 0;
        gDadosTol.gPadraoEvAtual = 0;
    }
};

TEST_F(Padrao, StraightBandGeometryAndWideChart)
{
    auto g = fGeometriaPadrao(roda, 0, 500, 1);
    ASSERT_TRUE(g);
    EXPECT_FLOAT_EQ(g->H, 50);
    EXPECT_FLOAT_EQ(g->X[0], 10);
    EXPECT_FLOAT_EQ(g->X[1], 15);
    EXPECT_FLOAT_EQ(g->top - g->base, 70);
    EXPECT_FLOAT_EQ(g->X[4], 70);

    // H = 10 and sx Ff = 20: 1.7 X3 exceeds 1.4 H, the chart widens to 3.4 X3 - 1.4 H.
    g = fGeometriaPadrao({0, 0, 20, 0, 0.04f}, 0, 500, 1);
    ASSERT_TRUE(g);
    EXPECT_FLOAT_EQ(g->X[3], 22);
    EXPECT_NEAR(g->X[4], 60.8, 1e-4);

    EXPECT_FALSE(fGeometriaPadrao(roda, 0, 500, 0));              // vertical factor not set
    EXPECT_FALSE(fGeometriaPadrao({50, 0, 50, 0, 0.01f}, 0, 500, 1));  // no active profile
}

TEST_F(Padrao, DrawsTheZoneMarksAndLevels)
{
    test::RecordingSurface s;
    const auto v = sDesenhaPadraoEv(s, roda, false);
    ASSERT_TRUE(v.desenhado);
    ASSERT_EQ(v.marcas.size(), 2u);
    EXPECT_EQ(v.marcas[0].first, "0.000");
    EXPECT_EQ(v.marcas[1].first, "0.010");
    ASSERT_EQ(v.niveis.size(), 3u);
    EXPECT_EQ(v.niveis[0].legenda, "Las");
    EXPECT_EQ(v.niveis[1].legenda, "Lai");
    EXPECT_EQ(v.niveis[2].legenda, "Lfs");
    EXPECT_EQ(v.cabecalhoRaio, "Raio");
    // Grey frame first, then the zone in the background colour, then 6 outline
    // lines, 2 verticals and 3 level lines in black.
    const auto fills = s.entries("fill");
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0].substr(0, 11), "fill 646464");
    EXPECT_EQ(fills[1].substr(0, 11), "fill 00C8FF");
    EXPECT_EQ(s.entries("line").size(), 11u);
    EXPECT_EQ(gDadosProjeto[355], " 50");  // the tip radius, written with its sign blank

    // Kind 7 (none): cleared and recoloured, nothing else.
    gDadosTol.gPadraoEvAtual = 7;
    test::RecordingSurface s7;
    const auto v7 = sDesenhaPadraoEv(s7, roda, false);
    EXPECT_FALSE(v7.desenhado);
    EXPECT_TRUE(s7.entries("line").empty());
}

TEST_F(Padrao, ScaleTablesAndChoices)
{
    sEscalaXPadraoEv(4);
    EXPECT_EQ(gDadosTol.gEscalaPadraoX, 500);  // outside the table: unchanged
    sEscalaXPadraoEv(3);
    EXPECT_EQ(gDadosTol.gEscalaPadraoX, 1000);
    sEscalaYPadraoEv(3);
    EXPECT_FLOAT_EQ(gDadosTol.gEscalaPadraoY, 0.33333334f);
    sEscalaYPadraoEv(11);
    EXPECT_FLOAT_EQ(gDadosTol.gEscalaPadraoY, 0.33333334f);

    const auto a0r1 = *fPadroesDoArranjo(0, 1);
    const auto a0r2 = *fPadroesDoArranjo(0, 2);
    EXPECT_EQ(a0r1, (std::array<bool, 7>{false, true, false, false, true, false, false}));
    EXPECT_EQ(a0r2, (std::array<bool, 7>{true, false, false, false, false, true, true}));
    EXPECT_FALSE(fPadroesDoArranjo(7, 1));
    EXPECT_EQ(*fPadraoDoArranjo(3, 1), 2);
    EXPECT_EQ(*fPadraoDoArranjo(3, 2), 0);
    EXPECT_FLOAT_EQ(fCaDoPadrao(10, 2), 20);
    EXPECT_FLOAT_EQ(fCaDoPadrao(10, 4), 5);
    EXPECT_FLOAT_EQ(fCaDoPadrao(10, 6), 10);
    EXPECT_EQ(fPosicaoXPadrao(4), 3);
    EXPECT_EQ(fPosicaoXPadrao(11), 1);
    EXPECT_EQ(fPosicaoYPadrao(0.4f, 7), 9);
    EXPECT_EQ(fPosicaoYPadrao(2, 9), 8);
    // Stored slider positions from a file are kept within their ranges.
    EXPECT_EQ(fPosicaoGuardada("7", 1, 10, 5), 7);
    EXPECT_EQ(fPosicaoGuardada("12", 1, 10, 5), 5);
    EXPECT_EQ(fPosicaoGuardada("-3", 1, 3, 2), 2);
    EXPECT_EQ(fPosicaoGuardada("", 1, 3, 2), 2);
}

TEST_F(Padrao, VerticalScaleCheck)
{
    gGeo.gDiamUtilPe1 = 0;
    gGeo.gRaioBase1 = 0;
    gGeo.gDiamUtilCab1 = 920;  // H = 460 at sy = 1: accepted
    EXPECT_EQ(fVerificaEscalaY(1), 0);
    gGeo.gDiamUtilCab1 = 920.2f;
    EXPECT_EQ(fVerificaEscalaY(1), 1);
    gGeo.gDiamUtilCab1 = 9.8f;
    EXPECT_EQ(fVerificaEscalaY(1), -1);
}

TEST_F(Padrao, DxfFileReadBack)
{
    gGeo.gDiamUtilPe1 = 0;
    gGeo.gRaioBase1 = 0;
    gGeo.gDiamUtilCab1 = 100;
    gDadosTol.gFf1 = 0.01f;
    // The degenerate chart (no base circle, no root form circle) has one
    // line of no length, written like the others: pattern 0 keeps its six lines.
    const int ultima = fMontaDxfPadrao(fRodaPadrao(1));
    ASSERT_EQ(ultima, 92);
    const std::string caminho = platform::joinPath(gPastas.gPastaSetup, "padrao.dxf");
    ASSERT_TRUE(fGravaDxf(caminho, ultima));
    std::ifstream f(caminho, std::ios::binary);
    std::stringstream conteudo;
    conteudo << f.rdbuf();
    const auto linhas = *platform::readLines(caminho);
    ASSERT_EQ(linhas.size(), 92u);
    EXPECT_EQ(linhas[0], "   0");
    EXPECT_EQ(linhas[3], "ENTITIES");
    EXPECT_EQ(linhas[91], "EOF");
    int entidades = 0;
    for (std::size_t i = 0; i + 1 < linhas.size(); i += 2)
        if (linhas[i] == "  0" && linhas[i + 1] == "LINE") {
            ++entidades;
            EXPECT_EQ(linhas[i + 3], "A");
        }
    EXPECT_EQ(entidades, 6);
    EXPECT_EQ(linhas[4 + 7], "70");   // first line from (X4, Y0)
    EXPECT_NE(conteudo.str().find("\r\n"), std::string::npos);

    // A longer pattern, then a shorter one: only the shorter one's lines are written.
    gDadosTol.gPadraoEvAtual = 2;
    EXPECT_EQ(fMontaDxfPadrao(fRodaPadrao(1)), 148);
    gDadosTol.gPadraoEvAtual = 5;
    EXPECT_EQ(fMontaDxfPadrao(fRodaPadrao(1)), 106);
    gDadosTol.gPadraoEvAtual = 7;
    EXPECT_EQ(fMontaDxfPadrao(fRodaPadrao(1)), 0);
}

TEST_F(Padrao, DxfNumberText)
{
    EXPECT_EQ(fTextoDxf(0), "0");
    EXPECT_EQ(fTextoDxf(1.5f), "1.5");
    EXPECT_EQ(fTextoDxf(-2.25f), "-2.25");
    EXPECT_EQ(fTextoDxf(0.5f), ".5");
}

} // namespace
