// The two-stage ratio search against the routine it replaced
// (support/RatioSearchReference.h) over a table of ratios, tooth ranges,
// precisions and conditions: the same sets in the same order with the same
// errors. Then its questions to the caller: the first before any work, the
// others after at most kPassosPorConsulta steps, and a stop ends it at once
// with the sets found before.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/trains/RatioSearch.h"
#include "support/RatioSearchReference.h"

using namespace zarv::trains;

namespace {

struct CasoTwoStageSearch {
    const char* nome;
    double u;
    int zmin, zmax;
    float erro;
    int maximo;
    int c12 = 0, c34 = 0;
};

Pesquisa novaTwoStageSearch(const CasoTwoStageSearch& c, const Prossegue& p = {})
{
    return fPesquisaDoisEstagios(c.u, FaixaDentes{static_cast<int16_t>(c.zmin), static_cast<int16_t>(c.zmax)}, c.erro,
                                 c.maximo, c.c12, c.c34, p);
}

Pesquisa antiga(const CasoTwoStageSearch& c)
{
    return zarv::test::referencia::fPesquisaDoisEstagios(
        c.u, FaixaDentes{static_cast<int16_t>(c.zmin), static_cast<int16_t>(c.zmax)}, c.erro, c.maximo, c.c12, c.c34);
}

// Every set, its place and its error (bit for bit), and how the search ended.
void comparaComAntiga(const CasoTwoStageSearch& c)
{
    SCOPED_TRACE(c.nome);
    const Pesquisa n = novaTwoStageSearch(c), a = antiga(c);
    ASSERT_EQ(n.jogos.size(), a.jogos.size());
    for (size_t k = 0; k < a.jogos.size(); ++k) {
        const JogoRodas &x = n.jogos[k], &y = a.jogos[k];
        ASSERT_TRUE(x.z1 == y.z1 && x.z2 == y.z2 && x.z3 == y.z3 && x.z4 == y.z4 && x.erro == y.erro)
            << "set " << k + 1 << ": " << x.z1 << "/" << x.z2 << " x " << x.z3 << "/" << x.z4 << " against " << y.z1
            << "/" << y.z2 << " x " << y.z3 << "/" << y.z4;
    }
    EXPECT_EQ(n.cheia, a.cheia);
    EXPECT_FALSE(n.interrompida);
}

const double kPi = 3.14159265358979;

} // namespace

TEST(TwoStageSearch, SameSetsAsBeforeOverATableOfCases)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const CasoTwoStageSearch casos[] = {
        {"pi, the widest range of the window, 1e-9", kPi, 8, 2000, fErroAdmissivel(9), 2000},
        {"e, 20..600, 1e-8", 2.718281828, 20, 600, fErroAdmissivel(8), 2000},
        {"1, 20..22, every set z/z", 1, 20, 22, fErroAdmissivel(9), 200},
        {"1.7, 20..120, 1e-3, the table fills", 1.7, 20, 120, fErroAdmissivel(3), 2000},
        {"0.37, 3..400, 1e-6", 0.37, 3, 400, fErroAdmissivel(6), 2000},
        {"the smallest ratio of 10..100 (0.01)", 0.01, 10, 100, fErroAdmissivel(9), 2000},
        {"the largest ratio of 10..100 (100)", 100, 10, 100, fErroAdmissivel(9), 2000},
        {"above the largest ratio", 100.5, 10, 100, fErroAdmissivel(2), 2000},
        {"one number of teeth", 1, 37, 37, fErroAdmissivel(9), 100},
        {"from one tooth, 1..60, 2.5, 1e-4", 2.5, 1, 60, fErroAdmissivel(4), 2000},
        {"high numbers only, 1500..2000, 1.2, 1e-6", 1.2, 1500, 2000, fErroAdmissivel(6), 2000},
        {"a bound larger than u, 0.05, 3..200", 0.05, 3, 200, fErroAdmissivel(1), 300},
        {"z1 + z2 = 150, 20..200, 2.2, 1e-5", 2.2, 20, 200, fErroAdmissivel(5), 2000, 150, 0},
        {"z3 + z4 = 90, 10..300, 0.8, 1e-6", 0.8, 10, 300, fErroAdmissivel(6), 2000, 0, 90},
        {"both sums, 3..2000, 1.5, 1e-4", 1.5, 3, 2000, fErroAdmissivel(4), 2000, 1000, 500},
        {"a sum the range cannot make", 1, 20, 40, fErroAdmissivel(3), 200, 0, 5000},
        {"u = 0 with a loose bound", 0, 3, 100, fErroAdmissivel(1), 300},
        {"u below zero", -1, 3, 100, fErroAdmissivel(1), 300},
        {"u not a number", std::nan(""), 3, 100, fErroAdmissivel(1), 300},
        {"a bound not a number", 1, 3, 100, nan, 300},
        {"the largest number of results 1", kPi, 3, 500, fErroAdmissivel(5), 1},
    };
    for (const CasoTwoStageSearch& c : casos)
        comparaComAntiga(c);
}

// Ranges, ratios, precisions and conditions drawn at random.
TEST(TwoStageSearch, SameSetsAsBeforeOnDrawnCases)
{
    std::mt19937 gen(52);
    std::uniform_int_distribution<int> baixo(1, 300), largura(0, 250), rigor(1, 9), qual(0, 9);
    std::uniform_real_distribution<double> expoente(-1.0, 1.0);
    for (int i = 0; i < 80; ++i) {
        CasoTwoStageSearch c{"drawn", 0, baixo(gen), 0, fErroAdmissivel(rigor(gen)), 2000};
        c.zmax = std::min(2000, c.zmin + largura(gen));
        const double r = static_cast<double>(c.zmax) / c.zmin;
        c.u = std::pow(r, 2 * expoente(gen));  // within the two-stage range
        if (qual(gen) == 0)
            c.u = std::round(c.u * 4) / 4;  // a simple ratio: many exact sets
        if (qual(gen) == 1)
            c.c12 = c.zmin + c.zmax + qual(gen);
        if (qual(gen) == 2)
            c.c34 = 2 * c.zmin + qual(gen);
        const std::string nome = "case " + std::to_string(i) + ": u " + std::to_string(c.u) + ", " +
                                 std::to_string(c.zmin) + ".." + std::to_string(c.zmax);
        c.nome = nome.c_str();
        comparaComAntiga(c);
    }
}

// The widest search asked at every consultation: the steps done by then, and
// the z1 it was asked with.
struct Consulta {
    int64_t passos;
    int z1;
};

TEST(TwoStageSearch, AsksItsCallerAfterABoundedWork)
{
    for (const CasoTwoStageSearch& c : {CasoTwoStageSearch{"pi, 3..2000, 1e-9", kPi, 3, 2000, fErroAdmissivel(9), 2000},
                          CasoTwoStageSearch{"z1 + z2 = 2100, 3..2000, 1e-9", kPi, 3, 2000, fErroAdmissivel(9), 2000, 2100, 0},
                          CasoTwoStageSearch{"z3 + z4 = 2100, 3..2000, 1e-9", kPi, 3, 2000, fErroAdmissivel(9), 2000, 0, 2100}}) {
        SCOPED_TRACE(c.nome);
        std::vector<Consulta> vistas;
        const Pesquisa p = novaTwoStageSearch(c, [&](int z1) {
            vistas.push_back({fPassosDoisEstagios(), z1});
            return true;
        });
        const int64_t total = fPassosDoisEstagios();
        ASSERT_FALSE(vistas.empty());
        EXPECT_EQ(vistas.front().passos, 0);  // asked before any work
        // Every value of z1 is asked for, in order.
        int z1 = c.zmin;
        for (const Consulta& v : vistas) {
            ASSERT_GE(v.z1, c.zmin);
            z1 += v.z1 == z1 + 1;
        }
        EXPECT_EQ(z1, c.zmax);
        int64_t maior = total - vistas.back().passos;
        for (size_t k = 1; k < vistas.size(); ++k)
            maior = std::max(maior, vistas[k].passos - vistas[k - 1].passos);
        EXPECT_LE(maior, kPassosPorConsulta);
        EXPECT_GT(total, 10 * kPassosPorConsulta);  // the steps are counted at all
        EXPECT_FALSE(p.interrompida);
    }
}

// "&Parar" at the first question (before any work), at one in the first
// pass, at one within and one after the pass over the smallest z1 and at the
// last one of a loose search: no step after it, and the sets found are the
// first ones of the whole search.
TEST(TwoStageSearch, StopsAtTheConsultationThatAsksIt)
{
    const CasoTwoStageSearch c{"0.37, 3..2000, 1e-6", 0.37, 3, 2000, fErroAdmissivel(6), 2000};
    const Pesquisa inteira = novaTwoStageSearch(c);
    ASSERT_TRUE(inteira.cheia);
    // The consultations of the whole search, and the first one of a z1 after
    // the smallest.
    int consultas = 0, primeiraDaVarredura = 0;
    novaTwoStageSearch(c, [&](int z1) {
        ++consultas;
        if (z1 > c.zmin && !primeiraDaVarredura)
            primeiraDaVarredura = consultas;
        return true;
    });
    ASSERT_GT(primeiraDaVarredura, 2);
    for (int parada : {1, 2, primeiraDaVarredura - 1, primeiraDaVarredura + 1, consultas}) {
        SCOPED_TRACE(parada);
        int k = 0;
        int64_t naParada = -1;
        const Pesquisa p = novaTwoStageSearch(c, [&](int) {
            if (++k < parada)
                return true;
            naParada = fPassosDoisEstagios();
            return false;
        });
        EXPECT_TRUE(p.interrompida);
        EXPECT_EQ(k, parada);
        EXPECT_EQ(fPassosDoisEstagios(), naParada);
        ASSERT_LE(p.jogos.size(), inteira.jogos.size());
        for (size_t j = 0; j < p.jogos.size(); ++j)
            EXPECT_TRUE(p.jogos[j].z1 == inteira.jogos[j].z1 && p.jogos[j].z2 == inteira.jogos[j].z2 &&
                        p.jogos[j].z3 == inteira.jogos[j].z3 && p.jogos[j].z4 == inteira.jogos[j].z4);
    }
}
