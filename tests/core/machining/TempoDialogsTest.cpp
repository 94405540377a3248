/*
 * Tests the dialogs that gather feeds, strokes, passes and hob starts for a machining time. The
 * dialog functions take their options from shared globals, so the tests set the operation, feed
 * type and gear data first and then ask for limits, suggestions or the effect of OK. OK changes
 * that state, writes texts into the project record, and returns label texts with the next step.
 * The last test goes the other way, from stored values back to the controls of the form.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/machining/ChangeGearState.h"
#include "core/project/RestoreTempo.h"
#include "core/machining/TempoDialogs.h"
#include "core/state/ProgramState.h"
#include "support/NavigationRecording.h"
#include "support/Recording.h"

namespace zarv::machining {
namespace {

class TempoDialogs : public ::testing::Test {
protected:
    test::TestEnvironment env;
    test::NavigationScope nav;

    // Some functions branch on gModulo, and two tests switch it to "jdr"; setting it here keeps
    // that from reaching the next test.
    void SetUp() override { gModulo = "Tempo"; }

    // A field without limits gives "-", which fails as a readable text difference instead of
    // dereferencing an empty optional.
    static std::string limites(int campo, const SugestoesAvancoD& s = {})
    {
        const auto l = fLimitesAvancoD(campo, s);
        return l ? l->lower + ".." + l->upper : "-";
    }
    std::string rotulo(int i) { return nav.ctl("frmTempo", "lblCxDados", i).caption; }
};

TEST_F(TempoDialogs, TwoValueLimitsAndSuggestionsByUseAndOperation)
{
    struct Caso {
        uint8_t operacao, uso;
        const char* campo0;
        const char* campo1;
        const char* sugestao0;
        const char* sugestao1;
    };
    gGeo.gModuloNormal = 10;
    gGeo.gNumDentes2 = 30;
    for (const Caso& c : {Caso{0, 0, "0.1..10", "0..10", "3.000", "1.000"},
                          Caso{0, 1, "10..400", "0..400", "70", "90"},
                          Caso{1, 0, "0.010..0.100", "0.005..0.050", "0.016", "0.01"},
                          Caso{1, 2, "1..4", "1..4", "3", "3"},
                          // mn 10: A1 = 19.00 lies beyond its own upper limit 16.00.
                          Caso{1, 3, "0.10..16.00", "0.03..30.00", "19.000", "5.940"}}) {
        SCOPED_TRACE(std::to_string(c.operacao) + "/" + std::to_string(c.uso));
        gDadosTempo.gOperacaoTempo = c.operacao;
        gDadosTempo.gEtapaAvanco = c.uso;
        const SugestoesAvancoD s = fSugestoesAvancoD();
        EXPECT_EQ(limites(0, s), c.campo0);
        EXPECT_EQ(limites(1, s), c.campo1);
        EXPECT_EQ(fSugestaoAvancoD(0, s).value_or("-"), c.sugestao0);
        if (c.uso != 2) {
            EXPECT_EQ(fSugestaoAvancoD(1, s).value_or("-"), c.sugestao1);
        }
    }
}

TEST_F(TempoDialogs, ShapingStrokesFollowHardnessAndAreCapped)
{
    gDadosTempo.gOperacaoTempo = 1;
    gDadosTempo.gEtapaAvanco = 1;
    gGeo.gModuloNormal = 0.1f;
    gGeo.gAnguloHelice = 0;
    // With hardness 200 and width 0.1 the formula further down gives about 112800 strokes, so both
    // suggestions land on the cap of 2000.
    gGeo.gLarguraDentado = 0.1f;
    gDadosTempo.gDurezaBrinell = 200;
    SugestoesAvancoD s = fSugestoesAvancoD();
    EXPECT_EQ(s.s1, 2000);
    EXPECT_EQ(s.s2, 2000);
    EXPECT_EQ(limites(1, s), "400..2000");
    EXPECT_EQ(fSugestaoAvancoD(1, s), "2000");
    // Spur teeth: the strokes follow the hardness and the width alone.
    gGeo.gModuloNormal = 3;
    gGeo.gLarguraDentado = 20;
    gDadosTempo.gDurezaBrinell = 300;
    s = fSugestoesAvancoD();
    // Here v is about 17.27 and x about 241.06, so s1 is 241; s2 is taken from the rounded s1, 1.5
    // x 241 = 361.5, and rounds up to 362.
    const double v = 221.14 * std::exp(-0.0085 * 300);
    const double x = 1000 * v / (1.14 * 20) / 3.141592654;
    EXPECT_EQ(s.s1, std::floor(x + 0.5));
    EXPECT_EQ(s.s2, std::floor(1.5 * s.s1 + 0.5));
}

TEST_F(TempoDialogs, OneValueRangesIncludingTheAxialFeedOfTheChangeGears)
{
    struct Caso {
        const char* modulo;
        uint8_t operacao, avanco, ferramenta, direcao, formato;
        int16_t uso;
        double sugestao, inferior, superior;
    };
    gGeo.gDiamCabeca1 = 100;
    for (const Caso& c : {Caso{"Tempo", 0, 1, 0, 0, 0, 0, 0.42, 0.05, 5}, Caso{"Tempo", 0, 1, 1, 0, 0, 0, 0.05, 0.005, 0.5},
                          Caso{"Tempo", 0, 2, 0, 0, 0, 0, 2.4, 0.2, 25}, Caso{"Tempo", 0, 2, 0, 0, 0, -1, 70, 10, 300},
                          Caso{"Tempo", 0, 2, 1, 0, 0, -1, 20, 5, 100}, Caso{"Tempo", 2, 0, 0, 2, 1, 0, 8, 3, 20},
                          Caso{"Tempo", 2, 0, 0, 0, 0, 0, 57.3, 5.73, 573}, Caso{"jdr", 0, 0, 0, 0, 0, 0, 1.41, 0.4, 4}}) {
        SCOPED_TRACE(c.modulo + std::to_string(c.operacao) + std::to_string(c.avanco) + std::to_string(c.uso));
        gModulo = c.modulo;
        auto& t = gDadosTempo;
        // These six options are assigned on every pass, so no row inherits one from the row
        // before. The fourth row differs from the third only in gModoAvancoS, and the suggestion
        // goes from 2.4 to 70.
        t.gOperacaoTempo = c.operacao;
        t.gTipoAvanco = c.avanco;
        t.gTipoFerramenta = c.ferramenta;
        t.gDirecaoMesa = c.direcao;
        t.gFormatoPeca = c.formato;
        t.gModoAvancoS = c.uso;
        const auto f = fFaixaAvancoS();
        ASSERT_TRUE(f);
        EXPECT_NEAR(f->sugestao, c.sugestao, 1e-9);
        EXPECT_NEAR(f->inferior, c.inferior, 1e-9);
        EXPECT_NEAR(f->superior, c.superior, 1e-9);
        EXPECT_GT(f->superior, f->inferior);  // never a range of 0 to 0
    }
}

TEST_F(TempoDialogs, OkStoresValuesLabelsSlotsAndTheNextStep)
{
    auto& t = gDadosTempo;
    t.gOperacaoTempo = 1;
    // Total passes: 1 gives no roughing pass and one finishing pass.
    t.gEtapaAvanco = 2;
    EfeitoOk e = sOkAvancoD(1, 0);
    EXPECT_EQ(t.gPassesAdicionais, 0);
    EXPECT_EQ(t.gAvancoPorPasse, 1);
    EXPECT_EQ(e.rotulos, (std::vector<std::pair<int, std::string>>{{6, "0"}, {7, "1"}}));
    EXPECT_EQ(e.proximo.step, 17);
    EXPECT_EQ(fPrevioAvancoD(), "1");
    // Angular feeds: the real feeds of the shaper cutter are written here.
    gGeo.gModuloNormal = 4;
    gGeo.gNumDentes2 = 25;
    gGeo.gAnguloHelice = 0;
    t.gEtapaAvanco = 3;
    // Module 4 times 25 teeth is 100, which cancels the division by 100, so the stored feeds equal
    // the typed ones.
    e = sOkAvancoD(0.5, 0.25);
    EXPECT_FLOAT_EQ(t.gAvancoAngDesbaste, 0.5f);  // 4 x 25 / 1 x 0.5 / 100
    EXPECT_FLOAT_EQ(t.gAvancoAngAcabamento, 0.25f);
    // The record holds these in reverse order: roughing in 28, finishing in 27.
    EXPECT_EQ(gDadosProjeto[28], "0.5");
    EXPECT_EQ(gDadosProjeto[27], "0.25");
    EXPECT_EQ(e.botao, 8);
    EXPECT_EQ(e.proximo.step, 10);
    // Hob starts: halves to even; the hand in "Tempo" is not written to the record.
    e = sOkZ0(2.5, 1);
    // 2.5 becomes 2 here and 1.5 becomes 2 below; rounding halves up would give 3 for the first.
    EXPECT_EQ(gPerfilRef.gEntradasFerramenta, 2);
    // The leading blank lets the hand be appended to the count, as in "2 à direita" below.
    EXPECT_EQ(gTrocaRodas.gSentidoHeliceFerr, " à esquerda");
    EXPECT_EQ(gDadosProjeto[130], "2");
    EXPECT_TRUE(gDadosProjeto[399].empty());
    EXPECT_EQ(e.proximo.step, 5);
    gModulo = "jdr";
    e = sOkZ0(1.5, 0);
    EXPECT_EQ(gDadosProjeto[399], "0");
    EXPECT_EQ(e.rotulos.front().second, "2 à direita");
    // The axial feed of the change gears opens the change-gear window.
    e = sOkAvancoS(1.41);
    EXPECT_STREQ(e.proximo.target, "frmResultJDR");
    EXPECT_EQ(e.rotulos.front().second, "1.410");
}

TEST_F(TempoDialogs, ConfigurationOkLeadsToTheFirstStepOfTheOperation)
{
    sEscolheOperacao(2);
    sEscolheDirecao(2);
    // Operation 2 starts at step 6 and operation 0, below, at step 1; after this call the record
    // holds both choices.
    EXPECT_EQ(sOkTempoFuncao(), 6);
    EXPECT_EQ(gDadosProjeto[138], "2");
    EXPECT_EQ(gDadosProjeto[60], "2");
    sEscolheOperacao(0);
    EXPECT_EQ(sOkTempoFuncao(), 1);
    EXPECT_EQ(fTituloZ0(), "Número de entradas da ferramenta:");
    sEscolheTipoAvanco(2);
    // The operation is still 0; feed type 2 alone turns the question from the tool's starts to the
    // workpiece's.
    EXPECT_EQ(fTituloZ0(), "Número de entradas da peça");
}

TEST_F(TempoDialogs, RestoreFillsTheLayoutOfTheStoredOptions)
{
    auto& t = gDadosTempo;
    auto& g = gGeo;
    t.gOperacaoTempo = 1;
    g.gNumDentes1 = 40;
    g.gNumDentes2 = 25;
    g.gAnguloHelice1 = 0.2617994f;
    g.gSentidoHelice2 = "Esquerda";
    t.gAvanco1 = 1.5f;
    t.gAvancoTempo3 = 300;
    t.gVidaFerramenta = 2.5f;
    const project::RestoreView v = sRestauraTempo();
    EXPECT_EQ(v.toolbarButton, 35);
    EXPECT_EQ(gModulo, "Tempo");
    EXPECT_EQ(rotulo(0), "Barra de Status");
    EXPECT_EQ(rotulo(2), "25");
    // 0.2617994 rad is 15 degrees, shown with five decimals and the first letter of
    // gSentidoHelice2.
    EXPECT_EQ(rotulo(4), "15.00000 \\ E");
    // The caption the helix angle's OK writes for the wheel.
    EXPECT_EQ(nav.ctl("frmTempo", "cmdTempoAltera", 3).caption, "Ang de hélice da roda (dec)");
    EXPECT_EQ(rotulo(11), "1.500");  // the angular feeds with three decimals, as their dialog writes them
    EXPECT_EQ(rotulo(12), "0.000");
    EXPECT_EQ(rotulo(13), "300");
    EXPECT_EQ(rotulo(16), "2.5");
    EXPECT_TRUE(nav.ctl("frmTempo", "cmdTempoAltera", 11).enabled);
    EXPECT_EQ(nav.shown().back(), "frmResultGeral");
    // Radial hobbing fills labels 1 to 7 only.
    t.gOperacaoTempo = 0;
    t.gTipoAvanco = 1;
    t.gAvancoTempoS2 = 80;
    // Runs over the form the shaping restore has just filled. The same tool life moves from label
    // 16 to label 7, and label 8 has to end up empty.
    sRestauraTempo();
    EXPECT_EQ(rotulo(6), "80.0");
    EXPECT_EQ(rotulo(7), "2.5");
    EXPECT_EQ(rotulo(8), "");
}

} // namespace
} // namespace zarv::machining
