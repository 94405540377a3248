#include <gtest/gtest.h>

#include <cmath>

#include "core/pair/ToolTipRoot.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"

using namespace zarv;
using namespace zarv::dialogs;

TEST(ToolTipRoot, TipRadiusSuggestion)
{
    EXPECT_FLOAT_EQ(tipRadiusSuggestion(1.25f, 1.0f), 0.2f);   // 0.25 to one decimal, half to even
    EXPECT_FLOAT_EQ(tipRadiusSuggestion(2.0f, 1.0f), 0.4f);
    EXPECT_FLOAT_EQ(tipRadiusSuggestion(2.0f, 0.15f), 0.15f);  // at most the largest radius
    EXPECT_FLOAT_EQ(tipRadiusSuggestion(2.0f, 0.0f), 0.0f);
}

// a = 100, mn = 2, z2 = 60, β = 0, x2 = 0, ka2 = 1: profile I leaves 0.3333 mn,
// profile II 0.5 mn of clearance to the tip of wheel 2.
TEST(ToolTipRoot, RootDiameterSuggestionByProfile)
{
    test::TestEnvironment env;
    gModulo = "cgc";
    gGeo.gDistCentros = 100;
    gGeo.gModuloNormal = 2;
    gGeo.gNumDentes1 = 40;
    gGeo.gNumDentes2 = 60;
    gPerfilRef.gKa2 = 1;
    EXPECT_NEAR(rootDiameterSuggestion(0, false), 75.3334, 1e-4);
    EXPECT_NEAR(rootDiameterSuggestion(0, true), 75.0, 1e-4);
    gGeo.gDiamCabeca1 = 84;
    EXPECT_NEAR(rootDiameterSuggestion(1, true), 200 - 1 - 84, 1e-4);
}

TEST(ToolTipRoot, RackRootFromItsOffset)
{
    test::TestEnvironment env;
    gModulo = "ccc";
    gPastas.gSetup[19] = std::string("1");
    EXPECT_TRUE(rackSetUp());
    gGeo.gModuloNormal = 2;
    gGeo.gNumDentes2 = 2000;
    gGeo.gNumDentesVirtual2 = 2000;
    const RackRoot r = rackRootFromOffset(-2.5f);
    EXPECT_FLOAT_EQ(r.refAux, 4000.0f);
    EXPECT_FLOAT_EQ(r.df2, 4000.0f - 5.0f);
}

TEST(ToolTipRoot, WarningNamesTheWheel)
{
    const std::string first = "Os dados introduzidos não são compatíveis entre sí para a roda 1.\r";
    EXPECT_EQ(rootRadiusWarning(0).substr(0, first.size()), first);
    EXPECT_NE(rootRadiusWarning(1).find("roda 2.\rTente o seguinte:"), std::string::npos);
}
