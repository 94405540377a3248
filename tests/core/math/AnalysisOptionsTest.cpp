// The option table of the geometric analysis and the taking of a chosen row.
#include <gtest/gtest.h>

#include <cmath>

#include "core/math/AnalysisOptions.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"

using namespace zarv;

namespace {

constexpr double kPiAnalysisOptions = 3.141592654;
constexpr int kLinha20 = 8;  // the row of 20 degrees

// One spur wheel, z 20, spans over 3 and 2 teeth of a wheel whose module at
// 20 degrees is m (x = 0 for that module), measured with backlash j.
void carregaMedicao(double m, double j = 0)
{
    auto& g = gGeo;
    gModulo = "agm";
    gOpcoes.gOpcaoAGM = 0;
    g.gNumDentes1 = 20;
    g.gKMedido = 3;
    const double a = 20 * kPiAnalysisOptions / 180, pb = kPiAnalysisOptions * m * std::cos(a);
    g.gWk = static_cast<float>(m * std::cos(a) * (2.5 * kPiAnalysisOptions + 20 * (std::tan(a) - a)));
    g.gWkMenos1 = static_cast<float>(g.gWk - pb);
    g.gJogoMedido = static_cast<float>(j);
    g.gWkAGM = 70;  // one wheel: the span dialog's bound
    gDadosTol.gQualidade = 7;
    g.gPrecisaoInstr = 0.01f;
    g.gToleranciaAGM = 1e4;  // a wide acceptance band
}

TEST(OptionTable, RowsSnapsAndStatus)
{
    test::TestEnvironment env;
    struct Caso { double m; float grade; uint8_t status; } casos[] = {
        {2.51, 2.5f, 2},   // a standard module
        {8.2, 8.05f, 1},   // the grid holds 7.55, 8.05, 8.55: never standard
    };
    for (const auto& c : casos) {
        carregaMedicao(c.m);
        sTabelaOpcoesAGM();
        const auto& g = gGeo;
        const float angulos[] = {14.5f, 15, 16, 16.5f, 17, 17.5f, 18, 18.5f, 20, 22.5f, 25, 27.5f, 30, 37.5f, 45};
        for (int w = 0; w < 15; ++w) EXPECT_EQ(g.gAngulosPressaoOpcoes[w], angulos[w]);
        EXPECT_NEAR(g.gModuloOpcoes[kLinha20], c.m * std::cos(20 * kPiAnalysisOptions / 180) / 0.93969, 1e-4);
        EXPECT_NEAR(g.gModuloNormOpcoes[kLinha20], c.grade, 1e-6) << c.m;
        EXPECT_EQ(g.gStatusOpcaoAGM[kLinha20], c.status) << c.m;
        EXPECT_NEAR(g.gDesloc1AGM[kLinha20], 0, 0.25) << "x = 0 at the measured module, near it at the grid one";
    }
}

TEST(OptionTable, ShiftLimitsAndTheBand)
{
    test::TestEnvironment env;
    carregaMedicao(2.51, 10);  // a large backlash pushes x1 above 2
    sTabelaOpcoesAGM();
    EXPECT_GE(gGeo.gDesloc1AGM[kLinha20], 2);
    EXPECT_EQ(gGeo.gStatusOpcaoAGM[kLinha20], 0);
    carregaMedicao(2.51);
    gGeo.gToleranciaAGM = 0;
    gGeo.gPrecisaoInstr = 0;
    gDadosTol.gQualidade = 3;  // a band narrower than the 0.01 mm to the grid module
    sTabelaOpcoesAGM();
    EXPECT_LT(gGeo.gPassoBaseAGM, 0.01);
    EXPECT_EQ(gGeo.gStatusOpcaoAGM[kLinha20], 0);
}

TEST(OptionTable, DiametralPitchSystem)
{
    test::TestEnvironment env;
    carregaMedicao(2.54);  // 10 teeth per inch
    gGeo.gSistemaAGM = 1;
    sTabelaOpcoesAGM();
    EXPECT_EQ(gGeo.gPassosDiametrais.back(), 50.0f);
    EXPECT_NEAR(gGeo.gModuloNormOpcoes[kLinha20], 25.4 / 10, 1e-5);
    EXPECT_EQ(gGeo.gStatusOpcaoAGM[kLinha20], 2);
}

TEST(ApplyOption, OneWheelAndDiametralPitch)
{
    test::TestEnvironment env;
    gModulo = "agm";
    gOpcoes.gOpcaoAGM = 0;
    gGeo.gSistemaAGM = 1;
    gGeo.gAvisoPendenteAGM = 0;  // the row of the standardised grid
    gGeo.gDesloc2 = 0.7f;
    gGeo.gEspessura2 = 4.4f;
    gDadosProjeto[40].assign(1, 'x');
    sAplicaOpcaoAGM({"", "20°00'00\"", "10", "0.25", "0.1", "3.2", "3.1"});
    EXPECT_NEAR(gGeo.gModuloNormal, 2.54, 1e-6);
    EXPECT_NEAR(gGeo.gValorOpcaoAGM, 20 * kPiAnalysisOptions / 180, 1e-6);
    EXPECT_EQ(gPerfilRef.gAnguloFerr1, gGeo.gValorOpcaoAGM) << "the standardised grid sets the tool angle too";
    EXPECT_EQ(gGeo.gDesloc1, 0.25f);
    EXPECT_EQ(gGeo.gEspessura1, 3.2f);
    EXPECT_EQ(gGeo.gDesloc2, 0.7f);
    EXPECT_EQ(gGeo.gEspessura2, 4.4f);
    EXPECT_EQ(gDadosProjeto[40], "x");
    EXPECT_EQ(gDadosProjeto[22], "0");
    EXPECT_EQ(gDadosProjeto[118], "2.54");
    EXPECT_EQ(gDadosProjeto[39], "0.25");
    EXPECT_EQ(gDadosProjeto[169], "3.2");

    gOpcoes.gOpcaoAGM = 1;
    gGeo.gSistemaAGM = 0;
    gGeo.gAvisoPendenteAGM = -1;
    gPerfilRef.gAnguloFerr1 = 0;
    sAplicaOpcaoAGM({"", "20°00'00\"", "2.5", "0.25", "0.1", "3.2", "3.1"});
    EXPECT_EQ(gGeo.gModuloNormal, 2.5f);
    EXPECT_EQ(gGeo.gDesloc2, 0.1f);
    EXPECT_EQ(gDadosProjeto[170], "3.1");
    EXPECT_NEAR(gPerfilRef.gAnguloFerr1, 20 * 3.141592654 / 180, 1e-6)
        << "the grid of computed modules sets the tool's flank angle too";
}

} // namespace
