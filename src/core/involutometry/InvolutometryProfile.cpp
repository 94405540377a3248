/*
 * Computes the rack that generates the gear and from it the tool profile the drawings need,
 * keeping both in the shared gGeo, gDadosInv and gPerfilRef. sCalculaCremalheiraInv must run
 * first: it finds the generating circle, the tool thickness on the generating line and the depth
 * of the tool tip. sCalculaPerfilFerr builds on these for the root and tip diameters and the
 * position of the tip radius, by profile kind. fDadosDenteInv then copies the results under short
 * names. Several fields hold something other than their names suggest, such as a root diameter in
 * gModuloDesenho.
 */
#include "core/involutometry/InvolutometryProfile.h"

#include <cmath>

#include "core/math/Involute.h"
#include "core/math/RootFillet.h"
#include "core/math/ToothThickness.h"
#include "core/state/ProgramState.h"

namespace zarv {

namespace {

constexpr double kMeioPi = 1.570796327;

// Rounds to the precision of the stored fields. Later steps read the rounded values back, so
// leaving out a cast shifts the last digits of what follows.
float f(double v) { return static_cast<float>(v); }

// A stored value that is not finite ends the calculation, naming the datum.
void confere(double v, const char* dado)
{
    if (!std::isfinite(v))
        throw ErroInvolutometria(dado);
}

} // namespace

// The three groups share out kinds 1 to 12 without overlap; a kind outside that range belongs to
// none of them.
bool fInvSemProtub(int t) { return t == 1 || t == 2 || t == 7 || t == 8; }
bool fInvProtubTangente(int t) { return t == 3 || t == 4 || t == 9 || t == 10; }
bool fInvProtubParalela(int t) { return t == 5 || t == 6 || t == 11 || t == 12; }

void sCalculaCremalheiraInv()
{
    auto& g = gGeo;
    auto& inv = gDadosInv;
    const auto& ferr = gPerfilRef;
    const double z = g.gNumDentes1, mn = g.gModuloNormal, an = g.gAnguloPressao, beta = g.gAnguloHelice,
                 sn = g.gEspessura1, a0 = ferr.gAnguloPressaoFerr, q = ferr.gSobremetalFlanco;

    // A diameter in spite of the field's name: 20 teeth of module 2 without helix give 40, and the
    // base radius below is 20 cos(20°) = 18.794.
    inv.gInvRaioAux = f(z * mn / std::cos(beta));
    g.gAnguloPressaoT = f(fAngTransversal(an, beta));
    gDadosDes.gNumDentesDesenho = g.gNumDentes1;
    inv.gInvRaioBase = static_cast<double>(inv.gInvRaioAux) / 2 * std::cos(static_cast<double>(g.gAnguloPressaoT));
    double s;
    // Equal flank angles, within 1e-6 rad, roll on the reference circle itself. Otherwise the hob
    // rolls on another circle, chosen so that the normal base pitch stays the same: mn cos(an) =
    // m0 cos(a0). Module 2 at 20 degrees cut with 15 degrees gives 1.9457.
    if (std::fabs(an - a0) < 1e-6) {
        inv.gInvModulo = g.gModuloNormal;
        inv.gInvAnguloHelice = g.gAnguloHelice;
        inv.gInvDiamRef = f(z * mn / std::cos(beta));
        s = sn;
    } else {
        inv.gInvModulo = f(mn * std::cos(an) / std::cos(a0));
        inv.gInvAnguloHelice = f(fArcSen(std::sin(beta) * std::cos(an) / std::cos(a0)));
        inv.gInvDiamRef = f(inv.gInvModulo * z / std::cos(static_cast<double>(inv.gInvAnguloHelice)));
        const double d = inv.gInvRaioAux;
        s = fEspessuraNoDiam(d * std::cos(static_cast<double>(g.gAnguloPressaoT)), inv.gInvDiamRef, g.gEspessura1,
                             g.gNumDentes1, g.gAnguloPressaoT) /
            std::cos(beta) * std::cos(static_cast<double>(inv.gInvAnguloHelice));
    }
    // Tool tooth on the generating line: the pitch less the gear tooth and its stock on both
    // flanks. For module 2, a tooth of 3 and 0.1 stock at 20 degrees: 6.2832 - 3.2128 = 3.0704.
    inv.gPerfilInvAux1 = f(math::kPi * inv.gInvModulo - (2 * q / std::cos(a0) + s));
    // The hob tooth is gEspessuraFerr thick at gAltCabCar from its tip; the flank slope turns the
    // difference in thickness into a shift in depth. With 3.0704 against 3.1416 and 2.5 the depth
    // becomes 2.4022.
    inv.gPerfilInvAux2 = f((static_cast<double>(inv.gPerfilInvAux1) - inv.gEspessuraFerr) / 2 / std::tan(a0) +
                           inv.gAltCabCar);

    // The fields are already stored when a check throws, so they must not be used after a failure.
    // A flank angle of zero, for instance, divides by zero above and is caught here.
    confere(inv.gInvRaioAux, "o diâmetro de referência (número de dentes, módulo, ângulo de hélice)");
    confere(inv.gInvRaioBase, "o raio de base (ângulo de pressão, ângulo de hélice)");
    confere(inv.gInvModulo, "o módulo do caracol (ângulo do flanco do caracol)");
    confere(inv.gInvDiamRef, "o diâmetro de geração (ângulo do flanco do caracol, ângulo de hélice)");
    confere(inv.gPerfilInvAux1, "a espessura do caracol na linha de geração (espessura do dente, sobremetal)");
    confere(inv.gPerfilInvAux2, "a altura do pé (ângulo do flanco do caracol, espessura do dente do caracol)");
}

void sCalculaPerfilFerr()
{
    auto& g = gGeo;
    auto& inv = gDadosInv;
    auto& ferr = gPerfilRef;
    const double b0 = inv.gInvAnguloHelice, a0 = ferr.gAnguloPressaoFerr, apr = ferr.gAnguloProtuberancia,
                 rk = ferr.gRaioCrista1, p = ferr.gValorSobremetal, hfP = inv.gPerfilInvAux2, sg = inv.gPerfilInvAux1,
                 s0 = inv.gEspessuraFerr, hk = inv.gAltCabCar;

    // Replaces the gear's transverse angle, which sCalculaCremalheiraInv needed, by that of the
    // hob flank on the generating circle.
    g.gAnguloPressaoT = f(std::atan(std::tan(a0) / std::cos(b0)));
    const double at = g.gAnguloPressaoT;
    // Root diameter, then tip diameter: 40 - 2 · 2.5 = 35, and a total height of 4.5 gives 44.
    inv.gModuloDesenho = f(inv.gInvDiamRef - 2 * hfP);
    inv.gDiamCabDesenho = f(static_cast<double>(inv.gModuloDesenho) + 2 * static_cast<double>(inv.gAltTotal));
    inv.gDesenhoAux3 = f(std::atan(std::tan(apr) / std::cos(b0)));
    inv.gRazaoInvolut = f(sg / std::cos(b0));
    inv.gPerfilFerrDif2 = f(hfP - rk);
    const double yc = inv.gPerfilFerrDif2;
    if (rk != 0) {
        const double e = f(rk / std::cos(b0));
        // Radius of the tip ellipse in the direction of the flank normal; without helix it is rk
        // itself.
        inv.gRaioTrocoide = f(std::sqrt(1 / (std::tan(at) * std::tan(at) / (rk * rk) + 1 / (e * e))) / std::cos(at));
    } else {
        inv.gRaioTrocoide = 0;
    }
    const double rT = inv.gRaioTrocoide;
    const int tipo = inv.gTipoPerfilFerr;
    if (fInvSemProtub(tipo)) {
        // From half the tool thickness, go down the flank to the depth of the tip-radius centre
        // and inwards by the radius. Without helix, 3.0704, rk = 0.5 and a depth of 1.9022 at 20
        // degrees give 1.5352 - 0.5321 - 0.6923 = 0.3108.
        inv.gPerfilFerrPontos = f(static_cast<double>(inv.gRazaoInvolut) / 2 - (rT / std::cos(at) + yc * std::tan(at)));
    } else if (fInvProtubTangente(tipo)) {
        const double delta = a0 - apr;
        const double F = rk / std::cos(delta);
        const double o = (kMeioPi - apr) / 2;
        const double E = rk / std::cos(o);
        const double G = (F - rk + p) / std::sin(delta);
        // This kind derives the protuberance height and overwrites the stored one. Equal flank and
        // protuberance angles make sin(delta) zero, which the check below reports.
        ferr.gAltProtub = f((std::sqrt(E * E + F * F - 2 * E * F * std::cos(apr + o - a0)) + G) * std::cos(apr));
        confere(ferr.gAltProtub, "a altura da protuberância (ângulos do flanco e da protuberância)");
        const double hp = ferr.gAltProtub;
        inv.gPerfilFerrPontos = f((s0 / 2 - (hk - hp) * std::tan(a0) - (hp - (1 - std::sin(apr)) * rk) * std::tan(apr) -
                                   rk * std::cos(apr)) /
                                  std::cos(b0));
    } else if (fInvProtubParalela(tipo)) {
        const double hp = ferr.gAltProtub;
        // Here the height is taken as stored. The offset p widens the tool below hp, and the flank
        // there keeps the angle a0.
        const double x0 = sg / std::cos(b0) / 2 - (hfP - hp) * std::tan(at) + p / std::cos(a0) / std::cos(b0) -
                          (hp - (1 - std::sin(a0)) * rk) * std::tan(a0) / std::cos(b0) -
                          rk * std::cos(a0) / std::cos(b0);
        inv.gPerfilFerrPontos = f(x0);
        const double toque = static_cast<double>(inv.gPerfilFerrPontos) + rk * std::cos(a0) / std::cos(b0);
        // Half width at the upper end of the offset flank, paired with its depth below. Both are
        // set for the parallel kinds alone, so for others they may be left from an earlier
        // calculation, and the checks skip them.
        inv.gPerfilFerrAux = f(toque + (hp - (1 - std::sin(a0)) * rk) * std::tan(a0) / std::cos(b0));
        inv.gPerfilFerrDif1 = f(hfP - hp);
    }
    // Arc on the generating circle to angle: 0.3108 over a radius of 20 is 0.0155 rad.
    inv.gInvEscala = static_cast<double>(inv.gPerfilFerrPontos) / (static_cast<double>(inv.gInvDiamRef) / 2);

    confere(g.gAnguloPressaoT, "o ângulo do flanco do caracol");
    confere(inv.gModuloDesenho, "o diâmetro de pé (diâmetro de geração, altura do pé)");
    confere(inv.gDiamCabDesenho, "o diâmetro de cabeça (altura total do dente do caracol)");
    confere(inv.gRaioTrocoide, "o raio da crista da ferramenta");
    confere(inv.gPerfilFerrPontos, "o centro do raio da crista (dados do perfil de referência)");
    confere(inv.gInvEscala, "o centro do raio da crista (diâmetro de geração)");
    if (fInvProtubParalela(tipo)) {
        confere(inv.gPerfilFerrAux, "o canto da protuberância (protuberância, altura da protuberância)");
        confere(inv.gPerfilFerrDif1, "a altura da protuberância");
    }
    // Comparisons with a value that is not a number are false, so this test relies on the finite
    // checks having passed.
    if (inv.gDiamCabDesenho <= 0 || inv.gModuloDesenho <= 0 || inv.gInvRaioBase <= 0)
        throw ErroInvolutometria("os diâmetros do dente (o diâmetro de pé ou de cabeça não é positivo)");
}

double fAngHel(double mod2, double angPre2, double raioBase)
{
    const double b = gDadosInv.gInvAnguloHelice;
    // A residual in length units, not an angle: the base diameter of the given module and angle
    // less twice raioBase. With 20 teeth, module 2, 20 degrees, no helix and 18.794 it is zero; a
    // positive result means the trial base circle is too large.
    return gGeo.gNumDentes1 * mod2 * std::cos(std::atan(std::tan(angPre2) / std::cos(b))) / std::cos(b) -
           2 * raioBase;
}

void sDefineCamadasInv(bool varias)
{
    auto& i = gDadosInv;
    // Without varias the whole drawing goes on the single layer "Linhas".
    auto nome = [&](const char* proprio) { return std::string(varias ? proprio : "Linhas"); };
    i.gCamadaEvParalela = nome("EvParalela");
    i.gCamadaTrocRaio = nome("TrocRaio");
    i.gCamadaRaioPe = nome("RaioPe");
    i.gCamadaEvAcabada = nome("EvAcabada");
    i.gCamadaEvFresada = nome("EvFresada");
    i.gCamadaEvProtub = nome("EvProtub");
    i.gCamadaTrocProtub = nome("TrocProtub");
    i.gCamadaEvChanfro = nome("EvChanfro");
    i.gCamadaRaioCab = nome("RaioCab");
    i.gCamadaLCentro = nome("LCentro");
}

// Needs both calculations above to have run. The result is a copy and does not follow later
// changes of the globals; xc and hc have a meaning only for the parallel kinds.
DadosDenteInv fDadosDenteInv()
{
    const auto& g = gGeo;
    const auto& i = gDadosInv;
    const auto& p = gPerfilRef;
    DadosDenteInv d{};
    d.z = g.gNumDentes1;
    d.mn = g.gModuloNormal;
    d.d0 = i.gInvDiamRef;
    d.r = d.d0 / 2;
    d.m0 = i.gInvModulo;
    d.b0 = i.gInvAnguloHelice;
    d.rb = i.gInvRaioBase;
    d.at0 = g.gAnguloPressaoT;
    d.a0 = p.gAnguloPressaoFerr;
    d.ap = p.gAnguloProtuberancia;
    d.aK = p.gAngChanfro;
    d.S0 = i.gPerfilInvAux1;
    d.S0t = i.gRazaoInvolut;
    d.hf = i.gPerfilInvAux2;
    d.rk = p.gRaioCrista1;
    d.hp = p.gAltProtub;
    d.hq = p.gAltChanfro;
    d.pr = p.gValorSobremetal;
    d.s = p.gSobremetalFlanco;
    d.c0 = i.gPerfilFerrDif2;
    d.xc = i.gPerfilFerrAux;
    d.hc = i.gPerfilFerrDif1;
    d.df = i.gModuloDesenho;
    return d;
}

} // namespace zarv
