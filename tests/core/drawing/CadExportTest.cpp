// The CAD export of one wheel: front section and reference profile as DXF
// and Vemor command text, the mesh position, the record file.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/drawing/CadExport.h"
#include "core/drawing/DxfBuffer.h"
#include "core/drawing/ProfileGeneration.h"
#include "core/drawing/ToolProfile.h"
#include "core/math/Involute.h"
#include "core/platform/Files.h"
#include "core/state/ProgramState.h"
#include "support/DxfReadBack.h"
#include "support/Recording.h"
#include "support/SpurPair.h"

namespace zarv {
namespace {


// Opening in binary keeps the CR of each line end visible, so a record without it fails the check.
// A missing file gives an empty vector, which the callers notice by its size.
std::vector<std::string> linhasDeCadExport(const std::string& caminho)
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

// The environment is built anew for each test and SetUp then loads the drawing pair, so globals a
// test changes in the pair or in gModulo are set again before the next. The exchange files are
// looked for in the setup folder.
class CadExport : public ::testing::Test {
protected:
    test::TestEnvironment env;
    std::string pasta;
    void SetUp() override
    {
        test::drawingPair();
        gModulo = "cgc";
        pasta = gPastas.gPastaSetup;
    }
    // The exchange file of a wheel as the CAD button writes it.
    std::vector<float> perfil(int roda)
    {
        // These two globals are set before sGeraPerfis runs. The wheel stays selected in
        // gRodaAtual afterwards, and the point file stays on disk, where sExportaCad needs it.
        gDadosDes.gGeraCad = -1;
        gEstado.gRodaAtual = static_cast<int16_t>(roda);
        EXPECT_TRUE(sGeraPerfis(gGeo.gAnguloHelice, gGeo.gAnguloPressao, roda).arquivoGravado);
        const auto p = fLePontosCad(platform::joinPath(pasta, roda == 1 ? "zvfrome.dat" : "zvfroma.dat"), 208);
        EXPECT_TRUE(p.has_value());
        // A failed read gives an empty vector instead of ending the test, so a caller that indexes
        // the points must be able to count on 208 values.
        return p.value_or(std::vector<float>{});
    }
};

TEST_F(CadExport, OneToothAsDxfReadBack)
{
    // Every entity at its fixed line, the trailer at 1385 to 1388: wheel 1's
    // flanks meet their root arcs in joins of no length, written all the same.
    struct Caso {
        int roda;
        bool rot, trans;
        int semComprimento;
    };
    for (const Caso c : {Caso{1, false, false, 2}, Caso{2, true, true, 0}, Caso{1, true, false, 2}}) {
        SCOPED_TRACE(c.roda * 100 + c.rot * 10 + c.trans);
        const auto p = perfil(c.roda);
        ASSERT_EQ(p.size(), 208u);
        const int ultima = fMontaDxfDente(p, {static_cast<int16_t>(c.roda), c.rot, c.trans});
        ASSERT_EQ(ultima, 1388);
        EXPECT_EQ(gLinhasDxf[5 + 1], "ARC");
        EXPECT_EQ(gLinhasDxf[21 + 1], "LINE");
        EXPECT_EQ(gLinhasDxf[1385 + 1], "ENDSEC");
        int semComprimento = 0;
        // The walk goes line by line and stops before the trailer. From the start l of a LINE, l +
        // 7 and l + 9 hold one end and l + 11 and l + 13 the other, so equal pairs mean a join of
        // no length.
        for (int l = 5; l + 13 < ultima - 3; ++l)
            if (gLinhasDxf[static_cast<std::size_t>(l + 1)] == "LINE" &&
                gLinhasDxf[static_cast<std::size_t>(l + 7)] == gLinhasDxf[static_cast<std::size_t>(l + 11)] &&
                gLinhasDxf[static_cast<std::size_t>(l + 9)] == gLinhasDxf[static_cast<std::size_t>(l + 13)])
                ++semComprimento;
        EXPECT_EQ(semComprimento, c.semComprimento);
        const std::string f = platform::joinPath(pasta, "dente.dxf");
        ASSERT_TRUE(fGravaDxf(f, ultima));
        EXPECT_EQ(linhasDeCadExport(f).size(), 1388u);
        // The read-back may give no result; its checks are then skipped and only the line counts
        // above hold the test.
        if (const auto r = test::fLeDxfComEzdxf(f)) {
            EXPECT_EQ(r->erro, "");
            EXPECT_EQ(r->entidades, (std::map<std::string, int>{{"ARC Perfil", 4}, {"LINE Perfil", 94}}));
        }
    }
}

TEST_F(CadExport, APointedTipArcIsLeftOutOfTheUnturnedDxfOnly)
{
    auto p = perfil(1);
    p[101] = p[102] = 1.2f;  // tip arc of flank A: equal angles
    // One ARC less is 16 lines less. The tip arc normally starts at 5 + 16 + 47 * 14 = 679, so the
    // next entity moves up to that line.
    EXPECT_EQ(fMontaDxfDente(p, {1, false, false}), 1388 - 16);
    EXPECT_EQ(gLinhasDxf[679 + 1], "ARC") << "the root arc of flank B closes up";
    EXPECT_EQ(fMontaDxfDente(p, {1, true, false}), 1388);
    // The Vemor text keeps the arc even with equal angles: 1.2 rad is 68.75493 degrees. Records
    // count from 1, so record 49 is the 49th line of the file.
    EXPECT_EQ(fRegistrosVemorDente(p, {1, false, false}, 0)[49].rfind("361,0,0, 68.75493", 0), 0u);
}

TEST_F(CadExport, OneToothAndCompleteGearAsVemor)
{
    const auto p = perfil(1);
    const std::string f = platform::joinPath(pasta, "dente.txt");
    struct Caso {
        int roda;
        float z;
        bool rot, trans;
        const char* r99;
        const char* r100;
        const char* r101;
    };
    // Records 99 to 101 are what differs between the cases. With z other than 0, record 99 carries
    // 360 / z and z, as 360 / 7 = 51.43 or 360 / 20 = 18. Record 101 is empty for wheel 1 alone,
    // and holds -120 only when the translation is asked for.
    for (const Caso c : {Caso{1, 0, false, false, "", "1422,0,0,0,0,40;", ""},
                         Caso{2, 0, false, true, "", "1422,0,0,0,0,40;", "1133,0,-120,0,40;"},
                         Caso{2, 0, false, false, "", "1422,0,0,0,0,40;", "1133,0,0,0,40;"},
                         Caso{1, 7, false, false, "1402,0,0,51.4285714285714,7,0,40;", "1422,0,0,0,0,40;",
                              "1133,0,0,0,40;"},
                         Caso{1, 20, false, false, "1402,0,0,18,20,0,40;", "1422,0,0,0,0,40;", "1133,0,0,0,40;"}}) {
        SCOPED_TRACE(c.r99);
        // The points of wheel 1 serve for wheel 2 as well, since the record layout is under test
        // here and not the shape of the tooth.
        const RegistrosVemor r = fRegistrosVemorDente(p, {static_cast<int16_t>(c.roda), c.rot, c.trans}, c.z);
        ASSERT_TRUE(fGravaVemor(f, r, 1, 101));
        const auto l = linhasDeCadExport(f);
        ASSERT_EQ(l.size(), 101u);
        EXPECT_EQ(l[98], std::string("\"") + c.r99 + "\"");
        EXPECT_EQ(l[99], std::string("\"") + c.r100 + "\"");
        EXPECT_EQ(l[100], std::string("\"") + c.r101 + "\"");
        EXPECT_EQ(l[0].rfind("\"361,0,0,", 0), 0u);
        EXPECT_EQ(l[1].rfind("\"351,", 0), 0u);
        EXPECT_EQ(l[48].rfind("\"361,0,0,", 0), 0u);
        // Each record is written in quotes, an empty one as two quotes. Testing for that first
        // keeps substr away from a text shorter than the 7 characters of the ending.
        for (const auto& s : l)
            EXPECT_TRUE(s == "\"\"" || s.substr(s.size() - 7) == ",0,40;\"") << s;
    }
    // A rotation angle of 0 with the box ticked is written as a number.
    gGeo.gNumDentes2 = -40;
    gEstado.gRodaAtual = 2;
    EXPECT_EQ(fRegistrosVemorDente(p, {1, true, false}, 0)[100].rfind("1422,0,0,", 0), 0u);
}

TEST_F(CadExport, VemorNumberText)
{
    // The first place belongs to the sign: a blank for zero and positive numbers, the minus
    // otherwise. A fraction has no zero before its point, while zero itself keeps its digit.
    EXPECT_EQ(fTextoVemor(0.0f), " 0");
    EXPECT_EQ(fTextoVemor(-0.5f), "-.5");
    EXPECT_EQ(fTextoVemor(0.5f), " .5");
    EXPECT_EQ(fTextoVemor(1234.5f), " 1234.5");
    EXPECT_EQ(fTextoVemor(12.5), " 12.5");
}

TEST_F(CadExport, MeshAnglesOfThePair)
{
    // z1 20: phi1 = -psi1; z1 21: half a pitch more.
    gGeo.gRaioRef1 = 40;
    gGeo.gRaioRef2 = 80;
    // Both base radii use the same transverse angle as the pair, so that reference radii of 40 and
    // 80 describe a pair whose working angle equals alpha t.
    gGeo.gRaioBase1 = static_cast<float>(40 * std::cos(gGeo.gAnguloPressaoT));
    gGeo.gRaioBase2 = static_cast<float>(80 * std::cos(gGeo.gAnguloPressaoT));
    const float phi20 = fGiroMotora();
    const double psi1 = gGeo.gEspessura1 / fParaNormal(2 * gGeo.gRaioRef1);
    EXPECT_NEAR(phi20, -psi1, 1e-5) << "standard centre distance: alpha w = alpha t";
    gGeo.gNumDentes1 = 21;
    // Only the tooth count changed, so the difference is the odd-count term alone: half of the
    // pitch 2 pi / 21, about 0.1496 rad.
    EXPECT_NEAR(fGiroMotora(), phi20 - 3.141592654 / 21, 1e-6);
    const float phi2 = fGiroMovida();
    EXPECT_LT(phi2, 0);
    gGeo.gNumDentes2 = -40;
    // Changing only the sign of the mate's tooth count, the mark of an internal wheel, must keep
    // the size of the turn and reverse its direction.
    EXPECT_NEAR(fGiroMovida(), -phi2, 1e-5) << "an internal mate turns the other way";
}

TEST_F(CadExport, TurningIsAPlainRotationInEveryQuadrant)
{
    struct Caso {
        float x, y, ang;
    };
    // The points include x = 0, y = 0 and negative x, where an angle taken from a bare arctangent
    // of y / x would fail or land in the opposite quadrant.
    for (const Caso c : {Caso{0, 10, 0.3f}, Caso{3, 4, -1.0f}, Caso{-3, -4, 0.5f}, Caso{5, -1, 2.0f}, Caso{-2, 0, 1.0f}}) {
        SCOPED_TRACE(c.x * 100 + c.y);
        const PontoCad p = fGiraPonto(c.x, c.y, c.ang, false);
        EXPECT_NEAR(p.x, c.x * std::cos(c.ang) - c.y * std::sin(c.ang), 1e-5);
        EXPECT_NEAR(p.y, c.x * std::sin(c.ang) + c.y * std::cos(c.ang), 1e-5);
        // The translation comes after the turn and lowers y by the centre distance; moving the
        // point first would turn that shift too.
        const PontoCad q = fGiraPonto(c.x, c.y, c.ang, true);
        EXPECT_NEAR(q.y, p.y - gGeo.gDistCentros, 1e-4);
    }
    gModulo = "jdr";
    gDadosJogo.gTipoTrem = 6;
    // The value 77 differs from the pair's centre distance, so the result 10 - 77 = -67 shows
    // which of the two was used.
    gGeo.gImagAux1 = 77;
    EXPECT_NEAR(fGiraPonto(0, 10, 0, true).y, 10 - 77, 1e-5) << "rack and pinion: the virtual pair's distance";
}

// A reference profile of 52 points: segment ends along a saw line, four arcs.
std::vector<float> perfilReferencia(float raio)
{
    // Point k is at 2k - 2 and 2k - 1, so 52 points fill 0 to 103 and the radius takes 104. Point
    // 3, for example, is (1.5, 0) and point 4 is (2, 2).
    std::vector<float> p(105);
    for (int k = 1; k <= 52; ++k) {
        p[static_cast<std::size_t>(2 * k - 2)] = 0.5f * k;
        p[static_cast<std::size_t>(2 * k - 1)] = (k % 2) ? 0.0f : 2.0f;
    }
    // These four points hold no position but the start and end angle of an arc, from 0 to a
    // quarter turn; the point before each is the centre.
    for (const int c : {46, 48, 50, 52}) {
        p[static_cast<std::size_t>(2 * c - 2)] = 0.0f;
        p[static_cast<std::size_t>(2 * c - 1)] = 1.5707963f;
    }
    p[104] = raio;
    return p;
}

TEST_F(CadExport, ReferenceProfileAsDxfAndVemor)
{
    const std::string f = platform::joinPath(pasta, "ref.dxf");
    // 21 lines and 4 arcs make 21 * 14 + 4 * 16 = 358 lines, and header and trailer add 4 each:
    // 366. Without the arcs 64 of them go.
    ASSERT_EQ(fMontaDxfPerfilReferencia(perfilReferencia(0.5f)), 366);
    ASSERT_TRUE(fGravaDxf(f, 366));
    if (const auto r = test::fLeDxfComEzdxf(f)) {
        EXPECT_EQ(r->erro, "");
        EXPECT_EQ(r->entidades, (std::map<std::string, int>{{"ARC A", 4}, {"LINE A", 21}}));
    }
    // A vanishing tip radius leaves the arcs out and the file closes up.
    EXPECT_EQ(fMontaDxfPerfilReferencia(perfilReferencia(0.00005f)), 366 - 64);
    const std::string v = platform::joinPath(pasta, "ref.txt");
    // Record m joins points 2m - 1 and 2m, so records 2 to 26 cover points 3 to 52, and the first
    // line of the file is record 2.
    ASSERT_TRUE(fGravaVemor(v, fRegistrosVemorPerfilReferencia(perfilReferencia(0.5f)), 2, 26));
    const auto l = linhasDeCadExport(v);
    ASSERT_EQ(l.size(), 25u);
    EXPECT_EQ(l[0], "\"351, 1.5, 0, 2, 2,0,0;\"");
    EXPECT_EQ(l[1], "\"351, 2.5, 0, 3, 2,0,40;\"");
    EXPECT_EQ(l[21], "\"361, 22.5, 0, 0, 89.9999956625374, .5,0,40;\"");
}

// The reference profile exported from the tooth drawing carries the tool's
// semi-topping flank (the wheel's hand-worked figures in SpurPair.h).
TEST_F(CadExport, ReferenceProfileFileCarriesTheSemiToppingFlank)
{
    // The chamfered wheel must be in place before perfil, which generates the points from the
    // geometry in force.
    test::chamferedDrawingWheel();
    perfil(1);
    env.files->answers = {platform::joinPath(pasta, "ferramenta.dxf")};
    ASSERT_EQ(sExportaCad({3, true, {1, false, false}}), ResultadoExportCad::Gravado);
    // The flank is checked in the profile file read back after the export, not in the DXF text.
    const auto v = fLePerfilFerramenta(true);
    ASSERT_TRUE(v.has_value());
    // Point k is at values 2k - 2 (x) and 2k - 1 (y).
    EXPECT_NEAR((*v)[24], 2.6426, 1e-4);  // 13: B
    EXPECT_NEAR((*v)[25], 4.5, 1e-5);     //     h
    EXPECT_NEAR((*v)[26], 2.1868, 1e-4);  // 14: C
    EXPECT_NEAR((*v)[27], 4.1926, 1e-4);  //     yc + hf
}

TEST_F(CadExport, ShortOrMissingPointFilesAreRefused)
{
    const std::string f = platform::joinPath(pasta, "curto.dat");
    ASSERT_TRUE(platform::writeFileAtomically(f, "1\n2\n3\n"));
    EXPECT_FALSE(fLePontosCad(f, 208));
    EXPECT_FALSE(fLePontosCad(platform::joinPath(pasta, "nao_existe.dat"), 208));
    // The same file is accepted when only its three values are asked for, so the refusal above
    // comes from the count and not from the content.
    EXPECT_EQ(fLePontosCad(f, 3)->at(2), 3.0f);
}

TEST_F(CadExport, AnExistingLongerFileHoldsOnlyTheNewRecords)
{
    const std::string f = platform::joinPath(pasta, "velho.txt");
    // The old content has no CR and is far longer than two records, so any remainder would show as
    // an extra line that fails the line-end check.
    ASSERT_TRUE(platform::writeFileAtomically(f, std::string(20000, 'x')));
    RegistrosVemor r(3);
    r[1] = "1133,0,0,0,40;";
    ASSERT_TRUE(fGravaVemor(f, r, 1, 2));
    EXPECT_EQ(linhasDeCadExport(f), (std::vector<std::string>{"\"1133,0,0,0,40;\"", "\"\""}));
}

TEST_F(CadExport, OkWritesTheChosenFileOrNamesTheFailure)
{
    perfil(1);
    const std::string alvo = platform::joinPath(pasta, "saida.dxf");
    // Written; then the same file again with "No" to the question: untouched.
    env.files->answers = {alvo};
    EXPECT_EQ(sExportaCad({0, true, {1, false, false}}), ResultadoExportCad::Gravado);
    EXPECT_EQ(linhasDeCadExport(alvo).size(), 1388u);
    EXPECT_EQ(env.files->requests.back().filter, "DXF|*.dxf");
    env.files->answers = {alvo};
    env.messages->answers = {platform::Answer::No};
    // The target gets a different text first; with the export still in it, a wrong rewrite would
    // leave the same bytes and go unnoticed.
    ASSERT_TRUE(platform::writeFileAtomically(alvo, "velho"));
    EXPECT_EQ(sExportaCad({0, true, {1, false, false}}), ResultadoExportCad::Cancelado);
    EXPECT_EQ(env.messages->shown.back().text, "Deseja substituir " + alvo + " existente?");
    EXPECT_EQ(*platform::readRegularFile(alvo, 100), "velho");
    // Dialog cancelled: no message.
    env.messages->shown.clear();
    EXPECT_EQ(sExportaCad({0, false, {1, false, false}}), ResultadoExportCad::Cancelado);
    EXPECT_TRUE(env.messages->shown.empty());
    EXPECT_EQ(env.files->requests.back().filter, "Vemor|*.txt");
    // An unwritable target: the file and the reason; no partial file.
    const std::string semPasta = platform::joinPath(alvo, "existe.dxf");  // below a file
    env.files->answers = {semPasta};
    EXPECT_EQ(sExportaCad({0, true, {1, false, false}}), ResultadoExportCad::Falhou);
    EXPECT_EQ(env.messages->shown.back().text, "Não foi possível gravar o arquivo " + semPasta + ": a pasta não existe.");
    EXPECT_FALSE(std::filesystem::exists(semPasta));
    // The exchange file missing: named, nothing asked.
    std::filesystem::remove(platform::joinPath(pasta, "zvfrome.dat"));
    // The count is taken first to prove that a missing point file is found before the save dialog
    // is opened.
    const auto pedidos = env.files->requests.size();
    EXPECT_EQ(sExportaCad({0, true, {1, false, false}}), ResultadoExportCad::Falhou);
    EXPECT_EQ(env.messages->shown.back().text,
              "Não foi possível ler o arquivo " + platform::joinPath(pasta, "zvfrome.dat") + ": o arquivo não existe.");
    EXPECT_EQ(env.files->requests.size(), pedidos);
}

// Under DXF the complete gear is disabled but, once chosen, stays the
// selection (OK then closes the window, building nothing).
TEST_F(CadExport, WindowEnablingUnderDxfDisablesTheCompleteGearAndKeepsItChosen)
{
    struct Caso {
        const char* modulo;
        int roda, desenho;
        bool dxf;
        bool op1, op2, op3, rot, trans;
        int selecao;
    };
    // Option 1 is the complete gear: DXF switches it off, yet a selection of 1 survives. Turning
    // needs the cgc module and drawing 0 or 1, and moving needs wheel 2 as well; drawing 2 and
    // module Des switch both off.
    for (const Caso c : {Caso{"cgc", 1, 0, true, false, true, true, true, false, 0},
                         Caso{"cgc", 2, 0, true, false, true, true, true, true, 0},
                         Caso{"cgc", 2, 1, false, true, true, true, true, true, 1},
                         Caso{"cgc", 2, 1, true, false, true, true, true, true, 1},
                         Caso{"cgc", 2, 2, true, false, true, true, false, false, 2},
                         Caso{"Des", 2, 0, false, true, true, true, false, false, 0}}) {
        SCOPED_TRACE(std::string(c.modulo) + " " + std::to_string(c.roda * 100 + c.desenho * 10 + c.dxf));
        gModulo = c.modulo;
        const EstadoJanelaCad e = fEstadoJanelaCad(static_cast<int16_t>(c.roda), c.desenho, c.dxf);
        EXPECT_EQ(e.opcao[1], c.op1);
        EXPECT_EQ(e.opcao[2], c.op2);
        EXPECT_EQ(e.opcao[3], c.op3);
        EXPECT_EQ(e.rotacao, c.rot);
        EXPECT_EQ(e.translacao, c.trans);
        EXPECT_EQ(e.desenho, c.selecao);
    }
    // The rack of a pinion-and-rack pair offers one tooth only.
    gModulo = "cgc";
    // Unlike the DXF case, the selection does not survive here: drawing 3 is asked for and falls
    // back to 0, the one tooth.
    gPastas.gSetupCGC[7] = "1";
    const EstadoJanelaCad e = fEstadoJanelaCad(2, 3, false);
    EXPECT_FALSE(e.opcao[1] || e.opcao[2] || e.opcao[3]);
    EXPECT_EQ(e.desenho, 0);
}

} // namespace
} // namespace zarv
