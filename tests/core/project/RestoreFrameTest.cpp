/*
 * Checks three parts of restoring a project: the text rows for angles, the tooth thickness values
 * derived from restored geometry, and the lookup of restores by key. The angle and lookup checks
 * pass arguments and read what comes back, while the thickness check works through the shared gGeo
 * record, filled before the call and read after it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/project/RestoreFrame.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"

using namespace zarv;
using namespace zarv::project;

TEST(RestoreFrame, AngleRowsFollowTheirUnit)
{
    const float vinte = static_cast<float>(20 * 3.141592654 / 180);
    struct Case { int unit; const char* caption; const char* text; };
    const Case cases[] = {
        {0, "Angulo de perfil normal (dec)", "20.00000"},
        {1, "Angulo de perfil normal (sex)", "20°00'00\""},
        {2, "Angulo de perfil normal (rad)", "0.349066"},
    };
    for (const Case& c : cases) {
        const auto row = angleRow(vinte, c.unit, "Angulo de perfil normal");
        // Stops the test on an empty row, which the next two lines would otherwise dereference.
        ASSERT_TRUE(row) << c.unit;
        EXPECT_EQ(row->caption, c.caption);
        EXPECT_EQ(row->text, c.text);
    }
    EXPECT_EQ(angleRow(0.2617994f, 0, "Angulo de hélice")->text, "15.00000");
    // Zero still gives a full row, with degrees padded to two digits.
    EXPECT_EQ(angleRow(0.0f, 1, "Angulo de hélice")->text, "00°00'00\"");
    EXPECT_FALSE(angleRow(vinte, 3, "Angulo de hélice")) << "a unit outside 0 to 2 changes nothing";
}

TEST(RestoreFrame, TheoreticalThicknessesAndAllowances)
{
    test::TestEnvironment env;
    gGeo.gAnguloPressao = 0.3490659f;
    gGeo.gModuloNormal = 2;
    gGeo.gDesloc1 = 0.5f;
    gGeo.gDesloc2 = -0.5f;
    gGeo.gEspessura1 = 3.8f;
    gGeo.gEspessura2 = 2.4f;
    // Takes its inputs from gGeo, so every field above must be set first.
    deriveThicknessAllowances();
    // s = (2 x tan(alpha n) + pi/2) mn, in double and stored single.
    const double tanA = std::tan(static_cast<double>(0.3490659f));
    // With shift 0.5: (0.363970 + 1.570796) x 2 = 3.869533; the opposite shift of wheel 2
    // subtracts the same term.
    EXPECT_FLOAT_EQ(gGeo.gEspessuraTeorica1, static_cast<float>((2 * 0.5 * tanA + 3.141592654 / 2) * 2));
    EXPECT_FLOAT_EQ(gGeo.gEspessuraTeorica2, static_cast<float>((-2 * 0.5 * tanA + 3.141592654 / 2) * 2));
    // Allowances in single precision, um: 3.869533 - 3.8 and 2.413652 - 2.4 mm.
    EXPECT_EQ(gGeo.gAfastamento1, (gGeo.gEspessuraTeorica1 - 3.8f) * 1000.0f);
    EXPECT_EQ(gGeo.gAfastamento2, (gGeo.gEspessuraTeorica2 - 2.4f) * 1000.0f);
    EXPECT_NEAR(gGeo.gAfastamento1, 69.53, 0.01);
    EXPECT_NEAR(gGeo.gAfastamento2, 13.65, 0.01);
}

TEST(RestoreFrame, OnlyBuiltRestoresAreListed)
{
    EXPECT_FALSE(restoreAvailable("grb"));
    EXPECT_TRUE(restoreAvailable("Recobrim"));
    EXPECT_TRUE(restoreAvailable("Inv"));
    // An unknown key is reported by a false return.
    EXPECT_FALSE(runCoreRestore("xyz"));
    EXPECT_FALSE(restoreModule("Novo"));
}
