// Load distribution over the face width and over the teeth in mesh (ISO
// 6336-1: KH beta, KF beta, KH alpha, KF alpha), the helix factor Y beta and
// the root-strength factors of ISO 6336-3 (Y delta, YR, YX).
#include <cmath>
#include <cstdint>

#include "core/loadcap/CapacidadeEtapas.h"
#include "core/math/Involute.h"
#include "core/state/ProgramState.h"

namespace zarv::loadcap {

namespace {

// Arrangement constant K' of the driving wheel (1..7) and its fit.
double constanteArranjo(int arranjo, bool ajusteDeslizante)
{
    // Arrangements 1 and 2 and unlisted numbers fall to 0, which drops the bearing-distance term
    // from the shaft deformation. A negative value works against the share term bStar there.
    switch (arranjo) {
    case 3: return ajusteDeslizante ? 0.8 : 0.48;
    case 4: return ajusteDeslizante ? -0.8 : -0.48;
    case 5: return 1.33;
    case 6: return ajusteDeslizante ? -0.6 : -0.36;
    case 7: return ajusteDeslizante ? -1.0 : -0.6;
    default: return 0;
    }
}

// Glide-layer thickness rho' and static notch sensitivity Y delta,st of a material.
void sensibilidadeEntalhe(int m, double sflim, double ys, double& rhoL, double& ydst)
{
    // Weights the stress factor ys by wv; ys = 1 gives 1 for any positive weight. In cases 1 to 3
    // an sflim below about 10.1 makes the argument of the fourth root negative, and the NaN
    // travels to entry 10 or 11, where the finite check of the stage stops it.
    auto forma = [&](double wv) { return (1 + wv * (ys - 1)) / (1 + wv); };
    switch (m) {
    case 0: rhoL = 0.31387 - 0.00004 * sflim; ydst = 1.0; break;
    case 1: case 2: case 3:
        rhoL = 0.05438 - 0.00021 * sflim;
        ydst = forma(0.82 * std::pow(300 / (4.1667 * sflim - 42), 0.25));
        break;
    case 4: case 6:
        rhoL = 0.12346 - 0.0004 * sflim;
        ydst = forma(0.93 * std::pow(200 / (0.91 * sflim + 191), 0.25));
        break;
    case 5: rhoL = 0.05335 - 0.00016 * sflim; ydst = 0.07 * ys + 0.86; break;
    case 7:
        rhoL = 0.05335 - 0.00016 * sflim;
        ydst = forma(0.82 * std::pow(300 / (2.793 * sflim - 17), 0.25));
        break;
    case 8: case 9: rhoL = 0.003; ydst = 0.44 * ys + 0.12; break;
    default: rhoL = 0.1005; ydst = 0.2 * ys + 0.6; break;
    }
}

// Relative surface factor YR for fatigue from the root roughness Rz (0 = not given).
double fatorSuperficie(int m, int rz)
{
    switch (m) {
    case 1: case 3: case 4: case 5: case 7: case 8: case 9:
        // A roughness of 10 gives 11^0.1 = 1.271 and 1.674 - 0.672 = 1.002; the other two curves
        // also pass close to 1 there. Values below 1 take the constant.
        return rz >= 1 ? 1.674 - 0.529 * std::pow(rz + 1.0, 0.1) : 1.12;
    case 6:
        return rz >= 1 ? 5.306 - 4.203 * std::pow(rz + 1.0, 0.01) : 1.07;
    default:
        return rz >= 1 ? 4.299 - 3.259 * std::pow(rz + 1.0, 0.005) : 1.025;
    }
}

} // namespace

// Runs after three other stages: entries 8 and 9 and qs come from the tooth form, entry 20 and the
// mean sigma Hlim from the contact factors, entry 1, cGama and yAlfa from the dynamic factor. When
// f already holds its values, only the terms that follow the line load are worked out again.
CapacityStatus etapaDistribuicaoCarga(CapacityWork& w)
{
    const auto& g = gGeo;
    const auto& e = gEntCap;
    auto& r = gResCap;
    auto& fi = r.gFatoresInfluencia;
    ValoresSemCarga& f = w.semCarga();
    const bool calcula = !f.prontos;
    const double b = g.gLarguraDentado, d1 = g.gDiamRef1, mn = g.gModuloNormal;
    const double beta = g.gAnguloHelice, an = g.gAnguloPressao;
    const double ea = g.gRecobrimentoPerfil, eb = g.gRecobrimentoHelice;

    // 1-3: helix slope deviation, flank-line modification, arrangement constant.
    // 4-6: share term, shaft deformation fsh without the load.
    if (calcula) {
        f.fhb = 4.16 * std::pow(b, 0.14) * w.qb;
        const std::string& mod = textoSetup(14);
        double a;
        if (mod == "1" || mod == "3") { a = 0.012; f.fma = 0.5 * f.fhb; }
        else if (mod == "2") { a = 0.016; f.fma = 0.7 * f.fhb; }
        else { a = 0.023; f.fma = f.fhb; }
        f.modZero = mod == "0";
        const double kl = constanteArranjo(e.gArranjoFisico, e.gAjusteEixo == 1);
        const double k = e.gParcelaPercentual;
        double bStar, dp, dn;
        // With k = 100 bStar is 1.5 in the first case and 1 in the second. The first case also
        // halves the width (dp) and doubles the result (dn), so the squared width ratio counts
        // 0.25 x 2 = 0.5 times.
        if (textoSetup(10) == "1") { bStar = (200 - k) / k + 0.5; dp = 0.5; dn = 2; }
        else { bStar = 2 * (100 - k) / k + 1; dp = 1; dn = 1; }
        // The absolute value around the shifted sum keeps t at 0.3 or more. Without a bearing term
        // and with bStar = 1 it is 0.7 + 0.3 = 1.
        const double t = std::abs(kl * gDadosAjuste.gDistMancais * e.gDistS / (d1 * d1) * std::pow(d1 / e.gDiamEixo, 4) +
                                  bStar - 0.3) + 0.3;
        // Deformation per unit of line load, so that a sweep step only has to multiply by fmb. For
        // a = 0.023, b = d1 and t = dp = dn = 1, a line load of 100 gives fsh = 2.3.
        f.coefFsh = a * std::pow(b * dp / d1, 2) * t * dn;
        f.fhb132 = 4.16 * std::pow(b, 0.14) * 1.32;
    }
    const double fhb = f.fhb, fma = f.fma;

    // 6: line load with Kv and the shaft deformation fsh.
    const double fmb = fMaximo(e.gFatorAplicacao * static_cast<double>(r.gForcaTangencial) * fi[1] / b, 100.0);
    // fmb rests on Kv in entry 1, which must belong to the present power. Its floor of 100 also
    // keeps it from being zero where it divides in KH beta and KH alpha.
    r.gFsh = static_cast<float>(f.coefFsh * fmb);
    const double fsh = r.gFsh;

    // 7: initial misalignment.
    const double fbxMin = fMaximo(0.5 * fhb, 0.005 * fmb);
    double fbx = f.modZero ? fMaximo(1.33 * fsh + fma, fbxMin) : fMaximo(std::abs(fsh - f.fhb132), fbxMin);

    // 8: helix running-in allowance, by the material of wheel 1.
    const double sm = w.sigmaHlimMedia, v = r.gVelocidade;
    const int m1 = e.gMaterial[0];
    double yb;
    if (m1 == 2 || (m1 >= 4 && m1 <= 7)) {
        // For sm below 320 the factor exceeds 1, and without the cap at fbx the remaining
        // misalignment would turn negative. At low speed, sm = 400 and fbx = 10 give yb = 8 and
        // leave 2.
        yb = fMinimo(320 / sm * fbx, fbx);
        if (v > 10) { yb = fMinimo(yb, 12800 / sm); fbx = 40; }
        else if (v > 5) { yb = fMinimo(yb, 25600 / sm); fbx = 80; }
    } else if (m1 == 1 || m1 == 3) {
        yb = 0.55 * fbx;
        if (v > 10) { yb = fMinimo(yb, 22.0); fbx = 40; }
        else if (v > 5) { yb = fMinimo(yb, 45.0); fbx = 80; }
    } else {
        yb = 0.15 * fbx;
        if (yb > 6) { yb = 6; fbx = 40; }
    }

    // 9-10: KH beta.
    const double fby = fbx - yb;
    const double cgb = 0.85 * w.cGama;
    const double flb = 0.9 * fmb;
    const double tt = fby * cgb / (2 * flb);
    // The two formulas meet at tt = 1, where sqrt(4) and 1 + 1 are both 2. For fby = 10, cgb = 17
    // and flb = 180, tt is 0.472 and KH beta 1.472.
    const double khb = tt >= 1 ? std::sqrt(2 * fby * cgb / flb) : 1 + tt;
    fi[3] = static_cast<float>(khb);

    // 11-13: KH alpha and KF alpha.
    if (calcula) {
        f.eg = static_cast<float>(ea + eb);  // total contact ratio, single precision
        // At eg = 2 the root is 1 and this value 0.4, so both KH alpha formulas below give 0.9 +
        // 0.4 termo at the changeover.
        f.raizEg = 0.4 * std::sqrt(2 * (f.eg - 1) / f.eg);
        const double zeps = fi[20];
        f.limiteKha = f.eg / (ea * zeps * zeps);
        const double bb = fArcSen(std::sin(beta) * std::cos(an));
        const double ean = ea / (std::cos(bb) * std::cos(bb));
        // ean is the contact ratio referred to the normal section by the base helix angle; ean =
        // 1.5 gives 0.75.
        const double yeps = 0.25 + 0.75 / ean;
        f.limiteKfa = f.eg / (ea * yeps * yeps);
    }
    const double eg = f.eg;
    double kha;
    // Divides by KH beta, so entry 3 has to be set first. fpe - yAlfa is the pitch deviation left
    // after running-in.
    const double termo = w.cGama * (w.fpe - w.yAlfa) / (fmb * fi[3]);
    if (eg <= 2) kha = eg / 2 * (0.9 + 0.4 * termo);
    else kha = 0.9 + f.raizEg * termo;
    // The floor of 1 is applied last and wins over an upper limit below 1. KF alpha starts from
    // this bounded KH alpha, so it cannot come out larger.
    fi[2] = static_cast<float>(fMaximo(fMinimo(kha, f.limiteKha), 1.0));
    fi[4] = static_cast<float>(fMaximo(fMinimo(static_cast<double>(fi[2]), f.limiteKfa), 1.0));

    // 14: KF beta.
    if (calcula) {
        const double h1 = (static_cast<double>(g.gDiamCabeca1) - g.gDiamPe1) / 2;
        const double h2 = (static_cast<double>(g.gDiamCabeca2) - g.gDiamPe2) / 2;
        // The smaller width-to-height ratio of the two wheels counts, but at least 3. A ratio of 3
        // gives the exponent 9 / 13 = 0.692; it stays below 1 for any ratio, so KF beta does not
        // exceed KH beta.
        const double rr = fMaximo(fMinimo(g.gLargura1 / h1, g.gLargura2 / h2), 3.0);
        f.nf = rr * rr / (1 + rr + rr * rr);
    }
    fi[5] = static_cast<float>(std::pow(static_cast<double>(fi[3]), f.nf));

    if (calcula) {
        // 15: Y beta (30 and 120 degrees in radians).
        fi[18] = static_cast<float>(1 - fMinimo(eb, 1.0) * fMinimo(beta, 0.5236) / 2.094395);

        // 16-21: root-strength factors of each wheel.
        // Lh x 60 in 32-bit whole-number arithmetic: a product beyond its range
        // cannot be calculated.
        const int64_t horas64 = static_cast<int64_t>(e.gVidaRequerida) * 60;
        // The product is formed in 64 bits, so the test itself cannot overflow. A life of 35791394
        // is the largest whole number that passes.
        if (horas64 > INT32_MAX || horas64 < INT32_MIN) return falhaEtapa("vida requerida");
        const int32_t horas = static_cast<int32_t>(horas64);
        f.nl1 = static_cast<float>(e.gRotacaoMedia * static_cast<double>(horas));
        f.nl2 = static_cast<float>(e.gRotacaoMedia / std::abs(static_cast<double>(g.gRelacao)) * horas);
        for (int i = 0; i < 2; ++i) {
            const int m = e.gMaterial[static_cast<std::size_t>(i)];
            const double sflim = i == 0 ? e.gSigmaFlim1 : e.gSigmaFlim2;
            const double ys = fi[static_cast<std::size_t>(8 + i)];
            const double qs = r.gParametroEntalhe[static_cast<std::size_t>(i)];
            double rhoL, ydst;
            sensibilidadeEntalhe(m, sflim, ys, rhoL, ydst);
            const double chi = 0.2 * (1 + 2 * qs);
            // qs = 2.5 gives chi = 1.2, which makes both roots equal and yd = 1. rhoL turns
            // negative at high sflim (above about 259 in cases 1 to 3); the floors at 0 then give
            // yd = 1 instead of NaN.
            const float yd = static_cast<float>((1 + std::sqrt(fMaximo(rhoL * chi, 0.0))) /
                                                (1 + std::sqrt(fMaximo(1.2 * rhoL, 0.0))));
            fi[static_cast<std::size_t>(35 + i)] = yd;
            const double yr = fatorSuperficie(m, i == 0 ? e.gRugosidadePe1 : e.gRugosidadePe2);
            const double nl = i == 0 ? f.nl1 : f.nl2;
            const double nLinha = fMinimo(nl, 3e6);
            const double nst = (m >= 2 && m <= 7) ? 1e4 : 1e3;
            double ydi, yri;
            // Up to nst cycles the static values hold. Above it the sensitivity moves linearly
            // with the cycles from ydst to yd: nst = 1e4 and nl = 1505000 leave half the
            // difference. From 3e6 on, the capped nLinha makes that term zero.
            if (nl <= nst) { ydi = ydst; yri = 1; }
            else { ydi = yd + (ydst - yd) * (3e6 - nLinha) / (3e6 - nst); yri = yr; }
            fi[static_cast<std::size_t>(10 + i)] = static_cast<float>(ydi);
            fi[static_cast<std::size_t>(12 + i)] = static_cast<float>(yri);
            double yx = 1;
            // Both lines give 1 at mn = 5, so the factor sets in without a jump; mn = 10 gives
            // 0.97 or 0.925.
            if (mn > 5) yx = (m >= 2 && m <= 8) ? 1.03 - 0.006 * mn : 1.075 - 0.015 * mn;
            fi[static_cast<std::size_t>(14 + i)] = static_cast<float>(yx);
        }
        r.gYdeltaYR1 = static_cast<float>(fi[12] * fi[10]);
        r.gYdeltaYR2 = static_cast<float>(fi[13] * fi[11]);
    }
    w.nl1 = f.nl1;
    w.nl2 = f.nl2;

    // Entries 10 to 15, 18, 35 and 36 are written only when the load-independent blocks run, but
    // they are tested on each pass.
    for (int i : {2, 3, 4, 5, 10, 11, 12, 13, 14, 15, 18, 35, 36})
        if (!std::isfinite(fi[static_cast<std::size_t>(i)])) return falhaEtapa("distribuição da carga");
    if (!finitos({r.gFsh, w.nl1, w.nl2, r.gYdeltaYR1, r.gYdeltaYR2}))
        return falhaEtapa("distribuição da carga");
    return {};
}

} // namespace zarv::loadcap
