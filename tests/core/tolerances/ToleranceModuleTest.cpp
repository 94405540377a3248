// The tolerance module: configuration file, inspection-diameter limits, the
// tolerance families and the deviation window values.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "core/platform/Files.h"
#include "core/state/ProgramState.h"
#include "core/tolerances/DeviationResults.h"
#include "core/tolerances/GearDeviations.h"
#include "core/tolerances/ToleranceFamilies.h"
#include "core/tolerances/ToleranceModule.h"
#include "support/Recording.h"

using namespace zarv;

namespace {

constexpr double kGrauToleranceModule = 3.141592654 / 180;

struct ModuloTOL : ::testing::Test {
    test::TestEnvironment env;
    void SetUp() override
    {
        gModulo = "tol";
        gGeo.gNumDentes1 = 20;
        gGeo.gModuloNormal = 2;
        gGeo.gAnguloPressao = static_cast<float>(20 * kGrauToleranceModule);
        gGeo.gAnguloPressaoT = gGeo.gAnguloPressao;
        gGeo.gRaioBase1 = static_cast<float>(40.0 * std::cos(20 * kGrauToleranceModule) / 2);
        gGeo.gDiamRef1 = 40;
        gGeo.gLargura1 = 20;
    }
};

TEST_F(ModuloTOL, ConfigurationWritesItsFileAndStatus)
{
    ASSERT_TRUE(sGravaSetupTOL(2, 1, "4"));
    const auto linhas = platform::readLines(platform::joinPath(gPastas.gPastaSetup, "ArqSetupTOL.txt"));
    ASSERT_TRUE(linhas);
    EXPECT_EQ(*linhas, (std::vector<std::string>{"2", "1", "4"}));
    EXPECT_EQ(gPastas.gSetupTOL[0], "2");
}

TEST_F(ModuloTOL, InspectionLimits)
{
    const auto inicio = fLimitesInspecao(0, std::nullopt);
    ASSERT_TRUE(inicio);
    EXPECT_NEAR(inicio->inferior, 37.588, 1e-9);
    EXPECT_EQ(inicio->textoInferior, "37.6");
    EXPECT_EQ(inicio->textoSuperior, "48.0");
    EXPECT_FALSE(fDentroLimitesInspecao(*inicio, 37.59));  // the limit as displayed
    EXPECT_TRUE(fDentroLimitesInspecao(*inicio, 38.0));

    EXPECT_FALSE(fLimitesInspecao(1, std::nullopt));  // no accepted start: no end limits
    const auto fim = fLimitesInspecao(1, 38.0);
    ASSERT_TRUE(fim);
    EXPECT_FLOAT_EQ(gGeo.gDesloc1, 0.75f);
    EXPECT_EQ(fim->textoInferior, "42.000");
    EXPECT_NEAR(fim->superior, 47.86, 0.01);
    EXPECT_EQ(fim->simbolo, "dMa");
}

// The end's limits follow from the start as the program keeps it, a single
// (its slot's text), so that a reopened file's start gives the limits the
// box showed. A wheel of 2000 teeth, mn 12, 12 degrees: a start typed as
// 23864.868 is kept as the single 23864.867188 ("23864.867"); the limits
// from the typed start and from the kept one are the same.
TEST_F(ModuloTOL, EndLimitsFollowTheStartAsKept)
{
    gGeo.gNumDentes1 = 2000;
    gGeo.gModuloNormal = 12;
    gGeo.gAnguloPressao = static_cast<float>(12 * kGrauToleranceModule);
    gGeo.gAnguloPressaoT = gGeo.gAnguloPressao;
    ASSERT_EQ(static_cast<double>(static_cast<float>(23864.868)), 23864.8671875);
    const auto digitado = fLimitesInspecao(1, 23864.868);
    const float desloc = gGeo.gDesloc1;
    const auto guardado = fLimitesInspecao(1, 23864.8671875);
    ASSERT_TRUE(digitado && guardado);
    EXPECT_EQ(digitado->textoInferior, guardado->textoInferior);
    EXPECT_EQ(digitado->textoSuperior, guardado->textoSuperior);
    EXPECT_EQ(digitado->textoInferior, "23888.867");
    EXPECT_EQ(desloc, gGeo.gDesloc1);
}

TEST_F(ModuloTOL, ReopeningAStepEmptiesItsLabels)
{
    const auto e = fEdicoesReabreTOL(5);
    int vazios = 0, desligados = 0;
    for (const auto& c : e.controls) {
        if (c.caption && c.caption->empty()) ++vazios;
        if (c.enabled && !*c.enabled) ++desligados;
    }
    EXPECT_EQ(vazios, 4);     // labels 5 to 8
    EXPECT_EQ(desligados, 3);  // buttons 5 to 7
}

// Family marks with the default family only: module "tol", N7B.
TEST_F(ModuloTOL, DefaultFamilyMarksItsRows)
{
    gPastas.gSetupTOL = {"2", "1", "4"};
    gDadosTol.gQualidade = 7;
    gDadosTol.gQualidadeTolerancia = 7;
    gDadosTol.gGrupoEnsaio = 1;
    EXPECT_EQ(fRotuloPadrao(7), "N7B");
    const auto m = sMostraTolerancias();
    for (int linha = 0; linha <= 17; ++linha) {
        const bool marcada = linha == 13 || linha == 14 || linha == 17;
        EXPECT_EQ(m.icones[static_cast<std::size_t>(linha)], marcada ? "\\Pe1.ico" : "") << linha;
        EXPECT_FALSE(m.rotulos[static_cast<std::size_t>(linha)]) << linha;
    }
}

// With a family accepted, the rows no family lists are computed at the
// toothing quality whatever they held before (a file just opened holds none):
// fu, Fr and the tangential rows, left at 0 or at a wrong value, come out at
// quality 7. Their values for this wheel (z = 20, mn = 2, d = 40 mm), worked
// by hand from the quality-5 formulas in micrometres, the size classes
// (m = 1.4, D = 22.4) and the quality steps (each step rounds to the
// tolerance series, then multiplies by 1.4):
//   fu  = 5 + 0.4 (m + sqrt(D)/4) = 6.03 -> 6 x 1.4 = 8.4 -> 8 x 1.4 = 11.2 -> 11
//   Fr  = D^0.25 (1.2 ln m + 2.3) + 2.18 sqrt(m) + 1.68 = 10.14 -> 10 x 1.4
//         -> 14 x 1.4 = 19.6 -> 20
//   F'i = 0.8 (Fp + Ff): Fp = 7.25 D^(1/3) / z^(1/7) = 13.32 -> 14, 19.6 -> 20,
//         28; ff = 1.5 + (m + 9 sqrt(m))/4 = 4.51 -> 4.5, 6.3 -> 6, 8.4 -> 8;
//         fHa = 2.5 + (m + 3 sqrt(m))/4 = 3.74 -> 3.5, 4.9 -> 5, 7;
//         Ff = sqrt(8^2 + 7^2) = 10.63 -> 11; 0.8 (28 + 11) = 31.2 -> 32
//   f'i = 0.7 (fp + Ff): fp = 4 + 0.315 (m + sqrt(D)/4) = 4.81 -> 5, 7,
//         9.8 -> 10; 0.7 (10 + 11) = 14.7 -> 14
TEST_F(ModuloTOL, RowsOutsideTheFamiliesTakeTheToothingQualityWhateverTheyHeld)
{
    gDadosTol.gQualidade = 7;
    gDadosTol.gQualidadeTolerancia = 7;
    for (int linha = 0; linha <= 17; ++linha)
        sCalculaDesvio(linha, 7);
    const struct {
        int linha;
        float mm;
    } q7[] = {{5, 0.011f}, {8, 0.020f}, {15, 0.032f}, {16, 0.014f}};
    for (float deixado : {0.0f, 9.0f}) {
        auto& t = gDadosTol;
        t.gFu1 = t.gFr1 = t.gDesvioCompostoTang1 = t.gSaltoTangencial1 = deixado;
        t.gAceitaG = 1;
        t.gGrauG = 1;
        t.gFamiliaG = 8;
        const auto m = sMostraTolerancias();
        for (const auto& [linha, mm] : q7) {
            EXPECT_FLOAT_EQ(fValorDesvio(linha, 1), mm) << linha << " left at " << deixado;
            EXPECT_FALSE(m.rotulos[static_cast<std::size_t>(linha)]) << linha;
        }
        EXPECT_EQ(*m.rotulos[0], "G8B");
    }
}

TEST_F(ModuloTOL, AcceptedFamiliesAreAppliedLowestQualityLast)
{
    gDadosTol.gQualidade = 7;
    EscolhaFamilia g{true, 0, 7, 4}, l{true, 1, 8, 5}, t{false, 1, 11, -1};
    const auto m = sAplicaFamilias(g, l, t);
    for (int linha : {0, 1, 2, 6, 7, 10, 11, 12}) {
        EXPECT_EQ(m.icones[static_cast<std::size_t>(linha)], "\\Pe2.ico") << linha;
        EXPECT_EQ(*m.rotulos[static_cast<std::size_t>(linha)], "G7A") << linha;
    }
    for (int linha : {13, 14}) {
        EXPECT_EQ(m.icones[static_cast<std::size_t>(linha)], "\\Pe3.ico") << linha;
        EXPECT_EQ(*m.rotulos[static_cast<std::size_t>(linha)], "L8B") << linha;
    }
    // Rows 13 and 14 at quality 8, the composite F''i of the spur wheel.
    const float r13 = gDadosTol.gDesvioCompostoRadial1;
    sCalculaDesvio(13, 8);
    EXPECT_EQ(r13, gDadosTol.gDesvioCompostoRadial1);
    EXPECT_EQ(gDadosProjeto[277], "1");
    EXPECT_EQ(gDadosProjeto[285], "11");
    EXPECT_EQ(gDadosProjeto[291], "-1");
}

TEST_F(ModuloTOL, FamilyRanking)
{
    struct Caso {
        int g, l, t;
        std::array<Familia, 3> ordem;
    };
    const Caso casos[] = {
        {9, 6, 5, {Familia::G, Familia::L, Familia::T}},
        {7, 7, 7, {Familia::T, Familia::L, Familia::G}},
        {7, 8, 11, {Familia::T, Familia::L, Familia::G}},
        {8, 7, 7, {Familia::G, Familia::T, Familia::L}},
    };
    for (const auto& c : casos) {
        gDadosTol.gFamiliaG = static_cast<int16_t>(c.g);
        gDadosTol.gFamiliaL = static_cast<uint8_t>(c.l);
        gDadosTol.gFamiliaT = static_cast<uint8_t>(c.t);
        EXPECT_EQ(fOrdemFamilias(), c.ordem) << c.g << c.l << c.t;
    }
    EXPECT_EQ(fLinhasFamilia(Familia::Padrao, 1, 11), std::vector<int>{4});
    EXPECT_EQ(fLinhasFamilia(Familia::Padrao, 2, 12), std::vector<int>{9});
    EXPECT_TRUE(fLinhasFamilia(Familia::G, 1, 3).empty());
    EXPECT_EQ(fQualidadesFamilia(Familia::L, 1).ate, 10);
}

TEST_F(ModuloTOL, CompositeCombinationAndItsUndo)
{
    gModulo = "cgc";
    gGeo.gDiamRef2 = 40;
    gGeo.gNumDentes2 = 20;
    for (int i = 0; i <= 17; ++i) sCalculaDesvio(i, 8);
    const float base1 = gDadosTol.gBaseCompostoRadial1, base2 = gDadosTol.gBaseCompostoRadial2;
    gPastas.gSetupCGC[6] = "4";
    sMarcaDesvio(0, true);
    float m1 = 0, m2 = 0;
    sTolDesvio13(1.4, 22.4, 22.4, 4, m1, m2);
    EXPECT_FLOAT_EQ(gDadosTol.gDesvioCompostoRadial1, std::sqrt(m1 * m1 + base1 * base1));
    EXPECT_EQ(gDadosProjeto[304], "1");
    const auto textos = sPreencheTolerancias();  // the stored flag combines again, once
    EXPECT_FLOAT_EQ(gDadosTol.gDesvioCompostoRadial1, std::sqrt(m1 * m1 + base1 * base1));
    EXPECT_TRUE(textos.marcas[0]);
    EXPECT_EQ(textos.roda1[17], "Visual");
    sMarcaDesvio(0, false);
    EXPECT_EQ(gDadosTol.gDesvioCompostoRadial1, base1);
    EXPECT_EQ(gDadosTol.gDesvioCompostoRadial2, base2);

    gModulo = "agm";
    gOpcoes.gOpcaoAGM = 0;
    EXPECT_EQ(sPreencheTolerancias().roda2[17], "---");
}

TEST_F(ModuloTOL, ReliefDefaultUsesTheModulesOwnWidth)
{
    gGeo.gLarguraDentado = 500;  // left by another module
    gDadosTol.gQualidade = 7;
    sPreparaPadroesTOL();
    const double ft = 550 * std::pow(2.0, 2.74);
    EXPECT_NEAR(gDadosTol.gCaPadraoEv, 0.06 * ft / 20 + 5, 1e-3);
    EXPECT_EQ(gDadosTol.gTolEspessura[0], 30);  // series 25 at d = 40
    EXPECT_FLOAT_EQ(gDadosTol.gAjusteResult3, 0.07f);  // 30 / 1.25 / sin 20 / 1000
}

TEST_F(ModuloTOL, BeyondTheTablesIsRefused)
{
    EXPECT_FALSE(fForaDasTabelasTolerancia());
    gGeo.gModuloNormal = 71;
    EXPECT_TRUE(fForaDasTabelasTolerancia());
    gGeo.gModuloNormal = 2;
    gGeo.gDiamRef1 = 10001;
    EXPECT_TRUE(fForaDasTabelasTolerancia());
}

// The heads of the pair windows and the description line under the mouse.
TEST_F(ModuloTOL, PairWindowHeadsAndDescriptions)
{
    gModulo = "cgc";
    EXPECT_EQ(fCabecasRodas(), (std::array<std::string, 2>{"Motora", "Movida"}));
    gModulo = "jdr";
    gDadosJogo.gTipoTrem = 4;
    EXPECT_EQ(fCabecasRodas(), (std::array<std::string, 2>{"Solar", "Planet"}));
    EXPECT_EQ(fDescricaoDesvio(9), "Variação máxima das espessuras dos dentes");
    EXPECT_EQ(fDescricaoDesvio(17), "Comprovação da zona de contato");
    EXPECT_EQ(fDescricaoDesvio(18), "");
}

} // namespace

// Setup lines are outside numbers: a master quality or a test group out of
// its range (or no number at all) takes its default, never a wrapped value.
TEST(ToleranceSetupLines, OutOfRangeValuesTakeTheirDefaults)
{
    const std::pair<const char*, int> mestre[] = {{"2", 2}, {"12", 12}, {"1", 1}, {"1000", 4}, {"-1e10", 4},
                                                  {"1e10", 4}, {"0", 4}, {"nan", 4}, {"", 4}, {"13", 4}};
    for (auto [texto, q] : mestre)
        EXPECT_EQ(fQualidadeMaster(texto), q) << texto;

    test::TestEnvironment env;
    gModulo = "ccc";
    gPastas.gSetup[18] = "1000";
    sMarcaDesvio(0, true);
    EXPECT_EQ(gDadosTol.gQualidadeMaster, 4);
    gPastas.gSetupTOL[2] = "-1e10";
    sMarcaDesvioTOL(0, true);
    EXPECT_EQ(gDadosTol.gQualidadeMaster, 4);
}
