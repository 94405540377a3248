// The fit screen: default and stored choices, value texts, the data-box
// summary, the verdicts of the fit and the backlash chart.
#include <gtest/gtest.h>

#include <cmath>

#include "core/fit/FitResults.h"
#include "core/fit/FitScreen.h"
#include "core/state/ProgramState.h"
#include "core/tolerances/CentreDistanceTolerance.h"
#include "core/math/ThicknessAllowance.h"
#include "support/Recording.h"
#include "support/SpurPair.h"

using namespace zarv;
using namespace zarv::ajuste;

namespace {

// The tests work on shared global state: SetUp writes a pair of module 2 with 20 teeth and quality
// 7, and each test changes the globals it needs before calling the code. On the screen, ativa
// derives the selections from that data and the stored slots, the selection methods pass a choice
// on to the globals, and ok writes the indexes to gDadosProjeto and returns the control updates.
// The derived fixture Analise leaves the screen out and writes the backlash arrays directly, so
// that verdicts and chart are checked against known numbers.
struct TelaAjusteTeste : ::testing::Test {
    test::TestEnvironment env;
    void SetUp() override
    {
        gModulo = "Ajuste";
        test::spurPair(20, 2);
        gGeo.gDistCentros = 60;
        gGeo.gLarguraDentado = 20;
        gDadosTol.gQualidade = 7;
        gDadosAjuste.gDistMancais = 50;
        // Equal wheel and housing temperatures keep a temperature difference out of the backlash.
        gDadosAjuste.gTempRodaMedia = gDadosAjuste.gTempCaixaMedia = 20;
    }
};

// The module limits belong to the lower range: 2.5 still gives index 7 and 2.51 gives 6, while 40
// gives 1 and 41 gives 0. Both wheels get the same default.
TEST_F(TelaAjusteTeste, DefaultDeviationSeriesByModule)
{
    const struct {
        float mn;
        int indice;
    } casos[] = {{2.5f, 7}, {2.51f, 6}, {40, 1}, {41, 0}};
    for (const auto& c : casos) {
        gGeo.gModuloNormal = c.mn;
        TelaAjuste t;
        t.ativa();
        EXPECT_EQ(t.afast[0], c.indice) << c.mn;
        EXPECT_EQ(t.afast[1], c.indice) << c.mn;
    }
}

// The js list holds consecutive grades and its second entry is the default. Quality 7 starts at 7,
// so the fourth entry is 10 and gClasseIso becomes 8. The start no longer rises between qualities
// 10 and 12, but the tolerance class does.
TEST_F(TelaAjusteTeste, JsGradesAndToleranceSeriesByQuality)
{
    const struct {
        int q, primeiro, padrao, classe;
    } casos[] = {{3, 5, 6, 3}, {6, 6, 7, 4}, {7, 7, 8, 4}, {10, 8, 9, 5}, {12, 8, 9, 6}};
    for (const auto& c : casos) {
        gDadosTol.gQualidade = static_cast<int16_t>(c.q);
        TelaAjuste t;
        t.ativa();
        EXPECT_EQ(t.grausAa[0], c.primeiro) << c.q;
        EXPECT_EQ(t.grausAa[3], c.primeiro + 3) << c.q;
        EXPECT_EQ(t.aa, 1) << c.q;
        EXPECT_EQ(gDadosTol.gClasseIso, c.padrao) << c.q;
        EXPECT_EQ(t.classe[0], c.classe) << c.q;
        EXPECT_EQ(t.classe[1], c.classe) << c.q;
    }
}

TEST_F(TelaAjusteTeste, ValueTexts)
{
    float aa = 0;
    sAfastamentoDistCent(100, aa, 8);
    EXPECT_EQ(fTextoTolerA(8, aa), "js8 ± 27 µm");
    sAfastamentoDistCent(50, aa, 7);  // 0.0125 mm: the half goes to the even 12
    EXPECT_EQ(fTextoTolerA(7, aa), "js7 ± 12 µm");
    // Half of the 35 µm of grade 7 is 17.5, which goes up to the even 18, where 12.5 went down to
    // 12.
    sAfastamentoDistCent(100, aa, 7);
    EXPECT_EQ(fTextoTolerA(7, aa), "js7 ± 18 µm");
    // An allowance no integer holds in micrometres (an opened centre-distance
    // range near the single's) shows no number.
    EXPECT_EQ(fTextoTolerA(7, 3e38f), "js7 ±  µm");
    // The magnitude decides, not the sign: a hugely negative allowance loses its number too.
    EXPECT_EQ(fTextoTolerA(7, -1e30f), "js7 ±  µm");
    EXPECT_EQ(fTextoAfast(80), "- 80 µm");
    EXPECT_EQ(fTextoTolerT(40), "  - 40 µm");
}

TEST_F(TelaAjusteTeste, SeriesHKeepsTheTheoreticalThickness)
{
    TelaAjuste t;
    t.ativa();
    t.selecionaAfast(0, 10);
    EXPECT_EQ(t.lblAfast[0], "- 0 µm");
    EXPECT_EQ(gGeo.gAfastamento1, 0);
    // Index 10 was selected but not accepted with ok; the second activation has to keep it and
    // compute the thickness without a deviation, pi * 2 / 2 = 3.1416.
    t.ativa();
    EXPECT_FLOAT_EQ(gGeo.gEspessura1, gGeo.gEspessuraTeorica1);
    EXPECT_NEAR(gGeo.gEspessuraTeorica1, 3.141592654, 1e-6);
    // The backlash follows the selection at once.
    EXPECT_NEAR(gDadosAjuste.gJogoMin[0], gGeo.gAfastamento2 / 1000, 1e-6);
}

TEST_F(TelaAjusteTeste, OkStoresIndexesAndTheSummary)
{
    TelaAjuste t;
    t.ativa();
    // The defaults go first because padrao would overwrite the selections below. The js choice
    // stays at its second entry, hence "1" in slot 186 and grade 8 in the caption.
    t.padrao();
    t.selecionaAfast(0, 4);  // c
    t.selecionaAfast(1, 5);  // cd
    t.selecionaClasse(0, 4);
    t.selecionaClasse(1, 4);
    const auto e = t.ok();
    ASSERT_EQ(e.controls.size(), 2u);
    EXPECT_EQ(e.controls[0].window, "frmAjuste");
    EXPECT_EQ(e.controls[0].index, 16);
    // One-letter series are padded to two characters. The class list starts at 21, so index 4
    // reads 25.
    EXPECT_EQ(*e.controls[0].caption, "c /cd/25/25/8");
    EXPECT_EQ(e.controls[1].index, 14);
    EXPECT_TRUE(*e.controls[1].enabled);
    EXPECT_EQ(gDadosProjeto[5], "4");
    EXPECT_EQ(gDadosProjeto[6], "5");
    EXPECT_EQ(gDadosProjeto[32], "4");
    EXPECT_EQ(gDadosProjeto[186], "1");
    EXPECT_EQ(gDadosTol.gClasseTolerancia1, 25);
    EXPECT_EQ(gDadosAjuste.gTextoAa, "8");

    TelaAjuste p;  // "&Padrão" then "&OK": the defaults' indexes
    // The slots still hold 4 and 5 from the first screen and ativa is not called, so the 7 stored
    // below can come only from padrao.
    p.padrao();
    p.ok();
    EXPECT_EQ(gDadosProjeto[5], "7");
    EXPECT_EQ(gDadosProjeto[6], "7");
}

TEST_F(TelaAjusteTeste, ReactivationKeepsOrDropsUnacceptedChoices)
{
    TelaAjuste t;
    t.ativa();
    t.selecionaAfast(0, 2);
    t.selecionaAa(3);
    t.ativa();  // nothing accepted yet: the deviation stays, js returns to its second entry
    EXPECT_EQ(t.afast[0], 2);
    EXPECT_EQ(t.aa, 1);
    // Before this call there is no stored index to return to. Afterwards slot 5 holds 2, and the
    // next activation takes it over the unaccepted 9.
    t.ok();
    t.selecionaAfast(0, 9);
    t.ativa();
    EXPECT_EQ(t.afast[0], 2);
}

// The last valid indexes are 10 for the deviation, 9 for the class and 3 for js. Negative numbers
// and text that is no number fall to 0. The caption follows the clamped values: class 21 + 9 = 30
// and grade 7 + 3 = 10.
TEST_F(TelaAjusteTeste, StoredIndexesAreClampedToTheirLists)
{
    gDadosProjeto[5] = "15";
    gDadosProjeto[6] = "-3";
    gDadosProjeto[32] = "12";
    gDadosProjeto[33] = "x";
    gDadosProjeto[186] = "9";
    TelaAjuste t;
    t.ativa();
    EXPECT_EQ(t.afast[0], 10);
    EXPECT_EQ(t.afast[1], 0);
    EXPECT_EQ(t.classe[0], 9);
    EXPECT_EQ(t.classe[1], 0);
    EXPECT_EQ(t.aa, 3);
    EXPECT_EQ(t.ok().controls[0].caption, "h /a /30/21/10");
}

// These are the bounds, in mm, that the lower-backlash verdict applies to gJogoMin[6].
TEST_F(TelaAjusteTeste, ReferenceBacklash)
{
    EXPECT_FLOAT_EQ(fJogoRefMin(2), 0.02f);
    EXPECT_NEAR(fJogoRefMax(2, 100), 0.3221, 5e-5);
}

// The verdicts on a backlash set by hand: every lower value v, jn7 lower w.
struct Analise : TelaAjusteTeste {
    void jogos(float inferior, float jn7Inferior, float superior = 0.2f)
    {
        gDadosAjuste.gJogoMin.fill(inferior);
        // This has to follow the fill, which would otherwise overwrite the jn7 entry.
        gDadosAjuste.gJogoMin[6] = jn7Inferior;
        gDadosAjuste.gJogoMax.fill(superior);
        // The reference maximum depends on the centre distance; 100 matches the fJogoRefMax(2,
        // 100) the verdict cases use.
        gGeo.gDistCentros = 100;
        gGeo.gAfastamento1 = gGeo.gAfastamento2 = 40;
        gDadosTol.gTolEspessura = {60, 60};
        gDadosTol.gDesvioQualidade1 = gDadosTol.gDesvioQualidade2 = 0.01f;
    }
};

// Interference is judged over the whole array and a lower value of exactly 0 already counts. The
// size is judged on the jn7 entry alone, and both reference bounds themselves still pass.
TEST_F(Analise, BacklashVerdicts)
{
    const float jrMax = fJogoRefMax(2, 100);
    const struct {
        float inferior, jn7;
        const char* texto;
        const char* icone;
    } casos[] = {
        {0.05f, 0.05f, "Jogo inferior: Ok", "Ok.ico"},
        {0.0f, 0.05f, "Jogo inferior: Interferência", "bad.ico"},
        {0.05f, 0.019f, "Jogo inferior: Pequeno", "exclama.ico"},
        {0.05f, 0.02f, "Jogo inferior: Ok", "Ok.ico"},
        {0.05f, jrMax, "Jogo inferior: Ok", "Ok.ico"},
        {0.05f, jrMax + 0.001f, "Jogo inferior: Grande", "exclama.ico"},
    };
    for (const auto& c : casos) {
        jogos(c.inferior, c.jn7);
        const auto v = fAnalisaAjuste();
        EXPECT_EQ(v[2].texto, c.texto) << c.inferior << " " << c.jn7;
        EXPECT_EQ(v[2].icone, c.icone);
        EXPECT_EQ(v[3].texto, "Jogo superior: Ok");
    }
    jogos(0.05f, 0.05f, -0.01f);
    EXPECT_EQ(fAnalisaAjuste()[3].texto, "Jogo superior: Interferência");
}

TEST_F(Analise, ToleranceVerdicts)
{
    jogos(0.05f, 0.05f);
    EXPECT_EQ(fAnalisaAjuste()[0].texto, "Tolerância (roda 1): Ok");
    gDadosTol.gTolEspessura = {60, 15};  // 2 fq = 0.02 > 0.015
    EXPECT_EQ(fAnalisaAjuste()[1].texto, "Tolerância (roda 2): Pequena");
    EXPECT_EQ(fAnalisaAjuste()[1].icone, "bad.ico");
    gGeo.gAfastamento1 = 40;
    gDadosTol.gTolEspessura = {60, 60};  // Asne + Tsn = 100 = 50 mn: still holds
    EXPECT_EQ(fAnalisaAjuste()[0].texto, "Tolerância (roda 1): Ok");
    // 95 + 6 = 101 exceeds 50 mn = 100, and 0.006 mm is also below 2 fq = 0.02. The weakened tooth
    // takes precedence over the small tolerance, in text and icon.
    gGeo.gAfastamento1 = 95;
    gDadosTol.gTolEspessura = {6, 60};  // fails both conditions
    EXPECT_EQ(fAnalisaAjuste()[0].texto, "Dente (roda 1): Debilitado");
    EXPECT_EQ(fAnalisaAjuste()[0].icone, "exclama.ico");
}

TEST_F(Analise, ChartScaleAndLines)
{
    jogos(0.05f, 0.05f, 0.2f);
    test::RecordingSurface s;
    sDesenhaJogos(s);
    // xmax 1200 * 0.2 = 240, xmin -0.2 xmax: the zero line at a sixth of the width.
    EXPECT_FLOAT_EQ(gDadosDes.gJanelaXMax, 240);
    EXPECT_FLOAT_EQ(gDadosDes.gJanelaXMin, -48);
    EXPECT_FLOAT_EQ(gDadosDes.gJanelaYMax, 1895);
    ASSERT_GE(s.log.size(), 2u);
    EXPECT_EQ(s.log[0], "clear");
    int linhas = 0;
    // rfind from position 0 is a prefix test, and its result adds 0 or 1 to the count.
    for (const auto& l : s.log) linhas += l.rfind("line ", 0) == 0;
    EXPECT_EQ(linhas, 3 + 7 + 12);
    // 1200 * -0.1 = -120 lies left of the usual -0.2 * 240 = -48, so the data set the edge.
    jogos(-0.1f, -0.1f, 0.2f);  // a smallest lower value far below zero sets the left edge
    sDesenhaJogos(s);
    EXPECT_FLOAT_EQ(gDadosDes.gJanelaXMin, -120);
    gDadosAjuste.gJogoMax.fill(0);
    gDadosAjuste.gJogoMin.fill(0);
    // A fresh recorder, so that the count covers this one call.
    test::RecordingSurface vazia;
    sDesenhaJogos(vazia);  // no width: cleared, nothing drawn
    EXPECT_EQ(vazia.log.size(), 1u);
}

TEST_F(TelaAjusteTeste, BacklashTextsShowTheSign)
{
    gDadosAjuste.gJogoMin[0] = -0.0123f;
    gDadosAjuste.gJogoMax[6] = 0.25f;
    const auto t = fTextosJogos();
    EXPECT_EQ(t[0], "-0.012");
    EXPECT_EQ(t[13], "0.250");
}

// Among the thickness texts, even indexes belong to wheel 1 and odd ones to wheel 2. Wheel 2 has
// only its tolerance of 40 µm taken off: 3.142 - 0.040 = 3.102.
TEST_F(TelaAjusteTeste, FitResultsFollowTheDeviations)
{
    gGeo.gAfastamento1 = gGeo.gAfastamento2 = 0;
    gDadosTol.gTolEspessura = {0, 40};
    const auto t = sCalculaResultAjuste();
    EXPECT_EQ(t[0], "3.142");
    EXPECT_EQ(t[4], t[0]);  // no deviation: upper = theoretical
    EXPECT_EQ(t[2], t[4]);  // no tolerance: lower = upper
    EXPECT_EQ(t[3], "3.102");
    EXPECT_EQ(t[12], "3");
    EXPECT_EQ(t[6], "15.321");  // W over 3 teeth, z 20, mn 2
    EXPECT_EQ(t[10], t[6]);
    EXPECT_EQ(t[18], t[14]);
    EXPECT_EQ(gDadosProjeto[201], gDadosProjeto[200]);
    EXPECT_EQ(gDadosProjeto[144], gDadosProjeto[102]);
    EXPECT_EQ(gDadosProjeto[169], "3.142");
    EXPECT_EQ(sCalculaResultAjuste(), t);  // a second activation gives the same

    gGeo.gAfastamento1 = 80;
    const auto u = sCalculaResultAjuste();
    EXPECT_EQ(u[4], "3.062");
    // Slot 169 follows the upper thickness, 3.1416 - 0.080 = 3.062, not the theoretical one.
    EXPECT_EQ(gDadosProjeto[169], "3.062");
    EXPECT_LT(std::stod(u[10]), std::stod(t[10]));
    EXPECT_LT(std::stod(u[18]), std::stod(t[18]));
}

} // namespace
