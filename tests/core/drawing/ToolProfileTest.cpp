// The reference profile of the generating tool: its dimensions in the
// project record, the 52 points and the exchange file read back under the
// same name, the module rules of the protuberance, the views on a recording
// surface, and the default blades of the hob.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/drawing/ProfileGeneration.h"
#include "core/drawing/ToolProfile.h"
#include "core/numeric/NumberText.h"
#include "core/platform/Files.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"
#include "support/SpurPair.h"

namespace zarv {
namespace {

constexpr double kPiToolProfile = 3.141592654;

// Spur wheel z 20, mn 4, x 0: d 80, df 70, da 88, sn 2 pi, tool tip radius
// 1.52, no protuberance, tip chamfer angle 0; wheel 2 the same.
class PerfilFerramenta : public ::testing::Test {
protected:
    test::TestEnvironment env;
    void SetUp() override
    {
        test::spurPair(20, 4);
        auto& g = gGeo;
        gModulo = "cgc";
        g.gNumDentes2 = 20;
        g.gDiamRef2 = 80;
        g.gDiamPe1 = g.gDiamPe2 = 70;
        g.gDiamCabeca2 = 88;
        g.gDiamUtilCab1 = g.gDiamUtilCab2 = 88;
        g.gNumDentesVirtual1 = g.gNumDentesVirtual2 = 20;
        g.gEspessura2 = g.gEspessura1;
        auto& f = gPerfilRef;
        f.gRaioCrista1 = f.gRaioCrista2 = 1.52f;
        f.gAnguloFerr1 = f.gAnguloFerr2 = g.gAnguloPressao;
    }
};

TEST_F(PerfilFerramenta, DimensionsPointsAndTheExchangeFile)
{
    gDadosDes.gGeraCad = -1;
    ArgumentosPerfilRef a = fArgumentosPerfilRef(true);
    sPerfilReferencia(a, false, true, false);
    const auto& d = gDadosDes;
    const double p = 4 * kPiToolProfile, hf = 5, h = 9;
    EXPECT_FLOAT_EQ(d.gAlturaAuxFerr, h);
    EXPECT_FLOAT_EQ(d.gMeioPassoFerr, p / 2);
    EXPECT_NEAR(d.gAuxFormaDente, p - 2 * kPiToolProfile, 1e-5);  // s0: the tool tooth on its datum line
    // Without protuberance j = j0 = hf - rho (1 - sin alpha).
    EXPECT_NEAR(d.gAuxPerfilFerr, hf - 1.52 * (1 - std::sin(20 * kPiToolProfile / 180)), 1e-5);
    // The semi-topping junction never lies beyond the tool root; its angle is
    // a whole number of degrees.
    EXPECT_LE(d.gLarguraAuxFerr, h - hf);
    const double graus = d.gAuxPerfilFerr2 * 180 / kPiToolProfile;
    EXPECT_NEAR(graus, std::round(graus), 1e-4);
    EXPECT_NEAR(d.gSemiLarguraSemiTopFerr, d.gAuxFormaDente / 2 + d.gLarguraAuxFerr * std::tan(20 * kPiToolProfile / 180), 1e-5);
    EXPECT_LE(d.gSemiLarguraRaizFerr, d.gMeioPassoFerr);
    // Viewing the tool outside the involutometry leaves the saved project alone.
    for (int slot : {3, 11, 154, 310, 311, 312, 313, 314, 315, 318, 319, 320, 321})
        EXPECT_TRUE(gDadosProjeto[static_cast<std::size_t>(slot)].empty()) << slot;
    // Points 38 and 40 are the tip line's centre; 45/46 a fillet with its angles.
    EXPECT_EQ(d.gPerfilRefX[38], 0);
    EXPECT_EQ(d.gPerfilRefY[40], 0);
    EXPECT_FLOAT_EQ(d.gPerfilRefX[46], static_cast<float>(9.424777962 / 2));
    EXPECT_FLOAT_EQ(d.gPerfilRefY[46], static_cast<float>(6.283185308 - 20 * kPiToolProfile / 180));

    // The file, read back under the writer's name: 105 values, the tip radius last.
    const auto v = fLePerfilFerramenta(false);
    ASSERT_TRUE(v.has_value());
    EXPECT_FLOAT_EQ((*v)[90], d.gPerfilRefX[46]);  // line 91
    EXPECT_FLOAT_EQ((*v)[104], 1.52f);
    const auto linhas = platform::readLines(platform::joinPath(gPastas.gPastaSetup, kArquivoFerramentaCad));
    ASSERT_TRUE(linhas.has_value());
    EXPECT_EQ(linhas->size(), 105u);
    EXPECT_FALSE(fLePerfilFerramenta(true).has_value()) << "the DXF kind is a file of its own";
    EXPECT_TRUE(sPerfilReferencia(a, false, true, true));
    EXPECT_TRUE(fLePerfilFerramenta(true).has_value());
    EXPECT_TRUE(env.messages->shown.empty());

    // A value beyond the single range: not a tool's file.
    auto texto = *platform::readLines(platform::joinPath(gPastas.gPastaSetup, kArquivoFerramentaCad));
    texto[3] = "1e39";
    ASSERT_TRUE(platform::writeLinesAtomically(platform::joinPath(gPastas.gPastaSetup, kArquivoFerramentaCad), texto));
    EXPECT_FALSE(fLePerfilFerramenta(false).has_value());

    // A configuration folder that cannot take the file: said, with the file and the reason.
    gPastas.gPastaSetup = platform::joinPath(gPastas.gPastaSetup, kArquivoFerramentaCad);  // a file, not a folder
    EXPECT_FALSE(sPerfilReferencia(a, false, true, false));
    ASSERT_EQ(env.messages->shown.size(), 1u);
    EXPECT_EQ(env.messages->shown[0].text, "Não foi possível gravar o arquivo \"" +
                                               platform::joinPath(gPastas.gPastaSetup, kArquivoFerramentaCad) +
                                               "\": Parte do caminho não é uma pasta.");
}

TEST_F(PerfilFerramenta, ProtuberanceByModule)
{
    auto& f = gPerfilRef;
    struct Caso {
        const char* modulo;
        int16_t protubDes;
        float pr;
        float prDepois;
        bool anguloBaixado;
    } casos[] = {
        {"Des", 0, 0.05f, 0, false},       // no protuberance: the wheel's own is set to 0
        {"Des", -1, 0.05f, 0.05f, false},  // with protuberance, kept
        {"ccc", 0, 0.05f, 0.05f, false},
    };
    for (const auto& k : casos) {
        gModulo = k.modulo;
        gDadosDes.gProtuberanciaDes = k.protubDes;
        f.gRaioCristaFerr1 = k.pr;
        f.gAnguloFerr1 = test::radians(17);
        gDadosProjeto[315] = "x";
        ArgumentosPerfilRef a = fArgumentosPerfilRef(true);
        sPerfilReferencia(a, false);
        EXPECT_FLOAT_EQ(f.gRaioCristaFerr1, k.prDepois) << k.modulo;
        EXPECT_EQ(gDadosProjeto[315], "x") << k.modulo << ": viewing never changes a saved project";
        const double j0 = 5 - 1.52 * (1 - std::sin(17 * kPiToolProfile / 180));
        const double j = k.prDepois == 0 ? j0 : j0 - 0.05 * std::cos(17 * kPiToolProfile / 180) / std::sin(3 * kPiToolProfile / 180);
        EXPECT_NEAR(gDadosDes.gAuxPerfilFerr, j, 1e-4) << k.modulo;
    }
}

// The protuberance options of the gear trains (line 4 of their setup) and of
// the analysis (line 6; line 7 is the full root radius): the junction j and
// the flank angle e the wheel keeps, for a protuberance of 0.05 mm.
TEST_F(PerfilFerramenta, ProtuberanceOptionsOfTheTrainsAndTheAnalysis)
{
    auto& f = gPerfilRef;
    const double alfa = 20 * kPiToolProfile / 180, rebaixo = 0.061086524, pr = 0.05;
    const auto j0 = [](double e) { return 5 - 1.52 * (1 - std::sin(e)); };
    const auto juncao = [&](double e0, double e) { return j0(e0) - pr * std::cos(e) / std::sin(alfa - e); };
    const auto semAngulo = [&](double e) { return j0(e) - pr * std::cos(e) / std::sin(e); };  // e equal to alpha
    const double e17 = 17 * kPiToolProfile / 180;
    struct Caso {
        const char* nome;
        const char* modulo;
        const char* linha4JDR;
        const char* linha6AGM;
        const char* linha7AGM;
        double e;
        double eDepois;
        double j;
    } casos[] = {
        {"jdr, protuberance, e = alpha: lowered by 3.5 degrees", "jdr", "1", "0", "0", alfa, alfa - rebaixo,
         juncao(alfa, alfa - rebaixo)},
        {"jdr, protuberance, e of its own", "jdr", "1", "0", "0", e17, e17, juncao(e17, e17)},
        {"jdr, no protuberance, e = alpha", "jdr", "0", "0", "0", alfa, alfa, semAngulo(alfa)},
        {"jdr, no protuberance, e of its own", "jdr", "0", "0", "0", e17, e17, juncao(e17, e17)},
        {"agm, protuberance", "agm", "0", "1", "0", e17, e17, juncao(e17, e17)},
        {"agm, no protuberance, full root radius", "agm", "0", "0", "1", e17, e17, j0(e17)},
        {"agm, protuberance and full root radius", "agm", "0", "1", "1", e17, e17, juncao(e17, e17)},
    };
    for (const Caso& k : casos) {
        gModulo = k.modulo;
        gPastas.gSetupJDR = {"0", "0", "0", k.linha4JDR};
        gPastas.gSetupAGM = {"1", "0", "0", "2", "1", k.linha6AGM, k.linha7AGM};
        f.gRaioCristaFerr1 = static_cast<float>(pr);
        f.gAnguloFerr1 = static_cast<float>(k.e);
        ArgumentosPerfilRef a = fArgumentosPerfilRef(true);
        sPerfilReferencia(a, false);
        EXPECT_FLOAT_EQ(a.e, static_cast<float>(k.eDepois)) << k.nome;
        EXPECT_NEAR(gDadosDes.gAuxPerfilFerr, k.j, 1e-4) << k.nome;
    }
}

TEST_F(PerfilFerramenta, ViewsOnASurface)
{
    test::RecordingSurface s;
    ArgumentosPerfilRef a = fArgumentosPerfilRef(true);
    sPerfilReferencia(a, false);
    sDesenhaPerfilRef(s);
    EXPECT_EQ(s.entries("line").size(), 22u);
    EXPECT_EQ(s.entries("arc").size(), 4u);
    // The generation view: 12 blades, one start: 73 positions, each with
    // 27 segments and 6 tip fillets; the involute of both flanks.
    gDadosDes.gNumLaminas = 12;
    gPerfilRef.gEntradasFerramenta = 0;
    gEstado.gPedidoDesenho = -1;
    sPerfilReferencia(a, false);
    test::RecordingSurface g;
    sDesenhaGeracao(g, a, true);
    EXPECT_EQ(gPerfilRef.gEntradasFerramenta, 1) << "no starts counts as one";
    EXPECT_EQ(g.entries("arc").size(), 73u * 6 + 1);
    EXPECT_GE(g.entries("line").size(), 73u * 27);
    EXPECT_GT(gDadosDes.gDiamInicioEvolvente, 70);
    EXPECT_LT(gDadosDes.gDiamInicioEvolvente, 80);
}

TEST(LaminasPadrao, ByTheNormalModule)
{
    const struct {
        double mn;
        int laminas;
    } casos[] = {{1.25, 14}, {1.2501, 12}, {4, 12}, {10, 10}, {20, 9}, {20.01, 8}};
    for (const auto& k : casos)
        EXPECT_EQ(fLaminasPadrao(k.mn), k.laminas) << k.mn;
}

// The table of the characteristics window: the tool of wheel 1 (mt = 4, no
// protuberance); the hob slots are written only in the involutometry.
TEST_F(PerfilFerramenta, CharacteristicsTableAndTheHobSlots)
{
    ArgumentosPerfilRef a = fArgumentosPerfilRef(true);
    sPerfilReferencia(a, false, true, false);
    const auto t = sCaracteristicasFerramenta(true);
    EXPECT_EQ(t[0], "20.000");
    EXPECT_EQ(t[1], "9.000");
    EXPECT_EQ(t[4], "---");
    EXPECT_EQ(t[5], "1.520");
    EXPECT_EQ(t[6], "6.283");
    EXPECT_EQ(t[8], "---");
    EXPECT_EQ(t[10], "12.566");
    EXPECT_EQ(t[11], "4.000");
    EXPECT_TRUE(gDadosProjeto[310].empty());

    gModulo = "Inv";
    gDadosProjeto[315] = "x";
    sCaracteristicasFerramenta(true);
    EXPECT_EQ(gDadosProjeto[310], "6.283");
    EXPECT_EQ(gDadosProjeto[313], "9");
    EXPECT_EQ(gDadosProjeto[154], "1.52");
    EXPECT_EQ(gDadosProjeto[321], "1");
    EXPECT_EQ(gDadosProjeto[315], "x") << "no protuberance: the slot keeps its text";

    // The lead of the tool in "Des".
    gModulo = "Des";
    struct Caso {
        double graus;
        const char* titulo;
    } casos[] = {{20, "Características da ferramenta geradora"},
                 {22.5, "Características da ferramenta geradora - Long Lead"},
                 {17.5, "Características da ferramenta geradora - Short Lead"}};
    for (const Caso& c : casos) {
        gPerfilRef.gAnguloPressaoFerr = test::radians(c.graus);
        EXPECT_EQ(fTituloCaractFerr(), c.titulo) << c.graus;
    }
}

} // namespace
} // namespace zarv
