/*
 * Checks the upper thickness allowance that sAfastamentoSuperior looks up by series and diameter
 * and leaves in gAfastamentoSup. Limits count in the class they close, except 10, which already
 * opens the second. Series -1 and 10 give 0.
 */
#include <gtest/gtest.h>

#include "core/state/ProgramState.h"
#include "core/tolerances/ThicknessAllowance.h"
#include "support/Recording.h"

using namespace zarv;

TEST(ThicknessAllowance, UpperAllowanceByDiameterClass)
{
    test::TestEnvironment env;
    const struct { int16_t serie; double d; float expected; } cases[] = {
        {0, 9.99, 100}, {0, 10, 135}, {0, 50, 135}, {0, 50.01, 180}, {0, 10000, 2000},
        {0, 10000.5, 100},  // above the table: the first class
        {9, 30, 7}, {7, 100, 40}, {10, 100, 0}, {10, 5, 0}, {-1, 100, 0},
    };
    for (const auto& c : cases) {
        // -1 is not an expected result, so a call that writes nothing fails even where 0 is due.
        gDadosTol.gAfastamentoSup = -1;
        sAfastamentoSuperior(c.serie, c.d);
        EXPECT_EQ(gDadosTol.gAfastamentoSup, c.expected) << c.serie << " " << c.d;
    }
    // Every series and class snaps to its own table column.
    const double inside[] = {5, 30, 100, 200, 400, 800, 1200, 2000, 3000, 5000, 8000};
    const float rowE[] = {22, 30, 40, 56, 75, 100, 135, 180, 250, 330, 450};
    for (int c = 0; c < 11; ++c) {
        sAfastamentoSuperior(7, inside[c]);
        EXPECT_EQ(gDadosTol.gAfastamentoSup, rowE[c]) << inside[c];
    }
}
