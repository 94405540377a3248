#include "support/FilletJunctionReference.h"

#include <cmath>

#include "core/math/Involute.h"
#include "core/math/ToothThickness.h"
#include "core/state/ProgramState.h"

namespace zarv::test {

math::JuncaoPerfil iteraPontoPerfilReferencia(double sn, double sa, double r, double hC, double z, double rf,
                                              double rho, double ra, double pt, double alfa)
{
    auto& des = gDadosDes;
    des.gEspessuraAtual = static_cast<float>(sn + 2 * sa - 2 * pt / std::cos(alfa));
    des.gIndiceR8 = ra;
    math::JuncaoPerfil out;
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
        const double E1 = (2 * math::kPi * r / z - fParaTransversal(s)) / 2;
        const double E2 = E1 - (r - rf) * std::tan(alfaT);
        E3 = E2 - rho * std::tan((math::kPi - 2 * std::tan(alfaT)) / 4);
    } else {
        const double E1 = sa == 0 ? (2 * math::kPi * r / z - esp) / 2 : (2 * math::kPi * r / z - esp - 0.02) / 2;
        const double E2 = E1 - (r - rf) * std::tan(alfa);
        E3 = E2 - rho * std::tan((math::kPi - 2 * std::tan(alfa)) / 4);
    }

    // What the involute half-angle at the fillet point takes from outside the
    // search: its start and the base term of its pressure angle.
    const double psiInicio = transversal ? fInv(gGeo.gAnguloPressaoT) + fParaTransversal(esp) / (2 * r)
                                         : esp / (2 * r) + fInv(alfa);
    const double base2 = 2 * r * std::cos(transversal ? alfaT : alfa);

    double rc = ra;
    double h = 0;
    double melhorDif = INFINITY;
    math::JuncaoPerfil melhor = out;
    for (;;) {
        ++out.passos;
        rc = rc - h;
        des.gIndiceR8 = rc;
        const double gamma = fArcCos((r - hC) / rc);
        des.gAnguloRolamento = static_cast<float>(gamma);
        const double tg = std::tan(gamma);
        double tau = hC * tg / r - tg + gamma;  // polar angle of the tip-radius centre
        if (hC < 0)
            tau = -tau;
        des.gAnguloPerfil = static_cast<float>(tau);
        double W = std::sqrt(std::fabs(rc * rc - (r - hC) * (r - hC)));
        if (W == 0)
            W = 1e-7;
        des.gAuxPerfilR8 = W;
        double kappa = std::atan(((r - hC) - rc * rc / r) / W);  // direction of the fillet normal
        if (hC < 0)
            kappa = -kappa;
        des.gAnguloPerfil2 = static_cast<float>(kappa);
        const double sk = std::sin(kappa), ck = std::cos(kappa);
        const double Rp = std::sqrt(rc * rc + rho * (rho - 2 * rc * sk));  // fillet point radius
        const double sigma = std::atan(ck / (rc / rho - sk)) + tau;

        double psi; // involute half-angle at Rp
        if (transversal) {
            const double alfaP = fArcCos(base2 / (2 * Rp));
            psi = psiInicio - fInv(alfaP);
        } else {
            const float alfaP = static_cast<float>(fArcCos(base2 / (2 * Rp)));
            psi = psiInicio - fInv(alfaP);
        }
        const double phi = math::kPi / z - (E3 / r + sigma);  // tooth half-angle at the fillet point
        const double dif = std::fabs(phi - psi);

        if (!std::isfinite(dif) || !std::isfinite(Rp)) {
            melhor.convergiu = false;
            melhor.passos = out.passos;
            return melhor;
        }
        out.rc = rc;
        out.dJ = 2 * Rp;
        if (dif < 1e-6)
            return out;
        if (dif < melhorDif) {
            melhorDif = dif;
            melhor = out;
        }
        if (out.passos >= math::kPassosJuncao) {
            melhor.convergiu = false;
            melhor.passos = out.passos;
            return melhor;
        }
        h = dif / 2;
    }
}

} // namespace zarv::test
