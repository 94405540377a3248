/*
 * Works out how far the tooth-height factor ka of each wheel may go, derives ka from a given
 * diameter, and stores what the tooth-height box accepts. The limit functions take a
 * ToothHeightPair, which toothHeightPairFromState fills from the program-wide state; their
 * KaLimits come back inside a ToothHeightEntry to acceptToothHeights, which writes the state and
 * then the numbered slots of gDadosProjeto. Both limit searches start at the pointed tip and step
 * down until the tooth has some thickness. While they run they borrow the state's normal module
 * and two tolerance values, and put them back afterwards.
 */
#include "core/pair/ToothHeight.h"

#include <cmath>

#include "core/math/AngleTexts.h"
#include "core/math/Involute.h"
#include "core/math/PairDiameters.h"
#include "core/math/RootFillet.h"
#include "core/math/ToothThickness.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "core/math/ThicknessAllowance.h"

namespace zarv::dialogs {

namespace {

constexpr int kMaxPasses = 1000;            // passes that lower the shift of wheel 1
// Together the steps cover 2000 mm of diameter; a search that uses them all up reports failure.
constexpr int kMaxDiameterSteps = 2000000;  // 0.001 mm steps down to the base circle

// Steps the diameter dp down by 0.001 mm until the tooth is thicker than 0
// there; the limit follows each step. False when the base circle is reached
// first or a value is not finite.
template <class Limit>
bool searchPositiveThickness(double& dp, double rb, double s, float z, double alphaT, Limit&& limit)
{
    for (int i = 0; i < kMaxDiameterSteps; ++i) {
        // The limit is updated before the thickness is tested, so on success it belongs to exactly
        // the diameter accepted.
        limit(dp);
        const double t = fEspessuraNoDiam(2 * rb, dp, s, z, alphaT);
        // A NaN thickness would fail the test above 0 at every step and use up the whole loop, so
        // it ends the search here.
        if (!std::isfinite(t) || !std::isfinite(dp))
            return false;
        if (t > 0)
            return true;
        // The base circle is checked before the next thickness is worked out, because the involute
        // does not exist inside it.
        dp -= 0.001;
        if (dp <= 2 * rb)
            return false;
    }
    return false;
}

// The thickness routine reads the normal module from the state: hold the
// pair's module there while the search runs.
struct ModuleScope {
    float saved;
    // The destructor puts the module back on every way out, the early return of kaLimitsWheel1
    // included.
    explicit ModuleScope(float mn) : saved(gGeo.gModuloNormal) { gGeo.gModuloNormal = mn; }
    ~ModuleScope() { gGeo.gModuloNormal = saved; }
};

double pointedDiameter(double x, double z, double rb, const ToothHeightPair& p, double alphaT)
{
    // psi is half the angle the tooth spans at the reference circle. Added to inv αt it gives the
    // involute of the pressure angle at which the two flanks meet. With z = 20, x = 0, mn = 1 and
    // 20° on a spur wheel, psi is 0.0785, the sum 0.0934, the angle about 35.5° and the pointed
    // diameter about 23.08 mm.
    const double psi = (4 * x * std::tan(p.alphaN) + math::kPi) / z / 2;
    double arg = fInv(alphaT) + psi;
    const double alphaP = fInvInversa(arg);
    return 2 * rb / std::cos(alphaP);
}

// The lower limit is -0.3 unless the upper one lies below that; then both are equal, so the range
// never turns round (upper -0.5 gives -0.5).
float lowerOf(float upper) { return upper < -0.3f ? upper : -0.3f; }

// The lowest factor keeps the tip (d + 2 (x + ka) mn, kept to three
// decimals) two thousandths above the base circle: a tip inside the base
// circle leaves the tooth no involute and the usable tip no value. The
// factor is rounded up to the thousandth the box shows; never above the
// upper factor (the pointed tip lies above the base circle).
float lowerAboveBase(float lower, float upper, double rb, double r, double x, double mn)
{
    // Solves 2r + 2(x + ka) mn = 2rb + 0.002 for ka. With r = 4, rb = 3.7588, mn = 1 and x = 0
    // this is -0.2402, rounded up to -0.240, which replaces a lower limit of -0.3.
    const double noCirculo = (2 * rb + 0.002 - 2 * r) / (2 * mn) - x;
    if (!std::isfinite(noCirculo))
        return lower;
    // The 1e-6 keeps a value that is a whole thousandth, apart from floating-point noise, from
    // being rounded up to the next one.
    const auto minimo = static_cast<float>(std::ceil(noCirculo * 1000 - 1e-6) / 1000);
    return lower < minimo ? (minimo < upper ? minimo : upper) : lower;
}

} // namespace

float upperAllowance(int series, double diameter)
{
    // The lookup leaves its result in gDadosTol, so the value has to be read before the two saved
    // fields are put back.
    auto& t = gDadosTol;
    const float savedSup = t.gAfastamentoSup;
    const double savedTab = t.gAfastTabela;
    sAfastamentoSuperior(series, diameter);
    const float value = t.gAfastamentoSup;
    t.gAfastamentoSup = savedSup;
    t.gAfastTabela = savedTab;
    return value;
}

float workingPitchDiameter(const ToothHeightPair& p, int wheel)
{
    // The two diameters share 2a in the ratio of the teeth: 20 and 40 teeth at a = 90 give 60 and
    // 120.
    return std::fabs(2 * (wheel == 1 ? p.z1 : p.z2) / (p.z2 + p.z1) * p.a);
}

// Works in two stages: the passes find a shift whose pointed tip gives a limit that is not
// negative, then the search lowers that tip until the tooth thinned by the allowance still has
// thickness. The radii and the pitch diameter are filled first, so they are valid even when ok
// comes back false.
KaLimits kaLimitsWheel1(const ToothHeightPair& p)
{
    ModuleScope scope(p.mn);
    KaLimits k;
    const double r1 = math::diametroReferencia(p.z1, p.mn, p.beta) / 2;
    k.raioRef = static_cast<float>(r1);
    k.raioBase = static_cast<float>(r1 * std::cos(p.alphaT));
    k.diamPrimitivo = workingPitchDiameter(p, 1);
    const double rb1 = k.raioBase;
    const float allowance = upperAllowance(1, math::diametroReferencia(p.z1, p.mn, p.beta));

    // Lower the working shift while the tip limit comes out negative.
    float shift = p.x1;
    float x = shift;
    double dp = 0;
    bool found = false;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        x = shift;
        dp = pointedDiameter(x, p.z1, rb1, p, p.alphaT);
        // h is the height of the pointed tip above the reference circle in modules. A negative
        // limit means h is below x, so taking h as the next shift lowers it.
        const double h = (dp - 2 * r1) / p.mn / 2;
        k.upper = static_cast<float>(h - x);
        shift = static_cast<float>(h);
        if (!std::isfinite(dp) || !std::isfinite(h))
            break;
        // The passes close in on the shift at which the limit is 0 from
        // below; within 1e-5 of it counts as reached.
        if (k.upper >= -1e-5f) {
            found = true;
            break;
        }
    }
    if (!found)
        return k;
    // The loop has already overwritten shift with h, so the value that belongs to k.upper is taken
    // back from x.
    shift = x;  // the shift read at the start of the last pass
    k.shiftUsed = shift;

    // The allowance is in µm and the thickness in mm, hence the division by 1000.
    const double s1 = (2 * shift * std::tan(p.alphaN) + math::kPi / 2) * p.mn - allowance / 1000.0;
    k.ok = searchPositiveThickness(dp, rb1, s1, p.z1, p.alphaT, [&](double d) {
        k.upper = static_cast<float>((d - 2 * r1) / p.mn / 2 - shift);
    });
    k.lower = lowerAboveBase(lowerOf(k.upper), k.upper, rb1, r1, p.x1, p.mn);
    const double kk = k.upper;
    const double f = p.rackAndPinion ? 0.68 : 0.8;
    // Suggests a share of the upper limit that grows as the limit shrinks. With f = 0.8, a limit
    // of 0.6 gives 0.48 and 0.33 gives 0.297; for a positive limit under 0.3 the share exceeds 1
    // and the cap returns the limit itself.
    double s = kk * fMaximo(2 - kk / 0.3, f);
    if (s > kk)
        s = kk;
    k.suggestion = static_cast<float>(s);
    return k;
}

// Unlike wheel 1, the shift is never lowered here, so the upper limit may come out negative.
KaLimits kaLimitsWheel2(const ToothHeightPair& p)
{
    ModuleScope scope(p.mn);
    KaLimits k;
    double r2, rb2;
    // The transverse angle of the wheel's own helix: the rack of the rack and
    // pinion has its own (the crossing angle's); its base circle and its
    // pointed tip are worked with it, else a rack whose helix differs from
    // the pinion's would find its pointed tip tens of modules from its
    // reference line.
    double alphaT2 = p.alphaT;
    if (p.rackAndPinion) {
        alphaT2 = fAngTransversal(p.alphaN, p.beta2);
        r2 = math::diametroReferencia(p.z2, p.mn, p.beta2) / 2;
        rb2 = r2 * std::cos(alphaT2);
    } else {
        r2 = math::diametroReferencia(p.z2, p.mn, p.beta) / 2;
        rb2 = r2 * std::cos(p.alphaT);
    }
    k.raioRef = static_cast<float>(r2);
    k.raioBase = static_cast<float>(rb2);
    k.diamPrimitivo = workingPitchDiameter(p, 2);
    k.shiftUsed = p.x2;
    // Continues with the single-precision radius that is returned, as wheel 1 does, so search and
    // result use the same base circle.
    rb2 = k.raioBase;
    double dp = pointedDiameter(p.x2, p.z2, rb2, p, alphaT2);
    const float allowance = upperAllowance(1, math::diametroReferencia(p.z2, p.mn, p.beta));
    double s2 = (2 * p.x2 * std::tan(p.alphaN) + math::kPi / 2) * p.mn;
    // The rack of a rack and pinion keeps its full thickness.
    if (!p.rackAndPinion)
        s2 -= allowance / 1000.0;
    k.ok = searchPositiveThickness(dp, rb2, s2, p.z2, alphaT2, [&](double d) {
        // Rounding adds at most 0.0005, so taking off 0.001 keeps the limit below the exact one:
        // 0.8426 becomes 0.843, then 0.842.
        k.upper = static_cast<float>(num::roundDecimals((d - 2 * r2) / p.mn / 2 - p.x2, 3) - 0.001);
    });
    k.lower = lowerAboveBase(lowerOf(k.upper), k.upper, rb2, r2, p.x2, p.mn);
    const double kk = k.upper;
    // A rack starts from 1.0 and is capped at 0.8 of the upper limit: 1.5 gives 1.0, while 1.0
    // gives 0.8.
    double s = (p.rackSystem || p.rackAndPinion) ? 1.0 : kk * fMaximo(2 - kk / 0.3, 0.8);
    if (0.8 * kk < s)
        s = 0.8 * kk;
    // Matters for a negative upper limit: -0.5 gives about -1.83, which is raised to the lower
    // limit of -0.5.
    if (s < k.lower)
        s = k.lower;
    k.suggestion = static_cast<float>(s);
    return k;
}

float suggestedProtuberanceAngle(float anguloPressao, double allowance)
{
    const float a145 = static_cast<float>(num::parseNumber(fGrausParaRad("14.5")));
    const float a19 = static_cast<float>(num::parseNumber(fGrausParaRad("19")));
    // Both tests are strict, so a pressure angle equal to a threshold falls in the higher class.
    // From 19° up, an allowance of 0.1 gives 15 - 3 = 12.
    float b = anguloPressao < a145 ? 11.0f : anguloPressao < a19 ? 11.5f : 15.0f;
    if (allowance > 0.07)
        b -= 3;
    return b;
}

float kaFromTipDiameter(double da, double raioRef, double mn, double x, bool rackHeight)
{
    if (rackHeight)
        return static_cast<float>(num::roundDecimals(da / mn - x, 3));
    return static_cast<float>(num::roundDecimals((da - 2 * raioRef) / 2 / mn - x, 3));
}

float kaFromMatingRoot(double df, double a, double mn, double raioRef, double x, bool perfilII)
{
    // k is twice the tip clearance in modules: 0.25 mn for profile II, about 1/6 mn for I. With a
    // = 60, df = 35, mn = 2, raioRef = 40, x = 0 and profile II, t is 84 and ka 1.
    const double k = perfilII ? 0.5 : 0.3333;
    const float t = static_cast<float>(2 * a - k * mn - df);
    return static_cast<float>(num::roundDecimals((t - 2 * raioRef) / 2 / mn - x, 3));
}

KaFromDiameter kaFromMatingDiameter(double dy, float z1, float z2, float mn, float alphaN, float beta,
                                    float x1, float x2, float raioRef2)
{
    KaFromDiameter r;
    const double cb = std::cos(beta);
    // The helical pair is replaced by its virtual spur pair in the normal plane; diameters cross
    // between the two by adding or subtracting the difference of the reference diameters.
    const double betaB = fArcSen(std::sin(beta) * std::cos(alphaN));
    const double cbb2 = std::cos(betaB) * std::cos(betaB);
    const double zn1 = z1 / cb / cbb2;
    const double zn2 = z2 / cb / cbb2;
    const double dn1 = mn * zn1, dn2 = mn * zn2;
    const double dbn1 = dn1 * std::cos(alphaN), dbn2 = dn2 * std::cos(alphaN);
    const double d1 = math::diametroReferencia(z1, mn, beta), d2 = math::diametroReferencia(z2, mn, beta);
    const double db2 = d2 * std::cos(std::atan(std::tan(alphaN) / cb));
    const double s1 = (2 * x1 * std::tan(alphaN) + math::kPi / 2) * mn;
    const double s2 = (2 * x2 * std::tan(alphaN) + math::kPi / 2) * mn;
    const double V = ((s1 + s2) / mn - math::kPi) / (zn1 + zn2) + (std::tan(alphaN) - alphaN);
    // V is the involute of the operating angle without backlash. Written as a negation, the test
    // also catches NaN, and the power below needs a positive V.
    if (!(V > 0)) {
        r.status = KaFromDiameter::Status::ThicknessError;
        r.message = "Um dos dados referente às espessuras dos dentes está incorreto.\r"
                    "Identifique o Erro e introduza o dado novamente.";
        return r;
    }
    // Operating pressure angle of the virtual pair by Newton's method (bounded).
    float alpha = static_cast<float>(1.35 * std::pow(V, 0.318));
    bool converged = false;
    for (int i = 0; i < 1000 && std::isfinite(alpha); ++i) {
        const float f = static_cast<float>(fInv(alpha) - V);
        if (!std::isfinite(f))
            break;
        if (f <= 1e-6f) {
            converged = true;
            break;
        }
        const double t = std::tan(alpha);
        alpha = static_cast<float>(alpha - f / (t * t));
    }
    if (!converged) {
        r.status = KaFromDiameter::Status::NoSolution;
        r.message = "Não é possível calcular essa geometria.";
        return r;
    }
    // L is the line of action between the two base circles. g is the part from wheel 1's tangent
    // point to the diameter y, h what remains for wheel 2, and its tip follows by Pythagoras from
    // h and its base radius.
    const double L = (zn1 + zn2) * mn * std::cos(alphaN) * std::tan(alpha) / 2;
    const double y = dy + dn1 - d1;
    if (y < dbn1) {
        r.status = KaFromDiameter::Status::BelowWheel1Base;
        r.message = "Entrada inválida. Valor mínimo =" + num::formatMask(dbn1 + 0.01, "###.###");
        return r;
    }
    const double g = std::sqrt((y / 2) * (y / 2) - (dbn1 / 2) * (dbn1 / 2));
    const double h = L - g;
    const double D = 2 * std::sqrt((dbn2 / 2) * (dbn2 / 2) + h * h) - dn2 + d2;
    if ((D / 2) * (D / 2) - (db2 / 2) * (db2 / 2) < 0 || !std::isfinite(D)) {
        r.status = KaFromDiameter::Status::BelowWheel2Base;
        r.message = "Entrada inválida. Valor mínimo =" + num::formatMask(db2, "###.###");
        return r;
    }
    r.status = KaFromDiameter::Status::Ok;
    r.ka = static_cast<float>(num::roundDecimals((D - 2 * raioRef2) / 2 / mn - x2, 3));
    return r;
}

} // namespace zarv::dialogs

#include "core/math/Solvers.h"
#include "core/math/TipRoot.h"
#include "core/math/ThicknessAllowance.h"

namespace zarv::dialogs {

ToothHeightPair toothHeightPairFromState()
{
    ToothHeightPair p;
    const auto& g = gGeo;
    p.z1 = g.gNumDentes1;
    p.z2 = g.gNumDentes2;
    p.mn = g.gModuloNormal;
    p.alphaN = g.gAnguloPressao;
    p.alphaT = g.gAnguloPressaoT;
    p.beta = g.gAnguloHelice;
    p.beta2 = g.gAnguloHelice2;
    p.x1 = g.gDesloc1;
    p.x2 = g.gDesloc2;
    p.a = g.gDistCentros;
    // rackAndPinion changes the geometry of wheel 2, while rackSystem only changes its suggestion.
    p.rackAndPinion = gModulo == "jdr" && gDadosJogo.gTipoTrem == 6;
    p.rackSystem = (gModulo == "ccc" && gPastas.gSetup[19] == "1") || (gModulo == "cgc" && gPastas.gSetupCGC[7] == "1");
    return p;
}

namespace {

// The usable tip diameter of a wheel with a tip chamfer: the chamfer start,
// at most the tip diameter.
float usableTip(float chamfer, float x, float z, float d, float angle, float da)
{
    double result = da;
    // result is read back only after convergence; otherwise the rounded tip diameter stands in as
    // the usable one.
    const auto outcome = sCalculaDiamUtil(result, chamfer, x, z, d, angle, da);
    if (!outcome.converged())
        return static_cast<float>(num::roundDecimals(da, 3));
    const double r = num::roundDecimals(result, 3);
    return static_cast<float>(r > da ? da : r);
}

} // namespace

// The order matters: factors, tool data and base radii first, then thicknesses, virtual teeth, tip
// diameters and usable tips, and the slots last so that they receive the final values.
void acceptToothHeights(const ToothHeightEntry& e)
{
    auto& g = gGeo;
    auto& f = gPerfilRef;
    const ToothHeightPair p = toothHeightPairFromState();
    f.gKa1 = e.ka1;
    f.gKa2 = e.ka2;
    f.gAuxKa1 = e.allowance1 == 0 ? 0.0f : static_cast<float>(e.allowance1);
    // Without an allowance the stored value is 0, not 0.01; an allowance of 0.1 stores 0.11.
    f.gRaioCristaFerr1 = e.allowance1 == 0 ? 0.0f : static_cast<float>(e.allowance1 + 0.01);
    f.gAuxKa2 = e.allowance2 == 0 ? 0.0f : static_cast<float>(e.allowance2);
    f.gRaioCristaFerr2 = e.allowance2 == 0 ? 0.0f : static_cast<float>(e.allowance2 + 0.01);
    f.gAnguloFerr1 = static_cast<float>(num::parseNumber(fGrausParaRad(num::generalText(e.angle1))));
    if (f.gAnguloFerr1 == 0)
        f.gAnguloFerr1 = g.gAnguloPressao;
    f.gAnguloFerr2 = static_cast<float>(num::parseNumber(fGrausParaRad(num::generalText(e.angle2))));
    if (f.gAnguloFerr2 == 0)
        f.gAnguloFerr2 = g.gAnguloPressao;

    // The quantities of the wheels' last activation, kept now.
    g.gRaioRef1 = e.wheel1.raioRef;
    g.gRaioBase1 = e.wheel1.raioBase;
    g.gDiamPrimitivo1 = e.wheel1.diamPrimitivo;
    gGeo.gDiamPrimitivo1 = e.wheel1.diamPrimitivo;
    g.gRaioBase2 = e.wheel2.raioBase;
    gGeo.gDiamPrimitivo2 = e.wheel2.diamPrimitivo;
    g.gFatorAlturaMax = e.wheel1.upper;
    g.gFatorAlturaMin1 = e.wheel1.lower;
    g.gFatorAlturaMax2 = e.wheel2.upper;
    g.gFatorAlturaMin2 = e.wheel2.lower;

    const double beta = p.beta;
    const double beta2 = p.rackAndPinion ? p.beta2 : p.beta;
    // Must stay after the factors and radii above and before gEspessura1 and gEspessura2 are read
    // below.
    gDadosProjeto[4] = num::exactText(sEspessurasDaAltura());

    const double c1 = std::cos(beta), c2 = std::cos(beta2);
    // z / cos³β: 20 teeth at 30° count as about 30.8.
    g.gNumDentesVirtual1 = static_cast<float>(p.z1 / (c1 * c1 * c1));
    g.gNumDentesVirtual2 = static_cast<float>(p.z2 / (c2 * c2 * c2));
    gAux.gEspessuraRelativa1 = static_cast<float>(g.gEspessura1 / p.mn / g.gNumDentesVirtual1);
    gAux.gEspessuraRelativa2 = static_cast<float>(g.gEspessura2 / p.mn / g.gNumDentesVirtual2);

    g.gDiamCabeca1 = static_cast<float>(num::roundDecimals(2.0 * p.mn * (p.x1 + e.ka1) + 2.0 * g.gRaioRef1, 3));
    // Renewed before the tip diameter that uses it, with the rack's own helix angle where there is
    // one.
    g.gRaioRef2 = math::raioReferencia(p.z2, p.mn, beta2);
    g.gDiamCabeca2 = static_cast<float>(num::roundDecimals(2.0 * p.mn * (p.x2 + e.ka2) + 2.0 * g.gRaioRef2, 3));
    f.gKaDif2 = g.gDiamCabeca2 / 2 - g.gRaioRef2;
    // Needs gKaDif2 from the line before.
    f.gKaDif1 = g.gDistCentrosRack - g.gRaioRef1 + f.gKaDif2;

    if (gModulo == "ccc") {
        // Option 0 leaves both tips plain, 1 chamfers wheel 1, 2 wheel 2 and 3 both; any other
        // text leaves the usable tips as they were.
        const std::string& option = gPastas.gSetup[21];
        auto plain1 = [&] { g.gDiamUtilCab1 = static_cast<float>(num::roundDecimals(g.gDiamCabeca1, 3)); g.gAngCabeca1 = 61; };
        auto plain2 = [&] { g.gDiamUtilCab2 = static_cast<float>(num::roundDecimals(g.gDiamCabeca2, 3)); g.gAngCabeca2 = 61; };
        auto chamfer1 = [&] {
            g.gDiamUtilCab1 = usableTip(g.gResultadoCabeca1, p.x1, p.z1, 2 * g.gRaioRef1, g.gAngCabeca1, g.gDiamCabeca1);
        };
        auto chamfer2 = [&] {
            g.gDiamUtilCab2 = usableTip(g.gResultadoCabeca2, p.x2, p.z2, 2 * g.gRaioRef2, g.gAngCabeca2, g.gDiamCabeca2);
        };
        if (option == "1" || option == "3")
            sEspessuraCabeca(g.gResultadoCabeca1, g.gResultadoCabeca2, beta, p.alphaN);
        if (option == "0") { plain1(); plain2(); }
        if (option == "1") { chamfer1(); plain2(); }
        if (option == "2") { plain1(); chamfer2(); }
        if (option == "3") { chamfer1(); chamfer2(); }
        // No later step of the module asks for the usable tips: the file
        // keeps them from here, and the restore's geometry reads them back.
        gDadosProjeto[53] = num::exactText(g.gDiamUtilCab1);
        gDadosProjeto[54] = num::exactText(g.gDiamUtilCab2);
    }
    g.gDiamCabeca2Ant = g.gDiamCabeca2;
    g.gDiamUtilCab2Ant = g.gDiamUtilCab2;

    // exactText is used for every slot, unlike the three-decimal rounding of the diameters
    // themselves.
    auto slot = [](int i, float v) { gDadosProjeto[static_cast<std::size_t>(i)] = num::exactText(v); };
    slot(9, g.gAngCabeca1);
    slot(10, g.gAngCabeca2);
    slot(44, g.gDiamCabeca1);
    slot(45, g.gDiamCabeca2);
    slot(89, f.gKa1);
    slot(90, f.gKa2);
    slot(271, g.gDiamCabeca2Ant);
    slot(272, g.gDiamUtilCab2Ant);
    slot(348, f.gKaDif2);
    slot(349, f.gKaDif1);
    slot(317, f.gAuxKa1);
    slot(373, f.gAuxKa2);
    slot(374, f.gAnguloFerr1);
    slot(375, f.gAnguloFerr2);
    slot(376, f.gRaioCristaFerr1);
    slot(377, f.gRaioCristaFerr2);
}

float sOkKa(int roda, std::optional<float> ka, bool cremalheira)
{
    float& k = roda == 0 ? gPerfilRef.gKa1 : gPerfilRef.gKa2;
    if (ka)
        k = *ka;
    // The flag is only set here; a call without cremalheira leaves it as it is.
    if (cremalheira)
        gEstado.gKaCremalheira = -1;
    return k;
}

int fRodaAtualKa(std::string_view tituloLimites)
{
    return tituloLimites == "Limites para cálculo - Motora" ? 0 : 1;
}

RespostaKa sOkKaDy(std::string_view tituloLimites, std::optional<float> ka)
{
    // Stored before the factors are read, so an answer for wheel 2 already carries the new value.
    sOkKa(1, ka, false);
    const int roda = fRodaAtualKa(tituloLimites);
    return {roda, roda == 0 ? gPerfilRef.gKa1 : gPerfilRef.gKa2};
}

} // namespace zarv::dialogs
