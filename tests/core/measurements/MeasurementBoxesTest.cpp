// The inputs of the thickness, span and over-ball modules: tolerance limits
// and suggestion, ball and measured-dimension limits, the limit thicknesses
// and dimensions, the thickness calculators, the function menus and the
// restores of ".esp", ".diw" and ".dim".
#include <gtest/gtest.h>

#include <cmath>

#include "core/measurements/MeasurementBoxes.h"
#include "core/math/Measurements.h"
#include "core/math/RootFillet.h"
#include "core/single/ModuleConfig.h"
#include "core/numeric/NumberText.h"
#include "core/workflow/ProvisionalState.h"
#include "core/project/RestoreSingle.h"
#include "core/state/ProgramState.h"
#include "core/math/ThicknessAllowance.h"
#include "support/NavigationRecording.h"
#include "support/Recording.h"

using namespace zarv;
using namespace zarv::dialogs;

namespace {

constexpr double kPiLitMeasurementBoxes = 3.141592654;
constexpr float kGrauMeasurementBoxes = static_cast<float>(kPiLitMeasurementBoxes / 180);

class Medicao : public ::testing::Test {
protected:
    test::TestEnvironment env;
    test::NavigationScope nav;

    void par(float z, float mn, float betaGraus, float x = 0)
    {
        gGeo.gNumDentes1 = z;
        gGeo.gModuloNormal = mn;
        gGeo.gAnguloPressao = 20 * kGrauMeasurementBoxes;
        gGeo.gAnguloHelice = betaGraus * kGrauMeasurementBoxes;
        gGeo.gDesloc1 = x;
    }
    std::string rotulo(const char* caixa, int i) { return nav.ctl(caixa, "lblCxDados", i).caption; }
};

} // namespace

// Tolerance limits of the worked examples (µm tables of DIN 3967 series 21 and 30).
TEST_F(Medicao, ToleranceLimitsAndSuggestion)
{
    struct Caso {
        const char* modulo;
        float z, mn, beta;
        float inferior, superior;
    };
    const Caso casos[] = {
        {"Espes", 20, 2, 0, 0.005f, 0.800f},   // 12 mm and 990 mm
        {"Espes", 20, 10, 0, 0.006f, 2.000f},  // 60 mm and 4950 mm
        {"DimW", 30, 3, 0, 0.006f, 0.400f},    // class 3, 90 mm
        {"DimM", -30, 3, 0, 0.006f, 0.400f},   // an internal gear: the diameter's magnitude
        {"DimW", 2000, 4, 0, 0.040f, 2.400f},  // class 11: never above 2.4 mm
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modulo);
        gModulo = c.modulo;
        par(c.z, c.mn, c.beta);
        const auto l = fLimitesTolerEsps();
        EXPECT_FLOAT_EQ(l.inferior, c.inferior);
        EXPECT_FLOAT_EQ(l.superior, c.superior);
    }
    // Span module, z1 = 30, mn = 3: series 26 proposes 0.06 mm.
    gModulo = "DimW";
    par(30, 3, 0);
    EXPECT_FLOAT_EQ(fTolerSugerida(5, 0), 0.06f);
    // A class-1 wheel: the lower limit is the fixed row, which the assistant proposes.
    par(4, 2, 0);
    EXPECT_FLOAT_EQ(fLimitesTolerEsps().inferior, 0.003f);
    EXPECT_FLOAT_EQ(fTolerSugerida(0, 0), 0.003f);
    // OK: no series chosen gives class 0; the rows by module.
    sArmazenaTolerEsps(0.05f, -1);
    EXPECT_EQ(gDadosTol.gClasseTolerancia1, 0);
    sArmazenaTolerEsps(0.05f, 5);
    EXPECT_EQ(gDadosTol.gClasseTolerancia1, 26);
    EXPECT_EQ(okTolerEsps()->label1, 7);
    EXPECT_EQ(std::string(okTolerEsps()->next.target), "sNavegaW");
    gModulo = "Espes";
    EXPECT_EQ(okTolerEsps()->label1, 5);
    EXPECT_EQ(std::string(okTolerEsps()->next.target), "frmResultGeral");
    // No range chosen at the allowance (11): the first enabled range.
    par(20, 2, 0);
    gDadosTol.gSerieAfastamento = 11;
    EXPECT_EQ(fFaixaTolerInicial(), 1);  // 12 mm to 990 mm: "acima de 10 até 50" first
    gDadosTol.gSerieAfastamento = 9;     // chosen outside: kept
    EXPECT_EQ(fFaixaTolerInicial(), 9);
}

TEST_F(Medicao, BallTitleLimitsAndStoring)
{
    struct Caso {
        const char* modulo;
        float z, beta;
        int opcaoM, roda;
        const char* titulo;
    };
    const Caso casos[] = {
        {"DimM", 25, 15, 0, 1, "Diâmetro das esferas:"},
        {"DimM", 25, 15, 3, 2, "Diâmetro das esferas DM2:"},
        {"DimM", 24, 15, 3, 2, "Diâmetro das esferas ou rolos DM2:"},
        {"DimM", -25, 0, 0, 1, "Diâmetro das esferas ou rolos:"},
        {"DimM", -25, 10, 0, 1, "Diâmetro das esferas:"},  // a negative odd count is odd
        {"DimW", 25, 15, 0, 2, "Diâmetro das esferas:"},   // never "DM2" outside "DimM"
        {"DimM", 2000, 0, 4, 1, "Diâmetro do pino para medição:"},
    };
    for (const Caso& c : casos) {
        gModulo = c.modulo;
        par(c.z, 2, c.beta);
        gOpcoes.gOpcaoDimM = static_cast<uint8_t>(c.opcaoM);
        gEstado.gRodaEsferas = static_cast<uint8_t>(c.roda);
        EXPECT_EQ(fTituloEsferas(), c.titulo) << c.z;
    }
    gModulo = "DimM";
    gOpcoes.gExt = "Ext";
    par(25, 2, 15, 0.2f);
    gOpcoes.gOpcaoDimM = 0;
    const auto l = fLimitesEsferas();
    EXPECT_EQ(l.inferior, 0.17);
    EXPECT_GT(l.superior, 3);
    const float b = fSugestaoEsferas();
    EXPECT_GT(b, 0.17f);
    EXPECT_LE(b, 100.0f);
    EXPECT_EQ(fSlotEsferas(), 83);
    // The measured Mq's ball of option 3: DM2 in slot 84, DM1 cleared.
    gOpcoes.gOpcaoDimM = 3;
    gEstado.gRodaEsferas = 2;
    gGeo.gDiamEsfera = 4;
    EXPECT_EQ(fSlotEsferas(), 84);
    sArmazenaEsferas(3.5f);
    EXPECT_EQ(gGeo.gDiamEsfera2, 3.5f);
    EXPECT_EQ(gGeo.gDiamEsfera, 0.0f);
    EXPECT_EQ(okEsferas()->slot1, 84);
    EXPECT_EQ(okEsferas()->next.step, 13);
    // Option 1: the value in label 8, step button 7.
    gOpcoes.gOpcaoDimM = 1;
    EXPECT_EQ(okEsferas()->label1, 8);
    EXPECT_EQ(okEsferas()->stepButton, 7);
}

TEST_F(Medicao, MeasuredDimensionLimits)
{
    gModulo = "Espes";
    gOpcoes.gExt = "Int";
    par(-61, 2, 12, 0.1f);
    gGeo.gDiamEsfera = 3;
    EXPECT_EQ(fTituloMd(), "Dimensão entre esferas");
    const auto l = fLimitesMd();
    EXPECT_GT(gGeo.gDiamRef1, 0.0f);  // made positive for the internal gear
    EXPECT_GT(gGeo.gNumDentesVirtualM1, 0.0f);
    const double tn = std::tan(static_cast<double>(gGeo.gAnguloPressao));
    gGeo.gAnguloPressaoT = static_cast<float>(fAngTransversal(gGeo.gAnguloPressao, gGeo.gAnguloHelice));
    const double m0 = fDimM(gGeo.gAnguloHelice, 2 * (kPiLitMeasurementBoxes / 2 - 2 * 0.1f * tn), -61, gGeo.gDiamRef1, 3, "Int");
    EXPECT_NEAR(l.inferior, num::roundDecimals(m0 - 0.4, 2), 1e-9);
    EXPECT_NEAR(l.superior, num::roundDecimals(m0 + 1.0, 2), 1e-9);
    gOpcoes.gExt = "Ext";
    par(25, 2, 0, 0.1f);
    EXPECT_EQ(fTituloMd(), "Dimensão sobre esferas");
    const auto e = fLimitesMd();
    EXPECT_LT(e.inferior, e.superior);
    EXPECT_EQ(e.inferior, num::roundDecimals(e.inferior, 2));
}

// The limit thicknesses: external [T - A - Tsn, T], internal [e, e + A + Tsn],
// from series "a" and tolerance series 27 at the wheel's diameter.
TEST_F(Medicao, LimitThicknessRanges)
{
    for (const char* ext : {"Ext", "Int"}) {
        SCOPED_TRACE(ext);
        gModulo = "DimM";
        gOpcoes.gExt = ext;
        par(40, 2, 0, 0.25f);
        const double d = 80;
        sAfastamentoSuperior(0, d);
        const double a = gDadosTol.gAfastamentoSup / 1000;
        int16_t tsn = 0;
        sTolEspessura(tsn, d, 6);
        const double tn = std::tan(static_cast<double>(gGeo.gAnguloPressao));
        const auto l = fLimitesEspMaxMinInferior();
        if (std::string(ext) == "Ext") {
            const double t = static_cast<float>((2 * 0.25f * tn + kPiLitMeasurementBoxes / 2) * 2);
            EXPECT_NEAR(l.superior, t, 1e-6);
            EXPECT_NEAR(l.inferior, t - a - tsn / 1000.0, 1e-5);
            EXPECT_EQ(fTituloEspMaxMin(), "Espessura circular normal do dente:");
        } else {
            const double e = static_cast<float>((kPiLitMeasurementBoxes / 2 - 2 * 0.25f * tn) * 2);
            EXPECT_NEAR(l.inferior, e, 1e-6);
            EXPECT_NEAR(l.superior, e + a + tsn / 1000.0, 1e-5);
            EXPECT_EQ(fTituloEspMaxMin(), "Dimensão circular normal do vão:");
        }
        EXPECT_EQ(fLimitesEspMaxMinSuperior(1.234).inferior, 1.234);
    }
    // The span and over-ball modules always serve wheel 1, whatever the selector.
    gModulo = "DimW";
    gEstado.gRodaMaxMin = 0;
    EXPECT_FALSE(fRoda2MaxMin());
    sArmazenaEspMaxMin(2.9f, 3.0f);
    EXPECT_EQ(gGeo.gEspessuraMin1, 2.9f);
    EXPECT_EQ(gDadosTol.gTolEspessura[0], 100);
    EXPECT_EQ(okEspMaxMin()->next.step, 6);
    gModulo = "Jogo";
    gEstado.gRodaMaxMin = 2;
    EXPECT_TRUE(fRoda2MaxMin());
    EXPECT_EQ(fSlotInferiorEspMaxMin(), 172);
    EXPECT_EQ(okEspMaxMin()->label1, 19);
    EXPECT_EQ(std::string(okEspMaxMin()->next.target), "frmResultGeral");
}

// The backlash module's thickness box of either wheel offers no thickness
// below 0: at x = -2 (mn 1, 20 teeth, 20 degrees) the tooth T = 0.115 is
// thinner than series "a"'s deviation with tolerance series 26, so T - A -
// Tsn lies below 0 and the box shows 0.001 .. T; at x = -3 (T = -0.613)
// its limits cross, 0.001 above T, and the refusal names what to change.
// The assistant suggests no thickness below 0.001 either.
TEST_F(Medicao, BacklashThicknessBoxOffersNoThicknessBelowZero)
{
    gModulo = "Jogo";
    gOpcoes.gExt = "Ext";
    for (int16_t roda : {1, 2}) {
        SCOPED_TRACE(roda);
        gEstado.gRodaMaxMin = roda;
        auto poe = [this](float x) {  // both wheels alike
            par(20, 1, 0, x);
            gGeo.gNumDentes2 = 20;
            gGeo.gDesloc2 = x;
        };
        poe(-2);
        sAfastamentoSuperior(0, 20);
        int16_t tsn = 0;
        sTolEspessura(tsn, 20, 6);
        ASSERT_LT(0.115 - gDadosTol.gAfastamentoSup / 1000 - tsn / 1000.0, 0);  // below 0 as worked out
        dialogs::Limites2 l = fLimitesEspMaxMinInferior();
        EXPECT_NEAR(l.superior, 0.115, 5e-4);
        EXPECT_EQ(l.inferior, kMenorMedida);
        EXPECT_EQ(showLimits(l.inferior, l.superior, "##0.000").lower, "0.001");
        const dialogs::Limites2 s = fSugestaoEspMaxMin();
        EXPECT_GE(s.inferior, kMenorMedida);
        EXPECT_GE(s.superior, s.inferior);
        poe(-3);
        l = fLimitesEspMaxMinInferior();
        EXPECT_NEAR(l.superior, -0.613, 5e-4);
        EXPECT_EQ(l.inferior, kMenorMedida);
        EXPECT_GT(l.inferior, l.superior);  // crossed: the box refuses every value
    }
    EXPECT_NE(std::string(kAlterarEspMaxMin).find("o deslocamento de perfil"), std::string::npos);
}

// Boxes after a shift (or a ball) that leaves no positive size: the shift
// box takes -3 .. 3 whatever the pressure angle. Their limits then cross,
// the lower one the smallest size shown (0.001), so that the box refuses
// every value naming what to change; a box with a positive upper limit keeps
// its lower limit, below 0 as it may be.
TEST_F(Medicao, BoxesThatLeaveNoPositiveSizeCrossTheirLimits)
{
    const double tn = std::tan(static_cast<double>(20 * kGrauMeasurementBoxes));
    // The limit thicknesses, external: the thickest tooth T = (2 x tan 20 +
    // pi / 2) mn; at x = -3 and mn = 1, -2.18382 + 1.570796 = -0.613.
    gModulo = "DimW";
    gOpcoes.gExt = "Ext";
    par(20, 1, 0, -3);
    auto l = fLimitesEspMaxMinInferior();
    EXPECT_NEAR(l.superior, -0.613, 5e-4);
    EXPECT_EQ(l.inferior, kMenorMedida);
    EXPECT_EQ(showLimits(l.inferior, l.superior, "##0.000").lower, "0.001");
    // At x = -2, T = -1.45588 + 1.570796 = 0.115: a tooth, the lower limit
    // T - A - Tsn as before (below 0 here).
    par(20, 1, 0, -2);
    l = fLimitesEspMaxMinInferior();
    EXPECT_NEAR(l.superior, 0.115, 5e-4);
    sAfastamentoSuperior(0, 20);
    int16_t tsn = 0;
    sTolEspessura(tsn, 20, 6);
    EXPECT_NEAR(l.inferior, l.superior - gDadosTol.gAfastamentoSup / 1000 - tsn / 1000.0, 1e-5);
    EXPECT_LT(l.inferior, 0);
    // Internal, the space e = (pi / 2 - 2 x tan 20) mn: at x = 3, -0.613;
    // its widest e + A + Tsn (a few hundredths) stays below 0.
    gModulo = "DimM";
    gOpcoes.gExt = "Int";
    par(-40, 1, 0, 3);
    const double e = static_cast<float>(kPiLitMeasurementBoxes / 2 - 6 * tn);
    ASSERT_NEAR(e, -0.613, 5e-4);
    l = fLimitesEspMaxMinInferior();
    EXPECT_GT(l.superior, e);
    EXPECT_LT(l.superior, e + 0.2);
    EXPECT_EQ(l.inferior, kMenorMedida);

    // The balls of a wheel of 3 teeth at x = 3 and 45 degrees: the tooth
    // mn (pi / 2 + 6) = 7.5708 closes the space. The largest ball is
    // d cos at (pi / z + 1.6 - s / d - inv at) = 2.12132 (1.047198 + 1.6 -
    // 2.523599 - 0.214602) = -0.193, the upper limit 3 x -0.193 = -0.579,
    // below the fixed lower 0.17.
    gModulo = "DimM";
    gOpcoes.gExt = "Ext";
    gOpcoes.gOpcaoDimM = 0;
    gEstado.gRodaEsferas = 1;
    par(3, 1, 0, 3);
    gGeo.gAnguloPressao = 45 * kGrauMeasurementBoxes;
    const auto b = fLimitesEsferas();
    EXPECT_EQ(b.inferior, 0.17);
    EXPECT_NEAR(b.superior, -0.579, 2e-3);

    // A ball too large for an internal wheel of 20 teeth of module 1: the
    // dimension between balls M(s0) of the box's own formula lies below 0,
    // so the measured dimension's box and the limits of Mq cross.
    gModulo = "Espes";
    gOpcoes.gExt = "Int";
    par(-20, 1, 0, 0);
    gGeo.gDiamEsfera = 30;
    const auto md = fLimitesMd();
    const double m0 = fDimM(0, kPiLitMeasurementBoxes / 2, -20, 20, 30, "Int");
    ASSERT_LT(m0 + 0.5, 0);
    EXPECT_NEAR(md.superior, num::roundDecimals(m0 + 0.5, 2), 1e-9);
    EXPECT_EQ(md.inferior, kMenorMedida);
    gModulo = "DimM";
    gOpcoes.gOpcaoDimM = 3;
    gEstado.gRodaEsferas = 2;
    gGeo.gDiamEsfera2 = 30;
    gGeo.gDeslocLimite = -0.5f;
    const ShownLimits mq = fLimitesCampoDimMaxMin(DimMaxMin::M, 0, 0);
    ASSERT_LT(num::parseNumber(mq.upper), 0);
    EXPECT_EQ(mq.lower, "0.001");
    // A ball that fits: the limits as the box works them out.
    gGeo.gDiamEsfera2 = 1.5f;
    const ShownLimits cabe = fLimitesCampoDimMaxMin(DimMaxMin::M, 0, 0);
    const auto m = dialogs::provisional([] { return fLimitesDimMaxMin(DimMaxMin::M); });
    EXPECT_EQ(cabe.lower, num::formatMask(m.inferior, "##0.000"));
    EXPECT_GT(num::parseNumber(cabe.upper), 1);
}

TEST_F(Medicao, LimitSpansAndDimensions)
{
    gModulo = "DimW";
    par(30, 2, 0);
    gGeo.gKDimW = 4;
    gGeo.gDeslocLimite = -0.4f;
    const double tn = std::tan(static_cast<double>(gGeo.gAnguloPressao));
    for (float x1 : {3.5f, 0.5f}) {
        gGeo.gDesloc1 = x1;
        const double xMax = x1 > 3 ? x1 : 3;
        EXPECT_EQ(fFatoresXMaxMin().superior, xMax);
        const auto l = fLimitesDimMaxMin(DimMaxMin::W);
        const double snMax = (std::atan(1.0) + xMax * tn) * 2 * 2;
        EXPECT_NEAR(l.superior, num::roundDecimals(fDimW(snMax, 30, 4), 3), 1e-9);
        EXPECT_LT(l.inferior, l.superior);
    }
    // Over balls: the measured Mq's balls DM2 in option 3, as a walk forward
    // shows the box right after the DM2 box, and as the box shows when the
    // user goes back to the dimension from the data box (the DM1 box,
    // shown last, left its selector at 1).
    gModulo = "DimM";
    gOpcoes.gExt = "Ext";
    gOpcoes.gOpcaoDimM = 3;
    gEstado.gRodaEsferas = 2;
    gGeo.gDiamEsfera = 3;
    gGeo.gDiamEsfera2 = 4;
    const auto adiante = fLimitesDimMaxMin(DimMaxMin::M);
    gEstado.gRodaEsferas = 1;
    const auto deVolta = fLimitesDimMaxMin(DimMaxMin::M);
    EXPECT_EQ(deVolta.inferior, adiante.inferior);
    EXPECT_EQ(deVolta.superior, adiante.superior);
    gOpcoes.gOpcaoDimM = 0;
    const auto tresMm = fLimitesDimMaxMin(DimMaxMin::M);
    EXPECT_GT(adiante.inferior, tresMm.inferior);  // over the 4 mm balls, not the 3 mm ones
    // The span module's option 3 measures over its one ball, whatever the
    // over-ball module left in its option and selector.
    gModulo = "DimW";
    gOpcoes.gOpcaoDimM = 3;
    gEstado.gRodaEsferas = 2;
    const auto w = fLimitesDimMaxMin(DimMaxMin::M);
    EXPECT_EQ(w.inferior, tresMm.inferior);
    EXPECT_EQ(w.superior, tresMm.superior);
    gModulo = "DimM";
    EXPECT_EQ(fTituloMMaxMin(), "Dimensão M sobre pinos (ou esferas):");
    par(17, 2, 10);
    EXPECT_EQ(fTituloMMaxMin(), "Dimensão M sobre esferas:");
    gOpcoes.gExt = "Int";
    EXPECT_EQ(fTituloMMaxMin(), "Dimensão M entre esferas:");
    // Lower value in slot 206 / 113, upper in 205 / 112.
    sArmazenaDimMaxMin(DimMaxMin::W, 52.1f, 52.3f);
    EXPECT_EQ(gGeo.gWMax, 52.1f);
    EXPECT_EQ(okDimMaxMin(DimMaxMin::W)->slot1, 206);
    EXPECT_EQ(okDimMaxMin(DimMaxMin::M)->slot2, 112);
}

// Thickness from a span: the inverse of the span of a known thickness.
TEST_F(Medicao, ThicknessFromSpan)
{
    struct Caso {
        float z, beta;
        double sn;
        const char* k;
        int16_t kUsado;
        double esperado;
    };
    const Caso casos[] = {
        {20, 0, 3.2, "3", 3, 3.2},
        {25, 15, 3.0, "3.6", 4, 3.0},  // 3.6 rounds to 4
        {25, 15, 3.0, "2.5", 2, 3.0},  // halves to even
        {20, 0, 2.3456, "3", 3, 2.346},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.k);
        gModulo = "DimW";
        par(c.z, 2, c.beta);
        gEstado.gCaixaAtual = 0;
        gEstado.gRodaAtual = 1;  // the upper field
        gGeo.gAnguloPressaoT = static_cast<float>(fAngTransversal(gGeo.gAnguloPressao, gGeo.gAnguloHelice));
        const double w = fDimW(c.sn, c.z, c.kUsado);
        const auto r = sCalculaSnWk(c.k, num::formatMask(w, "0.000000"));
        ASSERT_TRUE(r.sn);
        EXPECT_FLOAT_EQ(*r.sn, static_cast<float>(c.esperado));
        EXPECT_EQ(gGeo.gKMedido, c.kUsado);
        EXPECT_EQ(gGeo.gEspessura1, *r.sn);
    }
    // Refusals: empty fields, k outside 1..32767, nothing written.
    gGeo.gEspessura1 = 9;
    EXPECT_EQ(sCalculaSnWk("", "20").mensagem, "Introduza um valor para o Número k de dentes");
    EXPECT_EQ(sCalculaSnWk("3", "").mensagem, "Introduza um valor para a Dimensão Wk");
    EXPECT_FALSE(sCalculaSnWk("40000", "20").sn);
    EXPECT_FALSE(sCalculaSnWk("0", "20").sn);
    EXPECT_FALSE(sCalculaSnWk("3", "0.5").sn);  // no real thickness
    EXPECT_EQ(gGeo.gEspessura1, 9.0f);
    // Blanks are not empty: read as 0.
    EXPECT_FALSE(sCalculaSnWk(" ", "20").mensagem.empty());
}

// Thickness from a dimension over balls: even and odd tooth counts, the
// routing by box and wheel, and the inputs without a real result.
TEST_F(Medicao, ThicknessFromOverBalls)
{
    struct Caso {
        float z;
        double sn;
    };
    for (const Caso& c : {Caso{20, 3.1}, Caso{21, 3.1}, Caso{20, 2.3456}}) {
        SCOPED_TRACE(c.z);
        gModulo = "DimM";
        par(c.z, 2, 0);
        gEstado.gCaixaAtual = 0;
        gEstado.gRodaAtual = 0;
        gGeo.gAnguloPressaoT = gGeo.gAnguloPressao;
        const double m = fDimM(0, c.sn, c.z, c.z * 2, 3.5, "Ext");
        const auto r = sCalculaSnMd("3.5", num::formatMask(m, "0.000000"));
        ASSERT_TRUE(r.sn);
        EXPECT_FLOAT_EQ(*r.sn, static_cast<float>(num::roundDecimals(c.sn, 3)));
        EXPECT_EQ(gGeo.gEspessuraMin1, *r.sn);  // the lower field of the limit box
        EXPECT_EQ(gGeo.gDiamRef1, c.z * 2);
    }
    // Wheel 2 of "Jogo": z2, d2 and wheel 2's upper thickness; wheel 1 untouched.
    gModulo = "Jogo";
    par(20, 2, 0);
    gGeo.gNumDentes2 = 31;
    gGeo.gEspessura1 = 3;
    gEstado.gRodaMaxMin = 2;
    gEstado.gRodaAtual = 1;
    const double m2 = fDimM(0, 3.2, 31, 62, 3.5, "Ext");
    const auto r2 = sCalculaSnMd("3.5", num::formatMask(m2, "0.000000"));
    ASSERT_TRUE(r2.sn);
    EXPECT_FLOAT_EQ(gGeo.gEspessura2, 3.2f);
    EXPECT_EQ(gGeo.gEspessura1, 3.0f);
    const auto d = fDestinoCalculadora();
    EXPECT_TRUE(d.roda2);
    EXPECT_EQ(d.indice, 1);
    // The shaving cutter of "dce": its helix angle, its teeth, gEspessura2.
    gModulo = "dce";
    gEstado.gCaixaAtual = 1;
    gGeo.gAnguloHelice1 = 10 * kGrauMeasurementBoxes;
    gGeo.gAnguloHelice2 = 20 * kGrauMeasurementBoxes;
    sCalculaSnMd("", "");
    EXPECT_EQ(gGeo.gAnguloHelice, gGeo.gAnguloHelice2);
    EXPECT_EQ(std::string(fDestinoCalculadora().campo), "txtEspes");
    // No real result: Md not above dM, ball centres inside the base circle.
    gModulo = "DimM";
    gEstado.gCaixaAtual = 0;
    par(20, 2, 0);
    EXPECT_EQ(sCalculaSnMd("", "44").mensagem, "Introduza um valor para o diâmetro das esferas ou rolos");
    EXPECT_EQ(sCalculaSnMd("3.5", "").mensagem, "Introduza um valor para a Dimensão sobre esferas ou rolos ");
    EXPECT_FALSE(sCalculaSnMd("3.5", "3.5").sn);
    EXPECT_FALSE(sCalculaSnMd("3.5", "20").sn);
}

TEST_F(Medicao, MenusStoreTheOptionAndClampStoredOnes)
{
    EXPECT_FALSE(modules::fOpcaoGuardada("", 5));
    EXPECT_EQ(modules::fOpcaoGuardada("abc", 5), 0);  // a text reads as the number it begins with
    EXPECT_EQ(modules::fOpcaoGuardada("3", 5), 3);
    EXPECT_EQ(modules::fOpcaoGuardada("9", 5), 5);
    EXPECT_EQ(modules::fOpcaoGuardada("-2", 5), 0);
    gDadosProjeto[87] = "7";
    EXPECT_EQ(modules::fOpcaoEspes(), 5);
    gModulo = "Espes";
    EXPECT_EQ(modules::sOkEspFuncao(0), 3);
    EXPECT_EQ(gDadosProjeto[87], "0");
    EXPECT_EQ(modules::sOkEspFuncao(4), 1);
    EXPECT_EQ(rotulo("frmEspes", 0), "Barra de Status");
    EXPECT_TRUE(nav.ctl("frmEspes", "cmdEspesAltera", 0).enabled);
    gModulo = "DimW";
    gOpcoes.gExt = "Int";
    modules::sOkWFuncao(1);
    EXPECT_EQ(gEstado.gRodaMaxMin, 1);
    EXPECT_EQ(gOpcoes.gExt, "Ext");
    EXPECT_EQ(nav.ctl("frmW", "cmdWAltera", 6).caption, "Espes circ normal do dente");
    gModulo = "DimM";
    modules::sOkMFuncao(4, false);
    EXPECT_EQ(gGeo.gNumDentes1, 2000.0f);
    EXPECT_EQ(gDadosProjeto[122], "4");
    EXPECT_EQ(gDadosProjeto[123], "Int");
    gDadosProjeto[123] = "xyz";
    EXPECT_TRUE(modules::fDimMInterno());
    gDadosProjeto[123] = "Ext";
    EXPECT_FALSE(modules::fDimMInterno());
    modules::sTipoDimM(2, false);
    EXPECT_EQ(nav.ctl("frmM", "cmdMAltera", 6).caption, "Número q consecut de vãos");
    EXPECT_EQ(nav.ctl("frmM", "cmdMAltera", 7).caption, "Dimensão W sobre q vão");
}

TEST_F(Medicao, RestoresFillTheBoxByFunction)
{
    par(25, 2, 0);
    gGeo.gAnguloHelice = 0.2617994f;
    gUnidAng.gUnidAngHelice = 2;
    gUnidAng.gUnidAngPressao = 0;
    // ".esp" function 5: gExt "Int"; function 0: the pressure angle in label 2.
    gOpcoes.gOpcaoEspes = 5;
    gGeo.gDiamEsfera = 3.5f;
    gGeo.gMMedido = 52.25f;
    project::sRestauraEspes();
    EXPECT_EQ(gOpcoes.gExt, "Int");
    EXPECT_EQ(rotulo("frmEspes", 3), "0.261799");
    EXPECT_EQ(nav.ctl("frmEspes", "cmdEspesAltera", 3).caption, "Angulo de hélice (rad)");
    EXPECT_EQ(rotulo("frmEspes", 4), "20.00000");
    EXPECT_EQ(rotulo("frmEspes", 7), "52.250");
    gOpcoes.gOpcaoEspes = 0;
    project::sRestauraEspes();
    EXPECT_EQ(rotulo("frmEspes", 2), "20.00000");
    EXPECT_EQ(rotulo("frmEspes", 6), "");
    // ".diw" function 2: q, the lower and upper Wq, k.
    gOpcoes.gOpcaoDimW = 2;
    gGeo.gKDimW = 4;
    gGeo.gWMax = 21.5f;
    gGeo.gWMin = 21.6f;
    gGeo.gKMedido = 3;
    project::sRestauraDimW();
    EXPECT_EQ(rotulo("frmW", 6), "4");
    EXPECT_EQ(rotulo("frmW", 7), "21.500");
    EXPECT_EQ(rotulo("frmW", 8), "21.600");
    EXPECT_EQ(rotulo("frmW", 9), "3");
    for (int i = 0; i <= 8; ++i)
        EXPECT_TRUE(nav.ctl("frmW", "cmdWAltera", i).enabled);
    // ".dim" function 4: the rack, 2000 teeth, label 1 empty.
    gOpcoes.gOpcaoDimM = 4;
    gGeo.gNumDentes1 = 40;
    gEntCap.gDiamEixo = 12;
    project::sRestauraDimM();
    EXPECT_EQ(gGeo.gNumDentes1, 2000.0f);
    EXPECT_EQ(rotulo("frmM", 1), "");
    EXPECT_EQ(rotulo("frmM", 9), "12.000");
    // A damaged option is held within the module's range.
    gOpcoes.gOpcaoDimM = 9;
    project::sRestauraDimM();
    EXPECT_EQ(gOpcoes.gOpcaoDimM, 4);
}
