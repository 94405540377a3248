// Steps of the complete geometry of a pinion and a rack cut on a round bar:
// the rack is treated through the virtual (imaginary-plane) spur gears, its
// measurement over a ball is taken from the bar axis, its face width is the
// chord of the bar at the tooth depth, and the working pressure angle and
// contact ratio are those of the virtual gears.
#include <cmath>

#include "core/math/DrawingResiduals.h"
#include "core/math/Involute.h"
#include "core/math/MeasuringRanges.h"
#include "core/math/Measurements.h"
#include "core/math/PairDiameters.h"
#include "core/math/PairGeometrySteps.h"
#include "core/math/FilletJunction.h"
#include "core/math/RootFillet.h"
#include "core/math/Solvers.h"
#include "core/state/ProgramState.h"
#include "core/math/ToothThickness.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"

namespace zarv::geo {


namespace {

constexpr int kPassosEsfera = 100000;  // bound of the ball loop (0.25 mm per step)

// Height of the rack reference line over the bar axis.
double alturaCremalheira()
{
    const auto& g = gGeo;
    // The first term is the difference between the virtual and the real reference radius of the
    // pinion and vanishes for a zero helix angle. gImagAux2 must already hold the value
    // passoEsferaCremalheira writes; passoLarguraCremalheira relies on it as well.
    return (g.gNumDentesVirtual1 - g.gNumDentes1 / std::cos(g.gAnguloHelice)) * g.gModuloNormal / 2 + g.gImagAux2;
}

} // namespace

Fim passoEsferaCremalheira(Contexto& c)
{
    auto& g = gGeo;
    const double mn = g.gModuloNormal, zn1 = g.gNumDentesVirtual1, zn2 = g.gNumDentesVirtual2;
    const double aI = g.gImagAux1;
    // The virtual centre distance is divided in the ratio of the virtual tooth numbers, so dw1 +
    // dw2 = 2 aI. Example: zn1 = 20, zn2 = 180, aI = 100 gives 20 and 180.
    const double dw1 = 2 * aI / (zn2 / zn1 + 1), dw2 = (zn2 / zn1) * dw1;
    gGeo.gDiamPrimitivo1 = static_cast<float>(dw1);
    gGeo.gDiamPrimitivo2 = static_cast<float>(dw2);
    const double dn2 = zn2 * mn;
    g.gDiamRefAux2 = static_cast<float>(g.gNumDentes2 * mn / std::cos(g.gAnguloHelice2));
    g.gDiamCabecaVirtual2 = static_cast<float>(dn2 + g.gDiamCabeca2 - g.gDiamRefAux2);
    g.gImagAux2 = static_cast<float>(g.gDistCentrosRack - zn1 * mn / 2 - (dw2 / 2 - zn2 * mn / 2) +
                                     g.gDiamCabecaVirtual2 / 2.0 - zn2 * mn / 2);

    sDiamEsfera(g.gDesloc2, g.gNumDentes2, c.DM, c.beta, c.alfaN);
    g.gDiamEsferaCalc = static_cast<float>(c.DM);
    // The loop adds 0.25 before it tests, so taking one step off first makes the calculated
    // diameter itself the first candidate: 4.1 is tried as 4.1, then 4.35, 4.6 and so on.
    // gDiamEsferaCalc keeps the value from before this search.
    c.DM = c.DM - 0.25;
    const double e = ((mn * math::kPi - g.gEspessura2) / 2) / std::tan(c.alfaN);
    const double raioBarra = g.gDiamCremalheira / 2.0;
    c.y = alturaCremalheira();
    for (int passo = 0;; ++passo) {
        c.DM = num::roundDecimals(c.DM + 0.25, 3);
        const double cc = (c.DM / 2) / std::sin(c.alfaN);
        // DM/2 + cc is the distance from the apex of the space's flanks to the top of the ball,
        // and e the depth of that apex below the line where the space is pi mn - sn2 wide. Since
        // c.y + raioBarra stands on both sides of the exit test, the ball is large enough once
        // DM/2 + cc exceeds e + gKaDif2.
        g.gDimMd2 = static_cast<float>(c.DM / 2 + cc - e - gPerfilRef.gKaDif2 + c.y + raioBarra);
        // This test has to come before the comparison: a NaN would make it false on each pass and
        // run the loop to its bound, while an infinite value would pass as a ball found.
        if (!std::isfinite(g.gDimMd2) || passo > kPassosEsfera) return falhaCalculo();
        if (raioBarra + c.y < g.gDimMd2) break;
    }
    g.gDimM2 = static_cast<float>(c.DM);
    const double Md = fDimM(g.gAnguloHelice2, g.gEspessura2, 2000, c.d2, c.DM, "Ext");
    // Replaces the value the search left in gDimMd2, which served to choose the ball. The tip
    // height gDiamCabeca2/2 - gRaioRef2 is taken off because alturaCremalheira carries a tip
    // height through gImagAux2.
    g.gDimMd2 = static_cast<float>((Md - c.d2) / 2 + c.y - g.gDiamCabeca2 / 2.0 + g.gRaioRef2 + raioBarra);
    return std::nullopt;
}

Fim passoChanfroCremalheira(Contexto& c)
{
    auto& g = gGeo;
    auto& p = gPerfilRef;
    const double mn = g.gModuloNormal, alfaN = c.alfaN;
    const double dn1 = g.gNumDentesVirtual1 * mn, dn2 = g.gNumDentesVirtual2 * mn;
    g.gDiamVirtual1 = static_cast<float>(dn1);
    g.gDiamVirtual2 = static_cast<float>(dn2);
    g.gDiamRefAux1 = static_cast<float>(g.gNumDentes1 * mn / std::cos(g.gAnguloHelice));
    g.gDiamRefAux2 = static_cast<float>(g.gNumDentes2 * mn / std::cos(g.gAnguloHelice2));
    const double d1l = g.gDiamRefAux1, d2l = g.gDiamRefAux2;
    // Each virtual diameter is the real one moved by dn - dl, which keeps the tooth heights.
    // Example: z = 20, mn = 2, beta = 20 degrees gives dl = 42.567 and dn = 48.206, so a tip of
    // 46.567 becomes 52.206.
    g.gDiamCabecaVirtual1 = static_cast<float>(g.gDiamCabeca1 + dn1 - d1l);
    g.gDiamCabecaVirtual2 = static_cast<float>(dn2 + g.gDiamCabeca2 - d2l);
    g.gDiamPeVirtual1 = static_cast<float>(g.gDiamPe1 + dn1 - d1l);
    g.gDiamPeVirtual2 = static_cast<float>(dn2 + g.gDiamPe2 - d2l);
    // Root depth less the tool tip radius. It is formed before the junction calls below, which
    // take it as input.
    g.gAlturaCentroRaio1 = static_cast<float>((dn1 - g.gDiamPeVirtual1) / 2 - p.gRaioCrista1);
    g.gAlturaCentroRaio2 = static_cast<float>((dn2 - g.gDiamPeVirtual2) / 2 - p.gRaioCrista2);

    struct Roda { float sn; double dn; double dl; float dNa; float dan; float ang; float* espChanfro; };
    const Roda rodas[2] = {
        {g.gEspessura1, dn1, d1l, g.gDiamUtilCab1, g.gDiamCabecaVirtual1, g.gAngCabeca1, &g.gEspCabecaChanfro1},
        {g.gEspessura2, dn2, d2l, g.gDiamUtilCab2, g.gDiamCabecaVirtual2, g.gAngCabeca2, &g.gEspCabecaChanfro2}};
    for (const auto& r : rodas) {
        const double dNan = r.dNa + r.dn - r.dl;  // usable tip in the virtual gear
        // Half the tooth's angle at the usable tip: sn/dn is the half angle at the reference
        // circle, and the involute difference carries it out to dNan.
        gAux.gResiduoGeometria = r.sn / r.dn + fInv(alfaN) - fInv(fArcCos(r.dn * std::cos(alfaN) / dNan));
        double psi = 0;
        sResolveAGM(psi, dNan, r.dan, r.sn, r.dn, r.ang, gAux.gResiduoGeometria);
        *r.espChanfro = static_cast<float>(r.dan * psi);
        // The exit is returned directly because falhaCalculo would show a second message. The
        // chamfer thickness of this wheel has already been written by then.
        if (gEstado.gErroCalculo == -1) return SaidaGeometria::FalhaCalculo;  // the solver showed its message
    }

    auto& d = gDadosDes;
    const auto j1 = sIteraPontoPerfil(d.gAnguloTrocoide1, d.gDiamAuxGeracao1, g.gEspessura1, p.gAuxKa1, g.gRaioRef1,
                      g.gAlturaCentroRaio1, g.gNumDentes1, g.gDiamPe1 / 2, p.gRaioCrista1, g.gDiamCabeca1 / 2,
                      p.gRaioCristaFerr1, g.gAnguloPressao);
    g.gImagAux6 = d.gDiamAuxGeracao1;
    const auto j2 = sIteraPontoPerfil(d.gAnguloTrocoide2, d.gDiamAuxGeracao2, g.gEspessura2, p.gAuxKa2, g.gRaioRef2,
                      g.gAlturaCentroRaio2, g.gNumDentes2, g.gDiamPe2 / 2, p.gRaioCrista2, g.gDiamCabeca2 / 2,
                      p.gRaioCristaFerr2, g.gAnguloPressao);
    g.gImagAux7 = d.gDiamAuxGeracao2;
    // Both junctions are worked and their diameters copied to gImagAux6 and gImagAux7 before this
    // test, so the records change even when the run ends here.
    if (!j1.convergiu || !j2.convergiu) return falhaCalculo();
    return std::nullopt;
}

void passoEspessuraCabecaCremalheira(Contexto& c)
{
    auto& g = gGeo;
    // Wheel 2 has its own helix angle, so its transverse pressure angle is formed here from
    // gAnguloHelice2 and not taken from the run's c.alfaT.
    g.gEspessuraCabeca2 = static_cast<float>(fEspessuraNoDiam(2 * g.gRaioBase2, g.gDiamCabeca2, g.gEspessura2,
                                                              g.gNumDentes2,
                                                              fAngTransversal(c.alfaN, g.gAnguloHelice2)));
}

Fim passoLarguraCremalheira(Contexto& c)
{
    auto& g = gGeo;
    const double mn = g.gModuloNormal;
    c.y = alturaCremalheira();
    const double raioBarra = g.gDiamCremalheira / 2.0;
    const double t = c.y - (g.gDiamCabeca2 / 2.0 - g.gRaioRef2);
    // Square of half the chord at height t over the bar axis. Example: radius 15 and t = 9 leave
    // 225 - 81 = 144, so the face width is 24. The negated comparison below also sends a NaN to
    // the error path.
    const double corda = raioBarra * raioBarra - t * t;
    // A bar too thin for the tooth depth has no chord: no face width.
    if (!(corda >= 0)) return falhaCalculo();
    const double b = 2 * std::sqrt(corda);
    g.gLarguraDentado = static_cast<float>(b);
    g.gRecobrimentoAux1 = static_cast<float>(b * std::sin(c.beta) / (mn * math::kPi / std::cos(c.beta)));
    g.gRecobrimentoAux2 =
        static_cast<float>(b * std::sin(g.gAnguloHelice2) / (mn * math::kPi / std::cos(g.gAnguloHelice2)));
    return std::nullopt;
}

Fim passoDiamUtilPeCremalheira(Contexto& c)
{
    auto& g = gGeo;
    math::ParVirtual v;
    if (!math::parVirtual(c.alfaN, v)) return falhaCalculo();
    const double ra1 = (g.gDiamUtilCab1 + v.dn1 - 2 * g.gRaioRef1) / 2;
    // gg is the roll length at the pinion's usable tip; what remains of v.L/2 is the roll length
    // at the rack's root form point, and with the base radius it gives the radius there. Example:
    // ra1 = 17 and base radius 15 give gg = 8; v.L/2 = 20 leaves 12, which with a base radius of
    // 35 gives 37. The last two terms carry the diameter back from the virtual to the real wheel.
    const double gg = std::sqrt(ra1 * ra1 - (v.db1 / 2) * (v.db1 / 2));
    const double t = v.L / 2 - gg;
    g.gDiamUtilPe2 = static_cast<float>(2 * std::sqrt(t * t + (v.db2 / 2) * (v.db2 / 2)) - v.dn2 + v.d2l);
    return std::nullopt;
}

double alturaCentroCremalheira()
{
    auto& g = gGeo;
    // Side effect: gRaioRefAtual is left holding the virtual reference radius of wheel 2. The
    // result follows the formula of gAlturaCentroRaio2 but reads gRaioCrista2 as it stands at this
    // call.
    g.gRaioRefAtual = static_cast<float>(g.gNumDentesVirtual2 * g.gModuloNormal / 2);
    const double dfv = 2 * g.gRaioRefAtual + g.gDiamPe2 - g.gNumDentes2 * g.gModuloNormal / std::cos(g.gAnguloHelice2);
    return g.gRaioRefAtual - dfv / 2 - gPerfilRef.gRaioCrista2;
}

Fim passoRecobrimentoCremalheira(Contexto& c, double dNk1, double dNk2)
{
    auto& g = gGeo;
    const double mn = g.gModuloNormal, alfaN = c.alfaN, betaS = g.gAnguloHelice, beta2 = g.gAnguloHelice2;
    const double z1 = g.gNumDentes1, z2 = g.gNumDentes2;
    const double zn1 = g.gNumDentesVirtual1, zn2 = g.gNumDentesVirtual2;
    const double termo = 2 * (g.gDesloc1 + g.gDesloc2) * std::tan(alfaN);
    const double alfaT1 = fAngTransversal(alfaN, betaS);
    // The two wheels can have different helix angles, so each gets its own transverse and working
    // angle and contributes its own part of the centre distance. With no profile shift termo is 0,
    // the working angles equal the transverse ones and the distance is the sum of the reference
    // radii.
    const double alfaW1 = fInvInversa(termo / (z1 + z2) + fInv(alfaT1));
    const double alfaT2 = fAngTransversal(alfaN, beta2);
    const double alfaW2 = fInvInversa(termo / (z1 + z2) + fInv(alfaT2));
    g.gDistCentrosCalc = static_cast<float>(
        (z2 * std::cos(alfaT2) / std::cos(beta2) / std::cos(alfaW2) +
         z1 * std::cos(alfaT1) / std::cos(betaS) / std::cos(alfaW1)) * mn / 2);
    g.gDiamChanfroVirtual1 = static_cast<float>(zn1 * mn + dNk1 - mn * z1 / std::cos(betaS));
    g.gDiamChanfroVirtual2 = static_cast<float>(zn2 * mn + dNk2 - mn * z2 / std::cos(beta2));
    // The virtual gears are spur gears, so the normal pressure angle and the virtual tooth numbers
    // take the place of the transverse angle and z.
    const double alfaWv = fInvInversa(termo / (zn1 + zn2) + fInv(alfaN));
    g.gAnguloPressaoOper = static_cast<float>(alfaWv);
    const double db2 = zn2 * mn * std::cos(alfaN), db1 = zn1 * mn * std::cos(alfaN);
    const double dNkv2 = g.gDiamChanfroVirtual2, dNkv1 = g.gDiamChanfroVirtual1;
    // Part of the path of contact beyond the pitch point on the side of wheel 2; g1 is its
    // counterpart for the pinion. A chamfer start diameter inside the base circle makes the root a
    // NaN.
    const double g2 = (std::sqrt(dNkv2 * dNkv2 - db2 * db2) - db2 * std::tan(alfaWv)) / 2;
    const double pb = mn * std::cos(alfaN) * 4 * std::atan(1.0);
    const double g1 = (std::sqrt(dNkv1 * dNkv1 - db1 * db1) - db1 * std::tan(alfaWv)) / 2;
    // Tested before eps so that incompatible tip dimensions end the run with their own exit
    // instead of the general calculation failure.
    if (auto fim = testeDimensoesCristas()) return fim;
    const double eps = (g2 + g1) / pb;
    // Checked before the write, so gRecobrimentoPerfil keeps its former value on failure. Example:
    // mn = 2 at 20 degrees has pb = 5.904, and g1 + g2 = 9.446 gives a contact ratio of 1.6.
    if (!std::isfinite(eps)) return falhaCalculo();
    g.gRecobrimentoPerfil = static_cast<float>(eps);
    return std::nullopt;
}

} // namespace zarv::geo
