// The stepped-variator search, the tooth search of a pair, the speed grid of a
// solution and the pair menu's hand-over.
#include <gtest/gtest.h>

#include <cmath>

#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "core/trains/VariatorSearch.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/Routers.h"
#include "support/NavigationRecording.h"
#include "support/Recording.h"

using namespace zarv;
using namespace zarv::trains;

namespace {

constexpr double kGrauVariatorSearch = 3.141592654 / 180;

DadosGrupo grupoVariatorSearch(float mn, float a, float betaGraus = 0)
{
    return {mn, static_cast<float>(20 * kGrauVariatorSearch), static_cast<float>(betaGraus * kGrauVariatorSearch), a};
}

EntradaVariador entradaVariatorSearch(int tipo, const char* rede, int16_t nE, int32_t nS, float phi, DadosGrupo g)
{
    EntradaVariador e;
    e.tipo = tipo;
    e.rede = rede;
    e.rotacaoEntrada = nE;
    e.rotacaoSaidaMax = nS;
    e.razao = phi;
    e.grupos = {g, g, g};
    return e;
}

std::vector<ParVariador> paresVariatorSearch(std::initializer_list<std::pair<int, int>> z)
{
    std::vector<ParVariador> v;
    for (auto [t, m] : z)
        v.push_back({static_cast<int16_t>(t), static_cast<int16_t>(m), 0, 0, float(m) / t});
    return v;
}

} // namespace

// The exponents of each type and network, as the configuration offers them.
TEST(VariatorSearch, ExponentsOfEveryNetwork)
{
    struct Caso { int tipo; const char* rede; std::array<int, 3> e; };
    const Caso casos[] = {
        {0, "A", {1, 0, 0}}, {1, "F", {1, 0, 0}}, {2, "A", {1, 2, 0}}, {2, "B", {2, 1, 0}}, {3, "A", {1, 2, 0}},
        {3, "B", {3, 1, 0}}, {4, "A", {1, 3, 0}}, {4, "B", {2, 1, 0}}, {6, "A", {3, 1, 0}}, {6, "B", {1, 3, 0}},
        {5, "A", {1, 2, 4}}, {5, "B", {1, 4, 2}}, {5, "C", {2, 4, 1}}, {5, "D", {2, 1, 4}}, {5, "E", {4, 1, 2}},
        {5, "F", {4, 2, 1}}, {7, "A", {1, 2, 4}}, {7, "B", {1, 6, 2}}, {7, "C", {3, 6, 1}}, {7, "D", {2, 1, 4}},
        {7, "E", {6, 1, 2}}, {7, "F", {6, 3, 1}}, {8, "A", {1, 2, 6}}, {8, "B", {1, 4, 2}}, {8, "C", {2, 4, 1}},
        {8, "D", {3, 1, 6}}, {8, "F", {6, 2, 1}}, {9, "A", {1, 3, 6}}, {9, "C", {2, 6, 1}}, {9, "D", {2, 1, 6}},
        {9, "E", {4, 1, 2}}, {9, "F", {4, 2, 1}},
    };
    for (const Caso& c : casos) {
        const auto e = fExpoentes(c.tipo, c.rede);
        ASSERT_TRUE(e) << c.tipo << c.rede;
        EXPECT_EQ(*e, c.e) << c.tipo << c.rede;
    }
    // Networks the type does not offer, and letters that are none.
    for (auto [tipo, rede] : {std::pair{2, "C"}, std::pair{6, "F"}, std::pair{8, "E"}, std::pair{9, "B"},
                              std::pair{5, ""}, std::pair{5, "G"}, std::pair{10, "A"}})
        EXPECT_FALSE(fExpoentes(tipo, rede)) << tipo << rede;
}

TEST(VariatorSearch, RatiosOfACombination)
{
    // 2x2, phi 1.4, m 1.8 at x = 1.2 (y = 1.5).
    const auto a = fRazoesCombinacao(2, *fExpoentes(2, "A"), 1.4f, 1.2f, 1.5f, 0);
    const auto b = fRazoesCombinacao(2, *fExpoentes(2, "B"), 1.4f, 1.2f, 1.5f, 0);
    const float esperadoA[] = {1.2f, 1.68f, 1.5f, 2.94f}, esperadoB[] = {1.2f, 2.352f, 1.5f, 2.1f};
    ASSERT_EQ(a.size(), 4u);
    ASSERT_EQ(b.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(a[i], esperadoA[i], 1e-5) << i;
        EXPECT_NEAR(b[i], esperadoB[i], 1e-5) << i;
    }
    // 3x3: under "A" the first group steps by phi^3, under "B" by phi.
    const auto c = fRazoesCombinacao(6, *fExpoentes(6, "A"), 1.25f, 1, 1, 0);
    EXPECT_NEAR(c[1], 1.953125, 1e-5);
    EXPECT_NEAR(c[4], 1.25, 1e-6);
    const auto d = fRazoesCombinacao(6, *fExpoentes(6, "B"), 1.25f, 1, 1, 0);
    EXPECT_NEAR(d[1], 1.25, 1e-6);
    EXPECT_NEAR(d[4], 1.953125, 1e-5);
}

TEST(VariatorSearch, BandValues)
{
    // Bands that visit 20 values by the single-precision sum; the others 21.
    const std::pair<float, float> vinte[] = {{1.00f, 4.00f}, {1.00f, 7.00f}, {0.75f, 5.00f}, {0.75f, 8.00f},
                                             {0.50f, 2.00f}, {0.50f, 6.00f}, {0.50f, 9.00f}, {0.25f, 1.00f},
                                             {0.25f, 3.00f}, {0.25f, 5.00f}, {0.25f, 7.00f}};
    for (auto [a, b] : vinte)
        EXPECT_EQ(fValoresFaixa(a, b).size(), 20u) << a << " " << b;
    for (auto [a, b] : {std::pair{0.50f, 4.00f}, std::pair{1.00f, 9.00f}, std::pair{0.75f, 1.00f}})
        EXPECT_EQ(fValoresFaixa(a, b).size(), 21u) << a << " " << b;
    // A band of zero width is one value, not an endless run.
    EXPECT_EQ(fValoresFaixa(1.0f, 1.0f), std::vector<float>{1.0f});
    EXPECT_EQ(fTextoAmpliacao(kAmpPadrao), "0.50");
    EXPECT_EQ(fTextoReducao(kRedPadrao), "4.00");
    EXPECT_EQ(fTextoAmpliacao(4), "1.00");
    EXPECT_EQ(fTextoAmpliacao(1), "0.25");
}

TEST(VariatorSearch, ShiftLimits)
{
    struct Caso { float soma, xT; bool aceito; float eT, eV; };
    const Caso casos[] = {
        {3.3f, 2.3f, true, 2.0f, 1.3f},    // xT held at 2
        {3.6f, 1.2f, true, 1.6f, 2.0f},    // the fraction of xV moves to xT
        {-0.9f, 0.5f, true, 0.1f, -1.0f},  // xV brought up to -1
        {-2.0f, -1.0f, true, -1.0f, -1.0f},
        {4.0f, 2.0f, true, 2.0f, 2.0f},
        {5.0f, 1.0f, false, 0, 0},  // xV of 3 becomes 2 only by an xT of 3
    };
    for (const Caso& c : casos) {
        const auto x = fLimitaDeslocamentos(c.soma, c.xT);
        ASSERT_EQ(x.has_value(), c.aceito) << c.soma << " " << c.xT;
        if (x) {
            EXPECT_NEAR(x->xT, c.eT, 1e-5) << c.soma;
            EXPECT_NEAR(x->xV, c.eV, 1e-5) << c.soma;
        }
    }
}

TEST(VariatorSearch, ChoiceOfCandidate)
{
    auto com = [](std::initializer_list<float> chaves) {
        std::vector<CandidatoDentes> c;
        for (float k : chaves)
            c.push_back({20, 40, 0, 0, 2, k});
        return c;
    };
    EXPECT_EQ(fEscolheCandidato(com({0.30f, 0.10f, 0.10f})), std::optional<size_t>(1));
    EXPECT_EQ(fEscolheCandidato(com({4.0f, 4.0f})), std::nullopt);  // a key of 4 is never chosen
    EXPECT_EQ(fEscolheCandidato({}), std::nullopt);
}

// Every candidate of a pair: distinct, within the tooth and shift limits, its
// shifts giving the centre distance of the group with its rounded teeth.
TEST(VariatorSearch, CandidatesFitTheCentreDistance)
{
    test::TestEnvironment env;
    for (float u : {0.5f, 0.8f, 1.0f, 1.6f, 3.9f}) {
        const DadosGrupo g = grupoVariatorSearch(2, 100, 15);
        PesquisaDentesGrupo p(g);
        const auto c = p.candidatos(u);
        ASSERT_FALSE(c.empty()) << u;
        for (size_t i = 0; i < c.size(); ++i) {
            const CandidatoDentes& k = c[i];
            EXPECT_TRUE(k.zT > 5 && k.zT < 361 && k.zV > 5 && k.zV < 361);
            EXPECT_TRUE(k.xT >= -1 && k.xT <= 2 && k.xV >= -1 && k.xV <= 2);
            EXPECT_FLOAT_EQ(k.u, float(k.zV) / k.zT);
            if (i > 0) {
                EXPECT_FALSE(k.zT == c[i - 1].zT && k.zV == c[i - 1].zV);
            }
            // Working centre distance of the pair with these shifts.
            const double at = std::atan(std::tan(g.pressao) / std::cos(g.helice));
            const double zs = k.zT + k.zV;
            const double invW = std::tan(at) - at + 2 * (k.xT + k.xV) * std::tan(g.pressao) / zs;
            double aw = at;  // inverse involute by Newton
            for (int n = 0; n < 50; ++n)
                aw -= (std::tan(aw) - aw - invW) / (std::tan(aw) * std::tan(aw));
            const double a = zs * g.modulo / std::cos(g.helice) / 2 * std::cos(at) / std::cos(aw);
            EXPECT_NEAR(a, 100, 0.01) << u << " " << k.zT << "/" << k.zV;
        }
        // The choice: smallest |xT + xV|.
        const ParVariador e = p.escolhe(u);
        ASSERT_TRUE(e.temDentes());
        for (const CandidatoDentes& k : c)
            EXPECT_LE(std::abs(e.xT + e.xV), k.chave + 1e-6f);
    }
    // The split line follows the pair's own ratio, not the ratio of whatever
    // pair was current before.
    for (float u : {0.8f, 1.0f, 2.0f}) {
        gGeo.gRelacao = 5;
        const ParVariador a = PesquisaDentesGrupo(grupoVariatorSearch(2, 100)).escolhe(u);
        gGeo.gRelacao = 0.2f;
        const ParVariador b = PesquisaDentesGrupo(grupoVariatorSearch(2, 100)).escolhe(u);
        EXPECT_EQ(a.xT, b.xT) << u;
        EXPECT_EQ(a.zT, b.zT) << u;
    }
}

// A group whose teeth cannot reach its centre distance, or has none: the pair
// comes back without teeth (never another pair's).
TEST(VariatorSearch, PairWithoutCandidatesHasNoTeeth)
{
    test::TestEnvironment env;
    EXPECT_FALSE(PesquisaDentesGrupo(grupoVariatorSearch(2, 0)).escolhe(1.5f).temDentes());
    EXPECT_FALSE(PesquisaDentesGrupo(grupoVariatorSearch(10, 30)).escolhe(1.5f).temDentes());  // below 6 teeth
    EXPECT_FALSE(PesquisaDentesGrupo(grupoVariatorSearch(1, 400)).escolhe(1.0f).temDentes());  // above 360 teeth
}

TEST(VariatorSearch, OneGroupRows)
{
    test::TestEnvironment env;
    // nE = nS, phi 1.25, the default band: ratios 1.00 and 1.25, one row.
    BuscaVariador b = fPesquisaVariador(entradaVariatorSearch(0, "A", 1750, 1750, 1.25f, grupoVariatorSearch(2, 80)), 0.5f, 4.0f);
    ASSERT_EQ(b.solucoes.size(), 1u);
    ASSERT_EQ(b.solucoes[0].size(), 2u);
    EXPECT_NEAR(b.solucoes[0][0].u, 1.0, 0.05);
    EXPECT_NEAR(b.solucoes[0][1].u, 1.25, 0.05);
    // m outside the band, or m phi above it: no row.
    EXPECT_TRUE(fPesquisaVariador(entradaVariatorSearch(0, "A", 1750, 350, 1.25f, grupoVariatorSearch(2, 80)), 0.5f, 4.0f).solucoes.empty());
    EXPECT_TRUE(fPesquisaVariador(entradaVariatorSearch(0, "A", 1750, 500, 1.25f, grupoVariatorSearch(2, 80)), 0.5f, 3.5f).solucoes.empty());
    // A ratio exactly at the band's end is kept; just beyond it is not.
    EXPECT_EQ(fPesquisaVariador(entradaVariatorSearch(0, "A", 1000, 1000, 2.0f, grupoVariatorSearch(2, 80)), 1.0f, 2.0f).solucoes.size(), 1u);
    EXPECT_TRUE(fPesquisaVariador(entradaVariatorSearch(0, "A", 1000, 1001, 2.0f, grupoVariatorSearch(2, 80)), 1.0f, 2.0f).solucoes.empty());
}

TEST(VariatorSearch, RefusedInputs)
{
    test::TestEnvironment env;
    EXPECT_EQ(fPesquisaVariador(entradaVariatorSearch(5, "A", 10, 0, 1.25f, grupoVariatorSearch(2, 80)), 0.5f, 4.0f).erro,
              ErroVariador::SaidaZero);
    EXPECT_EQ(fPesquisaVariador(entradaVariatorSearch(8, "E", 1000, 1000, 1.25f, grupoVariatorSearch(2, 80)), 0.5f, 4.0f).erro,
              ErroVariador::RedeInvalida);
    // A band of zero width ends: the combinations of ratio 1 only.
    const BuscaVariador b = fPesquisaVariador(entradaVariatorSearch(5, "A", 1000, 1000, 1.0f, grupoVariatorSearch(2, 80)), 1.0f, 1.0f);
    EXPECT_EQ(b.erro, ErroVariador::Nenhum);
    EXPECT_EQ(b.valoresExternos, 1);
    EXPECT_EQ(b.solucoes.size(), 1u);
}

// Three groups: rows in the order x ascending then w ascending, the stop
// served after each outer value, and a known geometric series found.
TEST(VariatorSearch, ThreeGroupsFindTheGeometricSeries)
{
    test::TestEnvironment env;
    // Module 1 on 150 mm: about 300 teeth a group, so the teeth round finely.
    const EntradaVariador e = entradaVariatorSearch(5, "A", 1000, 1000, 1.25f, grupoVariatorSearch(1, 150));
    std::vector<float> externos;
    const BuscaVariador b = fPesquisaVariador(e, 0.5f, 4.0f, [&](float x) {
        externos.push_back(x);
        return true;
    });
    EXPECT_EQ(b.valoresExternos, 21);
    EXPECT_EQ(externos, fValoresFaixa(0.5f, 4.0f));
    ASSERT_FALSE(b.solucoes.empty());
    // Every solution: the speeds 1000, 800, 640, ... 210 within 3 %, each
    // step near 1.25.
    for (const auto& s : b.solucoes) {
        ASSERT_EQ(s.size(), 6u);
        for (const ParVariador& p : s)
            ASSERT_TRUE(p.temDentes());
        const auto r = fRotacoesVariador(e.tipo, e.rede, e.rotacaoEntrada, s);
        ASSERT_TRUE(r);
        ASSERT_EQ(r->size(), 8u);
        for (size_t i = 0; i < 8; ++i) {
            const double esperada = 1000 / std::pow(1.25, double(i));
            EXPECT_NEAR(num::parseNumber((*r)[i][1]) / esperada, 1, 0.03) << i;
            if (i > 0) {
                EXPECT_NEAR(num::parseNumber((*r)[i][2]), 1.25, 0.05) << i;
            }
        }
    }
    // Stopped after the third outer value: the rows found so far.
    int n = 0;
    const BuscaVariador parada = fPesquisaVariador(e, 0.5f, 4.0f, [&](float) { return ++n < 3; });
    EXPECT_TRUE(parada.interrompida);
    EXPECT_EQ(parada.valoresExternos, 3);
    ASSERT_LE(parada.solucoes.size(), b.solucoes.size());
    for (size_t i = 0; i < parada.solucoes.size(); ++i)
        EXPECT_EQ(parada.solucoes[i][0].zT, b.solucoes[i][0].zT);
}

TEST(VariatorSearch, RowTexts)
{
    const std::vector<ParVariador> p{{7, 120, 0.5f, -0.25f, 120.0f / 7}, {}};
    const auto t = fTextosSolucao(12, p);
    EXPECT_EQ(t, (std::vector<std::string>{"12", "007", "120", "0.500", "-0.250", "17.143", "---", "---", "---",
                                           "---", "---"}));
    EXPECT_EQ(fLegendaPar(2, {31, 58, 0, 0, 0}), " Par nº 2 (058/031) ");
    const auto h = fCabecalhoSolucoes(7);
    ASSERT_EQ(h.size(), 36u);
    EXPECT_EQ(h[1], "z1T");
    EXPECT_EQ(h[35], "u7");
}

// The pairs engaged at each speed, for every type and network (the table of
// the speed grid); a letter the type lacks engages nothing.
TEST(VariatorSearch, EngagedPairsOfEveryNetwork)
{
    struct Caso { int tipo; const char* rede; const char* linhas; };
    const Caso casos[] = {
        {0, "C", "1 2"},
        {1, "A", "1 2 3"},
        {2, "A", "1,3 2,3 1,4 2,4"},
        {2, "B", "1,3 1,4 2,3 2,4"},
        {3, "A", "1,3 2,3 1,4 2,4 1,5 2,5"},
        {3, "B", "1,3 1,4 1,5 2,3 2,4 2,5"},
        {4, "A", "1,4 2,4 3,4 1,5 2,5 3,5"},
        {4, "B", "1,4 1,5 2,4 2,5 3,4 3,5"},
        {5, "A", "1,3,5 2,3,5 1,4,5 2,4,5 1,3,6 2,3,6 1,4,6 2,4,6"},
        {5, "B", "1,3,5 2,3,5 1,3,6 2,3,6 1,4,5 2,4,5 1,4,6 2,4,6"},
        {5, "C", "1,3,5 1,3,6 2,3,5 2,3,6 1,4,5 1,4,6 2,4,5 2,4,6"},
        {5, "D", "1,3,5 1,4,5 2,3,5 2,4,5 1,3,6 1,4,6 2,3,6 2,4,6"},
        {5, "E", "1,3,5 1,4,5 1,3,6 1,4,6 2,3,5 2,4,5 2,3,6 2,4,6"},
        {5, "F", "1,3,5 1,3,6 1,4,5 1,4,6 2,3,5 2,3,6 2,4,5 2,4,6"},
        {6, "A", "1,4 1,5 1,6 2,4 2,5 2,6 3,4 3,5 3,6"},
        {6, "B", "1,4 2,4 3,4 1,5 2,5 3,5 1,6 2,6 3,6"},
        {7, "A", "1,3,5 2,3,5 1,4,5 2,4,5 1,3,6 2,3,6 1,4,6 2,4,6 1,3,7 2,3,7 1,4,7 2,4,7"},
        {7, "B", "1,3,5 2,3,5 1,3,6 2,3,6 1,3,7 2,3,7 1,4,5 2,4,5 1,4,6 2,4,6 1,4,7 2,4,7"},
        {7, "C", "1,3,5 1,3,6 1,3,7 2,3,5 2,3,6 2,3,7 1,4,5 1,4,6 1,4,7 2,4,5 2,4,6 2,4,7"},
        {7, "D", "1,3,5 1,4,5 2,3,5 2,4,5 1,3,6 1,4,6 2,3,6 2,4,6 1,3,7 1,4,7 2,3,7 2,4,7"},
        {7, "E", "1,3,5 1,4,5 1,3,6 1,4,6 1,3,7 1,4,7 2,3,5 2,4,5 2,3,6 2,4,6 2,3,7 2,4,7"},
        {7, "F", "1,3,5 1,3,6 1,3,7 1,4,5 1,4,6 1,4,7 2,3,5 2,3,6 2,3,7 2,4,5 2,4,6 2,4,7"},
        {8, "A", "1,3,6 2,3,6 1,4,6 2,4,6 1,5,6 2,5,6 1,3,7 2,3,7 1,4,7 2,4,7 1,5,7 2,5,7"},
        {8, "B", "1,3,6 2,3,6 1,3,7 2,3,7 1,4,6 2,4,6 1,4,7 2,4,7 1,5,6 2,5,6 1,5,7 2,5,7"},
        {8, "C", "1,3,6 1,3,7 2,3,6 2,3,7 1,4,6 1,4,7 2,4,6 2,4,7 1,5,6 1,5,7 2,5,6 2,5,7"},
        {8, "D", "1,3,6 1,4,6 1,5,6 2,3,6 2,4,6 2,5,6 1,3,7 1,4,7 1,5,7 2,3,7 2,4,7 2,5,7"},
        {8, "F", "1,3,6 1,3,7 1,4,6 1,4,7 1,5,6 1,5,7 2,3,6 2,3,7 2,4,6 2,4,7 2,5,6 2,5,7"},
        {9, "A", "1,4,6 2,4,6 3,4,6 1,5,6 2,5,6 3,5,6 1,4,7 2,4,7 3,4,7 1,5,7 2,5,7 3,5,7"},
        {9, "C", "1,4,6 1,4,7 2,4,6 2,4,7 3,4,6 3,4,7 1,5,6 1,5,7 2,5,6 2,5,7 3,5,6 3,5,7"},
        {9, "D", "1,4,6 1,5,6 2,4,6 2,5,6 3,4,6 3,5,6 1,4,7 1,5,7 2,4,7 2,5,7 3,4,7 3,5,7"},
        {9, "E", "1,4,6 1,5,6 1,4,7 1,5,7 2,4,6 2,5,6 2,4,7 2,5,7 3,4,6 3,5,6 3,4,7 3,5,7"},
        {9, "F", "1,4,6 1,4,7 1,5,6 1,5,7 2,4,6 2,4,7 2,5,6 2,5,7 3,4,6 3,4,7 3,5,6 3,5,7"},
    };
    for (const Caso& c : casos) {
        std::vector<ParVariador> p(7, ParVariador{20, 20, 0, 0, 1});
        const auto r = fRotacoesVariador(c.tipo, c.rede, 1000, p);
        ASSERT_TRUE(r) << c.tipo << c.rede;
        std::string linhas;
        for (const auto& l : *r)
            linhas += (linhas.empty() ? "" : " ") + l[3];
        EXPECT_EQ(linhas, c.linhas) << c.tipo << c.rede;
        EXPECT_EQ(r->front()[0], std::to_string(r->size()));
        EXPECT_EQ(r->back()[0], "1");
    }
    std::vector<ParVariador> p(7, ParVariador{20, 20, 0, 0, 1});
    EXPECT_FALSE(fRotacoesVariador(2, "C", 1000, p));
    EXPECT_FALSE(fRotacoesVariador(9, "B", 1000, p));
    EXPECT_FALSE(fRotacoesVariador(10, "A", 1000, p));
}

TEST(VariatorSearch, SpeedGridRows)
{
    const auto r = fRotacoesVariador(0, "A", 1750, paresVariatorSearch({{30, 20}, {20, 30}}));
    ASSERT_TRUE(r);
    EXPECT_EQ((*r)[0], (std::array<std::string, 4>{"2", "2625", "---", "1"}));
    EXPECT_EQ((*r)[1], (std::array<std::string, 4>{"1", "1167", "2.25", "2"}));
    // Halves to even: 876.5 and 875.5 both show 876.
    EXPECT_EQ((*fRotacoesVariador(0, "A", 1753, paresVariatorSearch({{20, 40}, {20, 20}})))[0][1], "876");
    EXPECT_EQ((*fRotacoesVariador(0, "A", 1751, paresVariatorSearch({{20, 40}, {20, 20}})))[0][1], "876");
    // The step comes from the whole speeds shown: 100 and 80 give 1.25.
    EXPECT_EQ((*fRotacoesVariador(0, "A", 1000, paresVariatorSearch({{10, 100}, {8, 100}})))[1][2], "1.25");
    // A speed of 0 has no step; a pair without teeth gives no rows.
    const auto zero = fRotacoesVariador(5, "A", 10, paresVariatorSearch({{20, 80}, {20, 80}, {20, 80}, {20, 80}, {20, 80}, {20, 80}}));
    ASSERT_TRUE(zero);
    EXPECT_EQ(zero->back()[1], "0");
    EXPECT_EQ(zero->back()[2], "---");
    EXPECT_FALSE(fRotacoesVariador(7, "A", 1000, paresVariatorSearch({{20, 30}, {20, 30}, {20, 30}, {20, 30}, {20, 30}, {20, 30}, {0, 0}})));
}

// A click on a solution: state for the report, gParVariador 0; a row with a
// pair without teeth keeps the speeds of the row before.
TEST(VariatorSearch, ClickedSolutionIntoTheState)
{
    test::TestEnvironment env;
    gModulo = "jdr";
    auto& j = gDadosJogo;
    auto& sv = gSolVariador;
    j.gTipoTrem = 5;
    j.gTipoVariador = 0;
    j.gEsquemaVariador = "A";
    j.gRotacaoEntrada = 1750;
    j.gParVariador = 3;
    gDadosProjeto[275] = "2";  // the pair menu's previous row
    EXPECT_TRUE(sEscolheSolucao(4, paresVariatorSearch({{30, 20}, {20, 30}})));
    EXPECT_EQ(j.gParVariador, 0);
    EXPECT_EQ(gDadosProjeto[343], "4") << "the row clicked, kept for an Open";
    EXPECT_EQ(fLinhaEscolhidaGuardada(), 4);
    EXPECT_EQ(gDadosProjeto[275], "2") << "only the pair menu writes the previous row";
    EXPECT_EQ(sv.gLinhaSolucao, 4);
    EXPECT_EQ(sv.gLinhaRotacoes, 4);
    ASSERT_EQ(sv.gRotacoesVariador.size(), 2u);
    EXPECT_EQ(sv.gRotacoesVariador[1][1], "1167");
    EXPECT_TRUE(workflow::mainFrame().menuEnabled("mdiArqImprimir"));  // the variator sheet prints
    EXPECT_FALSE(sEscolheSolucao(5, {ParVariador{30, 20, 0, 0, 0}, ParVariador{}}));
    EXPECT_EQ(sv.gLinhaSolucao, 5);
    EXPECT_EQ(sv.gLinhaRotacoes, 4);
    sLimpaSolucao();
    EXPECT_EQ(fLinhaEscolhidaGuardada(), 0);
    EXPECT_TRUE(sv.gParesSolucao.empty());
    EXPECT_TRUE(sv.gRotacoesVariador.empty());
    EXPECT_EQ(sv.gLinhaSolucao, 0);
}

TEST(VariatorSearch, PairMenuHandsThePairOn)
{
    test::TestEnvironment env;
    test::NavigationScope nav;
    workflow::registerStepRouters();
    gModulo = "jdr";
    auto& j = gDadosJogo;
    auto& sv = gSolVariador;
    j.gTipoTrem = 5;
    j.gTipoVariador = 8;  // 2x3x2: pair 4 in the second group
    j.gModuloGrupo2 = 3;
    j.gDistCentrosGrupo2 = 120;
    j.gAnguloPressaoGrupo2 = 0.349f;
    gGeo.gAnguloHelice2 = 0.2f;
    sv.gParesSolucao = std::vector<ParVariador>(7, ParVariador{20, 45, 0.25f, -0.1234f, 2.25f});
    sv.gParesSolucao[5] = {};
    OpcoesJDR o;
    o.linhaFlanco = 2;
    o.grupoFuncao = 1;
    o.grupoEnsaio = 2;
    o.protuberancia = 1;
    EXPECT_FALSE(sOkParVariador(6, o));  // no teeth
    EXPECT_FALSE(sOkParVariador(8, o));
    EXPECT_EQ(j.gNumeroPar, 0);
    ASSERT_TRUE(sOkParVariador(4, o));
    EXPECT_EQ(j.gNumeroPar, 4);
    EXPECT_EQ(j.gParVariador, 4);
    EXPECT_EQ(j.gColunaPar, 16);
    EXPECT_EQ(gGeo.gNumDentes1, 20);
    EXPECT_EQ(gGeo.gNumDentes2, 45);
    EXPECT_FLOAT_EQ(gGeo.gDesloc2, -0.123f);  // three decimals, as the grid shows
    EXPECT_EQ(gGeo.gModuloNormal, 3);
    EXPECT_EQ(gGeo.gDistCentros, 120);
    EXPECT_EQ(j.gRotuloGrupoVB, "2º VB");
    EXPECT_EQ(gDadosProjeto[276], "4");
    EXPECT_EQ(gDadosProjeto[274], "16");
    EXPECT_EQ(gDadosProjeto[132], "45");
    EXPECT_EQ(gPastas.gSetupJDR, (std::array<std::string, 4>{"2", "1", "2", "1"}));
    EXPECT_EQ(sLeSetupJDR(kArquivoSetupJDR5).linhaFlanco, 2);
    EXPECT_EQ(nav.ctl("frmJDR", "lblCxDados", 17).visible, true);
    EXPECT_EQ(nav.ctl("frmJDR", "cmdJDRAltera", 22).enabled, false);
    EXPECT_EQ(fPassoCalculoPar(8), 16);
    EXPECT_EQ(fPassoCalculoPar(0), 8);
    EXPECT_EQ(fPassoCalculoPar(6), 12);
}
