// Limits, suggestions and OK tables of the thickness, diameter, over-ball,
// both-thickness, tip-diameter and root-clearance boxes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/pair/DiameterBoxes.h"
#include "core/workflow/ProvisionalState.h"
#include "core/math/Measurements.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"
#include "support/SpurPair.h"

using namespace zarv;
using namespace zarv::dialogs;

namespace {

constexpr double kPiDiameterBoxes = test::kPiLiteral;
float radDiameterBoxes(double degrees) { return test::radians(degrees); }
using test::spurPair;

} // namespace

// ---------------------------------------------------------------------------
// Tooth thickness box

TEST(EspessuraBox, TitlesSlotsAndWheelByModule)
{
    test::TestEnvironment env;
    spurPair();
    const struct {
        const char* modulo;
        uint8_t etapa;
        bool shaving;
        int16_t roda;
        const char* titulo;
        int slot;
        int32_t contexto;
    } cases[] = {
        {"dce", 1, false, 0, "Espessura circular normal do dente da roda:", 169, 7700},
        {"dce", 2, true, 1, "Espessura circular normal do dente do shaving:", 170, 7700},
        {"Espes", 0, false, -1, "Espessura circular normal do dente:", 169, 7700},
        {"Inv", 0, false, -1, "Espessura circular normal acabada do dente:", 169, 25800},
        {"DimM", 0, false, -1, "Espessura do dente sobre a linha primitiva:", 169, 7700},
    };
    for (const auto& c : cases) {
        gModulo = c.modulo;
        gEstado.gEtapaShaving = c.etapa;
        const CaixaEspessura e = caixaEspessura();
        EXPECT_EQ(e.shaving, c.shaving) << c.modulo;
        EXPECT_EQ(e.rodaAtual, c.roda) << c.modulo;
        EXPECT_STREQ(e.titulo, c.titulo);
        EXPECT_EQ(e.slot, c.slot);
        EXPECT_EQ(e.contexto, c.contexto);
        // The computed lower limit is not shown: the smallest thickness the check takes is.
        EXPECT_EQ(e.limites.texto0, "0.001") << c.modulo;
    }
}

TEST(EspessuraBox, LimitsAndSuggestion)
{
    test::TestEnvironment env;
    spurPair();
    // Profile-shift module: 0 and mn (π/2 + 4 tan αn) whatever the other data.
    gModulo = "DeslPerfil";
    gGeo.gDesloc1 = 2.5f;
    EXPECT_EQ(caixaEspessura().limites.texto1, "6.053");
    // Elsewhere the thickness range of the profile-shift range: xmin -0.5, xmax 3.
    gModulo = "Espes";
    gGeo.gDesloc1 = 0;
    const CaixaEspessura e = caixaEspessura();
    EXPECT_NEAR(e.limites.inferior, 2 * (kPiDiameterBoxes / 2 - 2 * 0.5 * std::tan(radDiameterBoxes(20))), 1e-5);
    EXPECT_EQ(e.limites.texto1, num::formatMask(2 * (kPiDiameterBoxes / 2 + 6 * std::tan(radDiameterBoxes(20))), "##0.000"));
    // The suggestion never goes below the computed lower limit.
    EXPECT_EQ(sugestaoEspessura(0, e.limites), 3.142f);
    EXPECT_EQ(sugestaoEspessura(-5, e.limites), static_cast<float>(num::roundDecimals(e.limites.inferior, 3)));
}

TEST(EspessuraBox, DrawingModuleShiftOfTheSuggestion)
{
    test::TestEnvironment env;
    spurPair(10);
    EXPECT_FLOAT_EQ(static_cast<float>(deslocSugeridoDes()), 0.31f);  // x = 0.2981, + 0.01, two decimals
    spurPair(40);
    EXPECT_EQ(deslocSugeridoDes(), 1e-9);  // the formula gives -1.8075: practically zero
    gModulo = "Des";
    EXPECT_EQ(sugestaoEspessura(deslocSugeridoDes(), caixaEspessura().limites), 3.142f);
    // OK derives the shift back from the thickness.
    EXPECT_NEAR(deslocDeEspessura(static_cast<float>(2 * (kPiDiameterBoxes / 2 + 2 * 0.31 * std::tan(radDiameterBoxes(20))))), 0.31, 1e-5);
}

// A thickness of zero or less is refused, whatever the limits shown; each
// limit the box shows is itself accepted.
TEST(EspessuraBox, ZeroOrNegativeThicknessIsRefused)
{
    for (const char* v : {"0", "", "-1", "0.000"})
        EXPECT_FALSE(espessuraAceita("0.000", "6.053", v)) << v;
    EXPECT_TRUE(espessuraAceita("0.000", "6.053", "0.001"));
    EXPECT_TRUE(espessuraAceita("0.000", "6.053", "6.053"));
    EXPECT_FALSE(espessuraAceita("0.000", "6.053", "6.0531"));
    resetProgramState();
    spurPair(20);
    gModulo = "Des";
    const auto l = caixaEspessura().limites;
    EXPECT_TRUE(espessuraAceita(l.texto0, l.texto1, l.texto0)) << l.texto0;
    EXPECT_TRUE(espessuraAceita(l.texto0, l.texto1, l.texto1)) << l.texto1;
    EXPECT_FALSE(espessuraAceita(l.texto0, l.texto1, "0.0009"));
}

TEST(EspessuraBox, OkTableByModule)
{
    test::TestEnvironment env;
    const struct {
        const char* modulo;
        uint8_t etapa, opDesloc, opEspes;
        const char* caixa;
        int label, slot;
        NextKind kind;
        int step;
    } cases[] = {
        {"dce", 1, 0, 0, "frmDCE", 7, 169, NextKind::Router, 7},
        {"dce", 2, 0, 0, "frmDCE", 9, 170, NextKind::Router, 8},
        {"Diametros", 0, 0, 0, "frmD", 5, 169, NextKind::Router, 8},
        {"DeslPerfil", 0, 1, 0, "frmDesloc", 3, 169, NextKind::Router, 6},
        {"DeslPerfil", 0, 0, 0, "frmDesloc", 3, 169, NextKind::ShowWindow, 0},
        {"Espes", 0, 0, 3, "frmEspes", 6, 169, NextKind::Router, 14},
        {"Espes", 0, 0, 1, "frmEspes", 6, 169, NextKind::Router, 10},
        {"Des", 0, 0, 0, "frmDes", 5, 169, NextKind::Router, 6},
        {"DimM", 0, 0, 0, "frmM", 5, 169, NextKind::Router, 4},
        {"Inv", 0, 0, 0, "frmPermuta", 5, 169, NextKind::Router, 6},
    };
    for (const auto& c : cases) {
        gModulo = c.modulo;
        gEstado.gEtapaShaving = c.etapa;
        gOpcoes.gOpcaoDesloc = c.opDesloc;
        gOpcoes.gOpcaoEspes = c.opEspes;
        const OkRow* r = okEspessura();
        ASSERT_NE(r, nullptr) << c.modulo;
        EXPECT_STREQ(r->dataBox, c.caixa);
        EXPECT_EQ(r->label1, c.label);
        EXPECT_EQ(r->stepButton, c.modulo == std::string("dce") ? c.label - 1 - (c.etapa == 2) : c.label);
        EXPECT_EQ(r->slot1, c.slot);
        EXPECT_EQ(r->next.kind, c.kind);
        EXPECT_EQ(r->next.step, c.step);
        EXPECT_EQ(okEspessuraSegundoMembro(), c.slot == 170);
    }
    gModulo = "ccc";
    EXPECT_EQ(okEspessura(), nullptr);
}

// ---------------------------------------------------------------------------
// Diameter box

TEST(DiametroBox, LimitsAndSuggestionByModule)
{
    test::TestEnvironment env;
    spurPair();
    gModulo = "Angulos";
    CaixaDiametro a = caixaDiametro();
    EXPECT_EQ(a.limites.texto0, "28.284");
    EXPECT_EQ(a.limites.texto1, "46.000");
    ASSERT_TRUE(a.sugestao.has_value());
    EXPECT_EQ(num::formatMask(*a.sugestao, "##0.000"), "40.000");

    // Conjugate diameters: from the base diameter to the pointed tip of the member.
    gModulo = "dce";
    gOpcoes.gOpcaoConjugado = 0;
    CaixaDiametro d = caixaDiametro();
    EXPECT_TRUE(d.ok);
    EXPECT_EQ(d.limites.texto0, "37.588");
    EXPECT_EQ(d.limites.texto1, "46.153");
    EXPECT_NEAR(*d.alfaT, radDiameterBoxes(20), 1e-6);
    EXPECT_EQ(*d.sugestao, 40.0f);
    gOpcoes.gOpcaoConjugado = 1;  // on the shaving cutter's profile: z2 = 40
    EXPECT_EQ(*caixaDiametro().sugestao, 80.0f);

    // Tooth thickness: a reference diameter plus whole hundredths of 2 mn, below the pointed tip.
    gModulo = "Espes";
    CaixaDiametro e = caixaDiametro();
    EXPECT_FALSE(e.sugestao.has_value());
    ASSERT_TRUE(e.fatorAlturaMax.has_value());
    EXPECT_NEAR(*e.fatorAlturaMax, 1.53, 1e-6);  // (46.153 - 40) / 4 = 1.538
    EXPECT_EQ(e.limites.texto1, "46.120");
    EXPECT_LT(e.limites.superior, 46.153f);
    EXPECT_TRUE(cargaDiametro().semAssistente);
}

TEST(DiametroBox, LoadTitlesAndOkRows)
{
    test::TestEnvironment env;
    gModulo = "Angulos";
    gOpcoes.gOpcaoCalculoAng = 1;
    gOpcoes.gOpcaoAngulos = 3;
    EXPECT_STREQ(cargaDiametro().titulo, "Diâmetro de base (aproximado) utilizado:");
    EXPECT_EQ(cargaDiametro().contexto, 18800);
    const struct { uint8_t opcao; int label; } ang[] = {{3, 5}, {6, 5}, {7, 4}, {0, 6}, {8, 6}};
    for (const auto& c : ang) {
        gOpcoes.gOpcaoAngulos = c.opcao;
        ASSERT_NE(okDiametro(), nullptr);
        EXPECT_EQ(okDiametro()->label1, c.label);
        EXPECT_EQ(okDiametro()->stepButton, c.label);
        EXPECT_EQ(okDiametro()->slot1, 47);
        EXPECT_EQ(okDiametro()->next.kind, NextKind::UnloadAndShow);
    }
    gModulo = "dce";
    gOpcoes.gOpcaoConjugado = 1;
    EXPECT_STREQ(cargaDiametro().simbolo, "dy0");
    EXPECT_EQ(okDiametro()->label1, 11);
    EXPECT_EQ(okDiametro()->stepButton, 8);
}

// The pointed-tip search is bounded: a thickness that never closes fails
// instead of running on.
TEST(DiametroBox, PointedTipSearchIsBounded)
{
    test::TestEnvironment env;
    spurPair();
    const PontaDente ok = sCalculaDiamPonta(static_cast<float>(kPiDiameterBoxes), 20, 0);
    EXPECT_TRUE(ok.ok);
    const PontaDente inf = sCalculaDiamPonta(std::numeric_limits<float>::infinity(), 20, 0);
    EXPECT_FALSE(inf.ok);
}

// The pointed tip of the thickest tooth the thickness box takes for a wheel
// of 3 teeth, mn 1 at 45 degrees: sn = 2 (π/4 + 3 tan 45°) = 7.5708, a shift
// of 3, so the flanks meet where inv α = inv 45° + 2 (π/4 + 3)/3 = 2.7382.
// The search starts above that root and below 90 degrees; the tip found is
// the diameter db / cos α of that α (db = 3 cos 45° = 2.1213).
TEST(DiametroBox, PointedTipOfAThickToothOfFewTeeth)
{
    test::TestEnvironment env;
    spurPair();
    gGeo.gModuloNormal = 1;
    gGeo.gAnguloPressao = radDiameterBoxes(45);
    const PontaDente p = sCalculaDiamPonta(static_cast<float>(2 * (kPiDiameterBoxes / 4 + 3)), 3, 0);
    ASSERT_TRUE(p.ok);
    EXPECT_NEAR(p.inferior, 2.12132, 1e-4);
    const double alfa = std::acos(p.inferior / p.superior);
    EXPECT_NEAR(std::tan(alfa) - alfa, 1 - kPiDiameterBoxes / 4 + 2 * (kPiDiameterBoxes / 4 + 3) / 3, 2e-5);
}

// ---------------------------------------------------------------------------
// Dimension over balls

// M and DM each within its field's limits, yet giving a thickness outside
// the range the limits come from: OK refuses the pair with a message that
// names both values; a pair from a thickness of the range passes.
TEST(DimMBox, OkRefusesAPairThatGivesNoThicknessOfTheRange)
{
    test::TestEnvironment env;
    spurPair();
    gOpcoes.gExt = "Ext";
    gEstado.gEtapaShaving = 1;
    gModulo = "dce";
    const CaixaDimM c = provisional([] { return caixaDimM(); });
    gGeo.gAnguloPressaoT = static_cast<float>(c.alfaT);
    const double meio = (c.snMin + c.snMax) / 2;
    const float dm = (c.dmInferior + c.dmSuperior) / 2;
    const auto M = static_cast<float>(fDimM(gGeo.gAnguloHelice1, meio, 20, c.d, dm, "Ext"));
    EXPECT_FALSE(recusaDimM(c, M, dm));
    // The lowest M with the largest ball: a thickness below the range.
    const auto recusa = recusaDimM(c, c.mInferior, c.dmSuperior);
    ASSERT_TRUE(recusa);
    EXPECT_NE(recusa->find("Altere a dimensão M ou o diâmetro das esferas"), std::string::npos) << *recusa;
    EXPECT_LT(espessuraDeDimM(c, c.mInferior, c.dmSuperior), c.snMin);
}

TEST(DimMBox, LimitsFollowTheThicknessRangeAndOkInvertsTheMeasurement)
{
    test::TestEnvironment env;
    spurPair();
    gOpcoes.gExt = "Ext";
    gGeo.gAnguloHelice1 = radDiameterBoxes(15);
    gGeo.gAnguloPressaoT = 0.1f;  // activation keeps its transverse angle to itself
    gEstado.gEtapaShaving = 1;
    gModulo = "dce";
    const CaixaDimM c = provisional([] { return caixaDimM(); });
    EXPECT_EQ(gGeo.gAnguloPressaoT, 0.1f);
    EXPECT_TRUE(c.roda);
    EXPECT_LT(c.mInferior, c.mSuperior);
    EXPECT_GT(c.dmInferior, 0);
    EXPECT_LE(c.dmInferior, c.dmSuperior);
    EXPECT_NEAR(c.d, 40 / std::cos(radDiameterBoxes(15)), 1e-4);
    // M of a known thickness, and back.
    gGeo.gAnguloPressaoT = static_cast<float>(c.alfaT);
    const float sn = 3.0f;
    const float dm = 3.5f;
    const double M = fDimM(gGeo.gAnguloHelice1, sn, 20, c.d, dm, "Ext");
    EXPECT_NEAR(espessuraDeDimM(c, static_cast<float>(M), dm), sn, 2e-4);

    const struct { uint8_t etapa; int l1, l2, botao, s1, s2, passo; } rows[] = {
        {1, 7, 8, 6, 58, 72, 7}, {2, 9, 10, 7, 59, 73, 8}};
    for (const auto& r : rows) {
        gEstado.gEtapaShaving = r.etapa;
        const OkRow* o = okDimM();
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->label1, r.l1);
        EXPECT_EQ(o->label2, r.l2);
        EXPECT_EQ(o->stepButton, r.botao);
        EXPECT_EQ(o->slot1, r.s1);
        EXPECT_EQ(o->slot2, r.s2);
        EXPECT_EQ(o->next.step, r.passo);
    }
}

// ---------------------------------------------------------------------------
// Maximum thicknesses of both wheels

TEST(EspessurasBox, PairLayoutBandsAndSeries)
{
    test::TestEnvironment env;
    spurPair(30, 3);  // d1 = 90 mm: series "a" 180 µm
    gGeo.gNumDentes2 = 60;  // d2 = 180 mm: series "a" 250 µm
    const float t1 = espessuraTeorica(0);
    const LimitesEspessuras w1 = provisional([] { return limitesEspessuras(0, true, 0); });
    EXPECT_FLOAT_EQ(w1.limites.superior, t1);
    EXPECT_NEAR(w1.limites.inferior, t1 - 0.360, 1e-5);
    EXPECT_NEAR(w1.limiteCalc1, t1 - 0.360, 1e-5);
    // Wheel 1 typed 0.050 below its theoretical thickness moves wheel 2's band up by 0.050.
    const LimitesEspessuras w2a = limitesEspessuras(1, true, t1);
    const LimitesEspessuras w2b = limitesEspessuras(1, true, t1 - 0.05f);
    EXPECT_NEAR(w2b.limites.superior - w2a.limites.superior, 0.05, 1e-5);
    EXPECT_NEAR(w2b.limites.inferior - w2a.limites.inferior, 0.05, 1e-5);
    EXPECT_NEAR(w2a.limites.superior - w2a.limites.inferior, 0.5, 1e-5);

    const EspessuraSerie e = espessuraSerie(0, 7, diametroRefRoda(0));  // "e", 50 < d <= 125
    EXPECT_EQ(e.rotulo, "e  (- 40 µm)");
    EXPECT_NEAR(e.espessura, t1 - 0.040f, 1e-6);
    EXPECT_EQ(espessuraSerie(0, 10, 90).espessura, t1);  // "h": the theoretical thickness
    EXPECT_EQ(serieDoisCaracteres(7), "e ");
    EXPECT_EQ(serieDoisCaracteres(3), "bc");
    EXPECT_EQ(serieDoisCaracteres(-1), "  ");
}

TEST(EspessurasBox, DeviationLayoutAndRackDiameter)
{
    test::TestEnvironment env;
    spurPair();
    gGeo.gDeslocLimite = -5;  // a very low shift: the lower limit stays 0.0005
    gModulo = "DeslPerfil";
    const LimitesEspessuras a = limitesEspessuras(0, false, 0);
    const LimitesEspessuras b = limitesEspessuras(1, false, 0);
    EXPECT_EQ(a.limites.texto0, b.limites.texto0);
    EXPECT_EQ(a.limites.texto1, b.limites.texto1);
    EXPECT_EQ(a.limites.inferior, 0.0005f);
    // Pinion and rack of "ccc": the suggestion of wheel 2 takes the pinion's diameter.
    gModulo = "ccc";
    gPastas.gSetup[19] = "1";
    EXPECT_EQ(diametroAfastSugestao2(), diametroRefRoda(0));
    gPastas.gSetup[19] = "0";
    EXPECT_EQ(diametroAfastSugestao2(), diametroRefRoda(1));
}

TEST(EspessurasBox, OkRowsByModuleAndKind)
{
    test::TestEnvironment env;
    const struct {
        const char* modulo;
        uint8_t trem, variador;
        const char* caixa;
        int sn1, botao, rk1, passo;
    } cases[] = {
        {"ccc", 0, 0, "frmCCC", 25, 16, 21, 17},     {"cgc", 0, 0, "frmCGC", 16, 10, 12, 11},
        {"jdr", 2, 0, "frmJDR2", 14, 10, 10, 11},    {"jdr", 4, 0, "frmJDR4", 14, 10, 10, 11},
        {"jdr", 5, 1, "frmJDRVB1", 17, 12, 13, 13},  {"jdr", 5, 6, "frmJDRVB2", 21, 16, 17, 17},
        {"jdr", 5, 5, "frmJDR", 25, 20, 21, 21},     {"jdr", 6, 0, "frmJDR6", 16, 11, 12, 12},
        {"DistCen", 0, 0, "frmA", 6, 5, -1, 0},      {"DeslPerfil", 0, 0, "frmDesloc", 6, 5, -1, 7},
    };
    for (const auto& c : cases) {
        gModulo = c.modulo;
        gDadosJogo.gTipoTrem = c.trem;
        gDadosJogo.gTipoVariador = c.variador;
        const OkEspessurasRow* r = okEspessuras();
        ASSERT_NE(r, nullptr) << c.modulo << int(c.trem);
        EXPECT_STREQ(r->row.dataBox, c.caixa);
        EXPECT_EQ(r->row.label1, c.sn1);
        EXPECT_EQ(r->row.label2, c.sn1 + 1);
        EXPECT_EQ(r->row.stepButton, c.botao);
        EXPECT_EQ(r->rkLabel1, c.rk1);
        EXPECT_EQ(r->row.next.step, c.passo);
    }
    gModulo = "DistCen";
    EXPECT_EQ(okEspessuras()->row.next.kind, NextKind::ShowWindow);
}

TEST(EspessurasBox, ToolTipRadiiOnlyWhereAskedFor)
{
    test::TestEnvironment env;
    spurPair();
    gModulo = "DistCen";  // the radius routine does not renew the pair's diameters here
    gGeo.gRaioRef1 = 20;
    gGeo.gRaioRef2 = 40;
    gGeo.gDiamPe1 = 35;
    gGeo.gDiamPe2 = 75;
    gPerfilRef.gRaioCrista1 = 0.1f;
    gPerfilRef.gRaioCrista2 = 0.2f;
    gPerfilRef.gRaioCristaMax1 = -1;
    gPerfilRef.gRaioCristaMax2 = 0;
    raiosCristaEspessuras();
    EXPECT_GT(gPerfilRef.gRaioCrista1, 0.3f);
    EXPECT_EQ(gPerfilRef.gRaioCrista2, 0.2f);
}

// ---------------------------------------------------------------------------
// Tip diameter box

TEST(DiamCabBox, HobOutsideDiameter)
{
    EXPECT_EQ(sugestaoDiamFresa(2, 1), 60.0f);   // 10 K = 58.889
    EXPECT_EQ(sugestaoDiamFresa(1, 1), 50.0f);   // 10 K = 50
    EXPECT_EQ(sugestaoDiamFresa(6, 2), 120.0f);  // 10 K = 117.774
}

TEST(DiamCabBox, CasesLimitsAndOkRows)
{
    test::TestEnvironment env;
    spurPair();
    const struct {
        const char* modulo;
        int opcao;  // gOpcaoDiametros / gModoDiamCab / gOperacaoTempo
        int caso;
        const char* caixa;
        int label, botao, slot;
    } cases[] = {
        {"Tempo", 1, 1, "frmTempo", 7, 5, 44}, {"Tempo", 0, 2, "frmTempo", 4, 4, 43},
        {"Espes", 0, 3, "frmEspes", 7, 7, 43}, {"Des", 0, 4, "frmDes", 6, 6, 44},
        {"Des", 1, 5, "frmDes", 7, 7, 53},     {"Diametros", 8, 6, "frmD", 6, 6, 43},
        {"Diametros", 9, 7, "frmD", 8, 6, 55}, {"Diametros", 10, 8, "frmD", 7, 7, 52},
        {"Diametros", 11, 9, "frmD", 2, 2, 46},
    };
    for (const auto& c : cases) {
        gModulo = c.modulo;
        gOpcoes.gOpcaoDiametros = static_cast<int16_t>(c.opcao);
        gEstado.gModoDiamCab = static_cast<uint8_t>(c.opcao);
        gDadosTempo.gOperacaoTempo = static_cast<uint8_t>(c.opcao);
        ASSERT_EQ(casoDiamCab(), c.caso);
        const OkRow* r = okDiamCab();
        ASSERT_NE(r, nullptr) << c.caso;
        EXPECT_STREQ(r->dataBox, c.caixa);
        EXPECT_EQ(r->label1, c.label);
        EXPECT_EQ(r->stepButton, c.botao);
        EXPECT_EQ(r->slot1, c.slot);
    }
    // Case 9: 4.000 up to 2a - 4, no suggestion.
    gModulo = "Diametros";
    gOpcoes.gOpcaoDiametros = 11;
    gGeo.gDistCentros = 60;
    CaixaDiamCab c9 = caixaDiamCab();
    EXPECT_EQ(c9.limites.texto0, "4.000");
    EXPECT_EQ(c9.limites.texto1, "116.000");
    EXPECT_TRUE(cargaDiamCab(9).semAssistente);
    // Case 3: the pointed tip above, the suggestion the standard tip diameter.
    gModulo = "Espes";
    CaixaDiamCab c3 = caixaDiamCab();
    EXPECT_NEAR(c3.limites.superior, 46.153, 1e-3);
    EXPECT_NEAR(c3.limites.inferior, 43, 1e-4);  // (20 + 1.5) 2
    EXPECT_NEAR(c3.sugestao, 44, 1e-4);
    // Case 1 takes module 70 and 0.349 rad: the pair's module plays no part.
    gModulo = "Tempo";
    gDadosTempo.gOperacaoTempo = 1;
    const std::string t1 = caixaDiamCab().limites.texto1;
    gGeo.gModuloNormal = 5;
    EXPECT_EQ(caixaDiamCab().limites.texto1, t1);
    // Tempo hobbing after the axial feed goes to step 6, otherwise to 9.
    gDadosTempo.gOperacaoTempo = 0;
    gDadosTempo.gTipoAvanco = 0;
    EXPECT_EQ(okDiamCab()->next.step, 6);
    gDadosTempo.gTipoAvanco = 1;
    EXPECT_EQ(okDiamCab()->next.step, 9);
}

TEST(DiamCabBox, DrawingModuleTipAndChamferStart)
{
    test::TestEnvironment env;
    spurPair();
    gModulo = "Des";
    gEstado.gModoDiamCab = 0;
    const CaixaDiamCab c4 = caixaDiamCab();
    EXPECT_NEAR(c4.limites.inferior, num::roundDecimals(2.1 * 40 * std::cos(radDiameterBoxes(20)) / 2, 2), 1e-4);
    EXPECT_NEAR(c4.minimoUsual, 43, 1e-4);
    EXPECT_NEAR(c4.sugestao, 44, 1e-4);
    // Case 5 after case 4's OK: the chamfer start lies below the tip diameter.
    gGeo.gDiamCabeca1 = 44;
    gEstado.gModoDiamCab = 1;
    gGeo.gDiamUtilCab1 = -1;
    const CaixaDiamCab c5 = caixaDiamCab();
    EXPECT_TRUE(c5.ok);
    EXPECT_TRUE(c5.definicao);
    EXPECT_EQ(c5.limites.superior, 44.0f);
    EXPECT_LT(c5.limites.inferior, 44.0f);
    EXPECT_GE(c5.sugestao, c5.limites.inferior);
    EXPECT_LE(c5.sugestao, 44.0f);
    EXPECT_NE(gGeo.gDiamUtilCab1, -1.0f);  // the activation's value (windows run it provisionally)
}

// ---------------------------------------------------------------------------
// Root clearance

TEST(FolgaRaizBox, Limits)
{
    test::TestEnvironment env;
    const struct { float a, da2; const char* lo; const char* hi; } cases[] = {
        {100, 104, "0.05", "6.00"},
        {400, 452, "0.10", "21.75"},  // 2a - da2 = 348
        {50, 104, "0.05", "-0.25"},   // 2a - da2 not positive: no value passes
    };
    for (const auto& c : cases) {
        gGeo.gDistCentros = c.a;
        gGeo.gDiamCabInformado = c.da2;
        const Limites l = limitesFolgaRaiz();
        EXPECT_EQ(l.texto0, c.lo);
        EXPECT_EQ(l.texto1, c.hi);
    }
}
