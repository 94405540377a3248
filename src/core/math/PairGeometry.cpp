// The complete geometry of a pair: the frame that runs the named steps in
// order, and the steps of the quantities that every module gets.
#include "core/math/PairGeometry.h"

#include <cmath>
#include <cstddef>

#include "core/math/FilletJunction.h"
#include "core/math/Involute.h"
#include "core/math/MeasuringRanges.h"
#include "core/math/Measurements.h"
#include "core/math/PairDiameters.h"
#include "core/math/PairGeometrySteps.h"
#include "core/math/RootFillet.h"
#include "core/math/Solvers.h"
#include "core/math/ToothThickness.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"

namespace zarv {

namespace geo {


namespace {

// The ball grows in steps of 0.25 mm until the dimension over balls clears the
// tip; a ball this many steps above the ideal one means the data cannot give a
// dimension (the bound only ends loops that would never stop).
constexpr int kPassosEsfera = 100000;

// Dimension over balls of one wheel: the ideal ball DM grows by 0.25 mm until
// the dimension exceeds the tip diameter da (outside the analysis).
Fim dimensaoSobreEsferas(Contexto& c, double sn, double z, double d, double da, float& dimMd, float& dimM)
{
    const auto& g = gGeo;
    if (c.agm) {
        dimMd = static_cast<float>(fDimM(g.gAnguloHeliceAGM, sn, z, d, c.DM, "Ext"));
        return std::nullopt;
    }
    for (int passo = 0;; ++passo) {
        dimMd = static_cast<float>(fDimM(g.gAnguloHelice, sn, z, d, c.DM, "Ext"));
        if (!std::isfinite(dimMd) || passo > kPassosEsfera) return falhaCalculo();
        if (dimMd > da) return std::nullopt;
        c.DM = c.DM + 0.25;
        dimM = static_cast<float>(c.DM);
    }
}

// Span and ball of one wheel: teeth spanned k, span W over k teeth, virtual
// teeth of the measurements and the ideal ball into c.DM.
void vaoEsfera(Contexto& c, double x, double z, float sn, double betaB, int16_t& k, float& W, float& zvM, float& DM)
{
    auto& g = gGeo;
    double kr = 0;
    sDentesAbrangidos(x, z, c.alfaT, kr);
    k = num::toInt16(kr);
    W = static_cast<float>(fDimW(sn, z, k));
    const double cosBb = std::cos(betaB);
    zvM = static_cast<float>(z / (cosBb * cosBb * std::cos(c.beta)));
    sDiamEsfera(x, z, c.DM, c.beta, c.alfaN);
    g.gDiamEsferaCalc = static_cast<float>(c.DM);
    DM = static_cast<float>(c.DM);
}

// Ball top above the reference line of a rack: DM/2 + (DM/2)/sin an - ((mn pi - sn2)/2)/tan an.
float dimensaoEsferaCremalheira(double DM, double alfaN)
{
    const auto& g = gGeo;
    return static_cast<float>(DM / 2 + (DM / 2) / std::sin(alfaN) -
                              ((g.gModuloNormal * math::kPi - g.gEspessura2) / 2) / std::tan(alfaN));
}

// Diameter at a share of the active roll length between dNf and dNa.
float diametroNoRolamento(double dNf, double dNa, double rb, double parcela)
{
    const double gf = fRaizDifQuad(dNf / 2, rb);
    const double ga = fRaizDifQuad(dNa / 2, rb);
    const double t = gf + parcela * (ga - gf);
    return static_cast<float>(2 * std::sqrt(t * t + rb * rb));
}

// A negative tip thickness: no chamfer, the usable tip is the tip, angle 0.01.
void semEspessuraCabeca(float espessura, float& espChanfro, float& dNa, float da, float& angulo)
{
    if (espessura < 0) {
        espChanfro = espessura;
        dNa = da;
        angulo = 0.01f;
    }
}

} // namespace

bool linhaIgual(const std::string& linha, double valor) { return num::parseNumber(linha) == valor; }

Fim falhaCalculo()
{
    math::agmFailed();
    return SaidaGeometria::FalhaCalculo;
}

void passoDiamCabeca2Anterior(Contexto& c)
{
    if (!c.agm && gGeo.gDiamCabeca2Ant != gGeo.gDiamCabeca2) gGeo.gDiamCabeca2 = gGeo.gDiamCabeca2Ant;
}

void passoAfastamentosRaios(Contexto& c)
{
    auto& g = gGeo;
    // The stored pressure angle; the analysis's option gives its own (the
    // angle in force before it is the 20-degree estimate of the measurement
    // steps, or the angle of an option confirmed earlier, which would make
    // the allowances of an option depend on what was confirmed before it).
    const double mn = g.gModuloNormal, tanAlfa = std::tan(c.agm ? c.alfaN : g.gAnguloPressao);
    auto afastamento = [&](double x, double sn) {
        // Whole micrometres; a hair below 0 rounds to 0, not to -0.
        return static_cast<float>(num::roundHalfEven(((2 * tanAlfa * x + math::kPi / 2) * mn - sn) * 1000)) + 0.0f;
    };
    g.gAfastamento1 = afastamento(g.gDesloc1, g.gEspessura1);
    g.gAfastamento2 = afastamento(g.gDesloc2, g.gEspessura2);

    const double betaS = g.gAnguloHelice;
    g.gRaioRef1 = math::raioReferencia(g.gNumDentes1, mn, betaS);
    g.gAnguloPressaoT = static_cast<float>(fAngTransversal(c.alfaN, betaS));
    g.gRaioBase1 = static_cast<float>(g.gRaioRef1 * std::cos(g.gAnguloPressaoT));
    if (c.umaRodaAGM) return;
    if (c.pinhaoCremalheira) {
        g.gRaioRef2 = math::raioReferencia(g.gNumDentes2, mn, g.gAnguloHelice2);
        g.gRaioBase2 = static_cast<float>(g.gRaioRef2 * std::cos(fAngTransversal(c.alfaN, g.gAnguloHelice2)));
    } else {
        g.gRaioRef2 = math::raioReferencia(g.gNumDentes2, mn, betaS);
        g.gRaioBase2 = static_cast<float>(g.gRaioRef2 * std::cos(g.gAnguloPressaoT));
    }
}

void passoAngulosRoda1(Contexto& c)
{
    auto& g = gGeo;
    c.alfaT = fAngTransversal(c.alfaN, c.beta);
    g.gAnguloPressaoT = static_cast<float>(c.alfaT);
    c.betaB = fArcSen(std::sin(c.beta) * std::cos(c.alfaN));
    g.gAnguloHeliceBase = static_cast<float>(c.betaB);
    g.gAnguloHeliceBase2 = c.pinhaoCremalheira
                               ? static_cast<float>(fArcSen(std::sin(g.gAnguloHelice2) * std::cos(c.alfaN)))
                               : g.gAnguloHeliceBase;
    g.gAnguloPressao = static_cast<float>(c.alfaN);
}

Fim passoMedicaoRoda1(Contexto& c)
{
    auto& g = gGeo;
    const double mn = g.gModuloNormal, z1 = g.gNumDentes1;
    c.d1 = math::diametroReferencia(z1, mn, c.beta);
    g.gDiamRef1 = static_cast<float>(c.d1);
    g.gRaioRef1 = static_cast<float>(c.d1 / 2);
    g.gRaioBase1 = static_cast<float>(c.d1 * std::cos(c.alfaT) / 2);

    vaoEsfera(c, g.gDesloc1, z1, g.gEspessura1, c.betaB, g.gKDentes1, g.gDimWk1, g.gNumDentesVirtualM1, g.gDimM1);
    return dimensaoSobreEsferas(c, g.gEspessura1, z1, c.d1, g.gDiamCabeca1, g.gDimMd1, g.gDimM1);
}

Fim passoRoda2(Contexto& c)
{
    if (c.umaRodaAGM) return std::nullopt;
    auto& g = gGeo;
    const double mn = g.gModuloNormal, z2 = g.gNumDentes2;
    c.d2 = math::diametroReferencia(z2, mn, c.pinhaoCremalheira ? static_cast<double>(g.gAnguloHelice2) : c.beta);
    g.gDiamRef2 = static_cast<float>(c.d2);
    g.gRaioRef2 = static_cast<float>(c.d2 / 2);
    // A usable tip inside its base circle gives a root form diameter that is
    // no number: the value in force stays (step 9 computes it again).
    const float pe1 = g.gDiamUtilPe1, pe2 = g.gDiamUtilPe2;
    sCalculaDiametros();
    if (!std::isfinite(g.gDiamUtilPe1)) g.gDiamUtilPe1 = std::isfinite(pe1) ? pe1 : 0.0f;
    if (!std::isfinite(g.gDiamUtilPe2)) g.gDiamUtilPe2 = std::isfinite(pe2) ? pe2 : 0.0f;

    if (gModulo == "cgc" && gPastas.gSetupCGC[7] == "1") {  // wheel 2 is a rack
        sDiamEsfera(g.gDesloc2, z2, c.DM, c.beta, c.alfaN);
        g.gDiamEsferaCalc = static_cast<float>(c.DM);
        g.gDimM2 = static_cast<float>(c.DM);
        g.gDimMd2 = dimensaoEsferaCremalheira(c.DM, c.alfaN);
        return std::nullopt;
    }
    if (c.pinhaoCremalheira) return passoEsferaCremalheira(c);

    vaoEsfera(c, g.gDesloc2, z2, g.gEspessura2, g.gAnguloHeliceBase2, g.gKDentes2, g.gDimWk2, g.gNumDentesVirtualM2,
              g.gDimM2);
    if (gModulo == "ccc" && gPastas.gSetup[19] == "1") {  // wheel 2 is a rack
        g.gDimMd2 = dimensaoEsferaCremalheira(c.DM, c.alfaN);
        return std::nullopt;
    }
    return dimensaoSobreEsferas(c, g.gEspessura2, z2, c.d2, g.gDiamCabeca2, g.gDimMd2, g.gDimM2);
}

Fim passoEspessuraChanfro(Contexto& c)
{
    if (c.agm) return passoChanfroAGM(c);
    if (c.pinhaoCremalheira) {
        if (auto fim = passoChanfroCremalheira(c)) return fim;
    } else {
        auto& g = gGeo;
        struct Roda { float sn; double d; float rb; float dNa; float da; float ang; float* espChanfro; };
        const Roda rodas[2] = {
            {g.gEspessura1, c.d1, g.gRaioBase1, g.gDiamUtilCab1, g.gDiamCabeca1, g.gAngCabeca1, &g.gEspCabecaChanfro1},
            {g.gEspessura2, c.d2, g.gRaioBase2, g.gDiamUtilCab2, g.gDiamCabeca2, g.gAngCabeca2, &g.gEspCabecaChanfro2}};
        for (const auto& r : rodas) {
            // Half tooth-thickness angle at the usable tip diameter.
            gAux.gResiduoGeometria =
                (r.sn / r.d) / std::cos(c.beta) + fInv(c.alfaT) - fInv(fArcCos(2 * r.rb / r.dNa));
            double psi = 0;
            sResolveAGM(psi, r.dNa, r.da, r.sn, r.d, r.ang, gAux.gResiduoGeometria);
            *r.espChanfro = static_cast<float>(r.da * psi * std::cos(c.beta));
            if (gEstado.gErroCalculo == -1) break;  // its message is shown once
        }
    }
    if (gEstado.gErroCalculo == -1) return SaidaGeometria::FalhaCalculo;  // the solver showed its message
    return std::nullopt;
}

void passoEspessuraCabeca1(Contexto& c)
{
    auto& g = gGeo;
    g.gEspessuraCabeca1 = static_cast<float>(
        fEspessuraNoDiam(2 * g.gRaioBase1, g.gDiamCabeca1, g.gEspessura1, g.gNumDentes1, c.alfaT));
    if (g.gDiamUtilCab1 == g.gDiamCabeca1) g.gEspCabecaChanfro1 = g.gEspessuraCabeca1;
    semEspessuraCabeca(g.gEspessuraCabeca1, g.gEspCabecaChanfro1, g.gDiamUtilCab1, g.gDiamCabeca1, g.gAngCabeca1);
}

Fim passoDiametrosPerfil(Contexto& c)
{
    if (c.umaRodaAGM) return std::nullopt;
    auto& g = gGeo;
    const double a = g.gDistCentros, rb1 = g.gRaioBase1, rb2 = g.gRaioBase2;
    const double alfaWl = fArcCos((c.d1 + c.d2) * std::cos(c.alfaT) / (2 * a));
    c.L = 2 * a * std::sin(alfaWl);
    if (c.pinhaoCremalheira) {
        // Against the rack the active profile starts where the virtual pair
        // puts it: the pair formula would take the rack for a wheel on a
        // centre distance of its own, far beyond the pinion's tip.
        const auto dNf1 = math::fDiamUtilPePinhaoCremalheira();
        if (dNf1) g.gDiamUtilPe1 = static_cast<float>(fMaximo(*dNf1, 2 * rb1));
        else c.semPeUtil = true;
    } else {
        const double dNa2 = g.gDiamUtilCab2;
        const double t = c.L - std::sqrt(dNa2 * dNa2 - 4 * rb2 * rb2);
        // No number, or none a single holds (a centre distance near the
        // single's range): the value in force stays and the run fails.
        const double dNf1 = fMaximo(std::sqrt(t * t + 4 * rb1 * rb1), 2 * rb1);
        if (const auto f = num::floatInRange(dNf1)) g.gDiamUtilPe1 = *f;
        else c.semPeUtil = true;
    }
    g.gDiamPerfilSup1 = diametroNoRolamento(g.gDiamUtilPe1, g.gDiamUtilCab1, rb1, 0.7);
    g.gDiamPerfilInf1 = diametroNoRolamento(g.gDiamUtilPe1, g.gDiamUtilCab1, rb1, 0.3);

    if (c.pinhaoCremalheira) passoEspessuraCabecaCremalheira(c);
    else if (gModulo == "ccc") {
        // The load-capacity pair (the rack as a wheel of many teeth): the
        // driven wheel's tip thickness is computed here as wheel 1's. The
        // tooth-height step computes it only when the driving wheel is
        // chamfered, and an opened project (which does not hold it) not at
        // all: the sheet would show 0 or a stale value.
        g.gEspessuraCabeca2 = static_cast<float>(
            fEspessuraNoDiam(2 * g.gRaioBase2, g.gDiamCabeca2, g.gEspessura2, g.gNumDentes2, c.alfaT));
    }
    semEspessuraCabeca(g.gEspessuraCabeca2, g.gEspCabecaChanfro2, g.gDiamUtilCab2, g.gDiamCabeca2, g.gAngCabeca2);

    if (c.pinhaoCremalheira) {
        if (auto fim = passoLarguraCremalheira(c)) return fim;
    } else {
        g.gRecobrimentoHelice =
            static_cast<float>(g.gLarguraDentado * std::sin(c.beta) / g.gModuloNormal / math::kPi);
    }

    passoErrosMontagem(c);

    if (c.pinhaoCremalheira) {
        if (auto fim = passoDiamUtilPeCremalheira(c)) return fim;
    } else {
        const double dNa1 = g.gDiamUtilCab1;
        const double t = c.L - std::sqrt(dNa1 * dNa1 - 4 * rb1 * rb1);
        const double dNf2 = std::sqrt(t * t + 4 * rb2 * rb2);
        if (const auto f = num::floatInRange(dNf2)) g.gDiamUtilPe2 = *f;
        else c.semPeUtil = true;
    }
    g.gDiamPerfilSup2 = diametroNoRolamento(g.gDiamUtilPe2, g.gDiamUtilCab2, rb2, 0.7);
    g.gDiamPerfilInf2 = diametroNoRolamento(g.gDiamUtilPe2, g.gDiamUtilCab2, rb2, 0.3);
    gDadosDes.gPassoDesenho = static_cast<float>(0.2 * g.gModuloNormal);
    return std::nullopt;
}

Fim passoVerificaResultados(Contexto& c)
{
    if (c.semPeUtil) return falhaCalculo();
    const auto& g = gGeo;
    const float valores[] = {g.gDiamUtilPe1,     g.gDiamUtilPe2,       g.gDiamPerfilSup1,    g.gDiamPerfilSup2,
                             g.gDiamPerfilInf1,  g.gDiamPerfilInf2,    g.gDimMd1,            g.gDimMd2,
                             g.gDimWk1,          g.gDimWk2,            g.gEspessuraCabeca1,  g.gEspessuraCabeca2,
                             g.gEspCabecaChanfro1, g.gEspCabecaChanfro2, g.gRecobrimentoPerfil, g.gAnguloPressaoOper,
                             g.gDiamChanfro1,    g.gDiamChanfro2,      g.gRaioBase1,         g.gRaioBase2};
    for (float v : valores)
        if (!std::isfinite(v)) return falhaCalculo();
    return std::nullopt;
}

} // namespace geo

float fRaioCristaDoPasso(int roda)
{
    const float rk = roda == 0 ? gPerfilRef.gRaioCrista1 : gPerfilRef.gRaioCrista2;
    const std::string& registro = gDadosProjeto[roda == 0 ? 154 : 155];
    const bool doZero = rk == 0.001f || rk == static_cast<float>(math::kRaioJuncaoNulo);
    return doZero && !registro.empty() && num::parseNumber(registro) == 0 ? 0.0f : rk;
}

void sRaiosCristaDoPasso()
{
    auto& f = gPerfilRef;
    f.gRaioCrista1 = fRaioCristaDoPasso(0);
    f.gRaioCrista2 = fRaioCristaDoPasso(1);
}

ResultadoGeometria sCalculaGeometria(const float& vpAngHelice, const float& vpAngPressao)
{
    using namespace geo;
    Contexto c;
    c.beta = vpAngHelice;
    c.alfaN = vpAngPressao;
    c.agm = gModulo == "agm";
    c.umaRodaAGM = c.agm && gOpcoes.gOpcaoAGM == 0;
    c.pinhaoCremalheira = gModulo == "jdr" && gDadosJogo.gTipoTrem == 6;
    // A failure flag left by an earlier run must not end this one.
    gEstado.gErroCalculo = 0;

    auto fim = [&](SaidaGeometria s) {
        c.resultado.saida = s;
        return c.resultado;
    };

    passoDiamCabeca2Anterior(c);                                      // 1
    if (c.agm) passoMostraOpcaoAGM(c);                                // 2
    passoAfastamentosRaios(c);                                        // 3
    if (c.agm)                                                        // 4
        if (auto s = passoCabecaMedidaAGM(c)) return fim(*s);
    passoAngulosRoda1(c);                                             // 5.1
    passoModulosElasticidade(c);                                      // 5.2
    if (auto s = passoMedicaoRoda1(c)) return fim(*s);                // 5.3 .. 5.6
    if (auto s = passoRoda2(c)) return fim(*s);                       // 6
    if (auto s = passoEspessuraChanfro(c)) return fim(*s);            // 7
    passoEspessuraCabeca1(c);                                         // 8
    if (auto s = passoDiametrosPerfil(c)) return fim(*s);             // 9
    passoForcaAliviosSobremetal(c);                                   // 10
    if (gModulo == "jdr" && gDadosJogo.gTipoTrem == 4)                // 11
        if (auto s = passoAnelEpicicloidal(c)) return fim(*s);
    if (!c.umaRodaAGM)                                                // 12
        if (auto s = passoTrocoidesRecobrimento(c)) return fim(*s);
    if (auto s = passoVerificaResultados(c)) return fim(*s);         // no value the data cannot give
    gEstado.gRecalculaGeometria = -1;                                 // 13
    return fim(SaidaGeometria::Completa);
}

} // namespace zarv
