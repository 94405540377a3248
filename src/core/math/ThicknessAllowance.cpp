/*
 * Looks up upper thickness allowances and tolerances by series and diameter class, and derives the
 * tooth thicknesses that follow from them. A diameter is first turned into a class by
 * fClasseDiametroAfast; the class then picks an entry from a series row by way of an exponential
 * formula. The allowance functions beginning with f return their result, while those beginning
 * with s put it into gDadosTol, where the next lookup overwrites it. sCalculaEspessuraMaxMin goes
 * the other way and recovers allowance and tolerance from thicknesses already stored in gGeo.
 */
#include "core/math/ThicknessAllowance.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "core/math/Involute.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"

namespace zarv {

namespace {

// DIN 3967 upper allowances, um, with the constants of the series formula
// C * e^(k * class); classes 0 (d < 10) to 10 (6300 < d <= 10000 mm).
struct AllowanceSeries {
    double c;
    double k;
    std::array<float, 11> valores;
};

// Rows stand in the order of kSeriesAfastamento, so the series index is the row index. Series "h"
// (10) has no row and must be turned away before indexing.
constexpr std::array<AllowanceSeries, 10> kSeries{{
    {99.93280886, 0.30012994, {100, 135, 180, 250, 330, 450, 600, 820, 1100, 1500, 2000}},  // a
    {82.87790425, 0.30017868, {85, 110, 150, 200, 280, 370, 500, 680, 920, 1250, 1650}},    // ab
    {69.98796907, 0.29720921, {70, 95, 125, 170, 230, 310, 420, 560, 760, 1020, 1350}},     // b
    {57.18055947, 0.2989763, {58, 75, 105, 140, 190, 260, 340, 460, 620, 840, 1150}},       // bc
    {47.5051909, 0.29893258, {48, 65, 85, 115, 155, 210, 290, 390, 520, 700, 940}},         // c
    {39.46504092, 0.2985101, {40, 54, 70, 95, 130, 175, 240, 320, 430, 580, 780}},          // cd
    {32.98875028, 0.29808268, {33, 44, 60, 80, 110, 145, 200, 270, 360, 480, 640}},         // d
    {22.20902882, 0.30093953, {22, 30, 40, 56, 75, 100, 135, 180, 250, 330, 450}},          // e
    {10.34414054, 0.30194734, {10, 14, 19, 26, 35, 48, 64, 85, 115, 155, 210}},             // f
    {5.01518792, 0.29976972, {5, 7, 9, 12, 17, 22, 30, 41, 56, 75, 100}},                   // g
}};

// Upper bounds of the diameter classes 1 to 10 (each bound included).
constexpr std::array<double, 10> kLimitesClasse{50, 125, 280, 560, 1000, 1600, 2500, 4000, 6300, 10000};

} // namespace

int16_t fClasseDiametroAfast(double d)
{
    if (!(d >= 10))
        return 0;  // below 10 mm (and a diameter that is not a number)
    // The first bound not below d decides: 50 gives class 1, 50.1 gives class 2.
    for (int i = 0; i < 10; ++i)
        if (d <= kLimitesClasse[static_cast<std::size_t>(i)])
            return static_cast<int16_t>(i + 1);
    return 10;  // beyond the table: its last class
}

void sAfastamentoSuperior(int16_t serie, double diametro)
{
    sAfastamentoSuperiorClasse(serie, fClasseDiametroAfast(diametro));
}

void sAfastamentoSuperiorClasse(int16_t serie, int16_t classe)
{
    const AfastamentoSuperior a = fAfastamentoSuperiorClasse(serie, classe);
    gDadosTol.gAfastamentoSup = a.superior;
    if (a.tabela) gDadosTol.gAfastTabela = *a.tabela;
}

AfastamentoSuperior fAfastamentoSuperior(int16_t serie, double diametro)
{
    return fAfastamentoSuperiorClasse(serie, fClasseDiametroAfast(diametro));
}

AfastamentoSuperior fAfastamentoSuperiorClasse(int16_t serie, int16_t classe)
{
    AfastamentoSuperior a;
    // Also guards the index into kSeries; the untouched result is allowance 0 with no formula
    // value.
    if (serie < 0 || serie > 9)
        return a;
    const auto& s = kSeries[static_cast<std::size_t>(serie)];
    const int x = classe < 0 ? 0 : (classe > 11 ? 11 : classe);  // 11: the formula walks to the last entry
    const double tabela = s.c * std::exp(s.k * x);
    a.tabela = tabela;
    // Walk the row while the distance to the formula value does not grow.
    double distancia = -1;
    // Rows ascend, so the first growth in distance ends the search, and a tie moves on to the
    // larger entry. Series 0 at class 1 gives about 134.9: the distances are 34.9 to 100, 0.1 to
    // 135 and 45.1 to 180, so 135 is kept.
    for (float v : s.valores) {
        const double dv = std::fabs(v - tabela);
        if (distancia >= 0 && dv > distancia)
            break;
        a.superior = v;
        distancia = dv;
    }
    return a;
}

int16_t fSeriePadraoModulo()
{
    if (gModulo == "jdr" && gDadosJogo.gTipoTrem == 6)
        return 10;
    const float mn = gGeo.gModuloNormal;
    if (mn <= 2.5f) return 7;
    if (mn <= 4) return 6;
    if (mn <= 6) return 5;
    if (mn <= 10) return 4;
    if (mn <= 16) return 3;
    if (mn <= 33) return 2;
    if (mn <= 40) return 1;
    return 0;
}

float sEspessurasDaAltura()
{
    auto& g = gGeo;
    auto& tol = gDadosTol;
    const float mn = g.gModuloNormal;
    const double beta = g.gAnguloHelice;
    const double tanA = std::tan(g.gAnguloPressao);
    const int16_t serie = fSeriePadraoModulo();
    sAfastamentoSuperior(serie, g.gNumDentes1 * mn / std::cos(beta));
    // Saved now because the lookup for wheel 2 overwrites gAfastamentoSup.
    const float afastamento1 = tol.gAfastamentoSup;
    g.gEspessuraTeorica1 = static_cast<float>((2 * g.gDesloc1 * tanA + math::kPi / 2) * mn);
    // Micrometres become millimetres here. With mn = 2, 20 teeth, no shift and no helix, series
    // "e" at 40 mm gives 30 um, so 3.1416 becomes 3.1116.
    g.gEspessura1 = static_cast<float>(g.gEspessuraTeorica1 - tol.gAfastamentoSup / 1000.0);
    sAfastamentoSuperior(serie, g.gNumDentes2 * mn / std::cos(beta));
    g.gEspessuraTeorica2 = static_cast<float>((2 * g.gDesloc2 * tanA + math::kPi / 2) * mn);
    g.gEspessura2 = static_cast<float>(g.gEspessuraTeorica2 - tol.gAfastamentoSup / 1000.0);
    return afastamento1;
}


std::optional<int16_t> fTolEspessuraClasse(int a, int16_t serie)
{
    static constexpr int16_t kLinhaFixa[10] = {3, 5, 8, 12, 20, 30, 50, 80, 130, 200};
    if (a <= 1) {
        if (serie >= 0 && serie <= 9)
            return kLinhaFixa[serie];
        return std::nullopt;
    }
    // Class 2 with series 0 gives about 4.62, rounded to 5, which is itself a standard value; a
    // rounded 7 lies midway between 6 and 8 and takes 8.
    const double v = 1.7945 * std::exp(0.242 * a) * std::exp(0.4615 * (serie + 1));
    const double b = num::roundHalfEven(v);
    // Walk the standard values while the distance does not grow (ties to the larger).
    double distancia = -1;
    int16_t escolhido = kTolEspessuraPadrao[0];
    for (int16_t t : kTolEspessuraPadrao) {
        const double d = std::fabs(t - b);
        if (distancia >= 0 && d > distancia)
            break;
        escolhido = t;
        distancia = d;
    }
    return escolhido;
}

void sTolEspessura(int16_t& resultado, double diametro, int16_t serie)
{
    // Class number 1 (d < 10) to 11, from the allowance classes 0 to 10.
    int a = 0;
    if (gModulo == "Espes") {
        // The range's number, 0 to 10 (whole part; anything else the nearest end).
        const double faixa = diametro;
        // Clamping comes first, so 3.7 becomes range 3 and class 4, and 12 becomes range 10 and
        // class 11.
        a = num::wholeInRange<int>(std::clamp(faixa, 0.0, 10.0), 0, 10, num::Rounding::TowardZero).value_or(0) + 1;
    } else {
        a = fClasseDiametroAfast(diametro) + 1;
    }
    // Without a value the caller's variable keeps what it held, so it must be preset where the
    // series may be out of range.
    if (const auto t = fTolEspessuraClasse(a, serie))
        resultado = *t;
}

// The maximum and minimum thickness must already be in gGeo. A theoretical 3.1416 with maximum
// 3.1116 and minimum 3.08 gives allowance 30 and tolerance 31.6, rounded to 32.
void sCalculaEspessuraMaxMin()
{
    const bool roda2 = gModulo == "Jogo" && gEstado.gRodaMaxMin == 2;
    const double x = roda2 ? gGeo.gDesloc2 : gGeo.gDesloc1;
    const double sn = roda2 ? gGeo.gEspessura2 : gGeo.gEspessura1;
    const double snMin = roda2 ? gGeo.gEspessuraMin2 : gGeo.gEspessuraMin1;
    const float teorica = static_cast<float>(
        (2 * x * std::tan(static_cast<double>(gGeo.gAnguloPressao)) + 3.141592654 / 2) * gGeo.gModuloNormal);
    const double afast = (static_cast<double>(teorica) - sn) * 1000;
    const int16_t tol = num::toInt16(num::roundHalfEven((sn - snMin) * 1000));
    if (roda2) {
        gGeo.gEspessuraTeorica2 = teorica;
        gGeo.gAfastamento2 = static_cast<float>(num::roundHalfEven(afast));
        gDadosTol.gTolEspessura[1] = tol;
    } else {
        gGeo.gEspessuraTeorica1 = teorica;
        gGeo.gAfastamento1 = static_cast<float>(num::roundHalfEven(afast > 0 ? afast : 0));
        gDadosTol.gTolEspessura[0] = tol;
    }
}

} // namespace zarv
