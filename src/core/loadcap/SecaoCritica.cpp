#include "core/loadcap/SecaoCritica.h"

#include <algorithm>
#include <cmath>

#include "core/loadcap/CapacidadeEtapas.h"
#include "core/math/Involute.h"

namespace zarv::loadcap {

PontoFilete fPontoFilete(const FiletePe& f, double r)
{
    const double rc = f.dn / 2 - f.hcr;
    const double rn = f.dn / 2;
    const double rho = f.rho;
    PontoFilete p;
    p.r = r;
    // The roll angle, the polar angle and the normal's inclination are single
    // precision (the program-wide working values that hold them); the radius
    // r, the root q and the point's radius are double.
    p.phi = static_cast<float>(fArcCos(rc / r));
    const double tp = std::tan(p.phi);
    p.psi = static_cast<float>(f.hcr * tp / rn - tp + p.phi);
    if (f.hcr < 0) p.psi = -p.psi;
    p.q = std::sqrt(std::abs(r * r - rc * rc));
    if (p.q == 0) p.q = 1e-7;
    p.chi = static_cast<float>(std::atan((rc - r * r / rn) / p.q));
    if (f.hcr < 0) p.chi = -p.chi;
    const double sc = std::sin(p.chi);
    p.rhoP = std::sqrt((rho - 2 * r * sc) * rho + r * r);
    const double omega = std::atan(std::cos(p.chi) / (r / rho - sc)) + p.psi;
    const double lambda = kPi / f.zn - (f.e / rn + omega);
    p.y = p.rhoP * std::sin(lambda);
    return p;
}

bool fNaSecao(const FiletePe& f, const PontoFilete& p)
{
    const float meiaEsp = f.sFn / 2;
    return std::abs(meiaEsp - static_cast<float>(p.y)) < 1e-4f;
}

double fRaioAposPassos(double r, double passo, int64_t n)
{
    while (n > 0) {
        const double um = r + passo;
        if (!std::isfinite(um) || !(passo > 0)) return um;  // no walk to follow
        if (um == r) return r;                              // the step is lost in the rounding
        // Within one binade of r (spacing u) a step adds passo rounded to a
        // multiple of u, the same amount every time, as long as the sum stays
        // clear of the binade's ends. When passo / u is a half, the tie goes to
        // the even multiple: the amount is the same from an even r / u on.
        if (r != 0) {
            const double b = std::ldexp(1.0, std::ilogb(r));
            const double u = std::ldexp(b, -52);
            const double q = passo / u;
            if (q - std::floor(q) != 0.5 || std::fmod(r / u, 2) == 0) {
                const double d = um - r;
                const double ultimo = (r > 0 ? 2 * b - u : -b - u) - passo;  // the last r of the binade's rule
                const double k = std::floor((ultimo - r) / d) - 1;
                if (k >= 1) {
                    const int64_t passos = k < static_cast<double>(n) ? static_cast<int64_t>(k) : n;
                    r += static_cast<double>(passos) * d;
                    n -= passos;
                    continue;
                }
            }
        }
        r = um;
        --n;
    }
    return r;
}

namespace {

// Which side of the band around sFn / 2 a point lies on (0: not a number).
int lado(const FiletePe& f, const PontoFilete& p)
{
    const float dif = f.sFn / 2 - static_cast<float>(p.y);
    return dif > 0 ? 1 : dif < 0 ? -1 : 0;
}

// Coarse intervals over the whole walk: the half thickness is smooth along
// the fillet and monotonic within such an interval, so the band cannot be
// entered and left between two coarse points unseen.
constexpr int64_t kIntervalos = 64;

} // namespace

SecaoCritica fSecaoCritica(const FiletePe& f)
{
    const double rc = f.dn / 2 - f.hcr;
    const double fim = f.dan / 2;
    const double passo = f.mn * 1e-6;
    SecaoCritica s;
    s.ponto.r = rc;
    if (!(passo > 0) || !std::isfinite(passo)) return s;

    // The number of steps of the walk: those whose radius stays within the tip.
    auto raio = [&](int64_t n) { return fRaioAposPassos(rc, passo, n); };
    int64_t total = 0;
    if (!(rc <= fim)) total = 0;
    else if (raio(kMaxPassosSecao - 1) <= fim) total = kMaxPassosSecao;
    else {
        int64_t dentro = 0, fora = kMaxPassosSecao - 1;  // raio(dentro) <= fim < raio(fora)
        while (fora - dentro > 1) {
            const int64_t meio = dentro + (fora - dentro) / 2;
            (raio(meio) <= fim ? dentro : fora) = meio;
        }
        total = fora;
    }

    auto ponto = [&](int64_t n) { return fPontoFilete(f, raio(n)); };
    if (total > 0) {
        int64_t a = 0;
        PontoFilete pa = ponto(0);
        if (fNaSecao(f, pa)) return {true, pa};
        const int64_t largura = std::max<int64_t>(1, total / kIntervalos);
        while (a < total - 1) {
            const int64_t b = std::min(total - 1, a + largura);
            const PontoFilete pb = ponto(b);
            const int ladoA = lado(f, pa);
            if (fNaSecao(f, pb) || lado(f, pb) != ladoA) {
                // The first step in (a, b] within the band or past it.
                int64_t antes = a, depois = b;
                PontoFilete pd = pb;
                while (depois - antes > 1) {
                    const int64_t meio = antes + (depois - antes) / 2;
                    const PontoFilete pm = ponto(meio);
                    if (fNaSecao(f, pm) || lado(f, pm) != ladoA) {
                        depois = meio;
                        pd = pm;
                    } else
                        antes = meio;
                }
                if (fNaSecao(f, pd)) return {true, pd};
                // Past the band in one step: the walk goes on from there.
                a = depois;
                pa = pd;
                continue;
            }
            a = b;
            pa = pb;
        }
        s.ponto = ponto(total - 1);
    }
    // Not found: the radius where the walk stopped, with its last point's y.
    s.ponto.r = raio(total);
    return s;
}

} // namespace zarv::loadcap
