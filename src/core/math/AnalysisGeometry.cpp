// Steps of the complete geometry that run only in the geometric analysis: the
// chosen option for the data box, the tool tip radius, usable tip diameters
// and tip diameter from the measurements, the tip thicknesses with chamfer,
// and the check of the root dimension of wheel 2.
#include <cmath>

#include "core/math/AngleTexts.h"
#include "core/math/DrawingResiduals.h"
#include "core/math/Involute.h"
#include "core/math/PairGeometrySteps.h"
#include "core/math/RegulaFalsi.h"
#include "core/math/Solvers.h"
#include "core/math/TipMeasurements.h"
#include "core/math/ToothThickness.h"
#include "core/numeric/NumberText.h"
#include "core/platform/Messages.h"
#include "core/state/ProgramState.h"

namespace zarv::geo {


namespace {

double cubo(double v) { return v * v * v; }

// The first n characters of a UTF-8 text (the degree sign is one character).
std::string primeirosCaracteres(const std::string& texto, std::size_t n)
{
    std::size_t i = 0;
    for (std::size_t contados = 0; i < texto.size(); ++i) {
        const bool continuacao = (static_cast<unsigned char>(texto[i]) & 0xC0) == 0x80;
        if (!continuacao && contados++ == n) break;
    }
    return texto.substr(0, i);
}

// Tool tip radius of a wheel: 0.2 mn, or with the full-root-radius option the
// largest radius that fits the space at the root.
double raioCristaAGM(double r, double df, double sn, double alfaN)
{
    const double mn = gGeo.gModuloNormal;
    if (linhaIgual(gPastas.gSetupAGM[6], 0)) return 0.2 * mn;
    return num::roundDecimals(
        fTrunca3(((mn * math::kPi - sn) - (2 * r - df) * std::tan(alfaN)) / 2 / std::tan((math::kPi / 2 - alfaN) / 2)), 3);
}

} // namespace

void passoMostraOpcaoAGM(Contexto& c)
{
    auto& g = gGeo;
    if (g.gTextoAnguloAGM.empty())
        g.gTextoAnguloAGM = primeirosCaracteres(fRadParaGMS(num::generalText(g.gAnguloPressao)), 6);
    OpcaoSelecionadaAGM o;
    const bool passoDiametral = g.gSistemaAGM == 1;
    o.legendaModulo = passoDiametral ? "D Pitch normal" : "Módulo normal";
    o.valores[0] = num::formatMask(passoDiametral ? 25.4 / g.gModuloNormal : g.gModuloNormal, "#0.000");
    o.valores[1] = num::formatMask(g.gDesloc1, "0.000");
    o.valores[3] = num::formatMask(g.gEspessura1, "#0.000");
    o.valores[5] = g.gTextoAnguloAGM + "00\"";
    o.valores[6] = fRadParaGMS(num::generalText(g.gAnguloHeliceAGM));
    if (gOpcoes.gOpcaoAGM != 0) {
        o.valores[2] = num::formatMask(g.gDesloc2, "0.000");
        o.valores[4] = num::formatMask(g.gEspessura2, "#0.000");
    } else {
        o.valores[2] = "---";
        o.valores[4] = "---";
    }
    c.resultado.opcaoAGM = o;
}

Fim passoCabecaMedidaAGM(Contexto& c)
{
    auto& g = gGeo;
    const double mn = g.gModuloNormal, alfaN = c.alfaN, z1 = g.gNumDentes1;
    const double r1 = g.gRaioRef1, rb1 = g.gRaioBase1, alfaT = g.gAnguloPressaoT;
    const double sa1 = g.gEspCab1;

    // 2.1 Tool tip radius of wheel 1.
    gPerfilRef.gRaioCrista1 = static_cast<float>(raioCristaAGM(r1, g.gDiamPe1, g.gEspessura1, alfaN));
    gDadosProjeto[154] = num::generalText(gPerfilRef.gRaioCrista1);

    // 2.2 Tip thickness and whether the measured tip land shows a chamfer.
    const double da1 = g.gDiamCabeca1;
    g.gEspessuraCabeca1 = static_cast<float>(fEspessuraNoDiam(2 * rb1, da1, g.gEspessura1, z1, alfaT));
    const double sna1 = g.gEspessuraCabeca1;
    g.gDiamUtilCab1 = da1 * std::sin(sna1 / da1) <= sa1 ? static_cast<float>(da1) : 0.0f;

    // 2.3 Tip angle in whole degrees.
    g.gAngCabeca1 = static_cast<float>(num::roundHalfEven((math::kPi / 4 + fArcCos(2 * rb1 / da1) / 2 - sna1 / da1) * 180 / math::kPi));

    // 2.4 Usable tip radius where the chamfer line meets the flank.
    if (g.gDiamUtilCab1 != g.gDiamCabeca1) {
        const double gama = g.gAngCabeca1 * math::kPi / 180;
        float x = 0;
        const auto saida = math::regulaFalsiIllinois(
            x, da1 / 2 - mn, da1 / 2,
            [&](double v) { return fResiduoAGM2(g.gEspessura1, sa1, da1, gama, v, alfaN); },
            {0.000001, math::kSolveStepBound});
        if (!saida.converged()) return falhaCalculo();
        g.gDiamUtilCab1 = static_cast<float>(fMinimo(2.0 * x, da1));
    }
    gDadosProjeto[53] = num::generalText(g.gDiamUtilCab1);

    // 2.5 Tip diameter from the dimension over the tips (odd teeth: over a tip land and a tip).
    const double Dc = g.gDimCristas;
    if (fParteFrac(z1 / 2) == 0) {
        g.gDiamCabeca1 = static_cast<float>(Dc);
    } else {
        const double betaA = g.gAnguloHeliceAGM;
        const double betaX = std::atan(std::tan(betaA) * Dc / (z1 * mn / std::cos(betaA)));
        const double meio = math::kPi / (2 * z1);
        const double cc = (Dc - (sa1 / std::cos(betaX)) * std::sin(meio)) / 2 / std::cos(meio);
        g.gDiamCabeca1 = static_cast<float>(2 * std::sqrt((sa1 / std::cos(betaX) / 2) * (sa1 / 2) + cc * cc));
    }

    // One wheel: its virtual number of teeth, which the pair's fillet step
    // (12, not run for one wheel) works out from the same helix. The tool's
    // generation view rolls the wheel on its virtual reference circle.
    if (gOpcoes.gOpcaoAGM == 0)
        g.gNumDentesVirtual1 = static_cast<float>(z1 / cubo(std::cos(c.beta)));

    // 2.6 Usable tip diameter of wheel 2 from its measured tip land.
    if (gOpcoes.gOpcaoAGM != 0) {
        const double da2 = g.gDiamCabeca2, sa2 = g.gEspCab2;
        double dNa2 = da2 - (da2 * std::sin(g.gEspessuraCabeca2 / da2) - sa2);
        if (std::fabs(da2 - dNa2) < 0.005) dNa2 = da2;
        g.gDiamUtilCab2 = static_cast<float>(dNa2);
        g.gNumDentesVirtual2 = static_cast<float>(g.gNumDentes2 / cubo(std::cos(g.gAnguloHeliceAGM)));
        double dn = 0, psiC = 0, alfaC = 0, alfaNan = 0;
        sCalculaRaiz(alfaN, dn, g.gNumDentesVirtual2, 2.0 * g.gRaioRef2, g.gEspessura2, psiC, alfaC, g.gAngCabeca2,
                     g.gDiamUtilCab2, da2, sa2, alfaNan);
        g.gAngCabeca2 = static_cast<float>(num::roundHalfEven(g.gAngCabeca2 * 180 / math::kPi) * math::kPi / 180);
        double x = 0;
        const auto saida = sResolveDimRaizes(alfaN, g.gAnguloHeliceAGM, g.gEspessura2, g.gNumDentes2, g.gRaioBase2,
                                             g.gAngCabeca2, da2, sa2, x);
        if (!saida.converged()) return falhaCalculo();
        g.gDiamUtilCab2 = static_cast<float>(2 * x);
        gDadosProjeto[54] = num::generalText(g.gDiamUtilCab2);
    }
    return std::nullopt;
}

Fim passoChanfroAGM(Contexto& c)
{
    auto& g = gGeo;
    g.gEspCabecaChanfro1 = static_cast<float>(fArcSen(g.gEspCab1 / g.gDiamCabeca1) * g.gDiamCabeca1);
    if (gOpcoes.gOpcaoAGM == 0) return std::nullopt;
    g.gEspCabecaChanfro2 = static_cast<float>(fArcSen(g.gEspCab2 / g.gDiamCabeca2) * g.gDiamCabeca2);
    const bool raioPleno = !linhaIgual(gPastas.gSetupAGM[6], 0);
    gPerfilRef.gRaioCrista2 = static_cast<float>(raioCristaAGM(g.gRaioRef2, g.gDiamPe2, g.gEspessura2, c.alfaN));
    if (!raioPleno) return std::nullopt;
    if (gPerfilRef.gRaioCrista2 >= 0) {
        gEstado.gErroGeometria = 0;
        return std::nullopt;
    }
    const double mn = g.gModuloNormal;
    g.gAuxAGM = static_cast<float>(2 * g.gRaioRef2 - (mn * math::kPi - g.gEspessura2) / std::tan(c.alfaN));
    platform::msgBox("A dimensão sobre raízes da roda 2 é muito pequena, embora dentro dos limites.", "Zarvell Info",
                     platform::Icon::Information, platform::Buttons::Ok);
    gEstado.gErroGeometria = -1;
    return SaidaGeometria::RaizesPequenas;
}

} // namespace zarv::geo
