// Dynamic factor Kv by method B of ISO 6336-1 / DIN 3990: rotating masses,
// reduced mass, tooth stiffness, resonance, running-in and the four ranges of
// the resonance ratio.
#include <cmath>

#include "core/loadcap/CapacidadeEtapas.h"
#include "core/math/Involute.h"
#include "core/state/ProgramState.h"

namespace zarv {

// Derives the running-in allowance from the deviation by material group. The speed caps correspond
// to deviations of 40 (speed above 10) and 80 (above 5): 0.275 x 40 = 11 and 160 x 40 = 6400.
// Materials above 12 return without writing vpAmaciamento, so the caller must preset it.
void sAmaciamento(uint8_t& vpMaterial, float& vpSigmaHlim, float& vpAmaciamento, float& vpDesvio,
                  float& vpVelocidade)
{
    const double v = vpVelocidade, fpe = vpDesvio;
    double y;
    if (vpMaterial <= 2) {
        y = 0.275 * fpe;
        if (v > 10) y = fMinimo(y, 11.0);
        else if (v > 5) y = fMinimo(y, 22.0);
    } else if (vpMaterial <= 7) {
        y = 160.0 / vpSigmaHlim * fpe;
        if (v > 10) y = fMinimo(y, 6400.0 / vpSigmaHlim);
        else if (v > 5) y = fMinimo(y, 12800.0 / vpSigmaHlim);
    } else if (vpMaterial <= 12) {
        // This group has one cap for all speeds, reached at a deviation of 40.
        y = fMinimo(0.075 * fpe, 3.0);
    } else {
        return;
    }
    vpAmaciamento = static_cast<float>(y);
}

namespace loadcap {

// Needs the virtual tooth numbers and the profile contact ratio from the tooth-form stage. Values
// that do not follow the power are kept in f, while stiffness, resonance ratio and deviation terms
// are renewed on each call. Kv goes to entry 1; cGama and yAlfa reach the load distribution
// through w.
CapacityStatus etapaFatorDinamico(CapacityWork& w)
{
    const auto& g = gGeo;
    auto& e = gEntCap;
    auto& r = gResCap;
    auto& fi = r.gFatoresInfluencia;
    ValoresSemCarga& f = w.semCarga();
    const bool calcula = !f.prontos;
    const double mn = g.gModuloNormal, an = g.gAnguloPressao, beta = g.gAnguloHelice;
    const double b1 = g.gLargura1, b2 = g.gLargura2, b = g.gLarguraDentado;
    const double ea = g.gRecobrimentoPerfil, eb = g.gRecobrimentoHelice;
    if (calcula) {
        f.nm = valorSetup(4);  // number of driven wheels

        // 1-2: rotating masses (steel, 7.83e-6 kg/mm3) and the reduced mass.
        const double rm1 = (static_cast<double>(g.gDiamPe1) + g.gDiamCabeca1) / 4;
        const double rm2 = (static_cast<double>(g.gDiamCabeca2) + g.gDiamPe2) / 4;
        // A solid cylinder at the mean radius, less the bore of the rim, plus the shaft as a solid
        // core; only wheel 1 has the shaft term. The face width cancels again in m1 and m2, which
        // are masses per unit of width.
        const double j1 = kPi / 2 * 7.83e-6 * b1 *
                          (std::pow(rm1, 4) - std::pow(e.gDiamAro1 / 2.0, 4) + std::pow(e.gDiamEixo / 2.0, 4));
        const double j2 = kPi / 2 * 7.83e-6 * b2 * (std::pow(rm2, 4) - std::pow(e.gDiamAro2 / 2.0, 4));
        const double m1 = j1 / b1 / (static_cast<double>(g.gRaioBase1) * g.gRaioBase1);
        const double m2 = j2 / b2 / (static_cast<double>(g.gRaioBase2) * g.gRaioBase2);
        // More driven wheels lower the reduced mass: m1 = m2 = 0.02 gives 0.01 for one wheel and
        // 0.005 for two. Zero is replaced because mred divides cGama in step 8.
        double mred = fMaximo(m1 * m2 / ((m1 + m2) * f.nm), 0.0);
        if (mred == 0) mred = 1e-7;
        f.mred = mred;

        // 3: theoretical single stiffness.
        const double zn1 = g.gNumDentesVirtual1, zn2 = g.gNumDentesVirtual2, x1 = g.gDesloc1, x2 = g.gDesloc2;
        const double ql = 0.04723 + 0.15551 / zn1 + 0.25791 / zn2 - 0.00635 * x1 - 0.11654 * x1 / zn1 -
                          0.00193 * x2 - 0.24188 * x2 / zn2 + 0.00529 * x1 * x1 + 0.00182 * x2 * x2;
        const double cth = 1 / ql;

        // 4: rim factor of the rim wheel (wheel 2 when u >= 1), with that wheel's
        // own rim inner diameter and face width (ISO 6336-1).
        const bool roda2 = g.gRelacaoPar >= 1;
        const double df = roda2 ? g.gDiamPe2 : g.gDiamPe1;
        const double di = roda2 ? e.gDiamAro2 : e.gDiamAro1;
        const double bRoda = roda2 ? b2 : b1;
        // This field receives a root diameter, not a module.
        r.gModuloDesenho = static_cast<float>(df);
        const double bsb = fMinimo(fMaximo(e.gBs / bRoda, 0.2), 1.2);
        const double srm = fMaximo((df - di) / 2 / mn, 1.0);
        // bsb = 1 makes the logarithm zero and cr = 1. The lower bounds 0.2 and 1 give 1 - 1.609 /
        // 6.107 = 0.736; they also keep the logarithm defined when gBs is 0.
        const double cr = 1 + std::log(bsb) / (5 * std::exp(srm / 5));

        // 5-6: reference-profile factor and material ratio.
        auto cbRoda = [&](double d, double dfk) {
            const double hfp = (d - dfk) / 2;
            // A dedendum of 1.2 modules at 20 degrees gives 1; 1.25 modules give 0.975.
            return (1 + 0.5 * (1.2 - hfp / mn)) * (1 - 0.02 * (20 - an * 180 / kPi));
        };
        const double cb = (cbRoda(g.gDiamRef1, g.gDiamPe1) + cbRoda(g.gDiamRef2, g.gDiamPe2)) / 2;
        const double e1 = e.gModuloElasticidade[0], e2 = e.gModuloElasticidade[1];
        // Harmonic mean relative to 206000, so two wheels of that modulus give 1 and the softer
        // wheel weighs more in a mixed pair.
        f.eEst = 2 * e1 * e2 / (e1 + e2) / 206000;
        f.cLinha0 = cth * 0.8 * cr * cb * std::cos(beta);
        f.fatorRes1 = 30000 / (kPi * g.gNumDentes1);
        f.fatorRes2 = 30000 / (kPi * g.gNumDentes2);
    }

    // 7: single and mesh stiffness for the face width of wheel 1.
    const double ka = e.gFatorAplicacao, ft = r.gForcaTangencial;
    const double w1 = ka * ft / b1;
    double cl = f.cLinha0;
    // Light loads soften the teeth: 50 gives 0.5^0.25 = 0.841. A zero force makes stiffness and
    // resonance speed zero, and nRes then fails the finite check at the end.
    if (w1 < 100) cl *= std::pow(w1 / 100, 0.25);
    cl *= f.eEst;
    double cg = (0.75 * ea + 0.25) * cl;
    if (beta == 0 && ea < 1.2) cg *= 0.9;
    w.cLinha = static_cast<float>(cl);
    w.cGama = static_cast<float>(cg);

    // 8: resonance speeds and ratio.
    const double raiz = std::sqrt(w.cGama / f.mred);
    r.gRotacaoRessonancia1 = static_cast<float>(f.fatorRes1 * raiz);
    r.gRotacaoRessonancia2 = static_cast<float>(f.fatorRes2 * raiz);
    const float nRes = static_cast<float>(e.gMaxEspectro / static_cast<double>(r.gRotacaoRessonancia1));
    // Both fields carry the ratio formed with wheel 1.
    r.gRazaoRessonancia2 = nRes;
    r.gRazaoRessonancia1 = nRes;

    if (calcula) {
        // 9: coefficients Cv1..Cv7, from the total contact ratio in single
        // precision (the coefficients jump at 2: the rounded sum decides).
        const double eg = static_cast<float>(ea + eb);
        f.cv1 = 0.32;
        f.cv5 = 0.47;
        // Just above 2, cv4 drops from 0.90 to about 0.839 and cv3 from 0.23 to about 0.218.
        if (eg > 2) {
            f.cv2 = 0.57 / (eg - 0.3);
            f.cv3 = 0.096 / (eg - 1.56);
            f.cv4 = (0.57 - 0.05 * eg) / (eg - 1.44);
            f.cv6 = 0.12 / (eg - 1.74);
        } else {
            f.cv2 = 0.34; f.cv3 = 0.23; f.cv4 = 0.90; f.cv6 = 0.47;
        }
        // The sine piece joins the constants without a jump: it gives 0.75 at 1.5 and 1.0 at 2.5.
        if (eg <= 1.5) f.cv7 = 0.75;
        else if (eg <= 2.5) f.cv7 = 0.125 * std::sin(kPi * (eg - 2)) + 0.875;
        else f.cv7 = 1.0;

        // 10: running-in allowance and effective deviations.
        float ya1 = 0, ya2 = 0;
        // sAmaciamento takes its numbers by non-const reference, hence the local copies. ya1 and
        // ya2 start at 0 for the materials it leaves unwritten.
        float sh1 = e.gSigmaHlim1, sh2 = e.gSigmaHlim2, fpe = w.fpe, v = r.gVelocidade;
        sAmaciamento(e.gMaterial[0], sh1, ya1, fpe, v);
        sAmaciamento(e.gMaterial[1], sh2, ya2, fpe, v);
        f.yAlfa = (ya1 + ya2) / 2;
        f.fpeEff = w.fpe - f.yAlfa;
        f.ffEff = w.ff - f.yAlfa;
        const double t1 = e.gSigmaHlim1 / 97.0 - 18.45, t2 = e.gSigmaHlim2 / 97.0 - 18.45;
        // Unlike materials take the mean of the two single values, so both forms agree when t1 =
        // t2. A sigma Hlim of 1500 gives t = -2.986 and 8.92 / 18 + 1.5 = 1.995.
        f.caMaterial = e.gMaterial[0] == e.gMaterial[1] ? t1 * t1 / 18 + 1.5 : (t1 * t1 + t2 * t2) / 36 + 1.5;
    }
    w.yAlfa = f.yAlfa;
    const double cv1 = f.cv1, cv2 = f.cv2, cv3 = f.cv3, cv4 = f.cv4, cv5 = f.cv5, cv6 = f.cv6, cv7 = f.cv7;
    const double fpeEff = f.fpeEff, ffEff = f.ffEff;

    // 11-12: line load, tip relief by running-in, tooth deflection.
    w.cargaLinha = static_cast<float>(ka * ft / b);
    const double wl = w.cargaLinha;
    const double ca = f.caMaterial;
    r.gFlexaoDente = static_cast<float>(wl / ea / w.cGama);

    // 13: effective deviations with the load shared by the driven wheels.
    const double wn = wl / f.nm;
    // Both terms set the force from a deviation against the line load, so they grow as the load
    // falls.
    const double bp = w.cLinha * fpeEff / wn, bf = w.cLinha * ffEff / wn;
    double bk = 1;
    // Quality numbers from 6 up keep bk = 1. Below that, tip relief offsets the deflection: cLinha
    // = 14, caL = 2 and wn = 140 give |1 - 0.2| = 0.8.
    if (gDadosTol.gQualidade < 6) {
        const double caL = gPerfilRef.gAnguloProtuberancia != g.gAnguloPressao ? gDadosTol.gCaPadraoEv : ca;
        bk = std::abs(1 - w.cLinha * caL / wn);
    }

    // 14-15: subcritical limit and Kv in the four ranges of N.
    r.gNSubcritico = static_cast<float>(wl < 100 ? 0.5 + 0.35 * std::sqrt(wl / 100) : 0.85);
    // The limit ns reaches 0.85 at wl = 100 without a jump; wl = 25 gives 0.675.
    const double n = nRes, ns = r.gNSubcritico;
    const double kMain = cv1 * bp + cv2 * bf + cv4 * bk + 1;
    const double kSuper = cv5 * bp + cv6 * bf + cv7;
    double kv;
    // With bp = bf = bk = 1 and a contact ratio up to 2, n = 0.5 gives 0.5 x 0.89 + 1 = 1.445.
    // Between 1.15 and 1.5 Kv runs linearly from kMain to kSuper; n = 1.325 gives their mean.
    if (n <= ns) kv = n * (cv1 * bp + cv2 * bf + cv3 * bk) + 1;
    else if (n <= 1.15) kv = kMain;
    else if (n >= 1.5) kv = kSuper;
    else kv = kSuper + (kMain - kSuper) / 0.35 * (1.5 - n);
    fi[1] = static_cast<float>(kv);

    if (!finitos({fi[1], r.gRotacaoRessonancia1, r.gRotacaoRessonancia2, nRes, r.gNSubcritico, r.gFlexaoDente,
                  w.cLinha, w.cGama, w.yAlfa, w.cargaLinha}))
        return falhaEtapa("fator dinâmico");
    return {};
}

} // namespace loadcap
} // namespace zarv
