/*
 * Draws the tooth space curve by curve, and the tooth section through its helper functions, and
 * works out the view window for each. The two screen functions compute the data, clear the
 * surface, set the scale and then draw axes, circles and curves. The curve routine takes a
 * snapshot of the shared profile data and is also used for the printer and the DXF buffer; it
 * expects sCalculaCremalheiraInv and sCalculaPerfilFerr to have run. Points are polar around the
 * gear centre, with the y axis as the middle of the space or tooth, and e = -1 or 1 mirrors a
 * curve to the other side.
 */
#include "core/involutometry/InvolutometryFigure.h"

#include <cmath>

#include "core/involutometry/InvPen.h"
#include "core/involutometry/InvolutometryProfile.h"
#include "core/involutometry/NotablePoints.h"
#include "core/involutometry/ToothSection.h"
#include "core/math/Involute.h"
#include "core/state/ProgramState.h"

namespace zarv {

namespace {

// Single precision on purpose: the fillet sweep rounds its angle to float and recognises its first
// step by exact equality with this constant.
constexpr float kMeioPiF = 1.570796327f;

using inv::Caneta;
using inv::Destino;

// Steps of the curves.
constexpr int kPassosEvolvente = 100;
// Index 0 is for a tip radius that ends before the rolling line, index 1 for one cut by it; the
// second sweep is shorter because the continuation below adds its own points.
constexpr int kPassosFiletePorVariante[2] = {100, 50};
constexpr int kPassosContinuacao = 50;
constexpr int kPassosTrocoideCanto = 30;

// th0 is the polar angle of the tip-radius centre and da the tip diameter, both as
// sCalculaPerfilFerr left them.
struct Valores : DadosDenteInv {
    double beta, th0, da;
    int tipo;
};

// Copies the globals once, so what the drawing later writes back into gDadosInv and gGeo does not
// disturb the curves under way.
Valores fValores()
{
    const auto& i = gDadosInv;
    Valores v{};
    static_cast<DadosDenteInv&>(v) = fDadosDenteInv();
    v.beta = gGeo.gAnguloHelice;
    v.th0 = i.gInvEscala;
    v.da = i.gDiamCabDesenho;
    v.tipo = i.gTipoPerfilFerr;
    return v;
}

// The flank point rule: involute of base radius b, transverse angle at and
// thickness W on the rolling circle, at radius y, on flank e.
void pontoFlanco(const Valores& v, double b, double at, double W, double y, int e, double& x, double& yy,
                 double* semiEspaco = nullptr)
{
    const double ay = fArcCos(b / y);
    // Tooth thickness at radius y from the thickness W on the rolling circle; half a pitch angle
    // less half of it leaves the half-angle of the space. With z = 20, d0 = 40 and W = 3.1416, at
    // y = 20 the result is 0.157 - 0.0785 = 0.0785 rad.
    const double sy = 2 * y * (W / v.d0 + fInv(at) - fInv(ay));
    const double meio = math::kPi / v.z - sy / (2 * y);
    if (semiEspaco)
        *semiEspaco = meio;
    const double H = e * meio;
    x = y * std::sin(H);
    yy = y * std::cos(H);
}

// A flank involute from radius `de` to `ate` in n equal steps.
void evolvente(Caneta& c, const Valores& v, double b, double at, double W, double de, double ate, int n)
{
    for (int e = -1; e <= 1; e += 2) {
        for (int i = 0; i <= n; ++i) {
            double x, y;
            pontoFlanco(v, b, at, W, de + i * (ate - de) / n, e, x, y);
            i == 0 ? c.move(x, y) : c.traca(x, y);
        }
    }
}

// The tip-radius ellipse radius in direction V.
double raioElipse(const Valores& v, double V)
{
    if (v.rk == 0)
        return 0;
    // In the transverse plane the tip radius becomes an ellipse: rk towards V = pi/2 and rk /
    // cos(b0) at V = 0. For rk = 2 and b0 = 60 degrees that is 2 and 4. The zero radius left
    // above, as it would divide by zero here.
    const double cb = std::cos(v.b0), tv = std::tan(V);
    return std::sqrt(1 / (cb * cb / (v.rk * v.rk) + tv * tv / (v.rk * v.rk))) / std::cos(V);
}

} // namespace

void sDesenhaInvolutometria(const std::string& destino, DrawingSurface& sup, float& anguloPe, int& linhaDxf)
{
    auto& inv = gDadosInv;
    const Valores v = fValores();
    const double k = inv.gEscalaFigura;
    const double piz = math::kPi / v.z;
    if (destino == "Impressora") {
        sup.setLineWidth(1);
        gDadosDes.gXDesenho = 100;
        // Shifts the gear centre by the scaled radius halfway between the root circle and the tip
        // corner, so the space itself sits around 150 on the page.
        gDadosDes.gYDesenho = static_cast<float>(150 + k * (v.df / 2 + v.da / 2 * std::cos(piz)) / 2);
    }
    Caneta c(destino, sup, k, gDadosDes.gXDesenho, gDadosDes.gYDesenho);
    const inv::Recorte quadro = inv::fDentroDoQuadro;

    // 1, 2: finished and hobbed flank involutes, from the base circle to the tip.
    auto flanco = [&](double W) {
        // The step aims a little past the tip (da / 1.9 instead of da / 2), so the tip falls
        // inside the loop and the last point is pinned to it. With da = 44 and rb = 18.79 the step
        // is 0.0437 and point 74 is set to 22.
        const double passo = (v.da / 1.9 - v.rb) / 100;
        for (int e = -1; e <= 1; e += 2) {
            for (int i = 0; i <= 2 * kPassosEvolvente; ++i) {
                double y = v.rb + i * passo;
                const bool ultimo = !(y < v.da / 2);
                if (ultimo)
                    y = v.da / 2;
                double px, py;
                pontoFlanco(v, v.rb, v.at0, W, y, e, px, py);
                i == 0 ? c.move(px, py) : c.traca(px, py);
                if (ultimo)
                    break;
            }
        }
    };
    c.curva(kCorInvAcabada, inv.gCamadaEvAcabada, quadro);
    // The pitch less the tool thickness S0 is the tooth with its stock; taking off 2 s / cos(a0)
    // leaves the finished tooth. For m0 = 2, S0 = 3.0704, s = 0.1 and 20 degrees: 3.2128 hobbed,
    // 3.0 finished, before the division by cos(b0).
    flanco((math::kPi * v.m0 - v.S0 - 2 * v.s / std::cos(v.a0)) / std::cos(v.b0));
    if (inv.gComSobremetal == 1) {
        c.curva(kCorInvFresada, inv.gCamadaEvFresada, quadro);
        flanco((math::kPi * v.m0 - v.S0) / std::cos(v.b0));
    }

    // 3: the involute of the chamfering edge, beyond the tip circle.
    const double aKt = std::atan(std::tan(v.aK) / std::cos(v.b0));
    if (inv.gComChanfro == 1) {
        inv.gInvRaioAux2 = static_cast<float>(v.r * std::cos(aKt));
        // The tool thickness is followed along the main flank to the chamfer edge and back to the
        // rolling line along the chamfer angle, which gives the thickness the chamfer flank would
        // have there.
        const double SK = v.S0t + 2 * (v.hq - v.hf) * std::tan(v.at0) - 2 * (v.hq - v.hf) * std::tan(aKt);
        const double W = math::kPi * v.m0 / std::cos(v.b0) - SK;
        const double de = 0.9 * v.da / 2, ate = v.da / 2 + 0.2 * v.mn;
        for (int e = -1; e <= 1; e += 2) {
            c.curva(kCorInvChanfro, inv.gCamadaEvChanfro,
                    e < 0 ? inv::Recorte([](double X, double) { return X >= 21; })
                          : inv::Recorte([](double X, double) { return X <= 179; }));
            bool primeiro = true;
            for (int i = 0; i <= kPassosEvolvente; ++i) {
                double px, py, meio;
                pontoFlanco(v, inv.gInvRaioAux2, aKt, W, de + i * (ate - de) / kPassosEvolvente, e, px, py, &meio);
                // Points where the flank has reached the middle of the space are skipped, and so
                // is a half-angle that is not a number. The first point kept, not point 0,
                // therefore has to start the line.
                if (!(meio > 0))
                    continue;
                primeiro ? c.move(px, py) : c.traca(px, py);
                primeiro = false;
            }
        }
    }

    // 4: the root fillet traced by the tool tip radius.
    const bool varA = static_cast<float>((1 - std::sin(v.a0)) * v.rk) < static_cast<float>(v.hf);
    const int passos = kPassosFiletePorVariante[varA ? 0 : 1];
    // V runs from pi/2 down to nearly -0.5 rad; with 100 steps the last value is about -0.479.
    const double passo = (math::kPi / 2 + 0.5) / passos;
    // Smallest distance from the gear centre to the tip-radius centre, reached when that centre
    // stands on the line of centres.
    const double cc = v.r - v.c0;
    for (int e = -1; e <= 1; e += 2) {
        c.curva(kCorInvTrocRaio, inv.gCamadaTrocRaio, varA ? inv::Recorte{} : quadro);
        bool primeiro = true;
        double Q = cc;
        for (int i = 0; i < passos; ++i) {
            const float V = static_cast<float>(kMeioPiF - i * passo);
            const double tv = std::tan(static_cast<double>(V));
            // The contact normal must pass through the rolling point, which gives a quadratic in Q
            // squared: Q^4 - (A + B) Q^2 + C = 0.
            const float A = static_cast<float>(2 * v.r * cc);
            const double B = v.r * v.r * tv * tv;
            const float C = static_cast<float>(v.r * v.r * cc * cc * (1 + tv * tv));
            const double D = (A + B) * (A + B) - 4.0 * C;
            // D equals r^2 tv^2 (r^2 tv^2 + 4 cc c0), so it turns negative only when the
            // tip-radius centre lies beyond the rolling line (c0 below 0), apart from rounding. No
            // contact exists from there on and the sweep ends; an exact zero just skips the point.
            if (D <= 0) {
                if (D < 0)
                    break;
                continue;
            }
            const float raizD = static_cast<float>(std::sqrt(D));
            const bool topo = V == kMeioPiF;
            // A positive V takes the smaller root and a negative one the larger, so Q keeps
            // growing through the sweep. At the first step tv is so large that the subtraction
            // would lose all digits, hence cc directly.
            Q = topo ? cc : std::sqrt((A + B - (V > 0 ? 1.0 : (V < 0 ? -1.0 : 0.0)) * raizD) / 2);
            double R = std::sqrt(fMaximo(Q * Q - cc * cc, 0.0));
            if (varA && R == 0)
                R = 1e-5;
            if (!varA && topo)
                R = 0;
            // S is the angle of the tool centre off the line of centres and R / r the angle the
            // gear has rolled meanwhile; their difference turns the point into the gear's own
            // frame.
            const double S = std::atan(R / cc);
            const double U = varA ? S - R / v.r : R / v.r - S;
            // The float nearest to pi/2 lies slightly above it, so its cosine is negative and
            // raioElipse would return a negative radius at the first step.
            const double rho = v.rk == 0 ? 0 : (topo ? v.rk : raioElipse(v, V));
            // Replaces the value sCalculaPerfilFerr stored in this field; it holds the last fillet
            // point's radius afterwards.
            inv.gRaioTrocoide = static_cast<float>(rho);
            // Law of cosines from the tool centre to the contact point. At the first step it gives
            // Q - rk, the root radius: r = 20, hf = 2.5 and rk = 0.5 give 18 - 0.5 = 17.5.
            const double y = std::sqrt(rho * rho + Q * Q - 2 * rho * Q * std::sin(V));
            const double H = e * (v.th0 + fArcCos((Q - rho * std::sin(V)) / y) + U);
            if (primeiro) {
                // The first point lies on the root circle, so its angle bounds the root arc; the
                // absolute value makes both sides agree.
                anguloPe = static_cast<float>(std::fabs(H));
                c.move(y * std::sin(H), y * std::cos(H));
                primeiro = false;
            } else {
                c.traca(y * std::sin(H), y * std::cos(H));
            }
        }
        if (!varA && !primeiro) {
            // The rolling line cuts the tip radius: the fillet goes on with the
            // radius of the tip-radius centre as parameter.
            c.curva(kCorInvTrocRaio, inv.gCamadaTrocRaio, {}, false);
            // Starts at the last Q of the sweep and draws without a move, so the continuation
            // joins the fillet; it covers one module of Q.
            const double Q1 = Q;
            for (int i = 0; i <= kPassosContinuacao; ++i) {
                const double Qi = Q1 + i * v.mn / kPassosContinuacao;
                const double R = std::sqrt(fMaximo(Qi * Qi - cc * cc, 0.0));
                const double S = std::atan(R / cc);
                const double U = R / v.r - S;
                double u = std::sqrt(std::fabs(Qi * Qi - cc * cc));
                // Qi equal to cc would divide by zero in the next line.
                if (u == 0)
                    u = 1e-7;
                const double V = std::fabs(std::atan((cc - Qi * Qi / v.r) / u));
                const double rho = raioElipse(v, V);
                const double y = std::sqrt(rho * rho + Qi * Qi - 2 * rho * Qi * std::sin(V));
                const double H = e * (v.th0 + fArcCos((Qi - rho * std::sin(V)) / y) + U);
                c.traca(y * std::sin(H), y * std::cos(H));
            }
        }
    }

    const bool paralela = fInvProtubParalela(v.tipo), tangente = fInvProtubTangente(v.tipo);
    const double apt = std::atan(std::tan(v.ap) / std::cos(v.b0));
    auto protuberancia = [&](bool par, const inv::Recorte& recorte) {
        // Both values go to shared fields as well as into this curve, so they change whenever a
        // protuberance kind is drawn.
        inv.gDesenhoAux3 = static_cast<float>(apt);
        gGeo.gRaioBase3 = static_cast<float>(v.r * std::cos(apt));
        // Tool thickness at the protuberance height, then extended back to the rolling line at the
        // protuberance angle. With S0 = 3, hf = 2.5, hp = 1, 20 and 10 degrees: 3 - 1.092 = 1.908,
        // then 1.908 + 0.529 = 2.437. The parallel form is wider by its offset on both flanks.
        double g = v.S0 - 2 * (v.hf - v.hp) * std::tan(v.a0);
        if (par)
            g += 2 * v.pr / std::cos(v.a0);
        const double W = (math::kPi * v.m0 - (g + 2 * (v.hf - v.hp) * std::tan(v.ap))) / std::cos(v.b0);
        c.curva(kCorInvEvProtub, inv.gCamadaEvProtub, recorte);
        evolvente(c, v, gGeo.gRaioBase3, apt, W, gGeo.gRaioBase3, v.da / 2 - v.mn / 2, kPassosEvolvente);
    };
    if (paralela) {
        // 5: the path of the lower protuberance corner.
        c.curva(kCorInvTrocProtub, inv.gCamadaTrocProtub, quadro);
        // hc is the depth of the corner below the rolling line, so the path starts at its deepest
        // point and ends on the rolling circle.
        const double cl = v.r - v.hc;
        for (int e = -1; e <= 1; e += 2) {
            for (int i = 0; i <= kPassosTrocoideCanto; ++i) {
                const double Q = cl + i * (v.r - cl) / kPassosTrocoideCanto;
                double R = std::sqrt(fMaximo(Q * Q - cl * cl, 0.0));
                if (R == 0)
                    R = 1e-5;
                const double S = std::atan(R / cl);
                const double U = varA ? S - R / v.r : R / v.r - S;
                const double H = e * (v.xc / v.r + U);
                i == 0 ? c.move(Q * std::sin(H), Q * std::cos(H)) : c.traca(Q * std::sin(H), Q * std::cos(H));
            }
        }
        // 6: the protuberance involute; 7: the involute of the parallel flank.
        protuberancia(true, {});
        const double atl = std::atan(std::tan(v.a0) / std::cos(v.b0));
        const double bl = v.r * std::cos(atl);
        // The parallel flank keeps the main flank angle; only the tool thickness grows, by pr /
        // cos(a0) on each side, which makes the tooth thinner by as much.
        const double W = (math::kPi * v.m0 - (2 * v.pr / std::cos(v.a0) + v.S0)) / std::cos(v.b0);
        c.curva(kCorInvEvParalela, inv.gCamadaEvParalela, {});
        evolvente(c, v, bl, atl, W, bl, v.da / 2 - v.mn / 2, kPassosEvolvente);
    }
    if (tangente)
        protuberancia(false, quadro);  // 8

    if (destino == "Impressora") {
        auto arco = [&](double ra, double fi) {
            double X0 = 0, Y0 = 0;
            for (int i = 0; i <= 20; ++i) {
                // Twenty chords from -fi to fi stand in for the arc. The root arc needs anguloPe,
                // so these lines come after the fillets.
                const double t = -1 + i * 0.1;
                const double X = c.pagX(ra * std::sin(t * fi)), Y = c.pagY(ra * std::cos(t * fi));
                if (i > 0)
                    c.linhaPagina(X0, Y0, X, Y);
                X0 = X, Y0 = Y;
            }
        };
        arco(v.df / 2, anguloPe);
        arco(v.da / 2, piz);
        arco(v.z * v.mn / (2 * std::cos(v.beta)), piz);
        arco(v.rb, piz);
        for (int lado = 1; lado >= -1; lado -= 2) {
            const double sn = lado * std::sin(piz), cs = std::cos(piz);
            c.linhaPagina(c.pagX(v.df / 2 * sn), c.pagY(v.df / 2 * cs), c.pagX(v.da / 2 * sn), c.pagY(v.da / 2 * cs));
        }
        c.linhaPagina(100, 50, 100, 255);
    }
    linhaDxf = c.linhaDxf(linhaDxf);
}

namespace {

VistaInv aplicaZoomPan(VistaInv v, const ZoomPanInv& zp)
{
    // Taken before the sides move, so that zoom changes height and width in the same proportion.
    const double razao = std::fabs(v.topo - v.base) / std::fabs(v.direita - v.esquerda);
    v.esquerda = v.esquerda - zp.zoom + zp.panEsquerda - zp.panDireita;
    // A positive zoom widens the window and shrinks the figure. A pan to the right moves the
    // window left, and the figure appears shifted to the right.
    v.direita = zp.zoom + v.direita + zp.panEsquerda - zp.panDireita;
    v.topo = zp.zoom * razao + v.topo + zp.panAbaixo - zp.panAcima;
    v.base = v.base - zp.zoom * razao + zp.panAbaixo - zp.panAcima;
    // A window from -5 to 5 with zoom -5 collapses to 0 and 0 and is refused, as is a side that is
    // not finite.
    v.valida = !(v.esquerda == 0 && v.direita == 0) && v.esquerda != v.direita && std::isfinite(v.esquerda) &&
               std::isfinite(v.direita) && std::isfinite(v.topo) && std::isfinite(v.base);
    return v;
}

} // namespace

VistaInv fVistaInvolutometria(const ZoomPanInv& zp)
{
    const auto& i = gDadosInv;
    const double z = gGeo.gNumDentes1, ra = i.gDiamCabDesenho / 2.0, rf = i.gModuloDesenho / 2.0;
    // A square window 1.2 times the larger of the space's height and width. With z = 20, ra = 22
    // and rf = 17.5 these are 4.23 and 6.88, so the side is 8.26. The diameters are those of the
    // last sCalculaPerfilFerr, which has to precede this call.
    const double tam = 1.2 * fMaximo(ra * std::cos(math::kPi / z) - rf, 2 * ra * std::sin(math::kPi / z));
    VistaInv v;
    v.esquerda = -tam / 2;
    v.direita = tam / 2;
    v.topo = (ra * std::cos(math::kPi / z) + rf) / 2 + tam / 2;
    v.base = v.topo - tam;
    return aplicaZoomPan(v, zp);
}

VistaInv fVistaDente(const ZoomPanInv& zp)
{
    const auto& i = gDadosInv;
    const double m = i.gInvModulo, df = i.gModuloDesenho, h = i.gAltTotal;
    VistaInv v;
    v.esquerda = -2 * m;
    v.direita = 2 * m;
    // Centres a square of four hob modules halfway between root and tip radius, the tip taken as
    // the root plus the full tooth height.
    v.topo = ((2 * h + df) / 2 + df / 2) / 2 + 2 * m;
    v.base = v.topo - 4 * m;
    return aplicaZoomPan(v, zp);
}

void sFiguraInvolutometria(DrawingSurface& tela, const VistaInv& vista)
{
    auto& i = gDadosInv;
    i.gDesenhoDente = 0;
    // Runs before the surface is cleared, so data that cannot be computed leave the previous
    // picture standing.
    sCalculaPerfilFerr();
    tela.clear();
    if (!vista.valida)
        throw ErroVistaInv();
    tela.setScale(vista.esquerda, vista.topo, vista.direita, vista.base);
    const double z = gGeo.gNumDentes1, ra = i.gDiamCabDesenho / 2.0, rf = i.gModuloDesenho / 2.0;
    const double piz = math::kPi / z;
    tela.setColor(kCorInvEixos);
    // These axes cross in the middle of the view, not at the gear centre, and so stay put while
    // the figure is panned.
    const double xm = (vista.esquerda + vista.direita) / 2, ym = (vista.topo + vista.base) / 2;
    tela.line(xm, vista.base, xm, vista.topo);
    tela.line(vista.esquerda, ym, vista.direita, ym);
    tela.setColor(kCorInvCirculos);
    tela.line(0, 0, ra * std::sin(piz), ra * std::cos(piz));
    tela.line(0, 0, -ra * std::sin(piz), ra * std::cos(piz));
    tela.circle(0, 0, gGeo.gModuloNormal * z / std::cos(static_cast<double>(gGeo.gAnguloHelice)) / 2);
    tela.circle(0, 0, ra);
    tela.setColor(kCorInvBase);
    tela.circle(0, 0, i.gInvRaioBase);
    float angulo = 0;
    int n = 0;
    sDesenhaInvolutometria("Tela", tela, angulo, n);
    tela.setColor(kCorInvTrocRaio);
    tela.arc(0, 0, rf, math::kPi / 2 - angulo, math::kPi / 2 + angulo);
    sCalculaPontosNotaveis();
}

void sFiguraDente(DrawingSurface& tela, const VistaInv& vista)
{
    auto& i = gDadosInv;
    // The export reads this flag to decide which figure to write; 0 stands for the involutometry.
    i.gDesenhoDente = -1;
    const CabecaDoDesenhoDente cabeca;
    sCalculaPontosNotaveis();
    tela.clear();
    if (!vista.valida)
        throw ErroVistaInv();
    tela.setScale(vista.esquerda, vista.topo, vista.direita, vista.base);
    const double z = gGeo.gNumDentes1, rf = i.gModuloDesenho / 2.0, mn = gGeo.gModuloNormal;
    const double piz = math::kPi / z;
    tela.setColor(kCorInvEixos);
    const double xm = (vista.esquerda + vista.direita) / 2, ym = (vista.topo + vista.base) / 2;
    tela.line(xm, vista.base, xm, vista.topo);
    tela.line(vista.esquerda, ym, vista.direita, ym);
    float a1 = 0, a2 = 0, a3 = 0;
    int n = 0;
    // The parts depend on each other: this one yields a1 for the root arcs, the second a2 and a3,
    // and the third takes a2 and a1 again.
    sDesenhaDenteInv1("Tela", tela, a1, n);
    tela.setColor(kCorInvDente);
    tela.arc(0, 0, rf, math::kPi / 2 - piz, math::kPi / 2 - a1);
    tela.arc(0, 0, rf, math::kPi / 2 + a1, math::kPi / 2 + piz);
    sDesenhaDenteInv2("Tela", tela, a2, a3, n);
    sDesenhaProtubTangente("Tela", tela, n);
    sDesenhaProtubParalela("Tela", tela, n);
    sDesenhaDenteInv3("Tela", tela, a2, a1, n);
    const double ra = i.gDiamCabDesenho / 2.0;
    // The colour is set again because the parts drawn in between may have changed it.
    tela.setColor(kCorInvDente);
    if (i.gAmpliacao > 0.001f)
        tela.arc(0, 0, ra, math::kPi / 2 - a2, math::kPi / 2 + a2);
    tela.line(0, rf - mn / 10, 0, ra + mn / 10);
    const double d = i.gInvRaioAux;
    const double u = 1.1 * gGeo.gEspessura1 / std::cos(static_cast<double>(gGeo.gAnguloHelice)) / d;
    tela.arc(0, 0, d / 2, math::kPi / 2 - u, math::kPi / 2 + u);
}

} // namespace zarv
