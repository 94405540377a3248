// Step of the complete geometry of an epicyclic train (sun = wheel 1, planet =
// wheel 2, fixed internal ring): the ring's thickness, diameters and
// measurements, the check of the planet-ring mesh and the clearance of the
// planet tip at the ring root, reducing the planet tip diameter until both hold.
#include <cmath>

#include "core/math/Involute.h"
#include "core/math/MeasuringRanges.h"
#include "core/math/Measurements.h"
#include "core/math/PairGeometrySteps.h"
#include "core/math/ProfileShift.h"
#include "core/math/ThicknessAllowance.h"
#include "core/math/ToothThickness.h"
#include "core/numeric/NumberText.h"
#include "core/platform/Messages.h"
#include "core/state/ProgramState.h"

namespace zarv::geo {


namespace {

// Bound of each reducing loop: far above what a consistent train needs (each
// pass changes a diameter by 0.1 mn).
constexpr int kPassosAnel = 100000;

double inv(double a) { return fInv(a); }

// Root form diameter of the sun with the current usable tip of the planet.
void diamUtilPeSol(const Contexto& c)
{
    auto& g = gGeo;
    const double a = g.gDistCentros, rb1 = g.gRaioBase1, rb2 = g.gRaioBase2, dNa2 = g.gDiamUtilCab2;
    const double alfaWl = fArcCos((c.d1 + c.d2) * std::cos(c.alfaT) / (2 * a));
    const double L = 2 * a * std::sin(alfaWl);
    const double t = L - std::sqrt(dNa2 * dNa2 - 4 * rb2 * rb2);
    g.gDiamUtilPe1 = static_cast<float>(std::sqrt(t * t + 4 * rb1 * rb1));
}

} // namespace

Fim passoAnelEpicicloidal(Contexto& c)
{
    auto& g = gGeo;
    const double mn = g.gModuloNormal, alfaN = c.alfaN, alfaT = c.alfaT, tanAlfaN = std::tan(alfaN);
    const double betaS = g.gAnguloHelice;
    const double zH = g.gNumDentesAnel, xH = g.gDeslocAnel, z2 = g.gNumDentes2;
    const double rb2 = g.gRaioBase2;
    const double passo = 0.1 * mn;

    // 1. Thickness, reference and base diameters of the ring.
    g.gDistCentros = -g.gDistCentros;
    g.gEspessuraTeorica3 = static_cast<float>((math::kPi / 2 - 2 * xH * tanAlfaN) * mn);
    // The ring's own upper allowance (the standard series by its reference
    // diameter), so that its thickness does not depend on whichever dialog
    // looked an allowance up last: a reopened train shows the same digits.
    sAfastamentoSuperior(fSeriePadraoModulo(), std::fabs(zH * mn / std::cos(betaS)));
    g.gEspessura3 = static_cast<float>(gDadosTol.gAfastamentoSup / 1000.0 + g.gEspessuraTeorica3);
    g.gDiamRef3 = static_cast<float>(zH * mn / std::cos(c.beta));
    g.gRaioBase3 = static_cast<float>(g.gDiamRef3 * std::cos(alfaT) / 2);
    const double rb3 = g.gRaioBase3;

    // 2. Ring diameter reached by the planet's usable tip.
    const double alfaW23 = fInvInversa(inv(alfaT) + 2 * (xH + g.gDesloc2) / (zH + z2) * tanAlfaN);
    {
        const double alfaA2 = fArcCos(2 * rb2 / g.gDiamUtilCab2);
        const double alfaX = std::atan(std::tan(alfaW23) + (z2 / zH) * (std::tan(alfaW23) - std::tan(alfaA2)));
        g.gDiamUtil3 = static_cast<float>(num::roundDecimals(2 * rb3 / std::cos(alfaX), 2));
    }

    // 3. Tip diameter of the ring, clear of the planet tip.
    auto folga = [&]() { return -2 * (std::fabs(g.gDistCentros) + g.gDiamCabeca2 / 2.0 + 0.2 * mn); };
    g.gDiamAnel1 = static_cast<float>(num::roundDecimals(2 * mn * (xH - 1.25) + g.gDiamRef3, 2));
    if (g.gDiamAnel1 > folga()) g.gDiamAnel1 = static_cast<float>(folga());

    // 4. Characteristic diameter and the diameter reached by the planet's root form circle.
    g.gDiamAnel2 = static_cast<float>(num::roundDecimals((zH / std::cos(betaS) + 2 + 2 * xH) * mn, 1));
    {
        const double alfaF2 = fArcCos(2 * rb2 / g.gDiamUtilPe2);
        const double alfaY = std::atan(std::tan(alfaW23) + (z2 / zH) * (std::tan(alfaW23) - std::tan(alfaF2)));
        g.gDiamAnel3 = static_cast<float>(num::roundDecimals(2 * rb3 / std::cos(alfaY), 2));
    }
    if (g.gDiamAnel2 > g.gDiamAnel3) g.gDiamAnel2 = g.gDiamAnel3;

    // 5. Planet-ring check: reduce the planet tip until q reaches 1.01.
    double q = 0;
    for (int n = 0; q < 1.01; ++n) {
        if (n > kPassosAnel) return falhaCalculo();
        const double a = g.gDistCentros, da2 = g.gDiamCabeca2, D2 = g.gDiamAnel2;
        const double alfaA2 = fArcCos(2 * rb2 / da2);
        const double alfaA3 = fArcCos(2 * rb3 / D2);
        const double A1 = fArcCos((D2 * D2 + 4 * a * a - da2 * da2) / (4 * D2 * a));
        const double A2 = fArcCos((D2 * D2 - 4 * a * a - da2 * da2) / (4 * std::fabs(a) * da2));
        q = ((inv(alfaA2) - inv(alfaW23)) + A2) / ((std::fabs(zH) / z2) * (A1 - (inv(alfaW23) - inv(alfaA3))));
        if (!std::isfinite(q)) return falhaCalculo();
        if (q < 1.01) {
            g.gDiamCabeca2 = static_cast<float>(g.gDiamCabeca2 - passo);
            g.gDiamUtilCab2 = static_cast<float>(g.gDiamUtilCab2 - passo);
            g.gDiamAnel2 = static_cast<float>(g.gDiamAnel2 - passo);
            g.gDiamAnel3 = static_cast<float>(g.gDiamAnel3 - passo);
        }
    }
    g.gRecobrimentoAnel = static_cast<float>(q);

    // 6. Span and over-ball measurement of the ring.
    double k = 0;
    sDentesAbrangidos(xH, zH, alfaT, k);
    g.gKDentesAnel = num::toInt16(-k);
    // The span of the ring over its k spaces (k counted positive, as the sheet
    // prints it): the base tangent length between the flanks that bound them,
    // that is the span of an external gear over k teeth as wide as the ring's
    // spaces (pi mn - sn at the reference circle). Kept negative, as the
    // ring's diameters are.
    const auto vao = static_cast<float>(3.141592654 * mn - g.gEspessura3);
    g.gDimWk3 = static_cast<float>(-fDimW(vao, zH, g.gKDentesAnel));
    const double cosBb = std::cos(c.betaB);
    g.gNumDentesVirtualM3 = static_cast<float>(zH / (cosBb * cosBb * std::cos(c.beta)));
    double DM = 0;
    sDiamEsfera(xH, zH, DM, c.beta, alfaN);
    g.gDiamEsferaCalc3 = static_cast<float>(DM);
    g.gDimMd3 = static_cast<float>(fDimM(betaS, g.gEspessura3, zH, g.gDiamRef3, DM, "Int"));

    // 7. Contact ratios, ring tip thickness and the clearance of the planet tip.
    g.gDistCentros = std::fabs(g.gDistCentros);
    const double x1 = g.gDesloc1, x2 = g.gDesloc2, z1 = g.gNumDentes1;
    const double rb1 = g.gRaioBase1;
    for (int pass = 0;; ++pass) {
        if (pass > kPassosAnel) return falhaCalculo();
        // 7.1 Sun and planet.
        double alfaWt = fInvInversa(2 * (x1 + x2) * tanAlfaN / (z1 + z2) + inv(alfaT));
        if (alfaWt < 0) alfaWt = 0.001;
        g.gAnguloPressaoOper = static_cast<float>(alfaWt);
        sNumDentesVirtuais(g.gNumDentes1, g.gNumDentes2);
        const double pbt = mn * std::cos(alfaT) * 4 * std::atan(1.0) / std::cos(c.beta);
        const double dNa1 = g.gDiamUtilCab1, dNa2 = g.gDiamUtilCab2;
        const double g1 = (std::sqrt(dNa1 * dNa1 - 4 * rb1 * rb1) - 2 * rb1 * std::tan(alfaWt)) / 2;
        const double g2 = (std::sqrt(dNa2 * dNa2 - 4 * rb2 * rb2) - 2 * rb2 * std::tan(alfaWt)) / 2;
        g.gRecobrimentoPerfil = static_cast<float>((g2 + g1) / pbt);
        // 7.2 Planet and ring.
        double alfaW = fInvInversa(2 * (xH + x2) * tanAlfaN / (zH + z2) + inv(alfaT));
        if (alfaW < 0) alfaW = 0.001;
        g.gAnguloPressaoOper = static_cast<float>(alfaW);
        const double D3 = g.gDiamAnel3;
        const double gg = ((zH / std::fabs(zH)) * std::sqrt(D3 * D3 - 4 * rb3 * rb3) +
                           std::sqrt(dNa2 * dNa2 - 4 * rb2 * rb2) - 2 * (rb2 + rb3) * std::tan(alfaW)) * 0.5;
        g.gRecobrimentoPlanetaAnel = static_cast<float>(gg / (math::kDoisPi / z2 * rb2));
        // 7.3 Ring tip thickness: D1 grows until the tooth is 0.2 mn thick there.
        g.gEspessuraCabeca3 = 0;
        for (int n = 0; g.gEspessuraCabeca3 < 0.2 * mn; ++n) {
            if (n > kPassosAnel) return falhaCalculo();
            g.gEspessuraCabeca3 = static_cast<float>(
                fEspessuraNoDiam(-2 * rb3, -g.gDiamAnel1, g.gEspessura3, -zH, alfaT));
            if (!std::isfinite(g.gEspessuraCabeca3)) return falhaCalculo();
            g.gDiamAnel1 = static_cast<float>(g.gDiamAnel1 + passo);
        }
        // 7.4 Root clearance: the planet tip loses 0.1 mn while the ring tip is inside it.
        bool reduziu = false;
        double L = -folga();
        for (int n = 0; std::fabs(g.gDiamAnel1) < L; ++n) {
            if (n > kPassosAnel) return falhaCalculo();
            reduziu = true;
            L = -folga();
            g.gDiamCabeca2 = static_cast<float>(g.gDiamCabeca2 - passo);
            g.gDiamUtilCab2 = static_cast<float>(g.gDiamUtilCab2 - passo);
        }
        // 7.5 Sun root form diameter and planet tip thickness with the reduced tip.
        diamUtilPeSol(c);
        g.gEspessuraCabeca2 = static_cast<float>(
            fEspessuraNoDiam(2 * rb2, g.gDiamCabeca2, g.gEspessura2, g.gNumDentes2, alfaT));
        if (g.gEspessuraCabeca2 < 0) {
            g.gEspCabecaChanfro2 = g.gEspessuraCabeca2;
            g.gDiamUtilCab2 = g.gDiamCabeca2;
            g.gAngCabeca2 = 0.01f;
        }
        // 7.6 Warning, once per pass that reduced the planet tip.
        if (reduziu && gEstado.gSemAvisos == 0) {
            gEstado.gAvisoPendente = -1;
            platform::msgBox(
                "O diâmetro de cabeça da roda planetária foi alterado para atender uma folga mínima com o pé da "
                "roda fixa.",
                "Zarvell Info", platform::Icon::Information, platform::Buttons::Ok);
        }
        if (!reduziu) break;
    }
    return std::nullopt;
}

} // namespace zarv::geo
