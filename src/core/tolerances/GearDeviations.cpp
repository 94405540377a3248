/*
 * Computes the tooth deviations of indices 0 to 16, in mm, for one or both wheels at a given
 * quality. sCalculaDesvio replaces module, diameter and face width by class values, evaluates a
 * quality 5 formula in micrometres, scales it to the grade and stores the result in gDadosTol as a
 * float. Indices 2 and 4 read stored results, so 0, 1 and 3 must be calculated before them.
 * Indices 13 to 16 treat both wheels in one routine, and each call ends by refreshing the base
 * copies of those four.
 */
#include "core/tolerances/GearDeviations.h"

#include <cmath>
#include <string>

#include "core/math/ToleranceSeries.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"

namespace zarv {

namespace {


const double kPiExato = 4 * std::atan(1.0);

// Quality steps: factor per grade below 5, the first grade above 5 and the upper grades.
struct Passos {
    double abaixo;   // division per grade below quality 5
    bool porGrau;    // A and D: one factor per grade (f(k))
    double ate9;     // A, D: factor for grades 6..9
    double acima9;   // A, D: factor for grades 10 and up; B, C: upper factor
    double primeiro; // B, C: factor of quality 6
};

// Takes v in micrometres at quality 5 and leaves it in mm at quality q. The value is rounded
// before each factor, so the chain differs from a single multiplication by a power; keep it as a
// loop.
void escalona(double& v, int q, const Passos& p)
{
    if (q == 5) {
        v = fArredSerieTol(v);
    } else if (q < 5) {
        // One division per grade below 5: quality 3 divides twice.
        for (int k = 4; k >= q; --k) v = fArredSerieTol(v) / p.abaixo;
    } else if (p.porGrau) {
        // Quality 11 takes the factor ate9 four times, for grades 6 to 9, and acima9 twice, for 10
        // and 11.
        for (int k = 6; k <= q; ++k) v = fArredSerieTol(v) * (k <= 9 ? p.ate9 : p.acima9);
    } else if (q == 6) {
        // This factor serves quality 6 alone. Quality 7 starts again from the quality 5 value with
        // two factors of 1.4 and does not build on grade 6.
        v = fArredSerieTol(v) * p.primeiro;
    } else if (q <= 8) {
        for (int k = 0; k < q - 5; ++k) v = fArredSerieTol(v) * 1.4;
    } else {
        // Quality 10 takes three factors of 1.4, up to grade 8, then two of acima9.
        for (int k = 0; k < 3; ++k) v = fArredSerieTol(v) * 1.4;
        for (int k = 0; k < q - 8; ++k) v = fArredSerieTol(v) * p.acima9;
    }
    v = fArredSerieTol(v) / 1000;
}

// The size-class values of one wheel.
struct Roda {
    double m;  // module class
    double D;  // diameter class
    double B;  // face-width class
    double L;  // arc of one eighth of the teeth, mm
    double z;  // number of teeth
};

double arcoOitavo(double d, double z)
{
    // Without teeth the arc is 0, which avoids the division below. The eighth is rounded to whole
    // teeth, halves going to the even number: 20 teeth give 2.5, hence 2, and at a diameter of 100
    // mm the arc is 31.416 mm.
    if (z == 0) return 0;
    const double k = num::roundHalfEven(z / 8);
    return kPiExato * d * k / z;
}

// The scaling routines change their argument in place; working on a copy lets them be used inside
// an expression.
double escalado(double v, void (*rotina)(double&, int), int q)
{
    rotina(v, q);
    return v;
}

double ffQ5(double m) { return 1.5 + (m + 9 * std::sqrt(m)) / 4; }
double fHaQ5(double m) { return 2.5 + (m + 3 * std::sqrt(m)) / 4; }
double fpQ5(double m, double D) { return 4 + 0.315 * (m + std::sqrt(D) / 4); }
double FpQ5(double D, double z) { return 7.25 * std::cbrt(D) / std::pow(z, 1.0 / 7); }

// Ff from the scaled ff and fH alpha (mm).
double totalPerfil(double ff, double fHa)
{
    // The inputs are in mm, but the rounding expects micrometres: 0.006 and 0.008 reach it as 10,
    // and the result is divided back to mm.
    return fArredSerieTol(1000 * std::sqrt(ff * ff + fHa * fHa)) / 1000;
}

// Index 0..12 of one wheel. `atual` holds the wheel's stored results (read by 2 and 4).
double desvioRoda(int i, const Roda& r, int q, float r0, float r1, float r3)
{
    // r0, r1 and r3 are the wheel's stored results of indices 0, 1 and 3. Index 2 combines the
    // first two and index 4 repeats the third, so stale values there would pass straight into
    // them.
    const double m = r.m, D = r.D, B = r.B;
    switch (i) {
    case 0: return escalado(ffQ5(m), sEscalonaQualidadeA, q);
    case 1: return escalado(fHaQ5(m), sEscalonaQualidadeA, q);
    case 2: return totalPerfil(r0, r1);
    case 3: return escalado(fpQ5(m, D), sEscalonaQualidadeA, q);
    case 4: return r3;
    case 5: return escalado(5 + 0.4 * (m + std::sqrt(D) / 4), sEscalonaQualidadeA, q);
    case 6: return escalado(FpQ5(D, r.z), sEscalonaQualidadeA, q);
    case 7: return escalado(6.25 * std::pow(m / D, 1.0 / 7) * std::cbrt(r.L), sEscalonaQualidadeA, q);
    case 8: return escalado(std::pow(D, 0.25) * (1.2 * std::log(m) + 2.3) + 2.18 * std::sqrt(m) + 1.68,
                            sEscalonaQualidadeD, q);
    case 9: return escalado(std::pow(D, 0.25) * (0.7 * std::log(m) + 1.33) + 1.28 * std::sqrt(m) + 1,
                            sEscalonaQualidadeD, q);
    case 10: return escalado(0.8 * std::sqrt(B) + 4, sEscalonaQualidadeB, q);
    case 11: return escalado(4.16 * std::pow(B, 0.14), sEscalonaQualidadeC, q);
    case 12: {
        // Both parts are calculated afresh, so index 12 does not depend on 10 and 11 having run.
        // The casts to float give the same precision as the stored results. The form deviation is
        // what remains of the total after the angular part: 0.010 and 0.006 leave 0.008. The total
        // must not be below the angular part, or the root is undefined.
        const double Fb = static_cast<float>(escalado(0.8 * std::sqrt(B) + 4, sEscalonaQualidadeB, q));
        const double fHb = static_cast<float>(escalado(4.16 * std::pow(B, 0.14), sEscalonaQualidadeC, q));
        return fArredSerieTol(1000 * std::sqrt(Fb * Fb - fHb * fHb)) / 1000;
    }
    default: return 0;
    }
}

// The result members of indices 0..12, wheel 1 and wheel 2.
using Membro = float DadosTolerancia::*;
// The position in this table is the deviation index, and kRoda2 must keep the same order:
// calculaRoda writes through it and also reads entries 0, 1 and 3 as inputs.
constexpr Membro kRoda1[13] = {
    &DadosTolerancia::gDesvioFormaPerfil1, &DadosTolerancia::gDesvioAngularPerfil1, &DadosTolerancia::gFf1,
    &DadosTolerancia::gFp1, &DadosTolerancia::gFpe1, &DadosTolerancia::gFu1, &DadosTolerancia::gErroPassoTotal1,
    &DadosTolerancia::gDesvioPassoOitavo1, &DadosTolerancia::gFr1, &DadosTolerancia::gDesvioQualidade1,
    &DadosTolerancia::gDesvioTotalFlanco1, &DadosTolerancia::gDesvioAngularFlanco1,
    &DadosTolerancia::gDesvioFormaFlanco1};
constexpr Membro kRoda2[13] = {
    &DadosTolerancia::gDesvioFormaPerfil2, &DadosTolerancia::gDesvioAngularPerfil2, &DadosTolerancia::gFf2,
    &DadosTolerancia::gFp2, &DadosTolerancia::gFpe2, &DadosTolerancia::gFu2, &DadosTolerancia::gErroPassoTotal2,
    &DadosTolerancia::gDesvioPassoOitavo2, &DadosTolerancia::gFr2, &DadosTolerancia::gDesvioQualidade2,
    &DadosTolerancia::gDesvioTotalFlanco2, &DadosTolerancia::gDesvioAngularFlanco2,
    &DadosTolerancia::gDesvioFormaFlanco2};

void calculaRoda(int indice, const Roda& r, int q, const Membro (&membros)[13])
{
    auto& t = gDadosTol;
    const float valor = static_cast<float>(
        desvioRoda(indice, r, q, t.*membros[0], t.*membros[1], t.*membros[3]));
    t.*membros[indice] = valor;
}

// False where one wheel is analysed; wheel 2's classes and its results of indices 0 to 12 and 15
// then keep their former values.
bool rodaDoisCalculada()
{
    return !(gModulo == "tol" || (gModulo == "agm" && gOpcoes.gOpcaoAGM == 0));
}

bool pinhaoCremalheira() { return gModulo == "jdr" && gDadosJogo.gTipoTrem == 6; }

} // namespace

// Upper limits belong to their range: a module of 2 gives 1.4 and one of 4 gives 5. Above 70 the
// argument is left as it came, so the caller must set it beforehand.
void sClasseModulo(double& classe)
{
    const double mn = gGeo.gModuloNormal;
    struct Faixa { double ate; double classe; };
    static constexpr Faixa kFaixas[] = {{2, 1.4},  {3.55, 2.5}, {6, 5},    {10, 8},
                                        {16, 12.5}, {25, 20},   {40, 31.5}, {70, 50}};
    for (const auto& f : kFaixas)
        if (mn <= f.ate) {
            classe = f.classe;
            return;
        }
}

// Unlike the module class, this one assigns a value for any diameter. 49.9 gives 22.4, 50 and 125
// both give 80, and anything above 6300 gives 8000.
void sClasseDiametro(double d, double& classe)
{
    if (d < 50) {  // the first range excludes 50
        classe = 22.4;
        return;
    }
    struct Faixa { double ate; double classe; };
    static constexpr Faixa kFaixas[] = {{125, 80},   {280, 180},   {560, 400},   {1000, 710}, {1600, 1250},
                                        {2500, 2000}, {4000, 3150}, {6300, 5000}};
    for (const auto& f : kFaixas)
        if (d <= f.ate) {
            classe = f.classe;
            return;
        }
    classe = 8000;
}

// The limits are inclusive: a width of 20 gives 10, one of 20.5 gives 30, and beyond 160 the class
// stays at 210.
double fClasseLargura(double b)
{
    if (b <= 20) return 10;
    if (b <= 40) return 30;
    if (b <= 100) return 70;
    if (b <= 160) return 130;
    return 210;
}

// A serves the profile and pitch deviations, B the total and C the angular flank deviation, and D
// indices 8, 9, 13 and 14. A zero in these lists marks a field that the chosen branch of escalona
// does not read.
void sEscalonaQualidadeA(double& v, int q) { escalona(v, q, {1.4, true, 1.4, 1.6, 0}); }
void sEscalonaQualidadeB(double& v, int q) { escalona(v, q, {1.25, false, 0, 1.6, 1.25}); }
void sEscalonaQualidadeC(double& v, int q) { escalona(v, q, {1.32, false, 0, 1.55, 1.32}); }
void sEscalonaQualidadeD(double& v, int q) { escalona(v, q, {1.4, true, 1.4, 1.4, 0}); }

// Expects class values, not the wheel's real dimensions, and a positive module because of the
// logarithm. Both results are written whether or not a second wheel is analysed.
void sTolDesvio13(double m, double d1, double d2, int q, float& r1, float& r2)
{
    auto f = [&](double D) {
        return static_cast<float>(escalado(
            2.57 * std::sqrt(m) + 2 + (0.432 * std::log(m) + 3.12) * std::pow(D, 0.25), sEscalonaQualidadeD, q));
    };
    r1 = f(d1);
    r2 = f(d2);
}

void sTolDesvio14(double m, double d1, double d2, int q, float& r1, float& r2)
{
    auto f = [&](double D) {
        return static_cast<float>(
            escalado(1.8 * std::sqrt(m) + 1.6 * std::pow(D, 0.25) - 1, sEscalonaQualidadeD, q));
    };
    r1 = f(d1);
    r2 = f(d2);
}

namespace {
// Calculates the total profile deviation from the module class and the quality, so indices 15 and
// 16 do not need index 2 to have run. Rounding to float at each stage matches the precision of the
// stored values.
double totalPerfilEscalado(double m, int q)
{
    const double ff = static_cast<float>(escalado(ffQ5(m), sEscalonaQualidadeA, q));
    const double fHa = static_cast<float>(escalado(fHaQ5(m), sEscalonaQualidadeA, q));
    return static_cast<float>(totalPerfil(ff, fHa));
}
} // namespace

void sTolDesvio15(double m, int q, float& r1, float& r2)
{
    auto f = [&](double D, double z) {
        const double Ff = totalPerfilEscalado(m, q);
        const double Fp = static_cast<float>(escalado(FpQ5(D, z), sEscalonaQualidadeA, q));
        // Eight tenths of the sum, with the factor 1000 for micrometres folded into 800: 0.030 and
        // 0.020 mm send 40 to the rounding.
        return static_cast<float>(fArredSerieTol(800 * (Fp + Ff)) / 1000);
    };
    r1 = f(gDadosTol.gClasseDiametro1, gGeo.gNumDentes1);
    if (rodaDoisCalculada()) r2 = f(gDadosTol.gClasseDiametro2, gGeo.gNumDentes2);
}

void sTolDesvio16(double m, double d1, double d2, int q, float& r1, float& r2)
{
    auto f = [&](double D) {
        const double Ff = totalPerfilEscalado(m, q);
        const double fp = static_cast<float>(escalado(fpQ5(m, D), sEscalonaQualidadeA, q));
        // Here the share is seven tenths, and the single pitch deviation takes the place of the
        // total one.
        return static_cast<float>(fArredSerieTol(700 * (fp + Ff)) / 1000);
    };
    r1 = f(d1);
    r2 = f(d2);
}

void sCalculaDesvio(int indice, int q)
{
    auto& t = gDadosTol;
    // A module above 70 mm has no class; it takes the class of the last range
    // (50) so that the logarithms of indices 8, 9 and 13 stay defined.
    double m = 50;
    sClasseModulo(m);

    // Wheel 1.
    Roda r1{};
    r1.m = m;
    r1.z = gGeo.gNumDentes1;
    r1.L = arcoOitavo(gGeo.gDiamRef1, gGeo.gNumDentes1);
    double classe = t.gClasseDiametro1;
    sClasseDiametro(gGeo.gDiamRef1, classe);
    // The class is stored first and read back, so the formulas use the float that indices 13 to 16
    // also receive.
    t.gClasseDiametro1 = static_cast<float>(classe);
    r1.D = t.gClasseDiametro1;
    // With the gear-train rack both wheels take their class from the toothed width, not from their
    // own face widths.
    t.gClasseLargura1 = static_cast<float>(fClasseLargura(pinhaoCremalheira() ? gGeo.gLarguraDentado : gGeo.gLargura1));
    r1.B = t.gClasseLargura1;

    if (indice >= 0 && indice <= 12) {
        calculaRoda(indice, r1, q, kRoda1);
        // The family the file holds is not written again: an empty slot reads
        // as family 0, so looking at the deviations never marks the file changed.
        const std::string familia = num::generalText(static_cast<int>(t.gFamiliaG));
        if (indice == 0 && gDadosProjeto[283] != familia && !(gDadosProjeto[283].empty() && t.gFamiliaG == 0))
            gDadosProjeto[283] = familia;
    } else if (indice == 13) {
        // Wheel 2's diameter class is refreshed further down, so indices 13 to 16 use the one an
        // earlier call stored. A call for the same pair must therefore come first, as happens when
        // the indices run in ascending order.
        sTolDesvio13(m, t.gClasseDiametro1, t.gClasseDiametro2, q, t.gDesvioCompostoRadial1, t.gDesvioCompostoRadial2);
    } else if (indice == 14) {
        sTolDesvio14(m, t.gClasseDiametro1, t.gClasseDiametro2, q, t.gSaltoRadial1, t.gSaltoRadial2);
    } else if (indice == 15) {
        sTolDesvio15(m, q, t.gDesvioCompostoTang1, t.gDesvioCompostoTang2);
    } else if (indice == 16) {
        sTolDesvio16(m, t.gClasseDiametro1, t.gClasseDiametro2, q, t.gSaltoTangencial1, t.gSaltoTangencial2);
    }

    // Wheel 2, after all of wheel 1's work; the rack takes the pinion's values.
    if (rodaDoisCalculada()) {
        Roda r2{};
        r2.m = m;
        const bool cremalheira = pinhaoCremalheira();
        const double d2 = cremalheira ? gGeo.gDiamRef1 : gGeo.gDiamRef2;
        r2.z = cremalheira ? gGeo.gNumDentes1 : gGeo.gNumDentes2;
        r2.L = arcoOitavo(d2, r2.z);
        classe = t.gClasseDiametro2;
        sClasseDiametro(d2, classe);
        t.gClasseDiametro2 = static_cast<float>(classe);
        r2.D = t.gClasseDiametro2;
        t.gClasseLargura2 = static_cast<float>(fClasseLargura(cremalheira ? gGeo.gLarguraDentado : gGeo.gLargura2));
        r2.B = t.gClasseLargura2;
        if (indice >= 0 && indice <= 12) calculaRoda(indice, r2, q, kRoda2);
    }

    // The copies are taken on each call, whatever the index. Combining with the master wheel must
    // therefore follow the last call, since a call made while combined values stand would take
    // them as the new base.
    t.gBaseCompostoRadial1 = t.gDesvioCompostoRadial1;
    t.gBaseCompostoRadial2 = t.gDesvioCompostoRadial2;
    t.gBaseSaltoRadial1 = t.gSaltoRadial1;
    t.gBaseSaltoRadial2 = t.gSaltoRadial2;
    t.gBaseCompostoTang1 = t.gDesvioCompostoTang1;
    t.gBaseCompostoTang2 = t.gDesvioCompostoTang2;
    t.gBaseSaltoTangencial1 = t.gSaltoTangencial1;
    t.gBaseSaltoTangencial2 = t.gSaltoTangencial2;
}

} // namespace zarv
