#include "core/drawing/ProfileGeneration.h"

#include <cmath>
#include <string>

#include "core/drawing/ProfileExchangeFiles.h"
#include "core/drawing/ToothDrawing.h"
#include "core/math/FilletJunction.h"
#include "core/math/Involute.h"
#include "core/math/PairDiameters.h"
#include "core/math/RegulaFalsi.h"
#include "core/math/RootFillet.h"
#include "core/numeric/NumberText.h"
#include "core/math/ToothThickness.h"
#include "core/numeric/NumberText.h"
#include "core/platform/Messages.h"
#include "core/state/ProgramState.h"
#include "core/workflow/InputUtilities.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/NavigationHost.h"

namespace zarv {

namespace {


double cubo(double x) { return x * x * x; }

// Transverse half-width of the tool tooth of wheel 2 at its tip-circle centre
// (the value the trochoid function of wheel 2 takes). m and alfa: module and
// flank angle of the generation; alfaC: the angle compared with the
// protuberance flank angle of the tool of wheel 2.
void sValorTransversal2(double m, double alfa, double alfaC)
{
    const auto& g = gGeo;
    const auto& f = gPerfilRef;
    const double a2f = f.gAnguloFerr2, rk2 = f.gRaioCrista2, hc2 = g.gAlturaCentroRaio2, sn2 = g.gEspessura2;
    const double pr2 = f.gRaioCristaFerr2, hP = g.gAlturaPe;
    double t2;
    if (static_cast<float>(alfaC) == f.gAnguloFerr2) {
        t2 = (m * math::kPi - sn2) / 2 - rk2 / std::cos(alfa) - hc2 * std::tan(alfa);
    } else {
        // The tool of wheel 2 has a protuberance flank.
        const double h = hP - (1 - std::sin(a2f)) * rk2 - pr2 * std::cos(a2f) / std::sin(alfaC - a2f);
        t2 = (m * math::kPi - (2 * pr2 + sn2)) / 2 - rk2 / std::cos(a2f) - h * std::tan(alfa) - (hc2 - h) * std::tan(a2f);
    }
    gDadosDes.gValorTransversal2 = static_cast<float>(fParaTransversal(t2));
}

// Secant search with halving (the Illinois rule) on the fillet radius
// residual, the estimate kept in the wheel's junction radius, started at
// dInicio/2 + rk and 1.1 times that. True when the residual came within the
// tolerance (also in the last iteration allowed); false when the step bound
// passed or the residual was not finite or flat.
bool sJuncaoSecante(float& juncao, double r, double hc, double rk, double dInicio, double dAux)
{
    const double x1 = dInicio / 2 + rk;
    const double x2 = 1.1 * (dInicio / 2 + rk);
    const auto saida = math::regulaFalsiIllinois(
        juncao, x1, x2, [&](double x) { return fResiduoTrocoide(x, r, hc, rk, dAux); },
        math::RegulaFalsiSettings{kToleranciaJuncao, kIteracoesJuncao});
    return saida.converged();
}

// A generation whose junction search did not converge: the user is told,
// nothing is drawn and the toolbar is released. Only the drawing failed: the
// calculation stands, and Save and Print stay as they were.
GeracaoPerfis sFalhaGeracao()
{
    platform::msgBox("O sistema não consegue desenhar esta geometria.", "Zarvell Info", platform::Icon::Information);
    gEstado.gPedidoDesenho = 0;
    workflow::mainFrame().releaseButtons(1, 43);
    GeracaoPerfis res;
    res.ok = false;
    return res;
}

// "ccc" with line 20 of the setup read as 2, or "cgc" with line 8 of its setup "2".
bool casoEspecial()
{
    return (gModulo == "ccc" && num::parseNumber(gPastas.gSetup[19]) == 2) ||
           (gModulo == "cgc" && gPastas.gSetupCGC[7] == "2");
}

void zeraVista()
{
    auto& d = gDadosDes;
    d.gAnguloGiro = 0;
    d.gPanDireita = 0;
    d.gPanEsquerda = 0;
    d.gPanAcima = 0;
    d.gPanAbaixo = 0;
    d.gFaseRoda1 = 0;
}

// Active root diameter of the wheel b from the usable tip diameter of the
// wheel a: sqrt((A - sqrt(dNa_a^2 - 4 rb_a^2))^2 + 4 rb_b^2); the junction
// diameter when the tip of wheel a does not reach beyond the pitch point.
float fDiamUtilPe(double A, double a, double alfaT, double dNa, double rbA, double rbB, float dAux, bool especial)
{
    const double rolagem = fRaizDifQuad(dNa, 2 * rbA);
    const double A2 = A - rolagem;
    float d = static_cast<float>(std::sqrt(A2 * A2 + 4 * rbB * rbB));
    if (!especial && a * std::sin(alfaT) - fRaizDifQuad(dNa / 2, rbA) <= 0)
        d = dAux;
    return d;
}

// Half tooth angle at the working pitch circle of diameter dw.
float fFase(double sn, double r, double alfaT, double dw)
{
    const double alfaW = fArcCos(2 * r * std::cos(alfaT) / dw);
    return static_cast<float>(sn / fParaNormal(2 * r) + fInv(alfaT) - fInv(alfaW));
}

} // namespace

int32_t fLimiteCorte(double rk, double hc, double m, double alfa, double alfaT)
{
    const double s = std::sin(alfaT);
    const float L = static_cast<float>(2 * (rk * s + hc) / (m / std::cos(alfa)) / (s * s));
    if (std::isnan(L))
        return INT32_MAX;
    // Beyond the 32-bit range the limit is held at its end.
    return num::wholeInRange<int32_t>(std::floor(L)).value_or(L > 0 ? INT32_MAX : INT32_MIN);
}

JuncaoCorte fJuncaoCorte(double t2, double hc2, double rk2, double sn2, double rb2, double r2, double z2)
{
    auto g = [&](double x) { return fAngTrocoide(x, t2, hc2, rk2, sn2, rb2, r2, z2); };
    double x0 = r2 - hc2 + 1e-6;
    double x1 = rb2 + 2 - 0.1 * z2;
    if (static_cast<float>(x0) < static_cast<float>(rb2))
        x0 = rb2;
    double e0Ant = 1e31, e1Ant = 1e31;
    double xr = x0;
    const float base = static_cast<float>(r2 - hc2);
    for (int n = 0, k = 0;; k = (k + 1) % 3) {
        double novo;
        if (k < 2) {
            double d = g(x0) - g(x1);
            if (d == 0)
                d = 1e-7;
            novo = x0 - g(x0) * (x0 - x1) / d;
        } else {
            novo = (xr * x1 - x0 * x0) / (xr - 2 * x0 + x1);  // Aitken step
        }
        if (!std::isfinite(novo))
            break;  // the last estimate stands
        xr = novo;
        if (base > static_cast<float>(xr))
            xr = r2 - hc2 + 1e-6;
        const double e0 = std::fabs(xr - x0), e1 = std::fabs(xr - x1);
        if (n == kPassosJuncaoCorte || (e0 > e0Ant && e1 > e1Ant))
            break;
        ++n;
        e0Ant = e0;
        e1Ant = e1;
        if (!(e1 >= 1e-7 && (e0 == 0 || e0 >= 1e-7)))
            break;
        const double gr = g(xr), g1 = g(x1);
        if (!std::isfinite(gr) || !std::isfinite(g1))
            break;
        if (gr * g1 < 0)
            x0 = xr;
        else
            x1 = xr;
    }
    // Converged when the angular gap at the estimate is within the tolerance.
    // A search that stopped short of it (both distances grew) is finished on
    // the nearest sign change around its estimate, sought in widening steps
    // from 1e-3 mm up to 1 mm.
    const double gr = g(xr);
    if (!std::isfinite(xr) || !std::isfinite(gr))
        return {xr, false};
    if (std::fabs(gr) < kToleranciaCorte)
        return {xr, true};
    for (double h = 1e-3; h <= 1.0; h *= 2) {
        for (const double lado : {-h, h}) {
            const double gl = g(xr + lado);
            if (!std::isfinite(gl) || gl * gr >= 0)
                continue;
            double x = xr;
            const auto saida = math::regulaFalsiIllinois(
                x, xr, xr + lado, g, math::RegulaFalsiSettings{kToleranciaCorte, math::kSolveStepBound});
            return {x, saida.converged()};
        }
    }
    return {xr, false};
}

GeracaoPerfis sGeraPerfis(double vpAnguloHelice, double vpAnguloPressao, double vpRoda)
{
    auto& g = gGeo;
    auto& f = gPerfilRef;
    auto& d = gDadosDes;
    GeracaoPerfis res;

    workflow::sHabilitaSalvar();
    if (gModulo != "Des")
        f.gAnguloPressaoFerr = static_cast<float>(vpAnguloPressao);
    const bool ferramenta = f.gUsaPerfilFerr != 0;
    const bool umaRoda = gModulo == "Des" || (gModulo == "agm" && gOpcoes.gOpcaoAGM == 0);
    const bool roda2 = !umaRoda;
    const double beta = vpAnguloHelice, alfaN = vpAnguloPressao;
    const double alfaP = g.gAnguloPressao, alfa0 = f.gAnguloPressaoFerr;
    const double z1 = g.gNumDentes1, z2 = g.gNumDentes2, mn = g.gModuloNormal;
    const double df1 = g.gDiamPe1, df2 = g.gDiamPe2;

    double m = mn, alfa = alfaN;  // module and flank angle of the generation
    if (!ferramenta) {
        d.gAnguloHeliceGeracao = static_cast<float>(beta);
        d.gAuxDesenho1 = g.gEspessura1;
        d.gAuxDesenho2 = g.gModuloNormal;
        g.gRaioRef1 = static_cast<float>(z1 * mn / std::cos(beta) / 2);
        g.gAlturaCentroRaio1 = static_cast<float>(g.gRaioRef1 - df1 / 2 - f.gRaioCrista1);
        g.gRaioRef2 = static_cast<float>(z2 * mn / std::cos(beta) / 2);
        g.gAlturaCentroRaio2 = static_cast<float>(g.gRaioRef2 - df2 / 2 - f.gRaioCrista2);
        if (roda2) {
            g.gAlturaPe = static_cast<float>((g.gDiamRef1 - df1) / 2);
            sValorTransversal2(mn, alfaN, alfaP);
        }
    } else {
        // Generation with the tool's flank angle, and the helix angle and module that go with it.
        d.gAnguloHeliceGeracao = static_cast<float>(fArcSen(std::sin(beta) * std::cos(alfaN) / std::cos(alfa0)));
        const double betaG = d.gAnguloHeliceGeracao;
        const double d0 = mn * std::cos(alfaN) / std::cos(alfa0) * z1 / std::cos(betaG);
        d.gAuxDesenho1 = static_cast<float>(
            fEspessuraNoDiam(2 * g.gRaioBase1, d0, g.gEspessura1, g.gNumDentes1, fAngTransversal(alfaN, beta)));
        d.gAuxDesenho2 = static_cast<float>(mn * std::cos(alfaP) / std::cos(alfa0));
        m = d.gAuxDesenho2;
        alfa = alfa0;
        auto raio = [&](double z) { return static_cast<float>(z * m / std::cos(betaG) / 2); };
        g.gRaioRef1 = raio(z1);
        g.gAlturaCentroRaio1 = static_cast<float>(g.gRaioRef1 - df1 / 2 - f.gRaioCrista1);
        g.gRaioRef2 = raio(z2);
        g.gAlturaCentroRaio2 = static_cast<float>(g.gRaioRef2 - df2 / 2 - f.gRaioCrista2);
        g.gDiamRef1 = 2 * g.gRaioRef1;
        g.gNumDentesVirtual1 = static_cast<float>(z1 / cubo(std::cos(betaG)));
        g.gAnguloPressaoT = static_cast<float>(fAngTransversal(alfa0, betaG));
        d.gNivelZoom = 0;
        const double cosAlfaT = std::cos(static_cast<double>(g.gAnguloPressaoT));
        g.gRaioBase1 = static_cast<float>(z1 * m / std::cos(betaG) * cosAlfaT / 2);
        d.gRaioPeAtual = static_cast<float>(df1 / 2);
        g.gAlturaPe = static_cast<float>((g.gDiamRef1 - df1) / 2);
        if (roda2) {
            g.gRaioRef2 = raio(z2);
            g.gDiamRef2 = 2 * g.gRaioRef2;
            g.gNumDentesVirtual2 = static_cast<float>(z2 / cubo(std::cos(betaG)));
            g.gRaioBase2 = static_cast<float>(z2 * m / std::cos(betaG) * cosAlfaT / 2);
            g.gAlturaCentroRaio2 = static_cast<float>(g.gRaioRef2 - df2 / 2 - f.gRaioCrista2);
            g.gAlturaPe = static_cast<float>((g.gDiamRef1 - df1) / 2);
            sValorTransversal2(m, alfa0, alfa0);
        }
    }

    const double alfaT = g.gAnguloPressaoT;
    const double r1 = g.gRaioRef1, r2 = g.gRaioRef2;
    const double hc1 = g.gAlturaCentroRaio1, hc2 = g.gAlturaCentroRaio2;
    const bool corte1 = fLimiteCorte(f.gRaioCrista1, hc1, m, alfa, alfaT) > z1;
    const bool corte2 = fLimiteCorte(f.gRaioCrista2, hc2, m, alfa, alfaT) >= z2;

    // Junction of the fillet and the involute, wheel 1.
    if (corte1 && !ferramenta && f.gRaioCrista1 == 0)
        f.gRaioCrista1 = 0.001f;
    const auto it1 = sIteraPontoPerfil(d.gAnguloTrocoide1, d.gDiamAuxGeracao1, d.gAuxDesenho1, f.gAuxKa1, r1, hc1, z1,
                                       df1 / 2, f.gRaioCrista1, g.gDiamCabeca1 / 2.0, f.gRaioCristaFerr1, alfa0);
    if (corte1 && !it1.convergiu)
        return sFalhaGeracao();
    if (!corte1) {
        if (d.gDiamAuxGeracao1 < g.gDiamPe1)
            d.gDiamAuxGeracao1 = g.gDiamPe1;
        if (!sJuncaoSecante(d.gAnguloTrocoide1, r1, hc1, f.gRaioCrista1, df1, d.gDiamAuxGeracao1))
            return sFalhaGeracao();
    }

    // Junction of wheel 2: a bracketing search when it is undercut, the
    // secant search otherwise; either failing to converge fails the generation.
    if (roda2) {
        if (corte2) {
            const JuncaoCorte j = fJuncaoCorte(d.gValorTransversal2, hc2, f.gRaioCrista2, g.gEspessura2, g.gRaioBase2,
                                               r2, z2);
            d.gAnguloTrocoide2 = static_cast<float>(j.x);
            if (!j.convergiu)
                return sFalhaGeracao();
        } else {
            sIteraPontoPerfil(d.gAnguloTrocoide2, d.gDiamAuxGeracao2, g.gEspessura2, f.gAuxKa2, r2, hc2, z2, df2 / 2,
                              f.gRaioCrista2, g.gDiamCabeca2 / 2.0, f.gRaioCristaFerr2, alfa0);
            if (d.gDiamAuxGeracao2 < g.gDiamPe2)
                d.gDiamAuxGeracao2 = g.gDiamPe2;
            if (!sJuncaoSecante(d.gAnguloTrocoide2, r2, hc2, f.gRaioCrista2, df2, d.gDiamAuxGeracao2))
                return sFalhaGeracao();
        }
    }

    // Finishing: tip radii still 0, the single-gear copy, the active root diameters and the mesh phases.
    if (f.gRaioCrista1 == 0)
        f.gRaioCrista1 = 1e-5f;
    if (f.gRaioCrista2 == 0)
        f.gRaioCrista2 = 1e-5f;
    gDadosProjeto[155] = num::generalText(f.gRaioCrista2);
    if (umaRoda) {
        g.gDesloc2 = g.gDesloc1;
        g.gRaioRef2 = g.gRaioRef1;
        g.gDiamUtilCab2 = g.gDiamUtilCab1;
        g.gRaioBase2 = g.gRaioBase1;
        if (ferramenta && gModulo == "Des")
            sDistCentrosFuncionamento(d.gAnguloHeliceGeracao, f.gAnguloPressaoFerr, d.gAuxDesenho2);
        else if (ferramenta)
            sDistCentrosFuncionamento(g.gAnguloHeliceAGM, g.gAnguloPressao, g.gModuloNormal);
        else
            sDistCentrosFuncionamento(g.gAnguloHelice, g.gAnguloPressao, g.gModuloNormal);
    }
    const double R1 = g.gRaioRef1, R2 = g.gRaioRef2;  // after the copy
    const double a = g.gDistCentros, rb1 = g.gRaioBase1, rb2 = g.gRaioBase2;
    const double alfaW = fArcCos((R1 + R2) * std::cos(alfaT) / a);
    const double A = 2 * a * std::sin(alfaW);
    const double dw1 = 2 * a / (rb2 / rb1 + 1);
    const double sn1 = g.gEspessura1, sn2 = g.gEspessura2;
    if (!ferramenta) {
        const bool especial = casoEspecial();
        if (gModulo != "agm" && gModulo != "Des" && gModulo != "Inv") {
            g.gDiamUtilPe2 = fDiamUtilPe(A, a, alfaT, g.gDiamUtilCab1, rb1, rb2, d.gDiamAuxGeracao2, especial);
            d.gFaseRoda1 = fFase(sn1, R1, alfaT, dw1);
        } else {
            zeraVista();
        }
        if (gModulo != "agm" && gModulo != "Des") {
            const double dw2 = (especial ? -2 * std::fabs(a) : 2 * std::fabs(a)) - dw1;
            const double alfaW2 = fArcCos(2 * R2 * std::cos(alfaT) / dw2);
            const double meio2 = sn2 / fParaNormal(2 * R2);
            d.gFaseRoda2 = static_cast<float>(especial ? fInv(alfaT) - fInv(alfaW2) - meio2
                                                       : meio2 + fInv(alfaT) - fInv(alfaW2));
        }
    } else {
        g.gDiamUtilPe1 = fDiamUtilPe(A, a, alfaT, g.gDiamUtilCab2, rb2, rb1, d.gDiamAuxGeracao1, false);
        if (roda2) {
            g.gDiamUtilPe2 = fDiamUtilPe(A, a, alfaT, g.gDiamUtilCab1, rb1, rb2, d.gDiamAuxGeracao2, false);
            d.gFaseRoda1 = fFase(sn1, R1, alfaT, dw1);
            d.gFaseRoda2 = fFase(sn2, R2, alfaT, 2 * a - dw1);
        } else {
            zeraVista();
        }
    }
    if (gModulo != "agm") {
        d.gAnguloCabeca1Rad = static_cast<float>(g.gAngCabeca1 * math::kPi / 180);
        d.gAnguloCabeca2Rad = static_cast<float>(g.gAngCabeca2 * math::kPi / 180);
    } else {
        d.gAnguloCabeca1Rad = g.gAngCabeca1;
        d.gAnguloCabeca2Rad = g.gAngCabeca2;
    }

    // Hand-over to at most one destination.
    if (gEstado.gPerfilSoCalculo == -1)
        return res;
    if (d.gGeraCad == -1) {
        res.destino = DestinoPerfis::ArquivoCad;
        const bool agm = gModulo == "agm";
        const float beta1 = agm ? g.gAnguloHeliceAGM : (ferramenta ? d.gAnguloHeliceGeracao : g.gAnguloHelice);
        const float beta2 = agm ? g.gAnguloHeliceAGM : g.gAnguloHelice;
        PerfilDente p;
        if (vpRoda == 1) {
            p = {g.gAlturaCentroRaio1, d.gAnguloTrocoide1, g.gRaioRef1, f.gRaioCrista1,
                 ferramenta ? d.gAuxDesenho1 : g.gEspessura1, g.gNumDentes1, g.gDiamCabeca1, g.gDiamPe1,
                 g.gDiamUtilCab1, g.gDesloc1, d.gAnguloCabeca1Rad, 0, 0.0, beta1, g.gEspCabecaChanfro1, f.gAuxKa1,
                 f.gRaioCristaFerr1};
            res.arquivoGravado = sGeraPerfilDente(30, p);
        } else {
            p = {g.gAlturaCentroRaio2, d.gAnguloTrocoide2, g.gRaioRef2, f.gRaioCrista2, g.gEspessura2, g.gNumDentes2,
                 g.gDiamCabeca2, g.gDiamPe2, g.gDiamUtilCab2, g.gDesloc2, d.gAnguloCabeca2Rad, 1, math::kPi, beta2,
                 g.gEspCabecaChanfro2, f.gAuxKa2, f.gRaioCristaFerr2};
            res.arquivoGravado = sGeraPerfilDente(31, p);
        }
        return res;
    }
    if (gEstado.gImprimeSecao == 255) {
        res.destino = DestinoPerfis::SecaoImpressa;
        return res;
    }
    res.destino = DestinoPerfis::Tela;
    res.anguloHeliceDesenho = !ferramenta ? vpAnguloHelice
                                          : (gModulo == "Des" ? static_cast<double>(d.gAnguloHeliceGeracao)
                                                              : static_cast<double>(g.gAnguloHelice));
    sMostraDesenhoPar(res.anguloHeliceDesenho);
    return res;
}

void sMostraDesenhoPar(double vpAnguloHelice)
{
    // The window is shown and laid out before the first picture.
    DrawingSurface* tela = fTelaDesenho(true);
    workflow::navigationHost().processPendingEvents();
    if (gModulo == "jdr" && gDadosJogo.gTipoTrem == 4) {
        // Drawing the sun and planet puts the pair switch back on them.
        gDadosDes.gDesenhoEpicicloidal = 0;
        workflow::UiEdits e;
        e.caption(kFrmDesenhoFA, "cmdComutaPares", -1, "Par zP, zH");
        workflow::applyEdits(e);
    }
    if (!tela)
        return;
    if (gModulo == "jdr" && gDadosJogo.gTipoTrem == 6)
        sDesenhaCremalheira(*tela, vpAnguloHelice);
    else
        sDesenhaPar(*tela, vpAnguloHelice);
}

GeracaoPerfis sGeraPerfisCremalheira(double vpAnguloHelice, double vpAnguloPressao, double vpRoda)
{
    auto& g = gGeo;
    auto& f = gPerfilRef;
    auto& d = gDadosDes;
    GeracaoPerfis res;

    workflow::sHabilitaSalvar();
    if (!sGrandezasImaginarias())
        return sFalhaGeracao();
    const double alfaN = vpAnguloPressao, mn = g.gModuloNormal;
    const double zn1 = g.gNumDentesVirtual1, zn2 = g.gNumDentesVirtual2;
    const double rn1 = g.gDiamVirtual1 / 2.0, rn2 = g.gDiamVirtual2 / 2.0;
    const double dbn1 = g.gLinhaRack1, dbn2 = g.gLinhaRack2;
    const double hc1 = g.gAlturaCentroRaio1, hc2 = g.gAlturaCentroRaio2;
    const double rho1 = f.gRaioCrista1, rho2 = f.gRaioCrista2;
    const double sn1 = g.gEspessura1, sn2 = g.gEspessura2;

    // Value of the rack for its bracketing search, kept in the normal section.
    const double a2f = f.gAnguloFerr2, pr2 = f.gRaioCristaFerr2;
    if (f.gAnguloFerr2 == static_cast<float>(alfaN)) {
        d.gValorTransversal2 = static_cast<float>((mn * math::kPi - sn2) / 2 - rho2 / std::cos(alfaN) - hc2 * std::tan(alfaN));
    } else {
        const double hP2 = (g.gDiamVirtual2 - g.gDiamPeVirtual2) / 2.0;
        const double h = hP2 - (1 - std::sin(a2f)) * rho2 - pr2 * std::cos(a2f) / std::sin(alfaN - a2f);
        d.gValorTransversal2 = static_cast<float>((mn * math::kPi - (2 * pr2 + sn2)) / 2 - rho2 / std::cos(a2f) -
                                                  h * std::tan(alfaN) - (hc2 - h) * std::tan(a2f));
    }
    const bool corte1 = fLimiteCorte(rho1, hc1, mn, alfaN, alfaN) > zn1;
    const bool corte2 = fLimiteCorte(rho2, hc2, mn, alfaN, alfaN) >= zn2;

    // Junction of the pinion.
    const auto it1 = sIteraPontoPerfil(d.gAnguloTrocoide1, d.gDiamAuxGeracao1, sn1, f.gAuxKa1, rn1, hc1, zn1,
                                       g.gDiamPeVirtual1 / 2.0, f.gRaioCrista1, g.gDiamCabecaVirtual1 / 2.0,
                                       f.gRaioCristaFerr1, g.gAnguloPressao);
    if (corte1 && !it1.convergiu)
        return sFalhaGeracao();
    if (!corte1) {
        if (d.gDiamAuxGeracao1 < dbn1)
            d.gDiamAuxGeracao1 = static_cast<float>(dbn1);
        if (!sJuncaoSecante(d.gAnguloTrocoide1, rn1, hc1, f.gRaioCrista1, dbn1, d.gDiamAuxGeracao1))
            return sFalhaGeracao();
    }

    // Junction of the rack.
    if (corte2) {
        // The bracketing search on the virtual wheel: ends dn2/2 - hc2 + 1e-6 and dbn2/2 + 2 - 0.1 zn2.
        const JuncaoCorte j = fJuncaoCorte(d.gValorTransversal2, hc2, f.gRaioCrista2, sn2, dbn2 / 2, rn2, zn2);
        d.gAnguloTrocoide2 = static_cast<float>(j.x);
        if (!j.convergiu)
            return sFalhaGeracao();
    } else {
        sIteraPontoPerfil(d.gAnguloTrocoide2, d.gDiamAuxGeracao2, sn2, f.gAuxKa2, rn2, hc2, zn2, g.gDiamPeVirtual2 / 2.0,
                          f.gRaioCrista2, g.gDiamCabecaVirtual2 / 2.0, f.gRaioCristaFerr2, g.gAnguloPressao);
        if (d.gDiamAuxGeracao2 < dbn2)
            d.gDiamAuxGeracao2 = static_cast<float>(dbn2);
        if (!sJuncaoSecante(d.gAnguloTrocoide2, rn2, hc2, f.gRaioCrista2, dbn2, d.gDiamAuxGeracao2))
            return sFalhaGeracao();
    }

    // Finishing: slot 155, mesh phases of the virtual pair, tip angles.
    gDadosProjeto[155] = num::generalText(f.gRaioCrista2);
    const double an = g.gImagAux1;
    const double dwn1 = 2 * an / ((dbn2 / 2) / (dbn1 / 2) + 1);
    const double aw1 = fArcCos(2 * rn1 * std::cos(alfaN) / dwn1);
    d.gFaseRoda1 = static_cast<float>(sn1 / (2 * rn1) + fInv(alfaN) - fInv(aw1));
    const double dwn2 = 2 * std::fabs(an) - dwn1;
    const double aw2 = fArcCos(2 * rn2 * std::cos(alfaN) / dwn2);
    d.gFaseRoda2 = static_cast<float>(sn2 / (2 * rn2) + fInv(alfaN) - fInv(aw2));
    d.gAnguloCabeca1Rad = static_cast<float>(g.gAngCabeca1 * math::kPi / 180);
    d.gAnguloCabeca2Rad = static_cast<float>(g.gAngCabeca2 * math::kPi / 180);

    // Hand-over.
    if (gEstado.gPerfilSoCalculo == -1)
        return res;
    if (d.gGeraCad == -1) {
        res.destino = DestinoPerfis::ArquivoCad;
        PerfilDente p;
        if (vpRoda == 1) {
            p = {g.gAlturaCentroRaio1, d.gAnguloTrocoide1, static_cast<float>(rn1), f.gRaioCrista1, g.gEspessura1,
                 g.gNumDentesVirtual1, g.gDiamCabecaVirtual1, g.gDiamPeVirtual1, g.gDiamChanfroVirtual1, g.gDesloc1,
                 d.gAnguloCabeca1Rad, 0, 0.0, 0, g.gEspCabecaChanfro1, f.gAuxKa1, f.gRaioCristaFerr1};
            res.arquivoGravado = sGeraPerfilDente2(30, p);
        } else {
            p = {g.gAlturaCentroRaio2, d.gAnguloTrocoide2, static_cast<float>(rn2), f.gRaioCrista2, g.gEspessura2,
                 g.gNumDentesVirtual2, g.gDiamCabecaVirtual2, g.gDiamPeVirtual2, g.gDiamChanfroVirtual2, g.gDesloc2,
                 d.gAnguloCabeca2Rad, 1, math::kPi, 0, g.gEspCabecaChanfro2, f.gAuxKa2, f.gRaioCristaFerr2};
            res.arquivoGravado = sGeraPerfilDente2(31, p);
        }
        return res;
    }
    if (gEstado.gImprimeSecao == 255) {
        res.destino = DestinoPerfis::SecaoImpressa;
        return res;
    }
    res.destino = DestinoPerfis::Tela;
    res.anguloHeliceDesenho = gModulo == "jdr" && gDadosJogo.gTipoTrem == 6 ? 0.0 : vpAnguloHelice;
    sMostraDesenhoPar(res.anguloHeliceDesenho);
    return res;
}

} // namespace zarv
