/*
 * Checks the search for numbers of teeth whose ratio lies within an admissible error of u, for one
 * and for two stages. Known solutions pin the row texts, the skipping of equivalent sets, the
 * tooth-sum conditions, the maximum and the stop callback. Forty generated two-stage cases are
 * then compared, set by set and in order, with a plain four-loop scan. The last test covers the
 * rounding of the range, whether it can reach a ratio, and the reading of stored settings.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "core/trains/RatioSearch.h"

using namespace zarv::trains;

namespace {

// The two-stage search as a plain scan of every set, the rule for sets found
// before and the conditions, for comparison with the search.
std::vector<JogoRodas> porVarredura(double u, FaixaDentes f, float erroAdm, int max, int c12, int c34)
{
    std::vector<JogoRodas> v;
    for (int z1 = f.zmin; z1 <= f.zmax; ++z1)
        for (int z2 = f.zmin; z2 <= f.zmax; ++z2)
            for (int z3 = f.zmin; z3 <= f.zmax; ++z3)
                for (int z4 = f.zmin; z4 <= f.zmax; ++z4) {
                    // Divide, multiply, divide in this order: the errors are later compared for
                    // exact equality, and another grouping could round differently in the last
                    // bit.
                    const double e = std::abs(((static_cast<double>(z1) / z2) * z3) / z4 - u);
                    if (!(e < erroAdm))
                        continue;
                    // Exchanging z1 with z3, z2 with z4, or both leaves the ratio unchanged. With
                    // 20/20/21/21 kept, 20/21/21/20 is a repeat through z2 and z4. Only kept sets
                    // are compared, so a set that a sum condition turned away does not hide its
                    // equivalents.
                    bool rep = false;
                    for (const auto& k : v)
                        rep = rep || (z1 == k.z1 && z2 == k.z4 && z3 == k.z3 && z4 == k.z2) ||
                              (z1 == k.z3 && z2 == k.z2 && z3 == k.z1 && z4 == k.z4) ||
                              (z1 == k.z3 && z2 == k.z4 && z3 == k.z1 && z4 == k.z2);
                    // A condition of 0 leaves that sum free.
                    if (rep || (c12 && z1 + z2 != c12) || (c34 && z3 + z4 != c34))
                        continue;
                    v.push_back({static_cast<int16_t>(z1), static_cast<int16_t>(z2), static_cast<int16_t>(z3),
                                 static_cast<int16_t>(z4), e});
                    if (static_cast<int>(v.size()) >= max)
                        return v;
                }
    return v;
}

std::vector<std::array<int, 4>> rodasRatioSearch(const Pesquisa& p)
{
    std::vector<std::array<int, 4>> v;
    for (const auto& j : p.jogos)
        v.push_back({j.z1, j.z2, j.z3, j.z4});
    return v;
}

} // namespace

TEST(RatioSearch, OneStageKnownSolutions)
{
    // u = 2 in 20..40 at 1e-5: only 40/20.
    Pesquisa p = fPesquisaUmEstagio(2, {20, 40}, fErroAdmissivel(5), 200);
    ASSERT_EQ(p.jogos.size(), 1u);
    EXPECT_EQ(fLinhaTabela(1, p.jogos[0], false),
              (std::vector<std::string>{"1", "40", "20", "2.000000000", "0.000000000"}));

    // u = 1 at 0.1: 20/21 taken, 21/20 skipped as the same wheels; 72 pairs.
    p = fPesquisaUmEstagio(1, {20, 40}, fErroAdmissivel(1), 200);
    // 21 equal pairs and 51 unequal ones. 27/30 and 36/40 lie right at the 0.1 bound and count.
    EXPECT_EQ(p.jogos.size(), 72u);
    EXPECT_EQ(p.jogos[1].z1, 20);
    EXPECT_EQ(p.jogos[1].z2, 21);
    int iguais = 0;
    for (const auto& j : p.jogos) {
        iguais += j.z1 == j.z2;
        EXPECT_FALSE(j.z1 == 21 && j.z2 == 20);
    }
    EXPECT_EQ(iguais, 21);

    // The single-precision bound: 20/20 against 1.1 differs by a hair over 0.1
    // in double, still below the bound 0.1f.
    p = fPesquisaUmEstagio(1.1, {20, 20}, fErroAdmissivel(1), 200);
    EXPECT_EQ(p.jogos.size(), 1u);

    // Above the largest ratio of the range: nothing; the maximum stops the scan.
    EXPECT_TRUE(fPesquisaUmEstagio(10, {20, 100}, fErroAdmissivel(5), 200).jogos.empty());
    // Far more than 100 pairs fit here, so the list ends at the maximum and is marked full.
    p = fPesquisaUmEstagio(1, {20, 200}, fErroAdmissivel(1), 100);
    EXPECT_EQ(p.jogos.size(), 100u);
    EXPECT_TRUE(p.cheia);
}

TEST(RatioSearch, TwoStagesKnownSolutionsAndConditions)
{
    // At 1e-9 only exact ratios pass: 20 x 22 against 21 x 21 misses by about 0.002.
    Pesquisa p = fPesquisaDoisEstagios(1, {20, 22}, fErroAdmissivel(9), 200, 0, 0);
    EXPECT_EQ(rodasRatioSearch(p), (std::vector<std::array<int, 4>>{{20, 20, 20, 20}, {20, 20, 21, 21}, {20, 20, 22, 22},
                                                         {21, 21, 21, 21}, {21, 21, 22, 22}, {22, 22, 22, 22}}));
    EXPECT_EQ(fLinhaTabela(2, p.jogos[1], true),
              (std::vector<std::string>{"2", "20", "20", "21", "21", "1.000000000", "0.000000000"}));

    p = fPesquisaDoisEstagios(2.5, {20, 60}, fErroAdmissivel(3), 2000, 41, 0);
    ASSERT_FALSE(p.jogos.empty());
    for (const auto& j : p.jogos)
        EXPECT_EQ(j.z1 + j.z2, 41);
    // Conditions outside what the range can sum find nothing.
    EXPECT_TRUE(fPesquisaDoisEstagios(1, {20, 40}, fErroAdmissivel(3), 200, 30, 0).jogos.empty());

    p = fPesquisaDoisEstagios(1, {20, 60}, fErroAdmissivel(1), 100, 0, 0);
    EXPECT_EQ(p.jogos.size(), 100u);
    EXPECT_TRUE(p.cheia);
}

TEST(RatioSearch, TwoStagesMatchAPlainScan)
{
    // The fixed seed repeats the same cases on each run with a given standard library.
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> ratio(0.3, 3.5);
    std::uniform_int_distribution<int> low(10, 30), width(3, 14), rigor(1, 9);
    for (int i = 0; i < 40; ++i) {
        const FaixaDentes f{static_cast<int16_t>(low(gen)), 0};
        const FaixaDentes faixa{f.zmin, static_cast<int16_t>(f.zmin + width(gen))};
        // Every fourth case takes exactly 1, where equal wheels and equivalent sets abound.
        const double u = i % 4 == 0 ? 1.0 : ratio(gen);
        const float e = fErroAdmissivel(rigor(gen));
        const int c12 = i % 5 == 1 ? faixa.zmin + faixa.zmax : 0;
        // The width is at least 3, so zmin and zmin + 3 can make this sum. Case 16 alone sets both
        // conditions.
        const int c34 = i % 7 == 2 ? 2 * faixa.zmin + 3 : 0;
        const Pesquisa p = fPesquisaDoisEstagios(u, faixa, e, 300, c12, c34);
        const auto ref = porVarredura(u, faixa, e, 300, c12, c34);
        // Must abort on a mismatch, as the loop below indexes both lists by the reference's size.
        ASSERT_EQ(p.jogos.size(), ref.size()) << "case " << i << " u " << u;
        for (size_t k = 0; k < ref.size(); ++k) {
            EXPECT_EQ(p.jogos[k].z1, ref[k].z1);
            EXPECT_EQ(p.jogos[k].z2, ref[k].z2);
            EXPECT_EQ(p.jogos[k].z3, ref[k].z3);
            EXPECT_EQ(p.jogos[k].z4, ref[k].z4);
            EXPECT_EQ(p.jogos[k].erro, ref[k].erro);
        }
    }
}

TEST(RatioSearch, StopKeepsWhatWasFound)
{
    int passes = 0;
    const Pesquisa p = fPesquisaUmEstagio(1, {20, 40}, fErroAdmissivel(1), 200, [&](int z1) {
        ++passes;
        return z1 < 22;  // stop asked during the pass of 21
    });
    EXPECT_TRUE(p.interrompida);
    // The callback runs before each z1 is scanned: 20 and 21 go on, 22 is refused and adds no
    // pairs.
    EXPECT_EQ(passes, 3);
    for (const auto& j : p.jogos)
        EXPECT_LE(j.z1, 21);
    EXPECT_FALSE(p.jogos.empty());
    const Pesquisa q = fPesquisaDoisEstagios(1, {20, 40}, fErroAdmissivel(1), 200, 0, 0, [](int) { return false; });
    EXPECT_TRUE(q.interrompida);
    EXPECT_TRUE(q.jogos.empty());
}

TEST(RatioSearch, RangeSettingsAndTexts)
{
    // The range as the window rounds it, and whether it can give u.
    ASSERT_TRUE(fFaixaDentes(20.5, 41.5));
    EXPECT_EQ(fFaixaDentes(20.5, 41.5)->zmin, 20);
    EXPECT_EQ(fFaixaDentes(20.5, 41.5)->zmax, 42);
    EXPECT_FALSE(fFaixaDentes(40, 20));
    EXPECT_FALSE(fFaixaDentes(NAN, 20));
    EXPECT_FALSE(fFaixaDentes(3, 1e9));
    // One stage reaches down to 20/100 = 0.2, the end included; two stages of 20..40 reach
    // (20/40)² = 0.25, so 0.2 fails and 0.3 passes.
    EXPECT_FALSE(fFaixaAtende(0.1, {20, 100}, 1));
    EXPECT_TRUE(fFaixaAtende(0.2, {20, 100}, 1));
    EXPECT_FALSE(fFaixaAtende(0.2, {20, 40}, 2));
    EXPECT_TRUE(fFaixaAtende(0.3, {20, 40}, 2));

    struct Caso { const char* slot; int rigor; int maximo; };
    // Empty or unreadable text gives the defaults 5 and 200; numbers are held to 1..9 and
    // 100..2000.
    for (const Caso& c : {Caso{"", 5, 200}, Caso{"7", 7, 100}, Caso{"abc", 5, 200}, Caso{"40", 9, 100},
                          Caso{"-3", 1, 100}, Caso{"5000", 9, 2000}}) {
        EXPECT_EQ(fRigorGuardado(c.slot), c.rigor) << c.slot;
        EXPECT_EQ(fMaxResultadosGuardado(c.slot), c.maximo) << c.slot;
    }
    // Halves go to the even neighbour; an empty or too large sum becomes 0, no condition.
    EXPECT_EQ(fCondicaoSoma("40.5"), 40);
    EXPECT_EQ(fCondicaoSoma("41.5"), 42);
    EXPECT_EQ(fCondicaoSoma(""), 0);
    EXPECT_EQ(fCondicaoSoma("99999"), 0);
    EXPECT_EQ(fTextoErro(1), "Erro <0.1mm");
    EXPECT_EQ(fTextoErro(4), "Erro <0.0001mm");
    EXPECT_EQ(fTextoErro(5), "Erro <1E-05mm");
    EXPECT_EQ(fTextoErro(9), "Erro <1E-09mm");
}
