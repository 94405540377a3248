// What every drawing surface refuses, once in the surface itself: a
// coordinate, radius or angle that is no finite number draws nothing and is
// counted, and after a scale that is none nothing is drawn until a scale
// that is one; clear() starts a whole picture again. Shown on the recording
// surface (the printer's calls too) and on the DXF line buffer, whose file
// must never get an entity with an empty value.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/drawing/CadExport.h"
#include "core/drawing/DxfSurface.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"

namespace zarv {
namespace {

constexpr double kNaNSuperficie = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfSuperficie = std::numeric_limits<double>::infinity();

} // namespace

TEST(SuperficieDesenho, RefusesWhatIsNoNumberAndCountsIt)
{
    const struct {
        const char* nome;
        std::function<void(test::RecordingSurface&)> chamada;
    } casos[] = {
        {"line", [](auto& s) { s.line(0, 0, kNaNSuperficie, 1); }},
        {"circle radius", [](auto& s) { s.circle(0, 0, kInfSuperficie); }},
        {"arc end angle", [](auto& s) { s.arc(0, 0, 1, 0, -kInfSuperficie); }},
        {"arc centre", [](auto& s) { s.arc(kNaNSuperficie, 0, 1, 0, 1); }},
        {"text", [](auto& s) { s.text(kInfSuperficie, 0, "x"); }},
        {"polygon", [](auto& s) { s.fillPolygon({0, 0, 1, kNaNSuperficie, 2, 0}, 0); }},
        {"box", [](auto& s) { s.box(0, 0, 1, -kInfSuperficie, false); }},
        {"picture", [](auto& s) { s.picture("a.png", kNaNSuperficie, 0, 10, 10); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        test::RecordingSurface s;
        s.setScale(0, 0, 10, 10);
        s.clear();
        const std::size_t antes = s.log.size();
        c.chamada(s);
        EXPECT_EQ(s.log.size(), antes) << s.log.back();
        EXPECT_EQ(s.recusas(), 1);
        s.line(0, 0, 1, 1);  // the next whole call draws
        EXPECT_EQ(s.log.size(), antes + 1);
        s.clear();
        EXPECT_EQ(s.recusas(), 0);
    }
}

TEST(SuperficieDesenho, AScaleThatIsNoneRefusesTheDrawingUntilOneIs)
{
    test::RecordingSurface s;
    s.setScale(0, 0, 10, 10);
    s.setScale(0, kInfSuperficie, 10, 0);
    s.clear();
    s.line(0, 0, 1, 1);
    s.arc(0, 0, 1, 0, 1);
    EXPECT_EQ(s.entries("scale").size(), 1u);
    EXPECT_TRUE(s.entries("line").empty());
    EXPECT_TRUE(s.entries("arc").empty());
    EXPECT_EQ(s.recusas(), 3) << "the scale, counted again after clear(), and the two calls";
    s.setScale(0, 10, 10, 0);
    s.clear();
    s.line(0, 0, 1, 1);
    EXPECT_EQ(s.entries("line").size(), 1u);
    EXPECT_EQ(s.recusas(), 0);
}

// The DXF file: an arc whose angle or radius is no number, or a line with
// such an end, writes no entity (it once wrote an ARC of empty values).
TEST(SuperficieDesenho, TheDxfBufferGetsNoEntityOfEmptyValues)
{
    resetProgramState();
    DxfSurface dxf("Perfil");
    dxf.arc(1, 2, 3, 0, kNaNSuperficie);
    dxf.arc(1, 2, kNaNSuperficie, 0, 1);
    dxf.line(0, 0, kInfSuperficie, 5);
    EXPECT_EQ(dxf.proximaLinha(), 5);
    EXPECT_EQ(dxf.recusas(), 3);
    dxf.arc(1, 2, 3, 0, 1);
    EXPECT_EQ(dxf.proximaLinha(), 5 + 16);
}

// The tooth's DXF from an exchange file with one value that is no number
// (or one its rotation takes beyond the singles) is no drawing: the export
// says the profile has invalid values instead of writing entities of empty
// values.
TEST(SuperficieDesenho, AToothExportWithAValueThatIsNoNumberIsNoDrawing)
{
    resetProgramState();
    std::vector<float> p(208, 1.0f);
    PosicaoMalha m;
    EXPECT_GT(fMontaDxfDente(p, m), 0);
    p[10] = static_cast<float>(kNaNSuperficie);
    EXPECT_EQ(fMontaDxfDente(p, m), 0);
}

} // namespace zarv
