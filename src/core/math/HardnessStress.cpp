#include "core/math/HardnessStress.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "core/numeric/NumberText.h"

namespace zarv {

using math::kNumMateriais;

namespace {

// Piecewise-linear Brinell-Vickers table: HB = slope * HV + offset on each range.
// The ranges are whole-number ranges of the argument; a value between two
// ranges (250 < x < 251, ...) takes the upper neighbour's line.
struct LinhaHBHV {
    double limite;  // upper bound of the range (argument)
    double slope;
    double offset;
};
constexpr std::array<LinhaHBHV, 6> kHBHV{{
    {250, 1.0, 0.0},
    {296, 0.949, 12.284},
    {363, 0.866, 37.571},
    {515, 0.816, 57.87},
    {717, 0.595, 176.439},
    {1152, 0.396, 328.625},
}};

// One line of a stress table: min(a * x + b, cap); a constant has a = 0.
struct Linha {
    double a;
    double b;
    double cap;
};
constexpr double kSemTeto = std::numeric_limits<double>::infinity();
constexpr Linha L(double a, double b, double cap = kSemTeto) { return {a, b, cap}; }
constexpr Linha K(double c) { return {0.0, c, kSemTeto}; }

// DIN 3990 part 5, sigma Hlim (N/mm^2): rows by material code, columns ML, MQ, ME.
constexpr std::array<std::array<Linha, 3>, kNumMateriais> kSigmaHlim{{
    {L(1, 120), L(1 + 1.0 / 18, 126 + 2.0 / 3), L(1.5, 110)},
    {L(1.4375, 130), L(1 + 5.0 / 12, 215), L(1.4, 280)},
    {L(1.4375, 130), L(1 + 5.0 / 12, 215), L(1.4, 280)},
    {L(1.45, 130), L(1.4, 150), L(1.129, 242)},
    {L(0.9, 141), L(1, 200), L(1.2, 228)},
    {L(1.3125, 108), L(1.125, 315), L(1.375, 345)},
    {L(1, 190), L(1, 200), L(1.5, 255)},
    {L(1.3125, 188), L(1.375, 355), L(1.4375, 412)},
    {K(1100), K(1270), K(1400)},
    {L(12, 394), L(10, 660), L(9.5, 800)},
    {K(1120), K(1250), L(24, 10, 1450)},
    {K(780), K(1000), L(18, 339, 1220)},
    {K(650), L(8, 440, 800), L(12, 410, 950)},
}};

// DIN 3990 part 5, sigma Flim (N/mm^2). Code 8, grade MQ goes by core class
// (kFlimCementadoMQ); its entry here is not used.
constexpr std::array<std::array<Linha, 3>, kNumMateriais> kSigmaFlim{{
    {L(5.0 / 18, 8.0 / 9 - 3), L(2.0 / 9, 16 + 2.0 / 3), L(0.25, 40)},
    {L(0.35, 75), L(0.45, 95), L(0.35, 145)},
    {L(0.35, 75), L(0.45, 95), L(0.35, 145)},
    {L(7.0 / 22, 85 + 5.0 / 11), L(0.3, 105), L(0.357, 140)},
    {L(0.35, 55), L(0.2, 98), L(0.3, 127)},
    {L(0.34375, 76), L(0.375, 155), L(0.34375, 190)},
    {L(0.4, 76), L(0.4, 86), L(0.4, 146)},
    {L(0.4, 105), L(0.375, 195), L(0.4, 220)},
    {K(310), K(0), K(550)},
    {L(5, -15), L(1.43, 290), L(6, 77)},
    {K(270), K(420), L(14, -370, 470)},
    {K(260), K(370), L(10.25, -73, 430)},
    {K(230), L(4 + 2.0 / 3, 110, 320), L(6 + 2.0 / 3, 90, 390)},
}};
constexpr std::array<double, 3> kFlimCementadoMQ{430, 460, 550};  // code 8, MQ, by core class

double avalia(const Linha& l, double x)
{
    const double v = l.a * x + l.b;
    return num::roundHalfEven(std::min(v, l.cap));  // a value equal to the cap gives the cap
}

bool dentro(int v, int n) { return v >= 0 && v < n; }

} // namespace

math::MaybeNumber fHBparaHV(double hb)
{
    for (const auto& l : kHBHV)
        if (hb <= l.limite) return (hb - l.offset) / l.slope;
    return {};
}

double fHVparaHB(double hv)
{
    for (const auto& l : kHBHV)
        if (hv <= l.limite && l.limite < 1152) return l.slope * hv + l.offset;
    return kHBHV.back().slope * hv + kHBHV.back().offset;  // every value above 717
}

math::MaybeNumber fHRCparaHB(double hrc)
{
    if (!(hrc >= 20)) return {};
    return 223 + std::pow((hrc - 20) / 0.45, 1 / 0.75);
}

double fHBparaHRC(double hb)
{
    double d = num::roundHalfEven(hb - 223);
    if (d < 0) d = 0;
    return 20 + 0.45 * std::pow(d, 0.75);
}

double fHVparaHRC(double hv) { return fHBparaHRC(fHVparaHB(hv)); }

math::MaybeNumber fHRCparaHV(double hrc)
{
    const math::MaybeNumber hb = fHRCparaHB(hrc);
    if (hb.empty) return {};
    return fHBparaHV(hb.value);
}

double fSigmaHlim(double hardness, int material, int grade, int /*coreClass*/)
{
    if (!dentro(material, kNumMateriais) || !dentro(grade, 3)) return 0;
    return avalia(kSigmaHlim[material][grade], hardness);
}

double fSigmaFlim(double hardness, int material, int grade, int coreClass)
{
    if (!dentro(material, kNumMateriais) || !dentro(grade, 3)) return 0;
    if (material == 8 && grade == 1) {
        if (!dentro(coreClass, 3)) return 0;
        return kFlimCementadoMQ[coreClass];
    }
    return avalia(kSigmaFlim[material][grade], hardness);
}

int32_t fModuloElasticidade(int material)
{
    if (material == 0) return 118000;
    if (material >= 1 && material <= 5) return 173000;
    return 206000;
}

double fQuadradoFatorElasticidade(double e1, double e2)
{
    const double nu = 1 - 0.3 * 0.3;  // 1 - Poisson's ratio squared
    return (1 / math::kPi) / (nu / e1 + nu / e2);
}

} // namespace zarv
