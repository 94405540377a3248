// Contact and tooth-root stresses, life factors, permissible stresses, safety
// factors and lives of both wheels (ISO 6336-2/-3); in a sweep step the limit
// torques and the returned values, in a full run the rounded safety factors,
// the bending lives and the lubrication results.
#include <cmath>

#include "core/loadcap/CapacidadeEtapas.h"
#include "core/math/FatoresVida.h"
#include "core/math/Involute.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "core/tolerances/GearDeviations.h"

namespace zarv::loadcap {

namespace {

constexpr double kSegMax = 99.99;      // safety factors are held at 99.99
constexpr double kVidaIlimitada = 1e6; // a returned life of 1e6 h stands for unlimited

} // namespace

// Inverts the life line without pitting: takes the life factor a wheel needs and returns the load
// cycles it lasts. The exponent is a power of ten but the slope multiplies the natural logarithm,
// so the two bases must not be unified. Falling through every range, as a negative or NaN factor
// does, gives 1e5.
double ciclosPressao(int m, double x)
{
    // Code 12 has the steepest branch above 1. A factor of 1 gives 10^6.30103 = 2e6 cycles, 1.1
    // gives 1e5, which joins the constant returned beyond it, and 0.85 gives 1e10.
    if (m == 12) {
        if (x >= 0 && x <= 1) return std::pow(10.0, 6.30103 - 22.76024 * std::log(x));
        if (x > 1 && x <= 1.1) return std::pow(10.0, 6.30103 - 13.65048 * std::log(x));
        return 1e5;
    }
    if (m == 0 || m == 2 || m == 10 || m == 11) {
        if (x >= 0 && x <= 1) return std::pow(10.0, 6.30103 - 22.76024 * std::log(x));
        if (x > 1 && x <= 1.3) return std::pow(10.0, 6.30103 - 4.958869 * std::log(x));
        return 1e5;
    }
    // The remaining codes have their knee at 10^7.69897 = 5e7 cycles and reach 1e5 at a factor of
    // 1.6, so this line too meets its constant without a jump.
    if (x >= 0 && x <= 1) return std::pow(10.0, 7.69897 - 14.15853 * std::log(x));
    if (x > 1 && x <= 1.6) return std::pow(10.0, 7.69897 - 5.742445 * std::log(x));
    return 1e5;
}

// The same inversion for the line that permits limited pitting. The codes answered with 0 are
// those for which sFatorVidaFlanco writes no pitting factor, so their pitting life comes out as 0
// hours.
double ciclosPitting(int m, double y)
{
    if (m == 0 || m == 2 || m >= 10) return 0;
    // The three pieces join: a factor of 1 gives 1e9 cycles, 1.3 gives 1e7 from either side, and
    // 1.6 gives 6e5, the constant used above it.
    if (y >= 0 && y <= 1) return std::pow(10.0, 9 - 6.15313 * std::log(y));
    if (y > 1 && y <= 1.3) return std::pow(10.0, 9 - 7.622989 * std::log(y));
    if (y > 1.3 && y <= 1.6) return std::pow(10.0, 8.54387 - 5.884475 * std::log(y));
    return 6e5;
}

namespace {

// Records, once per sweep, the torque at which a safety factor first reaches its minimum.
void registraLimite(double seg, double segMin, int16_t& encontrado, float& torqueLim, float torque)
{
    // A flag of -1 means the limit is already recorded, so later torques of the sweep leave the
    // first one standing. Nothing here resets it: it must be cleared before a new sweep. A NaN
    // factor compares false and records nothing.
    if (seg <= segMin && encontrado != -1) {
        encontrado = -1;
        torqueLim = torque;
    }
}

} // namespace

// Works in two layers. Values that do not depend on the load are worked out while prontos is false
// and kept in ValoresSemCarga and gResCap; stresses, safety factors and lives follow the power at
// each call. Later sweep steps therefore rely on the permissible stresses and life factors in
// gResCap being left untouched between calls.
CapacityStatus etapaTensoesSeguranca(CapacityWork& w, const SweepOutputs& out)
{
    const auto& g = gGeo;
    const auto& e = gEntCap;
    auto& r = gResCap;
    auto& fi = r.gFatoresInfluencia;
    ValoresSemCarga& f = w.semCarga();
    const bool calcula = !f.prontos;
    const bool completo = w.completo;
    if (calcula) {
        f.sfMin = valorSetup(1);
        f.shMin = valorSetup(2);
        f.limitaZn = textoSetup(9) == "1";
        f.zp = fi[21] * fi[19] * fi[20] * fi[22];
        f.zlvrw = fi[24] * fi[23] * fi[25] * fi[26];
    }
    const double sfMin = f.sfMin, shMin = f.shMin;
    const bool limitaZn = f.limitaZn;
    const double ka = e.gFatorAplicacao, ft = r.gForcaTangencial, b = g.gLarguraDentado;
    // The signed ratio enters the contact stress, where u = 3 gives (u + 1) / u = 4/3 and u = -3
    // gives 2/3. Speeds and torques use the magnitude.
    const double u = g.gRelacao, absU = std::abs(u), mn = g.gModuloNormal;
    const double n1 = e.gRotacaoMotora;
    const double p = w.potencia;
    const double sHlim[2] = {e.gSigmaHlim1, e.gSigmaHlim2};
    const double sFlim[2] = {e.gSigmaFlim1, e.gSigmaFlim2};
    const double nl[2] = {w.nl1, w.nl2};
    const double larg[2] = {g.gLargura1, g.gLargura2};
    // Both torques come from the input power without losses: 10 kW at 1000 rpm gives 95.49 on
    // wheel 1 and, with a ratio of 2, 190.98 on wheel 2.
    const float torque[2] = {static_cast<float>(9549.0 * p / n1), static_cast<float>(9549.0 * p / (n1 / absU))};

    const double zp = f.zp;
    const double kh = ka * fi[1] * fi[3] * fi[2];
    const double kf = ka * fi[1] * fi[5] * fi[4];

    // 1: contact stress.
    const double sh0 = std::sqrt(ft / (g.gDiamRef1 * b) * (u + 1) / u);
    // The load factors stand under the root because contact stress grows with the square root of
    // the load. In the tooth-root stress below, kf enters linearly.
    r.gTensaoHertz[0] = static_cast<float>(fi[29] * zp * sh0 * std::sqrt(kh));
    r.gTensaoHertz[1] = static_cast<float>(fi[30] * zp * sh0 * std::sqrt(kh));

    double segH[2], segHPit[2];
    for (int k = 0; k < 2; ++k) {
        const auto ks = static_cast<std::size_t>(k);
        if (calcula) {
            const int m = e.gMaterial[ks];
            f.zk[k] = f.zlvrw * fi[27 + ks];
            // 2-3: life factors at the wheel's number of load cycles.
            const float lg = static_cast<float>(std::log10(std::abs(nl[k])));
            // The zeros matter: for codes without a pitting line zntPit is not written, so the
            // pitting factor stays 0 unless the 0.85 floor below lifts it.
            float znt = 0, zntPit = 0, st = 0;
            sFatorVidaFlanco(k, m, lg, znt, zntPit, st);
            f.st[k] = st;
            fi[31 + ks] = static_cast<float>(fMinimo(static_cast<double>(st), static_cast<double>(znt)));
            fi[33 + ks] = static_cast<float>(fMinimo(static_cast<double>(zntPit), 1.6));
            if (limitaZn) {
                if (fi[31 + ks] < 0.85) fi[31 + ks] = 0.85f;
                if (fi[33 + ks] < 0.85) fi[33 + ks] = 0.85f;
            }
            // 4-6: permissible and limit contact stresses.
            r.gPressaoAdm[ks] = static_cast<float>(sHlim[k] * fi[31 + ks] / shMin * f.zk[k]);
            const double shpPit = sHlim[k] * fi[33 + ks] / shMin * f.zk[k];
            // Multiplying by the minimum safety gives back the limit stress, so that minimum
            // cancels out of the safety factor: a limit of 1200 against a stress of 1000 gives 1.2
            // whatever the minimum is.
            r.gTensaoLimitePressao[ks] = r.gPressaoAdm[ks] * shMin;
            r.gTensaoLimitePit[ks] = static_cast<float>(shpPit * shMin);
        }
        // 6: required ZNT.
        fi[39 + ks] = static_cast<float>(fMinimo(r.gTensaoHertz[ks] * shMin / sHlim[k] / f.zk[k], f.st[k]));
        // 7: safety factors against pitting.
        segH[k] = r.gTensaoLimitePressao[ks] / r.gTensaoHertz[ks];
        segHPit[k] = r.gTensaoLimitePit[ks] / static_cast<double>(r.gTensaoHertz[ks]);
        // The limit torque is tested on the raw factor, and the cap at 99.99 follows for the value
        // handed out.
        if (!completo) {
            registraLimite(segH[k], shMin, k == 0 ? r.gLimPressaoEncontrado1 : r.gLimPressaoEncontrado2,
                           k == 0 ? r.gTorqueLimPressao1 : r.gTorqueLimPressao2, torque[k]);
            if (segH[k] > kSegMax) segH[k] = kSegMax;
            registraLimite(segHPit[k], shMin, k == 0 ? r.gLimPittingEncontrado1 : r.gLimPittingEncontrado2,
                           k == 0 ? r.gTorqueLimPitting1 : r.gTorqueLimPitting2, torque[k]);
            if (segHPit[k] > kSegMax) segHPit[k] = kSegMax;
        }
        r.gSegPressaoCalc[ks] = segH[k];
        r.gSegPressaoPitCalc[ks] = segHPit[k];
    }
    // The pitting life starts from the same required factor as the life without pitting;
    // ciclosPitting just reads it on another line.
    fi[41] = fi[39];
    fi[42] = fi[40];

    // 8-10: pitting lives in load cycles; 17 (sweep only): in hours.
    const double nm = e.gRotacaoMedia, share = e.gParcelaTempo;
    const double nRoda[2] = {nm, nm / absU};
    double vidaH[2], vidaHPit[2];
    for (int k = 0; k < 2; ++k) {
        const auto ks = static_cast<std::size_t>(k);
        const int m = e.gMaterial[ks];
        // Cycles over 60 and the speed give running hours, and the time share stretches them: 2e6
        // cycles at 1000 rpm are 33.3 h, or 66.7 h for a share of 0.5. Wheel 2 turns absU times
        // slower and so lasts that much longer for equal cycles.
        vidaH[k] = ciclosPressao(m, fi[39 + ks]) / 60 / nRoda[k] / share;
        vidaHPit[k] = ciclosPitting(m, fi[41 + ks]) / 60 / nRoda[k] / share;
    }
    if (!completo) {
        r.gVidaPressaoHoras = {vidaH[0], vidaH[1], vidaHPit[0], vidaHPit[1]};
        *out.torque[0] = torque[0];
        *out.torque[1] = torque[1];
    }

    // 18 (full run only): lubrication results.
    if (completo) {
        // The losses are taken at the pitch-line speed v, while the oil quantities below use l2,
        // worked out at the mean speed vm.
        const double v = r.gVelocidade, vm = w.vm, z1 = g.gNumDentes1, cb = std::cos(static_cast<double>(g.gAnguloHelice));
        const double bMax = fMaximo(static_cast<double>(g.gLargura1), static_cast<double>(g.gLargura2));
        const double l1 = p * (0.03 / (v + 2) + 0.1 / (z1 * cb)) * 0.7355;
        const double l2 = p * (0.03 / (vm + 2) + 0.1 / (z1 * cb)) * 0.7355;
        const double l3 = (v + 5) * 0.7355 / 5000;
        const double l4 = 0.7355 * 3 * bMax * mn * std::pow(v, 1.5) / 2000000;
        r.gPerdas = static_cast<float>(l3 + l1 + l4);
        r.gPotenciaSaida = static_cast<float>(p - r.gPerdas);
        r.gImersaoMin = static_cast<float>(num::intFloor(mn + 0.5));
        r.gImersaoMax = static_cast<float>(num::intFloor(6 * mn + 0.5));
        r.gTorque1 = static_cast<float>(9549.0 * p / n1);
        // The output torque uses the power left after the losses, unlike torque[1] above.
        r.gTorque2 = static_cast<float>(9549.0 * r.gPotenciaSaida / (n1 / absU));
        r.gOleoMin = l2 < 0.004 ? 0.01f : static_cast<float>(num::roundDecimals(2.5 * l2, 2));
        r.gOleoMax = static_cast<float>(num::roundDecimals(3.2 * l2, 2));
        // Rounding to two decimals can make both quantities equal: l2 = 0.004 gives 0.01 for each,
        // and the upper one then becomes 0.012.
        if (r.gOleoMax == r.gOleoMin) r.gOleoMax = 1.2f * r.gOleoMin;
        r.gVazaoOleo = static_cast<float>(num::roundDecimals(bMax * (0.0002 * mn * vm + 0.06), 2));
        if (!finitos({r.gPerdas, r.gPotenciaSaida, r.gTorque1, r.gTorque2, r.gOleoMin, r.gOleoMax, r.gVazaoOleo}))
            return falhaEtapa("lubrificação");
    }

    // 11-16: tooth root.
    double segF[2], vidaF[2];
    for (int k = 0; k < 2; ++k) {
        const auto ks = static_cast<std::size_t>(k);
        const int m = e.gMaterial[ks];
        // Each wheel's own width carries the tooth-root load, while the contact stress uses the
        // common width b.
        r.gTensaoFlexao[ks] = static_cast<float>(ft / (larg[k] * mn) * fi[6 + ks] * fi[8 + ks] * fi[18] * kf);
        if (calcula) {
            float s = 0, ynSt = 0;
            sFatorVidaFlexao(k, m, s, ynSt);
            f.inclinacaoF[k] = s;
            f.ynEstatico[k] = ynSt;
            const double lg = std::log10(std::abs(nl[k]));
            // 6.477121 is log10 of 3e6, so both branches give 1 at the knee. Below it the factor
            // rises up to the static value; above it 1e10 cycles give exp(-3.522879 / 21.67672) =
            // 0.85.
            double ynt = nl[k] <= 3e6 ? fMinimo(std::exp((6.477121 - lg) / s), static_cast<double>(ynSt))
                                      : std::exp((6.477121 - lg) / 21.67672);
            if (limitaZn && ynt < 0.85) ynt = 0.85;
            fi[16 + ks] = static_cast<float>(ynt);
            const double yd = fi[10 + ks], yr = fi[12 + ks], yx = fi[14 + ks];
            r.gTensaoFlexaoAdm[ks] = static_cast<float>(2 * sFlim[k] * fi[16 + ks] / sfMin * yd * yr * yx);
            r.gTensaoLimiteFlexao[ks] = r.gTensaoFlexaoAdm[ks] * sfMin;
        }
        const double s = f.inclinacaoF[k], ynSt = f.ynEstatico[k];
        const double yd = fi[10 + ks], yr = fi[12 + ks], yx = fi[14 + ks];
        // Solves the permissible stress formula for the life factor, so it must keep the same
        // factors as gTensaoFlexaoAdm, including the 2 on the limit stress.
        fi[37 + ks] = static_cast<float>(r.gTensaoFlexao[ks] * sfMin / (2 * sFlim[k]) / (yr * yd * yx));
        segF[k] = r.gTensaoLimiteFlexao[ks] / r.gTensaoFlexao[ks];
        if (!completo) {
            r.gSegFlexaoCalc[ks] = segF[k];
            registraLimite(segF[k], sfMin, k == 0 ? r.gLimFlexaoEncontrado1 : r.gLimFlexaoEncontrado2,
                           k == 0 ? r.gTorqueLimFlexao1 : r.gTorqueLimFlexao2, torque[k]);
            if (segF[k] > kSegMax) segF[k] = kSegMax;
        } else {
            // The full run rounds before the comparison with the minimum further down, so 1.396
            // counts as 1.40 and meets a minimum of 1.4.
            segF[k] = num::roundDecimals(segF[k], 2);
            if (segF[k] > kSegMax) segF[k] = kSegMax;
            r.gSegFlexaoCalc[ks] = segF[k];
        }
        // 15-16: bending life.
        double x = fi[37 + ks];
        // A factor of exactly 0 takes the second branch below, where the logarithm makes the
        // cycles infinite; the limits that follow bring the life down to 999999.
        if (x < 0) x = 1e-6;
        const double ciclos = (x > 0 && x <= 1) ? std::pow(10.0, 6.477121 - 21.67672 * std::log(x))
                                                : std::pow(10.0, 6.477121 - s * std::log(fMinimo(x, static_cast<double>(ynSt))));
        vidaF[k] = ciclos / 60 / nRoda[k] / share;
        if (!completo) {
            if (vidaF[k] > 1e6) vidaF[k] = 999999;
            r.gVidaFlexaoHoras[ks] = vidaF[k];
        } else {
            r.gVidaFlexao[ks] = fMinimo(vidaF[k], 999999.0);
            // A wheel whose rounded safety factor meets the minimum is not given less life than
            // the required one.
            if (segF[k] >= sfMin && r.gVidaFlexao[ks] < e.gVidaRequerida) r.gVidaFlexao[ks] = e.gVidaRequerida;
        }
    }

    // Tested after both loops, so gResCap already holds the new values when the step fails, but
    // the safety factors and lives of the sweep outputs are not yet written.
    for (int i : {16, 17, 31, 32, 33, 34, 37, 38, 39, 40})
        if (!std::isfinite(fi[static_cast<std::size_t>(i)])) return falhaEtapa("tensões e coeficientes de segurança");
    if (!finitos({r.gTensaoHertz[0], r.gTensaoHertz[1], r.gTensaoFlexao[0], r.gTensaoFlexao[1], segH[0], segH[1],
                  segHPit[0], segHPit[1], segF[0], segF[1], r.gTensaoFlexaoAdm[0], r.gTensaoFlexaoAdm[1]}))
        return falhaEtapa("tensões e coeficientes de segurança");

    if (!completo) {
        // NaN is passed through on purpose so that the finiteness test below still sees it, while
        // an infinite life becomes 1e6.
        auto vida = [](double h) { return std::isnan(h) ? h : fMinimo(h, kVidaIlimitada); };
        for (int k = 0; k < 2; ++k) {
            *out.segFlexao[k] = static_cast<float>(segF[k]);
            *out.segPressao[k] = static_cast<float>(segH[k]);
            *out.segPressaoPit[k] = static_cast<float>(segHPit[k]);
            *out.vidaFlexao[k] = vida(vidaF[k]);
            *out.vidaPressao[k] = vida(vidaH[k]);
            *out.vidaPressaoPit[k] = vida(vidaHPit[k]);
            if (!finitos({*out.vidaFlexao[k], *out.vidaPressao[k], *out.vidaPressaoPit[k]}))
                return falhaEtapa("vidas");
        }
        return {};
    }

    // 19-21 (full run): rounded safety factors, deviations of the quality, shaft deflection text.
    r.gSegFlexao1 = static_cast<float>(num::roundDecimals(segF[0], 2));
    r.gSegFlexao2 = static_cast<float>(num::roundDecimals(segF[1], 2));
    r.gSegPressao1 = static_cast<float>(num::roundDecimals(segH[0], 2));
    r.gSegPressao2 = static_cast<float>(num::roundDecimals(segH[1], 2));
    r.gSegPressaoPit1 = static_cast<float>(num::roundDecimals(segHPit[0], 2));
    r.gSegPressaoPit2 = static_cast<float>(num::roundDecimals(segHPit[1], 2));
    for (int m = 0; m <= 17; ++m) sCalculaDesvio(m, gDadosTol.gQualidade);
    // The elasticity was worked out in etapaVelocidadesForcas, which must run before this step for
    // the slot to hold the present deflection.
    gDadosProjeto[79] = num::generalText(gDadosAjuste.gElasticidade);
    return {};
}

} // namespace zarv::loadcap
