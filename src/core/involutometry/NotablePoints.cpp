/*
 * Finds the radii at which the curves of the cut tooth meet and stores them in gDadosInv in single
 * precision. fDente first gathers the rack and tool values in a local Dente, so the tool profile
 * must have been calculated before. Two searches do most of the work: falsi closes in on a root,
 * while varre steps a trial radius and hands back the radius of the curve point found there.
 * sCalculaPontosNotaveis runs them in a fixed order, because the protuberance steps and the final
 * choice of bounding curves compare radii stored by the steps before.
 */
#include "core/involutometry/NotablePoints.h"

#include <cmath>
#include <functional>

#include "core/involutometry/InvolutometryProfile.h"
#include "core/math/DrawingResiduals.h"
#include "core/math/Involute.h"
#include "core/state/ProgramState.h"

namespace zarv {

namespace {

// Fine steps of a scan: one coarse step holds a thousand of them.
constexpr int kPassosFinos = 2000;

float f(double v) { return static_cast<float>(v); }

// Values of the drawn tooth the searches share.
struct Dente {
    double r, rb, ra, m0, b0, S0, a0, s, x0, c0, xc, hc, hf, hp, ap, pr;
    bool corta;  // the rolling line cuts the tool tip radius

    // i = 0 serves the hobbed flank and i = 1 the finished one, which loses s on both sides. With
    // m0 = 1, S0 = 1.571, a0 = 20 degrees, b0 = 0 and s = 0.1, W(0) is 1.571 and W(1) is 1.571 -
    // 0.2 / 0.940 = 1.358.
    double W(int i) const { return (math::kPi * m0 - S0 - 2 * i * s / std::cos(a0)) / std::cos(b0); }
    double Wlinha() const { return (math::kPi * m0 - (2 * pr / std::cos(a0) + S0)) / std::cos(b0); }
    // S0 is carried along a0 over the height hf - hp and back along ap, so the result applies at
    // the same level as W. With ap equal to a0 the tangent terms cancel: Wp(false) becomes W(0)
    // and Wp(true) becomes Wlinha().
    double Wp(bool paralela) const
    {
        double g = S0 - 2 * (hf - hp) * std::tan(a0);
        if (paralela)
            g += 2 * pr / std::cos(a0);
        return (math::kPi * m0 - (g + 2 * (hf - hp) * std::tan(ap))) / std::cos(b0);
    }
};

Dente fDente()
{
    const auto& inv = gDadosInv;
    const auto& ferr = gPerfilRef;
    Dente d{};
    d.r = static_cast<double>(inv.gInvDiamRef) / 2;
    d.rb = inv.gInvRaioBase;
    d.ra = static_cast<double>(inv.gDiamCabDesenho) / 2;
    d.m0 = inv.gInvModulo;
    d.b0 = inv.gInvAnguloHelice;
    d.S0 = inv.gPerfilInvAux1;
    d.a0 = ferr.gAnguloPressaoFerr;
    d.s = ferr.gSobremetalFlanco;
    d.x0 = inv.gPerfilFerrPontos;
    d.c0 = inv.gPerfilFerrDif2;
    d.xc = inv.gPerfilFerrAux;
    d.hc = inv.gPerfilFerrDif1;
    d.hf = inv.gPerfilInvAux2;
    d.hp = ferr.gAltProtub;
    d.ap = ferr.gAnguloProtuberancia;
    d.pr = ferr.gValorSobremetal;
    // Rounded to single precision before the test. varA in ToothSection.cpp is the opposite test
    // with the same rounding; the two must stay opposites, or a junction is searched for one form
    // of fillet and drawn for the other.
    d.corta = f((1 - std::sin(d.a0)) * ferr.gRaioCrista1) >= inv.gPerfilInvAux2;
    return d;
}

// Regula falsi with the Illinois halving between x1 and x2, at most `limite`
// steps; the last finite radius when it stops without converging.
double falsi(const std::function<double(double)>& F, double x1, double x2, double rb, int limite = kPassosFalsiInv)
{
    // F1 is carried along instead of being evaluated again, because the halving below changes it
    // on purpose.
    double F1 = F(x1);
    double x = x2;
    for (int n = 0; n < limite; ++n) {
        const double F2 = F(x2);
        const double xn = (x1 * F2 - F1 * x2) / (F2 - F1);
        // Equal residuals at both ends make the quotient infinite or NaN; x2 is then the last
        // usable radius.
        if (!std::isfinite(xn))
            return x2;
        x = xn;
        const double G = F(x);
        if (!std::isfinite(G))
            return x;
        // An involute has no point inside its base circle, so a small residual at or below rb does
        // not end the search.
        if (std::fabs(G) < 1e-6 && x > rb)
            return x;
        // Same sign at x and x2: the x1 end stays, and halving its residual pulls the next step
        // towards it. With residual -4 at 10 and 2 at 13 the step lands on 12; if the residual
        // there is 1, F1 becomes -2 and the next step is 11.33 instead of 11.6.
        if (G * F2 > 0) {
            F1 /= 2;
            x2 = x;
        } else {
            x1 = x2;
            F1 = F2;
            x2 = x;
        }
    }
    return x;
}

// A residual of a trial radius that also gives the radius of its curve point.
using Residuo = std::function<double(double, double&)>;

// The descending scan (or climbing, passo < 0 ... given by `sobe`), signed or
// absolute, with the recorded residual P; returns the curve point radius of
// the final evaluation half a fine step further.
double varre(const Residuo& R, double y, double P, bool absoluto, bool sobe = false)
{
    const double grosso = sobe ? 0.01 : -0.01, fino = sobe ? 1e-5 : -1e-5;
    // In signed mode P turns negative once the residual has crossed zero, and no magnitude lies
    // below a negative P: residuals 3, 1, -0.5 stop the scan one step later. In absolute mode it
    // goes on while the magnitude falls. A NaN fails both tests and ends the scan.
    auto menor = [&](double v) { return absoluto ? std::fabs(v) < std::fabs(P) : std::fabs(v) < P; };
    double raio = 0;
    double v = R(y, raio);
    for (int n = 0; n < kPassosVarreduraInv && menor(v); ++n) {
        P = v;
        y += grosso;
        v = R(y, raio);
    }
    // The loop stands one coarse step beyond the last residual it accepted; go back to that
    // radius.
    y -= grosso;
    v = R(y, raio);
    for (int n = 0; n < kPassosFinos && menor(v); ++n) {
        if (absoluto)
            P = v;
        y += fino;
        v = R(y, raio);
    }
    // Called for raio alone, the residual is dropped. The result is the radius of the curve point,
    // not the trial radius y.
    R(y + 5e-6, raio);
    return raio;
}

// fResiduoNotavel2 as a residual of the trial radius.
Residuo residuo2(double W, double rbL, double atL, double delta0, double c, double k)
{
    // Captures by value, so the residual outlives the arguments it was built from. The scans do
    // not read phi and theta.
    return [=](double y, double& raio) {
        double phi = 0, theta = 0;
        return fResiduoNotavel2(y, raio, W, phi, rbL, atL, delta0, c, k, theta);
    };
}

double protuberancia(int selector, double x, double ds)
{
    double m = 0, p = 0;
    return fResiduoNotavel3(selector, x, ds, m, p);
}

void confere(float v, const char* nome)
{
    if (!std::isfinite(v))
        throw ErroInvolutometria(nome);
}

} // namespace

void sLimiteProtub()
{
    const Dente d = fDente();
    auto& inv = gDadosInv;
    // gDesenhoAux3 and gRaioBase3 are set first because the residual is built from them. The scan
    // starts at the current tip diameter, so sDesenhaProtubTangente calls this again after it may
    // have changed that diameter.
    inv.gDesenhoAux3 = f(std::atan(std::tan(d.ap) / std::cos(d.b0)));
    gGeo.gRaioBase3 = f(d.r * std::cos(static_cast<double>(inv.gDesenhoAux3)));
    const auto R = residuo2(d.Wp(false), gGeo.gRaioBase3, inv.gDesenhoAux3, d.x0 / d.r, d.r - d.c0, 1);
    // A single-precision radius: the fine step of 1e-6 lies below its
    // resolution and ends the fine stage at once.
    float y = f(d.ra);
    double P = 2.0, raio = 0;
    double v = R(y, raio);
    for (int n = 0; n < kPassosVarreduraInv && std::fabs(v) < std::fabs(P); ++n) {
        P = v;
        y = f(y - 0.01);
        v = R(y, raio);
    }
    y = f(y + 0.01);
    v = R(y, raio);
    for (int n = 0; n < kPassosFinos && std::fabs(v) < std::fabs(P); ++n) {
        P = v;
        y = f(y - 1e-6);
        v = R(y, raio);
    }
    inv.gRaioTrocEvProtub = f(raio);
}

void sCalculaPontosNotaveis()
{
    auto& inv = gDadosInv;
    const Dente d = fDente();
    const int tipo = inv.gTipoPerfilFerr;
    const bool comSobremetal = gPerfilRef.gSobremetal == 1;
    const double at0 = gGeo.gAnguloPressaoT;

    // Zero stands for a crossing that was not searched: radii are positive, so a 0 loses each
    // fMaximo below to a junction that was found.
    inv.gRaioTrocEvFresada = inv.gRaioTrocEvAcabada = inv.gRaioProtubEvFresada = inv.gRaioProtubEvAcabada = 0;
    inv.gRaioTrocProtubEvProtub = inv.gRaioTrocProtubEvAcabada = inv.gRaioTrocProtubEvFresada = 0;
    inv.gRaioTrocTrocProtub = inv.gRaioTrocEvParalela = inv.gRaioTrocProtubEvParalela = 0;
    inv.gRaioEvParalelaEvProtub = 0;
    // The bounds of the tooth are worked out again below: a parallel
    // protuberance whose curves fit none of its cases leaves none, not
    // those of the data before.
    inv.gCasoParalela = 0;
    inv.gRaioFimTrocRaio = inv.gRaioInicioEvFresada = inv.gRaioInicioEvAcabada = 0;

    // Tip chamfer starts.
    if (tipo >= 1 && tipo <= 6) {
        for (int i = 0; i <= 1; ++i) {
            // Index 0, without allowance, goes to gDesenhoAux2 and index 1 to gDesenhoAux1, the
            // reverse of what the numbers suggest.
            const double x = falsi([&](double v) { return fResiduoNotavel1(v, i * d.s); }, d.rb, d.ra, d.rb);
            (i == 0 ? inv.gDesenhoAux2 : inv.gDesenhoAux1) = f(x);
        }
    }

    // Where the fillet of the tip radius meets the hobbed and finished flanks.
    for (int i = 0; i <= 1; ++i) {
        const double raio = varre(residuo2(d.W(i), d.rb, at0, d.x0 / d.r, d.r - d.c0, 1), d.ra, 9999, false);
        (i == 0 ? inv.gRaioTrocEvFresada : inv.gRaioTrocEvAcabada) = f(raio);
    }

    const bool tangente = fInvProtubTangente(tipo), paralela = fInvProtubParalela(tipo);
    int iMax = -1;  // the crossings of the protuberance searched: i = 0 .. iMax
    if (tangente || paralela) {
        const double apt = std::atan(std::tan(d.ap) / std::cos(d.b0));
        const double rbp = d.r * std::cos(apt);
        double mF = 0, pF = 0, mA = 0, pA = 0;
        fResiduoNotavel3(1, rbp, 0, mF, pF);
        fResiduoNotavel3(1, rbp, d.s, mA, pA);
        const bool fresado = pF > mF, acabado = pA > mA;
        // 1 searches the crossings with both flanks, 0 the hobbed one alone and -1 none. The
        // parallel kinds decide this anew further down.
        iMax = fresado && acabado ? 1 : (fresado || acabado ? 0 : -1);
        // Has to come before the next test, which reads the gRaioTrocEvProtub it stores.
        sLimiteProtub();
        if (iMax >= 0 && inv.gRaioTrocEvProtub < inv.gRaioTrocEvFresada) {
            for (int i = 0; i <= iMax; ++i) {
                const double x = falsi([&](double v) { return protuberancia(1, v, i * d.s); }, d.rb, d.ra, d.rb);
                (i == 0 ? inv.gRaioProtubEvFresada : inv.gRaioProtubEvAcabada) = f(x);
            }
        }
        if (tangente) {
            inv.gDobroAux2 = f(2 * fMaximo(inv.gRaioProtubEvFresada, inv.gRaioTrocEvFresada));
            inv.gDobroAux1 = f(2 * fMaximo(inv.gRaioTrocEvAcabada, inv.gRaioProtubEvAcabada));
        }
    }

    const float Ah = inv.gRaioTrocEvFresada, Af = inv.gRaioTrocEvAcabada;
    if (paralela) {
        inv.gRaioEvParalelaEvProtub =
            f(falsi([&](double v) { return protuberancia(0, v, 0); }, d.rb, d.ra, d.rb, kPassosFalsiInv));

        // Fillet against the corner trochoid: a sign scan.
        {
            // Unlike varre, this scan waits for a change of sign. n starts at 1 for the evaluation
            // just made, so at most 4999 coarse steps follow, about 50 length units below the tip;
            // without a change of sign the radius of the last evaluation is kept.
            double y = d.ra, raio = 0, theta = 0;
            double v = fResiduoNotavel4(y, raio, d.x0, d.xc, d.c0, d.hc, theta);
            int n = 1;
            while (v < 0 && n < kPassosVarreduraInv) {
                y -= 0.01;
                v = fResiduoNotavel4(y, raio, d.x0, d.xc, d.c0, d.hc, theta);
                ++n;
            }
            if (!(v < 0)) {
                // Back to the last negative residual. The 2000 fine steps of 1e-5 reach 0.02,
                // twice a coarse step, so the change of sign lies within their range.
                y += 0.01;
                v = fResiduoNotavel4(y, raio, d.x0, d.xc, d.c0, d.hc, theta);
                for (int m = 0; m < kPassosFinos && v < 0; ++m) {
                    y -= 1e-5;
                    v = fResiduoNotavel4(y, raio, d.x0, d.xc, d.c0, d.hc, theta);
                }
                fResiduoNotavel4(y, raio, d.x0, d.xc, d.c0, d.hc, theta);
            }
            inv.gRaioTrocTrocProtub = f(raio);
        }

        const double apt = std::atan(std::tan(d.ap) / std::cos(d.b0));
        const double rbp = d.r * std::cos(apt);
        // The corner curve has its own angular offset and centre radius, and goes into residuo2
        // with k = 0 where the fillet of the tip radius passes 1.
        const double canto = d.xc / d.r, cCanto = d.r - d.hc;
        inv.gRaioTrocProtubEvProtub = f(varre(residuo2(d.Wp(true), rbp, apt, canto, cCanto, 0), d.ra, 9999, true));
        for (int i = 0; i <= 1; ++i) {
            const double raio = varre(residuo2(d.W(i), d.rb, at0, canto, cCanto, 0), d.ra, 9999, true);
            (i == 0 ? inv.gRaioTrocProtubEvFresada : inv.gRaioTrocProtubEvAcabada) = f(raio);
        }
        inv.gRaioTrocProtubEvParalela = f(varre(residuo2(d.Wlinha(), d.rb, at0, canto, cCanto, 0), d.ra, 9999, true));
        {
            const auto R = residuo2(d.Wlinha(), d.rb, at0, d.x0 / d.r, d.r - d.c0, 1);
            inv.gRaioTrocEvParalela =
                f(d.corta ? varre(R, d.r - d.c0, 9999, true, true) : varre(R, d.ra, 9999, true));
        }

        const float Ch = inv.gRaioTrocProtubEvFresada, Cf = inv.gRaioTrocProtubEvAcabada,
                    X = inv.gRaioTrocProtubEvProtub;
        // Corner junctions of both flanks above X call for both crossings, the hobbed one alone
        // for the first. When none of the three tests holds, as on equality, iMax keeps its
        // earlier value.
        if (Ch < X && Cf < X)
            iMax = -1;
        else if (Ch > X && Cf > X)
            iMax = 1;
        else if (Ch > X && Cf < X)
            iMax = 0;
        for (int i = 0; i <= iMax; ++i) {
            const double x = falsi([&](double v) { return protuberancia(1, v, i * d.s); }, d.rb, d.ra, d.rb);
            (i == 0 ? inv.gRaioProtubEvFresada : inv.gRaioProtubEvAcabada) = f(x);
        }

        // Which curves bound the tooth.
        const float Th = inv.gRaioProtubEvFresada, Tf = inv.gRaioProtubEvAcabada;
        float H = fMaximo(fMaximo(Ah, Ch), Th);
        // A protuberance crossing below X does not bound the flank, even if it is the largest
        // radius; the corner junction takes its place.
        if (H == Th && Th < X)
            H = Ch;
        float F = fMaximo(fMaximo(Af, Cf), Tf);
        if (F == Tf && Tf < X)
            F = Cf;
        // The fillet ends on the parallel involute if it meets it below the corner curve's
        // junction with it, otherwise on the corner curve itself.
        const float E = inv.gRaioTrocEvParalela < inv.gRaioTrocProtubEvParalela ? inv.gRaioTrocEvParalela
                                                                                : inv.gRaioTrocTrocProtub;
        auto caso = [&](int c, float fim, float fresada, float acabada) {
            inv.gCasoParalela = static_cast<int16_t>(c);
            inv.gRaioFimTrocRaio = fim;
            inv.gRaioInicioEvFresada = fresada;
            inv.gRaioInicioEvAcabada = acabada;
        };
        // H and F are copies of one of the radii compared, so exact equality is a sound test. The
        // tests are not an else chain: on a tie the later case overwrites the earlier. Pairs
        // without a test, such as H == Ah with F == Cf, leave case 0 and the zero bounds set at
        // the start.
        if (H == Ah && F == Af)
            caso(0, comSobremetal ? Ah : Af, Ah, Af);
        if (H == Ch && F == Cf)
            caso(1, E, Ch, Cf);
        if (H == Th && F == Tf)
            caso(2, E, Th, Tf);
        if (H == Ch && F == Af)
            caso(5, inv.gRaioTrocTrocProtub, Ch, Af);
        if (H == Th && F == Cf)
            caso(6, E, Th, Cf);
    } else if (fInvSemProtub(tipo)) {
        inv.gRaioFimTrocRaio = comSobremetal ? Ah : Af;
        inv.gRaioInicioEvFresada = Ah;
        inv.gRaioInicioEvAcabada = Af;
    } else if (tangente) {
        inv.gCasoParalela = 0;
        inv.gRaioInicioEvFresada = inv.gDobroAux2 / 2;
        inv.gRaioInicioEvAcabada = inv.gDobroAux1 / 2;
        inv.gRaioFimTrocRaio = fMinimo(inv.gRaioTrocEvProtub, comSobremetal ? Ah : Af);
    }
    // For the tangent kinds this undoes the halving just above, which is exact in binary; for the
    // others it is where the diameters are first set.
    inv.gDobroAux2 = 2 * inv.gRaioInicioEvFresada;
    inv.gDobroAux1 = 2 * inv.gRaioInicioEvAcabada;

    // The results are already stored when this throws, so after a failure gDadosInv holds values
    // that must not be drawn. A zero bound passes, being finite.
    confere(inv.gRaioFimTrocRaio, "o fim do arredondamento do pé (raio da crista da ferramenta)");
    confere(inv.gRaioInicioEvFresada, "o início da evolvente fresada");
    confere(inv.gRaioInicioEvAcabada, "o início da evolvente acabada");
    if (tipo >= 1 && tipo <= 6) {
        confere(inv.gDesenhoAux1, "o início do chanfro (altura e ângulo do chanfro)");
        confere(inv.gDesenhoAux2, "o início do chanfro (altura e ângulo do chanfro)");
    }
}

DiametrosNotaveis fDiametrosNotaveis(int tipo)
{
    // Copies results, so sCalculaPontosNotaveis must have run for the same kind. Kinds 7 to 12 get
    // no chamfer start there, which is why the flags have to be read before the diameters.
    const auto& inv = gDadosInv;
    DiametrosNotaveis d;
    d.cabeca = inv.gDiamCabDesenho;
    d.pe = inv.gModuloDesenho;
    d.chanfroAcabado = 2 * inv.gDesenhoAux1;
    d.chanfroFresado = 2 * inv.gDesenhoAux2;
    d.evolventeFresado = inv.gDobroAux2;
    d.evolventeAcabado = inv.gDobroAux1;
    d.temChanfroAcabado = tipo == 1 || tipo == 3 || tipo == 6;
    d.temChanfroFresado = tipo >= 1 && tipo <= 6;
    d.temEvolventeAcabado = tipo == 3 || tipo == 6 || tipo == 9 || tipo == 12;
    return d;
}

} // namespace zarv
