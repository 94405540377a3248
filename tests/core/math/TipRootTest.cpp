// Pair diameters and working centre distance; tip thickness, root limits,
// finishing stock and root clearances.
#include <gtest/gtest.h>

#include <cmath>

#include "core/math/Involute.h"
#include "core/math/PairDiameters.h"
#include "core/math/TipRoot.h"
#include "core/state/ProgramState.h"
#include "core/math/PairGeometryFixture.h"
#include "support/Recording.h"

using namespace zarv;
using test::kGrau;

namespace {

// The function reads teeth, shifts and transverse angle from gGeo and leaves its result in
// gGeo.gDistCentros. The steps build on each other: the shifts set for the second call are still
// there when the third one starts.
TEST(WorkingCentreDistance, ShiftsAndCopies)
{
    test::TestEnvironment env;
    auto& g = gGeo;
    g.gNumDentes1 = 20;
    g.gNumDentes2 = 40;
    g.gAnguloPressaoT = static_cast<float>(20 * kGrau);
    // No shift: the reference centre distance.
    sDistCentrosFuncionamento(0.0, 20 * kGrau, 3.0);
    // (20 + 40) * 3 / 2 = 90.
    EXPECT_NEAR(g.gDistCentros, 90, 1e-5);
    // Sum of shifts 0.5 (the example of the library's centre-distance chain: 91.41977 mm).
    g.gDesloc1 = 0.3f;
    g.gDesloc2 = 0.2f;
    sDistCentrosFuncionamento(0.0, 20 * kGrau, 3.0);
    // The shifts raise the involute of the working angle by 2 * 0.5 * tan(20) / 60, which gives
    // about 22.3 degrees. The distance is then 90 * cos(20) / cos(22.3), roughly 91.42.
    EXPECT_NEAR(g.gDistCentros, 91.41977, 2e-5);
    // z2 = 0 takes z1; the drawing module copies x1 into x2.
    g.gNumDentes2 = 0;
    gModulo = "Des";
    sDistCentrosFuncionamento(0.0, 20 * kGrau, 3.0);
    EXPECT_EQ(g.gNumDentes2, 20);
    EXPECT_EQ(g.gDesloc2, 0.3f);
    // Both substitutions enter the result: 20 + 20 teeth give a reference distance of 60, and the
    // shift sum is 0.3 + 0.3 = 0.6 because the earlier 0.2 was overwritten.
    EXPECT_NEAR(g.gDistCentros, 60 * std::cos(20 * kGrau) / std::cos(fInvInversa(fInv(20 * kGrau) + 2 * 0.6 * std::tan(20 * kGrau) / 40)), 2e-5);
}

struct Diametros : ::testing::Test {
    test::TestEnvironment env;
    void SetUp() override
    {
        platform::installMessages(std::make_shared<test::ScriptedMessages>());
        test::carregaParHelicoidal();
        // The reference radius is 20 * 3 / 2 / cos(15 degrees). This line reads gAnguloPressaoT,
        // so it has to follow the loading of the pair.
        gGeo.gRaioBase1 = static_cast<float>(30 / std::cos(15 * kGrau) * std::cos(gGeo.gAnguloPressaoT));
    }
};

TEST_F(Diametros, AnalysisWritesOnlyTheTransverseAngle)
{
    gModulo = "agm";
    // The analysis module must take this 10 degree helix and not the 15 degrees of the loaded
    // pair, which gives a transverse angle of about 20.28 degrees. The 5 in gRaioRef1 is a marker
    // that has to survive the call.
    gGeo.gAnguloHeliceAGM = static_cast<float>(10 * kGrau);
    gGeo.gRaioRef1 = 5;
    sCalculaDiametros();
    EXPECT_NEAR(gGeo.gAnguloPressaoT, std::atan(std::tan(20 * kGrau) / std::cos(10 * kGrau)), 1e-6);
    EXPECT_EQ(gGeo.gRaioRef1, 5);
    EXPECT_EQ(gGeo.gImagAux1, 0);
}

// All four cases find the root form diameter of wheel 1. Only the last two go on to wheel 2 and
// the tip angles, so option 9 of "Diametros" and module "ccc" must leave the -7 markers alone.
TEST_F(Diametros, WhereEachModuleStops)
{
    struct Caso { const char* modulo; int16_t opcao; bool pontas; };
    const Caso casos[] = {{"Diametros", 9, false}, {"ccc", 0, false}, {"Diametros", 1, true}, {"cgc", 0, true}};
    for (const auto& c : casos) {
        // Results stay in gGeo after a run, so each case reloads the pair and sets its markers
        // again before the call.
        test::carregaParHelicoidal();
        gModulo = c.modulo;
        gOpcoes.gOpcaoDiametros = c.opcao;
        gGeo.gRaioBase1 = static_cast<float>(30 / std::cos(15 * kGrau) * std::cos(gGeo.gAnguloPressaoT));
        gGeo.gDiamUtilPe2 = -7;
        gGeo.gAngCabeca1 = -7;
        sCalculaDiametros();
        EXPECT_GT(gGeo.gDiamUtilPe1, 2 * gGeo.gRaioBase1) << c.modulo;
        EXPECT_EQ(gGeo.gDiamUtilPe2 != -7, c.pontas) << c.modulo << " " << c.opcao;
        EXPECT_EQ(gGeo.gAngCabeca1 != -7, c.pontas) << c.modulo << " " << c.opcao;
    }
}

TEST_F(Diametros, VirtualSpurPairAndRootForms)
{
    sCalculaDiametros();
    const double cb3 = std::pow(std::cos(15 * kGrau), 3);
    // With cos(15 degrees) cubed at about 0.9012, the 20 and 41 real teeth become about 22.19 and
    // 45.49 virtual ones.
    EXPECT_NEAR(gGeo.gNumDentesVirtual1, 20 / cb3, 1e-4);
    EXPECT_NEAR(gGeo.gNumDentesVirtual2, 41 / cb3, 1e-4);
    // Thicknesses of shifted teeth: the virtual pair without backlash has the shifted centre distance.
    const double zn = (20 + 41) / cb3, alfaWn = fInvInversa(fInv(20 * kGrau) + 2 * 0.4 * std::tan(20 * kGrau) / zn);
    EXPECT_NEAR(gGeo.gImagAux1, zn * 1.5 * std::cos(20 * kGrau) / std::cos(alfaWn), 1e-3);
    EXPECT_GT(gGeo.gDiamUtilPe2, 2 * gGeo.gRaioBase2);
    EXPECT_LT(gGeo.gDiamUtilPe2, gGeo.gDiamCabeca2);
}

TEST_F(Diametros, InternalWheelGivesANegativeRootFormDiameter)
{
    auto& g = gGeo;
    // An internal wheel carries negative teeth and diameters. Here d2 is about -186.35 and the tip
    // -180.35, smaller in size because the teeth point inwards. The centre distance follows the
    // tooth sum 20 - 60 = -40 and is negative too.
    g.gNumDentes2 = -60;
    const double d2 = -60 * 3 / std::cos(15 * kGrau);
    g.gDiamCabeca2 = g.gDiamUtilCab2 = static_cast<float>(d2 + 2 * 3);
    g.gDistCentros = static_cast<float>(40 * 3 / std::cos(15 * kGrau) / 2 * -1);
    sCalculaDiametros();
    EXPECT_LT(g.gDiamUtilPe2, 0);
}

TEST_F(Diametros, ChamferStartSolvedOnlyWhenTheUsableTipDiffers)
{
    gGeo.gDiamChanfro1 = -1;
    sCalculaDiametros();
    EXPECT_EQ(gGeo.gDiamChanfro1, -1) << "dNa1 equals da1: no solve";
    // Lowering the usable tip diameter by 0.4 mm makes it differ from the tip diameter, which
    // triggers the solve. The start must then lie within 2 mm below the tip.
    gGeo.gDiamUtilCab1 = gGeo.gDiamCabeca1 - 0.4f;
    sCalculaDiametros();
    EXPECT_GT(gGeo.gDiamChanfro1, gGeo.gDiamCabeca1 - 2);
    EXPECT_LT(gGeo.gDiamChanfro1, gGeo.gDiamCabeca1);
}

TEST(TipThickness, ModulesAndSmallChamfers)
{
    test::TestEnvironment env;
    test::carregaParHelicoidal();
    auto& g = gGeo;
    g.gRaioBase1 = static_cast<float>(30 / std::cos(15 * kGrau) * std::cos(g.gAnguloPressaoT));
    g.gRaioBase2 = static_cast<float>(61.5 / std::cos(15 * kGrau) * std::cos(g.gAnguloPressaoT));
    // The -1 values show whether an output was written; a wheel that is skipped keeps its marker.
    float c1 = -1, c2 = -1;
    gModulo = "Des";
    g.gEspessuraCabeca2 = -5;
    sEspessuraCabeca(c1, c2, g.gAnguloHelice, g.gAnguloPressao);
    EXPECT_GT(c1, 0);
    EXPECT_EQ(c2, -1) << "drawing: wheel 1 only";
    EXPECT_EQ(g.gEspessuraCabeca2, -5);
    // Tip angle: pi/4 + alpha a/2 - sa/da (3 decimals) in whole degrees; chamfer (sa/cos, 1 decimal)/6.666666.
    const double sa = g.gEspessuraCabeca1, da = g.gDiamCabeca1;
    const double ang = std::round(std::round((3.141592654 / 4 + std::acos(2 * g.gRaioBase1 / da) / 2 - sa / da) * 1000) /
                                  1000 * 180 / 3.141592654);
    // The angle is rounded to whole degrees, which float holds exactly, so equality is safe to
    // demand. The order of the two roundings matters: first radians to 3 decimals, then degrees.
    EXPECT_EQ(g.gAngCabeca1, static_cast<float>(ang));
    EXPECT_NEAR(c1, std::round(sa / std::cos(ang * 3.141592654 / 180) * 10) / 10 / 6.666666, 1e-6);

    gModulo = "cgc";
    // At this diameter the flanks have already met, so the thickness is held at 0 and does not go
    // negative. Chamfer and angle get a tiny positive value in place of 0, and wheel 2 is still
    // computed normally.
    g.gDiamCabeca1 = 74;  // pointed: thickness 0, chamfer 0.00001
    sEspessuraCabeca(c1, c2, g.gAnguloHelice, g.gAnguloPressao);
    EXPECT_EQ(g.gEspessuraCabeca1, 0);
    EXPECT_EQ(c1, 0.00001f);
    EXPECT_EQ(g.gAngCabeca1, 0.00001f);
    EXPECT_GT(c2, 0.00001f);

    gModulo = "agm";
    gOpcoes.gOpcaoAGM = 0;
    g.gEspessuraCabeca1 = -3;
    g.gAngCabeca2 = -3;
    sEspessuraCabeca(c1, c2, g.gAnguloHelice, g.gAnguloPressao);
    EXPECT_EQ(g.gEspessuraCabeca1, -3) << "analysis: tip angles only";
    EXPECT_EQ(g.gAngCabeca2, -3) << "one wheel analysed";
}

TEST(FinishingStock, ByModule)
{
    test::TestEnvironment env;
    gModulo = "cgc";
    // Below module 2 the suggestion is linear, 0.00375 + 0.01 * m, so 1.9 gives 0.02275. From 2 on
    // it moves in steps.
    struct { float m; double sugestao; } casos[] = {{1, 0.01375}, {1.9f, 0.02275}, {2, 0.03}, {3, 0.03}, {4, 0.036},
                                                   {5.5f, 0.036}, {6, 0.046}, {8.5f, 0.046}, {10, 0.06}};
    for (auto c : casos) {
        gGeo.gModuloNormal = c.m;
        sSobremetalPadrao();
        EXPECT_NEAR(gPerfilRef.gAuxSobremetal2, c.sugestao, 1e-7) << c.m;
        EXPECT_EQ(gPerfilRef.gAuxSobremetal1, gPerfilRef.gValorSobremetal);
        EXPECT_EQ(gPerfilRef.gFlagSobremetal, 0);
    }
    gGeo.gModuloNormal = 1;
    sSobremetalPadrao();
    // The stock in use is a separate figure from the suggestion: module 1 suggests 0.01375 but
    // uses 0.0212.
    EXPECT_NEAR(gPerfilRef.gValorSobremetal, 0.0212, 1e-6);
    gGeo.gModuloNormal = 2;
    sSobremetalPadrao();
    EXPECT_NEAR(gPerfilRef.gValorSobremetal, 0.0313, 5e-5);
    gModulo = "Inv";
    // In module "Inv" a stock value already present is kept and copied to gAuxSobremetal1, not
    // replaced by the default.
    gPerfilRef.gValorSobremetal = 0.5f;
    sSobremetalPadrao();
    EXPECT_EQ(gPerfilRef.gValorSobremetal, 0.5f);
    EXPECT_EQ(gPerfilRef.gAuxSobremetal1, 0.5f);
}

TEST(RootLimits, ToolTipRadiusAndRootDiameter)
{
    test::TestEnvironment env;
    auto& g = gGeo;
    gModulo = "DistCen";  // no pair diameters first
    g.gModuloNormal = 2;
    g.gAnguloPressao = g.gAnguloPressaoT = static_cast<float>(20 * kGrau);
    // A nonzero start value shows that the call resets the limit.
    gAux.gLimiteCalc1 = 9;
    float rho = 0;
    sRaioCristaMax(3.141592654, 0, 40, 35, 20, 0, rho, 0);
    EXPECT_EQ(gAux.gLimiteCalc1, 0);
    // Rack 1/1.25: tool space width at the tip line pi mn/2 - 2*1.25 mn tan an, depth 1.25 mn.
    const double an = 20 * kGrau;
    // The tool depth is (40 - 35) / 2 = 2.5 and the space 2 * pi - pi = pi, so the radius is
    // (4.3157 - 2.5) / 1.9238, about 0.944.
    EXPECT_NEAR(rho, ((3.141592654 * 2 - 3.141592654) / (2 * std::tan(an)) - 2.5) / (1 / std::sin(an) - 1), 1e-5);

    // Root diameter cut by a full tip radius, and the mating tip.
    g.gDistCentros = 40;
    sCalculaDiamPe(40, 20, 0.5, 3.141592654, 44);
    // This gives about 33.29. The mating tip leaves 2 * 40 - 44 = 36, which is larger and so
    // becomes the second limit.
    const double lim1 = 40 - 2 * (0.5 + (3.141592654 * 2 - 3.141592654) / (2 * std::tan(an)) - 0.5 / std::sin(an));
    EXPECT_NEAR(gAux.gLimiteCalc1, lim1, 1e-5);
    EXPECT_NEAR(gAux.gLimiteCalc2, std::max(80.0 - 44, lim1), 1e-5);
    EXPECT_EQ(gDadosTol.gAfastamentoSup, 135) << "series a at d = 40";
    // The rack uses the normal angle, its own helix angle and the virtual centre distance.
    g.gAnguloPressaoT = static_cast<float>(25 * kGrau);
    g.gImagAux1 = 30;
    sCalculaDiamPe(4000, 2000, 0.5, 3.141592654, 44);
    EXPECT_NEAR(gAux.gLimiteCalc2, std::max(60.0 - 44, double(gAux.gLimiteCalc1)), 1e-4);
    // With the normal angle the cut is again about 6.71 deep on the diameter, leaving 3993.29.
    // That exceeds 60 - 44 = 16, so both limits end up equal.
    EXPECT_NEAR(gAux.gLimiteCalc1, 4000 - 2 * (0.5 + 3.141592654 / (2 * std::tan(an)) - 0.5 / std::sin(an)), 1e-3);
}

TEST(RootClearances, AllowancesWidenTheLargest)
{
    test::TestEnvironment env;
    auto& g = gGeo;
    g.gDistCentros = 100;
    g.gDiamPe1 = 60;
    g.gDiamPe2 = 130;
    g.gDiamCabeca1 = 68;
    g.gDiamCabeca2 = 138;
    sCalculaFolgas();
    // Both root clearances are 1 here: 100 - (60 + 138) / 2 and 100 - (130 + 68) / 2. Without
    // allowances the largest and smallest values coincide.
    EXPECT_NEAR(gDadosAjuste.gPadraoLimite1, 1, 1e-6);
    EXPECT_EQ(gDadosAjuste.gPadraoLimite1, gDadosAjuste.gPadraoLimite2);
    EXPECT_EQ(gDadosAjuste.gPadraoLimite3, gDadosAjuste.gPadraoLimite4);
    gDadosAjuste.gAfastDistCentros = 0.05f;
    gDadosTol.gAjusteResult1 = 0.1f;
    gDadosTol.gTolDiamCabeca2 = 0.2f;
    sCalculaFolgas();
    // The allowances raise the largest clearance to 1.25, while the smallest stays at 1.
    EXPECT_NEAR(gDadosAjuste.gPadraoLimite1, 1 + 0.1 + 0.05 + 0.1, 1e-6);
    EXPECT_NEAR(gDadosAjuste.gPadraoLimite2, 1, 1e-6);
    // The rack and pinion measure from the centre distance of its tooth data.
    gModulo = "jdr";
    gDadosJogo.gTipoTrem = 6;
    g.gDistCentrosCalc = 101;
    sCalculaFolgas();
    // gDistCentros still holds 100, so only gDistCentrosCalc can give 101 - 99 = 2.
    EXPECT_NEAR(gDadosAjuste.gPadraoLimite2, 2, 1e-6);
}

} // namespace
