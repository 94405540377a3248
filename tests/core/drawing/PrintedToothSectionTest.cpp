// The printed tooth cross-section of the tooth-drawing report.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "core/drawing/PrintedToothSection.h"
#include "core/drawing/ProfileGeneration.h"
#include "core/platform/Files.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"
#include "support/SpurPair.h"

namespace zarv {
namespace {


struct LinhaPrintedToothSection {
    double x1, y1, x2, y2;
};

// Keeps the recorded order and skips every log entry that does not read as "line" with four
// numbers, such as the caption.
std::vector<LinhaPrintedToothSection> linhasPrintedToothSection(const test::RecordingSurface& s)
{
    std::vector<LinhaPrintedToothSection> out;
    for (const auto& e : s.log) {
        LinhaPrintedToothSection l{};
        if (std::sscanf(e.c_str(), "line %lf %lf %lf %lf", &l.x1, &l.y1, &l.x2, &l.y2) == 4)
            out.push_back(l);
    }
    return out;
}

// Prepares wheel 1 for printing: the profile is generated in compute-only mode, so nothing is
// handed on to a destination, and the flag is then put back to 0. The exchange file gets known
// contents so that a test can tell whether printing touched it.
class SecaoDente : public ::testing::Test {
protected:
    test::TestEnvironment env;
    std::string arquivo;
    void SetUp() override
    {
        // Spur pair z 20 / 40, mn 4: the generation computes the fillet values.
        test::drawingPair();
        gModulo = "Des";
        gEstado.gPerfilSoCalculo = -1;
        ASSERT_TRUE(sGeraPerfis(0, gGeo.gAnguloPressao, 1).ok);
        gEstado.gPerfilSoCalculo = 0;
        gEstado.gImprimeSecao = 255;
        arquivo = platform::joinPath(gPastas.gPastaSetup, "zvfrome.dat");
        ASSERT_TRUE(platform::writeFileAtomically(arquivo, "1\n2\n"));
    }
};

TEST_F(SecaoDente, ToothInTheFrameWithItsCaption)
{
    for (const int n : {5, 12}) {
        SCOPED_TRACE(n);
        // Printing resets this request to 0, so it has to be set again for each scale.
        gEstado.gImprimeSecao = 255;
        gEstado.gAmpliacaoDes = static_cast<int16_t>(n);
        test::RecordingSurface imp;
        ASSERT_TRUE(sImprimeSecaoDente(imp));
        EXPECT_EQ(imp.texts(), std::vector<std::string>{fLegendaSecaoDente(n)});
        EXPECT_EQ(fLegendaSecaoDente(5), "Escala 5:1     Seção transversal");
        EXPECT_EQ(gEstado.gImprimeSecao, 0);
        EXPECT_EQ(*platform::readRegularFile(arquivo, 100), "1\n2\n") << "the CAD exchange file is kept";
        const auto ls = linhasPrintedToothSection(imp);
        // Keeps the loop below from passing on an almost empty drawing.
        ASSERT_GT(ls.size(), 100u);
        // Every line inside the frame, the tooth symmetric about the centre line
        // and its middle between root chord and tip at 200 mm.
        double xmin = 1e9, xmax = -1e9, ymin = 1e9;
        // The first five recorded lines are not measured; the extremes come from those drawn after
        // them.
        for (std::size_t i = 5; i < ls.size(); ++i) {
            for (const auto& [x, y] : {std::pair{ls[i].x1, ls[i].y1}, std::pair{ls[i].x2, ls[i].y2}}) {
                EXPECT_TRUE(x >= 20 && x <= 170 && y >= 125 && y <= 275) << x << " " << y;
                xmin = std::min(xmin, x);
                xmax = std::max(xmax, x);
                ymin = std::min(ymin, y);
            }
        }
        EXPECT_NEAR(95 - xmin, xmax - 95, 1e-3);
        // The root chord lies at rf cos(pi/z) from the wheel's centre. With ra = 44, rf = 35 and z
        // = 20 the tooth is 44 - 34.57 = 9.43 mm high; at 5:1 half of that is 23.6 mm, so the
        // lowest y is about 176.4.
        EXPECT_NEAR(ymin, 200 - n * (gGeo.gDiamCabeca1 / 2 - gGeo.gDiamPe1 / 2 * std::cos(3.141592654 / 20)) / 2,
                    1e-3);
    }
}

TEST_F(SecaoDente, AReferenceCircleWiderThanTheFrameIsCutAtItsEdges)
{
    // At 60:1 the reference radius of 40 mm becomes 2400 mm, so only a short, almost flat piece of
    // the circle can fit on the page.
    gEstado.gAmpliacaoDes = 60;
    test::RecordingSurface imp;
    ASSERT_TRUE(sImprimeSecaoDente(imp));
    const double yc = gDadosDes.gYDesenho, rr = 60 * gGeo.gRaioRef1;
    int noCirculo = 0;
    for (const auto& l : linhasPrintedToothSection(imp)) {
        // A line counts as part of the reference circle only if both its ends lie on it within
        // 0.01 mm; the tooth outline merely crosses it.
        if (std::fabs(std::hypot(l.x1 - 95, l.y1 - yc) - rr) > 1e-2 || std::fabs(std::hypot(l.x2 - 95, l.y2 - yc) - rr) > 1e-2)
            continue;
        ++noCirculo;
        for (const double x : {l.x1, l.x2})
            EXPECT_TRUE(x >= 22 && x <= 178) << x;
        for (const double y : {l.y1, l.y2})
            EXPECT_TRUE(y >= 127 && y <= 273) << y;
    }
    // Without a single line found, the limits above would never have been checked.
    EXPECT_GT(noCirculo, 0);
}

// The reference arc is the drawn gear's own: the same with the auxiliary
// diameter another module left (an analysis pinion), none (after Open) or
// the drawn gear's.
TEST_F(SecaoDente, TheReferenceArcIsTheDrawnGearsOwn)
{
    gEstado.gAmpliacaoDes = 5;
    const double r = gGeo.gRaioRef1;
    std::vector<std::size_t> contagens;
    for (const float deixado : {0.0f, 36.0f, static_cast<float>(2 * r)}) {
        SCOPED_TRACE(deixado);
        // Set before each printing, to show that the value left here does not reach the drawing.
        gGeo.gDiamRefAux1 = deixado;
        gEstado.gImprimeSecao = 255;
        test::RecordingSurface imp;
        ASSERT_TRUE(sImprimeSecaoDente(imp));
        // Read after the printing, so that the centre belongs to the drawing just made.
        const double yc = gDadosDes.gYDesenho;
        std::size_t noCirculo = 0;
        for (const auto& l : linhasPrintedToothSection(imp))
            if (std::fabs(std::hypot(l.x1 - 95, l.y1 - yc) - 5 * r) < 1e-3 &&
                std::fabs(std::hypot(l.x2 - 95, l.y2 - yc) - 5 * r) < 1e-3)
                ++noCirculo;
        contagens.push_back(noCirculo);
    }
    // Three runs of 20 chords each. An arc taken from the leftover diameter 36 would have a radius
    // of 5 * 18 = 90 mm instead of 200, and its count would be 0.
    EXPECT_EQ(contagens, std::vector<std::size_t>(3, 20));
}

TEST_F(SecaoDente, ADamagedToothPrintsNothing)
{
    // With no teeth the printing must return false before any line is drawn.
    gGeo.gNumDentes1 = 0;
    gEstado.gAmpliacaoDes = 5;
    test::RecordingSurface imp;
    EXPECT_FALSE(sImprimeSecaoDente(imp));
    EXPECT_TRUE(linhasPrintedToothSection(imp).empty());
    // The request is cleared on failure too, so it does not stay pending for the next drawing.
    EXPECT_EQ(gEstado.gImprimeSecao, 0);
}

} // namespace
} // namespace zarv
