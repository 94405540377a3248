/*
 * Checks how sEspectroCarga reduces a table of power, speed and time share to one determining
 * level, and which pre-design values it derives from that level. The function takes no arguments:
 * defineTabela writes the rows into gEntCap and the ratio into gGeo, and the results come back in
 * gEntCap, so the table has to be set before each call. Results stay in that shared record between
 * calls, which the test without a valid row relies on.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/loadcap/NiveisCarga.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"

using namespace zarv;

namespace {

struct LinhaNiveisCarga {
    float p, n, u;
};

// Clears all three columns first, because some tests call it repeatedly in one environment and a
// longer earlier table would otherwise leave rows behind.
void defineTabela(std::initializer_list<LinhaNiveisCarga> linhas, float relacao = 2)
{
    gEntCap.gPotencia = {};
    gEntCap.gRotacoes = {};
    gEntCap.gUtilizacao = {};
    std::size_t i = 0;
    for (const LinhaNiveisCarga& l : linhas) {
        gEntCap.gPotencia[i] = l.p;
        gEntCap.gRotacoes[i] = l.n;
        gEntCap.gUtilizacao[i] = l.u;
        ++i;
    }
    gGeo.gRelacao = relacao;
}

} // namespace

// Determining level and equivalent share (cubic damage law); single-precision
// results compared to 1e-4 relative.
TEST(EspectroCarga, ReducesTheTableToTheDeterminingLevel)
{
    struct Caso {
        const char* nome;
        std::initializer_list<LinhaNiveisCarga> linhas;
        float p, n, parcela;
    };
    // Second case: both rows run at 1000, so the damage goes with the cube of the power, 50 + 50 *
    // (5/10)^3 = 56.25. Third case: 10/1000 equals 20/2000, and the tie leaves the first row
    // determining.
    const Caso casos[] = {
        {"one row", {{1, 100, 100}}, 1, 100, 100},
        {"two rows, first determining", {{10, 1000, 50}, {5, 1000, 50}}, 10, 1000, 56.25f},
        {"equal ratio keeps the earlier row", {{10, 1000, 50}, {20, 2000, 50}}, 10, 1000, 100},
        {"shares above 100 are cut", {{10, 1000, 60}, {10, 1000, 60}}, 10, 1000, 100},
        {"rows with a zero entry are skipped", {{0, 1000, 50}, {8, 0, 50}, {4, 500, 100}}, 4, 500, 100},
    };
    for (const Caso& c : casos) {
        test::TestEnvironment env;
        defineTabela(c.linhas);
        sEspectroCarga();
        EXPECT_FLOAT_EQ(gEntCap.gPotenciaDeterminante, c.p) << c.nome;
        EXPECT_DOUBLE_EQ(gEntCap.gRotacaoMotora, c.n) << c.nome;
        EXPECT_NEAR(gEntCap.gParcelaPercentual, c.parcela, 1e-4 * c.parcela) << c.nome;
    }
}

TEST(EspectroCarga, NoValidRowKeepsTheLevel)
{
    test::TestEnvironment env;
    defineTabela({{10, 1000, 100}});
    sEspectroCarga();
    // Neither row has both a positive power and a positive speed, so the level of the first call
    // must survive.
    defineTabela({{0, 1000, 50}, {5, -1, 50}});
    sEspectroCarga();
    EXPECT_FLOAT_EQ(gEntCap.gPotenciaDeterminante, 10);
    EXPECT_DOUBLE_EQ(gEntCap.gRotacaoMotora, 1000);
    EXPECT_FLOAT_EQ(gEntCap.gParcelaPercentual, 100);
}

TEST(EspectroCarga, FasterWheelAndPreDesignValues)
{
    test::TestEnvironment env;
    // u = 0.5: the faster wheel turns at 2 n1; w = 2; T = 9549 P / 2 n1.
    defineTabela({{10, 1000, 100}}, 0.5f);
    sEspectroCarga();
    EXPECT_DOUBLE_EQ(gEntCap.gRotacaoMovida, 2000);
    const double t = static_cast<float>(10 * 9549.0 / 2000);
    EXPECT_NEAR(gEntCap.gPreModulo, 2.97 - 0.0038 * t, 1e-5);
    EXPECT_FLOAT_EQ(gEntCap.gPreDistCentros, 1.3f);
    const double k = 1.23 * std::pow(2.0, -0.17 - 0.0009 * t);
    EXPECT_NEAR(gEntCap.gPreLargura, std::pow(2000.0, -0.556) * (6.9 - 0.84 * std::log(t)) * k * 45.5388, 1e-5);

    // Torque classes of the centre-distance factor: 500 -> 1.3, 1000 and 10000 -> 1.1, above -> 1.0.
    struct Caso { float torque; float fator; };
    // The values sit on the class limits: 500 still belongs to the lowest class, 1000 already to
    // the 1.1 class, and 10000 is its last value.
    for (Caso c : {Caso{500, 1.3f}, Caso{999, 1.2f}, Caso{1000, 1.1f}, Caso{10000, 1.1f}, Caso{10001, 1.0f}}) {
        defineTabela({{c.torque, 9549, 100}}, 1);  // T = P exactly
        sEspectroCarga();
        EXPECT_FLOAT_EQ(gEntCap.gPreDistCentros, c.fator) << c.torque;
    }
    // u = 1 above 400 N m: k = 1.2.
    defineTabela({{100, 1000, 100}}, 1);
    sEspectroCarga();
    const double t2 = static_cast<float>(100 * 9549.0 / 1000);
    EXPECT_NEAR(gEntCap.gPreLargura, std::pow(1000.0, -0.556) * (6.9 - 0.84 * std::log(t2)) * 1.2 * 45.5388, 1e-5);
    // T is 954.9 here, so the formula alone would give about -0.66.
    EXPECT_FLOAT_EQ(gEntCap.gPreModulo, 1.0f) << "2.97 - 0.0038 T is raised to 1";
}
