#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>

#include "core/math/RootFillet.h"
#include "core/numeric/NumberText.h"
#include "core/platform/WindowService.h"
#include "core/report/RelatorioCCC.h"
#include "core/state/KeptRecords.h"
#include "core/state/ProgramState.h"
#include "core/tolerances/DeviationResults.h"
#include "core/tolerances/InvolutePattern.h"
#include "core/tolerances/ToleranceFamilies.h"

namespace zarv::report {

namespace {

// Height of the paper box of a pattern chart, mm.
constexpr double kAlturaGrafico = 85;
constexpr double kTopoGrafico = 175;

bool ehJdr(int tipo) { return gModulo == "jdr" && gDadosJogo.gTipoTrem == tipo; }
bool umaRodaAGM() { return gModulo == "agm" && gOpcoes.gOpcaoAGM == 0; }
bool parComCremalheira()
{
    return (gModulo == "ccc" && gPastas.gSetup[19] == "1") || (gModulo == "cgc" && gPastas.gSetupCGC[7] == "1");
}

void simbolo(PrintCursor& p, const char* s)
{
    p.setFontName("Symbol");
    p.print(s);
    p.setFontName("Arial");
}

// Caption and notation of the eighteen rows; the notation's Greek part (in
// "Symbol") sits between its two Latin parts.
struct LinhaDesvio {
    const char* caracteristica;
    const char* antes;
    const char* grega;
    const char* depois;
};
constexpr LinhaDesvio kLinhas[18] = {
    {"Desvio de forma no perfil evolvente", "ff", "", ""},
    {"Desvio angular no perfil evolvente", "FH", "a ", ""},
    {"Desvio total no perfil evolvente", "Ff", "", ""},
    {"Desvio de passo individual", "fp", "", ""},
    {"Desvio de passo base normal", "fpe", "", ""},
    {"Erro de divisão entre 2 dentes consec", "fu", "", ""},
    {"Erro de passo total", "Fp", "", ""},
    {"Desvio de passo sobre 1/8 de volta", "Fp z/8", "", ""},
    {"Desvio de concentricidade", "Fr", "", ""},
    {"Variação das espessuras dos dentes", "Rs", "", ""},
    {"Desvio total na linha dos flancos", "F", "b ", ""},
    {"Desvio angular na linha dos flancos", "fH", "b ", ""},
    {"Desvio de forma na linha dos flancos", "F", "b ", "f"},
    {"Desvio de trabalho composto radial", "Fi\"", "", ""},
    {"Erro de salto radial", "fi\"", "", ""},
    {"Desvio de trabalho composto tangencial", "Fi'", "", ""},
    {"Erro de salto tangencial", "fi'", "", ""},
    {"Comprovação da zona de contato", "TRA", "", ""},
};

void notacao(PrintCursor& p, const LinhaDesvio& l)
{
    p.setX(90);
    p.print(l.antes);
    if (*l.grega) simbolo(p, l.grega);
    if (*l.depois) p.print(l.depois);
}

// Family, important-deviation mark and values of row 0..16, ending the line.
void sImprimeLinhaTolerancia(PrintCursor& p, const JanelaDesvios& j, int linha)
{
    const auto i = static_cast<std::size_t>(linha);
    p.printAt(104, j.familias[i]);
    p.setX(120);
    if (!j.icones[i].empty()) simbolo(p, "Þ ");
    else p.print(". ");
    p.setFontName("Arial");
    p.printAt(141, j.textos.roda1[i]);
    if (umaRodaAGM()) p.printLineAt(166, "-");
    else if (gModulo == "tol") p.printLine();
    else p.printLineAt(166, j.textos.roda2[i]);
}

// The rows as the deviation window shows them now. The tolerance module's
// window keeps its ticks in no flag, so while it is loaded its ticks (and the
// composite values they combine) are read as the user left them; otherwise
// the rows are those its loading fills.
JanelaDesvios fJanelaDesviosMostrada()
{
    const bool janelaTol = gModulo == "tol" && platform::windows().isLoaded("frmResTol");
    const std::array<bool, 4> marcas = gDadosTol.gMarcasResTol;
    JanelaDesvios j = fPreencheJanelaDesvios();
    if (!janelaTol) return j;
    for (int i = 0; i < 4; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (marcas[k] == j.textos.marcas[k]) continue;
        sMarcaDesvioTOL(i, marcas[k]);
        j.textos.marcas[k] = marcas[k];
        j.textos.roda1[static_cast<std::size_t>(13 + i)] = fTextosLinhaDesvio(13 + i)[0];
    }
    return j;
}

std::string tituloDesvios()
{
    const std::string& m = gModulo;
    if (m == "ccc") return "5. Desvios máximos (mm)";
    if (ehJdr(4)) return "5. Desvios máximos do par zZ, zP (mm)";
    if (m == "cgc" || m == "agm" || m == "jdr") return "3. Desvios máximos (mm)";
    if (m == "tol") return "2. Desvios máximos (mm)";
    return "";
}

void tabelaDesvios(Relatorio& r)
{
    PrintCursor& p = r.p;
    const bool tol = gModulo == "tol";
    const JanelaDesvios j = fJanelaDesviosMostrada();

    p.setFontSize(10);
    p.setBold(true);
    p.setItalic(false);
    p.moveTo(20, 35);
    p.printLine(tituloDesvios());
    p.printLine();
    p.setBold(false);
    p.setUnderline(true);
    p.printAt(20, "Característica");
    p.printAt(90, "Notação");
    p.printAt(104, "Família");
    p.printAt(120, "DI");
    p.printAt(128, "Prop");
    p.printAt(141, tol ? "Desvio" : "Motora");
    if (tol) p.printLine();
    else p.printLineAt(166, "Movida");
    p.setUnderline(false);
    p.setItalic(true);
    p.printLine();

    for (int linha = 0; linha <= 16; ++linha) {
        const LinhaDesvio& l = kLinhas[linha];
        p.setFontName("Arial");
        p.printAt(20, l.caracteristica);
        if (linha <= 12) {
            notacao(p, l);
            p.printAt(128, ". ");
        } else {
            p.setX(128);
            if (j.textos.marcas[static_cast<std::size_t>(linha - 13)]) simbolo(p, "Ö ");
            else p.print(".");
            notacao(p, l);
        }
        sImprimeLinhaTolerancia(p, j, linha);
    }
    p.setFontName("Arial");
    p.printAt(20, kLinhas[17].caracteristica);
    p.printAt(90, "TRA");
    p.printAt(104, j.familias[17]);
    // The contact-pattern check is marked when its row belongs to a family.
    if (!j.icones[17].empty()) {
        p.setX(120);
        simbolo(p, "Þ ");
    }
    p.printAt(128, ". ");
    p.setFontName("Arial");
    p.printAt(141, "Visual");
    if (tol) p.printLine();
    else p.printLineAt(166, umaRodaAGM() ? "-" : "Visual");
    p.printLine();

    struct Legenda {
        const char* marca;
        bool grega;
        const char* texto;
    };
    constexpr Legenda kLegenda[3] = {{"Þ ", true, "Desvio importante"},
                                     {"Ö ", true, "Propagação esperada com o erro da roda master"},
                                     {"Família", false, "Grupo de função, Qualidade DIN e Grupo de ensaio"}};
    for (const Legenda& l : kLegenda) {
        p.setX(20);
        if (l.grega) simbolo(p, l.marca);
        else p.print(l.marca);
        p.printAt(35, "=");
        p.printLineAt(40, l.texto);
    }
    p.setLineWidth(3);
    p.line(20, 144, 180, 144);
}

// The chart of one wheel placed on the paper: levels y0..y5 (y5 at the top
// line 175 mm), the drawing ordinates m0..m5 (tip at the top) and the
// abscissas x0..x13 from the left edge, none beyond the right edge.
struct GraficoRoda {
    std::array<float, 6> y{}, m{};
    std::array<float, 14> x{};
    float escalaY = 0;  // the ordinate factor of the chart
};

// The ordinate factor: the largest whole factor that keeps the active profile
// within the chart's box; a profile longer than the box is scaled down by a
// fraction (two decimals, rounded down). None without an active profile.
std::optional<float> fatorOrdenada(const RodaPadrao& d)
{
    const float y5 = static_cast<float>(fRaizDifQuad(d.dNf / 2, d.rb));
    const float y0 = static_cast<float>(fRaizDifQuad(d.dNa / 2, d.rb));
    const float h = y0 - y5;
    if (!(h > 0) || !std::isfinite(h))
        return std::nullopt;
    double f = std::floor(kAlturaGrafico / h);
    if (f < 1) f = std::floor(100 * kAlturaGrafico / h) / 100;
    if (!(f > 0)) f = kAlturaGrafico / h;
    return static_cast<float>(f);
}

std::optional<GraficoRoda> graficoRoda(int roda, double esquerda, double direita, int16_t escalaX)
{
    const auto& t = gDadosTol;
    const RodaPadrao d = fRodaPadrao(roda, false);
    const auto sy = fatorOrdenada(d);
    if (!sy)
        return std::nullopt;
    const auto geo = fGeometriaPadrao(d, t.gCaPadraoEv, escalaX, *sy);
    if (!geo)
        return std::nullopt;
    GraficoRoda g;
    g.escalaY = *sy;
    const float desloc = static_cast<float>(kTopoGrafico) - geo->Y[5];
    for (std::size_t k = 0; k < 6; ++k)
        g.y[k] = geo->Y[k] + desloc;
    for (std::size_t k = 0; k < 6; ++k)
        g.m[k] = g.y[5] + g.y[0] - g.y[k];
    g.x = geo->X;
    g.x[5] = geo->H;  // takes part in the search for the smallest abscissa only
    float menor = 1000;
    for (float v : g.x)
        if (v < menor) menor = v;
    for (float& v : g.x) {
        v += static_cast<float>(esquerda) - menor;
        if (v > direita) v = static_cast<float>(direita);
    }
    return g;
}

void desenhaPadrao(PrintCursor& p, const GraficoRoda& g, int tipo, double esquerda, double direita)
{
    if (tipo < 0 || tipo > 6)
        return;
    p.setLineWidth(5);
    const auto& contorno = fContornoPadrao(tipo);
    for (std::size_t k = 1; k < contorno.size(); ++k) {
        const Vertice a = contorno[k - 1], b = contorno[k];
        p.line(g.x[static_cast<std::size_t>(a.x)], g.m[static_cast<std::size_t>(a.y)],
               g.x[static_cast<std::size_t>(b.x)], g.m[static_cast<std::size_t>(b.y)]);
    }
    p.setLineWidth(1);
    for (int k : fLinhasFinasPadrao(tipo).horizontais)
        p.line(esquerda, g.m[static_cast<std::size_t>(k)], direita, g.m[static_cast<std::size_t>(k)]);
    for (int k : fLinhasFinasPadrao(tipo).verticais)
        p.line(g.x[static_cast<std::size_t>(k)], g.m[5], g.x[static_cast<std::size_t>(k)], g.m[0]);
}

std::string tituloPadroes()
{
    const std::string& m = gModulo;
    if (m == "ccc" || ehJdr(4)) return "6. Padrões para evolvente";
    if (m == "cgc" || m == "agm" || m == "jdr") return "4. Padrões para evolvente";
    if (m == "tol") return "3. Padrões para evolvente";
    return "";
}

void graficosPadroes(Relatorio& r)
{
    PrintCursor& p = r.p;
    const auto& t = gDadosTol;
    const bool unico = gModulo == "tol" || umaRodaAGM();
    // The scales of the sheet's charts are its own: the pattern window keeps
    // the ones the user chose.
    int16_t escalaX = t.gEscalaPadraoX;
    switch (t.gQualidade) {
    case 3: case 4: escalaX = 1000; break;
    case 5: case 6: case 7: case 8: case 9: case 10: escalaX = 500; break;
    case 11: case 12: escalaX = 250; break;
    default: break;
    }
    // Wheel 1 first: the heading carries its ordinate factor.
    const std::optional<GraficoRoda> g1 = graficoRoda(1, 20, 90, escalaX);
    const std::string fatorY = g1 ? num::generalText(g1->escalaY) + ":1" : "-";
    const std::optional<GraficoRoda> g2 = unico ? std::nullopt : graficoRoda(2, 105, 180, escalaX);

    p.setItalic(false);
    p.setLineWidth(3);
    p.line(20, 144, 180, 144);
    p.moveTo(20, 150);
    p.setBold(true);
    p.print(tituloPadroes());
    p.setBold(false);
    p.printLine(" - Escala na abscissa " + num::generalText(static_cast<int>(escalaX)) + ":1" +
                " e Escala na ordenada " + fatorY);
    p.setUnderline(true);
    p.printLine();
    if (ehJdr(4)) p.printAt(20, "Roda Solar");
    else if (gModulo != "tol") p.printAt(20, parComCremalheira() ? "Pinhão" : "Roda motora");
    if (unico) p.printLine();
    else p.printLineAt(105, ehJdr(4) ? "Roda Planetária" : parComCremalheira() ? "Cremalheira" : "Roda movida");
    p.setUnderline(false);
    p.printLine();
    p.printAt(20, "Padrão de evolvente nº " + std::to_string(t.gPadraoEvAplicado1));
    if (unico) p.printLine();
    else p.printLineAt(105, "Padrão de evolvente nº " + std::to_string(t.gPadraoEvAplicado2));

    // A wheel without an active profile (no roll length between the root form
    // circle and the chamfer start) has no chart; the sheet goes on.
    p.setLineStyle(LineStyle::Solid);
    if (g1) desenhaPadrao(p, *g1, t.gPadraoEvAplicado1, 20, 90);
    if (g2) desenhaPadrao(p, *g2, t.gPadraoEvAplicado2, 105, 180);
    p.setLineWidth(1);
    const struct {
        const std::optional<GraficoRoda>& g;
        double esquerda, direita;
    } rodas[2] = {{g1, 20, 90}, {g2, 105, 180}};
    for (const auto& roda : rodas)
        if (roda.g) {
            const GraficoRoda& g = *roda.g;
            p.line(roda.direita, g.m[5], roda.direita, g.m[0]);
            p.line(g.x[0], g.m[5], g.x[0], g.m[0]);
            p.line(g.x[1], g.m[5], g.x[1], g.m[0]);
        }
    for (const auto& roda : rodas)
        if (roda.g)
            for (std::size_t k : {0u, 1u, 5u})
                p.line(roda.esquerda, roda.g->m[k], roda.direita, roda.g->m[k]);

    const std::string& m = gModulo;
    if ((m == "tol" || umaRodaAGM()) && g1) sImprimeAbscissas(r, g1->y);
    if (m == "ccc") sImprimeRodape(r, 4);
    else if (m == "cgc" || m == "agm") sImprimeRodape(r, 3);
    else if (m == "jdr") sImprimeRodape(r, ehJdr(4) ? 4 : 3);
    else if (m == "tol") sImprimeRodape(r, 2);
    p.newPage();
}

} // namespace

void sImprimeAbscissas(Relatorio& r, const std::array<float, 6>& y)
{
    PrintCursor& p = r.p;
    const auto& t = gDadosTol;
    bool algum = false;
    for (std::size_t i = 0; i < 6; ++i) {
        const double x = 50 + 15.0 * static_cast<double>(i);
        if (!t.gRotulosAbscissa[i].empty()) {
            algum = true;
            p.moveTo(x, 264);
            p.printLine(std::to_string(i + 1));
        }
        p.moveTo(x, 268);
        p.printLine(t.gRotulosAbscissa[i]);
    }
    if (algum) {
        p.moveTo(20, 264);
        p.printLine("Linhas verticais:");
        p.moveTo(20, 268);
        p.printLine("Abscissas (mm):");
    }
    const int opcao = t.gPadraoEvAtual;
    const int k = opcao == 0 ? 2 : (opcao == 1 || opcao == 5 || opcao == 6) ? 3 : (opcao >= 2 && opcao <= 4) ? 4 : 0;
    for (int j = 6; j <= 6 + k; ++j) {
        double yj = 0;
        switch (j) {
        case 6: yj = 174; break;
        case 7: yj = 178; break;
        case 8: yj = (opcao == 0 ? y[0] : opcao <= 4 ? y[4] : y[3]) - 2; break;
        case 9: yj = (opcao == 1 || opcao >= 5 ? y[0] : opcao <= 3 ? y[2] : y[3]) - 2; break;
        default: yj = y[0] - 2; break;
        }
        p.moveTo(95, yj);
        p.printLine(t.gRotulosOrdenada[static_cast<std::size_t>(j)]);
        p.printLine();
    }
}

void sImprimeDesvios(Relatorio& r)
{
    // The rows are the deviation window's, filled as its loading fills them;
    // that filling works in the tolerance record and the project record. The
    // sheet works on them for its own rows and charts and leaves both as the
    // calculation left them, whatever happens while it prints.
    const KeptRecords restaura(gDadosTol, gDadosProjeto);
    sImprimeCabecalho(r);
    tabelaDesvios(r);
    graficosPadroes(r);
}

} // namespace zarv::report
