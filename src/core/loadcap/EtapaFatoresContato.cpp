// Contact-stress influence factors of ISO 6336-2 / DIN 3990 method B: ZH, Z
// epsilon, ZE, Z beta, ZL, ZV, ZR, ZW, ZX, ZB, ZD, and the working viscosity.
#include <array>
#include <cmath>

#include "core/loadcap/CapacidadeEtapas.h"
#include "core/math/HardnessStress.h"
#include "core/math/Involute.h"
#include "core/state/ProgramState.h"

namespace zarv {

namespace {

// nu = a nu40^b of the temperature classes -20, -15, ..., 110 degC.
struct ClasseViscosidade {
    float a, b;
};
// The index counts steps of 5 degrees from -20. Entry 12 is 40 degrees and has a = b = 1, so nu40
// comes back unchanged.
constexpr std::array<ClasseViscosidade, 27> kViscosidade{{
    {3.703f, 1.8193f},  {4.3403f, 1.6544f}, {2.7538f, 1.6435f}, {2.2414f, 1.5705f}, {2.0036f, 1.4775f},
    {1.6006f, 1.436f},  {2.0487f, 1.2818f}, {1.6761f, 1.2349f}, {1.3721f, 1.2052f}, {1.1779f, 1.1624f},
    {0.9985f, 1.1347f}, {0.8759f, 1.0974f}, {1.0f, 1.0f},       {1.069f, 0.9324f},  {0.8769f, 0.9203f},
    {1.0766f, 0.83f},   {1.0099f, 0.7946f}, {0.9905f, 0.7618f}, {0.984f, 0.7238f},  {0.8073f, 0.726f},
    {0.7888f, 0.6959f}, {0.5976f, 0.7381f}, {0.6076f, 0.6979f}, {0.5329f, 0.6993f}, {0.4919f, 0.6858f},
    {0.6168f, 0.6014f}, {0.6791f, 0.5632f},
}};

} // namespace

void sViscosidadeTrabalho(int vpViscosidade40, int vpTemperatura)
{
    // The class nearest to t; 2.5 degC from two classes goes to the higher one.
    int t = vpTemperatura;
    // These limits keep the class within 0 to 26; a colder value would give a negative index,
    // which the cast to an unsigned type turns into a huge one.
    if (t < -20) t = -20;
    if (t > 110) t = 110;
    // Adding half a step before rounding down picks the nearest class: 42 gives 12.9 and class 12,
    // 43 gives 13.1 and class 13.
    const int classe = static_cast<int>(std::floor((t + 20 + 2.5) / 5.0));
    const auto& c = kViscosidade[static_cast<std::size_t>(classe > 26 ? 26 : classe)];
    double nu = c.a * std::pow(static_cast<double>(vpViscosidade40), static_cast<double>(c.b));
    // The lower limit also keeps 134 / nu finite in the lubricant factor when vpViscosidade40 is
    // 0.
    if (nu < 3) nu = 3;
    if (nu > 50000) nu = 50000;
    gResCap.gViscosidadeOperacao = static_cast<float>(nu);
}

namespace loadcap {

// Needs the profile contact ratio from the tooth-form stage. Z epsilon in entry 20 and the mean
// sigma Hlim must be in place before the load distribution, which reads both.
CapacityStatus etapaFatoresContato(CapacityWork& w)
{
    const auto& g = gGeo;
    auto& e = gEntCap;
    auto& r = gResCap;
    auto& fi = r.gFatoresInfluencia;
    const double bb = g.gAnguloHeliceBase, awt = g.gAnguloPressaoOper, at = g.gAnguloPressaoT;
    const double beta = g.gAnguloHelice;
    const double ea = g.gRecobrimentoPerfil, eb = g.gRecobrimentoHelice;
    const double mn = g.gModuloNormal;
    // Nothing here depends on the power: a sweep step whose values are kept
    // finds every factor as the step before left it.
    ValoresSemCarga& f = w.semCarga();
    if (f.prontos) {
        w.sigmaHlimMedia = f.sigmaHlimMedia;
        return {};
    }

    // 1-4: ZH, Z epsilon, ZE, Z beta.
    const double cat = std::cos(at);
    fi[19] = static_cast<float>(std::sqrt(2 * std::cos(bb) * std::cos(awt) / (cat * cat * std::sin(awt))));
    double zeps;
    // The middle range blends the two outer formulas by eb and meets them at eb = 0 and eb = 1.
    // For ea = 1.6 and eb = 0.5 the sum is 0.4 + 0.3125 = 0.7125 and the factor 0.844.
    if (beta == 0) zeps = std::sqrt((4 - ea) / 3);
    else if (eb >= 1) zeps = std::sqrt(1 / ea);
    else zeps = std::sqrt((4 - ea) / 3 * (1 - eb) + eb / ea);
    fi[20] = static_cast<float>(zeps);
    // 0.09 is the square of Poisson's ratio 0.3, used for both wheels. Two moduli of 206000 give
    // about 36029, and its root ZE is 189.8.
    r.gZE2 = static_cast<float>((1 / kPi) / ((1 - 0.09) / e.gModuloElasticidade[0] + (1 - 0.09) / e.gModuloElasticidade[1]));
    fi[21] = static_cast<float>(std::sqrt(static_cast<double>(r.gZE2)));
    fi[22] = static_cast<float>(std::sqrt(std::cos(beta)));

    // 5-9: lubricant film factors.
    w.sigmaHlimMedia = (e.gSigmaHlim1 + e.gSigmaHlim2) / 2;
    f.sigmaHlimMedia = w.sigmaHlimMedia;
    const double sm = w.sigmaHlimMedia;
    double czl, czr;
    // The straight lines meet the constants at both ends: 850 gives 0.83 and 0.15, 1200 gives 0.91
    // and 0.08.
    if (sm >= 850 && sm <= 1200) { czl = sm / 4375 + 0.6357; czr = 0.32 - 0.0002 * sm; }
    else if (sm < 850) { czl = 0.83; czr = 0.15; }
    else { czl = 0.91; czr = 0.08; }
    const double czv = czl + 0.02;
    sViscosidadeTrabalho(e.gViscosidade, e.gTemperaturaRodas);
    const double nu = r.gViscosidadeOperacao;
    const double fl = 1.2 + 134 / nu;
    // ZL is 1 where fl = 2, at nu = 167.5; thinner oil lowers it towards czl. ZV is likewise 1 at
    // a speed of 10.
    fi[23] = static_cast<float>(czl + 4 * (1 - czl) / (fl * fl));
    fi[24] = static_cast<float>(czv + 2 * (1 - czv) / std::sqrt(0.8 + 32 / static_cast<double>(r.gVelocidade)));
    const double rho1 = g.gRaioBase1 * std::tan(awt), rho2 = g.gRaioBase2 * std::tan(awt);
    const double rhoRed = rho1 * rho2 / (rho1 + rho2);
    const double rz10 = e.gRugosidadeFlanco * std::cbrt(10 / rhoRed);
    // Roughness is first scaled to a reduced radius of 10; a scaled value of 3 gives ZR = 1. Zero
    // roughness makes the power infinite, and the check at the end rejects it.
    fi[25] = static_cast<float>(std::pow(3 / rz10, czr));

    // 10: work hardening, from the surface hardness of wheel 1 in HB.
    double hb = e.gDurezaSup1;
    // Units other than 1 and 2 are taken as HB already. The limits below hold ZW between 1.2 at
    // 130 and 1.2 - 340 / 1700 = 1.0 at 470.
    if (e.gUnidadeDureza1 == 1) hb = static_cast<double>(fHRCparaHB(e.gDurezaSup1));
    else if (e.gUnidadeDureza1 == 2) hb = fHVparaHB(e.gDurezaSup1);
    if (hb < 130) hb = 130;
    if (hb > 470) hb = 470;
    fi[26] = static_cast<float>(1.2 - (hb - 130) / 1700);

    // 11: size factor of each wheel.
    for (int k = 0; k < 2; ++k) {
        const int m = e.gMaterial[static_cast<std::size_t>(k)];
        double zx = 1.0;
        if (m == 8 || m == 9) zx = fMaximo(1.05 - 0.005 * mn, 0.9);
        else if (m >= 10 && m <= 12) zx = fMaximo(1.08 - 0.011 * mn, 0.75);
        // The lines exceed 1 for small modules, hence the cap: materials 8 and 9 fall below 1 from
        // mn = 10, materials 10 to 12 from about 7.3.
        if (m >= 8 && m <= 12) zx = fMinimo(zx, 1.0);
        fi[static_cast<std::size_t>(27 + k)] = static_cast<float>(zx);
    }

    // 12: single-pair tooth-contact factors (ISO 6336-2 M1 and M2).
    const double q1 = g.gDiamCabeca1 / (2.0 * g.gRaioBase1), q2 = g.gDiamCabeca2 / (2.0 * g.gRaioBase2);
    // Tangent of the pressure angle at the tip circle, from the ratio of tip to base radius; a tip
    // inside the base circle gives NaN and a failed stage.
    const double ta1 = std::sqrt(q1 * q1 - 1), ta2 = std::sqrt(q2 * q2 - 1);
    double p1 = 6.283185308 / g.gNumDentes1, p2 = 6.283185308 / g.gNumDentes2;
    // Keeps ta1 - p1 positive. The order counts: pp1 uses p2 before its own limit, while pp2 uses
    // the limited p1.
    if (p1 > ta1) p1 = ta1 - 0.0001;
    const double taw = std::tan(awt);
    const double pp1 = (ta2 - (ea - 1) * p2) * (ta1 - p1);
    // The inner floor avoids the root of a negative product, the outer one a division by zero.
    const double m1 = taw / fMaximo(std::sqrt(fMaximo(pp1, 0.0)), 0.0001);
    if (p2 > ta2) p2 = ta2 - 0.001;
    const double pp2 = (ta1 - (ea - 1) * p1) * (ta2 - p2);
    const double m2 = taw / fMaximo(std::sqrt(fMaximo(pp2, 0.0)), 0.0001);
    double zb, zd;
    // Between the two cases the excess over 1 shrinks with eb: m1 = 1.2 and eb = 0.5 give 1.1.
    if (eb == 0) { zb = m1 > 1 ? m1 : 1; zd = m2 > 1 ? m2 : 1; }
    else if (eb >= 1) { zb = 1; zd = 1; }
    else { zb = fMaximo(m1 - eb * (m1 - 1), 1.0); zd = fMaximo(m2 - eb * (m2 - 1), 1.0); }
    fi[29] = static_cast<float>(zb);
    fi[30] = static_cast<float>(zd);

    for (int i = 19; i <= 30; ++i)
        if (!std::isfinite(fi[static_cast<std::size_t>(i)])) return falhaEtapa("fatores da pressão de contato");
    if (!finitos({r.gZE2, r.gViscosidadeOperacao})) return falhaEtapa("fatores da pressão de contato");
    return {};
}

} // namespace loadcap
} // namespace zarv
