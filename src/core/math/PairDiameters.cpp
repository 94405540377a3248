/*
 * Works out a gear pair's working centre distance, radii and root form diameters, and moves its
 * measures into a plane of virtual spur wheels with z / cos^3(beta) teeth. Inputs and results pass
 * through gGeo, mostly rounded to single precision, so the order of calls matters.
 * sCalculaDiametros reads gDistCentros and gRaioBase1 without computing them. Pinion and rack take
 * their own route through parVirtual, whose solution gives the pinion's root form diameter.
 */
#include "core/math/PairDiameters.h"

#include <cmath>
#include <limits>

#include "core/math/FilletJunction.h"
#include "core/math/Involute.h"
#include "core/math/RootFillet.h"
#include "core/math/Solvers.h"
#include "core/math/TipRoot.h"
#include "core/state/ProgramState.h"

namespace zarv {


namespace {

bool pinhaoCremalheira() { return gModulo == "jdr" && gDadosJogo.gTipoTrem == 6; }

// Gives 1 or -1; zero divides 0 by 0 and gives NaN, so the tooth count passed in must not be 0.
double sinal(double v) { return v / std::fabs(v); }

double cubo(double v) { return v * v * v; }

// Root form diameter of the pinion meshing with the rack, in the virtual plane.
void diamUtilPePinhaoCremalheira()
{
    math::ParVirtual v;
    if (!math::parVirtual(gGeo.gAnguloPressao, v)) {
        math::agmFailed();
        return;
    }
    if (const auto dNf1 = math::fDiamUtilPePinhaoCremalheira())
        gGeo.gDiamUtilPe1 = static_cast<float>(*dNf1);
    else
        gGeo.gDiamUtilPe1 = std::numeric_limits<float>::quiet_NaN();  // no value: the caller's error path
}

} // namespace

namespace math {
double diametroReferencia(double z, double mn, double beta) { return z * mn / std::cos(beta); }

float raioReferencia(double z, double mn, double beta) { return static_cast<float>(diametroReferencia(z, mn, beta) / 2); }

float dentesVirtuais(double z, double beta) { return static_cast<float>(z / cubo(std::cos(beta))); }

std::optional<double> fDiamUtilPePinhaoCremalheira()
{
    const auto& g = gGeo;
    ParVirtual v;
    if (!parVirtual(g.gAnguloPressao, v))
        return std::nullopt;
    // The rack's usable tip is shifted by dn2 - d2', which keeps its height above the reference
    // line, then halved to a radius.
    const double ra2 = (g.gDiamUtilCab2 + v.dn2 - v.d2l) / 2;
    // L is twice the line of action, so T is what remains of it, from the pinion's base tangent
    // point to the contact, after the rack tip's share.
    const double T = v.L / 2 - std::sqrt(ra2 * ra2 - (v.db2 / 2) * (v.db2 / 2));
    const double dNf1 = 2 * std::sqrt((v.db1 / 2) * (v.db1 / 2) + T * T) - v.dn1 + 2 * g.gRaioRef1;
    // Catches the square root of a negative number when the shifted rack tip lies inside the
    // virtual base circle.
    if (!std::isfinite(dNf1))
        return std::nullopt;
    return dNf1;
}

bool parVirtual(double alfaN, ParVirtual& v)
{
    const auto& g = gGeo;
    const double mn = g.gModuloNormal;
    const double zn1 = g.gNumDentesVirtual1, zn2 = g.gNumDentesVirtual2;
    v.dn1 = zn1 * mn;
    v.dn2 = zn2 * mn;
    v.db1 = v.dn1 * std::cos(alfaN);
    v.db2 = v.dn2 * std::cos(alfaN);
    v.d2l = g.gNumDentes2 * mn / std::cos(g.gAnguloHelice2);
    // The thickness sum stands in for the profile shifts: s1 + s2 = pi mn leaves W = inv alpha n,
    // so the working angle equals alfaN.
    const double W = ((g.gEspessura1 + g.gEspessura2) / mn - math::kPi) / (zn1 + zn2) + (std::tan(alfaN) - alfaN);
    constexpr int kPassos = 1000;  // Newton settles in a handful of steps
    // The start lies close to the root: W = 0.0149 (inv 20 degrees) gives about 0.354 rad against
    // 0.349. A negative W makes pow return NaN, which the first check in the loop turns into
    // false.
    double X = 1.35 * std::pow(W, 0.318);
    for (int passo = 0; passo < kPassos; ++passo) {
        if (!std::isfinite(X)) return false;
        const float r = static_cast<float>(fInv(X) - W);
        if (!std::isfinite(r)) return false;
        if (r <= 1e-6f) {
            v.L = std::tan(X) * std::cos(alfaN) * mn * (zn1 + zn2);
            return true;
        }
        // The derivative of tan X - X is tan^2 X, hence the divisor.
        X = X - r / (std::tan(X) * std::tan(X));
    }
    return false;
}
} // namespace math

void sDistCentrosFuncionamento(double beta, double alfaN, double mn)
{
    auto& g = gGeo;
    if (g.gNumDentes2 == 0) g.gNumDentes2 = g.gNumDentes1;
    if (gModulo == "Inv" || gModulo == "Des") g.gDesloc2 = g.gDesloc1;
    const double alfaT = g.gAnguloPressaoT;
    const float somaX2 = 2 * (g.gDesloc1 + g.gDesloc2);  // single precision
    const float somaZ = g.gNumDentes1 + g.gNumDentes2;
    // With x1 + x2 = 0 the working angle stays at alfaT and the two cosines below cancel: 20 and
    // 40 teeth, mn 2, beta 0 give about 60 mm.
    const double invAlfaWt = fInv(alfaT) + somaX2 * std::tan(alfaN) / somaZ;
    const float alfaWt = static_cast<float>(fInvInversa(invAlfaWt));
    g.gDistCentros = static_cast<float>(somaZ * mn / 2 / std::cos(beta) * std::cos(alfaT) / std::cos(alfaWt));
}

void sCalculaDiametros()
{
    auto& g = gGeo;
    const double alfaN = g.gAnguloPressao, beta = g.gAnguloHelice, mn = g.gModuloNormal;
    const double z1 = g.gNumDentes1, z2 = g.gNumDentes2;

    // For "agm" just the transverse angle is renewed, from the AGM helix angle; the radii and
    // diameters in gGeo keep their values.
    if (gModulo == "agm") {
        g.gAnguloPressaoT = static_cast<float>(fAngTransversal(alfaN, g.gAnguloHeliceAGM));
        return;
    }
    g.gAnguloPressaoT = static_cast<float>(fAngTransversal(alfaN, beta));
    const double alfaT = g.gAnguloPressaoT;
    g.gRaioRef1 = math::raioReferencia(z1, mn, beta);
    if (gModulo == "Des") g.gRaioRef2 = g.gRaioRef1;

    const double alfaWt = fInvInversa(fInv(alfaT) + 2 * std::tan(alfaN) * (g.gDesloc1 + g.gDesloc2) / (z1 + z2));

    g.gNumDentesVirtual1 = math::dentesVirtuais(z1, beta);
    g.gNumDentesVirtual2 = math::dentesVirtuais(z2, beta);
    const double zn1 = g.gNumDentesVirtual1, zn2 = g.gNumDentesVirtual2;

    const double alfaWn =
        fInvInversa(fInv(alfaN) + ((g.gEspessura1 + g.gEspessura2) / mn - math::kPi) / (zn1 + zn2));
    // Centre distance of the virtual spur pair meshing without backlash, since alfaWn comes from
    // the actual tooth thicknesses.
    g.gImagAux1 = static_cast<float>((zn1 + zn2) * 0.5 * mn * std::cos(alfaN) / std::cos(alfaWn));

    const bool cremalheira = pinhaoCremalheira();
    double c = 0;
    if (cremalheira) {
        // Must follow the virtual tooth counts set above, which parVirtual reads from gGeo.
        diamUtilPePinhaoCremalheira();
    } else {
        // Twice the distance between the base tangent points; wheel 2's root form diameter below
        // uses it again.
        c = 2 * g.gDistCentros * std::sin(alfaWt);
        g.gRaioBase2 = static_cast<float>(mn * z2 / std::cos(beta) / 2 * std::cos(alfaT));
        const double rb1 = g.gRaioBase1, rb2 = g.gRaioBase2, dNa2 = g.gDiamUtilCab2;
        // Twice the roll length left to wheel 1 at the contact with wheel 2's usable tip. A
        // negative z2 adds the root instead of subtracting it. A usable tip inside the base circle
        // gives NaN, for which passoRoda2 puts the earlier value back.
        const double t = c - sinal(z2) * std::sqrt(dNa2 * dNa2 - 4 * rb2 * rb2);
        g.gDiamUtilPe1 = static_cast<float>(std::sqrt(4 * rb1 * rb1 + t * t));
    }

    // These cases leave with gDiamUtilPe2 and the tip thicknesses untouched. The rack has to leave
    // here, as c is still 0 for it.
    if ((gModulo == "Diametros" && gOpcoes.gOpcaoDiametros == 9) || gModulo == "ccc" || gModulo == "agm" ||
        cremalheira)
        return;

    sEspessuraCabeca(g.gResultadoCabeca1, g.gResultadoCabeca2, g.gAnguloHelice, g.gAnguloPressao);
    // Equal usable tip and tip diameters mean no chamfer, so there is no chamfer start to look
    // for.
    if (g.gDiamUtilCab1 != g.gDiamCabeca1)
        sCalculaDiamUtil(g.gDiamChanfro1, g.gResultadoCabeca1, g.gDesloc1, z1, 2 * g.gRaioRef1, g.gAngCabeca1,
                         g.gDiamCabeca1);

    const double rb1 = g.gRaioBase1, rb2 = g.gRaioBase2, dNa1 = g.gDiamUtilCab1;
    const double t = c - std::sqrt(dNa1 * dNa1 - 4 * rb1 * rb1);
    // The result carries the sign of z2, so a negative tooth count gives a negative diameter.
    g.gDiamUtilPe2 = static_cast<float>(sinal(z2) * std::sqrt(4 * rb2 * rb2 + t * t));
}

// Wheel 2 uses its own helix angle throughout. The tip diameters are rebuilt before their virtual
// counterparts, which depend on them, and the junction search comes last because it takes the
// virtual radii.
bool sGrandezasImaginarias()
{
    auto& g = gGeo;
    auto& p = gPerfilRef;
    auto& d = gDadosDes;
    const double mn = g.gModuloNormal, alfaN = g.gAnguloPressao;
    const double beta = g.gAnguloHelice, beta2 = g.gAnguloHelice2;
    g.gNumDentesVirtual1 = math::dentesVirtuais(g.gNumDentes1, beta);
    g.gNumDentesVirtual2 = math::dentesVirtuais(g.gNumDentes2, beta2);
    const double zn1 = g.gNumDentesVirtual1, zn2 = g.gNumDentesVirtual2;

    const double alfaWn =
        fInvInversa(fInv(alfaN) + ((g.gEspessura1 + g.gEspessura2) / mn - math::kPi) / (zn1 + zn2));
    g.gImagAux1 = static_cast<float>((zn1 + zn2) * 0.5 * mn * std::cos(alfaN) / std::cos(alfaWn));

    g.gDiamVirtual1 = static_cast<float>(mn * zn1);
    g.gDiamVirtual2 = static_cast<float>(mn * zn2);
    g.gDiamRefAux1 = static_cast<float>(mn * g.gNumDentes1 / std::cos(beta));
    g.gDiamRefAux2 = static_cast<float>(mn * g.gNumDentes2 / std::cos(beta2));
    // A diameter moved into the virtual plane: D + dn - d'.
    const double v1 = g.gDiamVirtual1 - g.gDiamRefAux1, v2 = g.gDiamVirtual2 - g.gDiamRefAux2;
    // The shift keeps radial heights: mn 1, 20 teeth and beta 20 degrees give d' = 21.284 and dn =
    // 24.103, so a root diameter of 18.784 becomes 21.603, still 1.25 below the reference circle.
    g.gDiamPeVirtual1 = static_cast<float>(g.gDiamPe1 + v1);
    g.gDiamPeVirtual2 = static_cast<float>(g.gDiamPe2 + v2);
    g.gDiamCabeca1 = static_cast<float>(2 * mn * (g.gDesloc1 + p.gKa1) + mn * g.gNumDentes1 / std::cos(beta));
    g.gDiamCabeca2 = static_cast<float>(2 * mn * (g.gDesloc2 + p.gKa2) + mn * g.gNumDentes2 / std::cos(beta2));
    g.gDiamCabecaVirtual1 = static_cast<float>(g.gDiamCabeca1 + v1);
    g.gDiamCabecaVirtual2 = static_cast<float>(g.gDiamCabeca2 + v2);
    g.gDiamUtilPeVirtual1 = static_cast<float>(g.gDiamUtilPe1 + v1);
    g.gDiamUtilPeVirtual2 = static_cast<float>(g.gDiamUtilPe2 + v2);
    g.gDiamChanfroVirtual1 = static_cast<float>(g.gDiamUtilCab1 + v1);
    g.gDiamChanfroVirtual2 = static_cast<float>(g.gDiamUtilCab2 + v2);
    const double dn1 = g.gDiamVirtual1, dfn1 = g.gDiamPeVirtual1;
    // Depth of the root radius centre below the virtual reference circle: a dedendum of 1.25 with
    // a radius of 0.38 gives 0.87.
    g.gAlturaCentroRaio1 = static_cast<float>((dn1 - dfn1) / 2 - p.gRaioCrista1);
    // Equal to the base diameters of the virtual wheels, dn cos(alpha n).
    g.gLinhaRack1 = static_cast<float>(mn * zn1 * std::cos(alfaN));
    g.gLinhaRack2 = static_cast<float>(mn * zn2 * std::cos(alfaN));
    g.gAlturaPe = static_cast<float>((dn1 - dfn1) / 2);

    const auto j1 = sIteraPontoPerfil(d.gAnguloTrocoide1, g.gImagAux3, g.gEspessura1, p.gAuxKa1, dn1 / 2,
                                      g.gAlturaCentroRaio1, g.gNumDentesVirtual1, dfn1 / 2, p.gRaioCrista1,
                                      g.gDiamCabecaVirtual1 / 2.0, p.gRaioCristaFerr1, g.gAnguloPressao);
    const auto j2 = sIteraPontoPerfil(d.gAnguloTrocoide2, g.gImagAux4, g.gEspessura2, p.gAuxKa2,
                                      g.gDiamVirtual2 / 2.0, g.gAlturaCentroRaio2, g.gNumDentesVirtual2,
                                      g.gDiamPeVirtual2 / 2.0, p.gRaioCrista2, g.gDiamCabecaVirtual2 / 2.0,
                                      p.gRaioCristaFerr2, g.gAnguloPressao);
    // On failure the values already written to gGeo stay there, so the caller must go by the
    // returned flag.
    if (!j1.convergiu || !j2.convergiu) {
        math::agmFailed();
        return false;
    }
    return true;
}

// Flags are -1 for true and 0 for false; a nonzero input of either sign counts as straight.
int16_t fRackInclinado(int16_t dentesRetos) { return dentesRetos == 0 ? int16_t(-1) : int16_t(0); }

float fDeslocamentoCremalheira(float diamPrimitivo1, float anguloHelice, int16_t rackInclinado)
{
    // One turn rolls off the pitch circumference: 50 mm gives 157.08 mm, and inclined teeth at 20
    // degrees reduce it to 147.61 mm.
    double s = static_cast<double>(diamPrimitivo1) * math::kPi;
    if (rackInclinado != 0)
        s *= std::cos(static_cast<double>(anguloHelice));
    return static_cast<float>(s);
}

} // namespace zarv
