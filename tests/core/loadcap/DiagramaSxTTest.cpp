// The S x T and life x T diagrams, drawn on the recording surface.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/loadcap/CapacidadeCarga.h"
#include "core/loadcap/CurvaVida.h"
#include "core/loadcap/DiagramaSxT.h"
#include "core/loadcap/ParExemplo.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"

using namespace zarv;

namespace {

// The example pair after its full run and sweep (extension step 5).
void preparaDiagramas()
{
    test::montaParHelicoidalAco();
    gEntCap.gFatorExtensao = 89;
    ASSERT_TRUE(calculaCapacidadeCompleta(30).ok);
    ASSERT_TRUE(sCalculaCurvaVida().ok);
}

// Number of "line" entries drawn while the colour was `cor` (e.g. "FF0000").
int linhasNaCor(const test::RecordingSurface& s, const std::string& cor)
{
    int n = 0;
    bool ativa = false;
    for (const std::string& l : s.log) {
        if (l.rfind("color ", 0) == 0) ativa = l == "color " + cor;
        else if (ativa && l.rfind("line ", 0) == 0) ++n;
    }
    return n;
}

} // namespace

TEST(DiagramaSxT, SafetyFactorDiagramOfTheDrivingWheel)
{
    test::TestEnvironment env;
    preparaDiagramas();
    gResCap.gTipoDiagrama = 0;
    test::RecordingSurface s;
    DiagramaTextos t;
    ASSERT_TRUE(sDesenhaDiagramaSxT(s, t).ok);
    const auto& r = gResCap;
    EXPECT_EQ(t.legenda, " Diagrama S x T para roda motora");
    EXPECT_EQ(t.cs[15], "S");
    EXPECT_EQ(t.label6, "SF mín");
    EXPECT_EQ(t.label7, "SH mín");
    // Scales: 1.1 x the largest safety factor and 1.1 x the largest admissible torque / 8.
    const float topo = std::max({r.gSegFlexao1, r.gSegPressao1, r.gSegPressaoPit1});
    EXPECT_NEAR(r.gEscalaDiagrama, 1.1 * topo, 1e-5);
    EXPECT_NEAR(r.gPassoDiagrama, 1.1 * std::max({r.gTorqueAdm[0], r.gTorqueSemPit[0], r.gTorqueComPit[0]}) / 8, 1e-3);
    EXPECT_FLOAT_EQ(r.gEscalaDiagramaY, r.gEscalaDiagrama / 15);
    ASSERT_FALSE(s.log.empty());
    char escala[96];
    std::snprintf(escala, sizeof escala, "scale 0.000 %.3f %.3f 0.000", r.gEscalaDiagrama, 8.0 * r.gPassoDiagrama);
    EXPECT_EQ(s.log[0], escala);
    // Torque labels under the columns, with decimals below 1000 N m.
    ASSERT_LT(r.gPassoDiagrama, 1000);
    EXPECT_EQ(t.torque[0], num::formatMask(r.gPassoDiagrama / 2.0, "###0.00"));
    EXPECT_EQ(t.cs[0], "0.00");
    // Grid (8 + 15), four dotted limits, three curves of 9999 segments, the
    // limit and regime verticals and the operating point.
    EXPECT_EQ(linhasNaCor(s, "006432"), 23);
    EXPECT_EQ(linhasNaCor(s, "FF0000"), 1 + 9999 + 1);
    EXPECT_EQ(linhasNaCor(s, "00FFFF"), 1 + 9999 + 1);
    EXPECT_EQ(linhasNaCor(s, "FFAA50"), 2);
    // Label positions: lblTorque(7) ends at the picture's right edge, lblCS(15) on top.
    const DiagramaLayout lay;
    EXPECT_EQ(t.torqueEsquerda[0], 800);
    EXPECT_EQ(t.torqueEsquerda[7], 800 + 6347 - lay.larguraTorque);
    EXPECT_EQ(t.csTopo[15], 20);
    EXPECT_EQ(t.csTopo[0], 4960 + 20);
}

TEST(DiagramaSxT, EqualScalesZoomAndRackCaption)
{
    test::TestEnvironment env;
    preparaDiagramas();
    auto& r = gResCap;
    test::RecordingSurface s;
    DiagramaTextos t;
    r.gEscalasIguais = -1;
    r.gTipoDiagrama = 0;
    ASSERT_TRUE(sDesenhaDiagramaSxT(s, t).ok);
    const float passo0 = r.gPassoDiagrama, escala0 = r.gEscalaDiagrama;
    r.gTipoDiagrama = 1;
    ASSERT_TRUE(sDesenhaDiagramaSxT(s, t).ok);
    EXPECT_EQ(r.gPassoDiagrama, passo0) << "the two wheels side by side on the same axes";
    EXPECT_EQ(r.gEscalaDiagrama, escala0);
    EXPECT_EQ(t.legenda, " Diagrama S x T para roda movida");
    r.gZoomDiagramaX = 2;
    r.gZoomDiagramaY = 0.5f;
    ASSERT_TRUE(sDesenhaDiagramaSxT(s, t).ok);
    EXPECT_FLOAT_EQ(r.gPassoDiagrama, 2 * passo0);
    EXPECT_FLOAT_EQ(r.gEscalaDiagrama, escala0 / 2);
    test::defineLinhaSetup(20, "1");
    ASSERT_TRUE(sDesenhaDiagramaSxT(s, t).ok);
    EXPECT_EQ(t.legenda, " Diagrama S x T para cremalheira = roda com 2000 dentes");
    // A torque step of 1000 N m or more: labels without decimals.
    r.gTorqueAdm[1] = 20000;
    ASSERT_TRUE(sDesenhaDiagramaSxT(s, t).ok);
    ASSERT_GE(r.gPassoDiagrama, 1000);
    EXPECT_EQ(t.torque[0], num::formatMask(r.gPassoDiagrama / 2.0, "######0"));
    EXPECT_EQ(t.torque[0].find('.'), std::string::npos);
}

TEST(DiagramaSxT, LifeDiagramAxisAndUnlimitedLives)
{
    test::TestEnvironment env;
    preparaDiagramas();
    auto& r = gResCap;
    r.gTipoDiagrama = 2;
    r.gVidaFlexao = {999999, 999999};
    test::RecordingSurface s;
    DiagramaTextos t;
    // Each wheel by itself: an unlimited life raises the axis to about 1.1e6.
    ASSERT_TRUE(sDesenhaDiagramaSxT(s, t).ok);
    EXPECT_EQ(t.legenda, " Diagrama Vida x T para roda motora");
    EXPECT_EQ(t.cs[15], "Vida h");
    EXPECT_EQ(t.label6, "Vida útil requerida");
    EXPECT_EQ(t.label7, "Limite estático");
    EXPECT_NEAR(r.gEscalaDiagrama, 1.1 * 999999, 1);
    EXPECT_EQ(t.cs[14], ">999999");
    EXPECT_EQ(t.cs[1], num::formatMask(num::roundHalfEven(r.gEscalaDiagramaY), "0000000"));
    // Equal scales leave the unlimited lives out of the axis height.
    r.gEscalasIguais = -1;
    ASSERT_TRUE(sDesenhaDiagramaSxT(s, t).ok);
    EXPECT_LT(r.gEscalaDiagrama, 1.1e6);
    EXPECT_EQ(t.legenda, " Diagrama Vida x T para roda motora");
    r.gTipoDiagrama = 3;
    ASSERT_TRUE(sDesenhaDiagramaSxT(s, t).ok);
    EXPECT_EQ(t.legenda, " Diagrama Vida x T para roda movida");
}

TEST(DiagramaSxT, LifeCurveStartingLateRunsToTheEndOfTheSweep)
{
    // A curve whose first life within the diagram height is at step 9001 starts
    // three steps before it and runs to step 10000; one already within the
    // height at step 1 starts at step 0 (torque 0, life 0).
    test::TestEnvironment env;
    test::montaParHelicoidalAco();
    auto& r = gResCap;
    r.gTipoDiagrama = 2;
    r.gTorque1 = 100;
    r.gTorqueLimite = 300;
    r.gVidaFlexao = {5000, 5000};
    r.gVidaPressao = {5000, 5000, 5000, 5000};
    gEntCap.gVidaRequerida = 20000;
    sDimensionaDiagramas();  // the curves at the length a sweep gives them
    for (std::size_t k = 1; k <= 10000; ++k) {
        r.gSerieDiagrama7[k] = static_cast<float>(k) * 0.04f;
        r.gCurvaDiagrama1[k] = k <= 9000 ? 1e6 : 1000;  // red: bending
        r.gCurvaDiagrama3[k] = 1000;                    // cyan: within the height from step 1
        r.gCurvaDiagrama4[k] = 1e6;                     // yellow: never within the height
    }
    test::RecordingSurface s;
    DiagramaTextos t;
    ASSERT_TRUE(sDesenhaDiagramaSxT(s, t).ok);
    // Red: 10000 - 8998 segments of the curve, the dotted regime life.
    EXPECT_EQ(linhasNaCor(s, "FF0000"), (10000 - 8998) + 1);
    EXPECT_EQ(linhasNaCor(s, "00FFFF"), 10000 + 1);
    EXPECT_EQ(linhasNaCor(s, "FFFF00"), 1) << "only the regime line";
    bool inicio = false;
    for (const std::string& l : s.log) inicio = inicio || l.rfind("line 0.000 0.000 0.040 1000.000", 0) == 0;
    EXPECT_TRUE(inicio) << "the cyan curve starts at step 0";
    // Limit lines: dotted green static limit and required life, solid regime torque.
    EXPECT_EQ(linhasNaCor(s, "00FF00"), 1);
}

TEST(DiagramaSxT, ASweepEndingAtStep9999DrawsNoLineBackToTheOrigin)
{
    // Extension factor 13 ends the single-precision sweep at step 9999:
    // every curve of the four diagrams ends at that step's point, none runs
    // on to the empty step 10000 (torque 0, value 0).
    test::TestEnvironment env;
    test::montaParHelicoidalAco();
    gEntCap.gFatorExtensao = 13;
    ASSERT_TRUE(calculaCapacidadeCompleta(gEntCap.gPotenciaDeterminante).ok);
    int passos = -1;
    ASSERT_TRUE(sCalculaCurvaVida([&](double, double, double) { ++passos; }).ok);
    ASSERT_EQ(passos, 9999);
    const auto& r = gResCap;
    for (int tipo = 0; tipo < 4; ++tipo) {
        gResCap.gTipoDiagrama = static_cast<uint8_t>(tipo);
        test::RecordingSurface s;
        DiagramaTextos t;
        ASSERT_TRUE(sDesenhaDiagramaSxT(s, t).ok) << "diagram " << tipo;
        const double ultimo = (tipo % 2 == 0 ? r.gSerieDiagrama7 : r.gSerieDiagrama8)[9999];
        bool chegaAoFim = false;
        for (const std::string& l : s.log) {
            double x1, y1, x2, y2;
            if (std::sscanf(l.c_str(), "line %lf %lf %lf %lf", &x1, &y1, &x2, &y2) != 4) continue;
            EXPECT_FALSE(x2 == 0 && y2 == 0) << "diagram " << tipo << ": " << l;
            chegaAoFim = chegaAoFim || std::abs(x2 - ultimo) < 1e-3;
        }
        EXPECT_TRUE(chegaAoFim) << "diagram " << tipo << ": a curve ends at step 9999";
    }
}
