#include "core/pair/ToolTipRoot.h"

#include <algorithm>
#include <cmath>

#include "core/math/Involute.h"
#include "core/math/PairDiameters.h"
#include "core/math/ThicknessAllowance.h"
#include "core/math/TipRoot.h"
#include "core/numeric/NumberText.h"
#include "core/pair/PairBoxTables.h"
#include "core/platform/Messages.h"
#include "core/state/ProgramState.h"
#include "core/workflow/NavigationHost.h"
#include "core/workflow/ProvisionalState.h"

namespace zarv::dialogs {

namespace {

const float& pick(int wheel, const float& a, const float& b) { return wheel == 0 ? a : b; }

// The tool allowance of a wheel over cos αn, mm.
float fatorRaioCrista(int wheel)
{
    return static_cast<float>(pick(wheel, gPerfilRef.gRaioCristaFerr1, gPerfilRef.gRaioCristaFerr2) /
                              std::cos(gGeo.gAnguloPressao));
}

// sRaioCristaMax for a wheel with the thickness term of that wheel.
float largestRadius(int wheel, double thickness, double df)
{
    const auto& g = gGeo;
    const auto& f = gPerfilRef;
    float rk = 0;
    sRaioCristaMax(thickness, pick(wheel, g.gDesloc1, g.gDesloc2), 2.0 * pick(wheel, g.gRaioRef1, g.gRaioRef2), df,
                   pick(wheel, g.gNumDentesVirtual1, g.gNumDentesVirtual2), pick(wheel, g.gDiamUtilPe1, g.gDiamUtilPe2),
                   rk, pick(wheel, f.gRaioCristaFerr1, f.gRaioCristaFerr2));
    return std::isfinite(rk) ? rk : 0.0f;
}

// The largest tip radius that cuts the root diameter df, with the thickness
// less the tool allowance (negative when none; not finite as it comes).
float largestRadiusRaw(int wheel, double df)
{
    const auto& g = gGeo;
    const float term = static_cast<float>(pick(wheel, gPerfilRef.gRaioCristaFerr1, gPerfilRef.gRaioCristaFerr2) /
                                          std::cos(g.gAnguloPressao));
    float rk = 0;
    sRaioCristaMax(pick(wheel, g.gEspessura1, g.gEspessura2) - term, pick(wheel, g.gDesloc1, g.gDesloc2),
                   2.0 * pick(wheel, g.gRaioRef1, g.gRaioRef2), df, pick(wheel, g.gNumDentesVirtual1, g.gNumDentesVirtual2),
                   pick(wheel, g.gDiamUtilPe1, g.gDiamUtilPe2), rk,
                   pick(wheel, gPerfilRef.gRaioCristaFerr1, gPerfilRef.gRaioCristaFerr2));
    return rk;
}

// The root diameter a field's focus proposes: the clearance of profile II
// (0.25 mn) to the tip of the mating wheel worked out from its shift and ka.
double defaultRoot(int wheel)
{
    const auto& g = gGeo;
    const auto& f = gPerfilRef;
    const double mn = g.gModuloNormal, a = g.gDistCentros;
    if (wheel == 0)
        return 2 * a - 0.5 * mn - (g.gNumDentes2 * mn / std::cos(g.gAnguloHelice) + 2 * (g.gDesloc2 + f.gKa2) * mn);
    return 2 * a - 0.5 * mn - (2 * (g.gDesloc1 + f.gKa1) * mn + g.gNumDentes1 * mn / std::cos(g.gAnguloHelice));
}

bool rackAndPinion() { return gModulo == "jdr" && gDadosJogo.gTipoTrem == 6; }

// The imaginary plane of the rack and pinion as the geometry sets it up
// (each member's virtual teeth by its own helix, the virtual pair's centre
// distance without backlash for the thicknesses in force), worked out here:
// the root box shows before any calculation has left them in the state
// (a centre distance of 0 put the rack's default line some thousand
// modules below its reference line).
struct PlanoImaginario {
    double zn1 = 0, zn2 = 0, a = 0;
};
PlanoImaginario planoImaginario()
{
    const auto& g = gGeo;
    const double mn = g.gModuloNormal, alfaN = g.gAnguloPressao;
    auto cubo = [](double v) { return v * v * v; };
    PlanoImaginario p;
    p.zn1 = g.gNumDentes1 / cubo(std::cos(static_cast<double>(g.gAnguloHelice)));
    p.zn2 = g.gNumDentes2 / cubo(std::cos(static_cast<double>(g.gAnguloHelice2)));
    const double alfaWn =
        fInvInversa(fInv(alfaN) + ((g.gEspessura1 + g.gEspessura2) / mn - math::kPi) / (p.zn1 + p.zn2));
    p.a = (p.zn1 + p.zn2) * 0.5 * mn * std::cos(alfaN) / std::cos(alfaWn);
    return p;
}

double helixOfWheel2() { return rackAndPinion() ? gGeo.gAnguloHelice2 : gGeo.gAnguloHelice; }

// A root diameter is above 0 and below the wheel's own usable tip (the
// chamfer start, at most the tip): the deepest root the tool cuts goes below
// 0 on a small wheel, and the root that leaves no clearance to the mating
// tip rises above the wheel's own tip when the tooth heights are low; the
// box offers neither (no gear has them). Both limits are diameters, a
// thousandth inside the bounds they keep; the upper one at least the lower,
// as it is at least the deepest cut. A mating tip past the wheel's centre
// leaves no root above 0: the limits then stay at 0.001 and `ok` says the
// geometry cannot be calculated.
void withinTheWheel(RootLimits& r, double tip, double usableTip)
{
    constexpr float kMenor = 0.001f;
    r.ok = r.upper >= kMenor && !(tip <= 2 * kMenor);
    if (std::isfinite(usableTip) && usableTip > 2 * kMenor && !(usableTip >= tip))
        tip = usableTip;
    r.lower = std::max(r.lower, kMenor);
    r.upper = std::max(r.upper, r.lower);
    if (std::isfinite(tip) && tip > 2 * kMenor)
        r.upper = std::min(r.upper, static_cast<float>(tip - kMenor));
    r.lower = std::min(r.lower, r.upper);
}

// A radius stored before widens the box (Prévio takes back the radius the
// thickness step's "r. máx" worked out, or one typed before a thicker tooth)
// only while the root box that follows shows, with it, the upper limit it
// shows with the largest radius: a radius stored for another geometry (a
// step gone back to, the module or the teeth changed) cuts no root up to
// that limit, raised the root box's limit to roots it alone cuts, and the
// root step then lowered it below them. 0 where it does not fit.
float previousThatFits(int wheel, float previous, float largest)
{
    if (!(previous > largest))
        return previous;
    return provisional([&] {
        float& rk = wheel == 0 ? gPerfilRef.gRaioCrista1 : gPerfilRef.gRaioCrista2;
        rk = std::isfinite(largest) && largest > 0 ? largest : 0.0f;
        const float comOMaior = rootDiameterLimits(wheel).upper;
        rk = previous;
        return rootDiameterLimits(wheel).upper <= comOMaior ? previous : 0.0f;
    });
}

} // namespace

float raioCristaCremalheiraMax(float mn, float alfaN)
{
    const double a = alfaN;
    const double r = math::kPi / 4 * mn * std::cos(a) / (1 - std::sin(a));
    return std::isfinite(r) && r > 0 ? static_cast<float>(num::roundDecimals(r, 3)) : 0.0f;
}

TipRadiusLimits tipRadiusLimits(int wheel, float previousRadius)
{
    const auto& g = gGeo;
    TipRadiusLimits t;
    const double a = g.gDistCentros, mn = g.gModuloNormal;
    t.rootDefault = static_cast<float>(2 * a - 0.5 * mn - pick(wheel, g.gDiamCabeca2, g.gDiamCabeca1));
    t.allowanceTerm = fatorRaioCrista(wheel);
    const double thickness = wheel == 0 ? g.gEspessura1 + 2.0 * t.allowanceTerm : g.gEspessura2 - t.allowanceTerm;
    float rk = largestRadius(wheel, thickness, t.rootDefault);
    // The rack and pinion: the geometry's largest radius grows without bound
    // where the crossing angle leaves the rack's helix apart from the
    // pinion's (hundreds of millimetres, where the profile then finds no
    // point); no tool carries more than the full radius of its tooth.
    if (rackAndPinion() && std::isfinite(rk))
        rk = std::min(rk, raioCristaCremalheiraMax(static_cast<float>(mn), g.gAnguloPressao));
    t.upper = fMaximo(rk, previousThatFits(wheel, previousRadius, rk));
    if (rackAndPinion())
        t.upper = std::min(t.upper, raioCristaCremalheiraMax(static_cast<float>(mn), g.gAnguloPressao));
    t.largest = rk < 0 ? 0.0f : rk;
    t.lower = gAux.gLimiteCalc1 < 0 ? 0.0f : gAux.gLimiteCalc1;
    if (rackAndPinion())
        t.lower = std::min(t.lower, std::max(t.upper, 0.0f));
    return t;
}

void gravaFatoresRaioCrista()
{
    gPerfilRef.gFatorRaioCrista1 = fatorRaioCrista(0);
    gPerfilRef.gFatorRaioCrista2 = fatorRaioCrista(1);
}

float tipRadiusSuggestion(float mn, float largest)
{
    const auto v = static_cast<float>(std::fabs(num::roundDecimals(0.2 * mn, 1)));
    return fMinimo(v, largest);
}

RootLimits rootDiameterLimits(int wheel)
{
    const auto& g = gGeo;
    const auto& f = gPerfilRef;
    const double mn = g.gModuloNormal, a = g.gDistCentros;
    const double d1 = g.gNumDentes1 * mn / std::cos(g.gAnguloHelice);
    const double d2 = g.gNumDentes2 * mn / std::cos(g.gAnguloHelice);
    RootLimits r;
    if (wheel == 0) {
        const double tip2 = d2 + 2 * (g.gDesloc2 + f.gKa2) * mn;
        r.rootDefault = static_cast<float>(2 * a - 0.5 * mn - tip2);
        sCalculaDiamPe(2.0 * g.gRaioRef1, g.gNumDentes1, f.gRaioCrista1, g.gEspessura1, tip2);
        r.lower = fMinimo(gAux.gLimiteCalc1, r.rootDefault);
        r.upper = gAux.gLimiteCalc2;
        withinTheWheel(r, g.gDiamCabeca1, g.gDiamUtilCab1);
        return r;
    }
    const double tip1 = 2 * (g.gDesloc1 + f.gKa1) * mn + d1;
    if (gModulo == "jdr" && gDadosJogo.gTipoTrem == 6) {
        // The rack of the rack and pinion: its root line J is set in the
        // imaginary plane (virtual centre distance and numbers of teeth), as
        // "&Assistente" proposes it and "&OK" reads it back, so its limits are
        // offsets in that plane too: from the deepest line the tool with the
        // rack's tip radius cuts, never above the default line, up to the line
        // that leaves no clearance to the pinion's virtual tip.
        const PlanoImaginario plano = planoImaginario();
        const double zn1 = plano.zn1, zn2 = plano.zn2, aI = plano.a;
        const double dRack = g.gNumDentes2 * mn / std::cos(g.gAnguloHelice2);
        const double linhaPadrao = 2 * aI - 0.5 * mn - (2 * (g.gDesloc1 + f.gKa1) * mn + zn1 * mn);
        r.rootDefault = static_cast<float>(linhaPadrao);
        sCalculaDiamPe(dRack, g.gNumDentes2, f.gRaioCrista2, g.gEspessura2, g.gDiamCabeca1);
        const double corte = gAux.gLimiteCalc1 / 2.0 - dRack / 2;
        const double cabecaVirtual1 = g.gDiamCabeca1 + zn1 * mn - d1;
        const double semFolga = aI - cabecaVirtual1 / 2 - zn2 * mn / 2;
        r.lower = static_cast<float>(std::min(corte, linhaPadrao / 2 - zn2 * mn / 2));
        r.upper = static_cast<float>(std::max(semFolga, corte));
        // The file keeps the line as the diameter dRack + 2 J of the rack's
        // wheel of 2000 teeth: a line so deep that it is not above 0 is no
        // rack's (the deepest cut, worked on that wheel, may lie there). The
        // box starts where it stays two thousandths above 0.
        const double maisFundo = std::ceil((0.002 - dRack) / 2 * 1000 - 1e-6) / 1000;
        if (std::isfinite(maisFundo)) {
            r.lower = static_cast<float>(std::max<double>(r.lower, maisFundo));
            r.upper = std::max(r.upper, r.lower);
        }
        return r;
    }
    r.rootDefault = static_cast<float>(2 * a - 0.5 * mn - tip1);
    sCalculaDiamPe(d2, g.gNumDentes2, f.gRaioCrista2, g.gEspessura2, g.gDiamCabeca1);
    r.lower = fMinimo(gAux.gLimiteCalc1, r.rootDefault);
    r.upper = gAux.gLimiteCalc2;
    withinTheWheel(r, g.gDiamCabeca2, g.gDiamUtilCab2);
    if (rackSetUp()) {
        const double half = g.gNumDentes2 * mn / std::cos(helixOfWheel2()) / 2;
        r.lower = static_cast<float>(r.lower / 2.0 - half);
        r.upper = static_cast<float>(r.upper / 2.0 - half);
    }
    return r;
}

float rootDiameterSuggestion(int wheel, bool perfilII)
{
    const auto& g = gGeo;
    const auto& f = gPerfilRef;
    const double k = perfilII ? 0.5 : 0.3333;
    const double mn = g.gModuloNormal, a = g.gDistCentros;
    const double d2 = g.gNumDentes2 * mn / std::cos(g.gAnguloHelice);
    if (wheel == 0)
        return static_cast<float>(2 * a - k * mn - d2 - 2 * (g.gDesloc2 + f.gKa2) * mn);
    if (rackAndPinion()) {
        const PlanoImaginario plano = planoImaginario();
        const double linha = 2 * plano.a - k * mn - (2 * (g.gDesloc1 + f.gKa1) * mn + plano.zn1 * mn);
        return static_cast<float>((linha - plano.zn2 * mn) / 2);
    }
    const double df2 = 2 * a - k * mn - g.gDiamCabeca1;
    return static_cast<float>(rackSetUp() ? df2 / 2 - d2 / 2 : df2);
}

float largestRadiusForRoot(int wheel, double df)
{
    // The root as the box stores it (single), the one the thickness step's
    // "r. máx" reads back: a root typed 23.385 is 23.3850002 there, and the
    // radius lowered to the typed root's largest would sit 9e-8 mm below the
    // one the thickness step works out for the same root and thickness.
    const float rk = largestRadiusRaw(wheel, static_cast<float>(df));
    return std::isfinite(rk) && rk > 0 ? rk : 0.0f;
}

bool radiusFits(float radius, float largest)
{
    return radius <= static_cast<float>(num::roundDecimals(largest, 3));
}

RaioAoSairDiamPe fRaioAoSairDiamPe(int wheel)
{
    RaioAoSairDiamPe t;
    if (gModulo != "cgc")
        return t;
    const auto& g = gGeo;
    const double z = wheel == 0 ? g.gNumDentes1 : g.gNumDentes2;
    sAfastamentoSuperior(0, z * g.gModuloNormal / std::cos(g.gAnguloHelice));
    float rk = largestRadiusRaw(wheel, defaultRoot(wheel));
    if (!std::isfinite(rk))
        rk = -1;  // no radius either
    gAux.gLimiteCalc2 = rk;
    if (num::roundDecimals(rk, 3) < 0) {
        t.semRaio = true;
        if (wheel == 0) {
            t.segue = false;
            t.maior = rk;
            return t;
        }
        gAux.gLimiteCalc2 = 0;
    }
    t.maior = gAux.gLimiteCalc2;
    t.reduz = !radiusFits(wheel == 0 ? gPerfilRef.gRaioCrista1 : gPerfilRef.gRaioCrista2, t.maior);
    return t;
}

bool sTesteRaioAoSairDiamPe(int wheel)
{
    auto info = [](const char* texto) {
        platform::msgBox(texto, "Zarvell Info", platform::Icon::Information, platform::Buttons::Ok);
    };
    const RaioAoSairDiamPe t = fRaioAoSairDiamPe(wheel);
    if (t.semRaio)
        info(wheel == 0 ? kMsgGeracaoImpossivel : kMsgDiamUtilPeInalcancavel);
    if (!t.segue)
        return false;
    if (t.reduz) {
        info(kMsgRaioAlterado);
        workflow::UiEdits e;
        e.caption("frmCGC", "lblCxDados", wheel == 0 ? 12 : 13, num::formatMask(t.maior, "#0.000"));
        workflow::applyEdits(e);
        (wheel == 0 ? gPerfilRef.gRaioCrista1 : gPerfilRef.gRaioCrista2) = t.maior;
    }
    return true;
}

void sOkPerfilDedendum() { gDadosProjeto[362] = std::to_string(gPerfilRef.gPerfilDedendum1); }

RackRoot rackRootFromOffset(float offset)
{
    const auto& g = gGeo;
    const double mn = g.gModuloNormal;
    // The rack's own virtual teeth, of its own helix: the value in force may
    // be the one the pair's diameters work out with the pinion's helix (a
    // calculation before), which moved the root by a unit in its last place.
    const double zn2 = math::dentesVirtuais(g.gNumDentes2, helixOfWheel2());
    RackRoot r;
    r.linha = static_cast<float>((mn * zn2 / 2 + offset) * 2);
    r.refAux = static_cast<float>(math::diametroReferencia(g.gNumDentes2, mn, helixOfWheel2()));
    r.df2 = static_cast<float>(r.refAux + r.linha - mn * zn2);
    return r;
}

float rackOffsetFromRoot(float df2)
{
    const auto& g = gGeo;
    return static_cast<float>((df2 - math::diametroReferencia(g.gNumDentes2, g.gModuloNormal, helixOfWheel2())) / 2);
}

float rackOffsetAsTyped(float df2)
{
    const double inversa = rackOffsetFromRoot(df2);
    const double milesimos = std::round(inversa * 1000);
    if (!std::isfinite(milesimos))
        return static_cast<float>(inversa);
    // The candidates nearest the inverse first: a unit in the last place of
    // df2 moves J by less than four thousandths up to df2 of 65536.
    for (int passo = 0; passo <= 8; ++passo) {
        const double candidato = (milesimos + ((passo % 2) ? 1 : -1) * ((passo + 1) / 2)) / 1000;
        if (rackRootFromOffset(static_cast<float>(candidato)).df2 == df2)
            return static_cast<float>(candidato);
    }
    return static_cast<float>(milesimos / 1000);
}

std::string rootRadiusWarning(int wheel)
{
    return std::string("Os dados introduzidos não são compatíveis entre sí para a roda ") + (wheel == 0 ? "1." : "2.") +
           "\rTente o seguinte:\rAumente o diâmetro de pé   e/ou\rReduza o raio da crista da ferramenta   e/ou\r"
           "Clique em r. máx para o raio da crista da ferramenta   e/ou\rReduza o fator de altura do dente.";
}

void sOkRaiosCrista(double rk1, double rk2, bool max1, bool max2, float limite1, float limite2)
{
    auto& f = gPerfilRef;
    f.gRaioCrista1 = static_cast<float>(rk1);
    f.gRaioCrista2 = static_cast<float>(rk2);
    // Kept for the data boxes of the complete geometry and the gear trains,
    // which put them back (gone back to the roots).
    if (gModulo == "cgc" || gModulo == "jdr") {
        f.gRaioCristaCaixa1 = f.gRaioCrista1;
        f.gRaioCristaCaixa2 = f.gRaioCrista2;
    }
    f.gRaioCristaMax1 = max1 ? int16_t(-1) : int16_t(0);
    f.gRaioCristaMax2 = max2 ? int16_t(-1) : int16_t(0);
    gGeo.gLimiteRaioCrista1 = limite1;
    gGeo.gLimiteRaioCrista2 = limite2;
    gravaFatoresRaioCrista();
}

void sOkDiamPes(double df1, double second, bool rack, const RackRoot& rr, const std::array<float, 2>& radius)
{
    auto& g = gGeo;
    g.gDiamPe1 = static_cast<float>(df1);
    g.gDiamPe2 = static_cast<float>(rack ? rr.df2 : second);
    if (rack) {
        g.gDiamPeAux = static_cast<float>(second);
        g.gLinhaRack2 = rr.linha;
        g.gDiamRefAux2 = rr.refAux;
    } else {
        g.gDiamPeAux = g.gDiamPe2;
    }
    gPerfilRef.gRaioCrista1 = radius[0];
    gPerfilRef.gRaioCrista2 = radius[1];
    if (findOkRow(tipRadiusOkTable(), gModulo)) {
        gDadosProjeto[154] = num::exactText(radius[0]);
        gDadosProjeto[155] = num::exactText(radius[1]);
    }
    gDadosProjeto[353] = num::exactText(rack ? g.gDiamPeAux : g.gDiamPe2);
    gDadosProjeto[362] = std::to_string(gPerfilRef.gPerfilDedendum1);
    gDadosProjeto[363] = std::to_string(gPerfilRef.gPerfilDedendum2);
}

} // namespace zarv::dialogs
