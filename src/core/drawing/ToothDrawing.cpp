/*
 * Draws the meshing teeth of a gear pair, a rack section or a planet in its ring on a drawing
 * surface. sRedesenhaDentes picks the drawing from the module and train type; each drawing finds
 * its pitch radius, has sJanelaVista set the view, then publishes one wheel at a time in gDadosDes
 * and gGeo and draws it. For pair and rack, fFlanco turns a member and a tooth angle into
 * polylines, which sTresDentes sends through a pen. That shared state belongs to the wheel being
 * drawn, so it must be set before its teeth. A non-finite coordinate throws and ends the drawing;
 * pair and rack then retry with a wider view.
 */
#include "core/drawing/ToothDrawing.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "core/drawing/InvolutePoint.h"
#include "core/drawing/ProfileExchangeFiles.h"
#include "core/drawing/ReferenceCircles.h"
#include "core/math/Involute.h"
#include "core/math/ToothThickness.h"
#include "core/numeric/NumberText.h"
#include "core/platform/Files.h"
#include "core/platform/Messages.h"
#include "core/platform/WindowService.h"
#include "core/state/ProgramState.h"
#include "core/workflow/NavigationHost.h"

namespace zarv {

namespace {


// A coordinate that is not finite stops the drawing where it stands.
struct ErroDesenho {};

double finito(double v)
{
    if (!std::isfinite(v))
        throw ErroDesenho{};
    return v;
}

// A pen over the surface: the drawing position and lines from it.
class Caneta {
public:
    explicit Caneta(DrawingSurface& s) : s_(s) {}
    void move(double x, double y)
    {
        x_ = finito(x);
        y_ = finito(y);
    }
    void to(double x, double y)
    {
        // Both ends are checked before the line is drawn, so the surface receives finite
        // coordinates only; what was drawn before the throw stays on it.
        finito(x);
        finito(y);
        s_.line(x_, y_, x, y);
        x_ = x;
        y_ = y;
    }
    void seg(double x1, double y1, double x2, double y2)
    {
        move(x1, y1);
        to(x2, y2);
    }

private:
    DrawingSurface& s_;
    double x_ = 0, y_ = 0;
};

// Brings an angle into range: above 2 pi less 2 pi, then below -2 pi plus 2 pi.
double faixa(double a)
{
    // One turn at most is taken off: 2.5 pi returns as 0.5 pi, but 5 pi returns as 3 pi.
    if (a > 2 * math::kPi)
        a -= 2 * math::kPi;
    if (a < -2 * math::kPi)
        a += 2 * math::kPi;
    return a;
}

// The line of a pen: a move, then lines to each further point.
void sPolilinha(Caneta& c, const Polilinha& l)
{
    if (l.empty())
        return;
    c.move(l[0].x, l[0].y);
    for (size_t k = 1; k < l.size(); ++k)
        c.to(l[k].x, l[k].y);
}

// The teeth S of a member that reach into the view, for its turn
// gAnguloRodaAtual: a tooth's axis points at the angle delta (clockwise from
// +y about the member's centre), delta = theta for wheel 1 and -theta for
// wheel 2. The view's corners seen from the centre give the span of angles
// to cover, widened by two pitches for the tooth's own width; a centre
// inside the view covers the whole wheel. At least the three teeth about the
// mesh, at most one turn.
struct FaixaDentes {
    int primeiro = -1;
    int ultimo = 1;
};
FaixaDentes fDentesNaVista(const MembroDesenho& m)
{
    // The range starts as teeth -1 to 1 and is returned unchanged when the tooth number is below 1
    // or not finite, or when the angles give no usable range.
    const auto& d = gDadosDes;
    FaixaDentes f;
    const double z = std::fabs(m.z);
    if (!(z >= 1) || !std::isfinite(z))
        return f;
    const double passo = 2 * math::kPi / z;
    const double x0 = d.gJanelaXMin, x1 = d.gJanelaXMax, y0 = d.gJanelaYMin, y1 = d.gJanelaYMax;
    const double xc = (x0 + x1) / 2, yc = (y0 + y1) / 2 - m.yc;
    double meio = math::kPi;  // half the span of angles to cover
    double centro = std::atan2(xc, yc);
    const bool centroNaVista = x0 <= 0 && 0 <= x1 && y0 <= m.yc && m.yc <= y1;
    if (!centroNaVista) {
        meio = 0;
        for (double x : {x0, x1})
            for (double y : {y0, y1}) {
                double a = std::atan2(x, y - m.yc) - centro;
                // The difference is folded into -pi to pi, so a corner just across the atan2 jump
                // counts as near the view's middle and not as almost a full turn away.
                a = std::remainder(a, 2 * math::kPi);
                meio = std::max(meio, std::fabs(a));
            }
        meio = std::min(math::kPi, meio + 2 * passo);
    }
    // theta_S = 2 pi S / z + turn (wheel 1); theta_S = pi - 2 pi S / z - turn (wheel 2).
    // The span is counted from the teeth about S = 0, the one whose place the
    // mesh phase sets: the virtual wheel of the normal section has a number
    // of teeth that is no whole number, so a tooth one turn further on does
    // not stand where tooth S stands (the rack of a rack and pinion seen from
    // its centre lies half a turn away and would come out a fraction of a
    // pitch out of mesh).
    const double giro = d.gAnguloRodaAtual;
    // Solves theta_S for S times the pitch at the direction of the view's middle. Wheel 2 gets the
    // extra pi because its tooth 0 points down at wheel 1. Folding the result keeps S close to 0.
    const double base = std::remainder(m.roda == 1 ? centro - giro : centro + math::kPi - giro, 2 * math::kPi);
    if (!std::isfinite(base) || !std::isfinite(meio))
        return f;
    // Rounds inwards to whole teeth: with 20 teeth the pitch is 0.314, so base 0 and a half span
    // of 0.8 give -2.5 to 2.5, which becomes teeth -2 to 2.
    double s0 = std::ceil((base - meio) / passo), s1 = std::floor((base + meio) / passo);
    if (s1 - s0 + 1 > z)
        s1 = s0 + std::floor(z) - 1;
    // Bounded: a wheel of 2000 teeth drawn as a rack shows a handful.
    s0 = std::max(s0, -1e6);
    // Caps the loop of sTresDentes at 4001 teeth, whatever the tooth number.
    s1 = std::min(s1, s0 + 4000);
    // A step too fine for any tooth number (teeth near the single's range):
    // the three teeth around the first.
    const auto primeiro = num::wholeInRange<int>(s0), ultimo = num::wholeInRange<int>(s1);
    if (!primeiro || !ultimo)
        return f;
    f.primeiro = *primeiro;
    f.ultimo = *ultimo;
    // A span narrower than a pitch can fall between two teeth and leave no whole number; the three
    // teeth about the mesh are used then.
    if (f.ultimo < f.primeiro) {
        f.primeiro = -1;
        f.ultimo = 1;
    }
    return f;
}

// The teeth of a member that reach into the view, both flanks each.
void sTresDentes(DrawingSurface& s, const MembroDesenho& m)
{
    auto& d = gDadosDes;
    Caneta c(s);
    // The pen draws in the surface's current colour, so this must come after the reference circle,
    // which uses another one.
    s.setColor(m.roda == 1 ? kCorRoda1 : kCorRoda2);
    d.gSinalFlanco = m.roda == 1 ? -1.0f : 1.0f;
    const FaixaDentes faixaDentes = fDentesNaVista(m);
    for (int S = faixaDentes.primeiro; S <= faixaDentes.ultimo; ++S) {
        // With 20 teeth and no turn, tooth 1 lies at 18 degrees for wheel 1 and at 162 degrees for
        // wheel 2. S enters with opposite signs because the two wheels face each other.
        const double theta = m.roda == 1 ? 2 * math::kPi * S / m.z + d.gAnguloRodaAtual
                                         : math::kPi - 2 * math::kPi * S / m.z - d.gAnguloRodaAtual;
        d.gAnguloDenteAtual = static_cast<float>(theta);
        for (double sigma : {-1.0, 1.0})
            for (const Polilinha& l : fFlanco(m, theta, sigma, kPassosEvolvente).linhas)
                sPolilinha(c, l);
    }
}

// Empties a profile exchange file of the CAD export (the export writes it
// again when asked). A file already empty is left alone, so the redraws of
// pan, zoom and animation do not write.
void sEsvaziaArquivo(int16_t seletor)
{
    const std::string caminho = platform::joinPath(gPastas.gPastaSetup, fArquivoPerfilDente(seletor));
    std::error_code erro;
    const auto tamanho = std::filesystem::file_size(caminho, erro);
    // A missing file sets erro and so goes on to be created empty; just an existing file of size 0
    // returns here.
    if (!erro && tamanho == 0)
        return;
    platform::writeFileAtomically(caminho, "");
}

// The cross goes through the middle of the view and so follows pan and zoom. The vertical line
// spans the view, while the horizontal one runs from x = -10 to 10.
void sEixos(DrawingSurface& s)
{
    const auto& d = gDadosDes;
    s.setColor(kCorEixo);
    const double xm = (d.gJanelaXMin + d.gJanelaXMax) / 2.0;
    const double ym = (d.gJanelaYMin + d.gJanelaYMax) / 2.0;
    s.line(xm, d.gJanelaYMin, xm, d.gJanelaYMax);
    s.line(-10, ym, 10, ym);
}

// Needs the window that sJanelaVista stored in gDadosDes. gJanelaYMin is the larger y of the two,
// so the scale is handed over with its y ends in descending order.
void sPreparaTela(DrawingSurface& s, double yCentro2)
{
    auto& d = gDadosDes;
    s.clear();
    d.gXDesenho = 0;
    d.gYDesenho = 0;
    d.gXCentro2 = 0;
    d.gYCentro2 = static_cast<float>(yCentro2);
    s.setScale(d.gJanelaXMin, d.gJanelaYMin, d.gJanelaXMax, d.gJanelaYMax);
}

// Publishes the member about to be drawn in the shared "current" fields, narrowed to float. It
// overwrites the previous wheel, so it runs once per wheel, before that wheel's teeth. The tooth
// number and tip diameter are separate arguments because they can differ from those in the member.
void sAtual(const MembroDesenho& m, double rho, double s, double z, double da, double desloc, double snk)
{
    auto& d = gDadosDes;
    d.gXCentroAtual = 0;
    d.gYCentroAtual = static_cast<float>(m.yc);
    d.gRaioRefAtual = static_cast<float>(m.r);
    d.gRaioArcoVemor = static_cast<float>(rho);
    d.gEspessuraAtual = static_cast<float>(s);
    d.gNumDentesDesenho = static_cast<float>(z);
    d.gRaioCabecaAtual = static_cast<float>(m.ra);
    d.gRaioPeAtual = static_cast<float>(m.rf);
    gGeo.gDiamUtilCalc = m.dNa;
    d.gDiamCabDesenho = static_cast<float>(da);
    d.gDeslocAtual = static_cast<float>(desloc);
    d.gEspCabecaChanfroAtual = static_cast<float>(snk);
}

// Answers a view with no width left. Nothing is drawn in this call; the zoom level goes up by 1 so
// that the next one has room. With module 1 the half width is 4 plus the zoom level: at -4 it is
// 0, and after this step it is 1.
void sFalhaColapso()
{
    platform::msgBox("Ampliação máxima", "Zarvell Info", platform::Icon::Information);
    workflow::UiEdits e;
    e.enabled(kFrmDesenhoFA, "cmdZoomMais", -1, false);
    workflow::applyEdits(e);
    gDadosDes.gNivelZoom += 1;
}

// Retries of the failure recovery in progress (each with a wider view).
int gRecuperacoes = 0;

// A drawing stopped by a non-finite value: "Ampliação máxima", the view 0.2
// mm wider and the redraw of the window; the retries are bounded.
ResultadoDesenho sRecupera(DrawingSurface& s, bool soCremalheira)
{
    // The message appears at every failed attempt, and the view is widened even when no retry
    // follows, so the next redraw asked for starts from the wider view.
    platform::msgBox("Ampliação máxima", "Zarvell Info", platform::Icon::Information);
    gDadosDes.gNivelZoom += 0.2f;
    if (gRecuperacoes >= kTentativasDesenho)
        return ResultadoDesenho::Falhou;
    // Counts nested attempts, since the redraw below can fail and come back into this function.
    // Each level takes its own count off again, so the next drawing starts from zero.
    ++gRecuperacoes;
    const ResultadoDesenho r =
        soCremalheira ? sDesenhaCremalheira(s, gGeo.gAnguloHelice) : sRedesenhaDentes(s);
    --gRecuperacoes;
    return r;
}

void sDesenhaParDentro(DrawingSurface& s, double beta)
{
    auto& g = gGeo;
    auto& d = gDadosDes;
    const double a = g.gDistCentros;
    sPreparaTela(s, a);
    sEixos(s);
    const double alfaT = g.gAnguloPressaoT;
    const bool jdr6 = gModulo == "jdr" && gDadosJogo.gTipoTrem == 6;

    // Wheel 1.
    sEsvaziaArquivo(30);
    MembroDesenho m1 = fMembroPar(1);
    // Base radius as reference radius times the cosine of the transverse pressure angle: 20 mm at
    // 20 degrees gives 18.79 mm.
    g.gRaioBase1 = static_cast<float>(m1.r * std::cos(alfaT));
    sAtual(m1, m1.rho, m1.s, jdr6 ? g.gNumDentesVirtual1 : m1.z, g.gDiamCabeca1, g.gDesloc1, g.gEspCabecaChanfro1);
    // Carries the angle into the transverse section: 45 degrees with a helix of 30 degrees becomes
    // atan(1 / 0.866), about 49.1 degrees. Without a helix it stays as it is.
    d.gAnguloPerfil3 = static_cast<float>(std::atan(std::tan(d.gAnguloCabeca1Rad) / std::cos(beta)));
    d.gAnguloRodaAtual = d.gAnguloGiro + d.gFaseRoda1;
    s.setColor(kCorReferencia);
    s.circle(0, 0, m1.r);
    sTresDentes(s, m1);

    // Wheel 2, unless one wheel is drawn.
    if (!fDesenhoUmaRoda()) {
        sEsvaziaArquivo(31);
        MembroDesenho m2 = fMembroPar(2);
        g.gRaioBase2 = static_cast<float>(m2.r * std::cos(alfaT));
        sAtual(m2, m2.rho, m2.s, jdr6 ? g.gNumDentesVirtual2 : m2.z, g.gDiamCabeca2, g.gDesloc2,
               g.gEspCabecaChanfro2);
        d.gAnguloPerfil3 = static_cast<float>(std::atan(std::tan(d.gAnguloCabeca2Rad) / std::cos(beta)));
        // Wheel 2 turns by the inverse tooth ratio and against wheel 1: with 20 and 40 teeth, 10
        // degrees of wheel 1 give 5 degrees here. The phase is added unscaled, so the mesh holds
        // at every step of the animation.
        d.gAnguloRodaAtual = static_cast<float>(d.gFaseRoda2 - d.gAnguloGiro / (m2.z / m1.z));
        s.setColor(kCorReferencia);
        // A rack shows its reference line in place of a circle: the tangent at the point nearest
        // wheel 1. With a centre distance of 60 and a radius of 40 it lies at y = 20, where the
        // circle would have its lowest point.
        if (fSegundoMembroCremalheira())
            s.line(d.gJanelaXMin, a - m2.r, d.gJanelaXMax, a - m2.r);
        else
            s.circle(0, a, m2.r);
        sTresDentes(s, m2);
    }
    sDesenhaCirculosLigados(s);
}

// Draws both members in the normal section as wheels with the virtual tooth numbers, at the
// distance held in gImagAux1. The members are filled by hand rather than by fMembroPar because
// their radii must be moved over to the virtual reference circle.
void sDesenhaCremalheiraDentro(DrawingSurface& s, double beta)
{
    auto& g = gGeo;
    auto& d = gDadosDes;
    const auto& f = gPerfilRef;
    const double an = g.gImagAux1, mn = g.gModuloNormal;
    sPreparaTela(s, an);
    sEixos(s);
    const double zn1 = g.gNumDentesVirtual1, zn2 = g.gNumDentesVirtual2;
    // The real reference diameters, each with its own helix angle. They serve only to measure how
    // far tip, root and usable tip lie from the reference circle.
    const double d1 = g.gNumDentes1 * mn / std::cos(static_cast<double>(g.gAnguloHelice));
    const double d2 = g.gNumDentes2 * mn / std::cos(static_cast<double>(g.gAnguloHelice2));

    sEsvaziaArquivo(30);
    MembroDesenho m1;
    m1.roda = 1;
    // Makes fFlanco work with the normal pressure angle, take the thickness without transverse
    // conversion and use the normal-section point functions.
    m1.normal = true;
    m1.z = zn1;
    m1.r = zn1 * mn / 2;
    m1.hc = g.gAlturaCentroRaio1;
    m1.rho = f.gRaioCrista1;
    m1.xe = d.gAnguloTrocoide1;
    m1.s = g.gEspessura1;
    // Keeps the real tooth height on the virtual wheel: with a virtual radius of 20, a tip
    // diameter of 44 and a reference diameter of 40, the tip radius is (40 + 44 - 40) / 2 = 22.
    // Root and usable tip follow the same rule.
    m1.ra = (2 * m1.r + g.gDiamCabeca1 - d1) / 2;
    m1.rf = (2 * m1.r + g.gDiamPe1 - d1) / 2;
    m1.dNa = 2 * m1.r + g.gDiamUtilCab1 - d1;
    m1.diamAux = &d.gDiamAuxGeracao1;
    // gNumDentesDesenho is passed back to itself and so keeps its value; the geometry uses the
    // virtual number in m1.z.
    sAtual(m1, m1.rho, m1.s, d.gNumDentesDesenho, 2 * m1.ra, g.gDesloc1, g.gEspCabecaChanfro1);
    d.gAnguloPerfil3 = static_cast<float>(std::atan(std::tan(d.gAnguloCabeca1Rad) / std::cos(beta)));
    d.gAnguloRodaAtual = d.gAnguloGiro + d.gFaseRoda1;
    s.setColor(kCorReferencia);
    s.circle(0, 0, m1.r);
    sTresDentes(s, m1);

    sEsvaziaArquivo(31);
    MembroDesenho m2;
    m2.roda = 2;
    m2.normal = true;
    m2.z = zn2;
    m2.r = zn2 * mn / 2;
    m2.hc = g.gAlturaCentroRaio2;
    m2.rho = f.gRaioCrista2;
    m2.xe = d.gAnguloTrocoide2;
    m2.s = g.gEspessura2;
    m2.ra = (2 * m2.r + g.gDiamCabeca2 - d2) / 2;
    m2.rf = (2 * m2.r + g.gDiamPe2 - d2) / 2;
    m2.dNa = 2 * m2.r + g.gDiamUtilCab2 - d2;
    m2.yc = an;
    m2.diamAux = &d.gDiamAuxGeracao2;
    sAtual(m2, m2.rho, m2.s, d.gNumDentesDesenho, 2 * m2.ra, g.gDesloc2, g.gEspCabecaChanfro2);
    d.gAnguloPerfil3 = static_cast<float>(
        std::atan(std::tan(d.gAnguloCabeca2Rad) / std::cos(static_cast<double>(g.gAnguloHelice2))));
    d.gAnguloRodaAtual = static_cast<float>(d.gFaseRoda2 - d.gAnguloGiro / (zn2 / zn1));
    s.setColor(kCorReferencia);
    s.line(d.gJanelaXMin, an - m2.r, d.gJanelaXMax, an - m2.r);
    sTresDentes(s, m2);
    sDesenhaCirculosLigados(s);
}

// Number of equal steps of a loop from a to b by (b - a)/n; a loop whose
// ends coincide draws its single point.
template <class F>
void passos(double a, double b, int n, F&& f)
{
    // Each value is computed from a, not summed up, so rounding does not pile up. The body runs n
    // + 1 times, ends included, and callers use k == 0 to place the pen before the first line.
    const double h = (b - a) / n;
    for (int k = 0; k <= n; ++k)
        f(a + k * h, k);
}

void sDesenhaEpicicloidalDentro(DrawingSurface& s)
{
    auto& g = gGeo;
    auto& d = gDadosDes;
    const auto& f = gPerfilRef;
    const double a = g.gDistCentros, zH = g.gNumDentesAnel, z2 = g.gNumDentes2;
    const double alfaT = g.gAnguloPressaoT;
    sPreparaTela(s, a);
    s.setColor(kCorReferencia);
    s.line(0, 0, 0, a);

    // Planet at the origin, drawn with the construction of wheel 1.
    const double beta = gModulo == "agm" ? g.gAnguloHeliceAGM : g.gAnguloHelice;
    const double r2 = g.gRaioRef2, hc2 = g.gAlturaCentroRaio2, rho2 = f.gRaioCrista2, xe2 = d.gAnguloTrocoide2;
    const double q2 = f.gAuxKa2;
    // The planet is drawn with an adjusted thickness, not gEspessura2 itself: with gAuxKa2 at 0
    // and 20 degrees it comes out 0.02 / cos 20, about 0.021, thinner.
    const double sp = (2 * q2 + g.gEspessura2) - (2 * q2 + 0.02) / std::cos(static_cast<double>(g.gAnguloPressao));
    const double ra = g.gDiamCabeca2 / 2.0, rf = g.gDiamPe2 / 2.0, dNa2 = g.gDiamUtilCab2;
    d.gRaioRefAtual = static_cast<float>(r2);
    d.gRaioArcoVemor = static_cast<float>(rho2);
    d.gEspessuraAtual = static_cast<float>(sp);
    d.gNumDentesDesenho = static_cast<float>(z2);
    d.gRaioCabecaAtual = static_cast<float>(ra);
    d.gRaioPeAtual = static_cast<float>(rf);
    g.gDiamUtilCalc = dNa2;
    d.gAnguloPerfil3 = static_cast<float>(std::atan(std::tan(d.gAnguloCabeca2Rad) / std::cos(beta)));
    d.gAnguloRodaAtual = d.gAnguloGiro + d.gFaseRoda2;
    d.gXCentroAtual = 0;
    d.gYCentroAtual = 0;
    d.gDeslocAtual = g.gDesloc2;
    d.gSinalFlanco = -1;
    s.circle(0, 0, r2);
    Caneta c(s);
    s.setColor(kCorRoda1);
    const double cc = r2 - hc2;
    const double e = (2 * math::kPi * r2 / z2 - fParaTransversal(sp)) / 2;
    const double u = e - (r2 - rf) * std::tan(alfaT);
    const double v = u - rho2 * std::tan((math::kPi - 2 * std::tan(alfaT)) / 4);
    // The planet always shows the three teeth about the mesh; the view does not widen this range
    // as it does in sTresDentes.
    for (int S = -1; S <= 1; ++S) {
        const double theta = 2 * math::kPi * S / z2 + d.gAnguloRodaAtual;
        d.gAnguloDenteAtual = static_cast<float>(theta);
        for (int sig = -1; sig <= 1; sig += 2) {
            const double sigma = sig;
            double tau = 0, rhoL = 0;
            // Traces the fillet in 200 equal steps from cc to xe2. The first step places the pen
            // and fixes tau for the root land. The last one leaves in rhoL the radius where the
            // involute below takes over, so the two loops must stay in this order.
            passos(cc, xe2, 200, [&](double x, int k) {
                const double phi = fArcCos(cc / x);
                const double eta = hc2 * std::tan(phi) / r2 - std::tan(phi) + phi;
                double w = std::sqrt(std::fabs(x * x - cc * cc));
                if (w == 0)
                    w = 1e-7;
                const double mu = std::fabs(std::atan((cc - x * x / r2) / w));
                rhoL = std::sqrt(rho2 * (rho2 - 2 * x * std::sin(mu)) + x * x);
                const double nu = std::atan(std::cos(mu) / (x / rho2 - std::sin(mu))) + eta;
                const double psi = math::kPi / z2 - (v / r2 + nu);
                if (k == 0)
                    tau = v / r2 + nu;
                const double X0 = rhoL * std::sin(sigma * theta + psi);
                const double Y0 = rhoL * std::cos(sigma * theta + psi);
                d.gAnguloPonto = static_cast<float>(X0);
                d.gAnguloPontoAux = static_cast<float>(Y0);
                if (k == 0)
                    c.move(sigma * X0, Y0);
                c.to(sigma * X0, Y0);
            });
            d.gDiamAuxGeracao2 = static_cast<float>(2 * rhoL);
            if (sig < 0) {
                const double b1 = faixa(math::kPi / z2 + math::kPi / 2 - tau + sigma * theta);
                const double b2 = faixa(math::kPi / z2 + math::kPi / 2 + tau + sigma * theta);
                if (b1 <= b2)
                    c.seg(rf * std::cos(b1), rf * std::sin(b1), rf * std::cos(b2), rf * std::sin(b2));
            }
            passos(rhoL, dNa2 / 2, 50, [&](double R, int k) {
                d.gRaioPonto = static_cast<float>(R);
                const PontoEvolvente p = sPontoEvolvente(sp, r2, R, theta, sigma, 0);
                if (k == 0)
                    c.move(sigma * p.x, std::fabs(p.y));
                c.to(sigma * p.x, std::fabs(p.y));
            });
            const double betaA = fAngPolarPerfil(dNa2, sp, r2, ra);
            d.gPontoX = static_cast<float>(ra * std::sin(sigma * theta + betaA));
            d.gPontoY = static_cast<float>(ra * std::cos(sigma * theta + betaA));
            c.to(sigma * d.gPontoX, std::fabs(d.gPontoY));
            // The tip land is a straight chord between the two tip corners, 2 betaA apart as seen
            // from the centre, and is drawn on both flank passes.
            const double a1 = faixa(math::kPi / 2 - betaA - theta), a2 = faixa(math::kPi / 2 + betaA - theta);
            c.seg(ra * std::cos(a1), ra * std::sin(a1), ra * std::cos(a2), ra * std::sin(a2));
        }
    }

    // Ring about (0, -a): three tooth spaces bounded by involutes, with arcs
    // on its root and tip circles.
    const double r3 = g.gRaioRef3, s3 = g.gEspessura3;
    // The ring's diameters, radius and tooth number are negated wherever a positive size is
    // needed, in keeping with the sign convention that counts an internal gear as negative.
    const double ro = -g.gDiamAnel1 / 2.0, ri = -g.gDiamAnel2 / 2.0;
    d.gRaioRefAtual = static_cast<float>(-r3);
    d.gEspessuraAtual = static_cast<float>(s3);
    d.gRaioArcoVemor = 0;
    d.gAnguloPerfil3 = 0;
    d.gNumDentesDesenho = static_cast<float>(-zH);
    d.gRaioCabecaAtual = static_cast<float>(ro);
    d.gRaioPeAtual = static_cast<float>(ri);
    g.gDiamUtilCalc = -g.gDiamAnel1;
    d.gXCentroAtual = d.gXCentro2;
    d.gYCentroAtual = d.gYCentro2;
    d.gSinalFlanco = 1;
    // With -60 ring teeth and 20 planet teeth, 30 degrees of the planet give 10 degrees here. The
    // minus sign and the mirrored x of the ring's points together turn it the same way as the
    // planet, as an internal pair must.
    d.gAnguloRodaAtual = static_cast<float>(d.gFaseRoda3 - d.gAnguloGiro / ((-zH) / z2));
    d.gDeslocAtual = -g.gDeslocAnel;
    s.setColor(kCorReferencia);
    s.circle(0, -a, -r3);
    s.setColor(kCorRoda2);
    for (int J = -1; J <= 1; ++J) {
        const double theta = 2 * math::kPi * J / (-zH) + d.gAnguloRodaAtual;
        d.gAnguloDenteAtual = static_cast<float>(theta);
        auto P = [&](double R, double sigma) { return sPontoEvolvente(s3, -r3, R, theta, sigma, math::kPi); };
        PontoEvolvente p = P(ri, -1);
        // The angle of the first involute point as seen from the ring's centre at y = -a, so that
        // the arc on radius ri ends where the involute begins.
        const double phiA = -std::atan(-p.x / (std::fabs(p.y + a) + std::fabs(a)));
        const double phiS = math::kPi / zH + theta;
        // The pen is placed once per space. From here one unbroken line runs along the arc at ri,
        // up one flank to ro, across, and back down the other flank to ri, so each piece has to
        // start where the one before it ended.
        c.move(-ri * std::sin(phiS), ri * std::cos(phiS) - a);
        passos(phiS, phiA, 10, [&](double phi, int) { c.to(-ri * std::sin(phi), ri * std::cos(phi) - a); });
        passos(ri, ro, 50, [&](double R, int) {
            const PontoEvolvente q = P(R, -1);
            c.to(-q.x, std::fabs(q.y + a));
        });
        p = P(ro, -1);
        const double phi1 = std::atan(-p.x / -p.y);
        p = P(ro, 1);
        const double phi2 = std::atan(p.x / -p.y);
        passos(phi1, phi2, 10, [&](double phi, int) { c.to(ro * std::sin(phi), ro * std::cos(phi) - a); });
        passos(ro, ri, 50, [&](double R, int) {
            const PontoEvolvente q = P(R, 1);
            c.to(q.x, std::fabs(q.y + a));
        });
        p = P(ri, 1);
        const double phi3 = std::atan(p.x / -p.y);
        const double phiE = math::kPi / zH - theta;
        const double h = (phiE - phi3) / 10;
        for (int k = 0; k <= 11; ++k) {
            const double phi = phi3 + k * h;
            c.to(ri * std::sin(phi), ri * std::cos(phi) - a);
        }
    }
    sDesenhaCirculosLigados(s);
}

} // namespace

// Builds one flank as separate lines in a fixed order: fillet, root land on one of the two passes,
// involute with tip corner, tip land. fPerfilFlanco picks lines by position, so the order matters.
// It also writes its running values into gDadosDes, and callers set gAnguloPerfil3 beforehand.
FlancoGerado fFlanco(const MembroDesenho& m, double theta, double sigma, int passosEvolvente)
{
    auto& d = gDadosDes;
    FlancoGerado out;
    const double alfa = m.normal ? gGeo.gAnguloPressao : gGeo.gAnguloPressaoT;
    const bool r2 = m.roda == 2;
    const double cc = m.r - m.hc;
    // The absolute value makes x grow outwards from cc in every case, even where xe is the smaller
    // of the two.
    const double passo = std::fabs(m.xe - cc) / 200;
    // Half the tooth space on the reference circle, then at root depth (u), then less the share of
    // the tip rounding (v). With r = 20, z = 20, s = 3.14, a root 2.5 deep, 20 degrees and rho =
    // 0.5 these are about 1.57, 0.66 and 0.32.
    const double e = (2 * math::kPi * m.r / m.z - (m.normal ? m.s : fParaTransversal(m.s))) / 2;
    const double u = e - (m.r - m.rf) * std::tan(alfa);
    const double v = u - m.rho * std::tan((math::kPi - 2 * std::tan(alfa)) / 4);
    const float meioDna = static_cast<float>(m.dNa / 2);
    // Root fillet traced by the tool tip: 22 of 201 steps, crowding towards the root.
    double tau = 0, rhoL = 0, X0 = 0, Y0 = 0;
    Polilinha filete;
    for (int k = 0; k <= 21; ++k) {
        // k = 0, 1, 2, 3 give j = 0, 1, 3, 6 and k = 21 gives 200, so the last point falls on xe.
        // Changing the exponent or the loop end would move the point where the involute starts.
        const int j = static_cast<int>(std::floor(std::pow(k, 1.7403)));
        const double x = cc + j * passo;
        const double phi = fArcCos(cc / x);
        double eta = m.hc * std::tan(phi) / m.r - std::tan(phi) + phi;
        double w = std::sqrt(std::fabs(x * x - cc * cc));
        // On the first step x equals cc and the root is 0. With hc = 0 the division would be 0 /
        // 0, a NaN that would stop the drawing; the tiny value gives an angle of 0 instead.
        if (w == 0)
            w = 1e-7;
        double mu = std::atan((cc - x * x / m.r) / w);
        // With a negative hc the starting radius cc lies outside the reference circle, and both
        // angles change sign to keep the fillet on its side of the tooth.
        if (m.hc < 0) {
            eta = -eta;
            mu = -mu;
        }
        // Law of cosines for the distance from the wheel's centre to the traced point. On the
        // first step, with cc = 18, rho = 0.5 and mu near 90 degrees, it gives 17.5, that is cc
        // less rho.
        rhoL = std::sqrt(m.rho * (m.rho - 2 * x * std::sin(mu)) + x * x);
        const double nu = std::atan(std::cos(mu) / (x / m.rho - std::sin(mu))) + eta;
        const double psi = math::kPi / m.z - (v / m.r + nu);
        if (j == 0)
            tau = v / m.r + nu;
        X0 = rhoL * std::sin(sigma * theta + psi);
        Y0 = rhoL * std::cos(sigma * theta + psi);
        d.gAnguloRolamento = static_cast<float>(phi);
        d.gAnguloPerfil = static_cast<float>(eta);
        d.gAuxPerfilR8 = w;
        d.gAnguloPerfil2 = static_cast<float>(mu);
        d.gIndiceR8 = x;
        d.gAnguloPonto = static_cast<float>(X0);
        d.gAnguloPontoAux = static_cast<float>(Y0);
        const double px = r2 ? -sigma * X0 : sigma * X0;
        // The first point is kept whatever its radius, so the fillet line is never empty. Later
        // points beyond the usable tip radius are left out, yet rhoL, X0 and Y0 still advance to
        // the last step.
        if (j == 0)
            filete.push_back({px, r2 ? Y0 + m.yc : Y0});
        if (meioDna >= rhoL)
            filete.push_back({px, r2 ? std::fabs(Y0 + m.yc) : Y0});
    }
    // Hands the diameter at the end of the fillet back to the member's owner; a null pointer
    // leaves the shared value alone.
    if (m.diamAux)
        *m.diamAux = static_cast<float>(2 * rhoL);
    out.linhas.push_back(std::move(filete));

    // Root land, once per tooth.
    if ((!r2 && sigma < 0) || (r2 && sigma > 0)) {
        // Both ends from one angle brought into range, so the land is never
        // lost where one end would wrap and the other not.
        const double b1 = faixa(math::kPi / m.z + math::kPi / 2 - tau + sigma * theta);
        // With 20 teeth, theta 0 and tau 3 degrees the land runs from 96 to 102 degrees, centred
        // half a pitch beside the tooth axis. A negative tau means the two fillets leave no land,
        // and the test below then skips it.
        const double b2 = b1 + 2 * tau;
        if (b1 <= b2)
            out.linhas.push_back({{m.rf * std::cos(b1), m.rf * std::sin(b1) + m.yc},
                                  {m.rf * std::cos(b2), m.rf * std::sin(b2) + m.yc}});
    }

    // Involute from the end of the fillet to the usable tip circle, then
    // the chamfer line to the tip corner.
    const int n = std::max(1, passosEvolvente);
    // Turns negative when the fillet already ends beyond the usable tip circle; the check at k = 0
    // then leaves the involute empty.
    const double passoR = (m.dNa / 2 - rhoL) / n;
    const double giro = r2 ? math::kPi : 0;
    Polilinha evolvente;
    for (int k = 0; k <= n; ++k) {
        const double R = rhoL + k * passoR;
        d.gRaioPonto = static_cast<float>(R);
        const PontoEvolvente p = m.normal ? sPontoEvolventeN(m.s, m.r, R, theta, sigma, giro)
                                          : sPontoEvolvente(m.s, m.r, R, theta, sigma, giro);
        if (k == 0) {
            // The normal section compares with the radius rounded to two decimals: 22.346 counts
            // as 22.35, so a fillet ending at 22.348 still gets its involute.
            const double limite = m.normal ? std::nearbyint(m.dNa / 2 * 100) / 100 : meioDna;
            if (limite < R)
                break;  // the involute does not fit under the usable tip circle
            // Starts from the fillet's last computed point rather than from the involute formula,
            // so that the two curves meet without a gap.
            evolvente.push_back({r2 ? -sigma * X0 : sigma * X0, r2 ? Y0 + m.yc : Y0});
        } else if (R <= m.dNa / 2) {
            evolvente.push_back({sigma * p.x, r2 ? std::fabs(p.y - m.yc) : p.y});
        }
    }
    // Half the angle of the tip land in radians. Module "agm" takes it from the tip thickness: 0.8
    // without a helix on a tip radius of 22 gives 0.8 / 2 / 22, about 0.018. Otherwise it follows
    // from the tooth profile.
    const double betaA = m.agm ? m.snk / std::cos(m.betaAgm) / 2 / m.ra
                               : (m.normal ? fAngPolarPerfilN(m.dNa, m.s, m.r, m.ra)
                                           : fAngPolarPerfil(m.dNa, m.s, m.r, m.ra));
    const double ang = r2 ? -(sigma * theta + betaA + math::kPi) : sigma * theta + betaA;
    d.gPontoX = static_cast<float>(m.ra * std::sin(ang));
    d.gPontoY = static_cast<float>(m.ra * std::cos(ang));
    if (!evolvente.empty()) {
        evolvente.push_back({r2 ? -sigma * d.gPontoX : sigma * d.gPontoX, r2 ? std::fabs(d.gPontoY - m.yc) : d.gPontoY});
        out.evolventeCabe = true;
    }
    // Added even when empty, so the involute always stands second from the end, where
    // fPerfilFlanco looks for it.
    out.linhas.push_back(std::move(evolvente));

    // Tip land, on both flank passes.
    const double a1 = faixa(math::kPi / 2 - betaA + (r2 ? theta : -theta));
    const double a2 = a1 + 2 * betaA;
    out.linhas.push_back({{m.ra * std::cos(a1), m.ra * std::sin(a1) + m.yc},
                          {m.ra * std::cos(a2), m.ra * std::sin(a2) + m.yc}});
    return out;
}

// Gathers a wheel's data from the shared state for the transverse section. Just wheel 2 gets a
// centre offset. diamAux points into gDadosDes, so drawing the member updates the generated
// diameter there; a caller who wants only the geometry must clear it.
MembroDesenho fMembroPar(int roda)
{
    const auto& g = gGeo;
    const auto& f = gPerfilRef;
    auto& d = gDadosDes;
    MembroDesenho m;
    m.roda = roda;
    m.agm = gModulo == "agm";
    m.betaAgm = g.gAnguloHeliceAGM;
    if (roda == 1) {
        m.z = g.gNumDentes1;
        m.r = g.gRaioRef1;
        m.hc = g.gAlturaCentroRaio1;
        m.rho = f.gRaioCrista1;
        m.xe = d.gAnguloTrocoide1;
        // Module "Des" draws with its own thickness value; the other modules take the one of the
        // geometry.
        m.s = gModulo == "Des" ? d.gAuxDesenho1 : g.gEspessura1;
        m.ra = g.gDiamCabeca1 / 2.0;
        m.rf = g.gDiamPe1 / 2.0;
        m.dNa = g.gDiamUtilCab1;
        m.snk = g.gEspCabecaChanfro1;
        m.diamAux = &d.gDiamAuxGeracao1;
    } else {
        m.z = g.gNumDentes2;
        m.r = g.gRaioRef2;
        m.hc = g.gAlturaCentroRaio2;
        m.rho = f.gRaioCrista2;
        m.xe = d.gAnguloTrocoide2;
        m.s = g.gEspessura2;
        m.ra = g.gDiamCabeca2 / 2.0;
        m.rf = g.gDiamPe2 / 2.0;
        m.dNa = g.gDiamUtilCab2;
        m.yc = g.gDistCentros;
        m.snk = g.gEspCabecaChanfro2;
        m.diamAux = &d.gDiamAuxGeracao2;
    }
    return m;
}

// Returns one flank from root to tip corner for a tooth on +y, as a single line. It borrows
// gAnguloPerfil3 for the wheel asked for and puts it back, whereas the other working fields
// fFlanco writes keep their new values.
Polilinha fPerfilFlanco(int roda, double sigma, int passosEvolvente)
{
    MembroDesenho m = fMembroPar(roda);
    m.roda = 1;  // about the wheel's own centre, tooth on +y
    m.yc = 0;
    m.diamAux = nullptr;
    const float perfil3 = gDadosDes.gAnguloPerfil3;
    gDadosDes.gAnguloPerfil3 = static_cast<float>(
        std::atan(std::tan(roda == 1 ? gDadosDes.gAnguloCabeca1Rad : gDadosDes.gAnguloCabeca2Rad) /
                  std::cos(static_cast<double>(gModulo == "agm" ? gGeo.gAnguloHeliceAGM : gGeo.gAnguloHelice))));
    FlancoGerado f = fFlanco(m, 0, sigma, passosEvolvente);
    gDadosDes.gAnguloPerfil3 = perfil3;
    Polilinha l = f.linhas.front();
    // The last line is the tip land, so the involute is the one before it. Its first point repeats
    // the end of the fillet and is skipped. If the involute did not fit, the fillet alone is
    // returned.
    const Polilinha& ev = f.linhas[f.linhas.size() - 2];
    for (size_t k = 1; k < ev.size(); ++k)
        l.push_back(ev[k]);
    return l;
}

bool fSegundoMembroCremalheira()
{
    return (gModulo == "ccc" && gPastas.gSetup[19] == "1") || (gModulo == "cgc" && gPastas.gSetupCGC[7] == "1") ||
           (gModulo == "jdr" && gDadosJogo.gTipoTrem == 6);
}

// When this holds, sDesenhaParDentro leaves out wheel 2 altogether, including its exchange file
// and its base radius.
bool fDesenhoUmaRoda() { return gModulo == "Des" || (gModulo == "agm" && gOpcoes.gOpcaoAGM == 0); }

// Sets a view of 8 by 8 modules centred on the pitch point, then applies zoom and pan. With module
// 2, pitch radius 40 and zoom -3, x runs from -5 to 5 and y from 45 down to 35. A higher zoom
// level shows more, and thus smaller teeth.
bool sJanelaVista(double rw1, double mn)
{
    auto& d = gDadosDes;
    double xMin = -4 * mn, xMax = 4 * mn, yMin = rw1 + 4 * mn, yMax = yMin - 8 * mn;
    const double k = std::fabs(yMin - yMax) / std::fabs(xMax - xMin);
    const double z = d.gNivelZoom;
    xMin = xMin - z + d.gPanEsquerda - d.gPanDireita;
    xMax = xMax + z + d.gPanEsquerda - d.gPanDireita;
    yMin = yMin + k * z + d.gPanAbaixo - d.gPanAcima;
    yMax = yMax - k * z + d.gPanAbaixo - d.gPanAcima;
    // Written as a negated test so that a NaN width fails too. On failure the stored view stays as
    // it was. Module 2 with zoom -8 leaves no width, and a module of 0 makes k, and with it y,
    // NaN.
    if (!(xMax - xMin > 0) || !std::isfinite(yMin) || !std::isfinite(yMax))
        return false;
    d.gJanelaXMin = static_cast<float>(xMin);
    d.gJanelaXMax = static_cast<float>(xMax);
    d.gJanelaYMin = static_cast<float>(yMin);
    d.gJanelaYMax = static_cast<float>(yMax);
    return true;
}

ResultadoDesenho sDesenhaPar(DrawingSurface& s, double vpAnguloHelice)
{
    const auto& g = gGeo;
    // Splits the centre distance by the tooth ratio: 60 mm with 20 and 40 teeth gives 60 / (2 + 1)
    // = 20 mm for wheel 1, the height at which the view is centred.
    const double rw1 = g.gDistCentros / (static_cast<double>(g.gNumDentes2) / g.gNumDentes1 + 1);
    if (!sJanelaVista(rw1, g.gModuloNormal)) {
        sFalhaColapso();
        return ResultadoDesenho::Colapsado;
    }
    try {
        sDesenhaParDentro(s, vpAnguloHelice);
    } catch (const ErroDesenho&) {
        return sRecupera(s, false);
    }
    return ResultadoDesenho::Desenhado;
}

ResultadoDesenho sDesenhaCremalheira(DrawingSurface& s, double vpAnguloHelice)
{
    const auto& g = gGeo;
    const double rw1 = g.gImagAux1 / (static_cast<double>(g.gNumDentesVirtual2) / g.gNumDentesVirtual1 + 1);
    if (!sJanelaVista(rw1, g.gModuloNormal)) {
        sFalhaColapso();
        return ResultadoDesenho::Colapsado;
    }
    try {
        sDesenhaCremalheiraDentro(s, vpAnguloHelice);
    } catch (const ErroDesenho&) {
        return sRecupera(s, true);
    }
    return ResultadoDesenho::Desenhado;
}

ResultadoDesenho sDesenhaEpicicloidal(DrawingSurface& s)
{
    const auto& g = gGeo;
    // With a ring of -60 teeth, a planet of 20 and a distance of 40, this is -40 / (-3 + 1) = 20,
    // the planet's pitch radius. Equal and opposite tooth numbers divide by zero, and sJanelaVista
    // then refuses the view.
    const double rw = -g.gDistCentros / (static_cast<double>(g.gNumDentesAnel) / g.gNumDentes2 + 1);
    if (!sJanelaVista(rw, g.gModuloNormal)) {
        sFalhaColapso();
        return ResultadoDesenho::Colapsado;
    }
    try {
        sDesenhaEpicicloidalDentro(s);
    } catch (const ErroDesenho&) {
        // The epicyclic drawing has no recovery of its own: what is drawn stays.
        return ResultadoDesenho::Falhou;
    }
    return ResultadoDesenho::Desenhado;
}

ResultadoDesenho sRedesenhaDentes(DrawingSurface& s)
{
    // Both conditions are needed for the epicyclic view; type 4 with any other
    // gDesenhoEpicicloidal falls through to the pair drawing.
    if (gModulo == "jdr" && gDadosJogo.gTipoTrem == 4 && gDadosDes.gDesenhoEpicicloidal == -1)
        return sDesenhaEpicicloidal(s);
    if (gModulo == "jdr" && gDadosJogo.gTipoTrem == 6)
        return sDesenhaCremalheira(s, gGeo.gAnguloHelice);
    return sDesenhaPar(s, gModulo == "agm" ? gGeo.gAnguloHeliceAGM : gGeo.gAnguloHelice);
}

// Shows the window, if asked, before fetching its picture. The result can be null, so callers test
// it before drawing.
DrawingSurface* fTelaDesenho(bool mostrar)
{
    auto& w = platform::windows();
    if (mostrar)
        w.show(kFrmDesenhoFA);
    return w.picture(kFrmDesenhoFA, kPicDesenho);
}

void sRedesenhaTela()
{
    // Redraws without bringing the window up; with no surface to draw on it does nothing, and the
    // outcome of the drawing is not passed on.
    if (DrawingSurface* s = fTelaDesenho(false))
        sRedesenhaDentes(*s);
}

} // namespace zarv
