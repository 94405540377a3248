// The change-gear search against the scan it replaces (tests/support/
// ChangeGearReference.h): over a table of ratios, wheel ranges, quantities,
// sum rules, bounds and maximum counts, both give the same sets in the same
// order, with the same errors, and call the window's callbacks alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <random>
#include <sstream>

#include "core/machining/ChangeGears.h"
#include "support/ChangeGearReference.h"

namespace zarv::machining {
namespace {

struct CasoChangeGearSearchTable {
    const char* nome;
    double u;
    int zmin, zmax;
    Quantidades q;
    RegrasSoma regras;
    float limite;
    int maxJogos;
};

Quantidades todasChangeGearSearchTable(int zmin, int zmax, int16_t n)
{
    Quantidades q{};
    for (int z = zmin; z <= zmax; ++z)
        q[static_cast<std::size_t>(z)] = n;
    return q;
}

std::string textoChangeGearSearchTable(const std::vector<JogoRodas>& jogos)
{
    std::ostringstream s;
    s.precision(17);
    for (const JogoRodas& j : jogos)
        s << j.z1 << '/' << j.z2 << 'x' << j.z3 << '/' << j.z4 << ' ' << j.erro << '\n';
    return s.str();
}

// Both searches on one case: the sets, the z1 of every progress call and the
// count of every "found" call.
void comparaChangeGearSearchTable(const CasoChangeGearSearchTable& c)
{
    SCOPED_TRACE(c.nome);
    struct Registro {
        std::vector<JogoRodas> jogos;
        std::vector<int> passos, achados;
        bool fim = false;
    };
    auto controle = [](Registro& r) {
        ControlePesquisa k;
        k.passo = [&r](int z1, int, int) { r.passos.push_back(z1); };
        k.encontrado = [&r](int n) { r.achados.push_back(n); };
        return k;
    };
    Registro antigo, novo;
    antigo.fim = test::pesquisaJogoRodasVarredura(c.u, c.zmin, c.zmax, c.q, c.regras, c.limite, c.maxJogos,
                                                  antigo.jogos, controle(antigo));
    novo.fim = sPesquisaJogoRodas(c.u, c.zmin, c.zmax, c.q, c.regras, c.limite, c.maxJogos, novo.jogos,
                                  controle(novo));
    EXPECT_EQ(textoChangeGearSearchTable(novo.jogos), textoChangeGearSearchTable(antigo.jogos));
    EXPECT_EQ(novo.passos, antigo.passos);
    EXPECT_EQ(novo.achados, antigo.achados);
    EXPECT_EQ(novo.fim, antigo.fim);
}

// The machine's cases: a prime's division with its increments (exact
// ratios and ratios no set reaches), differentials at every precision, the
// sum rules, quantities that hold a wheel twice or not at all, and the edges
// of the scan (a ratio so large that the first error exceeds 30000, a start
// beyond z max, a tiny ratio, a single wheel).
TEST(ChangeGearSearchTable, SameSetsInTheSameOrderAsTheScan)
{
    const double uDif = 625.0 * 0.2 / 32 / ((16.0 / 23.0) * (7.0 / 5.0));
    Quantidades lacunas = todasChangeGearSearchTable(20, 100, 1);
    for (int z = 20; z <= 100; z += 7)
        lacunas[static_cast<std::size_t>(z)] = 0;
    for (int z = 24; z <= 100; z += 11)
        lacunas[static_cast<std::size_t>(z)] = 4;
    const CasoChangeGearSearchTable casos[] = {
        {"division, prime 101 + 1/5", 24 / 101.2, 20, 100, todasChangeGearSearchTable(20, 100, 1), {}, 1e-9f, 2000},
        {"division, prime 101 + 1/12", 24 / (101 + 1 / 12.0), 20, 100, todasChangeGearSearchTable(20, 100, 4), {}, 1e-9f, 2000},
        {"division, 100 sets", 24 / 101.2, 20, 100, todasChangeGearSearchTable(20, 100, 2), {}, 1e-9f, 100},
        {"division, gaps and fours", 30 / 97.2, 20, 100, lacunas, {}, 1e-9f, 2000},
        {"differential 1e-5", uDif, 20, 100, todasChangeGearSearchTable(20, 100, 1), {}, 1e-5f, 2000},
        {"differential 1e-7", uDif, 20, 100, todasChangeGearSearchTable(20, 100, 2), {}, 1e-7f, 2000},
        {"differential 1e-3, wide windows", uDif, 20, 70, todasChangeGearSearchTable(20, 70, 1), {}, 1e-3f, 2000},
        {"differential 0.1, wide windows", uDif, 20, 45, todasChangeGearSearchTable(20, 45, 1), {}, 0.1f, 2000},
        {"rules = and <", 0.5, 20, 60, todasChangeGearSearchTable(20, 60, 1), {60, 0, 70, 1}, 1e-9f, 2000},
        {"rules > and =", 0.75, 20, 60, todasChangeGearSearchTable(20, 60, 2), {70, 2, 64, 0}, 1e-6f, 2000},
        {"rule of an unknown kind", 0.5, 20, 40, todasChangeGearSearchTable(20, 40, 1), {50, 3, 0, 0}, 1e-9f, 2000},
        {"ratio 1 with twos", 1.0, 20, 30, todasChangeGearSearchTable(20, 30, 2), {}, 1e-9f, 2000},
        {"first error above 30000", 5000.0, 1, 200, todasChangeGearSearchTable(1, 200, 4), {}, 50.0f, 2000},
        {"start beyond z max", 20.0, 20, 60, todasChangeGearSearchTable(20, 60, 1), {}, 1e-9f, 10},
        {"tiny ratio", 1e-4, 1, 40, todasChangeGearSearchTable(1, 40, 1), {}, 1e-3f, 2000},
        {"one wheel", 1.0, 30, 30, todasChangeGearSearchTable(30, 30, 4), {}, 1e-9f, 2000},
        {"range beyond the lists", 0.99, -5, 450, todasChangeGearSearchTable(395, 400, 2), {}, 1e-3f, 2000},
        {"bound zero", 0.5, 20, 40, todasChangeGearSearchTable(20, 40, 1), {}, 0.0f, 2000},
        {"one set", 0.5, 20, 60, todasChangeGearSearchTable(20, 60, 1), {}, 1e-9f, 1},
    };
    for (const CasoChangeGearSearchTable& c : casos)
        comparaChangeGearSearchTable(c);
}

// Random machines: ranges, quantities 0 to 4, rules, exact and inexact
// ratios, bounds from 1e-12 to 0.3 and maximum counts (fixed seed).
TEST(ChangeGearSearchTable, RandomMachinesGiveTheSameSets)
{
    std::mt19937 gerador(20261214);
    auto inteiro = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(gerador); };
    const float limites[] = {1e-12f, 1e-9f, 1e-6f, 1e-4f, 1e-2f, 0.3f};
    const int maximos[] = {1, 10, 2000};
    for (int n = 0; n < 120; ++n) {
        CasoChangeGearSearchTable c{"random", 0, 0, 0, {}, {}, 0, 0};
        c.zmin = inteiro(1, 60);
        c.zmax = c.zmin + inteiro(0, 30);
        for (int z = c.zmin; z <= c.zmax; ++z)
            c.q[static_cast<std::size_t>(z)] = static_cast<int16_t>(inteiro(0, 4));
        c.u = n % 2 ? static_cast<double>(inteiro(c.zmin, c.zmax) * inteiro(c.zmin, c.zmax)) /
                          (inteiro(c.zmin, c.zmax) * inteiro(c.zmin, c.zmax))
                    : std::uniform_real_distribution<double>(0.05, 4.0)(gerador);
        if (n % 3 == 0)
            c.regras = {static_cast<int16_t>(inteiro(2 * c.zmin, 2 * c.zmax)), static_cast<uint8_t>(inteiro(0, 2)),
                        static_cast<int16_t>(inteiro(2 * c.zmin, 2 * c.zmax)), static_cast<uint8_t>(inteiro(0, 2))};
        c.limite = limites[inteiro(0, 5)];
        c.maxJogos = maximos[inteiro(0, 2)];
        const std::string nome = "random " + std::to_string(n);
        c.nome = nome.c_str();
        comparaChangeGearSearchTable(c);
    }
}

// The stop flag read after each progress call ends both at the same z1.
TEST(ChangeGearSearchTable, TheStopEndsAtTheSameWheel)
{
    for (auto* pesquisa : {&test::pesquisaJogoRodasVarredura, &sPesquisaJogoRodas}) {
        std::atomic<bool> parar{false};
        std::vector<int> passos;
        ControlePesquisa c;
        c.parar = &parar;
        c.passo = [&](int z1, int, int) {
            passos.push_back(z1);
            parar = z1 == 25;
        };
        std::vector<JogoRodas> jogos;
        EXPECT_FALSE(pesquisa(0.5, 20, 60, todasChangeGearSearchTable(20, 60, 1), {}, 1e-9f, 2000, jogos, c));
        EXPECT_EQ(passos, (std::vector<int>{20, 21, 22, 23, 24, 25}));
    }
}

// The widest search a machine allows (every wheel of 1 to 400, four of each)
// pairs its z3/z4 before z1 starts: 156025 pairs, sorted. It reports and
// reads the stop flag before the first pair and then after at most
// kParesPorConsulta pairs handled, to the end of the build; a stop anywhere
// there ends the search before any z1, with no set.
TEST(ChangeGearSearchTable, TheBuildOfThePairsReportsAndHearsTheStop)
{
    const Quantidades q = todasChangeGearSearchTable(1, 400, 4);
    const double u = 24 / (101 + 1 / 12.0);
    struct Registro {
        std::vector<int64_t> feitos;
        int64_t total = 0;
        int passos = 0;
        std::size_t preparosAntesDoPasso = 0;
    };
    const auto controle = [](Registro& r, std::atomic<bool>& parar, std::size_t pararNo) {
        ControlePesquisa c;
        c.parar = &parar;
        c.preparo = [&r, &parar, pararNo](int64_t f, int64_t t) {
            r.feitos.push_back(f);
            r.total = t;
            parar = r.feitos.size() == pararNo;
        };
        c.passo = [&r, &parar](int, int, int) {
            if (r.passos++ == 0)
                r.preparosAntesDoPasso = r.feitos.size();
            parar = true;  // the first z1 is enough here
        };
        return c;
    };

    Registro inteira;
    std::atomic<bool> parar{false};
    std::vector<JogoRodas> jogos;
    EXPECT_FALSE(sPesquisaJogoRodas(u, 1, 400, q, {}, 1e-12f, 2000, jogos, controle(inteira, parar, 0)));
    ASSERT_EQ(inteira.passos, 1);
    ASSERT_GT(inteira.feitos.size(), 400u);  // once per row and once per merge, and more
    EXPECT_EQ(inteira.preparosAntesDoPasso, inteira.feitos.size());
    EXPECT_EQ(inteira.feitos.front(), 0);
    int64_t maior = 0;
    for (std::size_t k = 1; k < inteira.feitos.size(); ++k) {
        EXPECT_GE(inteira.feitos[k], inteira.feitos[k - 1]);
        maior = std::max(maior, inteira.feitos[k] - inteira.feitos[k - 1]);
    }
    EXPECT_LE(maior, kParesPorConsulta);
    EXPECT_EQ(inteira.feitos.back(), inteira.total);
    // Wheels 6 to 400 (none below 6): each pair in its row, then in nine rounds of merges.
    EXPECT_EQ(inteira.total, int64_t{395} * 395 * 10);

    // A stop at the first report, at a row, in the first and in the last
    // round of merges: no call after it, no z1, no set.
    const std::size_t n = inteira.feitos.size();
    for (std::size_t pararNo : {std::size_t{1}, std::size_t{200}, std::size_t{450}, n - 1, n}) {
        SCOPED_TRACE(pararNo);
        Registro r;
        parar = false;
        EXPECT_FALSE(sPesquisaJogoRodas(u, 1, 400, q, {}, 1e-12f, 2000, jogos, controle(r, parar, pararNo)));
        EXPECT_EQ(r.feitos.size(), pararNo);
        EXPECT_EQ(r.passos, 0);
        EXPECT_TRUE(jogos.empty());
    }
}

} // namespace
} // namespace zarv::machining
