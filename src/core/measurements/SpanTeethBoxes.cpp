/*
 * Works out what two measuring dialogs show and store: the number of teeth spanned and the span
 * over them. gModulo picks the branch in nearly every function, and the results pass between steps
 * through shared state, mainly gGeo. The usual path is limits first, then the suggestion or the
 * typed value, then the storing function, then the OK row that says which slot is filled and where
 * to go next. In "agm" the count has to be stored before the span range is asked for, since that
 * range reads gKMedido and, for a pair, gWkAGM.
 */
#include "core/measurements/SpanTeethBoxes.h"

#include <algorithm>
#include <cmath>

#include "core/math/Involute.h"
#include "core/math/Solvers.h"
#include "core/workflow/NavigationHost.h"
#include "core/math/Measurements.h"
#include "core/math/MeasuringRanges.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"

namespace zarv::dialogs {

namespace {

bool modulo(const char* m) { return gModulo == m; }
// An empty slot and one holding only spaces both count as empty, since neither has a character
// other than a space to find.
bool slotVazio(int slot) { return gDadosProjeto[slot].find_first_not_of(' ') == std::string::npos; }

// ---- number of teeth spanned ------------------------------------------------

bool wQ() { return modulo("DimW") && fKdentesQ(); }

// Machining time: pieces machined at once (mode 0) or the total number of
// passes or cycles (mode -1), by operation and table direction.
bool tempo() { return modulo("Tempo"); }
bool pecas() { return gEstado.gModoKdentes == 0; }
bool passes() { return gEstado.gModoKdentes != 0; }
bool rasqueteamento() { return gDadosTempo.gOperacaoTempo == 2; }
bool pecasFresamento() { return pecas() && gDadosTempo.gOperacaoTempo == 0; }
// Covers each operation other than 0, so shaving falls here as well as shaping.
bool pecasAplainamento() { return pecas() && gDadosTempo.gOperacaoTempo != 0; }
// Also true for shaping: only operation 2 is kept out, because its rows depend on the table
// direction.
bool passesFresamento() { return passes() && !rasqueteamento(); }
bool passesTransversal() { return passes() && rasqueteamento() && gDadosTempo.gDirecaoMesa == 2; }
bool passesDiagonal() { return passes() && rasqueteamento() && gDadosTempo.gDirecaoMesa == 0; }
bool passesLongitudinal() { return passes() && rasqueteamento() && gDadosTempo.gDirecaoMesa == 1; }
bool wOpcao0() { return gOpcoes.gOpcaoDimW == 0; }
bool wOpcao1() { return gOpcoes.gOpcaoDimW == 1; }

// The DimW conditions cannot overlap, as wQ requires option 2 while the next two rows require 0
// and 1; the row without a condition covers the rest. The "Tempo" conditions exclude one another
// too. The slots 162, 133, 144 and 102 are also returned by fSlotArmazenaKdentes, so change both
// together.
constexpr OkRow kOkKdentes[] = {
    {"Espes", nullptr, "frmEspes", "cmdEspesAltera", 6, -1, 6, 102, -1, router("sNavegaEspes", 11)},
    {"DimW", wQ, "frmW", "cmdWAltera", 6, -1, 6, 144, -1, router("sNavegaW", 10)},
    {"DimW", wOpcao0, "frmW", "cmdWAltera", 8, -1, 8, 102, -1, unloadAndShow("frmResultGeral")},
    {"DimW", wOpcao1, "frmW", "cmdWAltera", 8, -1, 7, 102, -1, unloadAndShow("frmResultGeral")},
    {"DimW", nullptr, "frmW", "cmdWAltera", 9, -1, 8, 102, -1, unloadAndShow("frmResultGeral")},
    {"DimM", nullptr, "frmM", "cmdMAltera", 6, -1, 6, 144, -1, router("sNavegaM", 10)},
    {"agm", nullptr, "frmAGM", "cmdAGMAltera", 7, -1, 6, 102, -1, router("sNavegaAGM", 7)},
    {"Tempo", pecasFresamento, "frmTempo", "cmdTempoAltera", 10, -1, 8, 162, -1, router("sNavegaTempo", 13)},
    {"Tempo", pecasAplainamento, "frmTempo", "cmdTempoAltera", 15, -1, 10, 162, -1, router("sNavegaTempo", 13)},
    {"Tempo", passesFresamento, "frmTempo", "cmdTempoAltera", 7, -1, 7, 133, -1, router("sNavegaTempo", 13)},
    {"Tempo", passesTransversal, "frmTempo", "cmdTempoAltera", 4, -1, 4, 133, -1, router("sNavegaTempo", 9)},
    {"Tempo", passesDiagonal, "frmTempo", "cmdTempoAltera", 8, -1, 6, 133, -1, router("sNavegaTempo", 16)},
    {"Tempo", passesLongitudinal, "frmTempo", "cmdTempoAltera", 8, -1, 6, 133, -1, router("sNavegaTempo", 9)},
};

} // namespace

bool fKdentesQ()
{
    if (modulo("DimM"))
        return true;
    return modulo("DimW") && gEstado.gRodaKdentes == 2 && gOpcoes.gOpcaoDimW == 2;
}

std::string fTituloKdentes()
{
    if (tempo()) {
        if (pecas())
            return "Número de peças usinadas por vez:";
        return rasqueteamento() ? "Número total de passes (2 x Nº de ciclos):" : "Número total de passes:";
    }
    return fKdentesQ() ? kTituloQdentes : kTituloKdentes;
}

int fAjudaKdentes()
{
    if (!tempo())
        return 7900;
    return pecas() ? 26800 : rasqueteamento() ? 27900 : 27000;
}

int fSlotKdentes()
{
    if (tempo())
        return pecas() ? 162 : 133;
    // Only the value shown on opening falls back to 102. OK still stores q under 144, as
    // fSlotArmazenaKdentes gives it, so the two slot functions differ on purpose in this one case.
    if (modulo("DimM"))
        return slotVazio(144) ? 102 : 144;
    return fKdentesQ() ? 144 : 102;
}

LimitesKdentes fLimitesKdentes()
{
    if (modulo("agm")) {
        const LimitesKAGM l = fLimitesKdentesAGM();
        return {static_cast<double>(l.kMin), static_cast<double>(l.kMax)};
    }
    if (tempo()) {
        if (pecas())
            return {1, 500};
        // These bounds also cap fSugestaoKdentesTempo, so changing them changes the suggested
        // count.
        if (!rasqueteamento())
            return {1, 5};
        return {1, gDadosTempo.gDirecaoMesa == 2 ? 3.0 : 20.0};
    }
    const LimitesK l = sCalculaKDentes();
    return {l.inferior, l.superior};
}

// Outside the machining time this only reads what sCalculaKDentes left behind, so fLimitesKdentes
// has to run first, with the same data; otherwise an older suggestion is returned.
int16_t fSugestaoKdentes() { return tempo() ? fSugestaoKdentesTempo() : gAux.gAuxInteiro[0]; }

int16_t fSugestaoKdentesTempo()
{
    // Example with bits in hobbing: module 8 gives floor(0.5 * 8 + 2) = 6, which the upper limit
    // lowers to 5. The 6 chosen for shaping is lowered to 5 in the same way, while shaving with a
    // longitudinal table keeps it, its limit being 20.
    double n = 1;  // pieces machined at once
    if (passes()) {
        if (gDadosTempo.gOperacaoTempo == 0)
            n = gDadosTempo.gTipoFerramenta == 0 ? 2 : std::floor(0.5 * static_cast<double>(gGeo.gModuloNormal) + 2);
        else
            n = gDadosTempo.gDirecaoMesa == 2 ? 1 : 6;
    }
    // Entered within the limits shown (a large module with bits would ask
    // more passes than the dialog takes).
    const LimitesKdentes l = fLimitesKdentes();
    // A value that is not finite takes the lower limit, even plus infinity. Testing it here keeps
    // the cast at the end within the range of int16_t.
    if (!std::isfinite(n) || n < l.inferior)
        n = l.inferior;
    if (n > l.superior)
        n = l.superior;
    return static_cast<int16_t>(n);
}

// 2.5 becomes 2 and 3.5 becomes 4. The cast has no range check, so the value must already be
// finite and within the dialog's limits.
int16_t fKdentesDigitado(double valor) { return static_cast<int16_t>(num::roundHalfEven(valor)); }

void sArmazenaKdentes(int16_t k)
{
    if (modulo("agm")) {
        sOkKdentesAGM(k);
        return;
    }
    if (tempo()) {
        // OK checked the count against its limits: it fits its byte.
        if (pecas())
            gGeo.gKMedido2 = k;
        else
            gDadosTempo.gQuantidadeTempo = static_cast<uint8_t>(std::clamp<int16_t>(k, 0, 255));
        // Both uses of the machining time clear the spanned-teeth count, so no k from another
        // module remains in gKMedido.
        gGeo.gKMedido = 0;
        return;
    }
    if (fKdentesQ()) {
        gGeo.gKDimW = k;
        gGeo.gKMedido = 0;
    } else {
        gGeo.gKMedido = k;
    }
}

int fSlotArmazenaKdentes()
{
    if (tempo())
        return pecas() ? 162 : 133;
    return fKdentesQ() ? 144 : 102;
}

const OkRow* okKdentes() { return findOkRow(kOkKdentes, gModulo); }

// ---- span over k teeth ------------------------------------------------------------

namespace {

bool dceRodaWk() { return gEstado.gEtapaShaving == 1; }

// The slots 201 with 297 and 202 with 298 follow the same gEtapaShaving test as fWkRoda and
// fSlotWk. If the tests diverged, the value would be stored for one member and filed under the
// other.
constexpr OkRow kOkWk[] = {
    {"Espes", nullptr, "frmEspes", "cmdEspesAltera", 7, -1, 7, 200, -1, unloadAndShow("frmResultGeral")},
    {"dce", dceRodaWk, "frmDCE", "cmdDCEAltera", 7, 8, 6, 201, 297, router("sNavegaDC", 7)},
    {"dce", nullptr, "frmDCE", "cmdDCEAltera", 9, 10, 7, 202, 298, router("sNavegaDC", 8)},
    {"agm", nullptr, "frmAGM", "cmdAGMAltera", 8, -1, 7, 200, -1, router("sNavegaAGM", 8)},
};

// The span over k teeth of a tooth of thickness sn (the measuring angle in
// gAnguloPressaoT, which the caller set).
double span(double sn, double z, int16_t k) { return fDimW(sn, z, k); }

} // namespace

bool fWkRoda() { return gEstado.gEtapaShaving == 1; }

std::string fTituloWk()
{
    if (modulo("agm"))
        return fTituloWkAGM();
    if (modulo("dce"))
        return fWkRoda() ? "Dimensão sobre k dentes consecutivos da roda:"
                         : "Dimensão sobre k dentes consecutivos do shaving:";
    return "Dimensão sobre k dentes consecutivos:";
}

int fSlotWk()
{
    if (modulo("dce"))
        return fWkRoda() ? 201 : 202;
    return 200;
}

FaixaWk fFaixaWk()
{
    FaixaWk f;
    auto& g = gGeo;
    const bool dce = modulo("dce");
    // Outside "dce" the first wheel's tooth count is used, together with the general helix angle
    // rather than a member's own.
    const bool roda = !dce || fWkRoda();
    f.z = std::fabs(roda ? g.gNumDentes1 : g.gNumDentes2);
    const double beta = dce ? (roda ? g.gAnguloHelice1 : g.gAnguloHelice2) : g.gAnguloHelice;
    sDadosMedicao(f.zv, f.z, beta, f.d, f.betaB, f.alfaT, f.xMin, f.xMax, f.snMin, f.snMax);
    g.gAnguloPressaoT = static_cast<float>(f.alfaT);  // the span formula reads it
    if (dce) {
        // Each call yields both ends of a range, but only the lower end for xMin and the upper end
        // for xMax are kept. The two together enclose the counts for the whole profile-shift
        // range.
        double a = 0, b = 0;
        sFaixaK(f.z, f.xMin, f.alfaT, f.d, f.betaB, a, b);
        // A span that gives no count of teeth (no number): 0.
        f.kMin = num::wholeInRange<int16_t>(a).value_or(0);
        sFaixaK(f.z, f.xMax, f.alfaT, f.d, f.betaB, a, b);
        f.kMax = num::wholeInRange<int16_t>(b).value_or(0);
    } else {
        // With k already entered, the limits differ only through the thinnest and thickest tooth.
        f.kMin = f.kMax = g.gKMedido;
    }
    f.inferior = num::roundDecimals(span(f.snMin, f.z, f.kMin), 2);
    f.superior = num::roundDecimals(span(f.snMax, f.z, f.kMax), 2);
    return f;
}

std::string fTextoXMinWk()
{
    // The mask has no obligatory digit before the point, so 0.5 reads ".500" and -0.5 reads
    // "-.500".
    return modulo("Espes") ? num::formatMask(gGeo.gDeslocLimite, "#.000") : std::string();
}

std::string fTextoXMaxWk()
{
    if (!modulo("Espes"))
        return {};
    // The upper coefficient shown is at least 3: a gDesloc1 of 1.2 still reads "+3.000".
    const double x = std::max(3.0, static_cast<double>(gGeo.gDesloc1));
    return num::formatMask(x, x < 0 ? "#.000" : "+#.000");
}

std::optional<KDce> fProcuraKDce(const FaixaWk& f, double W)
{
    // The range is a handful of teeth; the bound keeps a damaged one finite.
    const int inicio = std::max<int>(f.kMin, 2);
    // With kMin 0 and kMax 4 the counts tried are 2, 3 and 4. A kMax below 2 skips the loop and
    // gives nothing.
    for (int k = inicio; k <= f.kMax && k < inicio + 1000; ++k) {
        // The trial count is written program-wide, so after a failed search gKDC holds the last k
        // tried, not its earlier value.
        gGeo.gKDC = static_cast<int16_t>(k);
        const double sn = fSnDeWk(W, f.z, f.alfaT, k);
        if (std::isfinite(sn) && f.snMin <= sn && sn <= f.snMax)
            return KDce{static_cast<int16_t>(k), static_cast<float>(sn)};
    }
    return std::nullopt;
}

bool sArmazenaWk(float W)
{
    auto& g = gGeo;
    if (modulo("agm")) {
        sOkWkAGM(W);
        return true;
    }
    if (!modulo("dce")) {
        g.gWk = W;
        return true;
    }
    // The range is worked out again from the data in force, so the search does not depend on what
    // the window computed when it opened.
    const FaixaWk f = fFaixaWk();
    const auto k = fProcuraKDce(f, W);
    // The member's own fields are still untouched here, but gAnguloPressaoT and possibly gKDC have
    // already changed.
    if (!k)
        return false;
    const bool roda = fWkRoda();
    g.gAnguloPressaoT = static_cast<float>(f.alfaT);
    g.gAnguloHeliceBase = static_cast<float>(f.betaB);
    (roda ? g.gDiamRef1 : g.gDiamRef2) = static_cast<float>(f.d);
    (roda ? g.gNumDentesVirtualM1 : g.gNumDentesVirtualM2) = static_cast<float>(f.zv);
    (roda ? g.gWk1 : g.gWk2) = W;
    (roda ? g.gZ1AGM : g.gZ2AGM) = k->k;  // as slots 297/298 reopen
    (roda ? g.gEspessura1 : g.gEspessura2) = k->sn;
    gDadosProjeto[roda ? 169 : 170] = slotText(k->sn);
    return true;
}

const OkRow* okWk() { return findOkRow(kOkWk, gModulo); }

namespace {


// Both angles are in radians and rounded. Putting exact values in their place could move a count
// across a rounding step in the limits below.
constexpr double k145 = 0.253;  // 14.5 degrees as the estimates take it
constexpr double k30 = 0.5236;  // 30 degrees

bool parAGM() { return gOpcoes.gOpcaoAGM != 0; }

} // namespace

double fModuloMinimoAGM()
{
    const auto& g = gGeo;
    // For a centre distance of 100 and 20 + 30 teeth: 50 / 1.414 + 4 = 39.36, so the smallest
    // module is about 2.54.
    return parAGM() ? g.gDistCentros / ((g.gNumDentes1 + g.gNumDentes2) / 1.414 + 4) : 0.5;
}


LimitesKAGM fLimitesKdentesAGM()
{
    const auto& g = gGeo;
    LimitesKAGM l;
    const double beta = g.gAnguloHelice, cb = std::cos(beta), z1 = g.gNumDentes1;
    if (parAGM()) {
        double m = 0;
        sResolveKDentes(k145, m, beta);
        l.mMax = m;
    } else {
        l.mMax = 70;
    }
    const double mmax = l.mMax;
    const double alfaT30 = std::atan(std::tan(k30) / cb);
    const double dmax = z1 * mmax / 0.70710678;
    const double da = dmax + 5.4 * mmax;
    // The max keeps rounding or odd data from putting a negative number under the root, which
    // would turn the limit into no number.
    const double S = std::sqrt(std::max(da * da - std::pow(dmax * std::cos(alfaT30), 2), 0.0)) / cb;
    const double X = (S - 4 * mmax * std::sin(k30)) / (mmax * std::cos(k30));
    // Adding 0.5 before floor rounds to the nearest whole number with halves upward, unlike
    // roundHalfEven used for typed counts.
    const double kmax = std::floor((X - z1 * fInv(alfaT30)) / math::kPi + 0.5);
    l.mMin = fModuloMinimoAGM();
    const double mmin = l.mMin;
    const double dmin = z1 * mmin;
    // The clamp to 0 is an ordinary case here: with 40 teeth, 37 squared is 1369, less than (40 *
    // cos 0.253) squared, about 1500.
    const double S2 = std::sqrt(std::max(std::pow(dmin - 3 * mmin, 2) - std::pow(dmin * std::cos(k145), 2), 0.0) / cb);
    const double X2 = (S2 + 2 * mmin * std::sin(k145)) / (mmin * std::cos(k145));
    double kmin = std::floor((X2 - z1 * fInv(k145)) / math::kPi + 0.5) + 1;
    // A largest module of 0, for instance, makes X the quotient 0 / 0. The fixed range 3 to 3 then
    // spares the casts below a value that is not a number.
    if (!std::isfinite(kmax) || !std::isfinite(kmin)) {
        l.indeterminada = true;
        l.kMin = 3;
        l.kMax = 3;
        return l;
    }
    // Decided on the computed counts, before kmin is raised to 3; swapping the two steps would
    // flag more cases. When kmax is below 3 the returned lower limit exceeds the upper one, so
    // callers need to look at the flag.
    l.indeterminada = kmax < 3 || (kmax == 3 && kmin == 3);
    if (kmin < 3)
        kmin = 3;
    // Held to the range of int16_t, the type in which k is later stored.
    l.kMin = static_cast<int>(std::clamp(kmin, -32768.0, 32767.0));
    l.kMax = static_cast<int>(std::clamp(kmax, -32768.0, 32767.0));
    return l;
}

void sOkKdentesAGM(int16_t k)
{
    const LimitesKAGM l = fLimitesKdentesAGM();
    gGeo.gKMedido = k;
    // For a pair, fFaixaWkAGM takes its largest module from here instead of solving for it again.
    gGeo.gWkAGM = l.mMax;
}


namespace {
// The spaces around the number are part of the caption: for 5 the text is "Dimensão sobre", two
// spaces, "5", two spaces, "dentes".
std::string dentes(int n) { return " " + std::to_string(n) + "  dentes"; }
} // namespace

std::string fTituloWkAGM() { return "Dimensão sobre " + dentes(gGeo.gKMedido) + " consecutivos:"; }

void sLegendasPassosWkAGM()
{
    workflow::UiEdits e;
    e.caption("frmAGM", "cmdAGMAltera", 7, "Dimensão sobre " + dentes(gGeo.gKMedido));
    // Step 8 measures over one tooth fewer than step 7, so this caption has to be refreshed
    // whenever k changes.
    e.caption("frmAGM", "cmdAGMAltera", 8, "Dimensão sobre " + dentes(gGeo.gKMedido - 1));
    workflow::applyEdits(e);
}

FaixaWkAGM fFaixaWkAGM()
{
    const auto& g = gGeo;
    FaixaWkAGM f;
    const double beta = g.gAnguloHelice, cb = std::cos(beta), z1 = g.gNumDentes1, k = g.gKMedido;
    if (parAGM()) {
        f.mMax = g.gWkAGM;
    } else {
        // The helix diameter is asked for helical wheels only.
        const double dh = beta != 0 ? static_cast<double>(g.gDiamHeliceAGM) : 0.0;
        const double alfaT = std::atan(std::tan(math::kPi / 6) / cb);
        f.mMax = dh * cb / (z1 * std::cos(alfaT));
        // A wheel without helix has dh 0 and so arrives with 0; it gets 70, the same bound
        // fLimitesKdentesAGM uses for one wheel.
        if (f.mMax == 0 || !std::isfinite(f.mMax))
            f.mMax = 70;
    }
    f.mMin = fModuloMinimoAGM();
    const double mmin = f.mMin, mmax = f.mMax;
    const double alfaT1 = std::atan(std::tan(k145) / cb);
    const double sn1 = (math::kPi / 2 - 2 * std::tan(k145)) * mmin;
    // The lower limit pairs the smallest module with the 14.5 degree angle and a thin tooth, the
    // upper one the largest module with 30 degrees and a thick tooth. Each further tooth adds
    // cos(angle) * module * pi: at module 0.5 and 14.5 degrees, about 1.52 mm.
    f.inferior = num::roundDecimals(std::cos(k145) * mmin * (z1 * fInv(alfaT1) + (k - 1) * math::kPi + sn1 / mmin), 2);
    const double alfaT2 = std::atan(std::tan(k30) / cb);
    const double sn2 = (math::kPi / 2 + 4 * std::tan(k30)) * mmax;
    f.superior = num::roundDecimals(std::cos(k30) * mmax * (z1 * fInv(alfaT2) + (k - 1) * math::kPi + sn2 / mmax), 2);
    return f;
}

void sOkWkAGM(float W)
{
    // The range has to be read before gWkAGM is written, since for a pair mMax comes from that
    // field and is simply put back. For one wheel this replaces the bound stored with k by the one
    // from the helix diameter.
    const FaixaWkAGM f = fFaixaWkAGM();
    gGeo.gWk = W;
    gGeo.gWkAGM = f.mMax;
}

} // namespace zarv::dialogs
