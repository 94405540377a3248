// The boxes of the rack and pinion (gear-train kind 6) offer what a sound
// pair takes and what its file opens with: a thickness above 0 (the limits
// cross, naming the shift, where no tooth is left), the tool tip radius no
// more than the full radius of the tool's tooth, the rack's helix 0 where
// the crossing angle's complement is the pinion's helix. Expected figures
// worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/numeric/NumberText.h"
#include "core/pair/AngleOkTables.h"
#include "core/pair/DiameterBoxes.h"
#include "core/pair/ToolTipRoot.h"
#include "core/project/ProjectFileTypes.h"
#include "core/project/RecordLimits.h"
#include "core/state/ProgramState.h"
#include "core/workflow/DialogFrame.h"
#include "support/Degrees.h"
#include "support/Recording.h"

using namespace zarv;
using zarv::test::kGrau;

namespace {

void pinhaoECremalheira(float mn, double alfaGraus, float x1, float x2)
{
    gModulo = "jdr";
    gDadosJogo.gTipoTrem = 6;
    gGeo.gModuloNormal = mn;
    gGeo.gAnguloPressao = static_cast<float>(alfaGraus * kGrau);
    gGeo.gAnguloHelice = 0;
    gGeo.gNumDentes1 = 20;
    gGeo.gNumDentes2 = 2000;
    gGeo.gDesloc1 = x1;
    gGeo.gDesloc2 = x2;
}

} // namespace

// The pair layout's thickness box: (π/2 + 2 x tan αn) mn at most, from the
// allowance below it but never below 0.001 mm.
TEST(RackPinionBoxes, TheThicknessBoxOffersAToothOrNamesTheShift)
{
    test::TestEnvironment env;
    struct Caso {
        float x1;
        const char* superior;  // (π/2 + 2 x1) 2 at 45 degrees
        bool cruzados;
    };
    for (const Caso& c : {Caso{0, "3.142", false},
                          // 0.0216: its allowance would take the lower limit below 0.
                          Caso{-0.78f, "0.022", false},
                          // -0.858: a tooth of no thickness.
                          Caso{-1, "-0.858", true}}) {
        pinhaoECremalheira(2, 45, c.x1, 0);
        const dialogs::LimitesEspessuras l = dialogs::limitesEspessuras(0, true, 0);
        EXPECT_EQ(l.limites.texto1, c.superior) << c.x1;
        EXPECT_GE(num::parseNumber(l.limites.texto0), 0.001) << c.x1 << ": " << l.limites.texto0;
        EXPECT_EQ(dialogs::limitesCruzados(l.limites.texto0, l.limites.texto1), c.cruzados) << c.x1;
        if (c.cruzados) {
            EXPECT_EQ(l.limites.texto0, "0.001");
            EXPECT_EQ(l.alterar, dialogs::kAlterarEspessuraDesloc);
        }
    }
    // Wheel 2's band follows wheel 1's field: a first thickness that takes
    // all the room (3.142 + 3.142 - 7 below 0) names that field.
    pinhaoECremalheira(2, 45, 0, 0);
    const dialogs::LimitesEspessuras l2 = dialogs::limitesEspessuras(1, true, 7);
    EXPECT_TRUE(dialogs::limitesCruzados(l2.limites.texto0, l2.limites.texto1))
        << l2.limites.texto0 << " .. " << l2.limites.texto1;
    EXPECT_EQ(l2.alterar, dialogs::kAlterarEspessuraRoda1);
}

// The full radius of a tool tooth of half the pitch at its reference line:
// (π mn / 4) cos αn / (1 - sin αn).
TEST(RackPinionBoxes, TheLargestToolTipRadiusIsTheFullRadiusOfTheToolTooth)
{
    // 20 degrees, module 1: 0.785398 x 0.939693 / 0.657980 = 1.121671.
    EXPECT_FLOAT_EQ(dialogs::raioCristaCremalheiraMax(1, static_cast<float>(20 * kGrau)), 1.122f);
    // 45 degrees, module 70: 54.977871 x 0.707107 / 0.292893 = 132.728.
    EXPECT_NEAR(dialogs::raioCristaCremalheiraMax(70, static_cast<float>(45 * kGrau)), 132.728, 0.0015);
}

// The rack's helix |β - (90 - Σ)|: 45 degrees of helix on a crossing angle of
// 45 leave the singles a residue of some 1e-7 rad, which the record's text
// cannot keep; the rack is straight.
TEST(RackPinionBoxes, TheRacksHelixOfTheCrossingAnglesComplementIsZero)
{
    test::TestEnvironment env;
    gModulo = "jdr";
    for (const double beta : {45.0, 39.24343, 5.0}) {
        gGeo.gAnguloHelice = static_cast<float>(beta * kGrau);
        dialogs::sOkAngChanfro(static_cast<float>((90 - beta) * kGrau), 0, 0);
        EXPECT_EQ(gGeo.gAnguloHelice2, 0.0f) << beta;
        EXPECT_EQ(gDadosProjeto[14], "0") << beta;
    }
    // A crossing angle of 99 degrees: the rack's helix 39.24343 + 9 degrees.
    gGeo.gAnguloHelice = static_cast<float>(39.24343 * kGrau);
    dialogs::sOkAngChanfro(static_cast<float>(99 * kGrau), 0, 0);
    EXPECT_NEAR(gGeo.gAnguloHelice2 / kGrau, 48.24343, 1e-4);
    // A ".jdr" keeps it (record 51) up to 45 + 9 degrees: the file the
    // steps wrote with it opened no more when its record was held to 45.
    const project::FileType* jdr = project::fileTypeOf("x.jdr");
    ASSERT_NE(jdr, nullptr);
    const project::RecordLimit* helice2 = project::recordLimitOf(*jdr, 14);
    ASSERT_NE(helice2, nullptr);
    EXPECT_EQ(project::recordTextRefusal(*helice2, gDadosProjeto[14]), std::nullopt) << gDadosProjeto[14];
    EXPECT_EQ(project::recordTextRefusal(*helice2, num::exactText(static_cast<float>(54 * kGrau))), std::nullopt);
    EXPECT_NE(project::recordTextRefusal(*helice2, num::exactText(static_cast<float>(54.01 * kGrau))), std::nullopt);
}
