/*
 * Turns the measurements of a worn or unknown gear, taken step by step, into the limits and
 * suggestions of the next input and into the geometry kept in gGeo. The two spans Wk and Wk-1 give
 * the module at 20 degrees, the helix and the backlash then give the shift, and the tip and root
 * steps build on these. The steps share gGeo, gAux and the project slots, so a later step relies
 * on what the OK of an earlier one stored, and some limit functions write to gGeo as well.
 * gOpcaoAGM other than 0 means a pair, otherwise wheel 2 is left out. Outside the "agm" module the
 * tip, tip-thickness and root steps take shorter branches.
 */
#include "core/analysis/AnalysisInputs.h"

#include <algorithm>
#include <cmath>

#include "core/measurements/SpanTeethBoxes.h"
#include "core/math/ChamferBall.h"
#include "core/math/AnalysisOptions.h"
#include "core/math/Involute.h"
#include "core/math/RootFillet.h"
#include "core/math/Solvers.h"
#include "core/math/TipMeasurements.h"
#include "core/math/TipRoot.h"
#include "core/math/ToothThickness.h"
#include "core/numeric/NumberText.h"
#include "core/pair/Qualidade.h"
#include "core/platform/Messages.h"
#include "core/state/ProgramState.h"
#include "core/workflow/DataBoxes.h"
#include "core/workflow/NavigationHost.h"
#include "core/workflow/Routers.h"

namespace zarv::analysis {

using dialogs::OkRow;
using dialogs::router;

namespace {

constexpr double k145 = 0.253;   // 14.5 degrees as the estimates take it
constexpr double k30 = 0.5236;   // 30 degrees
constexpr double kTan20 = 0.3639702;
constexpr double kCos20 = 0.9396926;

bool par() { return gOpcoes.gOpcaoAGM != 0; }
bool naAnalise() { return gModulo == "agm"; }
double R0(double v) { return num::roundHalfEven(v); }
double R3(double v) { return num::roundDecimals(v, 3); }
double cubo(double v) { return v * v * v; }
// An empty text and one of blanks alone both count as an empty slot, so neither reaches
// parseNumber in the functions that offer an earlier value.
bool slotVazio(int slot) { return gDadosProjeto[slot].find_first_not_of(' ') == std::string::npos; }

// Reference helix angle for module mn from the helix measured at dh.
double heliceReferencia(double mn, double z)
{
    // The tangent of the helix grows in proportion to the diameter, and the reference diameter z
    // mn / cos(beta) itself holds the angle sought. The cosine cancels and leaves a sine, so no
    // iteration is needed. With z 20, mn 2 and 15 degrees measured at 44 mm: 0.268 * 40 / 44 =
    // 0.2436, or 14.1 degrees. A spur wheel returns before the division, so its gDiamHeliceAGM may
    // be zero.
    const auto& g = gGeo;
    if (g.gAnguloHelice == 0)
        return 0;
    return fArcSen(std::tan(static_cast<double>(g.gAnguloHelice)) * z * mn / g.gDiamHeliceAGM);
}

// Normal module from the base pitch of the spans at 20 degrees.
double moduloDosVaos() { return (gGeo.gWk - gGeo.gWkMenos1) / 2.9521314; }

void proximoPasso(double passo) { workflow::sNavegaAGM(passo); }

bool parCond() { return par(); }

constexpr OkRow kOkDiamHel[] = {{"agm", nullptr, "frmAGM", "cmdAGMAltera", 5, -1, 4, 49, -1, router("sNavegaAGM", 5)}};
// With a pair the route goes to step 9, the backlash; one wheel has no mate to measure it against
// and goes on to step 10.
constexpr OkRow kOkWkMenos1[] = {
    {"agm", parCond, "frmAGM", "cmdAGMAltera", 9, -1, 8, 203, -1, router("sNavegaAGM", 9)},
    {"agm", nullptr, "frmAGM", "cmdAGMAltera", 9, -1, 8, 203, -1, router("sNavegaAGM", 10)},
};
// The 101 here, like the 145, 85 and 156 of other rows, is the gDadosProjeto slot that the step
// functions below read or write; keep both sides alike when a number changes.
constexpr OkRow kOkJogo[] = {{"agm", nullptr, "frmAGM", "cmdAGMAltera", 10, -1, 9, 101, -1, router("sNavegaAGM", 10)}};
constexpr OkRow kOkQualid[] = {{"agm", nullptr, "frmAGM", "cmdAGMAltera", 11, -1, 10, 145, -1, router("sNavegaAGM", 11)}};
constexpr OkRow kOkPrec[] = {{"agm", nullptr, "frmAGM", "cmdAGMAltera", 12, -1, 11, 140, -1, router("sNavegaAGM", 12)}};
// The pair's row carries a second button and a second slot for wheel 2, where the one-wheel rows
// have -1.
constexpr OkRow kOkCristas[] = {
    {"agm", parCond, "frmAGM", "cmdAGMAltera", 13, 14, 12, 36, 37, router("sNavegaAGM", 13)},
    {"agm", nullptr, "frmAGM", "cmdAGMAltera", 13, -1, 12, 36, -1, router("sNavegaAGM", 13)},
    {"Diametros", nullptr, "frmD", "cmdDAltera", 2, -1, 2, 36, -1, router("sNavegaD", 15)},
};
// The diameters module: the transverse chordal tip thickness of option 12
// beside the dimension over tips, the circular normal one of option 3.
bool opcao12() { return gOpcoes.gOpcaoDiametros == 12; }
constexpr OkRow kOkEspCab[] = {
    {"Diametros", opcao12, "frmD", "cmdDAltera", 3, -1, 3, 85, -1, dialogs::showWindow("frmResultGeral")},
    {"Diametros", nullptr, "frmD", "cmdDAltera", 6, -1, 6, 85, -1, dialogs::showWindow("frmResultGeral")},
};
constexpr OkRow kOkRaizes[] = {
    {"Diametros", nullptr, "frmD", "cmdDAltera", 2, -1, 2, 156, -1, dialogs::unloadAndShow("frmResultGeral")},
};

// The quantities of one wheel at 20 degrees that the tip-thickness step works out.
struct RodaEspCab {
    // bruto is the tip thickness before fSuperiorEspCab takes its margin off, and somaX stays 0
    // for wheel 1.
    double mn = 0, beta = 0, alfaT = 0, d = 0, rb = 0, sn = 0, x = 0, somaX = 0, bruto = 0;
};

RodaEspCab calculaEspCab(int roda, bool registra = true)
{
    // Even with registra false this overwrites module, angles, reference and base values in gGeo;
    // the flag holds back just the two project slots. The tip diameter of the wheel must already
    // be in gGeo, because the thickness is worked out there.
    auto& g = gGeo;
    RodaEspCab r;
    const double alfaN = 62.83185308 / 180;
    g.gAnguloPressao = static_cast<float>(alfaN);
    // Two spans one tooth apart differ by one normal base pitch, pi * mn * cos(20 degrees). A
    // difference of 8.856 gives module 3.
    r.mn = (g.gWk - g.gWkMenos1) / std::cos(alfaN) / math::kPi;
    g.gModuloNormal = static_cast<float>(r.mn);
    // Read back from the float in the state, so the rest agrees with the module other steps will
    // see; r.mn keeps the unrounded value.
    const double mn = g.gModuloNormal;
    const double z1 = g.gNumDentes1, z2 = g.gNumDentes2, k = g.gKMedido, jn = g.gJogoMedido;
    r.beta = heliceReferencia(mn, z1);
    g.gAnguloHeliceOpcaoAGM = static_cast<float>(r.beta);
    r.alfaT = fAngTransversal(alfaN, r.beta);
    g.gAnguloPressaoT = static_cast<float>(r.alfaT);
    const double d1 = mn * z1 / std::cos(r.beta);
    g.gDiamRef1 = static_cast<float>(d1);
    g.gRaioBase1 = static_cast<float>(d1 * std::cos(r.alfaT) / 2);
    // The span formula solved for the tooth thickness. A spur wheel with z 20, k 3, module 3 and
    // Wk 22.981 gives 3 * (8.152 - 6.581) = 4.712, which is half a pitch.
    const double sn1 = mn * (g.gWk / (mn * std::cos(alfaN)) - (z1 * (std::tan(r.alfaT) - r.alfaT) + (k - 1) * math::kPi));
    // Half the normal backlash is added back before the shift is taken, as the measured tooth is
    // thinner by that share. The 4.712 above gives shift 0 without backlash and about 0.046 with a
    // backlash of 0.2.
    const double x1 = ((jn / 2 + sn1) / mn - math::kPi / 2) / 2 / std::tan(alfaN);
    if (roda == 0) {
        g.gEspessura1 = static_cast<float>(sn1);
        g.gDesloc1 = static_cast<float>(x1);
        r.sn = sn1;
        r.x = x1;
        r.d = d1;
        r.rb = g.gRaioBase1;
        r.bruto = fEspessuraNoDiam(2.0 * g.gRaioBase1, g.gDiamCabeca1, g.gEspessura1, z1, r.alfaT);
        g.gEspessuraCabeca1 = static_cast<float>(r.bruto);
    } else {
        const double d2 = z2 * mn / std::cos(r.beta);
        g.gDiamRef2 = static_cast<float>(d2);
        g.gRaioBase2 = static_cast<float>(d2 * std::cos(r.alfaT) / 2);
        // Wheel 2 has no spans of its own: its shift is what the centre distance leaves after
        // wheel 1, and its thickness follows from that shift less the other half of the backlash.
        // x1 is worked out again above, so no earlier call for wheel 1 is needed for it.
        r.somaX = fSomaDesloc(g.gDistCentros, alfaN, r.beta);
        g.gSomaDesloc = static_cast<float>(r.somaX);
        r.x = r.somaX - x1;
        g.gDesloc2 = static_cast<float>(r.x);
        r.sn = (2 * std::tan(alfaN) * r.x + math::kPi / 2) * mn - jn / 2;
        g.gEspessura2 = static_cast<float>(r.sn);
        r.d = d2;
        r.rb = g.gRaioBase2;
        r.bruto = fEspessuraNoDiam(2.0 * g.gRaioBase2, g.gDiamCabeca2, g.gEspessura2, z2, r.alfaT);
        g.gEspessuraCabeca2 = static_cast<float>(r.bruto);
    }
    // Holds the thickness of the wheel worked out last; a call for the other wheel replaces it.
    gAux.gLimiteCalc2 = static_cast<float>(r.bruto);
    if (registra) {
        // Both slots are written whichever wheel was asked for, so the other one gets the value
        // the state already holds.
        gDadosProjeto[325] = num::generalText(g.gEspessuraCabeca1);
        gDadosProjeto[326] = num::generalText(g.gEspessuraCabeca2);
    }
    return r;
}

// What the tip-thickness step's OK leaves: the quantities at 20 degrees of
// each wheel, the tip thicknesses s1, s2 and the tip diameters they give
// with the dimensions over tips.
void espCabAos20Graus(float s1, float s2, bool registra)
{
    auto& g = gGeo;
    // Both wheels are worked out before either tip diameter changes, because calculaEspCab needs
    // the tip diameters it finds in gGeo. The corrected ones are written afterwards from s1 and
    // s2.
    const RodaEspCab r1 = calculaEspCab(0, registra);
    RodaEspCab r2;
    if (par())
        r2 = calculaEspCab(1, registra);
    g.gEspCab1 = s1;
    sDiamPorEspCabeca(s1, g.gDimCristas, g.gNumDentes1, r1.d, g.gEspCab, g.gDiamCabeca1);
    if (par()) {
        g.gEspCab2 = s2;
        // The transverse thickness of wheel 2 goes to a local and is dropped; gEspCab keeps that
        // of wheel 1.
        float transversal2 = 0;
        sDiamPorEspCabeca(s2, g.gDimCristas2, g.gNumDentes2, r2.d, transversal2, g.gDiamCabeca2);
    }
}

// The step of the roots works from the estimate at 20 degrees that the
// tip-thickness step makes of the spans, with the tip diameters that step
// works out from the dimensions over tips. Gone back to the roots after the
// table, the module, angles, shifts and tip diameters in force are those of
// the option chosen and of its geometry, so they are worked out again from
// the measurements as the tip-thickness step leaves them.
void espCabDasMedidas()
{
    auto& g = gGeo;
    // The tip diameters go back to the plain dimensions over tips, as sOkCristas left them.
    // Without this a second pass would start from diameters already corrected and drift away from
    // the first result.
    g.gDiamCabeca1 = g.gDimCristas;
    if (par())
        g.gDiamCabeca2 = g.gDimCristas2;
    espCabAos20Graus(g.gEspCab1, g.gEspCab2, false);
}

} // namespace

std::optional<std::string> fRecusaDivisaoAGM(bool comModulo, bool comDiametro)
{
    // Checks the divisors before a step uses them and returns the message to show, or nothing when
    // all is well. Writing the tests as !(x > 0) also refuses a NaN.
    const auto& g = gGeo;
    bool ok = g.gNumDentes1 > 0 && (!par() || (g.gNumDentes2 > 0 && g.gDistCentros > 0));
    // The diameter where the helix was measured matters just for a helical wheel, since
    // heliceReferencia returns early at angle 0.
    if (comDiametro && g.gAnguloHelice != 0 && !(g.gDiamHeliceAGM > 0))
        ok = false;
    if (comModulo && !(g.gWk - g.gWkMenos1 > 0))
        ok = false;
    if (ok)
        return std::nullopt;
    return std::string(kMsgDivisaoZero);
}

// ---- step 4 ------------------------------------------------------------------------

Limites fLimitesDiamHel()
{
    const auto& g = gGeo;
    const double cb = std::cos(static_cast<double>(g.gAnguloHelice));
    const double z1 = g.gNumDentes1, z2 = g.gNumDentes2, a = g.gDistCentros;
    // One wheel has no centre distance to go by, so the range spans modules from 0.5 to 70, in
    // whole millimetres. A spur wheel of 20 teeth gets 10.4, rounded to 10, up to 24 * 70 = 1680.
    if (!par())
        return {R0((z1 / cb + 0.8) * 0.5), R0((z1 / cb + 4) * 70)};
    // For a pair the range follows from the share of the centre distance that falls to wheel 1.
    // Spur teeth 20 and 40 at 90 mm give about 33.6 and 74.1, rounded to 34 and 74.
    const double inf = a * z1 / ((z1 + z2) / 1.414 + 4) * std::cos(math::kPi / 6);
    const double sup = 2 * a * (z1 + 2) * cb / (z1 + z2) / std::cos(std::atan(std::tan(0.47123 / cb))) / cb;
    return {R0(inf), R0(sup)};
}

void sOkDiamHel(float dh) { gGeo.gDiamHeliceAGM = dh; }

const OkRow* okDiamHel() { return dialogs::findOkRow(kOkDiamHel, gModulo); }

// ---- step 8 ------------------------------------------------------------------------

namespace {
std::string dentes(int n) { return " " + std::to_string(n) + "  dentes"; }
} // namespace

std::string fTituloWkMenos1() { return "Dimensão sobre " + dentes(gGeo.gKMedido - 1) + " consecutivos:"; }

Limites fLimitesWkMenos1()
{
    const auto& g = gGeo;
    const float wk = g.gWk;
    // An estimated module m brackets the shorter span from Wk alone. With Wk 22.98, k 3 and z 20,
    // m is about 3.10, the upper limit 16.089 * 1.2 = 19.307 and the lower 13.519 / 1.2 = 11.266.
    // Taking the smaller of the two estimates before dividing keeps the lower limit below a
    // positive upper one.
    const float m = static_cast<float>(wk / (((g.gKMedido - 1) * math::kPi + 1.26 + 0.0055 * g.gNumDentes1) * 0.968));
    const float u = static_cast<float>((wk - m * std::cos(0.7854) * math::kPi) * 1.2);
    return {R3(std::min(static_cast<double>(wk) - 3.05 * m, static_cast<double>(u)) / 1.2), R3(u)};
}

void sOkWkMenos1(float W)
{
    auto& g = gGeo;
    // Must be stored before the largest module below is worked out from it. With a pair gWkAGM is
    // left as it was.
    g.gWkMenos1 = W;
    // One wheel: the largest module from the base pitch of the two spans just confirmed.
    if (!par())
        g.gWkAGM = (g.gWk - g.gWkMenos1) / math::kPi / 0.7071;
}

const OkRow* okWkMenos1() { return dialogs::findOkRow(kOkWkMenos1, gModulo); }

// ---- step 9 ------------------------------------------------------------------------

LimitesJogo fLimitesJogoMedido()
{
    const auto& g = gGeo;
    const double a = g.gDistCentros;
    // The mean of the smallest and the largest module, with the centre distance, sets the scale.
    // At 90 mm and mean module 3, e is 0.094 and c 0.328: limits 0.094 to 0.983, suggestion 0.211,
    // their mean to the thousandth.
    const float e = static_cast<float>(0.0165 * std::pow(a * a * (dialogs::fModuloMinimoAGM() + g.gWkAGM) / 2, 0.1726));
    const float c = static_cast<float>(1.8 * e + 0.158);
    LimitesJogo l;
    l.sugestao = R0((static_cast<double>(c) + e) * 500) / 1000;
    l.inferior = R3(e);
    l.superior = R3(3.0 * c);
    // A negative mean module makes pow return NaN; the limits then fall back to their default
    // values instead of reaching the dialog.
    if (!std::isfinite(l.inferior) || !std::isfinite(l.superior) || !std::isfinite(l.sugestao))
        l = {};
    return l;
}

std::optional<std::string> fPrevioJogoMedido()
{
    // The inverse of the conversion in sOkJogoMedido: the dialog works in the transverse plane,
    // the calculation in the normal one. At 15 degrees a stored 0.204 is offered as 0.211.
    if (slotVazio(101))
        return std::nullopt;
    return num::formatMask(num::parseNumber(gDadosProjeto[101]) / std::cos(static_cast<double>(gGeo.gAnguloHelice)),
                           "#0.000");
}

void sOkJogoMedido(float jt)
{
    gGeo.gJogoMedido = static_cast<float>(jt * std::cos(static_cast<double>(gGeo.gAnguloHelice)));
}

const OkRow* okJogoMedido() { return dialogs::findOkRow(kOkJogo, gModulo); }

// ---- step 10 -----------------------------------------------------------------------

int fSugestaoQualidAGM()
{
    // A coarser module suggests a coarser grade: smallest and largest module adding up to 6 give
    // 5.9, so grade 6. The test for a finite value comes before the cast to int, which is
    // undefined for NaN.
    const double q = R0((dialogs::fModuloMinimoAGM() + gGeo.gWkAGM) * 0.3 / 2 + 5);
    if (!std::isfinite(q))
        return 12;
    return static_cast<int>(std::clamp(q, 3.0, 12.0));
}

std::optional<int> fPrevioQualidAGM()
{
    if (slotVazio(145))
        return std::nullopt;
    // A slot with a fraction or a grade outside 3 to 12 offers nothing rather than a corrected
    // value.
    const auto q = num::wholeInRange<int16_t>(num::parseNumber(gDadosProjeto[145]), 3, 12);
    if (!q)
        return std::nullopt;
    return static_cast<int>(*q);
}

void sOkQualidAGM(int grau)
{
    // Called before gQualidade changes, because it takes the old grade and the new one.
    dialogs::sSerieSegueQualidade(gDadosTol.gQualidade, grau);
    gDadosTol.gQualidade = static_cast<int16_t>(grau);
    gDadosTol.gQualidadeTolerancia = static_cast<uint8_t>(grau);
    // A setup text that is no whole number from 0 to 255 gives function group 0.
    const auto grupo = num::wholeInRange<uint8_t>(num::parseNumber(gPastas.gSetup[12]), 0, 255);
    gEntCap.gGrupoFuncao = grupo.value_or(0);
}

const OkRow* okQualidAGM() { return dialogs::findOkRow(kOkQualid, gModulo); }

// ---- step 11 -----------------------------------------------------------------------

void sOkPrecInstr(float p) { gGeo.gPrecisaoInstr = p; }

const OkRow* okPrecInstr() { return dialogs::findOkRow(kOkPrec, gModulo); }

// ---- step 12 -----------------------------------------------------------------------

Limites fLimitesCristas(int roda)
{
    if (!naAnalise())
        return {kDiametroMin, kDiametroMax};
    // Not a plain query: it stores the module and the current shift, and for wheel 2 also the
    // transverse angle and the sum of shifts.
    auto& g = gGeo;
    const double mn = moduloDosVaos();
    g.gModuloNormal = static_cast<float>(mn);
    const double betaM = g.gAnguloHelice, k = g.gKMedido, jn = g.gJogoMedido, wk = g.gWk;
    const double z1 = R0(g.gNumDentes1);
    // Reference helix angle and shift of wheel 1 (wheel 2 uses both).
    const double beta = heliceReferencia(mn, z1);
    const float tanAlfaT = static_cast<float>(kTan20 / std::cos(beta));
    const double alfaT = std::atan(static_cast<double>(tanAlfaT));
    // The same thickness and shift as in calculaEspCab, in one expression and with the fixed 20
    // degree constants.
    const double x1 =
        ((mn * (wk / (mn * kCos20) - (z1 * (tanAlfaT - alfaT) + (k - 1) * math::kPi)) + jn / 2) / mn - math::kPi / 2) / 2 / kTan20;
    double x = x1, z = z1;
    if (roda == 1) {
        z = R0(g.gNumDentes2);
        g.gAnguloPressaoT = static_cast<float>(fAngTransversal(0.349065, betaM));
        g.gSomaDesloc = static_cast<float>(fSomaDesloc(g.gDistCentros, 0.349065, betaM));
        x = g.gSomaDesloc - x1;
    }
    gDadosDes.gDeslocAtual = static_cast<float>(x);
    // Half the angle the tooth takes up at the reference circle. Added to the involute of the
    // transverse angle, it gives the pressure angle where both flanks meet, so the upper limit is
    // the pointed tooth. Spur, z 20, module 3, no shift: 0.0785, then 35.5 degrees and a diameter
    // of about 69.2.
    const double psi = (4 * x * kTan20 + math::kPi) / z / 2;
    const double alfaS = fInvInversa(fInv(alfaT) + psi);
    // The last cosine is 1 for an even number of teeth. With an odd number a tooth faces a gap and
    // the dimension over tips is smaller than the diameter, by the factor 0.9972 for 21 teeth.
    const double superior =
        z * std::cos(alfaT) * mn / std::cos(beta) / std::cos(alfaS) * std::cos(fParteFrac(z / 2) * math::kPi / z);
    const double db = z * std::cos(alfaT) * mn / std::cos(beta);
    // The root at the shift of this wheel, computed here.
    const double dr = z * mn / std::cos(betaM) - 2 * mn * (math::kPi / 2 - x * 0.7279404) / 2 / kTan20;
    // Two modules above the larger of base circle and estimated root: 56.38 + 6 = 62.38 in the
    // example above. The cap that follows keeps the range from turning round when the tooth is
    // nearly pointed.
    double inferior = std::max(db, dr) + 2 * mn;
    if (inferior > superior)
        inferior = superior;
    return {R3(inferior), R3(superior)};
}

void sOkCristas(float m1, float m2)
{
    auto& g = gGeo;
    g.gDimCristas = m1;
    if (!naAnalise())
        return;
    // Provisional: the dimension over tips stands in for the tip diameter, also with odd teeth,
    // until the tip-thickness step corrects it.
    g.gDiamCabeca1 = m1;
    if (par()) {
        g.gDimCristas2 = m2;
        g.gDiamCabeca2 = m2;
    }
}

const OkRow* okCristas() { return dialogs::findOkRow(kOkCristas, gModulo); }

// ---- step 13 -----------------------------------------------------------------------

double fLimiteEspCab(int roda)
{
    // In the analysis, asking for the limit also refreshes gGeo and slots 325 and 326 through
    // calculaEspCab.
    if (naAnalise())
        return calculaEspCab(roda).bruto;
    const auto& g = gGeo;
    switch (gOpcoes.gOpcaoDiametros) {
    case 3: {
        // The thickness of the tooth at its base circle.
        const double beta = g.gAnguloHelice, mn = g.gModuloNormal, z1 = g.gNumDentes1;
        const double alfaT = fAngTransversal(g.gAnguloPressao, beta);
        const double d1 = mn * z1 / std::cos(beta);
        const double db = 2 * (d1 * std::cos(alfaT) / 2);
        return R3(fEspessuraNoDiam(db, db, g.gEspessura1, g.gNumDentes1, alfaT));
    }
    // An eighth of the circumference over tips, cut to whole millimetres: 66 gives 25.01.
    case 12: return std::floor(g.gDimCristas * math::kPi / 8) + 0.01;
    default: return 100.01;
    }
}

TituloEspCab fTituloEspCab()
{
    if (naAnalise())
        return {"Espessura cordal normal da cabeça do dente:", 16400, true};
    if (opcao12())
        return {"Espessura cordal transversal da cabeça do dente:", 16400, false};
    return {"Espessura circular normal da cabeça do dente:", 16100, false};
}

const OkRow* okEspCab() { return dialogs::findOkRow(kOkEspCab, gModulo); }
const OkRow* okRaizes() { return dialogs::findOkRow(kOkRaizes, gModulo); }

std::optional<double> fSuperiorEspCab(double bruto)
{
    // A tip diameter beyond the pointed tooth gives a negative thickness; this form of the test
    // refuses it together with NaN.
    if (!(bruto >= 0) || !std::isfinite(bruto))
        return std::nullopt;
    return R3(bruto - 0.001);
}

void sOkEspCab(float s1, float s2)
{
    auto& g = gGeo;
    if (!naAnalise()) {
        g.gEspCab1 = s1;
        g.gEspCab = s1;
        if (opcao12())
            g.gDiamCabeca1 = static_cast<float>(fDiamCabecaPorCristas(s1, g.gDimCristas, g.gNumDentes1));
        gDadosProjeto[85] = dialogs::slotText(s1);
        return;
    }
    espCabAos20Graus(s1, s2, true);
    // The slots are filled after the call above, since slot 44 must hold the corrected tip
    // diameter and not the dimension over tips.
    gDadosProjeto[85] = dialogs::slotText(s1);
    gDadosProjeto[44] = num::generalText(g.gDiamCabeca1);
    if (par())
        gDadosProjeto[86] = dialogs::slotText(s2);
}

// ---- step 14 -----------------------------------------------------------------------

std::optional<Limites> fLimitesRaizes(int roda)
{
    if (!naAnalise())
        return Limites{kDiametroMin, kDiametroMax};
    auto& g = gGeo;
    // Has to run before the values below are read, because it sets the module, angles, shifts and
    // thicknesses they come from.
    espCabDasMedidas();
    const double a = g.gDistCentros, mn = g.gModuloNormal, alfaN = g.gAnguloPressao;
    // Two helix angles are in play: betaM as measured, and beta carried to the reference circle by
    // heliceReferencia. Formulas below differ in which one they take.
    const double betaM = g.gAnguloHelice, beta = g.gAnguloHeliceOpcaoAGM;
    const double z1 = g.gNumDentes1, z2 = g.gNumDentes2;
    // With a pair, a first root diameter from the mate's tip circle and a clearance: 180 - 0.3 -
    // 126 = 53.7 for centre distance 90 and module 3. sOkRaizes replaces it with the measured one.
    g.gDiamPe1 = static_cast<float>(2 * a - 0.1 * mn - g.gDiamCabeca2);
    const double d1 = z1 * mn / std::cos(betaM), d2 = z2 * mn / std::cos(betaM);
    g.gDiamRef1 = static_cast<float>(d1);
    g.gDiamRef2 = static_cast<float>(d2);
    g.gNumDentesVirtual1 = static_cast<float>(z1 / cubo(std::cos(beta)));
    double inferior = 0, superior = 0, M = 0;
    if (!par()) {
        const double x1 = g.gDesloc1;
        // The depth below the reference circle where the straight flanks of the basic rack would
        // meet in the tooth space. Module 3 without shift gives 6.47, so a spur wheel of 20 teeth
        // starts at about 47.05.
        const double e = mn * (math::kPi / 2 - 2 * std::tan(alfaN) * x1) / 2 / std::tan(alfaN);
        inferior = d1 - 2 * e;
        superior = std::max(inferior, std::min((z1 / std::cos(betaM) + 2 * x1) * mn, static_cast<double>(g.gDimCristas))) -
                   2 * mn;
        M = g.gDimCristas;
    } else {
        const double alfaWt = fArcCos((d1 + d2) * std::cos(static_cast<double>(g.gAnguloPressaoT)) / (2 * a));
        const double L = 2 * a * std::sin(alfaWt);
        const double da[2] = {g.gDiamCabeca1, g.gDiamCabeca2};
        const double sna[2] = {g.gEspessuraCabeca1, g.gEspessuraCabeca2};
        const double s[2] = {g.gEspCab1, g.gEspCab2};
        const double sn[2] = {g.gEspessura1, g.gEspessura2};
        const double rb[2] = {g.gRaioBase1, g.gRaioBase2};
        const double z[2] = {z1, z2};
        const double d[2] = {d1, d2};
        double dNa[2] = {0, 0};
        for (int i = 0; i < 2; ++i) {
            // First estimate of the usable tip diameter: the chord of the calculated tip less the
            // measured thickness is taken off. With da 66, arc 2.2 and s 2.0 this gives 65.80. A
            // difference under 0.005 counts as no rounding at all.
            dNa[i] = da[i] - (da[i] * std::sin(sna[i] / da[i]) - s[i]);
            if (std::fabs(da[i] - dNa[i]) < 0.005)
                dNa[i] = da[i];
            const double zn = z[i] / cubo(std::cos(betaM));
            double dn = 0, psiC = 0, alfaC = 0, theta = 0, alfaNan = 0;
            sCalculaRaiz(alfaN, dn, zn, d[i], sn[i], psiC, alfaC, theta, dNa[i], da[i], s[i], alfaNan);
            // The tip angle is rounded to whole degrees before it is stored and handed to the
            // solver.
            theta = R0(theta * 180 / math::kPi) * math::kPi / 180;
            (i == 0 ? g.gAngCabeca1 : g.gAngCabeca2) = static_cast<float>(theta);
            double r = 0;
            // The solver replaces the estimate; it yields a radius, hence the doubling. If it does
            // not converge there are no limits, and what was already written to gGeo stays.
            if (sResolveDimRaizes(alfaN, betaM, sn[i], z[i], rb[i], theta, da[i], s[i], r).converged())
                dNa[i] = 2 * r;
            else
                return std::nullopt;
        }
        g.gDiamUtilCab1 = static_cast<float>(dNa[0]);
        g.gDiamUtilCab2 = static_cast<float>(dNa[1]);
        // The usable root circle is where the mate's usable tip ends contact along the line of
        // action, so both tips must be known first. Teeth 20 and 40, module 3, centre distance 90
        // and mate's tip 126: 61.56 - 56.22 = 5.35, which with the base diameter 56.38 gives
        // 56.63.
        const double dNf1 = std::sqrt(std::pow(L - std::sqrt(dNa[1] * dNa[1] - 4 * rb[1] * rb[1]), 2) + 4 * rb[0] * rb[0]);
        const double dNf2 = std::sqrt(std::pow(L - std::sqrt(dNa[0] * dNa[0] - 4 * rb[0] * rb[0]), 2) + 4 * rb[1] * rb[1]);
        g.gDiamUtilPe1 = static_cast<float>(dNf1);
        g.gDiamUtilPe2 = static_cast<float>(dNf2);
        g.gDiamPe2 = static_cast<float>(2 * a - 0.4 * mn - da[0]);
        g.gNumDentesVirtual2 = static_cast<float>(z2 / cubo(std::cos(beta)));
        const int w = roda, o = 1 - roda;
        // Two passes: the lower limit with radius 0, the upper with the radius rho that
        // sRaioCristaMax works out in between. The results come back through gAux, so they are
        // read straight after each call.
        sCalculaDiamPe(d[w], z[w], 0, sn[w], da[o]);
        inferior = gAux.gLimiteCalc1;
        if (w == 1 && gEstado.gErroGeometria == -1)
            inferior = g.gAuxAGM;
        float rho = 0;
        const double df = w == 0 ? g.gDiamPe1 : g.gDiamPe2;
        const double zn = w == 0 ? z1 / cubo(std::cos(betaM)) : g.gNumDentesVirtual2;
        sRaioCristaMax(sn[w], w == 0 ? g.gDesloc1 : g.gDesloc2, z[w] * mn / std::cos(beta), df, zn,
                       w == 0 ? dNf1 : dNf2, rho, w == 0 ? gPerfilRef.gRaioCristaFerr1 : gPerfilRef.gRaioCristaFerr2);
        sCalculaDiamPe(d[w], z[w], rho, sn[w], da[o]);
        superior = gAux.gLimiteCalc2;
        M = w == 0 ? g.gDimCristas : g.gDimCristas2;
    }
    // Limits that are not finite or negative, or a lower limit above the dimension over tips, mean
    // the measurements do not fit together, and no range is returned.
    if (!std::isfinite(inferior) || !std::isfinite(superior) || inferior < 0 || M < inferior)
        return std::nullopt;
    return Limites{R3(inferior), R3(superior)};
}

void sOkRaizes(float m1, float m2)
{
    auto& g = gGeo;
    if (naAnalise())
        espCabDasMedidas();
    g.gDimRaizes1 = m1;
    gDadosProjeto[156] = dialogs::slotText(m1);
    const double z1 = g.gNumDentes1, z2 = g.gNumDentes2;
    g.gDiamPe1 = static_cast<float>(fDiamPePorRaizes(m1, z1));
    if (!naAnalise())
        return;
    if (par()) {
        g.gDimRaizes2 = m2;
        gDadosProjeto[157] = dialogs::slotText(m2);
        // With odd teeth the measured value is below the root diameter and is divided by the
        // cosine of half a tooth angle: 112.8 at 41 teeth gives 112.88.
        g.gDiamPe2 = fParteFrac(z2 / 2) == 0 ? m2 : static_cast<float>(m2 / std::cos(math::kPi / 2 / z2));
    }
    g.gDiamRef1 = static_cast<float>(z1 * g.gModuloNormal / std::cos(static_cast<double>(g.gAnguloHelice)));
    // One wheel has no wheel 2: its teeth are those the profile generation
    // of a pass before copied from wheel 1, which the tolerances must not
    // read as a second wheel.
    g.gDiamRef2 = par() ? static_cast<float>(z2 * g.gModuloNormal / std::cos(static_cast<double>(g.gAnguloHelice)))
                        : 0.0f;
    g.gToleranciaAGM = 1.0;
    // Comes last, when the diameters and the tolerance the table starts from are in the state.
    workflow::sMostraTabelaAGM();
}

void sDadosIncompativeisAGM()
{
    platform::msgBox(kMsgIncompativeis, "Atenção", platform::Icon::Warning, platform::Buttons::Ok);
    // The edits are collected and applied together before the return to step 6, so the entries
    // after it are cleared and locked when that step opens.
    workflow::UiEdits e;
    for (int b = 6; b <= 14; ++b)
        e.enabled("frmAGM", "cmdAGMAltera", b, false);
    for (int l = 7; l <= 18; ++l)
        e.caption("frmAGM", "lblCxDados", l, "");
    workflow::applyEdits(e);
    proximoPasso(6);
}

} // namespace zarv::analysis
