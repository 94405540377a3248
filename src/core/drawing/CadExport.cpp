/*
 * Turns tooth and tool point files into CAD output, either DXF entities in a shared buffer or
 * numbered Vemor command records. sExportaCad drives it: it reads the points, picks the builder by
 * drawing and file type, and passes the result to a save step that asks for the file name. The
 * builders return 0 or an empty list for input they can't use. Wheel geometry comes from gGeo, and
 * the roll position of the tool is kept in gDadosDes, so it must be set before the points of that
 * position are computed. The DXF buffer holds one drawing, which has to be saved before another is
 * built.
 */
#include "core/drawing/CadExport.h"

#include <cmath>
#include <filesystem>
#include <functional>

#include "core/drawing/DrawingWindow.h"
#include "core/drawing/DxfBuffer.h"
#include "core/drawing/ToolProfile.h"
#include "core/math/Involute.h"
#include "core/math/RootFillet.h"
#include "core/math/ToothThickness.h"
#include "core/numeric/NumberText.h"
#include "core/platform/Files.h"
#include "core/state/ProgramState.h"

namespace zarv {

namespace {

constexpr double kGraus = 180.0 / math::kPi;

bool pinhaoCremalheira() { return gModulo == "jdr" && gDadosJogo.gTipoTrem == 6; }

// Involute function of an angle in radians, tan a - a.
double inv(float a) { return std::tan(static_cast<double>(a)) - a; }

std::string linhaVemor(float x1, float y1, float x2, float y2, const char* fim = ",0,40;")
{
    return "351," + fTextoVemor(x1) + "," + fTextoVemor(y1) + "," + fTextoVemor(x2) + "," + fTextoVemor(y2) + fim;
}

// The centre is written as 0,0 because the tooth records stay in the wheel's own frame; records
// 100 and 101 carry the turn and the shift.
std::string arcoVemorNaOrigem(double a1, double a2, float r)
{
    return "361,0,0," + fTextoVemor(a1) + "," + fTextoVemor(a2) + "," + fTextoVemor(r) + ",0,40;";
}

// Number k (1-based) of a point table.
float at(const std::vector<float>& p, int k) { return p[static_cast<std::size_t>(k - 1)]; }

} // namespace

std::string fTextoVemor(float v) { return num::signedText(v); }
std::string fTextoVemor(double v) { return num::signedText(v); }

// Reads one number per line and returns exactly the requested count, or nothing when there are
// fewer. Blank lines don't count.
std::optional<std::vector<float>> fLePontosCad(const std::string& caminho, std::size_t quantos)
{
    const auto linhas = platform::readLines(caminho);
    if (!linhas)
        return std::nullopt;
    std::vector<float> v;
    for (const auto& l : *linhas) {
        // Stopping here keeps lines beyond the requested count from affecting the result, even if
        // they hold no valid number.
        if (v.size() == quantos)
            break;
        if (l.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        const double x = num::parseNumber(l);
        // One value that isn't finite rejects the whole file, so the builders don't get a profile
        // with a gap in it.
        if (!std::isfinite(x))
            return std::nullopt;
        v.push_back(static_cast<float>(x));
    }
    if (v.size() < quantos)
        return std::nullopt;
    return v;
}

// Returns the angle in radians that turns wheel 1 into mesh. In the rack case it also stores both
// pitch diameters in gGeo and the thickness at the pitch diameter in gResGer, so the call changes
// shared state.
float fGiroMotora()
{
    auto& g = gGeo;
    double phi;
    if (pinhaoCremalheira()) {
        const double zv1 = g.gNumDentesVirtual1, zv2 = g.gNumDentesVirtual2, an = g.gAnguloPressao;
        // The doubled distance is split in the ratio of the virtual tooth numbers. With gImagAux1
        // = 100 and 20 and 60 teeth, dw1 is 200 / (3 + 1) = 50 and the second diameter is 150,
        // which together make 200.
        const float dw1 = static_cast<float>(2 * g.gImagAux1 / (zv2 / zv1 + 1));
        g.gDiamPrimitivo1 = dw1;
        g.gDiamPrimitivo2 = static_cast<float>(zv2 / zv1 * dw1);
        const double sw1 =
            fEspessuraNoDiam(g.gModuloNormal * zv1 * std::cos(an), dw1, g.gEspessura1, g.gNumDentesVirtual1, an);
        gResGer.gEspNominalDiam = static_cast<float>(sw1);
        // sw1 / dw1 is half the tooth's angle at the pitch circle. For 20 teeth the first two
        // terms cancel and phi is minus that half angle; for 21 they cancel too, and the odd count
        // then takes off another half pitch, pi / 21.
        const double inteiro = std::floor(zv1);
        phi = math::kPi - inteiro * (2 * math::kPi / zv1) / 2 - sw1 / dw1;
        if (std::fmod(inteiro, 2.0) != 0)
            phi -= math::kPi / zv1;
        return static_cast<float>(phi);
    }
    const double a = g.gDistCentros, rb1 = g.gRaioBase1, rb2 = g.gRaioBase2, r1 = g.gRaioRef1, at = g.gAnguloPressaoT;
    const double z1 = g.gNumDentes1, z2 = g.gNumDentes2;
    // The base radii give the ratio here, so dw1 is the working pitch diameter that belongs to the
    // actual centre distance.
    const float dw1 = static_cast<float>(2 * a / (rb2 / rb1 + 1));
    const float aw1 = static_cast<float>(fArcCos(2 * r1 * std::cos(at) / dw1));
    // Half the tooth angle at the working pitch circle: the value at the reference circle,
    // corrected by the difference of the involutes at the two pressure angles.
    const double psi1 = g.gEspessura1 / fParaNormal(2 * r1) + inv(g.gAnguloPressaoT) - inv(aw1);
    // The last two cases start from pi and not from 0. For gRodaAtual = 1 the whole pitches in
    // half the wheel are taken off as well: 20 teeth give pi - 10 * 2 pi / 20 = 0, which leaves
    // -psi1.
    if (z2 > 0)
        phi = -psi1;
    else if (gEstado.gRodaAtual == 1)
        phi = math::kPi - psi1 - std::floor(z1 / 2) * 2 * math::kPi / z1;
    else
        phi = math::kPi - psi1;
    // A fraction of one half marks an odd tooth count, as 21 / 2 = 10.5, and half a pitch is then
    // taken off. Halves are exact in float, so the equality test is reliable.
    const float meio = static_cast<float>(z1 / 2);
    if (meio - std::floor(meio) == 0.5f)
        phi -= math::kPi / z1;
    return static_cast<float>(phi);
}

// Counterpart of fGiroMotora for wheel 2, built from the same distance and the same split into
// pitch diameters. It changes no shared state.
float fGiroMovida()
{
    const auto& g = gGeo;
    if (pinhaoCremalheira()) {
        const double zv1 = g.gNumDentesVirtual1, zv2 = g.gNumDentesVirtual2, an = g.gAnguloPressao,
                     mn = g.gModuloNormal;
        const double q = (zv2 * mn * std::cos(an)) / (zv1 * mn * std::cos(an));
        const float dw1 = static_cast<float>(2 * g.gImagAux1 / (q + 1));
        // Taken as the remainder, so the two pitch diameters add up to twice the distance.
        const float dw2 = static_cast<float>(2 * g.gImagAux1 - dw1);
        const float aw2 = static_cast<float>(fArcCos(zv2 * mn * std::cos(an) / dw2));
        return static_cast<float>(-(g.gEspessura2 / (zv2 * mn) + inv(g.gAnguloPressao) - inv(aw2)));
    }
    const double a = g.gDistCentros, rb1 = g.gRaioBase1, rb2 = g.gRaioBase2, r2 = g.gRaioRef2, z2 = g.gNumDentes2;
    const float dw1 = static_cast<float>(2 * a / (rb2 / rb1 + 1));
    const float dw2 = static_cast<float>(2 * std::fabs(a) - dw1);
    const float aw2 = static_cast<float>(fArcCos(2 * r2 * std::cos(static_cast<double>(g.gAnguloPressaoT)) / dw2));
    const double psi2 = g.gEspessura2 / fParaNormal(2 * r2) + inv(g.gAnguloPressaoT) - inv(aw2);
    // The quotient is the sign of z2, so a negative tooth count turns the wheel the other way. A
    // z2 of zero makes it NaN, which the finite checks of the builders catch.
    return static_cast<float>(-psi2 * (z2 / std::fabs(z2)));
}

// Picks the same distance that the two turn functions split into pitch diameters, so the shift and
// the turns of a wheel fit together.
float fDistanciaMalha() { return pinhaoCremalheira() ? gGeo.gImagAux1 : gGeo.gDistCentros; }

// The turn is about the origin and the shift along y comes after it, so a wheel turns about its
// own centre. The point (0, 10) turned by pi / 2 gets gama = -pi / 2 and lands on (-10, 0). The
// origin itself stays in place under the turn.
PontoCad fGiraPonto(float x, float y, float angulo, bool transladar)
{
    // Turned counter-clockwise: the polar angle from +y towards +x decreases.
    const double gama = std::atan2(static_cast<double>(x), static_cast<double>(y)) - angulo;
    const double rho = std::hypot(static_cast<double>(x), static_cast<double>(y));
    PontoCad p{static_cast<float>(rho * std::sin(gama)), static_cast<float>(rho * std::cos(gama))};
    if (transladar)
        p.y = static_cast<float>(p.y - fDistanciaMalha());
    return p;
}

// Builds the DXF of one tooth from 208 numbers and returns the last line number for fGravaDxf, or
// 0 when the table is short, the placement isn't finite or a DXF call throws. The shift has an
// effect only together with the turn.
int fMontaDxfDente(const std::vector<float>& p, const PosicaoMalha& m)
{
    if (p.size() < 208)
        return 0;
    const float rho = m.rotacionar ? (m.roda == 1 ? fGiroMotora() : fGiroMovida()) : 0.0f;
    // Arcs are centred on the wheel centre, which the turn leaves in place, so they need this
    // shifted y and a change of angles but no turned centre.
    const float cy = m.rotacionar && m.transladar ? -fDistanciaMalha() : 0.0f;
    // Holds radians; the sum with the arc's own angle is converted to degrees when the arc is
    // written.
    const double giroGraus = m.rotacionar ? static_cast<double>(rho) : 0.0;
    if (!std::isfinite(rho) || !std::isfinite(cy))
        return 0;
    try {
        sDxfAbreSecao();
        // n is the running position in the buffer. Each DXF call receives it and returns how far
        // to advance, so entities must be written one after the other with the updated value.
        int n = 5;
        auto linha = [&](int kx1, int kx2) {
            float x1 = at(p, kx1), y1 = at(p, kx1 + 1), x2 = at(p, kx2), y2 = at(p, kx2 + 1);
            if (m.rotacionar) {
                const PontoCad a = fGiraPonto(x1, y1, rho, m.transladar), b = fGiraPonto(x2, y2, rho, m.transladar);
                x1 = a.x, y1 = a.y, x2 = b.x, y2 = b.y;
            }
            n += sDxfLinha(x1, y1, x2, y2, n, "Perfil");
        };
        // Without sempre, an arc whose angles differ by 0.001 rad or less is left out. That
        // applies to the second arc of each half when the tooth isn't turned.
        auto arco = [&](int k, bool sempre) {
            const double a1 = at(p, k), a2 = at(p, k + 1);
            if (!sempre && !(std::fabs(a2 - a1) > 0.001))
                return;
            n += sDxfArco(0.0f, cy, at(p, k + 2), (giroGraus + a1) * kGraus, (giroGraus + a2) * kGraus, n, "Perfil");
        };
        // The table has two halves of 104 numbers with the same layout: 22 points in 1 to 44, an
        // arc (two angles and a radius) in 45 to 47, 26 points from 48, one more point at 100 and
        // an arc at 102 to 104. The offset f selects the half.
        for (const int f : {0, 104}) {
            arco(f + 45, true);
            for (int k = 1; k <= 21; ++k)
                linha(f + 2 * k - 1, f + 2 * k + 1);
            for (int k = 1; k <= 25; ++k)
                linha(f + 46 + 2 * k, f + 48 + 2 * k);
            linha(f + 98, f + 100);
            arco(f + 102, m.rotacionar);
        }
        return sDxfFechaSecao(n);
    } catch (const ErroBufferDxf&) {
        return 0;
    } catch (const ErroValorDxf&) {
        return 0;
    }
}

// Tooth count for repeating the tooth around the gear. sExportaCad passes 0 instead when a single
// tooth is wanted.
float fDentesRodaCompleta(int16_t roda)
{
    if (pinhaoCremalheira())
        return roda == 1 ? gGeo.gNumDentesVirtual1 : gGeo.gNumDentesVirtual2;
    return roda == 1 ? gGeo.gNumDentes1 : gGeo.gNumDentes2;
}

// Returns records 1 to 101, with index 0 unused; a short table or a placement that isn't finite
// gives an empty list. The coordinates are written unturned, and the placement goes into the last
// two records.
RegistrosVemor fRegistrosVemorDente(const std::vector<float>& p, const PosicaoMalha& m, float zCompleta)
{
    RegistrosVemor r(102);
    if (p.size() < 208)
        return {};
    auto seg = [&](int k1, int k2) { return linhaVemor(at(p, k1), at(p, k1 + 1), at(p, k2), at(p, k2 + 1)); };
    auto arco = [&](int k) {
        return arcoVemorNaOrigem(static_cast<double>(at(p, k)) * kGraus, static_cast<double>(at(p, k + 1)) * kGraus,
                                 at(p, k + 2));
    };
    for (const int f : {0, 104}) {
        // Each half fills 49 records: an arc, 21 and 25 segments, one more segment and an arc. The
        // first half takes 1 to 49, the second 50 to 98.
        const int base = f == 0 ? 0 : 49;
        r[static_cast<std::size_t>(base + 1)] = arco(f + 45);
        for (int k = 1; k <= 21; ++k)
            r[static_cast<std::size_t>(base + k + 1)] = seg(f + 2 * k - 1, f + 2 * k + 1);
        for (int k = 1; k <= 25; ++k)
            r[static_cast<std::size_t>(base + k + 22)] = seg(f + 46 + 2 * k, f + 48 + 2 * k);
        r[static_cast<std::size_t>(base + 48)] = seg(f + 98, f + 100);
        r[static_cast<std::size_t>(base + 49)] = arco(f + 102);
    }
    // Carries the pitch angle in degrees and the tooth count: 20 teeth give 18 and 20. For a
    // single tooth record 99 stays empty, and the test also prevents a division by zero.
    if (zCompleta != 0)
        r[99] = "1402,0,0," + fTextoDxf(math::kPi / zCompleta * 2 * 180 / math::kPi) + "," + fTextoDxf(zCompleta) + ",0,40;";
    const float giro = m.rotacionar ? (m.roda == 1 ? fGiroMotora() : fGiroMovida()) : 0.0f;
    const float distancia = m.transladar ? -fDistanciaMalha() : 0.0f;
    if (!std::isfinite(giro) || !std::isfinite(distancia))
        return {};
    r[100] = m.rotacionar ? "1422,0,0," + fTextoVemor(static_cast<double>(giro) * kGraus) + ",0,40;"
                          : "1422,0,0,0,0,40;";
    // The shift is written for wheel 2. Wheel 1 gets a zero shift with the complete gear and an
    // empty record with a single tooth.
    if (m.roda == 2)
        r[101] = m.transladar ? "1133,0," + fTextoVemor(distancia) + ",0,40;" : "1133,0,0,0,40;";
    else if (zCompleta != 0)
        r[101] = "1133,0,0,0,40;";
    return r;
}

// Draws the tool profile from 52 points and the radius in number 105. Points 5 to 44 are taken in
// pairs as 20 segments, and points 3 and 4 give one more line. Points 1 and 2 aren't drawn.
int fMontaDxfPerfilReferencia(const std::vector<float>& p)
{
    if (p.size() < 105)
        return 0;
    try {
        sDxfAbreSecao();
        int n = 5;
        // Point k is numbers 2k - 1 and 2k.
        auto ponto = [&](int k, int eixo) { return at(p, 2 * k - 1 + eixo); };
        for (int j = 1; j <= 20; ++j)
            n += sDxfLinha(ponto(2 * j + 3, 0), ponto(2 * j + 3, 1), ponto(2 * j + 4, 0), ponto(2 * j + 4, 1), n, "A");
        // Each arc uses two table points: c is the centre, and c + 1 holds the start and end
        // angles in radians in place of coordinates.
        for (const int c : {45, 47, 49, 51})
            n += sDxfArco(ponto(c, 0), ponto(c, 1), at(p, 105), static_cast<double>(ponto(c + 1, 0)) * kGraus,
                          static_cast<double>(ponto(c + 1, 1)) * kGraus, n, "A");
        n += sDxfLinha(ponto(3, 0), ponto(3, 1), ponto(4, 0), ponto(4, 1), n, "A");
        return sDxfFechaSecao(n);
    } catch (const ErroBufferDxf&) {
        return 0;
    } catch (const ErroValorDxf&) {
        return 0;
    }
}

// Fills records 2 to 26: the line from point 3 to point 4, then 20 segments, then four arcs.
// Indices 0 and 1 stay empty, so the caller writes from record 2.
RegistrosVemor fRegistrosVemorPerfilReferencia(const std::vector<float>& p)
{
    if (p.size() < 105)
        return {};
    RegistrosVemor r(27);
    auto ponto = [&](int k, int eixo) { return at(p, 2 * k - 1 + eixo); };
    r[2] = linhaVemor(ponto(3, 0), ponto(3, 1), ponto(4, 0), ponto(4, 1), ",0,0;");
    for (int j = 1; j <= 20; ++j)
        r[static_cast<std::size_t>(j + 2)] =
            linhaVemor(ponto(2 * j + 3, 0), ponto(2 * j + 3, 1), ponto(2 * j + 4, 0), ponto(2 * j + 4, 1));
    int i = 23;
    for (const int c : {45, 47, 49, 51})
        r[static_cast<std::size_t>(i++)] = "361," + fTextoVemor(ponto(c, 0)) + "," + fTextoVemor(ponto(c, 1)) + "," +
                                           fTextoVemor(static_cast<double>(ponto(c + 1, 0)) * kGraus) + "," +
                                           fTextoVemor(static_cast<double>(ponto(c + 1, 1)) * kGraus) + "," +
                                           fTextoVemor(at(p, 105)) + ",0,40;";
    return r;
}

// Both the roll of the tool and the pitch between its teeth are computed from this module, so the
// two stay in step.
float fModuloFerramentaCad()
{
    return gPerfilRef.gUsaPerfilFerr == -1 ? gDadosDes.gAuxDesenho2 : gGeo.gModuloNormal;
}

// Position i stands for a roll angle of -45 + 3i degrees, and the offsets follow the involute of
// the pitch circle. At i = 15 the angle is 0, the x offset is 0 and the y offset is the pitch
// radius: 20 for zv = 20 and m = 2. The results go into gDadosDes, so call this before placing
// points or angles.
void sPosicionaFerramentaGeracao(int i, float zv, float m)
{
    auto& d = gDadosDes;
    const double t = -45 + 3 * i;
    const float theta = static_cast<float>(t * math::kPi / 180);
    const double th = theta, zm = static_cast<double>(zv) * m;
    d.gAnguloFerrAtual = theta;
    d.gDeslocGiroX = static_cast<float>(-(zm * (th * std::cos(th) - std::sin(th))) / 2);
    d.gDeslocGiroY = static_cast<float>(zm * (std::cos(th) + th * std::sin(th)) / 2);
}

namespace {

// The ten segments of one tool gap: from point 2j + 3 to point 2j + 4.
constexpr int kSegmentosGeracao[10] = {1, 4, 5, 8, 9, 12, 13, 16, 17, 20};
// The centre points of its two arcs (the angles in the next point).
constexpr int kArcosGeracao[2] = {45, 51};

// Kept in double: the Vemor records use these coordinates directly, while the DXF builder narrows
// them to float.
struct PontoGeracao {
    double x = 0, y = 0;
};

// Table point k placed on the wheel at the current roll position: taken to
// the gap frame (gap middle on x = 0, datum line on y = 0), then turned and
// moved by fGiraX and fGiraY.
PontoGeracao fPontoGeracao(const std::vector<float>& p, int k, float passo)
{
    const float x = at(p, 2 * k - 1) - passo / 2;
    const float y = at(p, 2 * k) - gGeo.gAlturaPe;
    return {fGiraX(x, y), fGiraY(x, y)};
}

// A stored angle of the tool (rad) at the current roll position: A - theta,
// reduced by one turn when it exceeds 2 pi.
float fAnguloGeracao(float a)
{
    // With theta at -45 degrees an angle of 6.0 becomes 6.785 and is reduced to about 0.502. One
    // subtraction is enough for stored angles up to one turn, since theta doesn't go below -45
    // degrees. Negative results are kept.
    float v = a - gDadosDes.gAnguloFerrAtual;
    if (v > 6.2831855f)
        v = static_cast<float>(v - 6.283185308);
    return v;
}

bool finito(const PontoGeracao& q) { return std::isfinite(q.x) && std::isfinite(q.y); }

} // namespace

// Draws the tool gap at each roll position, and the positions together show the tooth being
// generated. Returns the last line number, or 0 for a short table, a value that isn't finite or a
// DXF exception.
int fMontaDxfGeracao(const std::vector<float>& p, float zv, float passo, const PosicaoMalha& m)
{
    if (p.size() < static_cast<std::size_t>(kValoresFerramenta))
        return 0;
    const float m0 = fModuloFerramentaCad();
    const float phi = m.rotacionar ? (m.roda == 1 ? fGiroMotora() : fGiroMovida()) : 0.0f;
    const float dy = m.rotacionar && m.transladar ? -fDistanciaMalha() : 0.0f;
    if (!std::isfinite(phi) || !std::isfinite(dy))
        return 0;
    const float rt = at(p, 105);
    try {
        // Every export starts from an empty buffer.
        gLinhasDxf.assign(1, std::string());
        sDxfAbreSecao();
        int n = 5;
        for (int i = 0; i < kPosicoesGeracao; ++i) {
            // Must come first in the loop, because the points and arc angles below are placed from
            // the state it stores.
            sPosicionaFerramentaGeracao(i, zv, m0);
            for (const int j : kSegmentosGeracao) {
                const PontoGeracao a = fPontoGeracao(p, 2 * j + 3, passo), b = fPontoGeracao(p, 2 * j + 4, passo);
                if (!finito(a) || !finito(b))
                    return 0;
                float x1 = static_cast<float>(a.x), y1 = static_cast<float>(a.y);
                float x2 = static_cast<float>(b.x), y2 = static_cast<float>(b.y);
                if (m.rotacionar) {
                    const PontoCad u = fGiraPonto(x1, y1, phi, m.transladar), v = fGiraPonto(x2, y2, phi, m.transladar);
                    x1 = u.x, y1 = u.y, x2 = v.x, y2 = v.y;
                }
                n += sDxfLinha(x1, y1, x2, y2, n, "Geracao");
            }
            for (const int c : kArcosGeracao) {
                const PontoGeracao centro = fPontoGeracao(p, c, passo);
                if (!finito(centro))
                    return 0;
                float cx = static_cast<float>(centro.x), cy = static_cast<float>(centro.y);
                float a1 = fAnguloGeracao(at(p, 2 * (c + 1) - 1)), a2 = fAnguloGeracao(at(p, 2 * (c + 1)));
                // Unlike the tooth's arcs, these have centres away from the wheel centre, so the
                // centre is turned and shifted as a point and both angles grow by the same phi.
                if (m.rotacionar) {
                    const PontoCad u = fGiraPonto(cx, cy, phi, m.transladar);
                    cx = u.x, cy = u.y;
                    a1 = phi + a1;
                    a2 = phi + a2;
                }
                n += sDxfArco(cx, cy, rt, static_cast<double>(a1) * kGraus, static_cast<double>(a2) * kGraus, n,
                              "Geracao");
            }
        }
        return sDxfFechaSecao(n);
    } catch (const ErroBufferDxf&) {
        return 0;
    } catch (const ErroValorDxf&) {
        return 0;
    }
}

// Gives the same positions as the DXF builder but leaves the coordinates unmeshed; records 373 and
// 374 carry the turn and the shift. Any value that isn't finite empties the whole list.
RegistrosVemor fRegistrosVemorGeracao(const std::vector<float>& p, float zv, float passo, const PosicaoMalha& m)
{
    if (p.size() < static_cast<std::size_t>(kValoresFerramenta))
        return {};
    const float m0 = fModuloFerramentaCad();
    const float rt = at(p, 105);
    RegistrosVemor r(375);
    auto t = [](double v) { return fTextoVemor(v); };
    for (int i = 0; i < kPosicoesGeracao; ++i) {
        sPosicionaFerramentaGeracao(i, zv, m0);
        // Each position takes 12 records, ten segments and two arcs: position 0 fills 1 to 12 and
        // position 1 fills 13 to 24.
        auto registro = r.begin() + 12 * i + 1;
        for (const int j : kSegmentosGeracao) {
            const PontoGeracao a = fPontoGeracao(p, 2 * j + 3, passo), b = fPontoGeracao(p, 2 * j + 4, passo);
            if (!finito(a) || !finito(b))
                return {};
            *registro++ = "351," + t(a.x) + "," + t(a.y) + "," + t(b.x) + "," + t(b.y) + ",0,40;";
        }
        for (const int c : kArcosGeracao) {
            const PontoGeracao centro = fPontoGeracao(p, c, passo);
            if (!finito(centro))
                return {};
            const float a1 = fAnguloGeracao(at(p, 2 * (c + 1) - 1)), a2 = fAnguloGeracao(at(p, 2 * (c + 1)));
            *registro++ = "361," + t(centro.x) + "," + t(centro.y) + "," + t(static_cast<double>(a1) * kGraus) + "," +
                          t(static_cast<double>(a2) * kGraus) + "," + fTextoDxf(rt) + ",0,40;";
        }
    }
    const float phi = m.rotacionar ? (m.roda == 1 ? fGiroMotora() : fGiroMovida()) : 0.0f;
    const float d = fDistanciaMalha();
    if (!std::isfinite(phi) || !std::isfinite(d))
        return {};
    r[373] = m.rotacionar ? "1422,0,0," + t(static_cast<double>(phi) * kGraus) + ",0,40;" : "1422,0,0,0,0,40;";
    // For wheel 1 record 374 stays empty and is still written as an empty quoted line.
    if (m.roda == 2)
        r[374] = m.transladar ? "1133,0," + fTextoVemor(-d) + ",0,40;" : "1133,0,0,0,40;";
    return r;
}

// Writes records primeiro to ultimo, one quoted text per line. An empty record, or one beyond the
// end of r, still gives a line with two quotes, so the following records keep their line
// positions. A range that is reversed or out of bounds writes nothing and returns false.
bool fGravaVemor(const std::string& caminho, const RegistrosVemor& r, int primeiro, int ultimo)
{
    if (primeiro < 1 || ultimo < primeiro || ultimo > kUltimoRegistroVemor)
        return false;
    std::string texto;
    for (int k = primeiro; k <= ultimo; ++k) {
        texto += '"';
        if (static_cast<std::size_t>(k) < r.size())
            texto += r[static_cast<std::size_t>(k)];
        texto += "\"\r\n";
    }
    return platform::writeFileAtomically(caminho, texto);
}

} // namespace zarv

#include "core/platform/FileDialogs.h"
#include "core/platform/Messages.h"

namespace zarv {

namespace {

void falha(const std::string& texto)
{
    platform::msgBox(texto, "Erro", platform::Icon::Critical, platform::Buttons::Ok);
}

// Finds a likely reason after a write has failed, by looking at the path: a missing folder first,
// then a name that is itself a folder, then the general text. A bare file name has no parent
// folder and skips the first test. The error_code form keeps these checks from throwing.
std::string motivoGravacao(const std::string& caminho)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path pasta = fs::path(caminho).parent_path();
    if (!pasta.empty() && !fs::is_directory(pasta, ec))
        return "a pasta não existe";
    if (fs::is_directory(caminho, ec))
        return "o nome é de uma pasta";
    return "sem permissão de escrita ou disco cheio";
}

// Save dialog, overwrite question and the write. Cancelado when the user
// backs out (seNao: what "No" to the overwrite question gives).
ResultadoExportCad grava(bool dxf, const std::function<bool(const std::string&)>& escreve,
                         ResultadoExportCad seNao = ResultadoExportCad::Cancelado)
{
    platform::FileDialogRequest r;
    r.filter = dxf ? "DXF|*.dxf" : "Vemor|*.txt";
    // Command-text files start in the "Vemor" folder of the Vemor data folder.
    r.initialName = platform::joinPath(dxf ? gPastas.gPastaDXF : platform::joinPath(gPastas.gPastaVemor, "Vemor"), "");
    const auto nome = platform::saveFileName(r);
    if (!nome)
        return ResultadoExportCad::Cancelado;
    if (platform::fileExists(*nome) &&
        platform::msgBox("Deseja substituir " + *nome + " existente?", "Zarvell", platform::Icon::Question,
                         platform::Buttons::YesNo) != platform::Answer::Yes)
        return seNao;
    // The write is passed in as a function, so one save dialogue serves both file types. The
    // failure is reported here, and callers just return the result.
    if (!escreve(*nome)) {
        falha("Não foi possível gravar o arquivo " + *nome + ": " + motivoGravacao(*nome) + ".");
        return ResultadoExportCad::Falhou;
    }
    return ResultadoExportCad::Gravado;
}

// Reads a point file and tells the user when that fails. If the file exists, the message speaks of
// too few valid values, which covers short files and unreadable numbers alike.
std::optional<std::vector<float>> leOuAvisa(const std::string& caminho, std::size_t quantos)
{
    auto p = fLePontosCad(caminho, quantos);
    if (!p)
        falha("Não foi possível ler o arquivo " + caminho + ": " +
              (platform::fileExists(caminho) ? "tem menos de " + std::to_string(quantos) + " valores válidos"
                                              : "o arquivo não existe") +
              ".");
    return p;
}

// The tool profile of the exported wheel into its point file; false when the
// file could not be written (the user was told): the export must not read an
// older one.
bool preparaFerramenta(int16_t roda, bool dxf)
{
    const bool r1 = roda == 1;
    gDadosDes.gDiamCabDesenho = r1 ? gGeo.gDiamCabeca1 : gGeo.gDiamCabeca2;
    // The same arguments as the tool window's: the file holds the profile it shows.
    ArgumentosPerfilRef a = fArgumentosPerfilRef(r1);
    return sPerfilReferencia(a, false, r1, dxf);
}

} // namespace

// Tests for a rack by module: a setup entry decides for "ccc" and "cgc", the gear-train kind for
// "jdr". It steers the choices of the window, while the geometry above uses the narrower
// pinhaoCremalheira.
bool fPinhaoCremalheiraCad()
{
    return (gPastas.gSetup[19] == "1" && gModulo == "ccc") || (gPastas.gSetupCGC[7] == "1" && gModulo == "cgc") ||
           pinhaoCremalheira();
}

// Works out which choices the export window offers. The complete gear is unavailable under DXF,
// and for the rack (any wheel but 1) all three alternatives to the single tooth are off.
EstadoJanelaCad fEstadoJanelaCad(int16_t roda, int desenho, bool dxf)
{
    EstadoJanelaCad e;
    const bool cremalheira = fPinhaoCremalheiraCad();
    e.opcao[1] = !dxf && !(cremalheira && roda != 1);
    if (cremalheira && roda != 1)
        e.opcao[2] = e.opcao[3] = false;
    // The generation drawing offers neither turn nor shift here, and the shift needs wheel 2.
    // Module "Des" switches both off whatever the drawing.
    e.rotacao = desenho != 2;
    e.translacao = desenho != 2 && roda == 2;
    if (gModulo == "Des")
        e.rotacao = e.translacao = false;
    // A choice the file type disables stays selected (the complete gear left
    // chosen under DXF is built by nothing, and OK then just closes); the rack
    // offers one tooth only.
    e.desenho = desenho >= 0 && desenho <= 3 && !(cremalheira && roda != 1) ? desenho : 0;
    return e;
}

// Chooses the builder by p.desenho: 1 is the complete gear, 2 the generation, 3 the tool profile,
// and other values give one tooth. The tooth file is read first in every case, so a missing one
// stops the tool drawings too.
ResultadoExportCad sExportaCad(const PedidoExportCad& p)
{
    // The export places what the drawing generated: it reads the drawing's copies.
    CopiasDesenho copias(CopiasDesenho::Inicio::Desenho);
    const int16_t roda = p.malha.roda;
    const auto perfil = leOuAvisa(platform::joinPath(gPastas.gPastaSetup, roda == 1 ? "zvfrome.dat" : "zvfroma.dat"), 208);
    if (!perfil)
        return ResultadoExportCad::Falhou;
    // The tool file is written anew for this wheel and file type before it is read, so the order
    // of the two steps matters.
    const auto leFerramenta = [&]() -> std::optional<std::vector<float>> {
        if (!preparaFerramenta(roda, p.dxf))
            return std::nullopt;
        return leOuAvisa(platform::joinPath(gPastas.gPastaSetup, p.dxf ? kArquivoFerramentaDxf : kArquivoFerramentaCad),
                         kValoresFerramenta);
    };
    if (p.desenho == 2) {
        const auto ferr = leFerramenta();
        if (!ferr)
            return ResultadoExportCad::Falhou;
        const float zv = roda == 1 ? gGeo.gNumDentesVirtual1 : gGeo.gNumDentesVirtual2;
        // Pitch of the tool, module times pi. fPontoGeracao takes off half of it to bring the gap
        // middle to x = 0.
        const float passo = static_cast<float>(fModuloFerramentaCad() * 3.141592654);
        if (p.dxf) {
            const int ultima = fMontaDxfGeracao(*ferr, zv, passo, p.malha);
            if (ultima == 0) {
                falha("Não foi possível montar o desenho DXF: a ferramenta tem valores inválidos.");
                return ResultadoExportCad::Falhou;
            }
            // For the generation drawing, No to the overwrite question gives Encerrado; the other
            // drawings keep grava's default, Cancelado.
            return grava(true, [&](const std::string& n) { return fGravaDxf(n, ultima); },
                         ResultadoExportCad::Encerrado);
        }
        const RegistrosVemor r = fRegistrosVemorGeracao(*ferr, zv, passo, p.malha);
        if (r.empty()) {
            falha("Não foi possível montar o arquivo Vemor: a ferramenta tem valores inválidos.");
            return ResultadoExportCad::Falhou;
        }
        return grava(false, [&](const std::string& n) { return fGravaVemor(n, r, 1, 374); },
                     ResultadoExportCad::Encerrado);
    }
    if (p.desenho == 1 && p.dxf)
        return ResultadoExportCad::Encerrado;  // no DXF of the complete gear: nothing is written
    if (p.desenho == 3) {
        const auto ferr = leFerramenta();
        if (!ferr)
            return ResultadoExportCad::Falhou;
        if (p.dxf) {
            const int ultima = fMontaDxfPerfilReferencia(*ferr);
            return grava(true, [&](const std::string& n) { return ultima > 0 && fGravaDxf(n, ultima); });
        }
        const RegistrosVemor r = fRegistrosVemorPerfilReferencia(*ferr);
        return grava(false, [&](const std::string& n) { return fGravaVemor(n, r, 2, 26); });
    }
    if (p.dxf) {
        const int ultima = fMontaDxfDente(*perfil, p.malha);
        if (ultima == 0) {
            falha("Não foi possível montar o desenho DXF: o perfil tem valores inválidos.");
            return ResultadoExportCad::Falhou;
        }
        return grava(true, [&](const std::string& n) { return fGravaDxf(n, ultima); });
    }
    // A tooth count of 0 asks for a single tooth and leaves out the repeat record.
    const RegistrosVemor r = fRegistrosVemorDente(*perfil, p.malha, p.desenho == 1 ? fDentesRodaCompleta(roda) : 0.0f);
    if (r.empty()) {
        falha("Não foi possível montar o arquivo Vemor: o perfil tem valores inválidos.");
        return ResultadoExportCad::Falhou;
    }
    return grava(false, [&](const std::string& n) { return fGravaVemor(n, r, 1, 101); });
}

} // namespace zarv
