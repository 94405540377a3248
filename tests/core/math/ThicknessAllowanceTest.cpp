#include <gtest/gtest.h>

#include <cmath>

#include "core/state/ProgramState.h"
#include "core/math/ThicknessAllowance.h"
#include "support/Recording.h"

using namespace zarv;

TEST(ThicknessAllowance, UpperAllowanceByDiameterClass)
{
    test::TestEnvironment env;
    const struct { int16_t serie; double d; float expected; } cases[] = {
        {0, 9.99, 100}, {0, 10, 135}, {0, 50, 135}, {0, 50.01, 180}, {0, 10000, 2000},
        {0, 10000.5, 2000},  // above the table: its last class, never the first
        {9, 30, 7}, {7, 100, 40}, {10, 100, 0}, {10, 5, 0}, {-1, 100, 0},
    };
    for (const auto& c : cases) {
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

// One class rule for every caller: the bounds belong to the lower class, the
// diameter is used as given (no rounding), beyond 10000 mm the last class.
TEST(ThicknessAllowance, DiameterClassIsOneRule)
{
    const struct { double d; int16_t classe; } cases[] = {
        {0, 0}, {9.6, 0}, {9.99, 0}, {10, 1}, {50, 1}, {50.01, 2}, {125, 2}, {989.95, 5}, {1000, 5},
        {6300, 9}, {6300.01, 10}, {10000, 10}, {10000.5, 10}, {1e9, 10}, {-5, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fClasseDiametroAfast(c.d), c.classe) << c.d;
    EXPECT_EQ(fClasseDiametroAfast(std::nan("")), 0);
}

TEST(ThicknessAllowance, AllowanceAtAGivenClass)
{
    test::TestEnvironment env;
    const struct { int16_t serie; int16_t classe; float expected; } cases[] = {
        {7, 1, 30}, {0, 5, 450}, {0, 0, 100}, {0, 10, 2000},
        {0, 11, 2000}, {9, 11, 100},  // no range picked: the series' last entry
        {10, 3, 0},
    };
    for (const auto& c : cases) {
        gDadosTol.gAfastamentoSup = -1;
        sAfastamentoSuperiorClasse(c.serie, c.classe);
        EXPECT_EQ(gDadosTol.gAfastamentoSup, c.expected) << c.serie << " " << c.classe;
    }
}

TEST(ThicknessAllowance, DefaultSeriesByNormalModule)
{
    test::TestEnvironment env;
    const struct { float mn; int16_t serie; } cases[] = {
        {1, 7}, {2.5f, 7}, {2.51f, 6}, {3, 6}, {4, 6}, {6, 5}, {10, 4}, {16, 3}, {33, 2}, {40, 1}, {40.5f, 0},
    };
    gModulo = "cgc";
    for (const auto& c : cases) {
        gGeo.gModuloNormal = c.mn;
        EXPECT_EQ(fSeriePadraoModulo(), c.serie) << c.mn;
    }
    gModulo = "jdr";
    gDadosJogo.gTipoTrem = 6;
    EXPECT_EQ(fSeriePadraoModulo(), 10);  // rack and pinion, whatever the module
    gDadosJogo.gTipoTrem = 2;
    EXPECT_EQ(fSeriePadraoModulo(), 0);
}
