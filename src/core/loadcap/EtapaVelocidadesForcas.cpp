// Speeds, working pitch diameters, forces, shaft deflection, quality
// deviations and the default tip relief.
#include <algorithm>
#include <cmath>

#include "core/loadcap/CapacidadeEtapas.h"
#include "core/math/Involute.h"
#include "core/math/RootFillet.h"
#include "core/state/ProgramState.h"

namespace zarv::loadcap {

namespace {

// Quality step factors qa (profile and pitch) and qb (helix slope) of the
// grade; both 0 outside 3..12.
void fatoresQualidade(int q, float& qa, float& qb)
{
    qa = 0;
    qb = 0;
    if (q >= 3 && q <= 6) {
        qa = static_cast<float>(std::pow(1.4, q - 5));
        qb = static_cast<float>(std::pow(1.32, q - 5));
    } else if (q == 7 || q == 8) {
        qa = static_cast<float>(std::pow(1.4, q - 5));
        qb = static_cast<float>(1.32 * std::pow(1.4, q - 6));
    } else if (q == 9) {
        qa = 3.8416f;
        qb = 4.01016f;
    } else if (q >= 10 && q <= 12) {
        qa = static_cast<float>(3.8416 * std::pow(1.6, q - 9));
        qb = static_cast<float>(2.5872 * std::pow(1.55, q - 8));
    }
}

} // namespace

CapacityStatus etapaVelocidadesForcas(CapacityWork& w)
{
    auto& g = gGeo;
    auto& r = gResCap;
    const auto& e = gEntCap;
    ValoresSemCarga& f = w.semCarga();
    const bool calcula = !f.prontos;
    const double z1 = g.gNumDentes1, z2 = g.gNumDentes2, mn = g.gModuloNormal;
    const double an = g.gAnguloPressao, beta = g.gAnguloHelice;
    const double u = g.gRelacao;

    // 1-4: speeds, working pitch diameters, pitch-line speed, tangential force.
    if (calcula) {
        r.gRotacao1 = static_cast<float>(e.gRotacaoMotora);
        r.gRotacao2 = static_cast<float>(e.gRotacaoMotora / u);
        g.gDiamPrimitivo1 = static_cast<float>(std::abs(2 * z1 / (z1 + z2) * g.gDistCentros));
        g.gDiamPrimitivo2 = static_cast<float>(z2 / z1 * g.gDiamPrimitivo1);
    }
    const double dw1 = g.gDiamPrimitivo1;
    if (calcula) {
        r.gVelocidade = static_cast<float>(dw1 * kPi * r.gRotacao1 / 60000);
        f.vm = static_cast<float>(dw1 * kPi * e.gRotacaoMedia / 60000);
    }
    w.vm = f.vm;
    r.gForcaTangencial = static_cast<float>(1000.0 * w.potencia / r.gVelocidade);

    // 5-7: transverse and working pressure angles, reference diameters, base radii.
    if (calcula) {
        g.gAnguloPressaoT = static_cast<float>(fAngTransversal(an, beta));
        double invAwt = fInv(static_cast<double>(g.gAnguloPressaoT)) +
                        2 * std::tan(an) * (static_cast<double>(g.gDesloc1) + g.gDesloc2) / (z1 + z2);
        g.gAnguloPressaoOper = static_cast<float>(fInvInversa(invAwt));
        g.gDiamRef1 = static_cast<float>(mn * z1 / std::cos(beta));
        g.gRaioBase1 = static_cast<float>(g.gDiamRef1 / 2.0 * std::cos(static_cast<double>(g.gAnguloPressaoT)));
        g.gDiamRef2 = static_cast<float>(mn * z2 / std::cos(beta));
        g.gRaioBase2 = static_cast<float>(g.gDiamRef2 / 2.0 * std::cos(static_cast<double>(g.gAnguloPressaoT)));
        f.semForcaAxial = valorSetup(10) != 0;
        if (!f.semForcaAxial) {
            const double betaW = std::atan(std::tan(beta) * dw1 / g.gDiamRef1);
            f.tanBetaW = std::tan(betaW);
        }
        f.tanAwt = std::tan(static_cast<double>(g.gAnguloPressaoOper));
    }

    // 8-9: axial and radial forces (double-helical teeth carry no axial force).
    if (f.semForcaAxial) {
        r.gForcaAxial = 0;
    } else {
        r.gForcaAxial = static_cast<float>(r.gForcaTangencial * f.tanBetaW);
    }
    r.gForcaRadial = static_cast<float>(r.gForcaTangencial * f.tanAwt);
    if (!finitos({r.gRotacao1, r.gRotacao2, dw1, g.gDiamPrimitivo2, r.gVelocidade, w.vm, r.gForcaTangencial,
                  g.gAnguloPressaoT, g.gAnguloPressaoOper, g.gDiamRef1, g.gDiamRef2, g.gRaioBase1,
                  g.gRaioBase2, r.gForcaAxial, r.gForcaRadial}) ||
        !(r.gVelocidade > 0))
        return falhaEtapa("velocidades e forças");

    // Sliding speeds at the usable tips: (w1 + w2) times the distance of the
    // tip's contact point from the pitch point along the path of contact.
    if (calcula) {
        const double omega = 2 * kPi * r.gRotacao1 / 60 * (1 + 1 / u);
        const double senAwt = std::sin(static_cast<double>(g.gAnguloPressaoOper));
        auto deslizamento = [&](double dNa, double rb, double dw) {
            const double ra = dNa / 2;
            return static_cast<float>(omega * std::abs(std::sqrt(std::max(ra * ra - rb * rb, 0.0)) - dw / 2 * senAwt) /
                                      1000);
        };
        r.gVelDeslizamento1 = deslizamento(g.gDiamUtilCab1, g.gRaioBase1, dw1);
        r.gVelDeslizamento2 = deslizamento(g.gDiamUtilCab2, g.gRaioBase2, g.gDiamPrimitivo2);
        if (!finitos({r.gVelDeslizamento1, r.gVelDeslizamento2}))
            return falhaEtapa("velocidades de deslizamento");
    }

    // 10: bending deflection of the driving shaft (bearings L apart, gear at S).
    const double L = gDadosAjuste.gDistMancais, S = e.gDistS, dsh = e.gDiamEixo;
    if (calcula) {
        f.inerciaEixo = kPi * std::pow(dsh / 2, 4) / 4;
        f.flechaEixo = std::pow((3 * L - 2 * S) * (L + 2 * S) / 12, 1.5);
    }
    const double inercia = f.inerciaEixo;
    double k = (L - 2 * S) * (r.gForcaRadial / inercia / 20000) / 6 / L;
    if (k == 0) k = 0.001;
    const double wl = f.flechaEixo;
    const double fl = wl * k;
    const double raio = (fl * fl + L * L / 4) / 2 / fl;
    // A deflection that cannot be worked out takes the error path and leaves
    // the elasticity as it was (a value not finite would reach the file).
    const float elasticidade = static_cast<float>(std::sqrt(raio * raio - S * S) - raio + fl);
    if (!finitos({elasticidade}))
        return falhaEtapa("flexão do eixo");
    gDadosAjuste.gElasticidade = elasticidade;
    r.gFlexaoEixoNeg = static_cast<float>(-15000.0 * gDadosAjuste.gElasticidade);
    r.gFlexaoEixoPos = static_cast<float>(15000.0 * gDadosAjuste.gElasticidade);

    // 11: usable tip diameters reached in the meshing.
    if (calcula) {
        g.gDiamChanfro1 = g.gDiamUtilCab1;
        g.gDiamChanfro2 = g.gDiamUtilCab2;
    }

    // 12-14: quality step factors, deviations, default tip relief.
    if (calcula) {
        fatoresQualidade(gDadosTol.gQualidade, f.qa, f.qb);
        f.ff = static_cast<float>(((9 * std::sqrt(mn) + mn) / 4 + 1.5) * f.qa);
        f.fpe = static_cast<float>(((std::sqrt(static_cast<double>(g.gDiamRef1)) / 4 + mn) * 0.315 + 4) * f.qa);
        f.somaFpe = valorSetup(10) == 0 && g.gAnguloHelice == 0;
    }
    w.qa = f.qa;
    w.qb = f.qb;
    w.ff = f.ff;
    w.fpe = f.fpe;
    double ca = 0.06 * r.gForcaTangencial / g.gLarguraDentado + 5;
    if (f.somaFpe) ca += w.fpe;
    gDadosTol.gCaPadraoEv = static_cast<float>(ca);
    gDadosTol.gCaPadrao = static_cast<float>(ca);
    if (!finitos({w.ff, w.fpe, gDadosTol.gCaPadrao}))
        return falhaEtapa("desvios da qualidade");
    return {};
}

} // namespace zarv::loadcap
