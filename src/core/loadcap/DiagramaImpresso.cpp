/*
 * Prints one page with the safety factors or the lives of one wheel against torque, at fixed page
 * coordinates. The entry function decodes the diagram type, draws labels and grid, sets the scale
 * factors, and only then maps values to draw reference lines, curves and legend. The curves come
 * from the last torque sweep in gResCap, so without a sweep they stay blank. Helpers share one
 * pen, whose position and line width carry over from call to call, which makes the drawing order
 * matter.
 */
#include "core/loadcap/DiagramaImpresso.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/loadcap/CapacidadeCarga.h"
#include "core/loadcap/CapacidadeEtapas.h"
#include "core/loadcap/CurvaVida.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"

namespace zarv::loadcap {

namespace {

constexpr uint32_t kPreto = 0x000000;
constexpr uint32_t kCinza = 0x969696;
// An upper bound only: a sweep that ended at step 9999 is drawn to 9999, because curva() also
// takes the count of filled steps.
constexpr int kPontosVarredura = 10001;

enum class Glifo { Circulo, Quadrado, Triangulo };

// The page's pen: the current position as the printer keeps it.
class Caneta {
public:
    explicit Caneta(ReportPrinter& p) : p_(p) {}
    // Shapes drawn straight on the printer, such as the circle and box of glifo(), leave the
    // stored position where it was.
    ReportPrinter& p() { return p_; }
    void largura(int w) { p_.setLineWidth(w); }
    void vai(double x, double y) { x_ = x, y_ = y; }
    // Leaves the pen at the second end, so ate() can carry on from there; the curves, the triangle
    // and the angled tags are chained this way.
    void linha(double x1, double y1, double x2, double y2)
    {
        p_.line(x1, y1, x2, y2);
        vai(x2, y2);
    }
    void ate(double x, double y) { linha(x_, y_, x, y); }
    // A text at (x, y); with a line feed the next text line starts at x = 0.
    void texto(double x, double y, const std::string& s)
    {
        p_.text(x, y, s);
        vai(x + p_.textWidth(s), y);
    }
    double alturaTexto() { return p_.textHeight(); }

private:
    ReportPrinter& p_;
    double x_ = 0, y_ = 0;
};

void glifo(Caneta& c, Glifo g, double x, double y)
{
    switch (g) {
    case Glifo::Circulo: c.p().circle(x, y, 1); break;
    case Glifo::Quadrado: c.p().box(x - 1, y - 1, x + 1, y + 1, false); break;
    // Sides of 2 and a height of 2 x 0.866 = 1.732 make it equilateral. Since y grows down the
    // page, the tip at y + 0.866 points downwards.
    case Glifo::Triangulo:
        c.linha(x - 1, y - 0.866, x + 1, y - 0.866);
        c.ate(x, y + 0.866);
        c.ate(x - 1, y - 0.866);
        break;
    }
}

// Tag marks, 2 mm wide: of a vertical line at x (over the box, from y = topo
// to topo + 2) and of a horizontal line at y (right of the box, from x = esq
// to esq + 2); the legend draws them at its own places.
void marcaV(Caneta& c, int tipo, double x, double topo = 62)
{
    const double base = topo + 2;
    // Types 1 and 2 are angles (base with right side, top with left side), 3 and 4 the two
    // diagonals. marcaH() has the same four shapes, and the legend must use the same type numbers
    // as the lines it explains.
    switch (tipo) {
    case 1: c.linha(x - 1, base, x + 1, base); c.ate(x + 1, topo); break;
    case 2: c.linha(x + 1, topo, x - 1, topo); c.ate(x - 1, base); break;
    case 3: c.linha(x - 1, base, x + 1, topo); break;
    default: c.linha(x + 1, base, x - 1, topo); break;
    }
}

void marcaH(Caneta& c, int tipo, double y, double esq = 181)
{
    const double dir = esq + 2;
    switch (tipo) {
    case 1: c.linha(esq, y + 1, dir, y + 1); c.ate(dir, y - 1); break;
    case 2: c.linha(dir, y - 1, esq, y - 1); c.ate(esq, y + 1); break;
    case 3: c.linha(esq, y + 1, dir, y - 1); break;
    default: c.linha(esq, y - 1, dir, y + 1); break;
    }
}

// The box edges belong to the box and match the outer grid lines: 40 + 20 x 7 = 180 across and 65
// + 10 x 15 = 215 down. Box, grid and the fixed ends of the reference lines must change together.
// A NaN coordinate fails these tests too.
bool naLargura(double x) { return x >= 40 && x <= 180; }
bool naAltura(double y) { return y >= 65 && y <= 215; }
bool dentro(double x, double y) { return naLargura(x) && naAltura(y); }

// P is the torque between vertical grid lines, 20 page units apart, and E the value between
// horizontal ones, 10 apart. The first vertical line stands for half a step, hence the origin at
// 30: with P = 100, KX is 0.2, so 50 N m gives 40 and 750 N m gives 180. Value 0 lies on the
// bottom line at 215. KX and KY must be set before x() or y() is called.
struct Pagina {
    bool vida;
    int roda;  // 1 or 2
    float P, E, KX, KY;
    // The units of the page are single, and so is a place worked out from a
    // single value (a torque, a safety factor): half a step of 1000 N m lands
    // exactly on the first grid line (0.02f * 500 is 10 in single precision,
    // 9.9999998 in double).
    float x(float t) const { return 30.0f + KX * t; }
    float y(float v) const { return 215.0f - KY * v; }
    double y(double v) const { return 215 - KY * v; }
};

// One curve: the sweep points inside the box joined by lines; on the S
// diagram the last drawn point on each grid line is kept for the glyphs.
template <class V>
void curva(Caneta& c, const Pagina& pg, const std::vector<float>& abscissa, const std::vector<V>& ordenada, Glifo g,
           int indiceCurva)
{
    std::array<std::pair<float, float>, 8> marcas{};
    bool primeiro = true;
    if (abscissa.empty() || ordenada.empty()) return;  // not swept yet
    // The points the sweep filled, 10001 at most.
    const size_t n = std::min<size_t>({static_cast<size_t>(kPontosVarredura), static_cast<size_t>(sPassosVarridos()),
                                       abscissa.size() - 1, ordenada.size() - 1});
    // The sweep stores its first step at index 1; entry 0 is no point.
    for (size_t k = 1; k <= n; ++k) {
        const float x = static_cast<float>(pg.x(abscissa[k]));
        const float y = static_cast<float>(pg.y(static_cast<double>(ordenada[k])));
        // A skipped point does not move the pen, so the next point inside the box is joined
        // straight to the last one inside.
        if (!dentro(x, y))
            continue;
        if (primeiro) {
            primeiro = false;
            // A life curve opens with a vertical stroke from the top edge down to its first
            // visible point; an S curve just starts there.
            if (pg.vida) {
                c.vai(x, 65);
                c.ate(x, y);
            } else {
                c.vai(x, y);
            }
            continue;
        }
        c.ate(x, y);
        // Grid lines lie at 40, 60 and so on. For 60, points from 59.5 to 60.5 match and each
        // replaces the one before, so the glyph sits on a real curve point, up to half a unit
        // right of the line.
        if (!pg.vida)
            for (int i = 0; i < 8; ++i)
                if (num::roundHalfEven(x) == num::roundHalfEven((i + 0.5f) * pg.P * pg.KX + 30.0f))
                    marcas[static_cast<size_t>(i)] = {x, y};
    }
    if (!pg.vida) {
        for (const auto& [x, y] : marcas) {
            // Kept points have x of at least 40, so 0 means that no point fell on this grid line.
            if (x == 0)
                continue;
            bool desenha = true;
            if (g == Glifo::Circulo) desenha = dentro(x, y);
            else if (g == Glifo::Quadrado && pg.roda == 1) desenha = dentro(x - 1.0, y - 1.0);
            if (desenha)
                glifo(c, g, x, y);
        }
        return;
    }
    // Life glyphs: a calculation at each grid torque.
    for (int i = 0; i < 8; ++i) {
        const double t = (i + 0.5) * pg.P;
        // Turns the wheel's torque back into input power, the reverse of the sweep's admissible
        // powers: 954.9 N m at 1000 rpm is 100 kW on wheel 1, and 50 kW on wheel 2 with a ratio of
        // 2.
        double pot = t * gEntCap.gRotacaoMotora / 9549;
        if (pg.roda == 2)
            pot /= static_cast<double>(gGeo.gRelacao);
        SweepStepResult r;
        // A torque that can't be calculated loses only its own glyph; the curve and the other
        // glyphs stay.
        if (!calculaPontoDiagrama(static_cast<float>(pot), r).ok)
            continue;
        const double vidas[3][2] = {{r.vidaFlexao1, r.vidaFlexao2},
                                    {r.vidaPressao1, r.vidaPressao2},
                                    {r.vidaPressaoPit1, r.vidaPressaoPit2}};
        // indiceCurva picks the row (bending, pressure without pitting, pressure with pitting) and
        // must agree with the ordinates the caller passed.
        const double y = 215 - static_cast<double>(pg.KY) * vidas[indiceCurva][pg.roda - 1];
        if (naAltura(y))
            glifo(c, g, t * pg.KX + 30, y);
    }
}

void legendaCurvas(Caneta& c)
{
    c.texto(20, 240, "Curvas");
    glifo(c, Glifo::Circulo, 21, 250);
    c.texto(24, 247, "Flexão");
    glifo(c, Glifo::Quadrado, 21, 255);
    c.texto(24, 252, "Pressão sem pitting");
    glifo(c, Glifo::Triangulo, 21, 260);
    c.texto(24, 257, "Pressão com pitting");
}

} // namespace

void sImprimeDiagramaST(ReportPrinter& p, const MolduraPagina& moldura)
{
    const ResultadosCapacidade& r = gResCap;
    Caneta c(p);
    Pagina pg;
    // Types 0 and 1 are the S diagrams of wheels 1 and 2, types 2 and 3 the life diagrams in the
    // same wheel order.
    pg.vida = r.gTipoDiagrama >= 2;
    pg.roda = r.gTipoDiagrama % 2 == 0 ? 1 : 2;
    pg.P = r.gPassoDiagrama;
    pg.E = r.gEscalaDiagramaY;
    const bool w1 = pg.roda == 1;

    // 1-2: header and titles.
    if (moldura.cabecalho)
        moldura.cabecalho(p);
    FontSpec fonte;
    fonte.size = 12;
    fonte.bold = true;
    p.setFont(fonte);
    c.texto(20, 40, pg.vida ? "Diagrama: Vida útil nominal em função do Torque"
                            : "Diagrama: Coeficiente de segurança (S) em função do Torque");
    c.texto(20, 40 + c.alturaTexto(), w1 ? "Roda motora" : "Roda movida");
    c.texto(20, 55, pg.vida ? "Vida (h)" : "S");
    c.texto(95, 226, "Torque (Nm)");
    fonte.bold = false;
    p.setFont(fonte);
    p.setLineStyle(LineStyle::Solid);

    // 3-4: scale labels.
    for (int i = 0; i < 8; ++i)
        c.texto(35 + 20 * i, 219, num::formatMask((i + 0.5f) * pg.P, pg.P >= 1000 ? "######0" : "###0.00"));
    // Labels stand 2 units above their grid line: with E = 0.5, i = 3 prints 1.50 at 183 for the
    // line at 185.
    for (int i = 0; i < 16; ++i) {
        std::string s;
        const double v = static_cast<double>(i * pg.E);
        if (!pg.vida) {
            s = num::formatMask(num::roundDecimals(v, 2), "#0.00");
        } else {
            const double n = num::roundHalfEven(v);
            // Lives are padded to seven digits; from 1000000 up, the label only tells that the
            // scale is passed.
            s = n < 1000000 ? num::formatMask(n, "0000000") : ">999999";
        }
        c.texto(20, 213 - 10 * i, s);
    }

    // 5: grid.
    p.setColor(kCinza);
    for (int i = 0; i < 8; ++i) c.linha(40 + 20 * i, 215, 40 + 20 * i, 65);
    for (int i = 0; i < 16; ++i) c.linha(40, 65 + 10 * i, 180, 65 + 10 * i);
    p.setColor(kPreto);

    // 6: units of the mapping.
    pg.KX = 20 / pg.P;
    // Both factors are divisions by the grid steps, so P and E must not be 0.
    pg.KY = 10 / pg.E;
    const float torque = w1 ? r.gTorque1 : r.gTorque2;
    const size_t ws = static_cast<size_t>(pg.roda - 1);
    const std::vector<float>& xs = w1 ? r.gSerieDiagrama7 : r.gSerieDiagrama8;

    if (!pg.vida) {
        // 7: limit lines of the configuration with their tags.
        const int limites[4] = {1, 15, 2, 16};
        // The setup entries follow the legend's order: SF minimum, SF maximum, SH minimum, SH
        // maximum, with tags 1 to 4. Only the line is held to the box; the tag is drawn at any
        // height.
        for (int k = 0; k < 4; ++k) {
            const double y = pg.y(valorSetup(limites[k]));
            if (naAltura(y))
                c.linha(40, y, 180, y);
            c.largura(3);
            marcaH(c, k == 0 ? 1 : (k == 1 ? 2 : (k == 2 ? 3 : 4)), y);
            c.largura(1);
        }
        // 8: torque lines of the wheel.
        auto vertical = [&](float t, int tag, bool marcaFora) {
            const double x = pg.x(t);
            const bool linha = naLargura(x);
            if (linha)
                c.linha(x, 215, x, 65);
            // With marcaFora a torque left of the box keeps its tag without a line: with P = 100,
            // 30 N m gives x = 36. Beyond 180 neither is drawn.
            if (linha || (marcaFora && x <= 180)) {
                c.largura(3);
                marcaV(c, tag, x);
                c.largura(1);
            }
        };
        vertical(r.gTorqueAdm[ws], 2, w1);
        vertical(r.gTorqueSemPit[ws], 3, w1);
        {
            const double x = pg.x(r.gTorqueComPit[ws]);
            if (naLargura(x)) {
                c.linha(x, 215, x, 65);
                c.largura(3);
                marcaV(c, 4, x);
                c.largura(1);
            }
        }
        const double xr = pg.x(torque);
        if (naLargura(xr)) {
            c.largura(6);
            c.linha(xr, 215, xr, 65);
            c.largura(3);
            marcaV(c, 1, xr);
            // Width 2 stays on for the curves; when the required torque is outside the box they
            // keep the width 1 set before.
            c.largura(2);
        }
        // 9: the curves.
        curva(c, pg, xs, w1 ? r.gSerieDiagrama1 : r.gSerieDiagrama2, Glifo::Circulo, 0);
        curva(c, pg, xs, w1 ? r.gSerieDiagrama3 : r.gSerieDiagrama4, Glifo::Quadrado, 1);
        curva(c, pg, xs, w1 ? r.gSerieDiagrama5 : r.gSerieDiagrama6, Glifo::Triangulo, 2);
        // 10: operating point (wheel 2 keeps the curves' width, which the
        // legend's separator also takes).
        if (w1)
            c.largura(1);
        const float seg[3] = {w1 ? r.gSegFlexao1 : r.gSegFlexao2, w1 ? r.gSegPressao1 : r.gSegPressao2,
                              w1 ? r.gSegPressaoPit1 : r.gSegPressaoPit2};
        // Each factor is read across from the left edge to the required torque.
        for (float s : seg)
            c.linha(40, pg.y(s), pg.x(torque), pg.y(s));
    } else {
        // 7: static limit.
        const double xl = pg.x(w1 ? r.gTorqueLimite : r.gTorqueLimite2);
        // A sweep that met no static range leaves the torque of its last step as the limit.
        if (naLargura(xl)) {
            c.linha(xl, 215, xl, 65);
            c.largura(3);
            marcaV(c, 2, xl);
            c.largura(1);
        }
        // 8: required life.
        c.largura(6);
        const double yv = pg.y(static_cast<double>(gEntCap.gVidaRequerida));
        if (naAltura(yv)) {
            c.linha(40, yv, 180, yv);
            c.largura(3);
            marcaH(c, 1, yv);
            c.largura(1);
        }
        // 9: regime torque.
        const double xr = pg.x(torque);
        if (naLargura(xr)) {
            c.linha(xr, 215, xr, 65);
            c.largura(3);
            marcaV(c, 1, xr);
            c.largura(2);
        }
        // 10: operating point.
        c.largura(1);
        // gVidaPressao holds the lives without pitting at 0 and 1 and those with pitting at 2 and
        // 3, by wheel, hence ws + 2.
        const double vidas[3] = {r.gVidaFlexao[ws], r.gVidaPressao[ws], r.gVidaPressao[ws + 2]};
        for (double v : vidas)
            c.linha(40, pg.y(v), pg.x(torque), pg.y(v));
        // 11: the curves.
        c.largura(3);
        curva(c, pg, xs, w1 ? r.gCurvaDiagrama1 : r.gCurvaDiagrama2, Glifo::Circulo, 0);
        // The pressure lives are stored by wheel, 3 and 4 for wheel 1, 5 and 6 for wheel 2, unlike
        // the S series, which alternate wheels.
        curva(c, pg, xs, w1 ? r.gCurvaDiagrama3 : r.gCurvaDiagrama5, Glifo::Quadrado, 1);
        curva(c, pg, xs, w1 ? r.gCurvaDiagrama4 : r.gCurvaDiagrama6, Glifo::Triangulo, 2);
    }

    // Legend.
    c.linha(20, 235, 180, 235);
    c.largura(3);
    legendaCurvas(c);
    if (!pg.vida) {
        c.texto(70, 240, "Linhas Verticais");
        c.texto(145, 240, "Linhas Horizontais");
        // Position, not call order, ties a mark to its text: row i is written at 247 + 5i and its
        // vertical mark starts at 249 + 5i, so type 1 at 249 belongs to the first row.
        marcaV(c, 2, 71, 254);
        marcaV(c, 1, 71, 249);
        marcaV(c, 3, 71, 259);
        c.linha(70, 264, 72, 266);  // V4, drawn downwards here
        marcaH(c, 2, 255, 145);
        marcaH(c, 1, 250, 145);
        marcaH(c, 3, 260, 145);
        marcaH(c, 4, 265, 145);
        const char* vert[] = {"Torque requerido", "Torque máx à flexão", "Torque máx à pressão sem pitting",
                              "Torque máx à pressão com pitting"};
        const char* hor[] = {"SF mín", "SF máx", "SH mín", "SH máx"};
        for (int i = 0; i < 4; ++i) {
            c.texto(75, 247 + 5 * i, vert[i]);
            c.texto(150, 247 + 5 * i, hor[i]);
        }
    } else {
        c.texto(80, 240, "Linhas Verticais");
        c.texto(132, 240, "Linha Horizontal");
        marcaV(c, 1, 81, 248);
        marcaV(c, 2, 81, 254);
        marcaH(c, 1, 249, 132);
        c.texto(85, 247, "Torque requerido");
        c.texto(137, 247, "Vida útil requerida");
        c.texto(85, 252, "Limite estático");
    }

    // End of the page.
    c.largura(1);
    if (moldura.rodape)
        moldura.rodape(p, 1);
    // Cleared last, after the point calculations and the footer have run.
    gEstado.gImprimeDiagrama = 0;
}

} // namespace zarv::loadcap
