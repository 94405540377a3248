/*
 * Checks the variator's speed limits and the storing of its speeds and network choice. The limit
 * test is pure arithmetic; the other two set the module and train type in the global state,
 * confirm a step through its sOk routine, then compare that state, the project's text fields and
 * the form captions. They register the step routers before confirming.
 */
#include <gtest/gtest.h>

#include "core/state/ProgramState.h"
#include "core/trains/Variators.h"
#include "core/workflow/Routers.h"
#include "support/NavigationRecording.h"
#include "support/Recording.h"

using namespace zarv;
using namespace zarv::trains;

TEST(Variators, OutputLimitsByNumberOfGroups)
{
    struct Caso { int tipo; float n; double inferior, superior; };
    // One, two and three groups divide the input by 4, 16 and 64 and multiply it by 2, 4 and 8,
    // rounded to whole speeds: 1750 / 4 = 437.5 gives 438, 10 / 64 gives 0.
    for (const Caso& c : {Caso{0, 1750, 438, 3500}, Caso{3, 1750, 109, 7000}, Caso{9, 1750, 27, 14000},
                          Caso{5, 10, 0, 80}, Caso{7, 10000, 156, 80000}}) {
        const LimitesRotacao l = fLimitesSaida(c.tipo, c.n);
        EXPECT_EQ(l.inferior, c.inferior) << c.tipo << " " << c.n;
        EXPECT_EQ(l.superior, c.superior) << c.tipo << " " << c.n;
    }
}

TEST(Variators, HighOutputSpeedsKeepTheirValue)
{
    test::TestEnvironment env;
    test::NavigationScope nav;
    workflow::registerStepRouters();
    gModulo = "jdr";
    gDadosJogo.gTipoTrem = 5;
    gDadosJogo.gTipoVariador = 7;
    // 80000 is 8 x 10000, the three-group upper limit, and does not fit in 16 bits.
    sOkRotacoes(10000, 80000);
    EXPECT_EQ(gDadosJogo.gRotacaoSaidaMax, 80000);
    EXPECT_EQ(gDadosProjeto[166], "80000");
    EXPECT_EQ(nav.host().ctl("frmJDR", "lblCxDados", 4).caption, "80000");
    EXPECT_EQ(nav.host().ctl("frmJDR", "lblCxDados", 3).caption, "10000");
}

TEST(Variators, NetworksTheTypeDoesNotOfferAreNeverStored)
{
    test::TestEnvironment env;
    test::NavigationScope nav;
    workflow::registerStepRouters();
    gModulo = "jdr";
    gDadosJogo.gTipoTrem = 5;
    struct Caso { int tipo; int rede; int guardada; const char* letra; };
    // Indices 0 to 5 are letters A to F; one not offered drops to the nearest offered below: type
    // 8 lacks E, so 4 becomes 3.
    for (const Caso& c : {Caso{8, 4, 3, "D"}, Caso{9, 1, 0, "A"}, Caso{3, 5, 1, "B"}, Caso{5, 5, 5, "F"},
                          Caso{0, 0, 0, "A"}}) {
        gDadosJogo.gTipoVariador = static_cast<uint8_t>(c.tipo);
        sOkVariadConfig(4, c.rede);
        EXPECT_EQ(gDadosJogo.gRedeVariador, c.guardada) << c.tipo;
        EXPECT_EQ(gDadosJogo.gEsquemaVariador, c.letra) << c.tipo;
        EXPECT_EQ(gDadosProjeto[273], std::to_string(c.guardada));
    }
    // Left by the loop's last case, type 0 with network A.
    EXPECT_EQ(nav.host().ctl("frmJDRVB1", "lblCxDados", 2).caption, "2.00 / A");
    // "&Previo" after a change of type: the stored network held within the new type's offer.
    gDadosProjeto[82] = "1";
    gDadosProjeto[273] = "4";
    gDadosJogo.gTipoVariador = 9;
    ConfigGuardada g;
    ASSERT_TRUE(fConfigGuardada(g));
    EXPECT_EQ(g.escalonamento, 1);
    EXPECT_EQ(g.rede, 4);
    // The stored "4" is unchanged; only the type differs, and E exists for 9 but not for 8.
    gDadosJogo.gTipoVariador = 8;
    ASSERT_TRUE(fConfigGuardada(g));
    EXPECT_EQ(g.rede, 3);
    // Without a stored step there is no configuration to restore, though the network field is
    // still filled.
    gDadosProjeto[82].clear();
    EXPECT_FALSE(fConfigGuardada(g));
}
