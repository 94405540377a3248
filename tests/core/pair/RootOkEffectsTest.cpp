// What "&OK" of the root diameter box stores (its header names a message
// the thickness boxes' header names differently, so it has its own file).
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>

#include "core/numeric/NumberText.h"
#include "core/pair/DiameterBoxes.h"
#include "core/pair/ToolTipRoot.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"
#include "support/SpurPair.h"

using namespace zarv;
using namespace zarv::dialogs;

namespace {

std::string& rootSlot(int i) { return gDadosProjeto[static_cast<std::size_t>(i)]; }

} // namespace

// ---------------------------------------------------------------------------
// Root diameters (frmDiamPes)

TEST(DiamPesOk, RootDiametersRadiiAndProfilesWithAndWithoutRack)
{
    const struct {
        const char* modulo;
        bool rack;
        bool raios;  // the module shows the radii: slots 154, 155
    } cases[] = {{"cgc", false, true}, {"cgc", true, true}, {"Espes", false, false}};
    for (const auto& c : cases) {
        test::TestEnvironment env;
        test::spurPair(20, 2);
        gModulo = c.modulo;
        gPerfilRef.gPerfilDedendum1 = 2;
        gPerfilRef.gPerfilDedendum2 = 1;
        gGeo.gLinhaRack2 = gGeo.gDiamRefAux2 = 1;
        for (int i : {154, 155, 353, 362, 363})
            rootSlot(i) = "-";
        const RackRoot rr{70.5f, 80.25f, 75.125f};
        const double df1 = 35.1234567, second = c.rack ? -2.5 : 75.7654321;
        sOkDiamPes(df1, second, c.rack, rr, {0.38f, 0.41f});
        const std::string nome = std::string(c.modulo) + (c.rack ? " rack" : "");
        EXPECT_EQ(gGeo.gDiamPe1, static_cast<float>(df1)) << nome;
        EXPECT_EQ(gGeo.gDiamPe2, c.rack ? rr.df2 : static_cast<float>(second)) << nome;
        EXPECT_EQ(gGeo.gDiamPeAux, static_cast<float>(second)) << nome;
        EXPECT_EQ(gGeo.gLinhaRack2, c.rack ? rr.linha : 1.0f) << nome;
        EXPECT_EQ(gGeo.gDiamRefAux2, c.rack ? rr.refAux : 1.0f) << nome;
        EXPECT_EQ(gPerfilRef.gRaioCrista1, 0.38f) << nome;
        EXPECT_EQ(gPerfilRef.gRaioCrista2, 0.41f) << nome;
        EXPECT_EQ(rootSlot(154), c.raios ? "0.38" : "-") << nome;
        EXPECT_EQ(rootSlot(155), c.raios ? "0.41" : "-") << nome;
        // Slot 353: the rack's offset J, otherwise df2.
        EXPECT_EQ(rootSlot(353), num::exactText(static_cast<float>(second))) << nome;
        EXPECT_EQ(rootSlot(362), "2") << nome;
        EXPECT_EQ(rootSlot(363), "1") << nome;
    }
}

// Gone back to the roots and confirmed with the same roots, the root step
// tests the radii the thickness step's "r. máx" moved against the largest
// radius for each root and lowers one above it rounded to three decimals to
// that largest radius: the one the thickness step works out for the root
// stored and the same thickness, to its last bit. It once took the root as
// typed (23.385, a double) where the box stores a single (23.3850002), and
// lowered rk1 from 0.271215975 to 0.271215886 (the radius centre height, YF
// and YS after it differing from a walk forward).
TEST(DiamPesOk, TheSameRootLowersNoRadiusBelowTheOneTheThicknessStepTook)
{
    test::TestEnvironment env;
    test::spurPair(45, 0.515f);
    gModulo = "ccc";
    gGeo.gAnguloPressao = gGeo.gAnguloPressaoT = test::radians(25.96444);
    gGeo.gEspessura1 = 1.381f;
    gGeo.gEspessura2 = 0.8f;
    gGeo.gRaioRef2 = 10.3f;
    const double df1 = 23.385, df2 = 19.317;
    sOkDiamPes(df1, df2, false, {}, {0.344f, 0.344f});
    gPerfilRef.gRaioCristaMax1 = gPerfilRef.gRaioCristaMax2 = -1;
    raiosCristaEspessuras();
    const std::array<float, 2> doPasso{gPerfilRef.gRaioCrista1, gPerfilRef.gRaioCrista2};
    EXPECT_NEAR(doPasso[0], 0.2712, 1e-4);
    for (int w = 0; w < 2; ++w) {
        const float maior = largestRadiusForRoot(w, w == 0 ? df1 : df2);
        EXPECT_FALSE(radiusFits(doPasso[static_cast<std::size_t>(w)], maior)) << "roda " << w + 1;
        EXPECT_EQ(maior, doPasso[static_cast<std::size_t>(w)]) << "roda " << w + 1;
    }
}

// ---------------------------------------------------------------------------
// Tool tip radii (frmRaiosCristas)

TEST(RaiosCristaOk, RadiiMaximaLimitsAndTheAllowanceTerms)
{
    test::TestEnvironment env;
    test::spurPair(20, 2);
    gPerfilRef.gFatorRaioCrista1 = gPerfilRef.gFatorRaioCrista2 = 9;
    sOkRaiosCrista(0.3812345678, 0.41, true, false, 0.55f, 0.61f);
    EXPECT_EQ(gPerfilRef.gRaioCrista1, static_cast<float>(0.3812345678));
    EXPECT_EQ(gPerfilRef.gRaioCrista2, 0.41f);
    EXPECT_EQ(gPerfilRef.gRaioCristaMax1, -1);
    EXPECT_EQ(gPerfilRef.gRaioCristaMax2, 0);
    EXPECT_EQ(gGeo.gLimiteRaioCrista1, 0.55f);
    EXPECT_EQ(gGeo.gLimiteRaioCrista2, 0.61f);
    // The allowance terms are renewed last (no tool allowance: 0).
    EXPECT_NE(gPerfilRef.gFatorRaioCrista1, 9);
    EXPECT_NE(gPerfilRef.gFatorRaioCrista2, 9);
}
