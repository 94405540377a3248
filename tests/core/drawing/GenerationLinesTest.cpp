// The generation lines of the CAD export: one gap of the tool's reference
// profile rolled over 31 positions on the wheel, as DXF and as Vemor command
// text, with and without the mesh position.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/drawing/CadExport.h"
#include "core/drawing/DxfBuffer.h"
#include "core/drawing/ProfileGeneration.h"
#include "core/math/RootFillet.h"
#include "core/numeric/NumberText.h"
#include "core/platform/Files.h"
#include "core/state/ProgramState.h"
#include "support/DxfReadBack.h"
#include "support/Recording.h"
#include "support/SpurPair.h"

namespace zarv {
namespace {

constexpr double kPiGenerationLines = 3.141592654;

std::vector<std::string> linhasDeGenerationLines(const std::string& caminho)
{
    std::ifstream in(caminho, std::ios::binary);
    std::vector<std::string> v;
    std::string l;
    while (std::getline(in, l)) {
        EXPECT_TRUE(!l.empty() && l.back() == '\r');
        v.push_back(l.substr(0, l.size() - 1));
    }
    return v;
}

// A tool table whose points are easy to follow: point k at (k / 2, k % 3),
// the arc angles of points 46 and 52 given, tip radius rt.
std::vector<float> tabelaGenerationLines(float rt, float a46 = 0.5f, float b46 = 1.5f)
{
    std::vector<float> p(105);
    for (int k = 1; k <= 52; ++k) {
        p[static_cast<std::size_t>(2 * k - 2)] = 0.5f * k;
        p[static_cast<std::size_t>(2 * k - 1)] = static_cast<float>(k % 3);
    }
    p[90] = a46;  // point 46
    p[91] = b46;
    p[102] = 4.0f;  // point 52
    p[103] = 6.0f;
    p[104] = rt;
    return p;
}

// The numbers of a Vemor record after its code, in order.
std::vector<double> numeros(const std::string& registro)
{
    std::vector<double> v;
    std::size_t i = registro.find(',');
    while (i != std::string::npos) {
        const std::size_t j = registro.find(',', i + 1);
        const std::string campo = registro.substr(i + 1, j == std::string::npos ? std::string::npos : j - i - 1);
        v.push_back(num::parseNumber(campo.back() == ';' ? campo.substr(0, campo.size() - 1) : campo));
        i = j;
    }
    return v;
}

double dxfGenerationLines(int linha) { return num::parseNumber(gLinhasDxf[static_cast<std::size_t>(linha)]); }

class GenerationLines : public ::testing::Test {
protected:
    test::TestEnvironment env;
    std::string pasta;
    const float zv = 20, passo = static_cast<float>(4 * kPiGenerationLines);
    void SetUp() override
    {
        test::drawingPair();
        gModulo = "cgc";
        gGeo.gNumDentesVirtual1 = 20;
        gGeo.gNumDentesVirtual2 = 40;
        gGeo.gAlturaPe = 5;
        gGeo.gRaioRef2 = 80;
        pasta = gPastas.gPastaSetup;
    }
    // The exchange file of a wheel as the CAD button writes it.
    void botaoCad(int roda)
    {
        gDadosDes.gGeraCad = -1;
        gEstado.gRodaAtual = static_cast<int16_t>(roda);
        ASSERT_TRUE(sGeraPerfis(gGeo.gAnguloHelice, gGeo.gAnguloPressao, roda).arquivoGravado);
    }
};

TEST_F(GenerationLines, TheToolRollsWithoutSlippingOnTheRollingCircle)
{
    struct Caso {
        int i;
        double graus;
    };
    for (const Caso c : {Caso{0, -45}, Caso{15, 0}, Caso{30, 45}, Caso{7, -24}}) {
        SCOPED_TRACE(c.i);
        sPosicionaFerramentaGeracao(c.i, 20, 4);
        const double th = c.graus * kPiGenerationLines / 180;
        EXPECT_NEAR(gDadosDes.gAnguloFerrAtual, th, 1e-7);
        EXPECT_NEAR(gDadosDes.gDeslocGiroX, -40 * (th * std::cos(th) - std::sin(th)), 1e-4);
        EXPECT_NEAR(gDadosDes.gDeslocGiroY, 40 * (std::cos(th) + th * std::sin(th)), 1e-4);
        // The tool's point x = 0 of the datum line stays on the involute of
        // the rolling circle: its distance from the centre is r / cos(roll).
        EXPECT_NEAR(std::hypot(fGiraX(0, 0), fGiraY(0, 0)), std::sqrt(40 * 40 + (40 * th) * (40 * th)), 1e-3);
    }
    EXPECT_EQ(gDadosDes.gAnguloFerrAtual, static_cast<float>(-24 * kPiGenerationLines / 180)) << "the last position stays";
}

TEST_F(GenerationLines, VemorRecordsOfEveryPositionAndTheMeshRecords)
{
    const auto p = tabelaGenerationLines(0.8f);
    const RegistrosVemor r = fRegistrosVemorGeracao(p, zv, passo, {2, false, true});
    ASSERT_EQ(r.size(), 375u);
    // Position 15 is t = 0: no turn, the gap moved by -p/2, -hf and up by r.
    const auto s1 = numeros(r[12 * 15 + 1]);
    ASSERT_EQ(s1.size(), 6u);
    EXPECT_EQ(r[12 * 15 + 1].rfind("351,", 0), 0u);
    EXPECT_NEAR(s1[0], p[2 * 5 - 2] - passo / 2, 1e-5) << "segment 1 runs from point 5";
    EXPECT_NEAR(s1[1], p[2 * 5 - 1] - 5 + 40, 1e-5);
    EXPECT_NEAR(s1[2], p[2 * 6 - 2] - passo / 2, 1e-5) << "to point 6";
    const auto s10 = numeros(r[12 * 15 + 10]);
    EXPECT_NEAR(s10[0], p[2 * 43 - 2] - passo / 2, 1e-5) << "segment 10 runs from point 43";
    const auto a = numeros(r[12 * 15 + 11]);
    ASSERT_EQ(a.size(), 7u);
    EXPECT_EQ(r[12 * 15 + 11].rfind("361,", 0), 0u);
    EXPECT_NEAR(a[0], p[88] - passo / 2, 1e-5) << "the arc's centre is point 45";
    EXPECT_NEAR(a[2], 0.5 * 180 / kPiGenerationLines, 1e-4) << "its angles come from point 46, in degrees";
    EXPECT_NEAR(a[3], 1.5 * 180 / kPiGenerationLines, 1e-4);
    EXPECT_NE(r[12 * 15 + 11].find(",.8,0,40;"), std::string::npos) << "the radius as a trimmed single";
    EXPECT_NEAR(numeros(r[12 * 15 + 12])[2], 4 * 180 / kPiGenerationLines, 1e-4) << "the second arc: point 52";
    EXPECT_NEAR(numeros(r[12 * 15 + 12])[3], 6 * 180 / kPiGenerationLines, 1e-4) << "below a full turn at t = 0";
    // Position 0 (-45 degrees): every angle turned by +45 degrees, and one
    // that passes a full turn is brought back.
    EXPECT_NEAR(numeros(r[11])[3], 1.5 * 180 / kPiGenerationLines + 45, 1e-3);
    const auto b = numeros(r[12]);
    EXPECT_NEAR(b[3], (6.0 + kPiGenerationLines / 4 - 6.283185308) * 180 / kPiGenerationLines, 1e-3);
    EXPECT_NEAR(b[2], (4.0 + kPiGenerationLines / 4) * 180 / kPiGenerationLines, 1e-3) << "below a full turn: kept";
    for (int k = 1; k <= 372; ++k)
        ASSERT_TRUE(r[static_cast<std::size_t>(k)].ends_with(",0,40;")) << k;
    EXPECT_EQ(r[373], "1422,0,0,0,0,40;");
    EXPECT_EQ(r[374], "1133,0,-120,0,40;");

    // The records of wheel 1 and the mesh switches.
    struct Caso {
        int roda;
        bool rot, trans;
        const char* r374;
    };
    for (const Caso c : {Caso{1, false, true, ""}, Caso{2, false, false, "1133,0,0,0,40;"}, Caso{1, true, false, ""}}) {
        SCOPED_TRACE(c.roda * 100 + c.rot * 10 + c.trans);
        const RegistrosVemor v = fRegistrosVemorGeracao(p, zv, passo, {static_cast<int16_t>(c.roda), c.rot, c.trans});
        EXPECT_EQ(v[374], c.r374);
        if (c.rot) {
            EXPECT_EQ(v[373], "1422,0,0," + fTextoVemor(static_cast<double>(fGiroMotora()) * 180 / kPiGenerationLines) + ",0,40;");
        }
        for (int k = 1; k <= 372; ++k)
            ASSERT_EQ(v[static_cast<std::size_t>(k)], r[static_cast<std::size_t>(k)]) << "the lines never move";
    }
}

TEST_F(GenerationLines, DxfBlocksAtFixedLinesAndTheMeshPosition)
{
    const auto p = tabelaGenerationLines(0.8f);
    ASSERT_EQ(fMontaDxfGeracao(p, zv, passo, {2, false, false}), 5340);
    EXPECT_EQ(gLinhasDxf[1], "   0");
    EXPECT_EQ(gLinhasDxf[4], "ENTITIES");
    EXPECT_EQ(gLinhasDxf[5165 + 1], "LINE") << "segment 1 of the last position";
    EXPECT_EQ(gLinhasDxf[5165 + 3], "Geracao");
    EXPECT_EQ(gLinhasDxf[5321 + 1], "ARC") << "its second arc";
    EXPECT_EQ(gLinhasDxf[5337 + 1], "ENDSEC");
    EXPECT_EQ(gLinhasDxf[5340], "EOF");
    // t = 0 (position 15): the gap centred on +y on the rolling circle.
    const int b = 5 + 172 * 15;
    EXPECT_NEAR(dxfGenerationLines(b + 7), p[8] - passo / 2, 1e-4);
    EXPECT_NEAR(dxfGenerationLines(b + 9), p[9] - 5 + 40, 1e-4);
    const std::vector<std::string> plano(gLinhasDxf.begin(), gLinhasDxf.begin() + 5341);

    // "Transladar" alone changes nothing.
    ASSERT_EQ(fMontaDxfGeracao(p, zv, passo, {2, false, true}), 5340);
    EXPECT_TRUE(std::equal(plano.begin(), plano.end(), gLinhasDxf.begin()));

    // "Rotacionar": each point turned by the mesh angle about the centre,
    // moved by the centre distance with "Transladar"; arc angles turned too.
    for (const bool trans : {false, true}) {
        SCOPED_TRACE(trans);
        ASSERT_EQ(fMontaDxfGeracao(p, zv, passo, {2, true, trans}), 5340);
        const double phi = fGiroMovida(), d = trans ? 120 : 0;
        for (const int linha : {b + 7, 5 + 14 * 3 + 7, b + 140 + 7}) {
            const double x = num::parseNumber(plano[static_cast<std::size_t>(linha)]);
            const double y = num::parseNumber(plano[static_cast<std::size_t>(linha + 2)]);
            EXPECT_NEAR(dxfGenerationLines(linha), x * std::cos(phi) - y * std::sin(phi), 1e-3) << linha;
            EXPECT_NEAR(dxfGenerationLines(linha + 2), x * std::sin(phi) + y * std::cos(phi) - d, 1e-3) << linha;
        }
        EXPECT_NEAR(dxfGenerationLines(b + 140 + 13), num::parseNumber(plano[b + 140 + 13]) + phi * 180 / kPiGenerationLines, 1e-3);
    }
}

TEST_F(GenerationLines, ToolModuleAndAVanishingTipRadius)
{
    // A tool of its own pressure angle rolls on zv * its module / 2.
    gPerfilRef.gUsaPerfilFerr = -1;
    gDadosDes.gAuxDesenho2 = 3;
    const auto p = tabelaGenerationLines(0.00005f);
    const RegistrosVemor r = fRegistrosVemorGeracao(p, zv, passo, {1, false, false});
    EXPECT_NEAR(numeros(r[12 * 15 + 1])[1], p[9] - 5 + 30, 1e-4);
    EXPECT_NE(r[12 * 15 + 11].find(",5E-05,0,40;"), std::string::npos) << r[12 * 15 + 11];
    // DXF leaves the 62 arcs out and closes up.
    EXPECT_EQ(fMontaDxfGeracao(p, zv, passo, {1, false, false}), 5340 - 62 * 16);
    EXPECT_EQ(gLinhasDxf[5 + 140 + 1], "LINE");
    EXPECT_NEAR(dxfGenerationLines(5 + 140 * 15 + 9), p[9] - 5 + 30, 1e-4);
}

TEST_F(GenerationLines, BadValuesBuildNothing)
{
    auto p = tabelaGenerationLines(0.8f);
    EXPECT_EQ(fMontaDxfGeracao(std::vector<float>(104), zv, passo, {1, false, false}), 0);
    EXPECT_TRUE(fRegistrosVemorGeracao(std::vector<float>(104), zv, passo, {1, false, false}).empty());
    gGeo.gAlturaPe = std::numeric_limits<float>::infinity();
    EXPECT_EQ(fMontaDxfGeracao(p, zv, passo, {1, false, false}), 0);
    EXPECT_TRUE(fRegistrosVemorGeracao(p, zv, passo, {1, false, false}).empty());
}

TEST_F(GenerationLines, ExportReadsTheToolFileItWritesAndReadsBack)
{
    botaoCad(2);
    const std::string alvo = platform::joinPath(pasta, "geracao.dxf");
    env.files->answers = {alvo};
    ASSERT_EQ(sExportaCad({2, true, {2, true, true}}), ResultadoExportCad::Gravado);
    const auto l = linhasDeGenerationLines(alvo);
    // The fixed layout, segments of no length included: 172 lines a position, the
    // LINE of segment 1 of the last position at line 5165, its second ARC at 5321.
    ASSERT_EQ(l.size(), 5340u);
    EXPECT_EQ(l[5164], "  0");
    EXPECT_EQ(l[5165], "LINE");
    EXPECT_EQ(l[5320], "  0");
    EXPECT_EQ(l[5321], "ARC");
    EXPECT_EQ(l[5336], "  0");
    EXPECT_EQ(l[5337], "ENDSEC");
    if (const auto r = test::fLeDxfComEzdxf(alvo)) {
        EXPECT_EQ(r->erro, "");
        EXPECT_EQ(r->entidades, (std::map<std::string, int>{{"ARC Geracao", 62}, {"LINE Geracao", 310}}));
    }
    if (const char* copia = std::getenv("ZARV_DXF_COPIA"))  // for a look in a CAD program
        std::filesystem::copy_file(alvo, copia, std::filesystem::copy_options::overwrite_existing);
    // The rolling radius is wheel 2's virtual one; hf its dedendum.
    EXPECT_NEAR(gGeo.gAlturaPe, (gGeo.gDiamRef2 - gGeo.gDiamPe2) / 2, 1e-5);
    EXPECT_NEAR(gDadosDes.gAnguloFerrAtual, kPiGenerationLines / 4, 1e-6) << "the last position stays";

    // Vemor, wheel 1; then "No" to replacing it: nothing written, the export ends.
    botaoCad(1);
    const std::string txt = platform::joinPath(pasta, "geracao.txt");
    env.files->answers = {txt};
    ASSERT_EQ(sExportaCad({2, false, {1, false, false}}), ResultadoExportCad::Gravado);
    const auto v = linhasDeGenerationLines(txt);
    ASSERT_EQ(v.size(), 374u);
    EXPECT_EQ(v[372], "\"1422,0,0,0,0,40;\"");
    EXPECT_EQ(v[373], "\"\"");
    EXPECT_EQ(env.files->requests.back().filter, "Vemor|*.txt");
    env.files->answers = {txt};
    env.messages->answers = {platform::Answer::No};
    ASSERT_TRUE(platform::writeFileAtomically(txt, "velho"));
    EXPECT_EQ(sExportaCad({2, false, {1, false, false}}), ResultadoExportCad::Encerrado);
    EXPECT_EQ(*platform::readRegularFile(txt, 100), "velho");
    // A cancelled dialog keeps the window: Cancelado.
    EXPECT_EQ(sExportaCad({2, true, {1, false, false}}), ResultadoExportCad::Cancelado);
}

} // namespace
} // namespace zarv
