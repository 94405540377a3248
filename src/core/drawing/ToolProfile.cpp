/*
 * Computes the cutter rack that generates one wheel, then draws it, writes it to the exchange file
 * or shows it rolling around the wheel. sPerfilReferencia turns the wheel's arguments into
 * heights, half widths and angles, leaves them in gDadosDes and gUltima, and picks the output. The
 * drawing routines and sCaracteristicasFerramenta read that shared state, so sPerfilReferencia has
 * to run for the same wheel before them. Some arguments are references, so a run can also change
 * program values that later runs start from.
 */
#include "core/drawing/ToolProfile.h"

#include <cmath>
#include <sstream>

#include "core/math/AngleTexts.h"
#include "core/math/FilletJunction.h"
#include "core/math/Involute.h"
#include "core/math/RootFillet.h"
#include "core/math/TipRoot.h"
#include "core/math/ToothThickness.h"
#include "core/numeric/NumberText.h"
#include "core/platform/FileFailures.h"
#include "core/platform/Files.h"
#include "core/platform/Messages.h"
#include "core/platform/WindowService.h"
#include "core/state/ProgramState.h"

namespace zarv {

namespace {

constexpr uint32_t kCorFerramenta = 0xE6E600;
constexpr uint32_t kCorCinza = 0xB4B4B4;
constexpr uint32_t kCorCabeca = 0x00C8C8;
constexpr uint32_t kCorVermelho = 0xFF0000;

// Generation constants: pressure angle and module of the generation.
struct Geracao {
    double alfa, m;
};
// A tool with its own profile (switch at -1) brings its own pressure angle and module; otherwise
// the wheel's normal values serve. sPerfilReferencia and sDesenhaGeracao both take the pair from
// here, which keeps the half widths and the rolling circle on the same module.
Geracao fGeracao()
{
    if (gPerfilRef.gUsaPerfilFerr == -1)
        return {gPerfilRef.gAnguloPressaoFerr, gDadosDes.gAuxDesenho2};
    return {gGeo.gAnguloPressao, gGeo.gModuloNormal};
}

std::string arred3(double v) { return num::generalText(static_cast<float>(num::roundDecimals(v, 3))); }

std::string fCaminhoFerramenta(bool dxf)
{
    return platform::joinPath(gPastas.gPastaSetup, dxf ? kArquivoFerramentaDxf : kArquivoFerramentaCad);
}

// A line between two points of the set.
void segmento(DrawingSurface& s, int i)
{
    const auto& d = gDadosDes;
    s.line(d.gPerfilRefX[i], d.gPerfilRefY[i], d.gPerfilRefX[i + 1], d.gPerfilRefY[i + 1]);
}

// The view window of the tool window, then zoom and pans.
void sJanelaFerramenta(double xMin, double xMax, double topo, double base)
{
    auto& d = gDadosDes;
    // The height-to-width ratio lets a zoom z widen x by 2z and y by 2za, so the proportions hold.
    // The upper edge goes into gJanelaYMin, which makes y point up in the view.
    const double a = std::fabs(topo - base) / std::fabs(xMax - xMin);
    const double z = d.gNivelZoom;
    d.gJanelaXMin = static_cast<float>(xMin - z + d.gPanEsquerda - d.gPanDireita);
    d.gJanelaXMax = static_cast<float>(xMax + z + d.gPanEsquerda - d.gPanDireita);
    d.gJanelaYMin = static_cast<float>(topo + z * a + d.gPanAbaixo - d.gPanAcima);
    d.gJanelaYMax = static_cast<float>(base - z * a + d.gPanAbaixo - d.gPanAcima);
}

// Heights and half widths of the last profile, for the generation view.
struct Ferramenta {
    // Measured from the datum line: hf down to the tool tip, j down to the junction of main and
    // protuberance flanks, j0 down to the start of the tip rounding, yc up to the semi-topping
    // flank. h is the full height from tip to root.
    double h, hf, j, j0, yc, rho, e;
};
Ferramenta gUltima{};

} // namespace

ArgumentosPerfilRef fArgumentosPerfilRef(bool roda1)
{
    auto& g = gGeo;
    auto& f = gPerfilRef;
    const auto& d = gDadosDes;
    if (roda1) {
        // The stock q lies on both flanks, hence twice: a finished thickness of 3.2 mm with q =
        // 0.1 is generated at 3.4 mm.
        const float sK = 2 * f.gAuxKa1 + (f.gUsaPerfilFerr == -1 ? d.gAuxDesenho1 : g.gEspessura1);
        return {g.gDiamCabeca1, g.gDiamPe1,     g.gDiamRef1,     sK,           f.gRaioCrista1,
                g.gNumDentesVirtual1, g.gDiamUtilCab1, g.gRaioBase1, g.gAngCabeca1, f.gRaioCristaFerr1,
                f.gAnguloFerr1, g.gAnguloChanfro1, f.gAuxKa1};
    }
    const float sK = 2 * f.gAuxKa2 + g.gEspessura2;
    return {g.gDiamCabeca2, g.gDiamPe2,     g.gDiamRef2,     sK,           f.gRaioCrista2,
            g.gNumDentesVirtual2, g.gDiamUtilCab2, g.gRaioBase2, g.gAngCabeca2, f.gRaioCristaFerr2,
            f.gAnguloFerr2, g.gAnguloChanfro2, f.gAuxKa2};
}

// Works out heights from the datum line first, then half widths from those heights and the flank
// tangents, and last the points, whose y starts at the tool tip. Each stage needs the one before
// it.
bool sPerfilReferencia(ArgumentosPerfilRef& a, bool mostrar, bool roda1, bool dxf)
{
    auto& d = gDadosDes;
    const auto [alfa, m] = fGeracao();
    const double p = math::kPi * m;
    // The wheel's root depth becomes the tool's tip height: with da 48, d 44 and df 39 mm, h is
    // 4.5 and hf is 2.5.
    const double h = (a.da - a.df) / 2.0, hf = (a.d - a.df) / 2.0;
    d.gAlturaAuxFerr = static_cast<float>(h);
    gGeo.gAlturaPe = static_cast<float>(hf);

    // Protuberance heights below the datum line.
    double e = a.e;
    const double rho = a.rho;
    // The rounding's centre lies rho above the tip, and its tangent point with a flank at angle e
    // lies rho * sin(e) below the centre. The rounding therefore ends rho * (1 - sin(e)) above the
    // tip.
    const double j0 = hf - rho * (1 - std::sin(e));
    // The junction of the protuberance flank and the main flank; a flank
    // angle equal to alpha has no separate protuberance angle.
    const double alfaFlanco = alfa;  // a copy: a structured binding is not captured by every compiler
    auto juncao = [&](double ang) {
        // The protuberance is measured square to the main flank, so the sloped piece is pr /
        // sin(alpha - ang) long and cos(ang) times that high. With alpha 20 degrees, ang 10
        // degrees and pr 0.1 mm, the junction lies about 0.57 mm above the start of the rounding.
        const double den = std::sin(alfaFlanco - ang);
        return static_cast<float>(ang) != static_cast<float>(alfaFlanco) && den != 0
                   ? j0 - a.pr * std::cos(ang) / den
                   : j0 - a.pr * std::cos(ang) / std::sin(ang);
    };
    const double j1 = juncao(e);
    // What the wheel's tooth leaves of the pitch at the datum line is the thickness of the tool's
    // tooth there.
    const double s0 = p - a.sK;
    d.gAuxFormaDente = static_cast<float>(s0);
    // j equal to j0 means no protuberance flank: the main flank runs straight into the rounding.
    // The branches below replace this starting choice for the modules that have a setting of their
    // own.
    double j = (gModulo == "ccc" || gModulo == "cgc" || gModulo == "jdr") ? j1 : j0;
    if (gModulo == "Des") {
        if (d.gProtuberanciaDes == -1) {
            sSobremetalPadrao();
            j = juncao(e);
        } else {
            // pr is a reference, so this zero also reaches the wheel's program-wide protuberance
            // and sCaracteristicasFerramenta then shows dashes for it.
            a.pr = 0;
            j = j0;
        }
    } else if (gModulo == "jdr" && gPastas.gSetupJDR[3] == "1") {  // line 4: the tool's protuberance
        // Equal angles would leave no protuberance flank to cut, so e is lowered. The new angle is
        // stored through the reference; a later run with the same alpha finds the two different
        // and does not lower it again.
        if (static_cast<float>(e) == static_cast<float>(alfa)) {
            a.e = static_cast<float>(alfa - 0.061086524);
            e = a.e;
        }
        j = juncao(e);
    } else if (gModulo == "agm") {
        j = num::parseNumber(gPastas.gSetupAGM[5]) == 1 ? j1 : j0;  // line 6: the tool's protuberance
    }
    d.gAuxPerfilFerr = static_cast<float>(j);

    // Usable tip point in the virtual section.
    const double dn = m * std::fabs(a.zn);
    // Tip height is carried over to the virtual wheel unchanged: with dn 60, d 44 and dNa 48 mm,
    // dNan is 64 mm.
    const double dNan = dn + std::fabs(a.dNa - a.d);
    const double dbn = dn * std::cos(alfa);
    const double aNa = fArcCos(dbn / dNan);
    // The tooth gets thinner towards the tip by the difference of the involute functions, so this
    // is the thickness left at the usable tip diameter, stock included.
    const double sNa = dNan * (a.sK / dn + fInv(alfa) - fInv(aNa));

    // Semi-topping flank: its angle in whole degrees.
    const double t = a.angCabeca * math::kPi / 180;
    // Both involutes of a flank share one base circle, so dn * cos(ac0) = dNan * cos(t). This
    // moves the chamfer angle from the tip diameter to the reference circle, where the rack's
    // flank angle is defined.
    const double ac0 = fArcCos(dNan / dn * std::cos(t));
    const double graus = num::parseNumber(fRadParaGraus(num::generalText(ac0)));
    const double ac = num::roundHalfEven(graus) * math::kPi / 180;
    d.gAuxPerfilFerr2 = static_cast<float>(ac);
    // The rounding to whole degrees changed the chamfer involute, so its angle at the tip is
    // computed afresh from ac. sc then passes through the same tip thickness sNa as the main
    // flank.
    const double acN = fArcCos(std::cos(ac) * dn / dNan);
    const double sc = dn * (sNa / dNan - fInv(ac) + fInv(acN));
    // Tool tooth widths at the datum line for the semi-topping and the main flank. Going up by y,
    // they grow by 2y * tan(ac) and 2y * tan(alpha), so dividing their difference by the
    // difference of those slopes gives the height where they meet.
    const double w1 = p - sc, w2 = p - a.sK - 2 * a.pr + 0.01;
    const double den = 2 * (std::tan(ac) - std::tan(alfa));
    // A semi-topping angle equal to alpha has no junction: it lies at the root.
    double yc = den != 0 ? (w2 - w1) / den : h - hf;
    // Written as a negated comparison so that a NaN, which compares false, also falls back to the
    // tool's root.
    if (!(yc <= h - hf))
        yc = h - hf;
    d.gLarguraAuxFerr = static_cast<float>(yc);

    // The tool's flank angle is the involutometry's datum only: viewing the
    // tool in another module never changes a saved project.
    if (gModulo == "Inv") {
        gDadosProjeto[320] = num::generalText(static_cast<float>(alfa));
        gDadosProjeto[321] = "1";
    }

    // Above the datum line the tool tooth widens by 2 * tan(alpha) per mm; y0 is where it fills
    // half the pitch. With p/2 = 3.142, s0 = 2.7 and alpha 20 degrees, y0 is about 0.61 mm. A
    // tooth thicker than half the pitch gives a negative y0.
    const double y0 = (p / 2 - s0) / 2 / std::tan(alfa);  // datum line to the median line

    // Half widths.
    const double A = p / 2;
    double B = s0 / 2 + yc * std::tan(alfa) + (h - yc - hf) * std::tan(ac);
    // Half a pitch is the middle of the space between two tool teeth. A wider root would cross the
    // neighbouring tooth, so the root land shrinks to nothing instead.
    if (A < B)
        B = A;
    const double C = s0 / 2 + yc * std::tan(alfa);
    const double D = s0 / 2 - j * std::tan(alfa);
    const double E = D - (j0 - j) * std::tan(e);
    const double F = E - rho * std::cos(e);
    d.gMeioPassoFerr = static_cast<float>(A);
    d.gSemiLarguraRaizFerr = static_cast<float>(B);
    d.gSemiLarguraSemiTopFerr = static_cast<float>(C);
    d.gSemiLarguraProtubFerr = static_cast<float>(D);
    d.gSemiLarguraArredFerr = static_cast<float>(E);
    d.gXCentroArredFerr = static_cast<float>(F);
    d.gXFimCabecaFerr = static_cast<float>(F);
    d.gAnguloInicioArredFerr = static_cast<float>(9.424777962 / 2);
    // The right-hand arc ends at -e, written as a positive angle: there x is F + rho * cos(e) = E
    // and y is rho - rho * sin(e), which is where the flank above ends. The left-hand arc mirrors
    // it from pi + e.
    d.gAnguloFimArredFerr = static_cast<float>(6.283185308 - e);
    d.gAnguloInicioArredFerr2 = static_cast<float>(math::kPi + e);
    d.gAnguloFimArredFerr2 = static_cast<float>(9.424777962 / 2);
    // The views take their heights and radius from this copy, so it has to be filled before either
    // is drawn.
    gUltima = {h, hf, j, j0, yc, rho, e};

    // View window.
    if (gEstado.gPedidoDesenho != 0) {
        const double zn = roda1 ? gGeo.gNumDentesVirtual1 : gGeo.gNumDentesVirtual2;
        // A square window of 1.5 h around the top of the virtual wheel, with a quarter of h free
        // below its root circle and above its tip circle.
        sJanelaFerramenta(-0.75 * h, 0.75 * h, zn * m / 2 + 1.25 * h - hf, zn * m / 2 - 0.25 * h - hf);
        DrawingSurface* s = mostrar ? (platform::windows().show(kFrmFerramenta),
                                       platform::windows().picture(kFrmFerramenta, kPicFerramenta))
                                    : platform::windows().picture(kFrmFerramenta, kPicFerramenta);
        if (s)
            sDesenhaGeracao(*s, a, roda1);
        // While gPedidoDesenho is set the run ends here: the point set keeps its earlier values
        // and no exchange file is written, whatever gGeraCad says.
        return true;
    }
    sJanelaFerramenta(-1.2 * math::kPi * m, 1.2 * math::kPi * m, hf + 1.2 * math::kPi * m, hf - 1.2 * math::kPi * m);

    // The point set.
    auto& X = d.gPerfilRefX;
    auto& Y = d.gPerfilRefY;
    auto par = [&](int i, double x1, double y1, double x2, double y2) {
        X[i] = static_cast<float>(x1);
        Y[i] = static_cast<float>(y1);
        X[i + 1] = static_cast<float>(x2);
        Y[i + 1] = static_cast<float>(y2);
    };
    const double yE = hf - j0;  // rho (1 - sin e)
    // Points go in pairs that start at an odd index, and index 0 stays unused. The centre line
    // spans the view, so sJanelaFerramenta has to run before this.
    par(1, 0, d.gJanelaYMin, 0, d.gJanelaYMax);
    par(3, -0.6 * s0 - p, hf + y0, 0.6 * s0 + p, hf + y0);
    // Each group of four gives the right and left side of the middle tooth, then the facing sides
    // of its neighbours at -p and +p. The neighbours' outer halves are not part of the set.
    par(5, A, h, B, h);
    par(7, -A, h, -B, h);
    par(9, A - p, h, B - p, h);
    par(11, p - A, h, p - B, h);
    par(13, B, h, C, yc + hf);
    par(15, -B, h, -C, yc + hf);
    par(17, B - p, h, C - p, yc + hf);
    par(19, p - B, h, p - C, yc + hf);
    par(21, C, yc + hf, D, hf - j);
    par(23, -C, yc + hf, -D, hf - j);
    par(25, C - p, yc + hf, D - p, hf - j);
    par(27, p - C, yc + hf, p - D, hf - j);
    par(29, D, hf - j, E, yE);
    par(31, -D, hf - j, -E, yE);
    par(33, D - p, hf - j, E - p, yE);
    par(35, p - D, hf - j, p - E, yE);
    par(37, F, 0, 0, 0);
    par(39, -F, 0, 0, 0);
    par(41, F - p, 0, -p, 0);
    par(43, p - F, 0, p, 0);
    // From here the second half of a pair is no point: it holds the start and end angle of the
    // arc, in radians, while the first half is its centre. Code that scales or moves the set must
    // leave these angles alone.
    par(45, F, rho, d.gAnguloInicioArredFerr, d.gAnguloFimArredFerr);
    par(47, -F, rho, d.gAnguloInicioArredFerr2, d.gAnguloFimArredFerr2);
    par(49, F - p, rho, d.gAnguloInicioArredFerr, d.gAnguloFimArredFerr);
    par(51, p - F, rho, d.gAnguloInicioArredFerr2, d.gAnguloFimArredFerr2);

    if (d.gGeraCad == -1) {
        std::ostringstream out;
        // The line order is a contract with fLePerfilFerramenta: x and y of point k are values 2k
        // - 2 and 2k - 1 counted from zero, and the tip radius comes last as value 104. Another
        // point or value means changing kValoresFerramenta too.
        for (int k = 1; k <= 52; ++k)
            out << num::generalText(X[k]) << "\r\n" << num::generalText(Y[k]) << "\r\n";
        out << num::generalText(a.rho) << "\r\n";
        const std::string caminho = fCaminhoFerramenta(dxf);
        if (!platform::writeFileAtomically(caminho, out.str())) {
            platform::msgFalhaGravacao(caminho);
            return false;
        }
        return true;
    }
    DrawingSurface* s = mostrar ? (platform::windows().show(kFrmFerramenta),
                                   platform::windows().picture(kFrmFerramenta, kPicFerramenta))
                                : platform::windows().picture(kFrmFerramenta, kPicFerramenta);
    if (s)
        sDesenhaPerfilRef(*s);
    return true;
}

void sDesenhaPerfilRef(DrawingSurface& s)
{
    const auto& d = gDadosDes;
    s.setScale(d.gJanelaXMin, d.gJanelaYMin, d.gJanelaXMax, d.gJanelaYMax);
    s.clear();
    s.setColor(kCorCinza);
    segmento(s, 1);
    segmento(s, 3);
    s.setColor(kCorFerramenta);
    for (int i = 5; i <= 43; i += 2)
        segmento(s, i);
    // The point set has no room for the radius in its arc pairs, so it comes from the last run of
    // sPerfilReferencia.
    const double rho = gUltima.rho;
    for (int i = 45; i <= 51; i += 2)
        s.arc(d.gPerfilRefX[i], d.gPerfilRefY[i], rho, d.gPerfilRefX[i + 1], d.gPerfilRefY[i + 1]);
}

void sDesenhaGeracao(DrawingSurface& s, ArgumentosPerfilRef& a, bool roda1)
{
    auto& d = gDadosDes;
    auto& g = gGeo;
    const auto [alfa, m] = fGeracao();
    const double p = math::kPi * m;
    const Ferramenta& t = gUltima;
    s.setScale(d.gJanelaXMin, d.gJanelaYMin, d.gJanelaXMax, d.gJanelaYMax);
    s.clear();
    a.zn = roda1 ? g.gNumDentesVirtual1 : g.gNumDentesVirtual2;
    const double zn = a.zn;
    if (gPerfilRef.gEntradasFerramenta == 0)
        gPerfilRef.gEntradasFerramenta = 1;
    // At least one blade: the angular step divides by it.
    const double nb = d.gNumLaminas > 0 ? d.gNumLaminas : 1;
    const double i0 = gPerfilRef.gEntradasFerramenta;
    // One turn of the hob moves the wheel on by as many teeth as the hob has starts, and the
    // blades share that angle. With 30 teeth, 12 blades and one start, the wheel turns 1 degree
    // between cuts.
    const double delta = 2 * (math::kPi / zn) / nb * i0;
    const double N = num::roundHalfEven(12 * (math::kPi / zn) / delta);
    // The cuts should cover six pitches, but a whole number of steps seldom does so exactly. r0
    // splits the difference over both ends: 14 blades and 5 starts give 16.8 steps, rounded to 17,
    // and the range grows equally on each side so that the cuts stay symmetric about the vertical.
    const double r0 = (12 * math::kPi / zn - N * delta) / 2;
    const double phi0 = -6 * math::kPi / zn + r0;
    // The tool's positions; none when the virtual teeth give no angular step
    // (no number, or one no integer holds).
    const int n = num::wholeInRange<int>((12 * math::kPi / zn - 2 * r0) / delta).value_or(-1);
    const double dn = m * zn, dan = dn + a.da - a.d, dfn = dn + a.df - a.d;
    const double A = d.gMeioPassoFerr, B = d.gSemiLarguraRaizFerr, C = d.gSemiLarguraSemiTopFerr;
    const double D = d.gSemiLarguraProtubFerr, E = d.gSemiLarguraArredFerr, F = d.gXCentroArredFerr;
    const double ha = t.h - t.hf, hf = t.hf, j = t.j, j0 = t.j0, yc = t.yc, rho = t.rho, e = t.e;

    s.setColor(kCorFerramenta);
    for (int k = 0; k <= n && k <= 100000; ++k) {
        const double phi = phi0 + k * delta;
        d.gAnguloFerrAtual = static_cast<float>(phi);
        // The tool's datum line rolls on the reference circle without slipping, so its middle
        // point follows an involute of that circle: at phi = 0 it sits on top at (0, zn * m / 2).
        // fGiraX and fGiraY receive just tool coordinates, so angle and shift are set before the
        // first lin call.
        d.gDeslocGiroX = static_cast<float>(-(zn * m / 2) * (phi * std::cos(phi) - std::sin(phi)));
        d.gDeslocGiroY = static_cast<float>((zn * m / 2) * (std::cos(phi) + phi * std::sin(phi)));
        auto lin = [&](double x1, double y1, double x2, double y2) {
            s.line(fGiraX(x1, y1), fGiraY(x1, y1), fGiraX(x2, y2), fGiraY(x2, y2));
        };
        const double espacos[] = {0, -p, p};
        for (double c : espacos) {
            // Here x is centred on a space of the tool, where the wheel's tooth stands, half a
            // pitch away from the profile view, and y = 0 is the datum line. A tool half width B
            // therefore becomes the distance A - B from the centre of the space.
            lin(c - (A - B), ha, c + (A - B), ha);
            for (int sg = -1; sg <= 1; sg += 2)
                lin(c + sg * (A - B), ha, c + sg * (A - C), yc);
        }
        for (double c : espacos)
            for (int sg = -1; sg <= 1; sg += 2)
                lin(c + sg * (A - C), yc, c + sg * (A - D), -j);
        for (double c : espacos)
            for (int sg = -1; sg <= 1; sg += 2)
                lin(c + sg * (A - D), -j, c + sg * (A - E), -j0);
        for (double c : espacos)
            for (int sg = -1; sg <= 1; sg += 2) {
                // The tool is turned by -phi, so the arc's angles are too. Negative positions can
                // push them past a full turn, which the two tests below take off again.
                double a1 = sg < 0 ? 3 * math::kPi / 2 - phi : math::kPi + e - phi;
                double a2 = sg < 0 ? 2 * math::kPi - e - phi : 3 * math::kPi / 2 - phi;
                if (a1 > 6.2831855)
                    a1 -= 6.283185308;
                if (a2 > 6.2831855)
                    a2 -= 6.283185308;
                const double cx = c + sg * (A - F), cy = rho - hf;
                s.arc(fGiraX(cx, cy), fGiraY(cx, cy), rho, a1, a2);
            }
        for (double c : espacos)
            for (int sg = -1; sg <= 1; sg += 2)
                lin(c + sg * (A - F), -hf, c + sg * A, -hf);
    }

    // Fixed elements.
    s.setColor(kCorCinza);
    s.line(0, d.gJanelaYMin, 0, d.gJanelaYMax);
    s.circle(0, 0, dn / 2);
    s.setColor(kCorFerramenta);
    s.arc(0, 0, dfn / 2, math::kPi / 2 + 9.424777962 / zn, math::kPi / 2 - 9.424777962 / zn);
    s.setColor(kCorCabeca);
    s.circle(0, 0, dan / 2);
    s.setColor(kCorCinza);
    for (double th : {math::kPi / 2 + 2 * math::kPi / zn, math::kPi / 2 - 2 * math::kPi / zn})
        s.line(0, 0, 1.1 * dan / 2 * std::cos(th), 1.1 * dan / 2 * std::sin(th));
    s.setColor(kCorVermelho);
    const double dRef = roda1 ? g.gDiamRef1 : g.gDiamRef2;
    // Adding m * zn - dRef moves a real diameter to the virtual wheel and keeps its height above
    // or below the reference circle.
    if (d.gBotaoDnaFerr == -1)
        s.circle(0, 0, std::fabs((roda1 ? g.gDiamUtilCab1 : g.gDiamUtilCab2) + m * zn - dRef) / 2);
    if (d.gBotaoDnfFerr == -1)
        s.circle(0, 0, std::fabs((roda1 ? g.gDiamUtilPe1 : g.gDiamUtilPe2) + m * zn - dRef) / 2);

    // Involute of the finished tooth from the generated start to the usable tip.
    double ang = 0;
    // Root radius, tip radius of the tool, tip radius of the wheel and
    // protuberance each in its own place of the iteration.
    sIteraPontoPerfil(ang, d.gDiamInicioEvolvente, a.sK, a.q, a.d / 2.0, hf - rho,
                      roda1 ? g.gNumDentes1 : g.gNumDentes2, a.df / 2.0, a.rho, a.da / 2.0, a.pr, e);
    // Read after sIteraPontoPerfil, which is handed the start diameter of the involute along with
    // the tool's data.
    const double dNfn = g.gModuloNormal * zn + d.gDiamInicioEvolvente - a.d;
    const double dNan = g.gModuloNormal * zn + a.dNa - a.d;
    s.setColor(kCorCabeca);
    for (int sg = -1; sg <= 1; sg += 2) {
        const double passo = (dNan / 2 - dNfn / 2) / 25;
        double px = 0, py = 0;
        for (int k = 0; k <= 25; ++k) {
            const double r = dNfn / 2 + k * passo;
            d.gRaioPonto = static_cast<float>(r);
            const double ay = fArcCos(m * zn * std::cos(alfa) / (2 * r));
            // Taking the stock off both flanks gives the finished tooth, so this curve lies inside
            // the generated envelope by q per flank.
            const double psi = fAngEspessuraF(ay, m * zn / 2, a.sK - 2 * a.q);
            d.gPontoX = static_cast<float>(r * std::sin(psi));
            d.gPontoY = static_cast<float>(r * std::cos(psi));
            const double x = sg * d.gPontoX, y = d.gPontoY;
            const float rf = static_cast<float>(r);
            // The first point has no predecessor and just sets px and py. When the involute would
            // start above the usable tip, the radii run downwards and this range test drops the
            // whole flank.
            if (k > 0 && static_cast<float>(dNfn / 2) <= rf && rf <= static_cast<float>(dNan / 2) &&
                std::isfinite(x) && std::isfinite(y))
                s.line(px, py, x, y);
            px = x;
            py = y;
        }
    }
}

void sDesenhaFerramenta(bool tituloMotora)
{
    // In this setting the module has a single wheel, so there is no second tool to draw;
    // fCarregaFerramenta disables the wheel button under the same condition.
    if (!tituloMotora && gModulo == "agm" && gOpcoes.gOpcaoAGM == 0)
        return;
    ArgumentosPerfilRef a = fArgumentosPerfilRef(tituloMotora);
    sPerfilReferencia(a, false, tituloMotora);
}

// The upper limits belong to the lower class: module 4 gets 12 blades, module 4.5 gets 10.
int fLaminasPadrao(double mn)
{
    if (mn <= 1.25)
        return 14;
    if (mn <= 4)
        return 12;
    if (mn <= 10)
        return 10;
    if (mn <= 20)
        return 9;
    return 8;
}

void sLaminasPadrao()
{
    gDadosDes.gNumLaminas = static_cast<uint8_t>(fLaminasPadrao(gGeo.gModuloNormal));
    gPerfilRef.gEntradasFerramenta = 1;
}

std::optional<std::array<float, kValoresFerramenta>> fLePerfilFerramenta(bool dxf)
{
    // Further lines after the expected count are ignored, while a shorter file is refused whole,
    // so callers never see a partly filled set.
    const auto linhas = platform::readLines(fCaminhoFerramenta(dxf));
    if (!linhas || linhas->size() < static_cast<size_t>(kValoresFerramenta))
        return std::nullopt;
    // A value no single holds: the file is not a tool's.
    std::array<float, kValoresFerramenta> v{};
    for (int i = 0; i < kValoresFerramenta; ++i) {
        const auto f = num::floatInRange(num::parseNumber((*linhas)[static_cast<size_t>(i)]));
        if (!f)
            return std::nullopt;
        v[static_cast<size_t>(i)] = *f;
    }
    return v;
}

std::array<std::string, 12> sCaracteristicasFerramenta(bool roda1)
{
    const auto& f = gPerfilRef;
    auto& d = gDadosDes;
    const bool propria = f.gUsaPerfilFerr == -1;
    // The same choice of angle and module as fGeracao; it has to match, because the heights below
    // were computed from that pair.
    const double mt = propria ? d.gAuxDesenho2 : gGeo.gModuloNormal;
    const double a0 = propria ? f.gAnguloPressaoFerr : gGeo.gAnguloPressao;
    const float rk = roda1 ? f.gRaioCrista1 : f.gRaioCrista2;
    const float ap = roda1 ? f.gAnguloFerr1 : f.gAnguloFerr2;
    const float pr = roda1 ? f.gRaioCristaFerr1 : f.gRaioCristaFerr2;
    d.gRaioArcoVemor = rk;
    const double hf = gGeo.gAlturaPe;
    // The distance from datum to median line again, as y0 in sPerfilReferencia. The tip height and
    // the semi-topping height are shown from the median line, so one gains g and the other loses
    // it.
    const double g = ((mt * math::kPi / 2 - d.gAuxFormaDente) / 2) / std::tan(a0);
    auto v = [](double x) { return std::isfinite(x) ? num::formatMask(x, "#0.000") : std::string("---"); };
    const bool comProtub = pr != 0;
    std::array<std::string, 12> t{
        v(a0 * 180 / math::kPi),
        v(d.gAlturaAuxFerr),
        v(hf + g),
        v(d.gLarguraAuxFerr - g),
        comProtub ? v(hf - d.gAuxPerfilFerr) : "---",
        v(rk),
        v(mt * math::kPi / 2),
        v(d.gAuxPerfilFerr2 * 180 / math::kPi),
        comProtub ? v(ap * 180 / math::kPi) : "---",
        v(pr),
        v(mt * math::kPi),
        v(mt),
    };
    if (gModulo == "Inv") {
        auto& s = gDadosProjeto;
        s[320] = num::generalText(static_cast<float>(a0));
        s[321] = "1";
        // Unlike the texts, the slots hold angles in radians, and the semi-topping height in 312
        // counts from the tool tip instead of the median line.
        s[313] = arred3(d.gAlturaAuxFerr);
        s[311] = arred3(g + hf);
        s[312] = arred3(d.gLarguraAuxFerr + hf);
        // Without a protuberance these two slots keep what they held before.
        if (comProtub) {
            s[315] = arred3(hf - d.gAuxPerfilFerr);
            s[318] = num::generalText(ap);
        }
        s[154] = arred3(rk);
        s[310] = arred3(mt * math::kPi / 2);
        s[11] = num::generalText(d.gAuxPerfilFerr2);
        s[3] = "1";
        s[319] = "1";
        s[314] = arred3(pr);
        auto& p = gPerfilRef;
        p.gAnguloProtuberancia = ap;
        p.gValorSobremetal = pr;
    }
    return t;
}

std::string fTituloCaractFerr()
{
    if (gModulo != "Des")
        return " Características da ferramenta geradora";
    const float an = gGeo.gAnguloPressao, a0 = gPerfilRef.gAnguloPressaoFerr;
    // Differences under 0.001 rad count as equal. A wheel angle of 20 degrees with a tool angle of
    // 17.5 gives Short Lead, the reverse Long Lead.
    if (std::fabs(an - a0) < 0.001f)
        return "Características da ferramenta geradora";
    return an > a0 ? "Características da ferramenta geradora - Short Lead"
                   : "Características da ferramenta geradora - Long Lead";
}

} // namespace zarv
