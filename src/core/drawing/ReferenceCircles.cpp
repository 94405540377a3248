/*
 * Draws the reference circles of a gear pair on a drawing surface, one routine per diameter, with
 * tangent and contact lines added for some. Each routine sets its colour, asks fArranjo how the
 * two members are laid out, then places circles about the centres held in gDadosDes or, for a
 * rack, a horizontal line. sDesenhaCirculosLigados walks the circles in a fixed order and draws
 * those whose flag is on. Diameters come from gGeo and gDadosDes, and several routines also write
 * derived values back there, so drawing changes shared state.
 */
#include "core/drawing/ReferenceCircles.h"

#include <cmath>

#include "core/drawing/ToothDrawing.h"
#include "core/math/Involute.h"
#include "core/state/ProgramState.h"

namespace zarv {

namespace {


// Layout of the two members. Epiciclo draws wheel 2 about centre 1 and the third wheel about
// centre 2 with its y negated. CremalheiraImaginaria works with the virtual tooth numbers,
// ParCremalheira with the real ones, and both show member 2 mostly as lines.
enum class Arranjo { Epiciclo, CremalheiraImaginaria, ParCremalheira, Par };

// Recomputed from the global state on every call, so a change of module, gear-train kind or
// setting takes effect at the next drawing.
Arranjo fArranjo()
{
    // Kind 4 alone is not enough: unless gDesenhoEpicicloidal is -1, the train is drawn as an
    // ordinary Par.
    if (gModulo == "jdr" && gDadosJogo.gTipoTrem == 4 && gDadosDes.gDesenhoEpicicloidal == -1)
        return Arranjo::Epiciclo;
    if (gModulo == "jdr" && gDadosJogo.gTipoTrem == 6)
        return Arranjo::CremalheiraImaginaria;
    if ((gModulo == "ccc" && gPastas.gSetup[19] == "1") || (gModulo == "cgc" && gPastas.gSetupCGC[7] == "1"))
        return Arranjo::ParCremalheira;
    return Arranjo::Par;
}

// A circle of the given diameter about a centre; a value that is not finite
// draws nothing (the geometry was not computed).
void circulo(DrawingSurface& s, double cx, double cy, double diam)
{
    // Diameters may be negative, as when a negative tooth count is carried through sDesenhaDw, so
    // only the magnitude sets the radius.
    const double r = std::fabs(diam) / 2;
    if (std::isfinite(r) && std::isfinite(cx) && std::isfinite(cy))
        s.circle(cx, cy, r);
}

// A rack's circle: the line at height y across the view.
void linha(DrawingSurface& s, double y)
{
    if (std::isfinite(y))
        s.line(gDadosDes.gJanelaXMin, y, gDadosDes.gJanelaXMax, y);
}

void segmento(DrawingSurface& s, double x1, double y1, double x2, double y2)
{
    if (std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2))
        s.line(x1, y1, x2, y2);
}

// The centres are read afresh at each use. The construction lines below start from 0,0 and x = 0
// instead, so they meet the circles only while centre 1 is at the origin and centre 2 on the
// vertical axis.
double c1x() { return gDadosDes.gXDesenho; }
double c1y() { return gDadosDes.gYDesenho; }
double c2x() { return gDadosDes.gXCentro2; }
double c2y() { return gDadosDes.gYCentro2; }

// Virtual and real reference diameters of the pinion and rack.
void sDiametrosVirtuais()
{
    // The difference between virtual and real diameter shifts a real diameter into the virtual
    // section. With normal module 2, 20 teeth, helix angle 30 degrees and virtual number 30, the
    // virtual diameter is 60 and the real one 46.19, so a real 43 becomes 43 + 60 - 46.19 = 56.81.
    // Callers run this first, so the shift uses current values.
    auto& g = gGeo;
    g.gDiamVirtual1 = g.gModuloNormal * g.gNumDentesVirtual1;
    g.gDiamVirtual2 = g.gModuloNormal * g.gNumDentesVirtual2;
    g.gDiamRefAux1 = static_cast<float>(g.gNumDentes1 * g.gModuloNormal / std::cos(static_cast<double>(g.gAnguloHelice)));
    g.gDiamRefAux2 = static_cast<float>(g.gNumDentes2 * g.gModuloNormal / std::cos(static_cast<double>(g.gAnguloHelice2)));
}

} // namespace

void sDesenhaDb(DrawingSurface& s)
{
    auto& g = gGeo;
    s.setColor(0x32BE14);
    const double mn = g.gModuloNormal;
    switch (fArranjo()) {
    case Arranjo::Epiciclo: {
        const double awt = g.gAnguloPressaoOper, rb2 = g.gRaioBase2;
        segmento(s, rb2 * std::sin(awt), rb2 * std::cos(awt), 0, 0);
        // Where the line of action crosses the vertical axis: a base radius of 47 at 20 degrees
        // gives about 50.0. The segment below passes through this point, touches the base circle
        // at the end of the radius drawn above, and reaches 2 pi modules to either side.
        const double rw = rb2 / std::cos(awt);
        segmento(s, 2 * math::kPi * mn * std::cos(awt), rw - 2 * math::kPi * mn * std::sin(awt), -2 * math::kPi * mn * std::cos(awt),
                 rw + 2 * math::kPi * mn * std::sin(awt));
        circulo(s, c1x(), c1y(), 2 * rb2);
        circulo(s, c2x(), -c2y(), 2 * g.gRaioBase3);
        return;
    }
    case Arranjo::CremalheiraImaginaria: {
        const double an = g.gAnguloPressao;
        // Virtual base diameters, not radii, are stored here in single precision; the drawing
        // halves them.
        g.gLinhaRack1 = static_cast<float>(g.gNumDentesVirtual1 * mn * std::cos(an));
        g.gLinhaRack2 = static_cast<float>(g.gNumDentesVirtual2 * mn * std::cos(an));
        const double r1 = g.gLinhaRack1 / 2.0, r2 = g.gLinhaRack2 / 2.0;
        const double t1x = r1 * std::sin(an), t1y = r1 * std::cos(an);
        // Tangent point on wheel 2, measured down from its centre and on the opposite side of the
        // axis from that of wheel 1, so that the line joining both points is the internal tangent
        // of the base circles.
        const double t2x = -r2 * std::sin(an), t2y = c2y() - r2 * std::cos(an);
        segmento(s, t1x, t1y, 0, 0);
        segmento(s, t2x, t2y, 0, c2y());
        segmento(s, t1x, t1y, t2x, t2y);
        circulo(s, c1x(), c1y(), 2 * r1);
        circulo(s, c2x(), c2y(), 2 * r2);
        return;
    }
    // Par and ParCremalheira share the code below, so with a rack the base circle of member 2 is
    // still a circle, not a line.
    default:
        break;
    }
    const double rb1 = g.gRaioBase1, rb2 = g.gRaioBase2;
    // This module draws wheel 1 alone and leaves before any value of wheel 2 or the working angle
    // is used for tangents.
    if (gModulo == "Des") {
        circulo(s, c1x(), c1y(), 2 * rb1);
        return;
    }
    const double awt = g.gAnguloPressaoOper;
    const double t1x = rb1 * std::sin(awt), t1y = rb1 * std::cos(awt);
    const double t2x = -rb2 * std::sin(awt), t2y = c2y() - rb2 * std::cos(awt);
    segmento(s, t1x, t1y, 0, 0);
    segmento(s, t2x, t2y, 0, c2y());
    segmento(s, t1x, t1y, t2x, t2y);
    circulo(s, c1x(), c1y(), 2 * rb1);
    circulo(s, c2x(), c2y(), 2 * rb2);
}

void sDesenhaDnf(DrawingSurface& s)
{
    auto& g = gGeo;
    s.setColor(0xCD101A);
    const double a = g.gDistCentros;
    switch (fArranjo()) {
    case Arranjo::Epiciclo:
        circulo(s, c1x(), c1y(), g.gDiamUtilPe2);
        circulo(s, c2x(), -c2y(), g.gDiamUtil3);
        return;
    case Arranjo::CremalheiraImaginaria:
        sDiametrosVirtuais();
        circulo(s, c1x(), c1y(), g.gDiamUtilPe1 + g.gDiamVirtual1 - g.gDiamRefAux1);
        // A rack's diameter becomes a height by taking half of it from the centre distance. In the
        // virtual section that distance is gImagAux1; ParCremalheira uses the real one, so a
        // distance of 100 and a diameter of 120 give y = 40.
        linha(s, g.gImagAux1 - (g.gDiamVirtual2 + g.gDiamUtilPe2 - g.gDiamRefAux2) / 2.0);
        return;
    case Arranjo::ParCremalheira:
        circulo(s, c1x(), c1y(), g.gDiamUtilPe1);
        linha(s, a - g.gDiamUtilPe2 / 2.0);
        return;
    case Arranjo::Par:
        circulo(s, c1x(), c1y(), g.gDiamUtilPe1);
        circulo(s, c2x(), c2y(), g.gDiamUtilPe2);
        return;
    }
}

void sDesenhaDna(DrawingSurface& s)
{
    auto& g = gGeo;
    s.setColor(0x8C6496);
    const double a = g.gDistCentros;
    switch (fArranjo()) {
    case Arranjo::Epiciclo:
        circulo(s, c1x(), c1y(), g.gDiamUtilCab2);
        circulo(s, c2x(), -c2y(), g.gDiamAnel3);
        return;
    case Arranjo::CremalheiraImaginaria:
        sDiametrosVirtuais();
        // The shifted diameters are kept in gGeo as well as drawn, and sDiametrosVirtuais must
        // have run just before for the shift to be right.
        g.gDiamChanfroVirtual1 = g.gDiamChanfro1 + g.gDiamVirtual1 - g.gDiamRefAux1;
        g.gDiamChanfroVirtual2 = g.gDiamVirtual2 + g.gDiamUtilCab2 - g.gDiamRefAux2;
        circulo(s, c1x(), c1y(), g.gDiamChanfroVirtual1);
        linha(s, g.gImagAux1 - g.gDiamChanfroVirtual2 / 2.0);
        return;
    case Arranjo::ParCremalheira:
        circulo(s, c1x(), c1y(), g.gDiamUtilCab1);
        linha(s, a - g.gDiamUtilCab2 / 2.0);
        return;
    case Arranjo::Par:
        circulo(s, c1x(), c1y(), g.gDiamUtilCab1);
        circulo(s, c2x(), c2y(), g.gDiamChanfro2);
        return;
    }
}

void sDesenhaDe(DrawingSurface& s)
{
    auto& g = gGeo;
    const double a = g.gDistCentros;
    // Each member drawn gets a pair of limits, Sup and Inf. The second colour is set between the
    // members, so moving a call across that line changes its colour.
    constexpr uint32_t kCor1 = 0xC89664, kCor2 = 0xBE6446;
    s.setColor(kCor1);
    switch (fArranjo()) {
    case Arranjo::Epiciclo:
        circulo(s, c1x(), c1y(), g.gDiamPerfilSup2);
        circulo(s, c1x(), c1y(), g.gDiamPerfilInf2);
        return;
    case Arranjo::CremalheiraImaginaria:
    case Arranjo::ParCremalheira:
        circulo(s, c1x(), c1y(), g.gDiamPerfilSup1);
        circulo(s, c1x(), c1y(), g.gDiamPerfilInf1);
        s.setColor(kCor2);
        linha(s, a - g.gDiamPerfilSup2 / 2.0);
        linha(s, a - g.gDiamPerfilInf2 / 2.0);
        return;
    case Arranjo::Par:
        circulo(s, c1x(), c1y(), g.gDiamPerfilSup1);
        circulo(s, c1x(), c1y(), g.gDiamPerfilInf1);
        s.setColor(kCor2);
        circulo(s, c2x(), c2y(), g.gDiamPerfilSup2);
        circulo(s, c2x(), c2y(), g.gDiamPerfilInf2);
        return;
    }
}

void sDesenhaDu(DrawingSurface& s)
{
    auto& g = gGeo;
    const auto& d = gDadosDes;
    s.setColor(0xFAA082);
    const double a = g.gDistCentros;
    switch (fArranjo()) {
    case Arranjo::Epiciclo:
        circulo(s, c1x(), c1y(), d.gDiamAuxGeracao2);
        circulo(s, c2x(), -c2y(), g.gDiamAnel1);
        return;
    case Arranjo::CremalheiraImaginaria:
        circulo(s, c1x(), c1y(), d.gDiamAuxGeracao1);
        linha(s, g.gImagAux1 - d.gDiamAuxGeracao2 / 2.0);
        return;
    case Arranjo::ParCremalheira:
        circulo(s, c1x(), c1y(), d.gDiamAuxGeracao1);
        linha(s, a - d.gDiamAuxGeracao2 / 2.0);
        return;
    case Arranjo::Par:
        circulo(s, c1x(), c1y(), d.gDiamAuxGeracao1);
        circulo(s, c2x(), c2y(), d.gDiamAuxGeracao2);
        return;
    }
}

void sDesenhaDv(DrawingSurface& s)
{
    auto& g = gGeo;
    s.setColor(0xB4AA19);
    const double mn = g.gModuloNormal;
    switch (fArranjo()) {
    case Arranjo::Epiciclo:
        // The profile shift moves the reference radius by shift times module: radius 20, shift 0.5
        // and module 2 give 21, passed on as diameter 42.
        circulo(s, c1x(), c1y(), 2 * (g.gRaioRef2 + g.gDesloc2 * mn));
        circulo(s, c2x(), -c2y(), 2 * (std::fabs(g.gRaioRef3) + g.gDesloc2 * mn));
        return;
    case Arranjo::CremalheiraImaginaria:
        // Only this virtual diameter is needed, so it is refreshed here without
        // sDiametrosVirtuais, and the result does not depend on another circle having been drawn
        // first.
        g.gDiamVirtual1 = g.gNumDentesVirtual1 * g.gModuloNormal;
        circulo(s, c1x(), c1y(), 2 * (g.gDesloc1 * mn + g.gDiamVirtual1 / 2.0));
        linha(s, g.gImagAux1 - (g.gDesloc1 * mn + g.gDiamVirtual1 / 2.0));
        return;
    case Arranjo::ParCremalheira:
        linha(s, g.gDistCentros - (g.gRaioRef1 + g.gDesloc1 * mn));
        return;
    case Arranjo::Par:
        circulo(s, c1x(), c1y(), 2 * (g.gRaioRef1 + g.gDesloc1 * mn));
        return;
    }
}

void sDesenhaDw(DrawingSurface& s)
{
    auto& g = gGeo;
    auto& d = gDadosDes;
    const double a = g.gDistCentros;
    // The centre distance is split in the ratio of the teeth. For a distance of 90 with 20 and 40
    // teeth, u = 2 and the diameters are 60 and 120. A negative z2 gives a negative ratio and,
    // with a distance of -40 and teeth 20 and -60, diameters 40 and -120.
    const double u = static_cast<double>(g.gNumDentes2) / g.gNumDentes1;
    g.gDiamPrimitivo1 = static_cast<float>(2 * a / (u + 1));
    g.gDiamPrimitivo2 = static_cast<float>(u * g.gDiamPrimitivo1);
    // Pitch diameter of the outer member in the epicyclic layout: the centre distance plus the
    // pitch radius of wheel 2, doubled.
    d.gDiamCirculoDes = static_cast<float>(g.gDiamPrimitivo2 + 2 * a);
    const double dw1 = g.gDiamPrimitivo1, dw2 = g.gDiamPrimitivo2;
    s.setColor(0x0ABE8C);
    switch (fArranjo()) {
    case Arranjo::Epiciclo:
        circulo(s, c1x(), c1y(), dw2);
        circulo(s, c2x(), -c2y(), d.gDiamCirculoDes);
        return;
    case Arranjo::CremalheiraImaginaria: {
        const double un = static_cast<double>(g.gNumDentesVirtual2) / g.gNumDentesVirtual1;
        const double dwn1 = 2 * g.gImagAux1 / (un + 1);
        circulo(s, c1x(), c1y(), dwn1);
        linha(s, g.gImagAux1 - un * dwn1 / 2);
        return;
    }
    case Arranjo::ParCremalheira:
        circulo(s, c1x(), c1y(), dw1);
        linha(s, a - dw2 / 2);
        return;
    case Arranjo::Par:
        break;
    }
    circulo(s, c1x(), c1y(), dw1);
    circulo(s, c2x(), c2y(), dw2);
    const double an = g.gAnguloPressao, z1 = g.gNumDentes1, z2 = g.gNumDentes2;
    // Working pressure angle from the involute relation. With both pressure angles 20 degrees,
    // shifts adding to 0.5 and 60 teeth in total, the involute value rises from 0.01490 to
    // 0.02097, about 22.3 degrees; shifts adding to zero leave the transverse angle. It is stored
    // for later use by sDesenhaDb.
    const double awt = fInvInversa(fInv(static_cast<double>(g.gAnguloPressaoT)) +
                                   2 * std::tan(an) * (g.gDesloc1 + g.gDesloc2) / (z1 + z2));
    g.gAnguloPressaoOper = static_cast<float>(awt);
    const double rb1 = g.gRaioBase1, rb2 = g.gRaioBase2;
    const double dNk1 = g.gDiamChanfro1, dNk2 = g.gDiamChanfro2;
    // Takes the sign of z2, so the root below turns negative for a negative tooth count, in step
    // with a base radius of the same sign.
    const double sinal = z2 / std::fabs(z2);
    // Distance along the line of action from the pitch point to the chamfer circle. With pitch
    // diameter 60, angle 20 degrees and chamfer diameter 66, the base radius is 28.19 and s1 =
    // 17.16 - 10.26 = 6.89; the end point (-6.48, 32.36) then lies 33 from the centre.
    const double s1 = (std::sqrt(dNk1 * dNk1 - 4 * rb1 * rb1) - 2 * rb1 * std::tan(awt)) * 0.5;
    const double s2 = (sinal * std::sqrt(dNk2 * dNk2 - 4 * rb2 * rb2) - 2 * rb2 * std::tan(awt)) * 0.5;
    const double e1x = -s1 * std::cos(awt), e1y = dw1 / 2 + s1 * std::sin(awt);
    const double e2x = s2 * std::cos(awt), e2y = dw1 / 2 - s2 * std::sin(awt);
    s.setColor(0xBE3214);
    // A chamfer start below the base circle or a zero working angle leaves
    // the path of contact out (the segments are not finite).
    segmento(s, e1x, e1y, 0, dw1 / 2 + s1 / std::sin(awt));
    // Like the segment before it, this one stands at right angles to the path of contact and runs
    // from its end to the vertical axis.
    segmento(s, e2x, e2y, 0, dw1 / 2 - s2 / std::sin(awt));
    segmento(s, e1x, e1y, e2x, e2y);
}

// Returns a reference, so a caller can switch a circle on or off through it as well as read it. Dw
// leaves the switch and shares the final return.
int16_t& fFlagCirculo(Circulo c)
{
    auto& d = gDadosDes;
    switch (c) {
    case Circulo::Db: return d.gMostraDb;
    case Circulo::Dnf: return d.gMostraDnf;
    case Circulo::Dna: return d.gMostraDna;
    case Circulo::De: return d.gMostraDe;
    case Circulo::Du: return d.gMostraDu;
    case Circulo::Dv: return d.gMostraDv;
    case Circulo::Dw: break;
    }
    return d.gMostraDw;
}

// Draws the circle whatever its flag says; the flag is tested only in sDesenhaCirculosLigados.
void sDesenhaCirculo(DrawingSurface& s, Circulo c)
{
    switch (c) {
    case Circulo::Db: sDesenhaDb(s); return;
    case Circulo::Dnf: sDesenhaDnf(s); return;
    case Circulo::Dna: sDesenhaDna(s); return;
    case Circulo::De: sDesenhaDe(s); return;
    case Circulo::Du: sDesenhaDu(s); return;
    case Circulo::Dv: sDesenhaDv(s); return;
    case Circulo::Dw: sDesenhaDw(s); return;
    }
}

void sDesenhaCirculosLigados(DrawingSurface& s)
{
    // Dw comes last, so Db in the same pass uses the working angle as it stood before Dw
    // recomputed it.
    for (Circulo c : {Circulo::Db, Circulo::Dnf, Circulo::Dna, Circulo::De, Circulo::Du, Circulo::Dv, Circulo::Dw})
        if (fFlagCirculo(c) == -1)
            sDesenhaCirculo(s, c);
}

} // namespace zarv
