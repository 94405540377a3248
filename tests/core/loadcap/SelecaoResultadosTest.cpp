// The result strip: its tabs by module and what a tab does.
#include <gtest/gtest.h>

#include "core/loadcap/SelecaoResultados.h"
#include "core/state/ProgramState.h"
#include "support/NavigationRecording.h"
#include "support/Recording.h"

using namespace zarv;
using namespace zarv::loadcap;

// Lays out the result strip for each module and then clicks its tabs, reading everything back from
// recorded controls and windows. The module name in gModulo decides how many tabs are visible and
// how wide they are, so it has to be set before the layout is built or a tab is clicked.
TEST(SelecaoResultados, TabsByModule)
{
    test::TestEnvironment env;
    test::NavigationScope nav;
    auto aba = [&](const char* opcao) -> test::ControlModel& { return nav.ctl(kFrmSelecaoRes, opcao); };
    struct Caso {
        const char* modulo;
        int visiveis;
        int largura;
    } casos[] = {{"ccc", 9, 700}, {"cgc", 5, 1369}, {"agm", 5, 1369}, {"tol", 0, 0}, {"Des", 0, 0}};
    for (const auto& k : casos) {
        // Each module starts from empty controls, so no tab can stay visible from the module
        // before.
        nav.host().controls.clear();
        gModulo = k.modulo;
        nav.host().apply(fLayoutSelecaoRes());
        int visiveis = 0;
        for (const AbaInfo& a : kAbasResultado)
            visiveis += aba(a.opcao).visible ? 1 : 0;
        EXPECT_EQ(visiveis, k.visiveis) << k.modulo;
        if (k.visiveis) {
            EXPECT_EQ(aba("optResGeo").width, k.largura) << k.modulo;
        }
    }
    gModulo = "cgc";
    nav.host().controls.clear();
    nav.host().apply(fLayoutSelecaoRes());
    EXPECT_FALSE(aba("optResCS").visible);
    EXPECT_EQ(aba("optResDesenho").left, 4712);
    EXPECT_EQ(aba("optResGer").left, 6216);
    gModulo = "ccc";
    // Applied over the other module's controls without clearing, so this layout must set the
    // position itself.
    nav.host().apply(fLayoutSelecaoRes());
    EXPECT_EQ(aba("optResGer").left, 6880);
}

TEST(SelecaoResultados, TabClosesTheResultWindowsAndOpensItsOwn)
{
    test::TestEnvironment env;
    test::NavigationScope nav;
    gModulo = "cgc";
    // Starts from another index, so that the "6" below can only come from the click. Just one
    // result window is loaded, hence a single unload entry.
    gEstado.gJanelaResultado.assign(1, '4');
    nav.windows().loaded = {"frmResultGeo"};
    sClicaAbaResultado(AbaResultado::Tol);
    EXPECT_EQ(nav.windows().entries("unload"), std::vector<std::string>{"unload frmResultGeo"});
    EXPECT_EQ(gEstado.gJanelaResultado, "6");
    EXPECT_EQ(nav.shown(), std::vector<std::string>{"frmResultTol"});
    // The drawing tabs leave the result index as it was.
    gEstado.gPedidoDesenho = -1;
    sClicaAbaResultado(AbaResultado::Ger);
    EXPECT_EQ(gEstado.gJanelaResultado, "6");
    EXPECT_EQ(gEstado.gPedidoDesenho, 0);
}
