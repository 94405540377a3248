#pragma once
// Tip diameter and chamfer angle from measurements taken at the tip of an
// existing gear (geometric analysis). Results are written into the caller's
// variables in their own precision.
#include <cmath>

#include "core/math/Involute.h"
#include "core/state/ProgramState.h"

namespace zarv {

// From the tip land s measured in the normal section and the dimension M over
// the tips: the tip land sT in the transverse section and the tip diameter da.
// With an odd number of teeth the measuring faces rest on two tips that are
// not opposite: M = 2*h*cos(π/(2z)) + sT*sin(π/(2z)).
template <class OutT, class OutDa>
void sDiamPorEspCabeca(double s, double M, double z, double d, OutT& sT, OutDa& da)
{
    const double c = std::cos(math::kPi / (2 * z));
    if (gGeo.gAnguloHelice == 0) {
        sT = static_cast<OutT>(s);
    } else {
        const double betaO = gGeo.gAnguloHeliceOpcaoAGM;
        const double betaA = std::atan(M * std::tan(betaO) / (d * c));  // helix angle at the tip
        sT = static_cast<OutT>(s / std::cos(betaA));
    }
    if (fParteFrac(z / 2) == 0) {
        da = static_cast<OutDa>(M);
        return;
    }
    const double st = static_cast<double>(sT);
    const float h = static_cast<float>((M - st * std::sin(math::kPi / (2 * z))) / (2 * c));
    da = static_cast<OutDa>(2 * std::sqrt(static_cast<double>(h) * h + (st / 2) * (st / 2)));
}

// The tip diameter of a wheel of z teeth from its dimension over tips M and
// its transverse chordal tip thickness s: M for an even z, else the circle
// through the two tip corners the measuring faces rest on.
inline double fDiamCabecaPorCristas(double s, double M, double z)
{
    if (fParteFrac(z / 2) == 0)
        return M;
    const double meio = math::kPi / 2 / z;  // 90 degrees / z
    const double g = (M - s * std::sin(meio)) / 2 / std::cos(meio);
    return 2 * std::sqrt((s / 2) * (s / 2) + g * g);
}

// The root diameter from the dimension over roots M: M for an even z, else
// M / cos(90°/z).
inline double fDiamPePorRaizes(double M, double z)
{
    return fParteFrac(z / 2) == 0 ? M : M / std::cos(math::kPi / 2 / z);
}

// Angle theta of the tip chamfer (rad) of a wheel from the measured tip land
// (chord c), the diameter dNa where the chamfer starts and the tip diameter
// da, in the virtual spur gear of the normal section (zn teeth). Also sets
// dn, psiC, alphaC and alphaNan.
template <class OutDn, class OutPsiC, class OutAlphaC, class OutTheta, class OutAlphaNan>
void sCalculaRaiz(double alfaN, OutDn& dn, double zn, double d, double sn, OutPsiC& psiC, OutAlphaC& alfaC,
                  OutTheta& theta, double dNa, double da, double c, OutAlphaNan& alfaNan)
{
    dn = static_cast<OutDn>(zn * static_cast<double>(gGeo.gModuloNormal));
    const double dnv = static_cast<double>(dn);
    const float dNan = static_cast<float>(dnv + dNa - d);  // chamfer start moved to the virtual gear
    const float dan = static_cast<float>(dnv + da - d);    // tip moved to the virtual gear
    alfaNan = static_cast<OutAlphaNan>(fArcCos(dnv * std::cos(alfaN) / dNan));
    const float sa = static_cast<float>(dan * fArcSen(c / dan));  // chord as an arc on the tip circle
    const double phi = sa / static_cast<double>(dan);
    const double psiN = sn / dnv + fInv(alfaN) - fInv(static_cast<double>(alfaNan));
    const float delta = static_cast<float>(psiN - phi);
    const double eps = std::atan((static_cast<double>(dNan) / 2) * std::sin(delta) /
                                 (static_cast<double>(dan) / 2 - (static_cast<double>(dNan) / 2) * std::cos(delta)));
    theta = static_cast<OutTheta>(eps - phi);
    psiC = static_cast<OutPsiC>(static_cast<double>(theta) + psiN);
    alfaC = static_cast<OutAlphaC>(fArcCos((static_cast<double>(dNan) / dnv) * std::cos(static_cast<double>(psiC))));
}

} // namespace zarv
