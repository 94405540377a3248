/*
 * Draws the transverse section of the tooth curve by curve through a Caneta, on both sides of the
 * tooth centre line. sDesenhaDenteInv1 draws the fillet and gives the root angle,
 * sDesenhaDenteInv2 settles the tip and draws the flanks, and sDesenhaDenteInv3 adds the chamfer
 * and, on paper, the arcs, for which it needs both angles. The protuberance functions read the tip
 * thickness gAmpliacao, so they belong after sDesenhaDenteInv2. The radii where curves start and
 * end come from sCalculaPontosNotaveis, which must have run for the same data. Drawing may change
 * the program-wide tip values; CabecaDoDesenhoDente saves and restores them.
 */
#include "core/involutometry/ToothSection.h"

#include <cmath>
#include <functional>

#include "core/involutometry/InvPen.h"
#include "core/involutometry/InvolutometryFigure.h"
#include "core/involutometry/InvolutometryProfile.h"
#include "core/involutometry/NotablePoints.h"
#include "core/math/Involute.h"
#include "core/math/Solvers.h"
#include "core/math/ToothThickness.h"
#include "core/state/ProgramState.h"

namespace zarv {

namespace {

constexpr float kMeioPiF = 1.570796327f;

using inv::Caneta;
using inv::Destino;

struct Dente : DadosDenteInv {
    double x0, ra, sn;
    bool varA;  // the rolling line does not cut the tip radius
};

Dente fDente()
{
    const auto& i = gDadosInv;
    Dente d{};
    // Fills the base part alone; the members added here are set below. The result is a copy, so a
    // later change of gDiamCabDesenho does not reach ra.
    static_cast<DadosDenteInv&>(d) = fDadosDenteInv();
    d.x0 = i.gPerfilFerrPontos;
    d.ra = i.gDiamCabDesenho / 2.0;
    d.sn = gGeo.gEspessura1;
    d.varA = static_cast<float>((1 - std::sin(d.a0)) * d.rk) < i.gPerfilInvAux2;
    return d;
}

Caneta caneta(const std::string& destino, DrawingSurface& sup)
{
    return Caneta(destino, sup, gEstado.gAmpliacaoInv, gDadosDes.gXDesenho, gDadosDes.gYDesenho);
}

// The involute point at radius y on side s (angle from the tooth centre line).
double anguloEvolvente(const Dente& d, double W, double at, double b, double y, int s)
{
    // W / (2 r) is the half angle at the reference radius, and the involute functions carry it to
    // y. Where b / y equals cos(at) they cancel: W = 6.28 and r = 50 give 0.0628 rad. b / y is a
    // cosine, so y must not lie below the base radius b.
    return s * (W / (2 * d.r) + fInv(at) - fInv(fArcCos(b / y)));
}

// Radius stepping from a to e with k and N; desenha(y, primeiro) draws one
// point. A curve whose start lies above its end draws nothing.
void passoRaio(double a, double e, double k, int N, const std::function<void(double, bool)>& desenha)
{
    if (!(a <= e))
        return;
    // Dividing by k < 1 sets the stepping target beyond e, so a step passes e and is pulled back
    // onto it; the curve then ends exactly at e despite the rounded step. With a = 48, e = 50, k =
    // 0.98 and N = 20 the target is 51.02 and the step 0.151: step 13 gives 49.96, step 14 gives
    // 50.11 and is drawn at 50.
    const double L = e / k;
    const float delta = static_cast<float>((L - a) / N);
    for (int i = 0; i <= N + 1; ++i) {
        double y = a + i * static_cast<double>(delta);
        if (y > L && i > 0)
            break;
        const bool fim = !(y < e);
        if (fim)
            y = e;
        desenha(y, i == 0);
        if (fim)
            break;
    }
}

void ponto(Caneta& c, double rho, double G, bool primeiro)
{
    // G is measured from the tooth centre line, which is the y axis, hence the sine for x.
    const double x = rho * std::sin(G), y = rho * std::cos(G);
    primeiro ? c.move(x, y) : c.traca(x, y);
}

double raioElipse(const Dente& d, double t)
{
    // Without a tip radius the formula below would divide by zero.
    if (d.rk == 0)
        return 0;
    const double cb = std::cos(d.b0), tt = std::tan(t);
    // Radius, in direction t, of the ellipse that a circle of radius rk becomes in the transverse
    // plane. With b0 = 0 it is rk for any t; with rk = 2 and cos b0 = 0.8 it runs from 2.5 at t =
    // 0 towards 2 as t nears a right angle.
    return std::sqrt(1 / (tt * tt / (d.rk * d.rk) + cb * cb / (d.rk * d.rk))) / std::cos(t);
}

double rolagem(const Dente& d, double y, double c)
{
    // Rounding can put y just below c; the limit at 0 keeps the root real.
    double u = std::sqrt(fMaximo(y * y - c * c, 0.0));
    if (d.varA) {
        if (u == 0)
            u = 1e-5;
        // Difference between the angle of the tangent length u seen from the wheel centre and the
        // angle rolled on the reference circle. With c = 48, y = 50 and r = 50, u is 14 and the
        // result 0.2838 - 0.28 = 0.0038 rad; when the rolling line cuts the tip radius the sign is
        // reversed.
        return std::atan(u / c) - u / d.r;
    }
    return u / d.r - std::atan(u / c);
}

// One point of the fillet of the tip radius for the normal direction t.
struct PontoFilete {
    bool existe = false;
    bool fim = false;  // the fillet end rule cut it
    double y = 0, rf = 0, G = 0;
};

PontoFilete pontoFilete(const Dente& d, double t, int s, bool& dNegativo)
{
    PontoFilete p;
    const double c = d.r - d.c0;
    const double tt = std::tan(t);
    // The centre radius y follows from tan(t)^2 (y^2 - c^2) = (c - y^2 / r)^2, a quadratic in y^2
    // with sum of roots A + B and product C. sDesenhaDenteInv1 uses the same relation the other
    // way round to get psi from y.
    const double A = 2 * d.r * c, B = d.r * d.r * tt * tt, C = (tt * tt + 1) * d.r * d.r * c * c;
    const double D = (A + B) * (A + B) - 4 * C;
    dNegativo = D < 0;
    // D equal to zero gives no point but leaves dNegativo false, so the caller skips this
    // direction and goes on; a negative D ends its loop.
    if (!(D > 0))
        return p;
    // At a right angle the tangent is huge and the cosine nearly zero, so the quadratic and
    // raioElipse would lose their digits. Their limits, c and rk, are used directly.
    const bool topo = static_cast<float>(t) == kMeioPiF;
    const double sg = t > 0 ? 1 : (t < 0 ? -1 : 0);
    // Positive t takes the smaller root, negative t the larger. With r = 50, c = 48 and tan t =
    // -1/7, A + B is 4851.02 and the root of D 148.98, so y^2 = 2500 and y = 50.
    double y = topo ? c : std::sqrt((A + B - sg * std::sqrt(D)) / 2);
    double theta = rolagem(d, y, c);
    const double rho = d.rk == 0 ? 0 : (topo ? d.rk : raioElipse(d, t));
    gDadosInv.gRaioTrocoide = static_cast<float>(rho);
    // Law of cosines between the tip-radius centre at y and the point rho away from it. At a right
    // angle it reduces to y - rho, for example 48 - 2 = 46.
    double rf = std::sqrt(rho * rho + y * y - 2 * rho * y * std::sin(t));
    const double fimTroc = gDadosInv.gRaioFimTrocRaio;
    if (rf > fimTroc) {
        rf = fimTroc;
        const double a = 2 * rho * std::sin(t);
        // Solves the same law of cosines for y with rf held at the fillet end, taking the larger
        // root. With rho = 2, sin t = 0.5 and rf = 47, a is 2 and y is 47.97. theta depends on y
        // and has to be worked out again.
        y = (a + std::sqrt(a * a - 4 * (rho * rho - rf * rf))) / 2;
        theta = rolagem(d, y, c);
        rf = std::sqrt(rho * rho + y * y - 2 * rho * y * std::sin(t));
        p.fim = true;
    }
    const double phi = d.x0 / d.r + fArcCos((y - rho * std::sin(t)) / rf) + theta;
    p.existe = true;
    p.y = y;
    p.rf = rf;
    // phi counts from the centre line of the tooth space, pi / z away from that of the tooth.
    p.G = s * (math::kPi / d.z - phi);
    return p;
}

double diamPontudo(double acrescimo)
{
    double x = 0;
    sResolveAngulo(x, 0, acrescimo);
    // Diameter at which the flank involute has the pressure angle x that the solver returns.
    const double da = 2 * gDadosInv.gInvRaioBase / std::cos(x);
    if (!std::isfinite(da))
        throw ErroInvolutometria("o diâmetro do dente pontudo (espessura do dente)");
    return da;
}

} // namespace

bool sCorrigeDentePontudo(double acrescimo)
{
    auto& i = gDadosInv;
    i.gAmpliacao = static_cast<float>(fEspessuraNoDiam(2 * i.gInvRaioBase, i.gDiamCabDesenho, gGeo.gEspessura1,
                                                       gGeo.gNumDentes1, gGeo.gAnguloPressaoT));
    // Tested before the comparison, since a NaN is not below 0.01 and would pass as a tooth with a
    // normal tip.
    if (!std::isfinite(i.gAmpliacao))
        throw ErroInvolutometria("a espessura do dente na cabeça");
    // gAmpliacao holds the tooth thickness at the tip here. Below 0.01 the tooth counts as
    // pointed: the tip diameter is replaced, the thickness becomes exactly 0 and gRaioBase1 is
    // rewritten as well.
    if (!(i.gAmpliacao < 0.01f))
        return false;
    gGeo.gRaioBase1 = static_cast<float>(gGeo.gNumDentes1 * gGeo.gModuloNormal *
                                         std::cos(static_cast<double>(gGeo.gAnguloPressaoT)) /
                                         (2 * std::cos(static_cast<double>(i.gInvAnguloHelice))));
    i.gDiamCabDesenho = static_cast<float>(diamPontudo(acrescimo));
    i.gAmpliacao = 0;
    return true;
}

CabecaDoDesenhoDente::CabecaDoDesenhoDente()
    : diamCab_(gDadosInv.gDiamCabDesenho), ampliacao_(gDadosInv.gAmpliacao), raioBase1_(gGeo.gRaioBase1)
{
}

CabecaDoDesenhoDente::~CabecaDoDesenhoDente()
{
    // Runs also when a drawing function leaves by an exception, so the next drawing starts from
    // the calculated tip and not from a pointed one.
    gDadosInv.gDiamCabDesenho = diamCab_;
    gDadosInv.gAmpliacao = ampliacao_;
    gGeo.gRaioBase1 = raioBase1_;
}

void sDesenhaDenteInv1(const std::string& destino, DrawingSurface& sup, float& anguloPeDente, int& linhaDxf)
{
    const Dente d = fDente();
    auto& inv = gDadosInv;
    Caneta c = caneta(destino, sup);
    c.curva(kCorInvDente, inv.gCamadaTrocRaio, {}, false);
    const int passos = d.varA ? 100 : 50;
    // The normal direction goes from a right angle down to -0.5 rad, 2.0708 rad in all: 0.0207 a
    // step with 100 steps, 0.0414 with 50.
    const double passo = (-0.5 - math::kPi / 2) / passos;
    const double cc = d.r - d.c0;
    for (int s = -1; s <= 1; s += 2) {
        double yFim = cc;
        bool algum = false;
        for (int i = 0; i <= passos; ++i) {
            double t = math::kPi / 2 + i * passo;
            if (t < -0.5 - 1e-9)
                break;
            bool dNeg = false;
            PontoFilete p = pontoFilete(d, t, s, dNeg);
            // Read before p is worked out again, so the loop ends here even if the new point is
            // not cut.
            bool ultimo = p.fim;
            if (!d.varA && p.fim) {
                // Past the fillet end: the last point a little further on, cut at the end.
                t += 0.0207;
                p = pontoFilete(d, t, s, dNeg);
            }
            if (p.existe) {
                if (i == 0) {
                    // Root angle of the tooth, the same for both sides; sDesenhaDenteInv3 starts
                    // its root arcs here.
                    anguloPeDente = static_cast<float>(std::fabs(p.G));
                    const double r0 = d.df / 2;
                    // The DXF curve starts exactly on the root circle, so that it joins the root
                    // without a gap; the other destinations start at the calculated radius.
                    if (c.destino() == Destino::Dxf)
                        c.move(r0 * std::sin(p.G), r0 * std::cos(p.G));
                    else
                        ponto(c, p.rf, p.G, true);
                } else {
                    ponto(c, p.rf, p.G, !algum);
                }
                algum = true;
                // Kept as the start of the second stage, which goes on from the last centre radius
                // without lifting the pen.
                yFim = p.y;
            }
            if (dNeg || ultimo)
                break;
        }
        // The rolling line cuts the tip radius: the fillet goes on with the
        // radius of the tip-radius centre as parameter.
        if (!d.varA && algum && yFim < inv.gRaioTrocEvAcabada) {
            const double y0 = yFim, ate = d.mn + inv.gRaioTrocEvAcabada;
            const double passoY = (ate - y0) / 50;
            for (int i = 0; i <= 50; ++i) {
                double y = y0 + i * passoY;
                if (y > ate)
                    break;
                double u = std::sqrt(fMaximo(y * y - cc * cc, 0.0));
                double theta = u / d.r - std::atan(u / cc);
                double raiz = std::sqrt(std::fabs(y * y - cc * cc));
                // At y = cc the quotient below would be a division by zero; the tiny value gives a
                // psi of almost a right angle instead.
                if (raiz == 0)
                    raiz = 1e-7;
                double psi = std::fabs(std::atan((cc - y * y / d.r) / raiz));
                double rho = raioElipse(d, psi);
                double rf = std::sqrt(rho * rho + y * y - 2 * rho * y * std::sin(psi));
                bool ultimo = false;
                // Same cut as in pontoFilete: the radius is held at the fillet end, y is solved
                // from it, and theta and rf follow from the new y.
                if (rf > inv.gRaioFimTrocRaio) {
                    psi += 0.0207;
                    rho = raioElipse(d, psi);
                    rf = inv.gRaioFimTrocRaio;
                    const double a = 2 * rho * std::sin(psi);
                    y = (a + std::sqrt(a * a - 4 * (rho * rho - rf * rf))) / 2;
                    u = std::sqrt(fMaximo(y * y - cc * cc, 0.0));
                    if (u == 0)
                        u = 1e-5;
                    theta = u / d.r - std::atan(u / cc);
                    rf = std::sqrt(rho * rho + y * y - 2 * rho * y * std::sin(psi));
                    ultimo = true;
                }
                inv.gRaioTrocoide = static_cast<float>(rho);
                const double G = s * (math::kPi / d.z - (d.x0 / d.r + fArcCos((y - rho * std::sin(psi)) / rf) + theta));
                ponto(c, rf, G, false);
                // Tested after drawing, so the point at the end is part of the curve. The DXF
                // curve also stops at the first point past the junction with the finished flank.
                if (ultimo || (c.destino() == Destino::Dxf && rf > inv.gRaioTrocEvAcabada))
                    break;
            }
        }
    }
    // The DXF line count goes in and comes out through the same argument, so each drawing function
    // continues where the one before stopped.
    linhaDxf = c.linhaDxf(linhaDxf);
}

void sDesenhaDenteInv2(const std::string& destino, DrawingSurface& sup, float& anguloCabeca, float& razaoCabeca,
                       int& linhaDxf)
{
    auto& inv = gDadosInv;
    razaoCabeca = 99999;
    // Has to come before fDente, which copies the tip radius. A ratio of 0 tells the caller the
    // tooth is pointed; 99999 remains when there is neither a pointed tip nor an allowance.
    if (sCorrigeDentePontudo(0))
        razaoCabeca = 0;
    Dente d = fDente();
    Caneta c = caneta(destino, sup);
    const double aKt = std::atan(std::tan(d.aK) / std::cos(d.b0));
    inv.gInvRaioAux2 = static_cast<float>(d.r * std::cos(aKt));
    const double rK = inv.gInvRaioAux2;
    const double h = d.hq - d.hf;
    // Width of the chamfer involute referred to the reference circle, for the finished tooth:
    // carried over the height h along at0 and back along aKt. With equal angles the h terms cancel
    // and the plain width less 2 s is left.
    const double WK1 = math::kPi * d.m0 / std::cos(d.b0) -
                       (d.S0t + 2 * h * std::tan(d.at0) + 2 * d.s - 2 * h * std::tan(aKt));
    double TK = fEspessuraNoDiam(2 * rK, inv.gDiamCabDesenho, WK1 * std::cos(d.b0), gGeo.gNumDentes1, aKt);
    const bool chanfra = gPerfilRef.gCaracolChanfrar == 1;
    // TK is the thickness the chamfer involute would leave at the tip. If the flanks leave more,
    // the chamfer cuts the tooth and the finished flank stops where it starts; otherwise the flank
    // runs to the tip.
    const double fimAcabado = chanfra && inv.gAmpliacao > TK ? inv.gDesenhoAux1 : d.ra;
    const double W1 = (math::kPi * d.m0 - d.S0 - 2 * d.s / std::cos(d.a0)) / std::cos(d.b0);
    auto flanco = [&](double W, double de, double ate, double k, int N) {
        for (int s = -1; s <= 1; s += 2) {
            // G keeps the angle of the last point drawn, which becomes the tip angle. An empty
            // curve would leave 0, so both calls check that the start lies below the end. The
            // hobbed flank, drawn second, overwrites the angle of the finished one.
            double G = 0;
            passoRaio(de, ate, k, N, [&](double y, bool primeiro) {
                G = anguloEvolvente(d, W, d.at0, d.rb, y, s);
                ponto(c, y, G, primeiro);
            });
            anguloCabeca = static_cast<float>(std::fabs(G));
        }
    };
    if (inv.gRaioInicioEvAcabada < fimAcabado) {
        c.curva(kCorInvDente, inv.gCamadaEvAcabada);
        flanco(W1, inv.gRaioInicioEvAcabada, fimAcabado, 0.98, 30);
    }
    if (gPerfilRef.gSobremetal == 1) {
        if (inv.gAmpliacao < 0.01f) {
            inv.gDiamCabDesenho = static_cast<float>(diamPontudo(d.s));
            // d is a copy, so its tip radius has to follow the new diameter by hand.
            d.ra = inv.gDiamCabDesenho / 2.0;
        }
        // As WK1 but without 2 s: the hobbed flank still carries the allowance.
        const double WK = math::kPi * d.m0 / std::cos(d.b0) - (d.S0t + 2 * h * std::tan(d.at0) - 2 * h * std::tan(aKt));
        TK = fEspessuraNoDiam(2 * rK, inv.gDiamCabDesenho, WK * std::cos(d.b0), gGeo.gNumDentes1, aKt);
        razaoCabeca = inv.gAmpliacao / inv.gDiamCabDesenho;
        const double fimFresado = !chanfra ? d.ra
                                  : inv.gAmpliacao > TK ? inv.gDesenhoAux2
                                                        : fMinimo(d.ra, static_cast<double>(inv.gDesenhoAux2));
        if (inv.gComSobremetal == 1 && inv.gRaioInicioEvFresada < fimFresado) {
            c.curva(kCorInvDente, inv.gCamadaEvFresada);
            const double W0 = (math::kPi * d.m0 - d.S0) / std::cos(d.b0);
            flanco(W0, inv.gRaioInicioEvFresada, fimFresado, 0.99, 50);
        }
    }
    linhaDxf = c.linhaDxf(linhaDxf);
}

void sDesenhaProtubTangente(const std::string& destino, DrawingSurface& sup, int& linhaDxf)
{
    auto& inv = gDadosInv;
    if (!fInvProtubTangente(inv.gTipoPerfilFerr))
        return;
    // Repeats the pointed-tip correction on its own, before fDente, so that d.ra and the scan in
    // sLimiteProtub see the same tip.
    if (inv.gAmpliacao < 0.01f)
        inv.gDiamCabDesenho = static_cast<float>(diamPontudo(0));
    const Dente d = fDente();
    // The crossing is 0 when it was not searched; the end then lies below the start and passoRaio
    // draws nothing.
    const double fim = fMinimo(static_cast<double>(inv.gRaioProtubEvFresada), d.ra);
    sLimiteProtub();
    // When the fillet reaches the hobbed flank first, no part of the protuberance involute is left
    // on the tooth.
    if (!(inv.gRaioTrocEvProtub < inv.gRaioTrocEvFresada))
        return;
    const double apt = std::atan(std::tan(d.ap) / std::cos(d.b0));
    inv.gDesenhoAux3 = static_cast<float>(apt);
    gGeo.gRaioBase3 = static_cast<float>(d.r * std::cos(apt));
    const double Wp =
        (math::kPi * d.m0 - (d.S0 - 2 * (d.hf - d.hp) * std::tan(d.a0) + 2 * (d.hf - d.hp) * std::tan(d.ap))) /
        std::cos(d.b0);
    Caneta c = caneta(destino, sup);
    c.curva(kCorInvDente, inv.gCamadaEvProtub);
    for (int s = -1; s <= 1; s += 2)
        passoRaio(inv.gRaioTrocEvProtub, fim, 0.99, 20, [&](double y, bool primeiro) {
            ponto(c, y, anguloEvolvente(d, Wp, apt, gGeo.gRaioBase3, y, s), primeiro);
        });
    linhaDxf = c.linhaDxf(linhaDxf);
}

void sDesenhaProtubParalela(const std::string& destino, DrawingSurface& sup, int& linhaDxf)
{
    auto& inv = gDadosInv;
    if (!fInvProtubParalela(inv.gTipoPerfilFerr))
        return;
    if (inv.gAmpliacao < 0.01f)
        inv.gDiamCabDesenho = static_cast<float>(diamPontudo(0));
    const int caso = inv.gCasoParalela;
    // Case 0 covers a tooth bounded by the fillet and the flanks, as well as one that fitted no
    // case; neither has a protuberance curve to draw.
    if (caso == 0)
        return;
    const Dente d = fDente();
    Caneta c = caneta(destino, sup);
    const double Ch = inv.gRaioTrocProtubEvFresada, Cf = inv.gRaioTrocProtubEvAcabada, X = inv.gRaioTrocProtubEvProtub,
                 K = inv.gRaioTrocTrocProtub, L = inv.gRaioTrocEvParalela, M = inv.gRaioTrocProtubEvParalela,
                 P = inv.gRaioEvParalelaEvProtub, Th = inv.gRaioProtubEvFresada;

    // The path of the lower protuberance corner.
    {
        const double fim = fMinimo(fMinimo(X, d.ra), gPerfilRef.gSobremetal == 1 ? Ch : Cf);
        // The corner path starts at the parallel involute if that lies between fillet and corner
        // path, otherwise directly at the fillet. This is the choice made for the fillet end in
        // sCalculaPontosNotaveis, so the curves join.
        const double inicio = L < M ? M : K;
        const double cl = d.r - d.hc;
        c.curva(kCorInvDente, inv.gCamadaTrocProtub, {}, false);
        for (int s = -1; s <= 1; s += 2)
            passoRaio(inicio, fim, 0.98, 20, [&](double y, bool primeiro) {
                double u = std::sqrt(fMaximo(y * y - cl * cl, 0.0));
                if (u == 0)
                    u = 1e-5;
                const double theta = d.varA ? std::atan(u / cl) - u / d.r : u / d.r - std::atan(u / cl);
                ponto(c, y, s * (math::kPi / d.z - (theta + d.xc / d.r)), primeiro);
            });
    }
    // In case 5 the corner path meets the hobbed flank and the fillet the finished one, so neither
    // the protuberance nor the parallel involute is drawn.
    if (caso == 5) {
        linhaDxf = c.linhaDxf(linhaDxf);
        return;
    }
    // The protuberance involute shows if it crosses the hobbed flank above its junction with the
    // corner path. It starts at the higher of that junction and its crossing with the parallel
    // involute.
    if (X < Th) {
        const double inicio = fMaximo(P, X);
        if (d.ra > inicio) {
            const double apt = std::atan(std::tan(d.ap) / std::cos(d.b0));
            const double g = 2 * d.pr / std::cos(d.a0) + d.S0 - 2 * (d.hf - d.hp) * std::tan(d.a0);
            const double Wp = (math::kPi * d.m0 - (g + 2 * (d.hf - d.hp) * std::tan(d.ap))) / std::cos(d.b0);
            c.curva(kCorInvDente, inv.gCamadaEvProtub);
            for (int s = -1; s <= 1; s += 2)
                passoRaio(inicio, fMinimo(d.ra, Th), 0.99, 20, [&](double y, bool primeiro) {
                    inv.gDesenhoAux3 = static_cast<float>(apt);
                    gGeo.gRaioBase3 = static_cast<float>(d.r * std::cos(apt));
                    ponto(c, y, anguloEvolvente(d, Wp, apt, gGeo.gRaioBase3, y, s), primeiro);
                });
        }
    }
    if (L < M) {
        // From the fillet up to the corner path or the protuberance involute, whichever is higher,
        // but not beyond X.
        const double fim = fMinimo(X, fMaximo(P, M));
        const double Wl = (math::kPi * d.m0 - (2 * d.pr / std::cos(d.a0) + d.S0)) / std::cos(d.b0);
        c.curva(kCorInvDente, inv.gCamadaEvParalela);
        for (int s = -1; s <= 1; s += 2)
            passoRaio(L, fim, 0.99, 20, [&](double y, bool primeiro) {
                ponto(c, y, anguloEvolvente(d, Wl, d.at0, d.rb, y, s), primeiro);
            });
    }
    linhaDxf = c.linhaDxf(linhaDxf);
}

void sDesenhaDenteInv3(const std::string& destino, DrawingSurface& sup, float& anguloCabeca, float anguloPeDente,
                       int& linhaDxf)
{
    auto& inv = gDadosInv;
    const Dente d = fDente();
    Caneta c = caneta(destino, sup);
    const bool papel = destino == "Impressora";
    const double piz = math::kPi / d.z;
    if (papel) {
        // The root arcs, right then left, from the fillet to the space centre line.
        for (int lado = 1; lado >= -1; lado -= 2) {
            // Ten steps from the fillet foot to the centre line of the space. anguloPeDente must
            // come from sDesenhaDenteInv1 for the same tooth, or the arc does not meet the fillet.
            const double passo = (piz - anguloPeDente) / 10;
            double X0 = 0, Y0 = 0;
            for (int i = 0; i <= 10; ++i) {
                const double a = anguloPeDente + i * passo;
                const double X = c.pagX(lado * d.df / 2 * std::sin(a)), Y = c.pagY(d.df / 2 * std::cos(a));
                if (i > 0)
                    c.linhaPagina(X0, Y0, X, Y);
                X0 = X, Y0 = Y;
                // Ends the arc beyond 1 rad, which matters for very few teeth: with z = 3 the
                // space centre line lies at 1.047 rad.
                if (a > 1)
                    break;
            }
        }
        // The reference arc, inside the frame.
        const double dr = inv.gInvRaioAux;
        // Transverse thickness over the diameter is the half angle of the tooth; the factor 1.1
        // takes the arc a little past both flanks. A thickness of 6.28 on a diameter of 100
        // without helix gives 0.069 rad.
        const double meia = 1.1 * d.sn / (std::cos(static_cast<double>(gGeo.gAnguloHelice)) * dr);
        double X0 = 0, Y0 = 0;
        for (int i = 0; i <= 20; ++i) {
            const double t = -1 + i * 0.1;
            const double X = c.pagX(dr / 2 * std::sin(t * meia)), Y = c.pagY(dr / 2 * std::cos(t * meia));
            // Stops at the first point outside the frame; if that is the starting point, no arc is
            // drawn.
            if (!inv::fDentroDoQuadro(X, Y))
                break;
            if (i > 0)
                c.linhaPagina(X0, Y0, X, Y);
            X0 = X, Y0 = Y;
        }
    }
    if (gPerfilRef.gCaracolChanfrar == 1 && inv.gAmpliacao > 0 && inv.gComChanfro == 1) {
        const double aKt = std::atan(std::tan(d.aK) / std::cos(d.b0));
        inv.gInvRaioAux2 = static_cast<float>(d.r * std::cos(aKt));
        const double rK = inv.gInvRaioAux2;
        const double h = d.hq - d.hf;
        const double WK = math::kPi * d.m0 / std::cos(d.b0) - (d.S0t + 2 * h * std::tan(d.at0) - 2 * h * std::tan(aKt));
        const double de = gPerfilRef.gSobremetal == 1 ? inv.gDesenhoAux2 : inv.gDesenhoAux1;
        // Slightly above the tip radius, 100.5 for a tip radius of 100, so that a step passes the
        // tip and is pulled back onto it.
        const double ate = inv.gDiamCabDesenho / 1.99;
        // The step is measured from gDesenhoAux2 even when the curve starts at gDesenhoAux1, so a
        // lower start needs more than 20 steps; the loop allows 40.
        const double passo = (ate - inv.gDesenhoAux2) / 20;
        c.curva(kCorInvDente, inv.gCamadaEvChanfro);
        for (int s = -1; s <= 1; s += 2) {
            for (int i = 0; i <= 40; ++i) {
                double y = de + i * passo;
                // A step that is zero or negative would never reach the tip, so just the first
                // point is placed.
                if (y > ate || !(passo > 0 || i == 0))
                    break;
                const bool naCabeca = !(y < d.ra);
                if (naCabeca)
                    y = d.ra;
                const double G = anguloEvolvente(d, WK, aKt, rK, y, s);
                ponto(c, y, G, i == 0);
                if (naCabeca) {
                    // Replaces the tip angle of the flanks, so that the tip arc below spans the
                    // chamfered tip.
                    anguloCabeca = static_cast<float>(std::fabs(G));
                    break;
                }
            }
        }
    }
    if (papel) {
        // A pointed tooth has no tip arc.
        if (inv.gAmpliacao > 0) {
            double X0 = 0, Y0 = 0;
            for (int i = 0; i <= 20; ++i) {
                const double t = -1 + i * 0.1;
                const double X = c.pagX(d.ra * std::sin(t * anguloCabeca)),
                             Y = c.pagY(d.ra * std::cos(t * anguloCabeca));
                if (i > 0)
                    c.linhaPagina(X0, Y0, X, Y);
                X0 = X, Y0 = Y;
            }
        }
        const double A = gEstado.gAmpliacaoInv, Y = gDadosDes.gYDesenho;
        // Vertical line at page x = 100 from the tip to the root at the space centre line, with 2
        // page units added at both ends. Page y grows downwards, hence the minus signs.
        c.linhaPagina(100, Y - A * inv.gDiamCabDesenho / 2 - 2, 100, Y - A * d.df / 2 * std::cos(piz) + 2);
    }
    linhaDxf = c.linhaDxf(linhaDxf);
}

} // namespace zarv
