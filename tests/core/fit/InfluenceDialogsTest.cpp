// Limits, suggestions and OK rows of the backlash-influence dialogs.
#include <gtest/gtest.h>

#include "core/fit/InfluenceDialogs.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"

using namespace zarv;
using namespace zarv::ajuste;

namespace {

// The limit functions compute a lower bound, an upper bound and a suggestion from the global gear
// and tolerance data, so each test writes those globals first. Activating the eccentricity dialog
// also refreshes the reference diameter. The OK rows are table data looked up by module name; they
// tell which box, label, button and slot a dialog serves.
struct DialogosInfluencia : ::testing::Test {
    test::TestEnvironment env;
};

TEST_F(DialogosInfluencia, AxisCrossingFromClassAndQualityOnly)
{
    gDadosTol.gQualidade = 7;
    gDadosAjuste.gDistMancais = 100;
    gDadosAjuste.gErroCruzamento = 0.5f;  // a value stored before does not widen the limits
    const auto l = fLimitesCruzamento();
    EXPECT_FLOAT_EQ(l.inferior, 0.006f);
    EXPECT_FLOAT_EQ(l.superior, 0.08f);
    EXPECT_FLOAT_EQ(l.sugestao, 0.025f);
    EXPECT_FLOAT_EQ(gDadosAjuste.gErroCruzamento, 0.5f);
    const struct {
        double v;
        bool aceito;
    } casos[] = {{0, false}, {-0.01, false}, {0.005, false}, {0.006, true}, {0.08, true}, {0.081, false}};
    // Both bounds pass as typed. The single nearest 0.08 lies just below it and the one nearest
    // 0.006 just above, so comparing the doubles with those singles directly would refuse both.
    for (const auto& c : casos) EXPECT_EQ(fCruzamentoAceito(c.v), c.aceito) << c.v;
}

TEST_F(DialogosInfluencia, BearingDistanceEccentricityElasticity)
{
    gGeo.gLarguraDentado = 25;
    // The bearings must stand further apart than the teeth are wide: 25 + 1 = 26.
    EXPECT_EQ(fLimitesDistManc().inferior, 26);
    EXPECT_EQ(fLimitesDistManc().superior, 10000);
    EXPECT_EQ(fLimitesDistManc().sugestao, 50);

    gGeo.gModuloNormal = 2;
    gGeo.gNumDentes1 = 50;
    gDadosTol.gQualidade = 7;
    const auto e = fAtivaExcentricidade();
    // Activation computes the diameter from the data above, 2 * 50 = 100.
    EXPECT_FLOAT_EQ(gGeo.gDiamRef1, 100);
    EXPECT_FLOAT_EQ(e.sugestao, 0.017f);
    // A suggestion is only offered; activating the dialog stores nothing in the member.
    EXPECT_EQ(gDadosAjuste.gExcentricidade, 0);
    gDadosAjuste.gExcentricidade = 0.02f;  // a later visit suggests the stored value
    EXPECT_FLOAT_EQ(fAtivaExcentricidade().sugestao, 0.02f);
    EXPECT_FLOAT_EQ(e.inferior, 0.008f);
    EXPECT_FLOAT_EQ(e.superior, 0.031f);

    // The elasticity range does not hang on a load-capacity run.
    gResCap.gFlexaoEixoNeg = gResCap.gFlexaoEixoPos = 0;
    EXPECT_LT(fLimitesElasticidade().inferior, 0);
    EXPECT_GT(fLimitesElasticidade().superior, 0);
}

// The same dialog answers with another row in another module. The next step is usually the button
// plus one, but "Tempo" goes from 6 to 8.
TEST_F(DialogosInfluencia, OkRowsByModule)
{
    const struct {
        std::span<const dialogs::OkRow> tabela;
        const char* modulo;
        const char* caixa;
        int label, botao, slot, passo;
    } casos[] = {
        {okTableDistManc(), "Ajuste", "frmAjuste", 9, 7, 70, 8},
        {okTableDistManc(), "Jogo", "frmJogo", 10, 7, 70, 8},
        {okTableErroCruz(), "Jogo", "frmJogo", 12, 9, 81, 10},
        {okTableErroCruz(), "Tempo", "frmTempo", 8, 6, 74, 8},
        {okTableExcentr(), "Ajuste", "frmAjuste", 12, 10, 80, 11},
        {okTableElastic(), "Jogo", "frmJogo", 14, 11, 79, 12},
    };
    for (const auto& c : casos) {
        const auto* r = dialogs::findOkRow(c.tabela, c.modulo);
        // The fatal check stops before the null pointer a missing row would give is dereferenced.
        ASSERT_NE(r, nullptr) << c.modulo;
        EXPECT_STREQ(r->dataBox, c.caixa);
        EXPECT_EQ(r->label1, c.label);
        EXPECT_EQ(r->stepButton, c.botao);
        EXPECT_EQ(r->slot1, c.slot);
        EXPECT_EQ(r->next.step, c.passo);
    }
}

} // namespace
