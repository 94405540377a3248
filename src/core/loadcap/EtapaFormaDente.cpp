// Tooth-form block after ISO 6336-3 method B (DIN 3990 method B): virtual
// gears, contact ratio, the 30-degree tangent, the critical section on the
// generated root fillet, YF, YS and the notch parameter qs. Load-independent:
// it runs once per pair and sweep.
#include <cmath>
#include <cstdint>

#include "core/loadcap/CapacidadeEtapas.h"
#include "core/loadcap/SecaoCritica.h"
#include "core/math/Involute.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"

namespace zarv::loadcap {

namespace {

// Step bound of the Newton iteration (it converges in a handful of steps).
constexpr int kMaxPassosNewton = 200;

// Values of one wheel handed from the 30-degree tangent to the critical section.
struct Roda {
    double zn = 0, dn = 0, dbn = 0, dan = 0, hcr = 0, e = 0;
    double g = 0, theta = 0;
    float sFn = 0;
    double rhoF = 0;
    float alfaFen = 0;
    float hFe = 0;
};

// Steps 1-5 of the virtual gear of wheel i (1 or 2).
void engrenagemVirtual(int i, Roda& rd, float& hfP, float& betaB)
{
    auto& g = gGeo;
    const double z = i == 1 ? g.gNumDentes1 : g.gNumDentes2;
    const double d = i == 1 ? g.gDiamRef1 : g.gDiamRef2;
    const double rRef = i == 1 ? g.gRaioRef1 : g.gRaioRef2;
    const double df = i == 1 ? g.gDiamPe1 : g.gDiamPe2;
    const double dNa = i == 1 ? g.gDiamUtilCab1 : g.gDiamChanfro2;
    const double rho = i == 1 ? gPerfilRef.gRaioCrista1 : gPerfilRef.gRaioCrista2;
    const double sn = i == 1 ? g.gEspessura1 : g.gEspessura2;
    const double x = i == 1 ? g.gDesloc1 : g.gDesloc2;
    const double mn = g.gModuloNormal, an = g.gAnguloPressao, beta = g.gAnguloHelice;

    const double cb = std::cos(beta);
    rd.zn = static_cast<float>(z / (cb * cb * cb));
    rd.dn = static_cast<float>(rd.zn * mn);
    const double dfn = static_cast<float>(df + rd.dn - d);
    rd.dbn = static_cast<float>(rd.dn * std::cos(an));
    rd.dan = static_cast<float>(dNa + rd.dn - d);

    gAux.gAuxFormaDente = static_cast<float>(kPi * mn - sn);
    (i == 1 ? g.gAlturaCentroRaio1 : g.gAlturaCentroRaio2) = static_cast<float>(rRef - df / 2 - rho);
    rd.hcr = static_cast<float>((rd.dn - dfn) / 2 - rho);

    // Profile shift from the actual thickness, so thickness allowances enter the dedendum.
    const double xm = (kPi * mn / 2 - (kPi * mn - sn)) / 2 / std::tan(an);
    hfP = static_cast<float>((d - df) / 2 + xm);
    rd.g = static_cast<float>((rho - hfP) / mn + x);
    betaB = static_cast<float>(fArcSen(std::sin(beta) * std::cos(an)));
}

// Steps 8-13: E, H, the 30-degree tangent by Newton's method, sFn, rho F, the
// outer point of single tooth contact and the load angles.
bool tangente30(int i, Roda& rd, float hfP, float epsAn)
{
    auto& g = gGeo;
    const double z = i == 1 ? g.gNumDentes1 : g.gNumDentes2;
    const double d = i == 1 ? g.gDiamRef1 : g.gDiamRef2;
    const double rho = i == 1 ? gPerfilRef.gRaioCrista1 : gPerfilRef.gRaioCrista2;
    const double sn = i == 1 ? g.gEspessura1 : g.gEspessura2;
    const double mn = g.gModuloNormal, an = g.gAnguloPressao, beta = g.gAnguloHelice;

    rd.e = static_cast<float>(kPi * mn / 4 - hfP * std::tan(an) - (1 - std::sin(an)) * rho / std::cos(an));
    const double h = static_cast<float>(2 / rd.zn * (kPi / 2 - rd.e / mn) - kPi / 3);

    // theta - (2G/zn) tan(theta) + H = 0; wheel 2 takes |zn| and the looser
    // tolerance. theta is a single-precision working value, rounded at every step.
    const double zn = i == 1 ? rd.zn : std::abs(rd.zn);
    const double tol = i == 1 ? 1e-5 : 1e-4;
    const double k = 2 * rd.g / zn;
    double theta = static_cast<float>(kPi / 6);
    int passos = 0;
    do {
        if (++passos > kMaxPassosNewton || !std::isfinite(theta)) return false;
        const double c = std::cos(theta);
        theta = static_cast<float>(theta - (theta - k * std::tan(theta) + h) / (1 - k / (c * c)));
        gAux.gResiduoGeometria = theta;
    } while (!(std::abs(k * std::tan(theta) - theta - h) < tol));
    rd.theta = theta;

    const double ct = std::cos(theta);
    rd.sFn = static_cast<float>(mn * (rd.zn * std::sin(kPi / 3 - theta) + std::sqrt(3.0) * (rd.g / ct - rho / mn)));
    rd.rhoF = mn * (rho / mn + 2 * rd.g * rd.g / (ct * (rd.zn * ct * ct - 2 * rd.g)));

    // Outer point of single tooth contact on the virtual gear.
    const int16_t zi = num::toInt16(z);
    const double wt = std::sqrt(rd.dan / 2 * (rd.dan / 2) - rd.dbn / 2 * (rd.dbn / 2));
    const double p = kPi * d * std::cos(beta) * std::cos(an) / std::abs(zi) * (epsAn - 1);
    const double sinal = 2.0 * zi / std::abs(zi);
    const float den = static_cast<float>(sinal * std::sqrt((wt - p) * (wt - p) + rd.dbn / 2 * (rd.dbn / 2)));

    const float alfaEn = static_cast<float>(fArcCos(rd.dbn / den));
    const float gamaE = static_cast<float>((sn / mn / rd.zn + fInv(an)) - fInv(static_cast<double>(alfaEn)));
    (i == 1 ? gAux.gEspessuraRelativa1 : gAux.gEspessuraRelativa2) = gamaE;
    rd.alfaFen = alfaEn - gamaE;
    return finitos({rd.zn, rd.dn, rd.dbn, rd.dan, rd.hcr, rd.e, rd.g, rd.sFn, rd.rhoF, den, rd.alfaFen});
}

// Steps 3-6 of the critical section: hFe, YF, qs and YS of wheel i.
bool fatoresForma(int i, Roda& rd, const Roda* roda1, const BuscaSecao& busca)
{
    const double mn = gGeo.gModuloNormal, an = gGeo.gAnguloPressao;
    const float rho = i == 1 ? gPerfilRef.gRaioCrista1 : gPerfilRef.gRaioCrista2;
    const SecaoCritica secao = busca({mn, rd.zn, rd.dn, rd.dan, rd.hcr, rd.e, rd.sFn, rho});
    const PontoFilete& p = secao.ponto;
    gDadosDes.gIndiceR8 = p.r;
    gAux.gAnguloPonto = static_cast<float>(p.y);
    if (!secao.achado) return false;
    gDadosDes.gAnguloRolamento = static_cast<float>(p.phi);
    gDadosDes.gAnguloPerfil = static_cast<float>(p.psi);
    gDadosDes.gAuxPerfilR8 = p.q;
    gDadosDes.gAnguloPerfil2 = static_cast<float>(p.chi);
    const double rF = p.rhoP;
    const double meia = rd.sFn / 2.0;
    rd.hFe = static_cast<float>(rd.dbn / (2 * std::cos(static_cast<double>(rd.alfaFen))) - std::sqrt(rF * rF - meia * meia));
    // In the pinion-and-rack system the rack's YF takes the pinion's moment arm.
    const double hFeYF = (i == 2 && roda1 && textoSetup(20) == "1") ? roda1->hFe : rd.hFe;
    const double sm = rd.sFn / mn;
    const float yf = static_cast<float>(6 * (hFeYF / mn) * std::cos(static_cast<double>(rd.alfaFen)) / (sm * sm * std::cos(an)));
    const float qs = static_cast<float>(rd.sFn / (2 * rd.rhoF));
    const double l = rd.sFn / static_cast<double>(rd.hFe);
    const double c = fMaximo(1 / (1.21 + 2.3 / l), 0.0);
    const float ys = static_cast<float>((1.2 + 0.13 * l) * std::pow(static_cast<double>(qs), c));
    if (!finitos({rd.hFe, yf, qs, ys})) return false;
    auto& fi = gResCap.gFatoresInfluencia;
    fi[i == 1 ? 6 : 7] = yf;
    fi[i == 1 ? 8 : 9] = ys;
    gResCap.gParametroEntalhe[i - 1] = qs;
    return true;
}

} // namespace

CapacityStatus etapaFormaDente(CapacityWork&) { return sFormaDente(fSecaoCritica); }

CapacityStatus sFormaDente(const BuscaSecao& busca)
{
    auto& g = gGeo;
    const double mn = g.gModuloNormal, beta = g.gAnguloHelice;
    Roda r1, r2;
    float hfP = 0, betaB = 0;

    // Wheel 1, with the contact ratio of the pair.
    engrenagemVirtual(1, r1, hfP, betaB);
    double somaX = static_cast<double>(g.gDesloc1) + g.gDesloc2;
    double invAwt = fInvAlfaW(somaX);
    const double awt = fInvInversa(invAwt);
    const double db1 = 2.0 * g.gRaioBase1, db2 = 2.0 * g.gRaioBase2;
    const double dNa1 = g.gDiamUtilCab1, dNa2 = g.gDiamChanfro2;
    const double ga1 = (std::sqrt(dNa1 * dNa1 - db1 * db1) - db1 * std::tan(awt)) / 2;
    const double ga2 = (std::sqrt(dNa2 * dNa2 - db2 * db2) - db2 * std::tan(awt)) / 2;
    g.gRecobrimento = static_cast<float>(ga1 + ga2);
    g.gRecobrimentoPerfil = static_cast<float>(g.gRecobrimento / kPi / mn / std::cos(static_cast<double>(g.gAnguloPressaoT)) * std::cos(beta));
    if (!finitos({g.gRecobrimento, g.gRecobrimentoPerfil}))
        return falhaEtapa("grau de recobrimento");
    const double cbb = std::cos(static_cast<double>(betaB));
    float epsAn = static_cast<float>(g.gRecobrimentoPerfil / (cbb * cbb));
    g.gNumDentesVirtual1 = static_cast<float>(r1.zn);
    if (!tangente30(1, r1, hfP, epsAn) || !fatoresForma(1, r1, nullptr, busca))
        return falhaEtapa("forma do dente da roda motora");

    // Wheel 2.
    engrenagemVirtual(2, r2, hfP, betaB);
    const double cbb2 = std::cos(static_cast<double>(betaB));
    epsAn = static_cast<float>(g.gRecobrimentoPerfil / (cbb2 * cbb2));
    g.gNumDentesVirtual2 = static_cast<float>(r2.zn);
    if (!tangente30(2, r2, hfP, epsAn) || !fatoresForma(2, r2, &r1, busca))
        return falhaEtapa("forma do dente da roda movida");

    gEstado.gArquivoCarregado = 0;
    return {};
}

} // namespace zarv::loadcap
