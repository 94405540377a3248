// Tip chamfer length, root diameter, involute, thickness deviation and
// chamfer-start dialogs: limits, suggestions, solvers and OK tables.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/pair/ChamferBoxes.h"
#include "core/workflow/ProvisionalState.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"
#include "support/SpurPair.h"

using namespace zarv;
using namespace zarv::dialogs;

namespace {

constexpr double kPiChamferBoxes = test::kPiLiteral;
float radChamferBoxes(double degrees) { return test::radians(degrees); }
using test::spurPair;

} // namespace

// ---------------------------------------------------------------------------
// Tip chamfer length

TEST(CompChanfroDialog, SuggestionAndLongestChamfer)
{
    test::TestEnvironment env;
    spurPair(20, 3);
    gDadosDes.gDiamCabDesenho = 66;
    gPerfilRef.gAngChanfro = radChamferBoxes(45);
    const CompChanfro c = compChanfro();
    ASSERT_TRUE(c.ok);
    EXPECT_EQ(c.sugestao, 0.4f);  // 3 / (10 cos 45°) = 0.424
    EXPECT_GT(c.superior, 0.4f);
    EXPECT_EQ(c.limites.texto0, "0.000");
    EXPECT_EQ(c.limites.texto1, num::formatMask(c.superior, "#0.000"));
    EXPECT_EQ(num::formatMask(c.sugestao, "#0.0"), "0.4");
    // A very small module: the suggestion ends below 0.1 and becomes 1e-6 ("0.0").
    spurPair(20, 0.3f);
    gDadosDes.gDiamCabDesenho = 6.6f;
    const CompChanfro s = compChanfro();
    EXPECT_EQ(s.sugestao, 0.000001f);
    EXPECT_EQ(num::formatMask(s.sugestao, "#0.0"), "0.0");
}

// The solve is bounded and ends with a failure, never a hang.
TEST(CompChanfroDialog, FailedSolveEndsWithoutALimit)
{
    test::TestEnvironment env;
    spurPair(20, 3);
    gDadosDes.gDiamCabDesenho = 66;
    gPerfilRef.gAngChanfro = 0;  // sin ε = 0: the residual is not finite
    const CompChanfro c = compChanfro();
    EXPECT_FALSE(c.ok);
    EXPECT_EQ(c.superior, 0.0f);
    EXPECT_EQ(c.limites.texto1, "0.000");
    EXPECT_LE(c.iteracoes, 501);
    gModulo = "Diametros";
    ASSERT_NE(okCompChanfro(), nullptr);
    EXPECT_EQ(okCompChanfro()->label1, 8);
    EXPECT_EQ(okCompChanfro()->slot1, 35);
    EXPECT_EQ(okCompChanfro()->next.kind, NextKind::ShowWindow);
}

// A tip diameter at its box's upper limit, the pointed tip shown rounded up to
// three decimals, leaves the tooth no thickness on the tip circle: no chamfer
// fits, the longest is 0 and the box takes a length of 0 (the search found no
// flank point and the box said the geometry was impossible). A tooth without
// thickness on the base circle (a shift far below the wheel's) has no flank
// at all: the search still ends without a limit.
TEST(CompChanfroDialog, TipAtThePointedTipCarriesNoChamfer)
{
    test::TestEnvironment env;
    const struct {
        float z, mn, betaGraus, alfaGraus, x, da, epsGraus;
        bool ok;
    } casos[] = {
        // Walks of the diameter module's option 8 with the tip at its upper limit.
        {3, 1, 14.76064f, 45, 0.01f, 4.505f, 67.5f, true},
        {3, 1, 45, 41.69766f, 0, 5.871f, 65.84888f, true},
        {3, 1, 33.03103f, 45, 0.54f, 5.926f, 67.17341f, true},
        {3, 0.2f, 18.5466f, 45, 3, 1.837f, 83.71665f, true},
        // x = -1.727 at 45 degrees: the flanks of 3 teeth meet inside the base circle.
        {3, 1, 45, 45, -1.727f, 2.488f, 45, false},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.da);
        spurPair(k.z, k.mn);
        gGeo.gAnguloHelice = radChamferBoxes(k.betaGraus);
        gGeo.gAnguloPressao = radChamferBoxes(k.alfaGraus);
        gGeo.gAnguloPressaoT = static_cast<float>(
            std::atan(std::tan(static_cast<double>(gGeo.gAnguloPressao)) / std::cos(static_cast<double>(gGeo.gAnguloHelice))));
        gGeo.gDesloc1 = k.x;
        gDadosDes.gDiamCabDesenho = k.da;
        gPerfilRef.gAngChanfro = radChamferBoxes(k.epsGraus);
        const CompChanfro c = compChanfro();
        EXPECT_EQ(c.ok, k.ok);
        EXPECT_EQ(c.superior, 0.0f);
        EXPECT_EQ(c.limites.texto1, "0.000");
        EXPECT_EQ(c.sugestao, 0.000001f);
        // What a refusal names: the shift where the tooth has no flank.
        EXPECT_EQ(std::string(c.alterar).rfind("o deslocamento de perfil", 0) == 0, !k.ok) << c.alterar;
    }
}

// ---------------------------------------------------------------------------
// Root diameter

TEST(DiamPeDialog, LimitsAndSuggestion)
{
    test::TestEnvironment env;
    const struct { float z1; const char* lo; const char* hi; const char* sug; } cases[] = {
        {20, "37.598", "40.000", "37.599"},  // the base circle wins; Perfil I lies below it
        {40, "75.185", "80.000", "75.333"},
    };
    gModulo = "Diametros";
    for (const auto& c : cases) {
        spurPair(c.z1);
        gGeo.gAnguloPressaoT = 0.1f;
        const CaixaDiamPe d = provisional([] { return caixaDiamPe(); });
        EXPECT_EQ(gGeo.gAnguloPressaoT, 0.1f);  // activation is provisional
        EXPECT_EQ(d.limites.texto0, c.lo);
        EXPECT_EQ(d.limites.texto1, c.hi);
        EXPECT_EQ(num::formatMask(d.sugestao, "####0.000"), c.sug);
        EXPECT_FALSE(d.des);
        EXPECT_EQ(d.slot, 56);
        EXPECT_EQ(okDiamPe()->label1, 6);
        EXPECT_EQ(okDiamPe()->next.step, 9);
    }
    spurPair(20);
    gModulo = "Des";
    gGeo.gDiamUtilCab1 = 43.5f;
    const CaixaDiamPe d = caixaDiamPe();
    EXPECT_TRUE(d.des);
    EXPECT_STREQ(d.titulo, "Diâmetro de pé:");
    EXPECT_EQ(d.contexto, 6000);
    EXPECT_EQ(d.limites.texto0, "31.369");
    EXPECT_EQ(d.limites.texto1, "41.500");
    EXPECT_EQ(num::formatMask(dedendumDiamPe(false), "###0.000"), "35.333");
    EXPECT_EQ(num::formatMask(dedendumDiamPe(true), "###0.000"), "35.000");
    EXPECT_EQ(okDiamPe()->slot1, 50);
    EXPECT_STREQ(okDiamPe()->next.target, "sNavegaDes");
}

// ---------------------------------------------------------------------------
// Thickness deviation

TEST(AfastamentoDialog, UpperLimitRangesAndSuggestion)
{
    test::TestEnvironment env;
    spurPair(20, 2);
    gModulo = "Espes";
    const CaixaAfastamento c = caixaAfastamento();
    EXPECT_NEAR(c.diametro, 989.95, 0.01);
    EXPECT_EQ(c.classe, 5);
    EXPECT_EQ(c.limites.texto1, "0.45");
    const auto h = faixasHabilitadas();
    const bool esperado[11] = {false, true, true, true, true, true, false, false, false, false, false};
    for (int k = 0; k < 11; ++k)
        EXPECT_EQ(h[static_cast<std::size_t>(k)], esperado[k]) << k;
    EXPECT_EQ(classeConsulta(c, 1), 1);
    EXPECT_EQ(classeConsulta(c, -1), 11);
    EXPECT_EQ(afastamentoConsulta(7, 1), 30.0f);  // series "e", 10 to 50 mm: 0.03 mm
    EXPECT_EQ(num::generalText(afastamentoConsulta(10, 1) / 1000), "0");

    gModulo = "DimW";
    spurPair(30, 3);
    const CaixaAfastamento w = caixaAfastamento();
    EXPECT_NEAR(w.diametro, 90, 1e-9);
    EXPECT_EQ(w.limites.texto1, "0.18");  // the plain decimal of the table value
    EXPECT_EQ(afastamentoConsulta(6, classeConsulta(w, -1)), 60.0f);  // series "d"
}

// The upper limit and the lookups read the one class rule, so the
// suggestion of series "a" always lies within the limit it shares a class with.
TEST(AfastamentoDialog, OneClassRuleForLimitAndLookup)
{
    test::TestEnvironment env;
    gModulo = "DimW";
    gGeo.gNumDentes1 = 4.8f;  // d = 9.6 mm
    gGeo.gModuloNormal = 2;
    gGeo.gAnguloHelice = 0;
    const CaixaAfastamento c = caixaAfastamento();
    EXPECT_EQ(c.limites.texto1, "0.1");
    const float a = afastamentoConsulta(0, classeConsulta(c, -1));
    EXPECT_TRUE(withinDisplayedLimits(c.limites.texto0, c.limites.texto1, num::generalText(a / 1000)));
    // Beyond the table: the last class, not the first.
    gGeo.gNumDentes1 = 6000;
    EXPECT_EQ(caixaAfastamento().limites.texto1, "2");
}

TEST(AfastamentoDialog, OkRowsByModule)
{
    test::TestEnvironment env;
    const struct { const char* modulo; const char* caixa; int label; NextKind kind; } cases[] = {
        {"DeslPerfil", "frmDesloc", 4, NextKind::ShowWindow},
        {"Espes", "frmEspes", 4, NextKind::Router},
        {"DimW", "frmW", 6, NextKind::Router},
        {"DimM", "frmM", 6, NextKind::Router},
    };
    for (const auto& c : cases) {
        gModulo = c.modulo;
        const OkRow* r = okAfastamento();
        ASSERT_NE(r, nullptr);
        EXPECT_STREQ(r->dataBox, c.caixa);
        EXPECT_EQ(r->label1, c.label);
        EXPECT_EQ(r->slot1, 4);
        EXPECT_EQ(r->next.kind, c.kind);
    }
    gModulo = "Angulos";
    EXPECT_EQ(okEvoluta()->label1, 2);
    EXPECT_EQ(okEvoluta()->slot1, 88);
}

// ---------------------------------------------------------------------------
// Chamfer-start diameters

TEST(DiamUtilCabDialog, LimitsOfBothWheels)
{
    test::TestEnvironment env;
    spurPair();
    gModulo = "cgc";
    gPastas.gSetupCGC[7] = "0";
    const LimitesDiamUtilCab w1 = provisional([] { return limitesDiamUtilCab(0); });
    EXPECT_TRUE(w1.ok);
    EXPECT_EQ(w1.limites.texto1, "44.000");
    EXPECT_GT(w1.limites.inferior, 39.9f);  // the scan starts 0.1 below the reference circle
    EXPECT_LT(w1.limites.inferior, 44.0f);
    const LimitesDiamUtilCab w2 = limitesDiamUtilCab(1);
    EXPECT_EQ(w2.limites.texto0, "80.000");
    EXPECT_EQ(w2.limites.texto1, "84.000");
    EXPECT_EQ(w2.r2, 40.0f);

    // Contact ratio module: up to the pointed tip of the driven wheel, no
    // scan; down to the driven wheel's base circle (a thousandth above it).
    gModulo = "Recobrim";
    const LimitesDiamUtilCab r2 = limitesDiamUtilCab(1);
    EXPECT_EQ(r2.limites.texto0, "75.176");  // db2 75.17541 + 0.001
    EXPECT_NEAR(r2.limites.superior, fDiamPorEvolvente((kPiChamferBoxes / 2) / 40, 40), 1e-3);
    // An internal driven wheel: limits negated and swapped.
    gModulo = "cgc";
    gGeo.gNumDentes2 = -40;
    gGeo.gDiamCabeca2 = 76;
    const LimitesDiamUtilCab n = limitesDiamUtilCab(1);
    EXPECT_EQ(n.limites.texto0, "-76.000");
    EXPECT_EQ(n.limites.texto1, "-75.175");  // -|max(2 x2 + z2, z2 cos αt) mn|
}

// The usable tip lies above the base circle, where the involute starts: the
// box starts a thousandth above it. Spur pair of module 2 at 20 degrees,
// wheel 1 (20 teeth, db 37.58770) shifted by -1.5 with the tip 37.592 of its
// lowest tooth-height factor; wheel 2 (40 teeth, db 75.17541) shifted by -2,
// tip 75.180 (the lower limit once its base circle, shown 75.175, below it).
TEST(DiamUtilCabDialog, UsableTipsStartAboveTheBaseCircle)
{
    test::TestEnvironment env;
    spurPair();
    gModulo = "cgc";
    gPastas.gSetupCGC[7] = "0";
    auto& g = gGeo;
    g.gDesloc1 = -1.5f;
    g.gDesloc2 = -2;
    g.gEspessura1 = static_cast<float>((kPiChamferBoxes / 2 - 3 * std::tan(radChamferBoxes(20))) * 2);
    g.gEspessura2 = static_cast<float>((kPiChamferBoxes / 2 - 4 * std::tan(radChamferBoxes(20))) * 2);
    g.gDiamCabeca1 = 37.592f;
    g.gDiamCabeca2 = 75.18f;
    const LimitesDiamUtilCab w1 = provisional([] { return limitesDiamUtilCab(0); });
    EXPECT_EQ(w1.limites.texto0, "37.589");
    EXPECT_EQ(w1.limites.texto1, "37.592");
    const LimitesDiamUtilCab w2 = provisional([] { return limitesDiamUtilCab(1); });
    EXPECT_EQ(w2.limites.texto0, "75.176");
    EXPECT_EQ(w2.limites.texto1, "75.180");
}

// Wheels so large that a step of 0.001 mm (0.01 mm on the rack) no longer
// changes a single: the scan counts its steps and ends.
TEST(DiamUtilCabDialog, ScanEndsOnLargeWheels)
{
    struct Caso {
        float z, mn;
        int roda;
        const char* rack;
    } casos[] = {{470, 70, 0, "0"}, {2000, 20, 0, "0"}, {4000, 70, 1, "1"}};
    for (const Caso& c : casos) {
        test::TestEnvironment env;
        spurPair(c.z, c.mn);
        gModulo = "cgc";
        gPastas.gSetupCGC[7] = c.rack;
        if (c.roda == 1) {
            gGeo.gNumDentes2 = c.z;
            gGeo.gDiamCabeca2 = (c.z + 2) * c.mn;
            gGeo.gRaioBase2 = static_cast<float>(c.z * c.mn * std::cos(radChamferBoxes(20)) / 2);
        }
        const LimitesDiamUtilCab r = provisional([&] { return limitesDiamUtilCab(c.roda); });
        EXPECT_TRUE(r.ok) << c.z;
        EXPECT_TRUE(std::isfinite(r.limites.inferior)) << c.z;
        EXPECT_LE(r.limites.inferior, r.limites.superior) << c.z;
        if (c.roda == 0) { EXPECT_GT(r.limites.inferior, c.z * c.mn - 0.2f) << c.z; }
    }
}

TEST(DiamUtilCabDialog, RackHeightsAndBoundedScan)
{
    test::TestEnvironment env;
    spurPair();
    gModulo = "cgc";
    gPastas.gSetupCGC[7] = "1";
    gGeo.gNumDentes2 = 2000;
    gGeo.gDiamCabeca2 = 4004;
    gGeo.gRaioBase2 = static_cast<float>(2000 * 2 * std::cos(radChamferBoxes(20)) / 2);
    const LimitesDiamUtilCab r = limitesDiamUtilCab(1);
    EXPECT_EQ(r.r2, 2000.0f);
    EXPECT_NEAR(r.limites.superior, 2, 1e-3);  // the tip line 2 mm over the reference line
    EXPECT_LE(r.limites.inferior, r.limites.superior);
    // A tooth already pointed at its tip: the scan gives up at the tip, no hang.
    gPastas.gSetupCGC[7] = "0";
    spurPair();
    gModulo = "cgc";
    gGeo.gDiamCabeca1 = 47;
    const LimitesDiamUtilCab p = limitesDiamUtilCab(0);
    EXPECT_FALSE(p.ok);
    EXPECT_EQ(p.limites.inferior, p.limites.superior);
}

// A tooth not pointed at its tip, whose tip land is thinner than what one
// step of chamfer removes: every step below the tip leaves no land, the tip
// itself leaves the whole land. The chamfer can start only at the tip: both
// limits are the tip, and the geometry is no failure.
// - driving wheel of the spur pair (z 20, mn 2, 20°, x 0, pointed at
//   d 46.1533) with its tip at 46.1528: a land of 0.0004 mm, the automatic
//   chamfer takes it off within 0.0003 mm of the tip; the scan's steps of
//   0.001 from 39.9 stand at 46.152 and 46.153.
// - the rack of the gear trains' rack and pinion (no helix: the virtual wheel
//   is the rack's 2000 teeth; mn 1.005, 20°, chamfer 45°, tip 1.005 over the
//   reference line) with sn2 0.73533: a land of 0.001 mm at the tip, gone
//   0.003 mm below it; the scan's steps of 0.01 from one module below the tip
//   stand 0.005 below and 0.005 above it.
TEST(DiamUtilCabDialog, ThinTipLandStartsTheChamferAtTheTip)
{
    struct Caso {
        const char* nome;
        int roda;
        const char* limite;  // both limits, as shown
    } casos[] = {
        {"pinion of cgc", 0, "46.153"},
        {"rack of the rack and pinion", 1, "1.005"},
    };
    for (const Caso& c : casos) {
        test::TestEnvironment env;
        spurPair();
        auto& g = gGeo;
        if (c.roda == 0) {
            gModulo = "cgc";
            gPastas.gSetupCGC[7] = "0";
            g.gDiamCabeca1 = 46.1528f;
        } else {
            gModulo = "jdr";
            gDadosJogo.gTipoTrem = 6;
            g.gModuloNormal = 1.005f;
            g.gNumDentes2 = g.gNumDentesVirtual2 = 2000;
            g.gDiamCabeca2 = 2002 * 1.005f;
            g.gEspessura2 = 0.73533f;
            gPerfilRef.gAngChanfro = radChamferBoxes(45);
        }
        const LimitesDiamUtilCab r = provisional([&] { return limitesDiamUtilCab(c.roda); });
        EXPECT_TRUE(r.ok) << c.nome;
        EXPECT_EQ(r.limites.texto0, c.limite) << c.nome;
        EXPECT_EQ(r.limites.texto1, c.limite) << c.nome;
    }
}

TEST(DiamUtilCabDialog, SuggestionIsBroughtIntoTheLimits)
{
    test::TestEnvironment env;
    spurPair();
    gModulo = "Recobrim";
    // Driving wheel: clamped into the limits shown.
    const SugestaoDiamUtilCab a = sugestaoDiamUtilCab(0, 40, "10.000", "43.000");
    EXPECT_EQ(a.valor, 43.0f);
    // Driven wheel in "Recobrim": not clamped.
    const SugestaoDiamUtilCab b = sugestaoDiamUtilCab(1, 40, "0.000", "10.000");
    EXPECT_NEAR(b.valor, 84, 1e-4);
    gModulo = "cgc";
    const SugestaoDiamUtilCab c = provisional([] { return sugestaoDiamUtilCab(0, 40, "40.000", "44.000"); });
    EXPECT_TRUE(c.ok);
    EXPECT_GE(c.valor, 40.0f);
    EXPECT_LE(c.valor, 44.0f);
}

// test::helicalPair. By hand, wheel 2: sn2 = 3 (π/2 + 0.2 tan 20°) =
// 4.93077; the tip thickness at da2 2.2492, tip angle 58°, chamfer
// Round(2.2492/cos 58°, 1)/6.666666 = 0.63; the chamfer of 0.63 at 58°
// starts at 131.697 -> 131.70. Each suggestion runs in a scope of its own,
// as the window runs it, on a first visit (no chamfer stored yet).
TEST(DiamUtilCabDialog, DrivenSuggestionOnAFirstVisit)
{
    test::TestEnvironment env;
    gModulo = "cgc";
    gPastas.gSetupCGC[7] = "0";
    test::helicalPair();
    const auto& g = gGeo;

    const LimitesDiamUtilCab l = provisional([] { return limitesDiamUtilCab(1); });
    EXPECT_EQ(l.limites.texto0, "126.348");
    EXPECT_EQ(l.limites.texto1, "132.348");
    const float r2 = l.r2;
    // Driven wheel alone, and after the driving wheel's suggestion.
    const SugestaoDiamUtilCab so =
        provisional([&] { return sugestaoDiamUtilCab(1, r2, l.limites.texto0, l.limites.texto1); });
    EXPECT_TRUE(so.ok);
    EXPECT_EQ(num::formatMask(so.valor, "###0.000"), "131.700");
    // Wheel 1 by hand: the scan from 62.440 (steps of 0.001 counted from
    // there) meets a positive chamfered tip at step 4675, 67.1154; its
    // chamfer Round(1.8989/cos 60°, 1)/6.666666 = 0.57 at 60° starts at
    // 67.996 -> 68.00.
    const LimitesDiamUtilCab l0 = provisional([] { return limitesDiamUtilCab(0); });
    EXPECT_EQ(l0.limites.texto0, "67.115");
    EXPECT_EQ(l0.limites.texto1, "68.540");
    const SugestaoDiamUtilCab s0 =
        provisional([&] { return sugestaoDiamUtilCab(0, r2, l0.limites.texto0, l0.limites.texto1); });
    EXPECT_EQ(num::formatMask(s0.valor, "###0.000"), "68.000");
    const SugestaoDiamUtilCab s =
        provisional([&] { return sugestaoDiamUtilCab(1, r2, l.limites.texto0, l.limites.texto1); });
    EXPECT_EQ(num::formatMask(s.valor, "###0.000"), "131.700");
    // The suggestions changed no calculation data.
    EXPECT_EQ(g.gResultadoCabeca2, 0.0f);
    EXPECT_EQ(g.gAngCabeca2, 0.0f);
}

TEST(DiamUtilCabDialog, OkStoresAndConcludes)
{
    test::TestEnvironment env;
    spurPair();
    gModulo = "cgc";
    gPastas.gSetupCGC[7] = "1";
    guardaDiamUtilCab(43.1f, 0.8f, 30, 0, 2000);
    EXPECT_EQ(gGeo.gDiamUtilCab2, 4001.6f);
    EXPECT_EQ(gGeo.gDiamUtilCabAux, 0.8f);
    EXPECT_EQ(valorMostradoDiamUtilCab2(), 0.8f);
    EXPECT_NEAR(gGeo.gAnguloChanfro1, kPiChamferBoxes / 6, 1e-6);
    EXPECT_EQ(gGeo.gAnguloChanfro2, 0.0f);
    concluiDiamUtilCab();
    EXPECT_EQ(gDadosProjeto[53], "43.1");
    EXPECT_EQ(gDadosProjeto[54], "4001.6");
    EXPECT_EQ(gDadosProjeto[354], "0.8");
    EXPECT_EQ(gGeo.gDiamUtilCab2Ant, 4001.6f);
    EXPECT_EQ(previoDiamUtilCab2(2000), "0.800");
    // "Recobrim": the automatic chamfer angles stay as they were.
    gModulo = "Recobrim";
    gGeo.gAngCabeca1 = 33;
    gGeo.gAngCabeca2 = 34;
    concluiDiamUtilCab();
    EXPECT_EQ(gDadosProjeto[9], "33");
    EXPECT_EQ(gDadosProjeto[10], "34");

    const struct { const char* modulo; uint8_t trem, variador; const char* caixa; int l1, botao, passo; } rows[] = {
        {"cgc", 0, 0, "frmCGC", 10, 7, 8},        {"Recobrim", 0, 0, "frmRecobrim", 7, 5, 6},
        {"jdr", 2, 0, "frmJDR2", 8, 7, 8},        {"jdr", 4, 0, "frmJDR4", 8, 7, 8},
        {"jdr", 5, 0, "frmJDRVB1", 11, 9, 10},    {"jdr", 5, 6, "frmJDRVB2", 15, 13, 14},
        {"jdr", 5, 5, "frmJDR", 19, 17, 18},      {"jdr", 6, 0, "frmJDR6", 10, 8, 9},
    };
    for (const auto& r : rows) {
        gModulo = r.modulo;
        gDadosJogo.gTipoTrem = r.trem;
        gDadosJogo.gTipoVariador = r.variador;
        const OkRow* o = okDiamUtilCab();
        ASSERT_NE(o, nullptr);
        EXPECT_STREQ(o->dataBox, r.caixa);
        EXPECT_EQ(o->label1, r.l1);
        EXPECT_EQ(o->label2, r.l1 + 1);
        EXPECT_EQ(o->stepButton, r.botao);
        EXPECT_EQ(o->next.step, r.passo);
    }
}
