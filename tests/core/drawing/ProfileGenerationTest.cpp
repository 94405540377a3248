// Tooth profile generation of the pair: generating radii, the fillet/involute
// junction against the root form diameter of ISO 21771, undercut wheels, the
// tool-profile mode, the failure path and the hand-over to the destinations;
// the exchange file of one tooth.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "core/drawing/ProfileExchangeFiles.h"
#include "core/drawing/ProfileGeneration.h"
#include "core/math/Involute.h"
#include "core/math/PairGeometry.h"
#include "core/math/PairGeometryFixture.h"
#include "core/math/RootFillet.h"
#include "core/numeric/NumberText.h"
#include "core/platform/Files.h"
#include "core/state/ProgramState.h"
#include "core/workflow/MainFrame.h"
#include "support/Recording.h"
#include "support/SpurPair.h"

namespace zarv {
namespace {


// Spur pair z 20 / 40, mn 4, 20°, x 0, sn = 2π, df = d - 2.5 mn, da = d + 2 mn,
// tool tip radius 0.38 mn, centre distance 120, module "cgc".
void parPadrao()
{
    test::drawingPair();
    gModulo = "cgc";
}

// Root form diameter dFf and the tip-circle centre radius at the junction
// for a rack tool of addendum ha0 and tip radius rho (ISO 21771, x = 0):
// the straight flank ends at h = ha0 - rho (1 - sin a) below the pitch line.
struct Juncao {
    double dFf, Re;
};
Juncao juncaoIso(double r, double ha0, double rho, double a)
{
    const double h = ha0 - rho * (1 - std::sin(a));
    const double L = h / std::sin(a);  // pitch point to the junction along the line of action
    const double C = L - rho;          // pitch point to the tip-circle centre
    return {2 * std::sqrt(r * r + L * L - 2 * r * L * std::sin(a)),
            std::sqrt(r * r + C * C - 2 * r * C * std::sin(a))};
}

class GeraPerfis : public ::testing::Test {
protected:
    test::TestEnvironment env;
    void SetUp() override { parPadrao(); }
};

TEST_F(GeraPerfis, StandardPairMatchesTheRootFormDiameter)
{
    gEstado.gPerfilSoCalculo = -1;
    const GeracaoPerfis r = sGeraPerfis(0, gGeo.gAnguloPressao, 0);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.destino, DestinoPerfis::Nenhum);
    const auto& g = gGeo;
    const auto& d = gDadosDes;
    EXPECT_FLOAT_EQ(g.gRaioRef1, 40);
    EXPECT_FLOAT_EQ(g.gRaioRef2, 80);
    EXPECT_NEAR(g.gAlturaCentroRaio1, 5 - 1.52, 1e-5);  // 1.25 mn - rho
    EXPECT_NEAR(g.gAlturaCentroRaio2, 5 - 1.52, 1e-5);
    // The junction: the secant search puts the generated fillet point on the
    // circle of the junction diameter (residual below 1e-3 mm).
    EXPECT_LT(std::fabs(fResiduoTrocoide(d.gAnguloTrocoide1, 40, g.gAlturaCentroRaio1, 1.52, d.gDiamAuxGeracao1)), 1e-3);
    EXPECT_LT(std::fabs(fResiduoTrocoide(d.gAnguloTrocoide2, 80, g.gAlturaCentroRaio2, 1.52, d.gDiamAuxGeracao2)), 1e-3);
    // The junction lies 0.50 mm (wheel 1) and 0.67 mm (wheel 2) above the
    // root form diameter of ISO 21771 (75.280, 153.581): the profile-point
    // iteration places the tool's tip circle with tan((pi - 2 tan(alpha))/4);
    // with tan((pi - 2 alpha)/4) it gives 75.30. 2e-3 mm: the iteration stops
    // at 1e-6 rad, the secant at 1e-3 mm.
    const Juncao j1 = juncaoIso(40, 5, 1.52, g.gAnguloPressao);
    const Juncao j2 = juncaoIso(80, 5, 1.52, g.gAnguloPressao);
    EXPECT_NEAR(d.gDiamAuxGeracao1, 75.783, 2e-3);
    EXPECT_NEAR(d.gDiamAuxGeracao1 - j1.dFf, 0.503, 2e-3);
    EXPECT_NEAR(d.gAnguloTrocoide1, 37.940, 2e-3);
    EXPECT_NEAR(d.gDiamAuxGeracao2 - j2.dFf, 0.667, 2e-3);
    EXPECT_NEAR(d.gAnguloTrocoide2 - j2.Re, 0.228, 2e-3);
    // Active root diameter of wheel 2 from the tip of wheel 1 (ISO 21771).
    EXPECT_NEAR(g.gDiamUtilPe2, 154.680, 1e-3);
    // Working pitch circles are the reference circles: half tooth angles sn/d.
    EXPECT_NEAR(d.gFaseRoda1, 6.2831855 / 80, 1e-5);
    EXPECT_NEAR(d.gFaseRoda2, 6.2831855 / 160, 1e-5);
    EXPECT_NEAR(d.gAnguloCabeca1Rad, 45 * math::kPi / 180, 1e-7);
    EXPECT_FLOAT_EQ(gPerfilRef.gAnguloPressaoFerr, gGeo.gAnguloPressao);
    EXPECT_EQ(gDadosProjeto[155], "1.52");
    EXPECT_TRUE(workflow::mainFrame().buttonEnabled(4)) << "Save enabled first";
}

TEST_F(GeraPerfis, SingleGearAndAnalysisCases)
{
    struct Caso {
        const char* modulo;
        uint8_t opcaoAGM;
        bool roda2;       // wheel 2 generated
        bool fase2;       // phase of wheel 2 computed
    } casos[] = {
        {"Des", 0, false, false},
        {"agm", 0, false, false},
        {"agm", 1, true, false},
        {"Inv", 0, true, true},
    };
    for (const auto& k : casos) {
        parPadrao();
        gModulo = k.modulo;
        gOpcoes.gOpcaoAGM = k.opcaoAGM;
        gGeo.gDesloc1 = 0.25f;
        gGeo.gAngCabeca1 = 0.5f;
        gDadosDes.gAnguloGiro = gDadosDes.gPanAcima = 1;
        gDadosDes.gDiamAuxGeracao2 = gDadosDes.gFaseRoda2 = -7;
        gEstado.gPerfilSoCalculo = -1;
        ASSERT_TRUE(sGeraPerfis(0, gGeo.gAnguloPressao, 0).ok) << k.modulo;
        const auto& g = gGeo;
        const auto& d = gDadosDes;
        EXPECT_EQ(d.gFaseRoda1, 0) << k.modulo << ": no mesh phase of wheel 1, view reset";
        EXPECT_EQ(d.gAnguloGiro, 0) << k.modulo;
        EXPECT_EQ(d.gPanAcima, 0) << k.modulo;
        EXPECT_EQ(d.gDiamAuxGeracao2 != -7, k.roda2) << k.modulo;
        EXPECT_EQ(d.gFaseRoda2 != -7, k.fase2) << k.modulo;
        if (!k.roda2) {
            EXPECT_EQ(g.gDesloc2, g.gDesloc1) << k.modulo;
            EXPECT_EQ(g.gRaioRef2, g.gRaioRef1) << k.modulo;
            EXPECT_EQ(g.gRaioBase2, g.gRaioBase1) << k.modulo;
            EXPECT_EQ(g.gDiamUtilCab2, g.gDiamUtilCab1) << k.modulo;
            // The working centre distance grows from 120 with x1 = x2 = 0.25.
            EXPECT_GT(g.gDistCentros, 121.0f) << k.modulo;
            EXPECT_LT(g.gDistCentros, 122.0f) << k.modulo;
        }
        const double cabeca = gModulo == "agm" ? 0.5 : 0.5 * math::kPi / 180;  // the analysis holds radians
        EXPECT_NEAR(d.gAnguloCabeca1Rad, cabeca, 1e-8) << k.modulo;
    }
}

// A small wheel of the standard pair's tool: z teeth, df = d - 2.5 mn, da = dNa = d + 2 mn.
void rodaPequena(float z, float& dentes, float& d, float& df, float& da, float& dNa, float& rb)
{
    dentes = z;
    d = z * 4;
    df = d - 10;
    da = dNa = d + 8;
    rb = static_cast<float>(d / 2 * std::cos(static_cast<double>(gGeo.gAnguloPressao)));
}

TEST_F(GeraPerfis, UndercutWheels)
{
    // z1 = 8 is undercut (the limit is 20 for rk = 0, 16 for rk = 0.38 mn);
    // rk1 = 0 becomes 0.001 in the standard mode and the profile-point
    // iteration alone gives the junction (no clamp, no search).
    auto& g = gGeo;
    rodaPequena(8, g.gNumDentes1, g.gDiamRef1, g.gDiamPe1, g.gDiamCabeca1, g.gDiamUtilCab1, g.gRaioBase1);
    gPerfilRef.gRaioCrista1 = 0;
    gEstado.gPerfilSoCalculo = -1;
    EXPECT_EQ(fLimiteCorte(0, 5, 4, g.gAnguloPressao, g.gAnguloPressaoT), 20);
    EXPECT_EQ(fLimiteCorte(1.52, 3.48, 4, g.gAnguloPressao, g.gAnguloPressaoT), 16);
    // A limit beyond the 32-bit range is held at its end.
    EXPECT_EQ(fLimiteCorte(0, 1e12, 1, g.gAnguloPressao, g.gAnguloPressaoT), INT32_MAX);
    EXPECT_EQ(fLimiteCorte(0, -1e12, 1, g.gAnguloPressao, g.gAnguloPressaoT), INT32_MIN);
    ASSERT_TRUE(sGeraPerfis(0, g.gAnguloPressao, 0).ok);
    EXPECT_FLOAT_EQ(gPerfilRef.gRaioCrista1, 0.001f);
    const auto& d = gDadosDes;
    EXPECT_GT(d.gDiamAuxGeracao1, 2 * g.gRaioBase1) << "an undercut flank starts above the base circle";
    EXPECT_LT(std::fabs(fResiduoTrocoide(d.gAnguloTrocoide1, 16, 5, 0.001, d.gDiamAuxGeracao1)), 1e-3);

    // Wheel 2 undercut as well (z2 = 10): the bracketing search stops once
    // both distances grow, short of the root; the junction is then finished
    // on the nearest sign change of the angular gap between fillet and involute.
    parPadrao();
    rodaPequena(10, g.gNumDentes2, g.gDiamRef2, g.gDiamPe2, g.gDiamCabeca2, g.gDiamUtilCab2, g.gRaioBase2);
    g.gDistCentros = 60;
    gDadosDes.gDiamAuxGeracao2 = -7;
    gEstado.gPerfilSoCalculo = -1;
    ASSERT_TRUE(sGeraPerfis(0, g.gAnguloPressao, 0).ok);
    const double x = gDadosDes.gAnguloTrocoide2;
    EXPECT_GT(x, g.gRaioRef2 - g.gAlturaCentroRaio2);
    const double gap = fAngTrocoide(x, gDadosDes.gValorTransversal2, g.gAlturaCentroRaio2, gPerfilRef.gRaioCrista2,
                                    g.gEspessura2, g.gRaioBase2, g.gRaioRef2, g.gNumDentes2);
    EXPECT_LT(std::fabs(gap), kToleranciaCorte);
    EXPECT_EQ(gDadosDes.gDiamAuxGeracao2, -7) << "the bracketing search leaves the junction diameter";
}

TEST_F(GeraPerfis, ToolProfileModeGeneratesWithTheToolsFlankAngle)
{
    // "Des" keeps the tool's flank angle of 18°: the generating module and
    // radii change, the base circle does not.
    gModulo = "Des";
    gPerfilRef.gUsaPerfilFerr = -1;
    gPerfilRef.gAnguloPressaoFerr = test::radians(18);
    gGeo.gAnguloHelice = test::radians(12);
    gGeo.gAnguloPressaoT = static_cast<float>(fAngTransversal(gGeo.gAnguloPressao, gGeo.gAnguloHelice));
    const double cosB = std::cos(static_cast<double>(gGeo.gAnguloHelice));
    gGeo.gRaioBase1 = static_cast<float>(20 * 4 / cosB / 2 * std::cos(static_cast<double>(gGeo.gAnguloPressaoT)));
    const double sinBb = std::sin(static_cast<double>(gGeo.gAnguloHelice)) * std::cos(static_cast<double>(gGeo.gAnguloPressao));
    const float rbPar = gGeo.gRaioBase1;
    gEstado.gPerfilSoCalculo = -1;
    ASSERT_TRUE(sGeraPerfis(gGeo.gAnguloHelice, gGeo.gAnguloPressao, 0).ok);
    const auto& d = gDadosDes;
    const auto& g = gGeo;
    const double a0 = test::radians(18);
    EXPECT_NEAR(d.gAuxDesenho2, 4 * std::cos(static_cast<double>(g.gAnguloPressao)) / std::cos(a0), 1e-6);
    // The base helix is the same: sin(beta g) cos(alpha 0) = sin(beta) cos(alpha n).
    EXPECT_NEAR(std::sin(static_cast<double>(d.gAnguloHeliceGeracao)) * std::cos(a0), sinBb, 1e-6);
    EXPECT_NEAR(g.gRaioBase1, rbPar, 1e-4) << "the base circle does not depend on the tool";
    EXPECT_FLOAT_EQ(g.gDiamRef1, 2 * g.gRaioRef1);
    EXPECT_NEAR(g.gAnguloPressaoT, fAngTransversal(a0, d.gAnguloHeliceGeracao), 1e-6);
    EXPECT_NEAR(g.gNumDentesVirtual1, 20 / std::pow(std::cos(static_cast<double>(d.gAnguloHeliceGeracao)), 3), 1e-4);
    EXPECT_FLOAT_EQ(d.gRaioPeAtual, 35);
    EXPECT_FLOAT_EQ(gPerfilRef.gAnguloPressaoFerr, test::radians(18)) << "kept in \"Des\"";
    EXPECT_EQ(d.gFaseRoda1, 0);

    // The tool mode with the pair's own angle gives the standard junction
    // and also computes the active root diameter of wheel 1.
    parPadrao();
    gPerfilRef.gUsaPerfilFerr = -1;
    gEstado.gPerfilSoCalculo = -1;
    ASSERT_TRUE(sGeraPerfis(0, gGeo.gAnguloPressao, 0).ok);
    EXPECT_NEAR(d.gDiamAuxGeracao1, 75.783, 2e-3);
    EXPECT_NEAR(g.gDiamUtilPe1, 75.513, 1e-3);
    EXPECT_NEAR(g.gDiamUtilPe2, 154.680, 1e-3);
    EXPECT_NEAR(d.gFaseRoda2, 6.2831855 / 160, 1e-5);
}

TEST_F(GeraPerfis, FailureOfEitherWheelTellsTheUserAndKeepsSaving)
{
    // A junction search that cannot converge (a residual that is not finite)
    // fails the generation, for wheel 1 as for wheel 2.
    struct Caso {
        const char* nome;
        void (*dado)();
    } casos[] = {
        {"wheel 1", [] { gGeo.gAnguloHelice = NAN; }},
        {"wheel 2", [] { gGeo.gDiamPe2 = NAN; }},
        {"undercut wheel 2", [] {
             gGeo.gNumDentes2 = 6;
             gGeo.gDiamPe2 = 13;
             gGeo.gRaioBase2 = NAN;
         }},
    };
    for (const auto& k : casos) {
        parPadrao();
        k.dado();
        env.messages->shown.clear();
        gDadosDes.gFaseRoda1 = -7;
        gEstado.gPedidoDesenho = -1;
        for (int i = 1; i <= 43; ++i)
            workflow::mainFrame().setButtonPressed(i, true);
        const GeracaoPerfis r = sGeraPerfis(0, gGeo.gAnguloPressao, 0);
        EXPECT_FALSE(r.ok) << k.nome;
        EXPECT_EQ(r.destino, DestinoPerfis::Nenhum) << k.nome;
        ASSERT_EQ(env.messages->shown.size(), 1u) << k.nome;
        EXPECT_EQ(env.messages->shown[0].text, "O sistema não consegue desenhar esta geometria.");
        EXPECT_EQ(env.messages->shown[0].title, "Zarvell Info");
        EXPECT_EQ(env.messages->shown[0].icon, platform::Icon::Information);
        EXPECT_EQ(gEstado.gPedidoDesenho, 0) << k.nome;
        for (int i = 1; i <= 43; ++i)
            EXPECT_FALSE(workflow::mainFrame().buttonPressed(i)) << k.nome << " " << i;
        // Only the drawing failed: the result stays saved and printable.
        EXPECT_TRUE(workflow::mainFrame().buttonEnabled(4)) << k.nome << ": Save";
        EXPECT_TRUE(workflow::mainFrame().buttonEnabled(6)) << k.nome << ": Print";
        EXPECT_EQ(gEstado.gResultadoDesatualizado, 0) << k.nome;
        EXPECT_EQ(gDadosDes.gFaseRoda1, -7) << k.nome << ": nothing after the failure runs";
    }
}

TEST_F(GeraPerfis, HandOverToOneDestination)
{
    const std::string pasta = gPastas.gPastaSetup;
    const std::string e = platform::joinPath(pasta, "zvfrome.dat"), a = platform::joinPath(pasta, "zvfroma.dat");
    struct Caso {
        const char* nome;
        int16_t soCalculo, geraCad;
        uint8_t secao;
        double roda;
        DestinoPerfis destino;
        bool fileE, fileA;
    } casos[] = {
        {"compute only, even with the CAD flag", -1, -1, 255, 1, DestinoPerfis::Nenhum, false, false},
        {"CAD file of wheel 1", 0, -1, 255, 1, DestinoPerfis::ArquivoCad, true, false},
        {"CAD file of wheel 2 for any other code", 0, -1, 0, 7, DestinoPerfis::ArquivoCad, false, true},
        {"printed section", 0, 0, 255, 1, DestinoPerfis::SecaoImpressa, false, false},
        {"screen", 0, 0, 0, 1, DestinoPerfis::Tela, false, false},
    };
    for (const auto& k : casos) {
        std::filesystem::remove(e);
        std::filesystem::remove(a);
        parPadrao();
        gEstado.gPerfilSoCalculo = k.soCalculo;
        gDadosDes.gGeraCad = k.geraCad;
        gEstado.gImprimeSecao = k.secao;
        const GeracaoPerfis r = sGeraPerfis(0.1, gGeo.gAnguloPressao, k.roda);
        EXPECT_EQ(r.destino, k.destino) << k.nome;
        EXPECT_EQ(platform::fileExists(e), k.fileE) << k.nome;
        EXPECT_EQ(platform::fileExists(a), k.fileA) << k.nome;
        EXPECT_EQ(r.arquivoGravado, k.fileE || k.fileA) << k.nome;
        if (k.destino == DestinoPerfis::Tela) {
            EXPECT_EQ(r.anguloHeliceDesenho, 0.1) << "the standard mode passes the helix angle on";
        }
    }
}

// ---------------------------------------------------------------- exchange file
class PerfilDenteArquivo : public GeraPerfis {
protected:
    PerfilDente roda1()
    {
        gEstado.gPerfilSoCalculo = -1;
        sGeraPerfis(0, gGeo.gAnguloPressao, 0);
        const auto& g = gGeo;
        const auto& d = gDadosDes;
        return {g.gAlturaCentroRaio1, d.gAnguloTrocoide1, g.gRaioRef1, gPerfilRef.gRaioCrista1, g.gEspessura1,
                g.gNumDentes1, g.gDiamCabeca1, g.gDiamPe1, g.gDiamUtilCab1, g.gDesloc1, d.gAnguloCabeca1Rad, 0, 0.0,
                0.0f, g.gEspCabecaChanfro1, 0, 0};
    }
};

double raioProfileGeneration(const std::vector<float>& v, int i) { return std::hypot(v[i], v[i + 1]); }

TEST_F(PerfilDenteArquivo, ShapeOfTheTooth)
{
    const PerfilDente p = roda1();
    const std::vector<float> v = fValoresPerfilDente(p, false);
    ASSERT_EQ(v.size(), 208u);
    // 1e-4 mm: single-precision values near 40 mm.
    for (const int o : {0, 104}) {
        const double s = o == 0 ? -1 : 1;
        EXPECT_NEAR(raioProfileGeneration(v, o), 35, 1e-4) << "first fillet point on the root circle";
        EXPECT_GT(s * v[o], 0) << "fillet on the pass's side";
        EXPECT_NEAR(v[o + 46], 35, 1e-5) << "root arc radius df/2";
        // The involute starts at the last fillet point, mirrored for wheel 1.
        EXPECT_NEAR(v[o + 47], -v[o + 42], 1e-5);
        EXPECT_NEAR(v[o + 48], v[o + 43], 1e-5);
        EXPECT_NEAR(raioProfileGeneration(v, o + 47), gDadosDes.gDiamAuxGeracao1 / 2, 2e-3) << "the fillet ends at the junction";
        for (int m = 1; m <= 25; ++m) {
            const double ry = raioProfileGeneration(v, o + 47 + 2 * m);
            const double x = v[o + 47 + 2 * m], psi = std::fabs(std::atan2(x, v[o + 48 + 2 * m]));
            const double aY = std::acos(40 * std::cos(static_cast<double>(gGeo.gAnguloPressao)) / ry);
            // Involute: half angle sn/d + inv(alpha) - inv(alpha y).
            EXPECT_NEAR(psi, 6.2831855 / 80 + fInv(gGeo.gAnguloPressao) - fInv(aY), 2e-6) << m;
        }
        EXPECT_NEAR(raioProfileGeneration(v, o + 97), 44, 1e-4) << "the involute ends at dNk";
        EXPECT_NEAR(raioProfileGeneration(v, o + 99), 44, 1e-4) << "tip point on the tip circle";
        EXPECT_NEAR(v[o + 103], 44, 1e-5);
    }
    // The second pass mirrors the first.
    std::vector<int> pontos;  // x of each point: 22 fillet points, 26 involute points, the tip point
    for (int i = 0; i < 44; i += 2)
        pontos.push_back(i);
    for (int i = 47; i < 100; i += 2)
        pontos.push_back(i);
    for (const int i : pontos) {
        EXPECT_NEAR(v[i], -v[104 + i], 1e-5) << i;
        EXPECT_NEAR(v[i + 1], v[105 + i], 1e-5) << i;
    }
    EXPECT_NEAR(v[44], math::kPi / 2 - math::kPi / 20, 1e-6);
    EXPECT_NEAR(v[149], math::kPi / 2 + math::kPi / 20, 1e-6);
}

TEST_F(PerfilDenteArquivo, WrittenAtomicallyOneValueALine)
{
    PerfilDente p = roda1();
    ASSERT_TRUE(sGeraPerfilDente(30, p));
    const std::string nome = platform::joinPath(gPastas.gPastaSetup, "zvfrome.dat");
    const auto linhas = platform::readLines(nome);
    ASSERT_TRUE(linhas);
    ASSERT_EQ(linhas->size(), 208u);
    const std::vector<float> v = fValoresPerfilDente(p, false);
    // Each value as the text of a single: 7 significant digits.
    for (size_t i = 0; i < v.size(); ++i)
        EXPECT_NEAR(num::parseNumber((*linhas)[i]), v[i], 5e-7 * std::fabs(v[i]) + 1e-12) << i;

    // A value that is not finite writes nothing: the old file stays.
    p.rk = NAN;
    EXPECT_FALSE(sGeraPerfilDente(30, p));
    EXPECT_EQ(platform::readLines(nome), linhas);
    EXPECT_EQ(fArquivoPerfilDente(31), "zvfroma.dat");
    EXPECT_EQ(fArquivoPerfilDente(5), "zvfroma.dat");
}

TEST_F(PerfilDenteArquivo, NormalSectionTwinOfASpurGear)
{
    const PerfilDente p = roda1();
    const std::vector<float> t = fValoresPerfilDente(p, false);
    const std::vector<float> n = fValoresPerfilDente(p, true);
    ASSERT_EQ(n.size(), 208u);
    for (size_t i = 0; i < t.size(); ++i)
        EXPECT_NEAR(t[i], n[i], 1e-4) << i;
}

} // namespace
} // namespace zarv

namespace zarv {
namespace {

// A helical pair with profile shift after its complete geometry: the
// generation finds the same active root diameter of wheel 2 and leaves the
// working centre distance; the involute of wheel 1 begins above its root.
TEST(GeraPerfisHelicoidal, AgreesWithTheCompleteGeometry)
{
    test::TestEnvironment env;
    test::carregaParHelicoidal();
    ASSERT_EQ(sCalculaGeometria(gGeo.gAnguloHelice, gGeo.gAnguloPressao).saida, SaidaGeometria::Completa);
    const float dNf2 = gGeo.gDiamUtilPe2, a = gGeo.gDistCentros;
    gEstado.gPerfilSoCalculo = -1;
    ASSERT_TRUE(sGeraPerfis(gGeo.gAnguloHelice, gGeo.gAnguloPressao, 0).ok);
    EXPECT_GT(gDadosDes.gDiamAuxGeracao1, gGeo.gDiamPe1);
    EXPECT_NEAR(gGeo.gDiamUtilPe2, dNf2, 2e-3);
    EXPECT_EQ(gGeo.gDistCentros, a);
    EXPECT_TRUE(env.messages->shown.empty());
}

} // namespace
} // namespace zarv
