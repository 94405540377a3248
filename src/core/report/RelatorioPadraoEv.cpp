/*
 * Draws the involute pattern chart of one wheel. The usable tip and root diameters become roll
 * lengths, these become page coordinates in millimetres, and the contour is drawn by looking up
 * points in the two coordinate arrays. fGraficoPadraoImpresso builds the chart once and, if it is
 * too tall, a second time at a smaller ordinate factor. Without a usable chart the sheet still
 * gets its header, scales and footer, and the reason goes into r.aviso.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/math/RootFillet.h"
#include "core/numeric/NumberText.h"
#include "core/report/RelatorioGeometria.h"
#include "core/state/ProgramState.h"
#include "core/tolerances/InvolutePattern.h"

namespace zarv::report {

namespace {

constexpr float kTopo = 95;       // the tip end of the chart
constexpr float kBaseMaxima = 260;  // the lowest root end that clears the footer
constexpr double kEsquerda = 20, kDireita = 180;

// Roll length at a circle of diameter d.
float rolo(double d, double rb) { return static_cast<float>(fRaizDifQuad(d / 2, rb)); }

// The chart for the ordinate factor sy (no value without height).
std::optional<GraficoPadraoImpresso> grafico(const RodaPadrao& d, float sy)
{
    const auto& t = gDadosTol;
    // Index 5 is the root end, 0 the tip end and 1 the tip diameter less A; 4, 3 and 2 lie at 30,
    // 50 and 70 percent of the way from root to tip. For ends at 10 and 30 they are 16, 20 and 24.
    std::array<float, 6> u{};
    u[5] = sy * rolo(d.dNf, d.rb);
    u[0] = sy * rolo(static_cast<double>(d.dNa), d.rb);
    u[1] = sy * rolo(static_cast<double>(d.dNa) - d.A, d.rb);
    u[4] = u[5] + 0.3f * (u[0] - u[5]);
    u[2] = u[5] + 0.7f * (u[0] - u[5]);
    u[3] = u[5] + 0.5f * (u[0] - u[5]);
    const float desloc = kTopo - u[5];
    for (float& v : u)
        v = v + desloc;
    GraficoPadraoImpresso g;
    g.escalaY = sy;
    g.H = u[0] - u[5];
    const float D = u[0] - u[2];
    // The negated comparisons also reject NaN. D is a divisor further down, so it has to be above
    // 0 here.
    if (!(g.H > 0) || !(D > 0) || !std::isfinite(g.H))
        return std::nullopt;
    auto& Y = g.Y;
    Y[0] = u[5];
    // Mirrors the inner heights because y grows downwards on paper while roll length grows towards
    // the tip. With ends at 95 and 195, a point at 125 moves to 165.
    for (int k = 1; k <= 4; ++k)
        Y[static_cast<size_t>(k)] = u[5] + u[0] - u[static_cast<size_t>(k)];
    Y[5] = u[0];

    const float X = t.gEscalaPadraoX, F = X * d.Ff, C = t.gCaPadraoEv, A = d.A;
    auto& x = g.x;
    x[0] = 0.2f * g.H;
    x[1] = x[0] + F;
    // The offset from x[0] is C scaled by X and divided by 1000; x[9], x[7] and x[11] use half,
    // double and a third of it. With X = 500 and C = 20 the offsets are 10, 5, 20 and 3.33.
    x[2] = x[0] + X * C / 1000;
    x[3] = x[2] + F - A * (x[2] - x[0]) / D;
    const float W = 2 * x[0] + g.H;
    x[4] = 1.7f * x[3] > W ? W + 2 * (1.7f * x[3] - W) : W;
    x[5] = g.H;
    x[9] = x[0] + X * C / 2000;
    x[6] = x[9] + F;
    x[7] = x[0] + X * C / 500;
    x[8] = x[7] + F - A * (x[7] - x[0]) / D;
    x[10] = x[9] + F - A * (x[9] - x[0]) / D;
    x[11] = x[0] + X * C / 3000;
    x[12] = x[11] + F;
    x[13] = x[0] + X * d.Ff / 2;
    for (float v : x)
        if (!std::isfinite(v))
            return std::nullopt;
    // The leftmost abscissa on the left margin, nothing past the right one.
    float m = 1000;
    for (float v : x)
        if (v < m) m = v;
    // Shifts all abscissas alike, so the smallest lands at 20; a minimum of -5 moves everything by
    // 25. What then passes 180 is cut to the margin.
    for (float& v : x) {
        v = v + 20 - m;
        if (v > kDireita) v = static_cast<float>(kDireita);
    }
    return g;
}

} // namespace

std::optional<GraficoPadraoImpresso> fGraficoPadraoImpresso(int roda)
{
    const RodaPadrao d = fRodaPadrao(roda);
    const float sy = gDadosTol.gEscalaPadraoY;
    if (!(sy > 0))
        return std::nullopt;
    auto g = grafico(d, sy);
    if (g && g->Y[5] > kBaseMaxima) {
        // Taller than its box: drawn at the largest ordinate factor that fits.
        const float reduzida = sy * ((kBaseMaxima - kTopo) / g->H);
        auto menor = grafico(d, reduzida);
        if (menor) {
            menor->reduzido = true;
            menor->Y[5] = std::min(menor->Y[5], kBaseMaxima);
        }
        return menor;
    }
    return g;
}

void sImprimePadraoEv(Relatorio& r)
{
    PrintCursor& p = r.p;
    const auto& t = gDadosTol;
    const int roda = r.padraoRodaMotora ? 1 : 2;
    const auto g = fGraficoPadraoImpresso(roda);
    sImprimeCabecalho(r);
    p.moveTo(20, 72);
    p.printLine("Escala na abscissa = " + std::to_string(t.gEscalaPadraoX) + ":1");
    // Shows the factor really used, which is the smaller one after a reduction; with no chart it
    // falls back to the setting.
    const float sy = g ? g->escalaY : t.gEscalaPadraoY;
    p.printLineAt(20, "Escala na ordenada = " + num::generalText(sy) + ":1");
    if (!g) {
        r.aviso = "O gráfico do padrão não tem altura: o diâmetro útil de cabeça e o diâmetro útil de pé dão o "
                  "mesmo comprimento de rolamento. O gráfico não foi impresso.";
    } else {
        if (g->reduzido)
            r.aviso = "O gráfico está muito grande. Diminua a escala na ordenada. Ele foi impresso reduzido à "
                      "escala " + num::generalText(sy) + ":1 na ordenada.";
        const auto& Y = g->Y;
        const auto& x = g->x;
        auto X = [&](int i) -> double { return x[static_cast<size_t>(i)]; };
        auto Yv = [&](int i) -> double { return Y[static_cast<size_t>(i)]; };
        p.setLineStyle(LineStyle::Solid);
        const int tipo = t.gPadraoEvAtual;
        // A pattern kind outside 0 to 6 has no contour, so only the frame lines below are drawn.
        if (tipo >= 0 && tipo <= 6) {
            p.setLineWidth(6);
            const auto& v = fContornoPadrao(tipo);
            // Each segment joins a point to the one before it, so a contour of fewer than two
            // points draws nothing.
            for (size_t k = 1; k < v.size(); ++k)
                p.line(X(v[k - 1].x), Yv(v[k - 1].y), X(v[k].x), Yv(v[k].y));
            p.setLineWidth(1);
            for (int h : fLinhasFinasPadrao(tipo).horizontais)
                p.line(kEsquerda, Yv(h), kDireita, Yv(h));
            for (int c : fLinhasFinasPadrao(tipo).verticais)
                p.line(X(c), Yv(5), X(c), Yv(0));
        }
        p.setLineStyle(LineStyle::Solid);
        p.setLineWidth(1);
        p.line(kDireita, Yv(5), kDireita, Yv(0));
        p.line(X(0), Yv(5), X(0), Yv(0));
        p.line(X(1), Yv(5), X(1), Yv(0));
        for (int h : {0, 1, 5})
            p.line(kEsquerda, Yv(h), kDireita, Yv(h));
    }
    sImprimeRodape(r, 1);
}

} // namespace zarv::report
