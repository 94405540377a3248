#include "core/math/FilletJunction.h"

#include <cmath>
#include <optional>

#include "core/math/Involute.h"
#include "core/math/ToothThickness.h"
#include "core/state/ProgramState.h"

namespace zarv::math {

namespace {

// Where the search stops: the first pass whose |phi - psi| is below this.
constexpr double kTolerancia = 1e-6;

// One pass of the search at rc: what it computes, and what it leaves in the
// shared working values (written only for the pass that ends the search).
struct Passo {
    double rc = 0;
    double gamma = 0, tau = 0, W = 0, kappa = 0;
    double Rp = 0;
    double d = 0;  // phi - psi
    double dif() const { return std::fabs(d); }
};

// The search: what does not change between its passes is worked out once.
class Busca {
public:
    Busca(double r, double hC, double z, double rho, double E3, double psiInicio, double base2, bool transversal)
        : r_(r), hC_(hC), rho_(rho), transversal_(transversal), psiInicio_(psiInicio), base2_(base2),
          rh_(r - hC), rh2_((r - hC) * (r - hC)), piZ_(kPi / z), e3r_(E3 / r)
    {
    }

    // The values of one pass, as the search has always computed them.
    Passo avalia(double rc) const
    {
        Passo p;
        p.rc = rc;
        p.gamma = fArcCos(rh_ / rc);
        const double tg = std::tan(p.gamma);
        p.tau = hC_ * tg / r_ - tg + p.gamma;  // polar angle of the tip-radius centre
        if (hC_ < 0)
            p.tau = -p.tau;
        p.W = std::sqrt(std::fabs(rc * rc - rh2_));
        if (p.W == 0)
            p.W = 1e-7;
        p.kappa = std::atan((rh_ - rc * rc / r_) / p.W);  // direction of the fillet normal
        if (hC_ < 0)
            p.kappa = -p.kappa;
        const double sk = std::sin(p.kappa), ck = std::cos(p.kappa);
        p.Rp = std::sqrt(rc * rc + rho_ * (rho_ - 2 * rc * sk));  // fillet point radius
        const double sigma = std::atan(ck / (rc / rho_ - sk)) + p.tau;

        double psi;  // involute half-angle at Rp
        if (transversal_) {
            const double alfaP = fArcCos(base2_ / (2 * p.Rp));
            psi = psiInicio_ - fInv(alfaP);
        } else {
            const float alfaP = static_cast<float>(fArcCos(base2_ / (2 * p.Rp)));
            psi = psiInicio_ - fInv(alfaP);
        }
        const double phi = piZ_ - (e3r_ + sigma);  // tooth half-angle at the fillet point
        p.d = phi - psi;
        return p;
    }

    static void grava(const Passo& p)
    {
        auto& des = gDadosDes;
        des.gIndiceR8 = p.rc;
        des.gAnguloRolamento = static_cast<float>(p.gamma);
        des.gAnguloPerfil = static_cast<float>(p.tau);
        des.gAuxPerfilR8 = p.W;
        des.gAnguloPerfil2 = static_cast<float>(p.kappa);
    }

    // The walk from the tip radius ra: rc falls by half the difference at
    // each pass until the difference is below the tolerance. On a large
    // wheel that takes tens of thousands of passes, each one taking a small
    // share of what is left. So, after kPassosAntes passes of a steady slow
    // fall, the search goes ahead in long jumps along the fall (saltos):
    // each to where the difference is a quarter of what it was, the last to
    // just above the tolerance, from where it walks on as the walk does. It
    // ends as the walk ends, at the first pass below the tolerance walking
    // down, within one last step of the same pass. The fall is walked pass
    // by pass while it is steep (the walk takes few passes there); a walk
    // that ends within its first passes, or whose fall turns or leads a
    // jump elsewhere, is the walk itself, pass by pass, as it always was;
    // so is the search when the walk after the jumps does not end or meets
    // a value that is not finite.
    JuncaoPerfil caminha(double ra, bool salta) const
    {
        JuncaoPerfil out;
        out.rc = ra;
        double rc = ra;
        double h = 0;
        double melhorDif = INFINITY;
        JuncaoPerfil melhor = out;
        Passo janela[kPassosAntes + 1];  // the last passes, for the fall the jumps follow
        int queda = 0;                   // passes in a row whose difference fell, on one side
        int64_t depoisDoSalto = -1;
        for (;;) {
            ++out.passos;
            rc = rc - h;
            const Passo p = avalia(rc);
            const double dif = p.dif();
            if (!std::isfinite(dif) || !std::isfinite(p.Rp)) {
                if (depoisDoSalto >= 0)
                    return caminha(ra, false);
                grava(p);
                melhor.convergiu = false;
                melhor.passos = out.passos;
                return melhor;
            }
            out.rc = rc;
            out.dJ = 2 * p.Rp;
            if (dif < kTolerancia) {
                grava(p);
                return out;
            }
            if (dif < melhorDif) {
                melhorDif = dif;
                melhor = out;
            }
            if (out.passos >= kPassosJuncao || (depoisDoSalto >= 0 && ++depoisDoSalto > kPassosDepoisDoSalto)) {
                if (depoisDoSalto >= 0)
                    return caminha(ra, false);
                grava(p);
                melhor.convergiu = false;
                melhor.passos = out.passos;
                return melhor;
            }
            h = dif / 2;
            if (!salta || depoisDoSalto >= 0)
                continue;
            const Passo& ultimo = janela[(out.passos - 1) % (kPassosAntes + 1)];
            const bool cai = out.passos > 1 && (p.d > 0) == (ultimo.d > 0) && dif < ultimo.dif();
            queda = cai ? queda + 1 : 0;
            janela[out.passos % (kPassosAntes + 1)] = p;
            if (queda < kPassosAntes)
                continue;
            // The fall so far: from the first pass of the window to this one.
            const Passo& primeiro = janela[(out.passos + 1) % (kPassosAntes + 1)];
            const int64_t passosAntes = out.passos;
            const std::optional<double> alvo = saltos(primeiro, p, out.passos);
            if (!alvo) {
                // No jump: the walk so far is the walk as it always was; it
                // goes on. A fall too steep for now is tried again further
                // on (it slows down towards the junction); a landing where
                // the fall did not lead ends the jumps.
                salta = out.passos == passosAntes;
                out.passos = passosAntes;
                queda = 0;
                continue;
            }
            rc = *alvo;
            h = 0;
            depoisDoSalto = 0;
        }
    }

private:
    static constexpr int kPassosAntes = 24;
    static constexpr int64_t kPassosDepoisDoSalto = 200000;
    static constexpr int kSaltos = 60;
    // The last jump lands where the difference lies between these: above the
    // tolerance by far more than the single-precision pressure angle of the
    // normal section moves it.
    static constexpr double kFinalDe = 1.05 * kTolerancia, kFinalAte = 1.15 * kTolerancia;
    static constexpr double kFinalAlvo = (kFinalDe + kFinalAte) / 2;
    // The jumps follow only a slow fall, one whose walk takes many passes to
    // halve the difference (rad per mm of rc): there the walk's passes are
    // fine beside any turn of the difference, and it ends where the
    // difference first falls below the tolerance.
    static constexpr double kInclinacaoMaxima = 0.05;

    // From a (earlier) and b (later) of a steady fall, the jumps: the rc to
    // walk on from, or nothing when a landing is not where a slow fall
    // leads.
    std::optional<double> saltos(const Passo& a, const Passo& b, int64_t& passos) const
    {
        const bool positivo = b.d > 0;
        // The difference on the walk's side of the junction (negative past it).
        const auto lado = [positivo](const Passo& p) { return (p.d > 0) == positivo ? p.dif() : -p.dif(); };
        double x0 = b.rc, d0 = b.dif();
        double inclinacao = (a.dif() - d0) / (a.rc - x0);  // of the difference with rc
        // Once a jump lands past the band: the point below it.
        bool temBaixo = false;
        double xBaixo = 0, dBaixo = 0;
        for (int k = 0; k < kSaltos; ++k) {
            if (!(inclinacao > 0 && inclinacao < kInclinacaoMaxima))
                return std::nullopt;  // no fall, or one the walk takes in a few passes
            if (d0 <= kFinalAte)
                return confereFinal(x0, d0, inclinacao, lado, passos);
            const bool final = d0 <= 16 * kFinalAlvo;
            const double alvo = final ? kFinalAlvo : d0 / 4;
            double x = temBaixo ? x0 - (d0 - alvo) * (x0 - xBaixo) / (d0 - dBaixo)  // along the secant
                                : x0 - (d0 - alvo) / inclinacao;
            if (temBaixo && !(x < x0 && x > xBaixo))
                x = (x0 + xBaixo) / 2;
            // The tip-radius centre stays outside r - hC, where the fall ends.
            if (!(x > rh_))
                x = (x0 + rh_) / 2;
            if (!(x < x0) || !std::isfinite(x))
                return std::nullopt;
            ++passos;
            const Passo p = avalia(x);
            if (!std::isfinite(p.d) || !std::isfinite(p.Rp))
                return std::nullopt;
            const double d = lado(p);
            if (d < kFinalDe) {
                // Past the band: it lies between the point above and this one,
                // unless the fall turned (a point below higher up) or is steep.
                if (temBaixo && !(d >= dBaixo))
                    return std::nullopt;
                temBaixo = true;
                xBaixo = x, dBaixo = d;
                inclinacao = (d0 - d) / (x0 - x);
                continue;
            }
            if (!(d < d0))
                return std::nullopt;  // lower but no nearer the end: no steady fall
            inclinacao = (d0 - d) / (x0 - x);
            x0 = x, d0 = d;
        }
        return std::nullopt;
    }

    // The landing x (difference d, in the band): the fall goes on through
    // the tolerance just below it, where the slope says. Otherwise (the fall
    // turns there, as at a minimum the walk would have ended in) nothing.
    template <class Lado>
    std::optional<double> confereFinal(double x, double d, double inclinacao, const Lado& lado,
                                       int64_t& passos) const
    {
        const double abaixo = x - (d - 0.9 * kTolerancia) / inclinacao;
        if (!(abaixo < x) || !(abaixo > rh_))
            return std::nullopt;
        ++passos;
        const Passo p = avalia(abaixo);
        if (!std::isfinite(p.d) || !std::isfinite(p.Rp))
            return std::nullopt;
        const double dAbaixo = lado(p);
        if (!(dAbaixo < kTolerancia && dAbaixo > -d))
            return std::nullopt;
        return x;
    }

    double r_, hC_, rho_;
    bool transversal_;
    double psiInicio_, base2_;
    double rh_, rh2_, piZ_, e3r_;
};

} // namespace

JuncaoPerfil iteraPontoPerfil(double sn, double sa, double r, double hC, double z, double rf, double rho, double ra,
                              double pt, double alfa)
{
    auto& des = gDadosDes;
    des.gEspessuraAtual = static_cast<float>(sn + 2 * sa - 2 * pt / std::cos(alfa));
    des.gIndiceR8 = ra;
    JuncaoPerfil out;
    out.rc = ra;

    if (r <= 0) {  // branch without search: the diameter of wheel 2
        if (gModulo == "cgc")
            out.dJ = gDadosDes.gDiamAuxGeracao2;
        else
            out.dJ = 2 * static_cast<double>(gPerfilRef.gRaioCrista2) * (1 - std::sin(alfa)) +
                     static_cast<double>(gGeo.gDiamPe2);
        return out;
    }

    // Transverse section of the real gear, or the normal section of a
    // virtual gear with the tool's pressure angle.
    const bool transversal = z == gGeo.gNumDentes1 || z == gGeo.gNumDentes2;
    const double alfaT = gGeo.gAnguloPressaoT;
    const double esp = des.gEspessuraAtual;

    // Half-width of the straight part of the tool's tip line: the same at
    // every step of the search.
    double E3;
    if (transversal) {
        const double s = sa == 0 ? esp : esp - 0.02;
        const double E1 = (2 * kPi * r / z - fParaTransversal(s)) / 2;
        const double E2 = E1 - (r - rf) * std::tan(alfaT);
        E3 = E2 - rho * std::tan((kPi - 2 * std::tan(alfaT)) / 4);
    } else {
        const double E1 = sa == 0 ? (2 * kPi * r / z - esp) / 2 : (2 * kPi * r / z - esp - 0.02) / 2;
        const double E2 = E1 - (r - rf) * std::tan(alfa);
        E3 = E2 - rho * std::tan((kPi - 2 * std::tan(alfa)) / 4);
    }

    // What the involute half-angle at the fillet point takes from outside the
    // search: its start and the base term of its pressure angle.
    const double psiInicio = transversal ? fInv(gGeo.gAnguloPressaoT) + fParaTransversal(esp) / (2 * r)
                                         : esp / (2 * r) + fInv(alfa);
    const double base2 = 2 * r * std::cos(transversal ? alfaT : alfa);

    return Busca(r, hC, z, rho, E3, psiInicio, base2, transversal).caminha(ra, true);
}

} // namespace zarv::math
