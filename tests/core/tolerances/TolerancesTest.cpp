// Thickness tolerances, centre-distance and tip-diameter ISO tolerances,
// backlash and the axis-crossing defaults.
#include <gtest/gtest.h>

#include <cmath>

#include "core/state/ProgramState.h"
#include "core/tolerances/Backlash.h"
#include "core/tolerances/CentreDistanceTolerance.h"
#include "core/math/ThicknessAllowance.h"
#include "support/Recording.h"

using namespace zarv;

namespace {

struct Tolerancias : ::testing::Test {
    test::TestEnvironment env;
};

// Tsn (um) by module key, series index and diameter (or range index in "Espes").
struct CasoTsn {
    const char* modulo;
    int serie;
    double diametro;
    int esperado;
};

TEST_F(Tolerancias, ToothThicknessToleranceByClass)
{
    const CasoTsn casos[] = {
        {"cgc", 0, 5, 3},      // series 21, fixed row of the smallest class
        {"cgc", 0, 30, 5},     // v = 4.62, b = 5
        {"cgc", 8, 5, 130},    // series 29 keeps its fixed row (the formula would give 160)
        {"cgc", 5, 100, 60},   // table: series 26, class 3
        {"cgc", 9, 9000, 2400},
        {"Espes", 0, 0, 3},    // range index 0: the fixed row
        {"Espes", 9, 10, 2400},  // range index 10: class 11
        {"Espes", 9, 1e30, 2400},  // beyond the last range: the last class
        {"Espes", 9, -1e30, 200},  // below the first: the fixed row
    };
    for (const auto& c : casos) {
        gModulo = c.modulo;
        int16_t r = -1;
        sTolEspessura(r, c.diametro, static_cast<int16_t>(c.serie));
        EXPECT_EQ(r, c.esperado) << c.modulo << " " << c.serie << " " << c.diametro;
    }
    gModulo = "cgc";
    int16_t r = 77;
    sTolEspessura(r, 5, 10);  // no series 31: the smallest class writes nothing
    EXPECT_EQ(r, 77);
}

TEST_F(Tolerancias, AllowanceAndToleranceFromEnteredThicknesses)
{
    gGeo.gModuloNormal = 2;
    gGeo.gAnguloPressao = static_cast<float>(20 * 3.141592654 / 180);
    gGeo.gEspessura1 = 3.1f;
    gGeo.gEspessuraMin1 = 3.05f;
    gModulo = "Espes";
    sCalculaEspessuraMaxMin();
    EXPECT_NEAR(gGeo.gEspessuraTeorica1, 3.141592654, 1e-6);
    EXPECT_EQ(gGeo.gAfastamento1, 42);
    EXPECT_EQ(gDadosTol.gTolEspessura[0], 50);
    gGeo.gEspessura1 = 3.2f;
    sCalculaEspessuraMaxMin();
    EXPECT_EQ(gGeo.gAfastamento1, 0);  // never below 0 for wheel 1
    gModulo = "Jogo";
    gEstado.gRodaMaxMin = 2;
    gGeo.gEspessura2 = 3.2f;
    gGeo.gEspessuraMin2 = 3.25f;
    sCalculaEspessuraMaxMin();
    EXPECT_EQ(gGeo.gAfastamento2, -58);
    EXPECT_FALSE(fEspessuraMinAceita(3.2, 3.25));
    EXPECT_TRUE(fEspessuraMinAceita(3.2, 3.2));
}

TEST_F(Tolerancias, CentreDistanceAllowanceAndGrade)
{
    EXPECT_EQ(fDiametroMedioIso(18), 23.238f);
    EXPECT_EQ(fDiametroMedioIso(30), 23.238f);
    EXPECT_EQ(fDiametroMedioIso(17.99), 13.416f);
    EXPECT_EQ(fDiametroMedioIso(5000), 2806.243f);
    float Aa = -1;
    sAfastamentoDistCent(100, Aa, 8);
    EXPECT_FLOAT_EQ(Aa, 0.027f);
    sAfastamentoDistCent(100, Aa, 5);
    EXPECT_FLOAT_EQ(Aa, 0.0075f);
    sAfastamentoDistCent(100, Aa, 4);
    sAfastamentoDistCent(100, Aa, 12);
    EXPECT_FLOAT_EQ(Aa, 0.0075f);  // grades outside 5..11 leave it

    const int grades[][2] = {{3, 6}, {4, 7}, {6, 7}, {7, 8}, {9, 8}, {10, 9}, {12, 9}};
    for (const auto& g : grades) {
        sDefineClasseIso(g[0]);
        EXPECT_EQ(gDadosTol.gClasseIso, g[1]) << g[0];
    }
    sDefineClasseIso(13);
    EXPECT_EQ(gDadosTol.gClasseIso, 9);
    gDadosTol.gSerieAaManual = -1;
    sDefineClasseIso(3);
    EXPECT_EQ(gDadosTol.gClasseIso, 9);  // chosen by hand: the quality no longer moves it
}

TEST_F(Tolerancias, TipDiameterTolerances)
{
    gModulo = "cgc";
    gDadosTol.gQualidade = 8;
    gGeo.gDiamCabeca1 = 104;
    gGeo.gDiamCabeca2 = 5;
    sToleranciaISO();
    EXPECT_FLOAT_EQ(gDadosTol.gTolDiamCabeca1, 0.15f);
    EXPECT_FLOAT_EQ(gDadosTol.gTolDiamCabeca2, 0.05f);
    gDadosTol.gQualidade = 3;
    sToleranciaISO();
    EXPECT_FLOAT_EQ(gDadosTol.gTolDiamCabeca2, 0.03f);  // 0.0221 takes the floor
    gDadosTol.gQualidade = 8;
    gPastas.gSetupCGC[7] = "1";  // pinion and rack: the rack takes D = 10 mn
    gGeo.gModuloNormal = 10.4f;
    sToleranciaISO();
    EXPECT_FLOAT_EQ(gDadosTol.gTolDiamCabeca2, gDadosTol.gTolDiamCabeca1);
}

// A spur pair with no influences: every lower value J-, every upper value J+.
struct Jogo : Tolerancias {
    void SetUp() override
    {
        gModulo = "ccc";  // the deviations stand as given
        gGeo.gAnguloPressao = static_cast<float>(20 * 3.141592654 / 180);
        gGeo.gAnguloPressaoT = gGeo.gAnguloPressao;
        gGeo.gNumDentes1 = 20;
        gGeo.gNumDentes2 = 40;
        gGeo.gDistCentros = 60;
        gGeo.gLarguraDentado = 20;
        gGeo.gAfastamento1 = 40;
        gGeo.gAfastamento2 = 60;
        gDadosTol.gTolEspessura = {50, 60};
        gDadosAjuste.gDistMancais = 30;
        gDadosAjuste.gTempRodaMedia = gDadosAjuste.gTempCaixaMedia = 20;
    }
    static double k() { return 2 * std::tan(20 * 3.141592654 / 180); }
};

TEST_F(Jogo, WithoutInfluencesEveryValueIsTheTheoretical)
{
    sCalculaJogo();
    for (std::size_t i = 0; i <= 8; ++i) {
        EXPECT_NEAR(gDadosAjuste.gJogoMin[i], 0.1, 1e-6) << i;
        EXPECT_NEAR(gDadosAjuste.gJogoMax[i], 0.21, 1e-6) << i;
    }
}

TEST_F(Jogo, CentreDistanceAndElasticityTerms)
{
    gDadosAjuste.gAfastDistCentros = 0.02f;
    sCalculaJogo();
    const auto& mn = gDadosAjuste.gJogoMin;
    const auto& mx = gDadosAjuste.gJogoMax;
    EXPECT_NEAR(mn[1], 0.1 - 0.02 * k(), 1e-6);
    EXPECT_NEAR(mx[1], 0.21 + 0.02 * k(), 1e-6);
    EXPECT_NEAR(mx[2], mx[1], 1e-6);  // u3 = -jA+^2: the root is added back
    EXPECT_NEAR(mn[2], mn[1], 1e-6);

    gDadosAjuste.gAfastDistCentros = 0;
    gDadosAjuste.gElasticidade = -0.01f;
    sCalculaJogo();
    EXPECT_NEAR(mn[5], 0.1 - 0.01 * k(), 1e-6);
    EXPECT_NEAR(mx[5], 0.21, 1e-6);
    gDadosAjuste.gElasticidade = 0.01f;
    sCalculaJogo();
    EXPECT_NEAR(mn[5], 0.1, 1e-6);
    EXPECT_NEAR(mx[5], 0.21 + 0.01 * k(), 1e-6);
    gDadosAjuste.gOscilatorio = -1;
    sCalculaJogo();
    EXPECT_NEAR(mn[5], 0.1 - 0.01 * k(), 1e-6);
}

TEST_F(Jogo, IndividualDeviationsLowerTheUpperValueAndExtremes)
{
    gDadosTol.gFf1 = gDadosTol.gFf2 = 0.05f;
    gDadosTol.gFp1 = gDadosTol.gFp2 = 0.05f;
    sCalculaJogo();
    const auto& mn = gDadosAjuste.gJogoMin;
    const auto& mx = gDadosAjuste.gJogoMax;
    EXPECT_LT(mx[3], mx[0]);
    EXPECT_LT(mn[7], mn[0]);
    EXPECT_EQ(mn[8], mn[3]);  // the first smallest of 0..6

    // All upper values below 0: the extreme is the upper value where the lower one is smallest.
    gGeo.gAfastamento1 = -300;
    sCalculaJogo();
    for (std::size_t i = 0; i <= 6; ++i) ASSERT_LE(mx[i], 0) << i;
    EXPECT_EQ(mx[8], mx[3]);
}

// The thermal term jn7 - jn6 (c = 1) of a pair module whose driving wheel
// has no material chosen: it expands as steel, as the factors window shows
// it and the sheet prints it. a 60, z 20/40, Tr 40, Tc 30, cast-iron housing:
// jT = 2 (1e-5 * 10 * 60 - 1.15e-5 * 20 * 60) tan 20deg = -0.00567794 mm.
TEST_F(Jogo, UnsetWheelOfAPairModuleExpandsAsSteel)
{
    gGeo.gModuloNormal = 2;
    gGeo.gDiamRef1 = 40;
    gGeo.gDiamRef2 = 80;
    gDadosTol.gQualidade = 7;
    gDadosAjuste.gTempRodaMedia = 40;
    gDadosAjuste.gTempCaixaMedia = 30;
    gDadosAjuste.gMaterialCaixa = 3;
    for (const char* modulo : {"cgc", "agm", "jdr"}) {
        gModulo = modulo;
        gEntCap.gClasseMaterial = {0, 4};
        sCalculaJogo();
        const auto& mn = gDadosAjuste.gJogoMin;
        const auto& mx = gDadosAjuste.gJogoMax;
        EXPECT_NEAR(mx[6] - mx[5], -0.00567794, 1e-6) << modulo;
        EXPECT_NEAR(mn[6] - mn[5], -0.00567794, 1e-6) << modulo;
    }
}

TEST_F(Jogo, ZeroBearingSpanGivesNumbers)
{
    gDadosAjuste.gDistMancais = 0;
    gDadosAjuste.gErroCruzamento = 0.02f;
    gGeo.gNumDentes1 = gGeo.gNumDentes2 = 0;
    gDadosAjuste.gTempRodaMedia = 60;
    sCalculaJogo();
    for (std::size_t i = 0; i <= 8; ++i) {
        EXPECT_TRUE(std::isfinite(gDadosAjuste.gJogoMin[i])) << i;
        EXPECT_TRUE(std::isfinite(gDadosAjuste.gJogoMax[i])) << i;
    }
}

TEST_F(Tolerancias, AxisCrossingDefaultAndLimits)
{
    auto g = [](int n) { return static_cast<float>(std::round(3.9026 * std::exp(0.2324 * n)) / 1000); };
    struct Caso {
        double L;
        int classe;
    };
    const Caso casos[] = {{49.9, 1}, {50, 2}, {125, 2}, {200, 3}, {2500, 7}, {2500.1, 8}};
    gDadosTol.gQualidade = 6;
    for (const auto& c : casos) {
        gDadosAjuste.gDistMancais = static_cast<float>(c.L);
        sClasseDistMancais("");
        EXPECT_FLOAT_EQ(gDadosAjuste.gLimiteCruzInf, g(c.classe)) << c.L;
        EXPECT_FLOAT_EQ(gDadosAjuste.gLimiteCruzSup, g(c.classe + 11)) << c.L;
        EXPECT_FLOAT_EQ(gDadosAjuste.gErroCruzamento, g(c.classe + 5)) << c.L;
    }
    gDadosAjuste.gDistMancais = 200;
    sClasseDistMancais("");
    EXPECT_FLOAT_EQ(gDadosAjuste.gErroCruzamento, 0.025f);
    sClasseDistMancais("0.001");  // a typed value below the class: the lower limit follows it
    EXPECT_FLOAT_EQ(gDadosAjuste.gErroCruzamento, 0.001f);
    EXPECT_FLOAT_EQ(gDadosAjuste.gLimiteCruzInf, 0.001f);
}

} // namespace
