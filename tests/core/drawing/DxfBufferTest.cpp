// The DXF line buffer: entity layout, number text, the arc guard, the line
// limit, the file written and read back by an independent DXF reader.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "core/drawing/DxfBuffer.h"
#include "core/drawing/DxfSurface.h"
#include "core/state/ProgramState.h"
#include "support/DxfReadBack.h"

namespace zarv {
namespace {


// Both ends are inclusive, so 5 and 18 give 14 strings; `ate` must be an index that exists in the
// buffer.
std::vector<std::string> linhasDxfBuffer(int de, int ate)
{
    return {gLinhasDxf.begin() + de, gLinhasDxf.begin() + ate + 1};
}

// Reads in binary mode so that the CR LF pairs reach the tests unchanged on every platform.
std::string leArquivo(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Each test starts from a reset program state, because the line buffer is global. The folder is
// only named here: a test that writes a file creates it first, and removing one that was never
// created does no harm.
class DxfBuffer : public ::testing::Test {
protected:
    void SetUp() override { resetProgramState(); }
    void TearDown() override { std::filesystem::remove_all(pasta); }
    std::filesystem::path pasta = std::filesystem::temp_directory_path() / ("zv_dxfbuf_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(DxfBuffer, LineEntityLayout)
{
    // The return value is the number of buffer lines written: seven pairs of group code and value
    // make 14, at indexes 5 to 18.
    EXPECT_EQ(sDxfLinha(0.0f, 0.0f, 1.5f, -2.25f, 5, "Perfil"), 14);
    EXPECT_EQ(linhasDxfBuffer(5, 18), (std::vector<std::string>{"  0", "LINE", "  8", "Perfil", "  6", "CONTINUOUS", " 10",
                                                        "0", " 20", "0", " 11", "1.5", " 21", "-2.25"}));
}

TEST_F(DxfBuffer, ArcGuardAndMagnitudeOfTheRadius)
{
    struct Caso {
        double r;
        int escritas;
        // Null marks the case in which no entity is expected.
        const char* texto;
    };
    // A negative radius is written as its magnitude. 0.0001 is still drawn while 0.00005 is
    // dropped, so the guard's limit lies between the two.
    for (const Caso c : {Caso{-2, 16, "2"}, Caso{0.0001, 16, ".0001"}, Caso{0.00005, 0, nullptr}}) {
        SCOPED_TRACE(c.r);
        // Without this the dropped arc would find the lines of the case before it and the check
        // for an empty buffer would fail.
        gLinhasDxf.clear();
        EXPECT_EQ(sDxfArco(1.0, 2.0, c.r, 0.0, 90.0, 5, "A"), c.escritas);
        if (c.texto) {
            EXPECT_EQ(gLinhasDxf[6], "ARC");
            // The arc fills indexes 5 to 20: radius at 16, start angle at 18, end angle at 20.
            // Angles are passed in degrees here, unlike in `DxfSurface::arc`, which takes radians.
            EXPECT_EQ(gLinhasDxf[15], " 40");
            EXPECT_EQ(gLinhasDxf[16], c.texto);
            EXPECT_EQ(linhasDxfBuffer(17, 20), (std::vector<std::string>{" 50", "0", " 51", "90"}));
        } else {
            EXPECT_TRUE(gLinhasDxf.empty());
        }
    }
}

TEST_F(DxfBuffer, NumberText)
{
    struct Caso {
        double v;
        bool simples;
        const char* texto;
    };
    for (const Caso c : {Caso{0.5, true, ".5"}, Caso{-0.25, true, "-.25"}, Caso{-3, true, "-3"}, Caso{0, true, "0"},
                         Caso{1.0 / 3.0, false, ".333333333333333"}, Caso{1.0 / 3.0, true, ".3333333"},
                         Caso{1234.5678, true, "1234.568"}}) {
        SCOPED_TRACE(c.texto);
        // The cast picks the overload: a float gives 7 significant digits, a double 15, so 1/3 has
        // two texts. The zero before the point is dropped in both.
        EXPECT_EQ(c.simples ? fTextoDxf(static_cast<float>(c.v)) : fTextoDxf(c.v), c.texto);
    }
}

TEST_F(DxfBuffer, VanishingArcLeavesNoGap)
{
    std::filesystem::create_directories(pasta);
    DxfSurface dxf("A");
    dxf.line(0, 0, 1, 1);
    dxf.arc(0, 0, 0.00005, 0, 1);
    dxf.line(1, 1, 2, 0);
    const int ultima = dxf.fecha();
    // The two lines fill indexes 5 to 32 and the arc none, so the closing lines take 33 to 36 and
    // `fecha` returns the index of EOF.
    EXPECT_EQ(ultima, 5 + 28 + 3);
    const std::filesystem::path f = pasta / "a.dxf";
    ASSERT_TRUE(fGravaDxf(f.string(), ultima));
    const std::string t = leArquivo(f);
    // An unfilled buffer line would show up in the file as an empty line.
    EXPECT_EQ(t.find("\r\n\r\n"), std::string::npos);
    EXPECT_EQ(t.substr(t.size() - 5), "EOF\r\n");
}

TEST_F(DxfBuffer, ALaterSmallerExportCarriesNoLineOfTheEarlierOne)
{
    std::filesystem::create_directories(pasta);
    DxfSurface dxf("A");
    for (int i = 0; i < 70; ++i)
        dxf.line(i, 0, i + 1, 0);
    const std::filesystem::path grande = pasta / "g.dxf", pequeno = pasta / "p.dxf";
    ASSERT_TRUE(fGravaDxf(grande.string(), dxf.fecha()));
    dxf.clear();
    for (int i = 0; i < 6; ++i)
        dxf.line(0, i, 1, i);
    const int ultima = dxf.fecha();
    ASSERT_TRUE(fGravaDxf(pequeno.string(), ultima));
    const std::string t = leArquivo(pequeno);
    // Index 0 of the buffer is not written, so the index of the last line is also the number of
    // lines in the file: 4 + 84 + 4 = 92.
    EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), ultima);
    EXPECT_EQ(ultima, 4 + 6 * 14 + 4);
    // Confirms that the first export really was the longer one: 988 lines against 92.
    EXPECT_GT(leArquivo(grande).size(), 5 * t.size());
}

TEST_F(DxfBuffer, ADrawingBeyondTheLineLimitIsAbandonedWithoutAFile)
{
    EXPECT_THROW(sDxfLinha(0.0f, 0.0f, 1.0f, 1.0f, 29990, "A"), ErroBufferDxf);
    // The call throws without first growing the buffer up to the start index.
    EXPECT_LT(gLinhasDxf.size(), 29990u);
    DxfSurface dxf("A");
    // 2200 entities of 14 lines need 30800. The surface swallows the overflow and reports it
    // through `excedeu`; `fecha` then returns 0, which `fGravaDxf` refuses.
    for (int i = 0; i < 2200; ++i)
        dxf.line(i, 0, i + 1, 0);
    EXPECT_TRUE(dxf.excedeu());
    EXPECT_EQ(dxf.fecha(), 0);
    EXPECT_FALSE(fGravaDxf((pasta / "x.dxf").string(), 0));
    EXPECT_FALSE(std::filesystem::exists(pasta / "x.dxf"));
}

TEST_F(DxfBuffer, AnIndependentReaderReadsTheFile)
{
    std::filesystem::create_directories(pasta);
    DxfSurface dxf("Perfil");
    dxf.line(0, 0, 10, 0);
    dxf.line(10, 0, 10, 10);
    // Lines of no length are written as LINE entities too, and read back.
    dxf.line(10, 10, 10, 10);
    // As a double the sum still differs from 5, but the difference is lost in single precision.
    dxf.line(5, 5, 5 + 1e-15, 5);
    dxf.arc(0, 0, 10, 0, 3.141592654 / 2);
    dxf.circle(0, 0, 2);
    const std::filesystem::path f = pasta / "le.dxf";
    ASSERT_TRUE(fGravaDxf(f.string(), dxf.fecha()));
    const auto r = test::fLeDxfComEzdxf(f.string());
    if (!r)
        GTEST_SKIP() << "python3-ezdxf is not installed";
    EXPECT_EQ(r->erro, "");
    // The keys join entity type and layer. The circle comes back as the second ARC.
    EXPECT_EQ(r->entidades, (std::map<std::string, int>{{"LINE Perfil", 4}, {"ARC Perfil", 2}}));
}

} // namespace
} // namespace zarv
