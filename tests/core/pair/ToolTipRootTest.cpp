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

// The rack of the rack and pinion takes the offset J of its root line from
// its reference line, set in the imaginary plane: the limits are the offsets
// of the deepest line the tool cuts (tip radius 0.4, space pi mn - sn2 at the
// reference line, 20 degrees) and of the line that touches the virtual tip of
// the pinion (da1 + zn1 mn - d1), whatever root diameter the rack had before.
// The box works the plane out itself (it shows before any calculation has
// set it): each member's virtual teeth at its own helix, the centre distance
// of the virtual pair for the thicknesses in force (standard ones here, so
// aI = (zn1 + zn2) mn / 2, whatever the state held before).
TEST(ToolTipRoot, RackAndPinionRootLineLimitsInTheImaginaryPlane)
{
    struct Caso {
        const char* nome;
        double beta;          // helix angle of the pinion, degrees
        float zn1, zn2, aI;   // stale virtual teeth and centre distance an earlier step left
        float da1;            // tip of the pinion: d1 + 2 mn
        float dfAntes;        // root diameter left in wheel 2 by an earlier step
        double lower, upper;  // offsets, mm
    };
    const double an = 20 * 3.14159265358979 / 180;
    // -(0.4 + (2 pi - pi) / (2 tan an) - 0.4 / sin an)
    const double corte = -(0.4 + 3.141592654 / (2 * std::tan(an)) - 0.4 / std::sin(an));
    ASSERT_NEAR(corte, -3.54621, 1e-5);
    const double d1h = 40 / std::cos(15 * 3.14159265358979 / 180);  // 41.41105
    const Caso casos[] = {
        // Spur pinion, straight rack: the virtual plane is the real one. The
        // tip 44 touches the root line 2020 - 22 - 2000 = -2 mm.
        {"spur", 0, 20, 2000, 2020, 44, 0, corte, -2.0},
        {"spur, rack root left by an earlier pair", 0, 20, 2000, 2020, 44, 3990, corte, -2.0},
        // Helical pinion: the virtual tip da1 + zn1 mn - d1 touches the line
        // aI - (d1 + 4 + 2 zn1 - d1) / 2 - zn2 = -2 mm whatever zn1; the
        // default line -2.5 mm lies above the deepest cut.
        {"helical", 15, 22, 2200, 2222, static_cast<float>(d1h + 4), 0, corte, -2.0},
        // Nothing left yet by a calculation (the box shows first).
        {"spur, no imaginary plane yet", 0, 0, 0, 0, 44, 0, corte, -2.0},
    };
    for (const Caso& c : casos) {
        test::TestEnvironment env;
        gModulo = "jdr";
        gDadosJogo.gTipoTrem = 6;
        auto& g = gGeo;
        g.gModuloNormal = 2;
        g.gAnguloPressao = g.gAnguloPressaoT = static_cast<float>(an);
        g.gAnguloHelice = static_cast<float>(c.beta * 3.14159265358979 / 180);
        g.gAnguloHelice2 = 0;
        g.gNumDentes1 = 20;
        g.gNumDentes2 = 2000;
        g.gNumDentesVirtual1 = c.zn1;
        g.gNumDentesVirtual2 = c.zn2;
        g.gImagAux1 = c.aI;
        g.gDistCentros = 3000;  // a centre distance of the real plane: not used for the rack
        g.gDiamCabeca1 = c.da1;
        g.gEspessura1 = g.gEspessura2 = static_cast<float>(3.141592654);
        g.gDiamPe2 = c.dfAntes;
        gPerfilRef.gKa1 = 1;
        gPerfilRef.gRaioCrista2 = 0.4f;
        EXPECT_TRUE(rackSetUp());
        const RootLimits r = rootDiameterLimits(1);
        EXPECT_NEAR(r.lower, c.lower, 2e-4) << c.nome;
        EXPECT_NEAR(r.upper, c.upper, 2e-4) << c.nome;
        // The profile II line (0.25 mn below that) lies inside them.
        const float j = rootDiameterSuggestion(1, true);
        EXPECT_NEAR(j, c.upper - 0.5, 2e-4) << c.nome;
        EXPECT_GE(j, r.lower) << c.nome;
        EXPECT_LE(j, r.upper) << c.nome;
    }
}

// The root box offers a root above 0 and below the wheel's own (usable) tip;
// a wheel with no root above 0 takes none (`ok` false: the box says it cannot
// calculate the geometry). Spur
// pair at 20 degrees, mn 1, z1 3, z2 20, a 11.5, no shifts, tip radii 0,
// theoretical thicknesses pi/2: the deepest root the tool cuts is
// d - 2 (pi/2) / (2 tan 20) = d - 4.31573, below 0 for the wheel of 3 teeth
// (-1.31573); the root leaving no clearance is 2a - da of the mate (23 - 22
// for wheel 1 with ka2 1, 23 - da1 for wheel 2).
TEST(ToolTipRoot, RootLimitsStayAboveZeroAndBelowTheWheelsTip)
{
    struct Caso {
        const char* nome;
        int roda;
        float da1, da2;
        double lower, upper;
        float ka2 = 1;
        float dNa2 = 0;  // the usable tip of wheel 2 (0: none worked out yet)
        bool ok = true;
    };
    const Caso casos[] = {
        // Wheel 1: the cut -1.31573 and the default 23 - 0.5 - 22 = 0.5; the
        // box starts at the thousandth above 0.
        {"roda 1 pequena", 0, 5, 22, 0.001, 1.0},
        // Its tip 0.8 below the root of no clearance 1: a thousandth below it.
        {"roda 1 de cabeça baixa", 0, 0.8f, 22, 0.001, 0.799},
        // The mating tip 30 (ka2 5) past the centre of wheel 1: no clearance
        // leaves 23 - 30 = -7, the cut -1.31573; both below 0: no root.
        {"roda 1, cabeça da roda 2 além do centro", 0, 5, 30, 0.001, 0.001, 5, 0, false},
        // Its own tip below 0 (a shift far below 0): no root below it.
        {"roda 1 de cabeça abaixo de 0", 0, -0.5f, 22, 0.001, 1.0, 1, 0, false},
        // Wheel 2: the cut 20 - 4.31573 = 15.68427, no clearance 23 - 5 = 18,
        // tip 19.4 above it.
        {"roda 2", 1, 5, 19.4f, 15.68427, 18.0},
        // Its tip 17.5 below 18: a thousandth below the tip.
        {"roda 2 de cabeça baixa", 1, 5, 17.5f, 15.68427, 17.499},
        // Its chamfer starting at 17.8 below the tip 19.4: the root stays
        // below the usable tip, a thousandth below it.
        {"roda 2 chanfrada", 1, 5, 19.4f, 15.68427, 17.799, 1, 17.8f},
    };
    for (const Caso& c : casos) {
        test::TestEnvironment env;
        gModulo = "cgc";
        auto& g = gGeo;
        g.gModuloNormal = 1;
        g.gAnguloPressao = g.gAnguloPressaoT = static_cast<float>(20 * 3.14159265358979 / 180);
        g.gAnguloHelice = 0;
        g.gNumDentes1 = 3;
        g.gNumDentes2 = 20;
        g.gRaioRef1 = 1.5f;
        g.gRaioRef2 = 10;
        g.gDistCentros = 11.5f;
        g.gEspessura1 = g.gEspessura2 = static_cast<float>(3.141592654 / 2);
        g.gDiamCabeca1 = c.da1;
        g.gDiamCabeca2 = c.da2;
        g.gDiamUtilCab2 = c.dNa2;
        gPerfilRef.gKa1 = 1;
        gPerfilRef.gKa2 = c.ka2;
        gPerfilRef.gRaioCrista1 = gPerfilRef.gRaioCrista2 = 0;
        const RootLimits r = rootDiameterLimits(c.roda);
        EXPECT_NEAR(r.lower, c.lower, 2e-4) << c.nome;
        EXPECT_NEAR(r.upper, c.upper, 2e-4) << c.nome;
        EXPECT_EQ(r.ok, c.ok) << c.nome;
    }
}

// A wheel of 2000 teeth in a pair of "cgc" is worked out in the pair's own
// plane, whatever virtual centre distance a calculation before left (none in
// a fresh program or on opening; that of the pass before after going back to
// a step). Spur, 20 degrees, mn 1, z1 20, z2 2000, a 1010, tip radii 0,
// thicknesses pi/2: the deepest cut 2000 - 4.31573 = 1995.68427, the root
// leaving no clearance to da1 22 is 2020 - 22 = 1998, below the tip 2002.
TEST(ToolTipRoot, RootLimitsOfAWheelOf2000TeethFromThePairsCentreDistance)
{
    for (const float deixado : {0.0f, 1015.0f, 900.0f}) {
        test::TestEnvironment env;
        gModulo = "cgc";
        auto& g = gGeo;
        g.gModuloNormal = 1;
        g.gAnguloPressao = g.gAnguloPressaoT = static_cast<float>(20 * 3.14159265358979 / 180);
        g.gAnguloHelice = g.gAnguloHelice2 = 0;
        g.gNumDentes1 = 20;
        g.gNumDentes2 = 2000;
        g.gRaioRef1 = 10;
        g.gRaioRef2 = 1000;
        g.gDistCentros = 1010;
        g.gImagAux1 = deixado;
        g.gEspessura1 = g.gEspessura2 = static_cast<float>(3.141592654 / 2);
        g.gDiamCabeca1 = 22;
        g.gDiamCabeca2 = 2002;
        gPerfilRef.gKa1 = gPerfilRef.gKa2 = 1;
        gPerfilRef.gRaioCrista1 = gPerfilRef.gRaioCrista2 = 0;
        const RootLimits r = rootDiameterLimits(1);
        EXPECT_NEAR(r.lower, 1995.68427, 2e-3) << "aI deixado " << deixado;
        EXPECT_NEAR(r.upper, 1998.0, 2e-3) << "aI deixado " << deixado;
    }
}
