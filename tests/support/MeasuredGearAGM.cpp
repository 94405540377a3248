#include "support/MeasuredGearAGM.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <random>
#include <string>

#include "core/analysis/AnalysisInputs.h"
#include "core/analysis/AnalysisTable.h"
#include "core/math/ModuleSeries.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "core/workflow/ProvisionalState.h"

namespace zarv::test::roteiros::agm {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The pressure angles of the analysis's table up to 30 degrees (the spans'
// dialog bounds the module between 14.5 and 30 degrees), degrees.
constexpr std::array<double, 13> kAngulos{14.5, 15, 16, 16.5, 17, 17.5, 18, 18.5, 20, 22.5, 25, 27.5, 30};
// Standard diametral pitches the search's grid holds, 1/in.
constexpr std::array<double, 14> kPassos{2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 16, 18, 20};

std::optional<Engrenagem> tEngrenagem;
std::optional<double> tJogo;

double inv(double a) { return std::tan(a) - a; }

// The angle whose involute function is v (Newton, bounded).
double invInversa(double v)
{
    double a = std::cbrt(3 * v);
    for (int i = 0; i < 60; ++i) {
        const double t = std::tan(a);
        const double passo = (t - a - v) / (t * t);
        a = std::clamp(a - passo, 1e-6, kPi / 2 - 1e-6);
        if (std::fabs(passo) < 1e-15)
            break;
    }
    return a;
}

uint64_t bits(double v)
{
    uint64_t b = 0;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

// A seed from what was typed before the gear is drawn (a replay of the same
// values draws the same gear).
uint64_t semente(std::initializer_list<double> valores)
{
    uint64_t h = 1469598103934665603ull;
    for (double v : valores)
        h = (h ^ bits(v)) * 1099511628211ull;
    return h;
}

bool par() { return gOpcoes.gOpcaoAGM != 0; }

int dentes(const Engrenagem& e, int roda) { return roda == 0 ? e.z1 : e.z2; }
double desloc(const Engrenagem& e, int roda) { return roda == 0 ? e.x1 : e.x2; }
double alfaT(const Engrenagem& e) { return std::atan(std::tan(e.alfa) / std::cos(e.beta)); }
double diametro(const Engrenagem& e, int roda) { return dentes(e, roda) * e.mn / std::cos(e.beta); }

double centroDe(const Engrenagem& e)
{
    const double at = alfaT(e);
    const double a0 = (diametro(e, 0) + diametro(e, 1)) / 2;
    const double awt = invInversa(inv(at) + 2 * std::tan(e.alfa) * (e.x1 + e.x2) / (e.z1 + e.z2));
    return a0 * std::cos(at) / std::cos(awt);
}

double cabeca(const Engrenagem& e, int roda)
{
    return diametro(e, roda) + 2 * e.mn * (1 + desloc(e, roda) - e.ks);
}

// The normal arc thickness at the reference circle, thinned by half the
// normal backlash (jn).
double espessura(const Engrenagem& e, int roda, double jn)
{
    return e.mn * (kPi / 2 + 2 * desloc(e, roda) * std::tan(e.alfa)) - jn / 2;
}

// The normal arc thickness at the tip, without chamfer.
double espessuraNaPonta(const Engrenagem& e, int roda, double jn)
{
    const double d = diametro(e, roda), da = cabeca(e, roda), at = alfaT(e);
    const double db = d * std::cos(at);
    if (!(da > db))
        return 0;
    const double st = espessura(e, roda, jn) / std::cos(e.beta);
    const double aat = std::acos(db / da);
    const double sat = da * (st / d + inv(at) - inv(aat));
    const double betaA = std::atan(std::tan(e.beta) * da / d);
    return sat * std::cos(betaA);
}

// A dimension across the gear: the diameter itself for an even number of
// teeth, the chord over two opposite teeth for an odd one.
double atraves(double diam, int z) { return z % 2 == 0 ? diam : diam * std::cos(kPi / (2.0 * z)); }

double jn() { return jogo() * std::cos(static_cast<double>(gGeo.gAnguloHelice)); }

Engrenagem sorteia()
{
    const auto& g = gGeo;
    const double betaH = g.gAnguloHelice;
    std::mt19937_64 rng(semente({static_cast<double>(g.gNumDentes1), static_cast<double>(g.gNumDentes2), betaH,
                                 static_cast<double>(gOpcoes.gOpcaoAGM), static_cast<double>(g.gSistemaAGM)}));
    auto u = [&](double de, double ate) { return std::uniform_real_distribution<double>(de, ate)(rng); };
    auto umDe = [&](const auto& lista) {
        return lista[std::uniform_int_distribution<std::size_t>(0, std::size(lista) - 1)(rng)];
    };
    Engrenagem e;
    e.z1 = static_cast<int>(std::lround(g.gNumDentes1));
    e.z2 = par() ? static_cast<int>(std::lround(g.gNumDentes2)) : 0;
    e.alfa = (u(0, 1) < 0.75 ? 20.0 : umDe(kAngulos)) * kPi / 180;  // most gears are cut at 20 degrees
    if (g.gSistemaAGM != 0) {
        e.mn = 25.4 / umDe(kPassos);
    } else {
        std::vector<double> modulos;
        for (float m : math::kModulosNormalizados)
            if (m >= 0.6f && m <= 7.0f)  // on the search's grid (above 7.5 it holds 8.05, 8.55 ...)
                modulos.push_back(m);
        e.mn = umDe(modulos);
    }
    e.fDh = betaH != 0 ? u(0.96, 1.04) : 1.0;
    e.beta = std::atan(std::tan(betaH) / e.fDh);
    // The shifts: above undercut, with a tip of a quarter module at least
    // (fewer shifted up where the tip would be pointed).
    auto minimo = [&](int z) {
        const double zn = z / std::pow(std::cos(e.beta), 3);
        return std::clamp(1 - zn * std::pow(std::sin(e.alfa), 2) / 2, -0.5, 0.6);
    };
    for (int tentativa = 0; tentativa < 50; ++tentativa) {
        e.x1 = u(minimo(e.z1), 0.8);
        e.x2 = par() ? u(minimo(e.z2), 0.8) : 0.0;
        e.ks = 0;
        if (par())
            e.ks = std::max(0.0, e.x1 + e.x2 - (centroDe(e) - (diametro(e, 0) + diametro(e, 1)) / 2) / e.mn);
        bool pontas = espessuraNaPonta(e, 0, 0) >= 0.3 * e.mn;
        if (par())
            pontas = pontas && espessuraNaPonta(e, 1, 0) >= 0.3 * e.mn;
        if (pontas)
            break;
        e.x1 = e.x2 = e.ks = 0;
    }
    e.chanfro[0] = u(0.7, 1.0);
    e.chanfro[1] = u(0.7, 1.0);
    return e;
}

} // namespace

void esquece()
{
    tEngrenagem.reset();
    tJogo.reset();
}

const Engrenagem& engrenagem()
{
    if (!tEngrenagem)
        tEngrenagem = sorteia();
    return *tEngrenagem;
}

double distanciaCentros() { return centroDe(engrenagem()); }

double diametroHelice() { return engrenagem().fDh * diametro(engrenagem(), 0); }

int dentesMedidos()
{
    // The span touching the flanks near the circle of diameter d + 2 x mn.
    const Engrenagem& e = engrenagem();
    const double at = alfaT(e), d = diametro(e, 0);
    const double dm = d + 2 * e.x1 * e.mn;
    const double am = std::acos(std::min(1.0, d * std::cos(at) / dm));
    const double k = e.z1 / kPi * (std::tan(am) - inv(at)) - 2 * e.x1 * std::tan(e.alfa) / kPi + 0.5;
    return std::max(3, static_cast<int>(std::lround(k)));
}

double vao(int n)
{
    const Engrenagem& e = engrenagem();
    return std::cos(e.alfa) * (espessura(e, 0, jn()) + e.mn * (e.z1 * inv(alfaT(e)) + (n - 1) * kPi));
}

double jogo()
{
    if (!par())
        return 0;
    if (!tJogo) {
        const auto& g = gGeo;
        std::mt19937_64 rng(semente({static_cast<double>(g.gKMedido), static_cast<double>(g.gLargura1),
                                     static_cast<double>(g.gDistCentros)}));
        const analysis::LimitesJogo l = dialogs::provisional([] { return analysis::fLimitesJogoMedido(); });
        const double inf = num::parseNumber(num::formatMask(l.inferior, "#0.000"));
        const double sup = num::parseNumber(num::formatMask(l.superior, "#0.000"));
        double j = 0;
        switch (std::uniform_int_distribution<int>(0, 3)(rng)) {
        case 0: j = inf; break;
        case 1: j = sup; break;
        case 2: j = l.sugestao; break;
        default: j = std::uniform_real_distribution<double>(inf, sup)(rng); break;
        }
        tJogo = std::round(j * 1000) / 1000;
    }
    return *tJogo;
}

double cristas(int roda) { return atraves(cabeca(engrenagem(), roda), dentes(engrenagem(), roda)); }

double espessuraCabeca(int roda)
{
    const Engrenagem& e = engrenagem();
    const double da = cabeca(e, roda);
    const double s = espessuraNaPonta(e, roda, jn());
    return da * std::sin(s / da) * e.chanfro[roda];
}

double raizes(int roda)
{
    const Engrenagem& e = engrenagem();
    return atraves(diametro(e, roda) - 2 * e.mn * (1.25 - desloc(e, roda)), dentes(e, roda));
}

} // namespace zarv::test::roteiros::agm
