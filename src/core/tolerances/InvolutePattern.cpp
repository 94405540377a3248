/*
 * Turns one wheel's profile data and the chosen pattern kind into a limit chart, drawn on a
 * surface or written as DXF lines. fRodaPadrao gathers the wheel data, fGeometriaPadrao turns it
 * into scaled coordinates, and index tables pick the coordinates that form each kind. Choices,
 * relief and scales live in gDadosTol and are mirrored as text in gDadosProjeto slots, from which
 * a stored calculation is restored. The scale factors and gCaPadraoEv must be set before a chart
 * is built, because drawing and export read them as they stand.
 */
#include "core/tolerances/InvolutePattern.h"

#include <algorithm>
#include <cmath>

#include "core/drawing/DxfBuffer.h"
#include "core/math/AngleTexts.h"
#include "core/math/RootFillet.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "core/workflow/InputUtilities.h"

namespace zarv {

namespace {

constexpr uint32_t kFundo = 0x00C8FF;  // the permitted zone: the picture's background
constexpr uint32_t kCinza = 0x646464;  // outside the zone
constexpr uint32_t kPreto = 0x000000;

// Vertical lines, marks (in the order stored) and levels (top first) of each kind.
struct Tipo {
    // The first two lists index X in GeometriaPadrao and the third indexes Y. The position in
    // kTipos is the pattern kind and must match the same position in kContornos.
    std::vector<int> verticais, marcas, niveis;
};
const Tipo kTipos[7] = {
    {{0, 1}, {0, 1}, {0, 1, 5}},
    {{0, 1, 2, 3}, {0, 2, 1, 3}, {0, 1, 2, 5}},
    {{0, 1, 6, 9, 10}, {0, 9, 1, 10}, {0, 1, 2, 4, 5}},
    {{0, 1, 7, 8}, {0, 7, 1, 8}, {0, 1, 2, 4, 5}},
    {{0, 1, 7, 8, 11, 12}, {0, 11, 7, 1, 12, 8}, {0, 1, 2, 3, 5}},
    {{0, 1, 13}, {0, 13, 1}, {0, 1, 3, 5}},
    {{0, 1, 13}, {0, 13, 1}, {0, 1, 3, 5}},
};
// Each outline repeats its first vertex at the end, so joining consecutive vertices closes it. The
// strip between Y0 and Y1 runs out to X4, the right edge, so the permitted zone has no upper
// deviation limit there.
const std::vector<Vertice> kContornos[7] = {
    {{4, 0}, {0, 0}, {0, 5}, {1, 5}, {1, 1}, {4, 1}, {4, 0}},
    {{4, 0}, {2, 0}, {0, 2}, {0, 5}, {1, 5}, {1, 2}, {3, 1}, {4, 1}, {4, 0}},
    {{4, 0}, {9, 0}, {0, 2}, {0, 4}, {9, 5}, {6, 5}, {1, 4}, {1, 2}, {10, 1}, {4, 1}, {4, 0}},
    {{4, 0}, {7, 0}, {0, 2}, {0, 4}, {7, 5}, {8, 5}, {1, 4}, {1, 2}, {8, 1}, {4, 1}, {4, 0}},
    {{4, 0}, {7, 0}, {11, 2}, {0, 3}, {11, 5}, {12, 5}, {1, 3}, {12, 2}, {8, 1}, {4, 1}, {4, 0}},
    {{4, 0}, {13, 0}, {0, 3}, {0, 5}, {1, 5}, {1, 1}, {4, 1}, {4, 0}},
    {{4, 0}, {0, 0}, {0, 5}, {1, 5}, {13, 3}, {1, 1}, {4, 1}, {4, 0}},
};
constexpr const char* kLegendas[6] = {"Las", "Lai", "Lms", "Lmm", "Lmi", "Lfs"};

float rolo(double d, double rb) { return static_cast<float>(fRaizDifQuad(d / 2, rb)); }

// A surface that draws nothing: the labels of a chart without its picture.
class SemDesenho final : public DrawingSurface {
public:
    void doSetScale(double, double, double, double) override {}
    void doClear() override {}
    void setColor(uint32_t) override {}
    void setLineStyle(LineStyle) override {}
    void setLineWidth(int) override {}
    void doLine(double, double, double, double) override {}
    void doCircle(double, double, double) override {}
    void doArc(double, double, double, double, double) override {}
    void doText(double, double, const std::string&) override {}
};

bool cremalheiraConfigurada()
{
    return (gModulo == "ccc" && gPastas.gSetup[19] == "1") || (gModulo == "cgc" && gPastas.gSetupCGC[7] == "1");
}

} // namespace

// A roda other than 2 yields wheel 1. The replacement of dNf applies to wheel 1 alone, and
// fVerificaEscalaY turns it off by passing false.
RodaPadrao fRodaPadrao(int roda, bool inicioGeracao)
{
    const auto& g = gGeo;
    const auto& t = gDadosTol;
    if (roda == 2)
        return {g.gDiamUtilPe2, g.gRaioBase2, g.gDiamUtilCab2, t.gAjusteResult4, t.gFf2};
    RodaPadrao d{g.gDiamUtilPe1, g.gRaioBase1, g.gDiamUtilCab1, t.gAjusteResult3, t.gFf1};
    if (inicioGeracao && gModulo == "agm" && gOpcoes.gOpcaoAGM == 0)
        d.dNf = gDadosDes.gDiamAuxGeracao1;
    return d;
}

// Works in chart units: Y is roll length times sy, X is deviation times sx. Ff arrives in mm and
// Ca in µm, hence the division by 1000 in X[2] and its multiples elsewhere.
std::optional<GeometriaPadrao> fGeometriaPadrao(const RodaPadrao& d, float Ca, int sx, float sy)
{
    // Written as a negated comparison so that NaN is refused along with zero and negative factors;
    // sy is a divisor further down.
    if (!(sy > 0))
        return std::nullopt;
    GeometriaPadrao g;
    auto& Y = g.Y;
    Y[5] = sy * rolo(d.dNf, d.rb);
    Y[0] = sy * rolo(d.dNa, d.rb);
    Y[1] = sy * rolo(d.dNa - d.A, d.rb);
    g.H = Y[0] - Y[5];
    if (!(g.H > 0) || !std::isfinite(g.H))
        return std::nullopt;
    // Intermediate levels are fixed shares of the height. With Y[5] = 10 and Y[0] = 60, H is 50
    // and Y[4], Y[3] and Y[2] become 25, 35 and 45.
    Y[4] = Y[5] + 0.3f * g.H;
    Y[2] = Y[5] + 0.7f * g.H;
    Y[3] = Y[5] + 0.5f * g.H;
    for (std::size_t i = 0; i < 6; ++i) {
        const float l = Y[i] / sy;
        // Undoes the scaling and goes back from roll length to radius: l = 30 with rb = 40 gives r
        // = 50. The roll angle l / rb is in radians before conversion to text, and stays empty
        // when rb is not positive.
        g.r[i] = std::sqrt(d.rb * d.rb + l * l);
        g.a[i] = d.rb > 0 ? fRadParaGMS(num::signedText(l / d.rb)) : "";
    }
    auto& X = g.X;
    // S is about 0.3 H, so it is positive once H has passed its check and can divide the slopes
    // below.
    const float S = Y[0] - Y[2];
    const float A = d.A;
    // X[0] is the line of zero deviation and also serves as the margin above and below the
    // profile. The other abscissae, except X[4] and the unused X[5], are offsets from it: with sx
    // = 500, Ff = 0.012 puts X[1] 6 units to the right.
    X[0] = 0.2f * g.H;
    X[1] = X[0] + sx * d.Ff;
    X[2] = X[0] + sx * Ca / 1000;
    X[3] = X[2] + sx * d.Ff - (X[2] - X[0]) / S * A;
    X[9] = X[0] + sx * Ca / 2000;
    X[6] = X[9] + sx * d.Ff;
    X[7] = X[0] + sx * Ca / 500;
    X[8] = X[7] + sx * d.Ff - (X[7] - X[0]) / S * A;
    X[10] = X[9] + sx * d.Ff - (X[9] - X[0]) / S * A;
    X[11] = X[0] + sx * Ca / 3000;
    X[12] = X[11] + sx * d.Ff;
    X[13] = X[0] + sx * d.Ff / 2;
    g.top = Y[0] + X[0];
    g.base = Y[5] - X[0];
    // Enlarges the frame when X[3] would come too close to the right edge. With H = 50 the frame
    // is 70 high; X[3] = 50 gives e = 85 - 70 = 15, added at both ends, so the height becomes 100.
    const float e = 1.7f * X[3] - (g.top - g.base);
    if (e > 0) {
        g.top += e;
        g.base -= e;
    }
    // The width equals the final height, making the frame square. It has to follow the
    // enlargement, since outlines use X[4] as their right edge.
    X[4] = g.top - g.base;
    // Catches a non-finite Ff, Ca or A, which the check on H does not necessarily reveal.
    for (float v : X)
        if (!std::isfinite(v)) return std::nullopt;
    return g;
}

const std::vector<Vertice>& fContornoPadrao(int tipo)
{
    static const std::vector<Vertice> kNenhum;
    return tipo >= 0 && tipo <= 6 ? kContornos[tipo] : kNenhum;
}

const LinhasFinasPadrao& fLinhasFinasPadrao(int tipo)
{
    static const LinhasFinasPadrao kFinas[7] = {
        {{}, {4}},
        {{2}, {2, 3, 4}},
        {{2, 4}, {2, 3, 4, 6, 9, 10}},
        {{2, 4}, {4, 7, 8, 10}},
        {{2, 3}, {4, 7, 8, 11, 12}},
        {{3}, {4, 13}},
        {{3}, {4, 13}},
    };
    static const LinhasFinasPadrao kNenhuma;
    return tipo >= 0 && tipo <= 6 ? kFinas[tipo] : kNenhuma;
}

// Besides drawing, this refreshes shared state: the frame limits, then marks, levels and radius
// slots. A kind above 6 leaves after the frame limits, so the marks and levels of the previous
// chart stay stored.
VistaPadrao sDesenhaPadraoEv(DrawingSurface& s, const RodaPadrao& d, bool movida)
{
    auto& t = gDadosTol;
    VistaPadrao v;
    s.clear();
    const auto geo = fGeometriaPadrao(d, t.gCaPadraoEv, t.gEscalaPadraoX, t.gEscalaPadraoY);
    if (!geo)
        return v;  // no scale or no active profile yet: a cleared picture, every label hidden
    const GeometriaPadrao& g = *geo;
    v.valido = true;
    const float X4 = g.X[4];
    const float W = g.top - g.base;
    t.gTopoPadraoEv = g.top;
    t.gBasePadraoEv = g.base;
    // The top edge gets the larger ordinate, so roll length grows upwards on the surface.
    s.setScale(0, g.top, X4, g.base);
    s.setLineStyle(LineStyle::Solid);
    s.setLineWidth(1);
    const std::vector<double> quadro{0, g.top, X4, g.top, X4, g.base, 0, g.base};
    const int tipo = t.gPadraoEvAtual;
    // This mark serves only the kind without a pattern; it is cleared below before the real marks
    // are added.
    v.marcas.push_back({"0.000", 0});
    if (tipo > 6) {
        s.fillPolygon(quadro, kFundo);
        return v;
    }
    v.desenhado = true;
    v.marcas.clear();
    const auto& contorno = kContornos[tipo];
    std::vector<double> zona;
    for (const Vertice& p : contorno) {
        zona.push_back(g.X[static_cast<std::size_t>(p.x)]);
        zona.push_back(g.Y[static_cast<std::size_t>(p.y)]);
    }
    // Painting order matters: grey covers the whole frame, the zone is laid over it, and the black
    // lines come last so that no fill hides them.
    s.fillPolygon(quadro, kCinza);
    s.fillPolygon(zona, kFundo);
    s.setColor(kPreto);
    for (std::size_t k = 2; k < zona.size(); k += 2)
        s.line(zona[k - 2], zona[k - 1], zona[k], zona[k + 1]);
    const Tipo& tp = kTipos[tipo];
    for (int x : tp.verticais)
        s.line(g.X[static_cast<std::size_t>(x)], g.base, g.X[static_cast<std::size_t>(x)], g.top);

    // Marks, sorted ascending (stable: equal values keep their order).
    const int n = static_cast<int>(tp.marcas.size()) - 1;
    // Sorting is needed because the order depends on the values. With sx = 500 and Ff = 0.012,
    // X[1] lies 6 units from X[0]; for kind 1, Ca = 20 puts X[2] at 10, to its right, but Ca = 8
    // puts it at 4, to its left. Entries past n keep their old contents.
    for (int j = 0; j <= n; ++j)
        t.gAbscissasPadraoEv[static_cast<std::size_t>(j)] = g.X[static_cast<std::size_t>(tp.marcas[static_cast<std::size_t>(j)])];
    std::stable_sort(t.gAbscissasPadraoEv.begin(), t.gAbscissasPadraoEv.begin() + n + 1);
    for (int j = 0; j <= n; ++j) {
        const float x = t.gAbscissasPadraoEv[static_cast<std::size_t>(j)];
        // Dividing by the horizontal factor returns the deviation in mm: 6 units at 500 read
        // 0.012.
        v.marcas.push_back({num::formatMask((x - g.X[0]) / t.gEscalaPadraoX, "#0.000"), x / W});
    }

    // Levels.
    v.cabecalhoRaio = cremalheiraConfigurada() && movida ? "Até LR" : "Raio";
    const float sy = t.gEscalaPadraoY;
    for (std::size_t j = 0; j < tp.niveis.size(); ++j) {
        const auto i = static_cast<std::size_t>(tp.niveis[j]);
        // Storage follows the position j in the list, not the level index i. For kind 0, level 5
        // is third and goes to entry 2 and slot 357.
        t.gOrdenadasPadraoEv[j] = g.Y[i];
        t.gFamiliaTexto[j] = g.r[i];
        t.gAngulosPadraoEv[j] = g.a[i];
        const float r = g.r[i];
        gDadosProjeto[355 + j] = num::signedText(r);
        VistaPadrao::Nivel nivel;
        nivel.y = (g.top - g.Y[i]) / W;
        nivel.raio = num::formatMask(v.cabecalhoRaio == "Raio" ? r : r - gGeo.gRaioRef2, "##0.000");
        // The value -1 selects the angle text; otherwise the scaled ordinate is divided by sy to
        // give the roll length.
        nivel.rolo = gDadosDes.gAnguloFerrAtual == -1 ? g.a[i] : num::formatMask(g.Y[i] / sy, "#0.000");
        nivel.legenda = kLegendas[i];
        v.niveis.push_back(nivel);
        s.line(0, g.Y[i], X4, g.Y[i]);
    }
    return v;
}

void sEscalaXPadraoEv(int p)
{
    static constexpr int16_t kX[3] = {250, 500, 1000};
    if (p >= 1 && p <= 3) gDadosTol.gEscalaPadraoX = kX[p - 1];
}

void sEscalaYPadraoEv(int p)
{
    static constexpr float kY[10] = {0.2f, 0.25f, 1.0f / 3.0f, 0.5f, 1, 2, 4, 6, 8, 10};
    if (p >= 1 && p <= 10) gDadosTol.gEscalaPadraoY = kY[p - 1];
}

// Kind and geometry are checked before the section is opened. The exported coordinates are those
// of the chart, already magnified by both scale factors, not true sizes in mm.
int fMontaDxfPadrao(const RodaPadrao& d)
{
    const auto& t = gDadosTol;
    const int tipo = t.gPadraoEvAtual;
    const auto geo = fGeometriaPadrao(d, t.gCaPadraoEv, t.gEscalaPadraoX, t.gEscalaPadraoY);
    if (!geo || tipo < 0 || tipo > 6)
        return 0;
    sDxfAbreSecao();
    int n = 5;
    const auto& c = kContornos[tipo];
    try {
        // n is passed to each call and advanced by its return value, so the lines must be written
        // in sequence and the final n handed to the trailer.
        for (std::size_t k = 1; k < c.size(); ++k)
            n += sDxfLinha(geo->X[static_cast<std::size_t>(c[k - 1].x)], geo->Y[static_cast<std::size_t>(c[k - 1].y)],
                           geo->X[static_cast<std::size_t>(c[k].x)], geo->Y[static_cast<std::size_t>(c[k].y)], n, "A");
    } catch (const ErroValorDxf&) {
        return 0;  // no pattern to export
    }
    return sDxfFechaSecao(n);
}

std::optional<std::array<bool, 7>> fPadroesDoArranjo(int arranjo, int roda)
{
    // Per arrangement: the options of wheel 1 and of wheel 2 (bit k: option k).
    static constexpr int kMascaras[7][2] = {
        {0b0010010, 0b1100001}, {0b1100001, 0b0010010}, {0b0010010, 0b0010010}, {0b0001100, 0b1100001},
        {0b1100001, 0b0001100}, {0b0001100, 0b0001100}, {0b1100001, 0b1100001}};
    if (arranjo < 0 || arranjo > 6) return std::nullopt;
    // The rightmost binary digit is option 0. Arrangement 0 gives wheel 1 the mask 0b0010010,
    // options 1 and 4, and wheel 2 the mask 0b1100001, options 0, 5 and 6.
    const int m = kMascaras[arranjo][roda == 2 ? 1 : 0];
    std::array<bool, 7> r{};
    for (int k = 0; k < 7; ++k) r[static_cast<std::size_t>(k)] = (m >> k) & 1;
    return r;
}

std::optional<int> fPadraoDoArranjo(int arranjo, int roda)
{
    // Each default must be among the options that fPadroesDoArranjo enables for the same
    // arrangement and wheel; keep both tables in step.
    static constexpr int kPadrao[7][2] = {{1, 0}, {0, 1}, {1, 1}, {2, 0}, {0, 2}, {2, 2}, {0, 0}};
    if (arranjo < 0 || arranjo > 6) return std::nullopt;
    return kPadrao[arranjo][roda == 2 ? 1 : 0];
}

// Offsets the divisors in fGeometriaPadrao so that the tip corner of kinds 1 to 4 sits at the
// entered relief. For ca = 20, kind 2 gives 40 / 2000 and kind 3 gives 10 / 500, both 0.02 mm.
// Apply it to the entered value, not to a result of its own.
float fCaDoPadrao(float ca, int tipo)
{
    if (tipo == 2) return ca * 2;
    if (tipo == 3 || tipo == 4) return ca / 2;
    return ca;
}

int fPosicaoXPadrao(int q)
{
    if (q == 3 || q == 4) return 3;
    if (q == 11 || q == 12) return 1;
    return 2;
}

// Finer modules get a larger magnification: at quality 8, module 0.4 takes position 10 (factor
// 10), while module 2 takes position 7 (factor 4).
int fPosicaoYPadrao(float mn, int q)
{
    if (mn < 0.3f) return 10;
    if (mn <= 0.5f) return q < 6 ? 8 : (q <= 7 ? 9 : 10);
    return q < 9 ? 7 : 8;
}

int fPosicaoGuardada(const std::string& slot, int minimo, int maximo, int padrao)
{
    if (slot.empty()) return padrao;
    const double v = num::roundHalfEven(num::parseNumber(slot));
    // An out-of-range value falls back to the default rather than to the nearest limit. Testing
    // before the cast matters, because converting a non-finite or too large double to int is
    // undefined.
    if (!std::isfinite(v) || v < minimo || v > maximo) return padrao;
    return static_cast<int>(v);
}

bool fCaAceito(double ca)
{
    // Narrowing first tests the value as it will be stored, so a number too large for float is
    // refused. With a suggested relief of 12 the limit is 60.
    const float v = static_cast<float>(ca);
    return std::isfinite(v) && v >= 0 && v <= 5 * gDadosTol.gCaPadrao;
}

// gCa and slot 411 keep the relief as entered; only gCaPadraoEv carries the share of the current
// kind, so a later change of kind can start again from gCa.
void sGravaCa(float ca)
{
    gDadosTol.gCa = ca;
    gDadosProjeto[411] = num::signedText(ca);
    gDadosTol.gCaPadraoEv = fCaDoPadrao(ca, gDadosTol.gPadraoEvAtual);
}

void sPedeImpressaoPadraoEv() { gEstado.gImprimePadraoEv = -1; }

void sGravaArranjoAlivios(int arranjo)
{
    const int k = std::clamp(arranjo, 0, 7);
    gDadosTol.gArranjoAlivios = static_cast<uint8_t>(k);
    gDadosProjeto[293] = std::to_string(k);
}

bool sAtivaPadraoEv()
{
    auto& t = gDadosTol;
    // With slot 411 empty, both relief values stay as they are. The chart relief depends on
    // gPadraoEvAtual, which must already hold the current kind.
    if (!gDadosProjeto[411].empty()) {
        t.gCa = static_cast<float>(num::parseNumber(gDadosProjeto[411]));
        t.gCaPadraoEv = fCaDoPadrao(t.gCa, t.gPadraoEvAtual);
    }
    gDadosDes.gAnguloFerrAtual = static_cast<float>(num::parseNumber(gDadosProjeto[296]));
    // Each wheel's pattern: an empty slot reads as pattern 0 (a look).
    for (std::size_t s : {308u, 309u})
        workflow::sPreencheVazio(s, "0");
    return gDadosDes.gAnguloFerrAtual == -1;
}

// Run this before drawing from stored data. Both positions come out within their tables, so both
// factors are set; the slots themselves are not rewritten.
PosicoesPadrao sEscalasPadraoEv()
{
    const auto& t = gDadosTol;
    PosicoesPadrao p;
    p.x = fPosicaoGuardada(gDadosProjeto[294], 1, 3, fPosicaoXPadrao(t.gQualidade));
    sEscalaXPadraoEv(p.x);
    p.y = fPosicaoGuardada(gDadosProjeto[295], 1, 10, fPosicaoYPadrao(gGeo.gModuloNormal, t.gQualidade));
    sEscalaYPadraoEv(p.y);
    return p;
}

int fPadraoGuardado(int roda) { return fPosicaoGuardada(gDadosProjeto[roda == 1 ? 308 : 309], 0, 6, 0); }

// Changes the applied pattern but not the kept choices gPadraoEv1 and gPadraoEv2, which
// sGuardaEscolhaPadraoEv sets.
void sEscolhePadraoEv(int roda, int padrao)
{
    auto& t = gDadosTol;
    const auto k = static_cast<uint8_t>(padrao);
    if (roda == 1) {
        t.gPadraoEvAplicado1 = k;
        gDadosProjeto[308] = std::to_string(padrao);
    } else {
        t.gPadraoEvAplicado2 = k;
        gDadosProjeto[309] = std::to_string(padrao);
    }
    t.gPadraoEvAtual = k;
    gDadosProjeto[292] = std::to_string(padrao);
    // The chart of the pattern chosen takes its share of the entered relief.
    if (!gDadosProjeto[411].empty())
        t.gCaPadraoEv = fCaDoPadrao(t.gCa, padrao);
}

void sGravaSlotsPadraoEv()
{
    const auto& t = gDadosTol;
    gDadosProjeto[292] = std::to_string(t.gPadraoEvAtual);
    gDadosProjeto[308] = std::to_string(t.gPadraoEv1);
    gDadosProjeto[309] = std::to_string(t.gPadraoEv2);
}

void sGuardaEscolhaPadraoEv(int roda, int padrao)
{
    auto& t = gDadosTol;
    const auto k = static_cast<uint8_t>(padrao);
    (roda == 1 ? t.gPadraoEv1 : t.gPadraoEv2) = k;
    t.gPadraoEvAtual = k;
    sGravaSlotsPadraoEv();
}

void sAplicaPadraoEv(int roda, int padrao)
{
    sGuardaEscolhaPadraoEv(roda, padrao);
    // Both wheels are copied, so a choice kept earlier for the wheel not shown takes effect here
    // too.
    gDadosTol.gPadraoEvAplicado1 = gDadosTol.gPadraoEv1;
    gDadosTol.gPadraoEvAplicado2 = gDadosTol.gPadraoEv2;
}

int sTrocaRodaPadraoEv(int rodaDeixada, int padrao)
{
    auto& t = gDadosTol;
    // The slots receive the kept choices before the wheel being left is updated. Leaving wheel 1
    // with pattern 4 when 1 and 0 were kept writes "1" and "0", then sets gPadraoEv1 and the
    // current pattern to 4 and returns 0. The 4 reaches the slots through sGravaSlotsPadraoEv.
    gDadosProjeto[308] = std::to_string(t.gPadraoEv1);
    gDadosProjeto[309] = std::to_string(t.gPadraoEv2);
    const auto k = static_cast<uint8_t>(padrao);
    (rodaDeixada == 1 ? t.gPadraoEv1 : t.gPadraoEv2) = k;
    t.gPadraoEvAtual = k;
    return rodaDeixada == 1 ? t.gPadraoEv2 : t.gPadraoEv1;
}

bool sComutaUnidadePadraoEv()
{
    auto& a = gDadosDes.gAnguloFerrAtual;
    a = a == -1 ? 0.0f : -1.0f;
    gDadosProjeto[296] = a == -1 ? "-1" : "0";
    return a == -1;
}

void sGuardaEscalaYPadraoEv(int posicao) { gDadosProjeto[295] = std::to_string(posicao); }

void sFechaPadraoEv(int posicaoX, int posicaoY, const std::array<std::string, 6>& abscissa,
                    const std::array<std::string, 11>& ordenada)
{
    auto& t = gDadosTol;
    // Clamping precedes the narrowing to uint8_t, which would otherwise wrap: 256 would become 0.
    // The slots take the clamped values.
    t.gBarraPadraoX = static_cast<uint8_t>(std::clamp(posicaoX, 0, 255));
    t.gBarraPadraoY = static_cast<uint8_t>(std::clamp(posicaoY, 0, 255));
    gDadosProjeto[294] = std::to_string(t.gBarraPadraoX);
    gDadosProjeto[295] = std::to_string(t.gBarraPadraoY);
    t.gRotulosAbscissa = abscissa;
    t.gRotulosOrdenada = ordenada;
}

void sRotulosPadraoEvReabertos(int roda)
{
    // Scales come first because the drawing reads them. The drawing routine is run only for its
    // labels, yet it still updates the shared marks, levels and radius slots.
    sEscalasPadraoEv();
    SemDesenho s;
    const VistaPadrao v = sDesenhaPadraoEv(s, fRodaPadrao(roda), roda == 2);
    auto& t = gDadosTol;
    // Clearing first keeps unused labels empty and leaves nothing from an earlier chart when no
    // geometry results.
    t.gRotulosAbscissa = {};
    t.gRotulosOrdenada = {};
    if (!v.valido)
        return;
    for (std::size_t j = 0; j < v.marcas.size() && j < t.gRotulosAbscissa.size(); ++j)
        t.gRotulosAbscissa[j] = v.marcas[j].first;
    // Radii fill entries 0 to 5 and roll texts start at 6. With 11 entries a sixth roll text would
    // not fit, hence the size test; the kinds have at most five levels.
    for (std::size_t j = 0; j < v.niveis.size() && j < 6; ++j) {
        t.gRotulosOrdenada[j] = v.niveis[j].raio;
        if (j + 6 < t.gRotulosOrdenada.size())
            t.gRotulosOrdenada[j + 6] = v.niveis[j].rolo;
    }
}

int fVerificaEscalaY(int roda)
{
    const RodaPadrao d = fRodaPadrao(roda, false);
    const float sy = gDadosTol.gEscalaPadraoY;
    // Measures the scaled height, so the verdict depends on the current vertical factor: a roll
    // length difference of 20 mm at factor 4 gives 80 and is accepted, while 50 mm at factor 10
    // gives 500 and returns 1.
    const float H = sy * rolo(d.dNa, d.rb) - sy * rolo(d.dNf, d.rb);
    if (H > 460) return 1;
    if (H < 5) return -1;
    return 0;
}

} // namespace zarv
