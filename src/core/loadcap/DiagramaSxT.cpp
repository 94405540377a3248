/*
 * Draws safety factor or life over torque from the results in gResCap and the inputs in gEntCap,
 * and fills in the texts and label positions that go around the picture. The scales are settled
 * first, from the largest values to be shown, because the grid, limit lines, curves and operating
 * point are all drawn in their units. The curves come from the series the torque sweep left in
 * gResCap, so the sweep has to run before; an empty series draws nothing.
 */
#include "core/loadcap/DiagramaSxT.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "core/loadcap/CapacidadeEtapas.h"
#include "core/loadcap/CurvaVida.h"
#include "core/math/Involute.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"

namespace zarv {

namespace {

constexpr uint32_t kVermelho = 0xFF0000;  // bending
constexpr uint32_t kCiano = 0x00FFFF;     // pitting, none permitted
constexpr uint32_t kAmarelo = 0xFFFF00;   // pitting, limited pitting permitted
constexpr uint32_t kBranco = 0xFFFFFF;
constexpr uint32_t kLaranja = 0xFFAA50;
constexpr uint32_t kGrade = 0x006432;
constexpr uint32_t kVerde = 0x00FF00;     // static limit
constexpr int kPassos = 10000;

// The first value seeds the maximum in place of the 0, so a list of negative values gives its
// largest one; an empty list gives 0.
double maior(std::initializer_list<double> v)
{
    double m = 0;
    bool primeiro = true;
    for (double x : v) {
        m = primeiro ? x : fMaximo(m, x);
        primeiro = false;
    }
    return m;
}

// A life of 999999 h (unlimited) counts as 0 for the common axis of both wheels.
double semIlimitada(double v) { return v == 999999 ? 0 : v; }

// Joins points de to ate with one segment from k - 1 to k each: de = 1 and ate = 4 draw 1-2, 2-3
// and 3-4. The clamp to the shorter vector keeps the upper subscript inside both, and de must not
// be negative.
template <class T>
void polilinha(DrawingSurface& s, const std::vector<float>& x, const std::vector<T>& y, int de, int ate)
{
    // Curves not yet swept are empty: nothing to draw.
    ate = std::min<int>(ate, static_cast<int>(std::min(x.size(), y.size())) - 1);
    for (int k = de + 1; k <= ate; ++k) {
        const auto a = static_cast<std::size_t>(k - 1), b = static_cast<std::size_t>(k);
        s.line(x[a], static_cast<double>(y[a]), x[b], static_cast<double>(y[b]));
    }
}

} // namespace

// The three scale fields are written even when the drawing is then refused. A failure of the
// operating point is found only after the curves, when the surface and t are already filled.
CapacityStatus sDesenhaDiagramaSxT(DrawingSurface& s, DiagramaTextos& t, const DiagramaLayout& layout)
{
    auto& r = gResCap;
    const auto& e = gEntCap;
    const int tipo = r.gTipoDiagrama;
    const bool vida = tipo >= 2;
    const int w = tipo % 2;  // wheel of the diagram: 0 driving, 1 driven
    const bool iguais = r.gEscalasIguais == -1;
    const double zx = r.gZoomDiagramaX, zy = r.gZoomDiagramaY;

    // 1: scales.
    double topo, torqueMax;
    if (!vida) {
        if (iguais) {
            topo = maior({r.gSegFlexao1, r.gSegPressao1, r.gSegPressaoPit1, r.gSegFlexao2, r.gSegPressao2,
                          r.gSegPressaoPit2});
            torqueMax = maior({r.gTorqueSemPit[0], r.gTorqueComPit[0], r.gTorqueAdm[0], r.gTorqueSemPit[1],
                               r.gTorqueComPit[1], r.gTorqueAdm[1]});
        } else if (w == 0) {
            topo = maior({r.gSegFlexao1, r.gSegPressao1, r.gSegPressaoPit1});
            torqueMax = maior({r.gTorqueSemPit[0], r.gTorqueComPit[0], r.gTorqueAdm[0]});
        } else {
            topo = maior({r.gSegFlexao2, r.gSegPressao2, r.gSegPressaoPit2});
            torqueMax = maior({r.gTorqueSemPit[1], r.gTorqueComPit[1], r.gTorqueAdm[1]});
        }
    } else if (iguais) {
        // On the shared axis an unlimited life is left out, so that it does not flatten the finite
        // curves of the other wheel.
        topo = maior({semIlimitada(r.gVidaFlexao[0]), semIlimitada(r.gVidaFlexao[1]), semIlimitada(r.gVidaPressao[0]),
                      semIlimitada(r.gVidaPressao[1]), semIlimitada(r.gVidaPressao[2]), semIlimitada(r.gVidaPressao[3]),
                      semIlimitada(e.gVidaRequerida)});
        torqueMax = maior({r.gTorque1, r.gTorqueLimite, r.gTorque2, r.gTorqueLimite2});
    } else {
        const auto ws = static_cast<std::size_t>(w);
        // The separate axis keeps an unlimited life. If 999999 is the largest value, the axis at
        // zoom 1 reaches about 1099999 h, so label 13 reads 0953332 while label 14, at about
        // 1026666 h, reads >999999.
        topo = maior({r.gVidaFlexao[ws], r.gVidaPressao[ws], r.gVidaPressao[ws + 2],
                      static_cast<double>(e.gVidaRequerida)});
        torqueMax = w == 0 ? maior({r.gTorqueLimite, r.gTorque1}) : maior({r.gTorqueLimite2, r.gTorque2});
    }
    r.gEscalaDiagrama = static_cast<float>(1.1 * zy * topo);
    // Eight columns share the largest torque plus a tenth: a torque of 800 at zoom 1 gives a step
    // of 110 and a right edge of 880. A larger zoom factor widens the range, so the curves get
    // smaller.
    r.gPassoDiagrama = static_cast<float>(1.1 * zx * torqueMax / 8);
    r.gEscalaDiagramaY = r.gEscalaDiagrama / 15;
    const double passo = r.gPassoDiagrama, alto = r.gEscalaDiagrama, passoY = r.gEscalaDiagramaY;
    const double direita = 8 * passo;
    // The negated comparisons refuse NaN as well as 0 and negative scales, which would leave no
    // usable axis.
    if (!(alto > 0) || !(passo > 0) || !std::isfinite(alto) || !std::isfinite(passo))
        return {false, "Não é possível desenhar o diagrama com estes resultados."};
    s.setScale(0, alto, direita, 0);

    // 2-3: axis title, legend, torque labels.
    t.cs[15] = vida ? "Vida h" : "S";
    t.label6 = vida ? "Vida útil requerida" : "SF mín";
    t.label7 = vida ? "Limite estático" : "SH mín";
    // The labels give the torque at the middle of each column, where the vertical grid lines
    // stand: with a step of 110 these are 55, 165 and so on up to 825. From a step of 1000 the
    // decimals are dropped.
    for (int i = 0; i < 8; ++i)
        t.torque[static_cast<std::size_t>(i)] =
            num::formatMask(i * passo + passo / 2, passo >= 1000 ? "######0" : "###0.00");

    // 4: grid.
    s.setLineStyle(LineStyle::Solid);
    s.setColor(kGrade);
    for (int i = 0; i < 8; ++i) s.line(i * passo + passo / 2, 0, i * passo + passo / 2, alto);
    for (int i = 0; i < 15; ++i) s.line(0, i * passoY, direita, i * passoY);

    // 5: values of the vertical axis.
    for (int i = 0; i < 15; ++i) {
        const double y = i * passoY;
        std::string& lbl = t.cs[static_cast<std::size_t>(i)];
        if (!vida) {
            lbl = num::formatMask(num::roundDecimals(y, 2), "#0.00");
        } else {
            // Rounding comes before the comparison, so 999999.6 counts as 1000000 and shows as
            // >999999.
            const double h = num::roundHalfEven(y);
            lbl = h < 1000000 ? num::formatMask(h, "0000000") : ">999999";
        }
    }

    const float torqueRegime = w == 0 ? r.gTorque1 : r.gTorque2;
    const std::vector<float>& xs = w == 0 ? r.gSerieDiagrama7 : r.gSerieDiagrama8;
    const double sfMin = loadcap::valorSetup(1), shMin = loadcap::valorSetup(2);
    // The curves run to step 10000, or to the sweep's last step when it ended
    // sooner: the entries past it are no points.
    const int ultimo = std::min(kPassos, sPassosVarridos());

    // 6: the diagram of the kind.
    if (!vida) {
        s.setLineStyle(LineStyle::Dot);
        s.setColor(kBranco);
        s.line(0, sfMin, direita, sfMin);
        s.line(0, loadcap::valorSetup(15), direita, loadcap::valorSetup(15));
        s.setColor(kLaranja);
        s.line(0, shMin, direita, shMin);
        s.line(0, loadcap::valorSetup(16), direita, loadcap::valorSetup(16));
        s.setLineStyle(LineStyle::Solid);
        if (w == 0) t.legenda = " Diagrama S x T para roda motora";
        else if (loadcap::textoSetup(20) == "1") t.legenda = " Diagrama S x T para cremalheira = roda com 2000 dentes";
        else t.legenda = " Diagrama S x T para roda movida";
        const auto ws = static_cast<std::size_t>(w);
        s.setColor(kVermelho);
        // This line and the two after it rise only to the minimum safety factor, so each ends on
        // its dotted horizontal, while the regime torque runs the full height.
        s.line(r.gTorqueAdm[ws], 0, r.gTorqueAdm[ws], sfMin);
        s.setColor(kCiano);
        s.line(r.gTorqueSemPit[ws], 0, r.gTorqueSemPit[ws], shMin);
        s.setColor(kAmarelo);
        s.line(r.gTorqueComPit[ws], 0, r.gTorqueComPit[ws], shMin);
        s.setColor(kBranco);
        s.line(torqueRegime, 0, torqueRegime, alto);
        s.setColor(kVermelho);
        polilinha(s, xs, w == 0 ? r.gSerieDiagrama1 : r.gSerieDiagrama2, 1, ultimo);
        s.setColor(kCiano);
        polilinha(s, xs, w == 0 ? r.gSerieDiagrama3 : r.gSerieDiagrama4, 1, ultimo);
        s.setColor(kAmarelo);
        polilinha(s, xs, w == 0 ? r.gSerieDiagrama5 : r.gSerieDiagrama6, 1, ultimo);
    } else {
        t.legenda = w == 0 ? " Diagrama Vida x T para roda motora" : " Diagrama Vida x T para roda movida";
        const double limite = w == 0 ? r.gTorqueLimite : r.gTorqueLimite2;
        s.setLineStyle(LineStyle::Dot);
        s.setColor(kVerde);
        s.line(limite, 0, limite, alto);
        s.setColor(kBranco);
        s.line(0, e.gVidaRequerida, direita, e.gVidaRequerida);
        s.setLineStyle(LineStyle::Solid);
        s.line(torqueRegime, 0, torqueRegime, alto);
        // Each curve starts a little before its first step within the diagram
        // height and runs to the end of the sweep (step 10000 at most).
        auto curva = [&](const std::vector<double>& c, uint32_t cor) {
            // Finds the first step that fits under the top edge. If that is step 500, the line
            // starts at 497 and so comes in from above the edge; for steps 1 to 3 the start is
            // held at 0. With an empty curve n is -1 and nothing is drawn.
            int k = 1;
            const int n = std::min<int>(ultimo, static_cast<int>(c.size()) - 1);
            while (k <= n && static_cast<float>(c[static_cast<std::size_t>(k)]) > r.gEscalaDiagrama) ++k;
            if (k > n) return;
            s.setColor(cor);
            polilinha(s, xs, c, fMaximo(k - 3, 0), n);
        };
        curva(w == 0 ? r.gCurvaDiagrama1 : r.gCurvaDiagrama2, kVermelho);
        curva(w == 0 ? r.gCurvaDiagrama3 : r.gCurvaDiagrama5, kCiano);
        curva(w == 0 ? r.gCurvaDiagrama4 : r.gCurvaDiagrama6, kAmarelo);
    }

    // 7: label positions.
    const int esq0 = layout.esquerda;
    const int esq7 = layout.esquerda + layout.largura - layout.larguraTorque;
    t.torqueEsquerda[0] = esq0;
    t.torqueEsquerda[7] = esq7;
    // Multiplying before dividing by 7 keeps the rounding loss under one twip. With the default
    // layout the ends are 800 and 6412, and label 3 lands at 800 + 16836 / 7 = 3205.
    for (int i = 1; i <= 6; ++i)
        t.torqueEsquerda[static_cast<std::size_t>(i)] = esq0 + i * (esq7 - esq0) / 7;
    // Label 0 belongs at the bottom, so the index runs against k: the axis title cs[15] gets 20
    // and cs[0] gets the full height plus 20, 4980 by default.
    for (int k = 0; k <= 15; ++k)
        t.csTopo[static_cast<std::size_t>(15 - k)] = k * layout.altura / 15 + 20;

    // Operating point (S x T) or regime lives (life x T).
    if (!vida) {
        // Power in kW from N m and rpm: 95.49 N m at 1000 rpm gives 10. The driving torque serves
        // both diagrams, because one sweep step returns the factors of both wheels.
        float pot = static_cast<float>(r.gTorque1 * e.gRotacaoMotora / 9549);
        SweepStepResult op;
        const CapacityStatus st = calculaPontoDiagrama(pot, op);
        if (!st.ok) return st;
        s.setLineStyle(LineStyle::Solid);
        s.setColor(kVermelho);
        const double sf = w == 0 ? op.segFlexao1 : op.segFlexao2;
        const double sh = w == 0 ? op.segPressao1 : op.segPressao2;
        const double shp = w == 0 ? op.segPressaoPit1 : op.segPressaoPit2;
        s.line(0, sf, torqueRegime, sf);
        s.setColor(kCiano);
        s.line(0, sh, torqueRegime, sh);
        s.setColor(kAmarelo);
        s.line(0, shp, torqueRegime, shp);
    } else {
        const auto ws = static_cast<std::size_t>(w);
        s.setLineStyle(LineStyle::Dot);
        s.setColor(kVermelho);
        // The regime lives are already in gResCap, so no sweep step is run here. On the shared
        // axis an unlimited life can lie above the top edge, as the scale left it out.
        s.line(0, r.gVidaFlexao[ws], torqueRegime, r.gVidaFlexao[ws]);
        s.setColor(kCiano);
        s.line(0, r.gVidaPressao[ws], torqueRegime, r.gVidaPressao[ws]);
        s.setColor(kAmarelo);
        s.line(0, r.gVidaPressao[ws + 2], torqueRegime, r.gVidaPressao[ws + 2]);
        s.setLineStyle(LineStyle::Solid);
    }
    return {};
}

} // namespace zarv
