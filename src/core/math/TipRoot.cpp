#include "core/math/TipRoot.h"

#include <cmath>

#include "core/math/Involute.h"
#include "core/math/PairDiameters.h"
#include "core/math/RootFillet.h"
#include "core/math/ToothThickness.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "core/math/ThicknessAllowance.h"

namespace zarv {


namespace {

bool pinhaoCremalheira() { return gModulo == "jdr" && gDadosJogo.gTipoTrem == 6; }

// Tip angle in whole degrees: pi/4 + alpha a/2 - sa/da, to 3 decimals, in degrees.
float anguloCabeca(double sa, double rb, double da)
{
    const double alfaA = fArcCos(2 * rb / da);
    const double rad = num::roundDecimals(math::kPi / 4 + alfaA / 2 - sa / da, 3);
    return static_cast<float>(num::roundHalfEven(rad * 180 / math::kPi));
}

// Default chamfer size from the tip thickness and the tip angle (degrees);
// a size that rounds to 0 becomes 0.00001 with the tip angle 0.00001.
void chanfroPadrao(float espessura, float& angulo, float& c)
{
    c = static_cast<float>(num::roundDecimals(espessura / std::cos(angulo * math::kPi / 180), 1) / 6.666666);
    if (c == 0) {
        c = 0.00001f;
        angulo = 0.00001f;
    }
}

} // namespace

void sEspessuraCabeca(float& c1, float& c2, double beta, double alfaN)
{
    auto& g = gGeo;
    g.gAnguloPressaoT = static_cast<float>(fAngTransversal(alfaN, beta));
    const double alfaT = g.gAnguloPressaoT;

    const double sa1 = fEspessuraNoDiam(2 * g.gRaioBase1, g.gDiamCabeca1, g.gEspessura1, g.gNumDentes1, alfaT);
    g.gAngCabeca1 = anguloCabeca(sa1, g.gRaioBase1, g.gDiamCabeca1);

    const bool roda2 = gModulo != "Des" && (gModulo != "agm" || gOpcoes.gOpcaoAGM != 0);
    if (roda2) {
        const double sa2 = fEspessuraNoDiam(2 * g.gRaioBase2, g.gDiamCabeca2, g.gEspessura2, g.gNumDentes2, alfaT);
        g.gAngCabeca2 = anguloCabeca(fMaximo(sa2, 0.0), g.gRaioBase2, g.gDiamCabeca2);
    }

    if (gModulo == "agm") return;
    g.gEspessuraCabeca1 = static_cast<float>(fMaximo(sa1, 0.0));
    chanfroPadrao(g.gEspessuraCabeca1, g.gAngCabeca1, c1);

    if (gModulo == "Des") return;
    const double alfaT2 = pinhaoCremalheira() ? fAngTransversal(alfaN, g.gAnguloHelice2) : alfaT;
    const double sa2 = fEspessuraNoDiam(2 * g.gRaioBase2, g.gDiamCabeca2, g.gEspessura2, g.gNumDentes2, alfaT2);
    g.gEspessuraCabeca2 = static_cast<float>(fMaximo(sa2, 0.0));
    chanfroPadrao(g.gEspessuraCabeca2, g.gAngCabeca2, c2);
}

void sRaioCristaMax(double s, double /*x*/, double d, double df, double /*zn*/, double /*dNf*/, float& rhoMax,
                    double q)
{
    gAux.gLimiteCalc1 = 0;
    if (gModulo != "DistCen" && gModulo != "agm" && gModulo != "DeslPerfil") sCalculaDiametros();
    const double mn = gGeo.gModuloNormal, alfaN = gGeo.gAnguloPressao;
    // Distance from the tool's tip line to where its flanks would meet, turned
    // into the radius of the circle touching both flanks and the tip line.
    const double h = (math::kPi * mn - s + 2 * q / std::cos(alfaN)) / (2 * std::tan(alfaN)) - (d - df) / 2;
    rhoMax = static_cast<float>(h / (1 / std::sin(alfaN) - 1));
}

void sCalculaDiamPe(double d, double z, double rho, double sn, double daMate)
{
    const auto& g = gGeo;
    const bool cremalheira = z == 2000;
    const double alfa = cremalheira ? g.gAnguloPressao : g.gAnguloPressaoT;
    const double beta = cremalheira ? g.gAnguloHelice2 : g.gAnguloHelice;
    const double mn = g.gModuloNormal;
    sAfastamentoSuperior(0, mn * z / std::cos(beta));
    gAux.gLimiteCalc1 = static_cast<float>(
        d - 2 * (rho + (math::kPi * mn - sn) / (2 * std::tan(alfa) * std::cos(beta)) -
                 rho / (std::cos(beta) * std::sin(alfa))));
    // The root leaving no clearance to the mate's tip, at the pair's centre
    // distance: the virtual one (gImagAux1) is what the calculation of the
    // pass before left (none in a fresh program or on opening), so a wheel of
    // 2000 teeth took other limits after going back to a step than forward.
    // The rack of the rack and pinion reads only the cut above.
    const double a = g.gDistCentros;
    gAux.gLimiteCalc2 = static_cast<float>(fMaximo(2 * a - daMate, static_cast<double>(gAux.gLimiteCalc1)));
}

void sSobremetalPadrao()
{
    auto& p = gPerfilRef;
    const float m = gGeo.gModuloNormal;
    double sugestao;
    if (m <= 1.9f)
        sugestao = (0.04 * m + 0.015) / 4;
    else if (m <= 3)
        sugestao = 0.03;
    else if (m <= 5.5f)
        sugestao = 0.036;
    else if (m <= 8.5f)
        sugestao = 0.046;
    else
        sugestao = 0.06;
    p.gAuxSobremetal2 = static_cast<float>(sugestao);
    if (gModulo != "Inv") p.gValorSobremetal = static_cast<float>(0.0212 * std::pow(m, 0.56));
    p.gFlagSobremetal = 0;
    p.gAuxSobremetal1 = p.gValorSobremetal;
}

FolgasPe fFolgasPe()
{
    const auto& g = gGeo;
    const auto& a = gDadosAjuste;
    const auto& t = gDadosTol;
    const double aL = pinhaoCremalheira() ? g.gDistCentrosCalc : g.gDistCentros;
    const double A = a.gAfastDistCentros;
    auto r2 = [](double v) { return static_cast<float>(num::roundDecimals(v, 2)); };
    FolgasPe f;
    f.max1 = r2(2 * A + aL - (g.gDiamPe1 - t.gAjusteResult1) / 2 - (g.gDiamCabeca2 - t.gTolDiamCabeca2) / 2);
    f.min1 = r2(aL - g.gDiamPe1 / 2.0 - g.gDiamCabeca2 / 2.0);
    f.max2 = r2(2 * A + aL - (g.gDiamPe2 - t.gAjusteResult2) / 2 - (g.gDiamCabeca1 - t.gTolDiamCabeca1) / 2);
    f.min2 = r2(aL - g.gDiamPe2 / 2.0 - g.gDiamCabeca1 / 2.0);
    return f;
}

void sCalculaFolgas()
{
    const FolgasPe f = fFolgasPe();
    auto& a = gDadosAjuste;
    a.gPadraoLimite1 = f.max1;
    a.gPadraoLimite2 = f.min1;
    a.gPadraoLimite3 = f.max2;
    a.gPadraoLimite4 = f.min2;
}

} // namespace zarv
