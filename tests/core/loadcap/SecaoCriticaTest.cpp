// The critical-section search against the step-by-step walk it replaced:
// the same step, bit for bit, over a table of pairs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <vector>

#include "core/loadcap/CapacidadeCarga.h"
#include "core/loadcap/CapacidadeEtapas.h"
#include "core/loadcap/ParExemplo.h"
#include "core/loadcap/SecaoCritica.h"
#include "core/math/Involute.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"

using namespace zarv;
using namespace zarv::loadcap;

namespace {

// The walk as the tooth-form block did it before: every step of mn * 1e-6
// from rc to the tip, the first step within the band wins.
SecaoCritica caminhadaPassoAPasso(const FiletePe& f)
{
    const double mn = f.mn;
    const float rho = f.rho;
    const double rc = f.dn / 2 - f.hcr;
    const double rn = f.dn / 2;
    const double fim = f.dan / 2;
    const double passo = mn * 1e-6;
    const float meiaEsp = f.sFn / 2;
    double r = rc;
    double phi = 0, psi = 0, q = 0, chi = 0, y = 0;
    for (long long n = 0; r <= fim && n < 200'000'000LL; ++n, r += passo) {
        // phi, psi and chi in single precision, r, q and rho P in double.
        phi = static_cast<float>(fArcCos(rc / r));
        const double tp = std::tan(phi);
        psi = static_cast<float>(f.hcr * tp / rn - tp + phi);
        if (f.hcr < 0) psi = -psi;
        q = std::sqrt(std::abs(r * r - rc * rc));
        if (q == 0) q = 1e-7;
        chi = static_cast<float>(std::atan((rc - r * r / rn) / q));
        if (f.hcr < 0) chi = -chi;
        const double sc = std::sin(chi);
        const double rhoP = std::sqrt((rho - 2 * r * sc) * rho + r * r);
        const double omega = std::atan(std::cos(chi) / (r / rho - sc)) + psi;
        const double lambda = kPi / f.zn - (f.e / rn + omega);
        y = rhoP * std::sin(lambda);
        if (std::abs(meiaEsp - static_cast<float>(y)) < 1e-4f) return {true, {r, phi, psi, q, chi, y, rhoP}};
    }
    SecaoCritica s;
    s.ponto.r = r;
    s.ponto.y = y;
    return s;
}

bool mesmosBitsSecaoCritica(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void comparaSecoes(const SecaoCritica& antiga, const SecaoCritica& nova)
{
    ASSERT_EQ(antiga.achado, nova.achado);
    EXPECT_TRUE(mesmosBitsSecaoCritica(antiga.ponto.r, nova.ponto.r)) << antiga.ponto.r << " " << nova.ponto.r;
    EXPECT_TRUE(mesmosBitsSecaoCritica(static_cast<float>(antiga.ponto.y), static_cast<float>(nova.ponto.y)));
    if (!antiga.achado) return;
    const PontoFilete& a = antiga.ponto;
    const PontoFilete& b = nova.ponto;
    for (auto [x, y] : {std::pair{a.phi, b.phi}, {a.psi, b.psi}, {a.q, b.q}, {a.chi, b.chi}, {a.y, b.y},
                        {a.rhoP, b.rhoP}})
        EXPECT_TRUE(mesmosBitsSecaoCritica(x, y)) << x << " " << y;
}

} // namespace

TEST(SecaoCritica, RadiusAfterStepsIsTheRadiusTheWalkSums)
{
    // Starts inside a binade, just below a power of two (the step changes
    // there), negative radii moving towards zero, a step lost in the rounding,
    // and a step that is an exact half of the spacing.
    struct Caso { double r0, passo; int64_t n; };
    const Caso casos[] = {
        {37.2512, 4e-6, 100000},
        {32 - 3.5e-4, 4e-6, 300},
        {64 - 1e-3, 1.37e-5, 5000},
        {-32 - 1e-4, 4e-6, 200},
        {-1e-5, 3e-6, 20},
        {40, 1e-17, 1000},
        {40, std::ldexp(3.0, -48), 1000},   // 1.5 spacings of [32, 64)
        {40 + std::ldexp(1.0, -47), std::ldexp(3.0, -48), 1000},
        {5.0, 2.5e-7, 1'000'000},
    };
    for (const Caso& c : casos) {
        double r = c.r0;
        for (int64_t i = 1; i <= c.n; ++i) {
            r += c.passo;
            if (i % 97 == 0 || i == c.n || i < 5) {
                ASSERT_TRUE(mesmosBitsSecaoCritica(r, fRaioAposPassos(c.r0, c.passo, i))) << c.r0 << " step " << i;
            }
        }
    }
}

TEST(SecaoCritica, FindsTheStepOfTheWalkOverATableOfPairs)
{
    // Spur and helical, z 6 to 200, x -0.5 to 1, tool tip radius 0.2 to 0.4 mn,
    // internal pairs (their walk fails: both must fail alike) and the example
    // pair with its complete geometry. The block runs with a search that does both and
    // compares them; the calculation goes on with the new one.
    struct Par { float z1, z2, mn; double beta; float x1, x2, rho; bool geometriaCompleta = false; };
    const Par pares[] = {
        {19, 53, 4, 12, 0.2f, -0.2f, 0.38f, true},
        {19, 53, 4, 12, 0.2f, -0.2f, 0.38f},
        {19, 53, 4, 0, 0.2f, -0.2f, 0.38f},
        {6, 40, 3, 0, 0.5f, 0, 0.25f},
        {6, 40, 3, 25, 1, -0.5f, 0.4f},
        {8, 80, 2, 15, 0.3f, 0.1f, 0.3f},
        {12, 30, 5, 0, -0.3f, 0.3f, 0.2f},
        {17, 17, 6, 20, 0, 0, 0.4f},
        {25, 101, 2.5f, 8, 0.6f, -0.5f, 0.35f},
        {40, 120, 1.5f, 30, -0.5f, 1, 0.2f},
        {60, 200, 1, 0, 1, 0.5f, 0.25f},
        {200, 200, 0.8f, 10, -0.2f, 0.8f, 0.4f},
        {20, -60, 3, 0, 0.2f, 0.2f, 0.25f},
        {24, -90, 2, 12, 0.5f, 0.4f, 0.38f},
    };
    int comparadas = 0;
    for (const Par& p : pares) {
        SCOPED_TRACE(::testing::Message() << "z " << p.z1 << "/" << p.z2 << " beta " << p.beta << " x " << p.x1
                                          << "/" << p.x2 << " rho " << p.rho);
        test::TestEnvironment env;
        test::montaParHelicoidalAco();
        test::defineGeometria(p.z1, p.z2, p.mn, 20, p.beta, p.x1, p.x2, 40);
        gPerfilRef.gRaioCrista1 = gPerfilRef.gRaioCrista2 = p.rho * p.mn;
        if (p.geometriaCompleta) {
            test::montaParComGeometria();  // the benchmark pair as the module computes it
            ASSERT_TRUE(etapaGeometria().ok);
        }
        CapacityWork w;
        w.potencia = 30;
        ASSERT_TRUE(etapaVelocidadesForcas(w).ok);
        std::vector<FiletePe> vistos;
        const CapacityStatus st = sFormaDente([&](const FiletePe& f) {
            const SecaoCritica nova = fSecaoCritica(f);
            comparaSecoes(caminhadaPassoAPasso(f), nova);
            vistos.push_back(f);
            return nova;
        });
        comparadas += static_cast<int>(vistos.size());
    }
    EXPECT_EQ(comparadas, 2 * static_cast<int>(std::size(pares)));
}
