/*
 * Computes a wheel's tooth profile as a flat list of numbers and writes it to the exchange file.
 * fValoresPerfilDente runs twice, once per side, each time appending fillet, root arc, involute,
 * tip point and tip arc. The fillet ends where the involute starts, so the last fillet point
 * carries over from one stage to the next. The pressure angles come from gGeo and gPerfilRef,
 * which must already match the wheel passed in. The numbers carry no labels, so the order of the
 * put calls is the file format.
 */
#include "core/drawing/ProfileExchangeFiles.h"

#include <cmath>

#include "core/drawing/InvolutePoint.h"
#include "core/math/Involute.h"
#include "core/math/ToothThickness.h"
#include "core/numeric/NumberText.h"
#include "core/platform/Files.h"
#include "core/state/ProgramState.h"

namespace zarv {

namespace {
} // namespace

bool fPassoDoFilete(int j, int& k)
{
    // Accepted steps run 0, 1, 3, 6, 11 and so on to 200 at k = 21, closer together near the root.
    // k moves only on a hit, so the caller must try each j in turn: a skipped target stalls the
    // sequence.
    if (k > 21 || j != static_cast<int>(std::floor(std::pow(static_cast<double>(k), 1.7403))))
        return false;
    ++k;
    return true;
}

double fFolgaFilete(double r, double z, double df, double rk, double st, double alfa)
{
    // Half of what the tooth leaves of the pitch: with r = 40, z = 20 and st = 6.283 the pitch is
    // 12.566 and e is 3.142.
    const double e = (2 * math::kPi * r / z - st) / 2;
    return e - (r - df / 2) * std::tan(alfa) - rk * std::tan((math::kPi - 2 * std::tan(alfa)) / 4);
}

PontoFilete fPontoFilete(double R, double r, double hc, double rk, double z, double w)
{
    // At the first point R equals c0, so th and phi are 0 and phi2 is close to pi/2 for a positive
    // hc, giving rho = c0 - rk. With r = 50, hc = 3 and rk = 1, c0 is 47 and rho 46, the root
    // radius.
    const double c0 = r - hc;
    const double th = fArcCos(c0 / R);
    double phi = th - std::tan(th) + hc * std::tan(th) / r;
    if (hc < 0)
        phi = -phi;
    double u = std::sqrt(std::fabs(R * R - c0 * c0));
    // At R = c0 the root is 0; the small value keeps the division below finite and drives the
    // arctangent towards a right angle.
    if (u == 0)
        u = 1e-7;
    double phi2 = std::atan((c0 - R * R / r) / u);
    if (hc < 0)
        phi2 = -phi2;
    PontoFilete p;
    p.rho = std::sqrt(R * R + rk * rk - 2 * R * rk * std::sin(phi2));
    const double delta = std::atan(std::cos(phi2) / (R / rk - std::sin(phi2)));
    p.theta = math::kPi / z - (phi + delta) - w / r;
    return p;
}

std::string fArquivoPerfilDente(int16_t seletor) { return seletor == 30 ? "zvfrome.dat" : "zvfroma.dat"; }

std::vector<float> fValoresPerfilDente(const PerfilDente& p, bool secaoNormal)
{
    const double r = p.r, hc = p.hc, rk = p.rk, z = p.z, da = p.da, df = p.df, dNk = p.dNk;
    // Chamfer angle in the transverse section, read by the polar-angle function.
    gDadosDes.gAnguloPerfil3 = static_cast<float>(std::atan(std::tan(static_cast<double>(p.gamma)) /
                                                            std::cos(static_cast<double>(p.beta))));
    const double alfaFerr = secaoNormal ? gGeo.gAnguloPressao : gPerfilRef.gAnguloPressaoFerr;
    const double alfaT = secaoNormal ? gGeo.gAnguloPressao : gGeo.gAnguloPressaoT;
    // Thickness the fillet is cut from: with the finishing stock, less the protuberance.
    const double sCorte = p.sn + 2.0 * p.ka - 2.0 * p.pr / std::cos(alfaFerr);
    // sCorte is a normal thickness; the normal section uses it as it is, the transverse one
    // converts it first.
    const double st = secaoNormal ? sCorte : fParaTransversal(sCorte);
    const double w = fFolgaFilete(r, z, df, rk, st, alfaT);
    // This sign must agree with giro. With giro = 0 the involute x is put on side -s; with giro =
    // pi the sine changes sign and the same expression lands on side s, so roda 0 goes with 0 and
    // roda 1 with pi.
    const double primeira = p.roda == 0 ? -1.0 : 1.0;  // side of the involute points against the fillet's

    std::vector<float> out;
    // Each side gives 44 fillet values, 3 for the root arc, 2 for the junction, 50 for the
    // involute, 2 for the tip point and 3 for the tip arc: 104, twice.
    out.reserve(208);
    auto put = [&](double v) { out.push_back(static_cast<float>(v)); };
    for (const double s : {-1.0, 1.0}) {
        // Fillet: the path of the tool's tip circle from the root circle to the junction.
        const double c0 = r - hc;
        const double passo = std::fabs(p.Re - c0) / 200;
        double rho = 0, theta = 0, theta0 = 0;
        for (int j = 0, k = 0; j <= 200; ++j) {
            if (!fPassoDoFilete(j, k))
                continue;
            const PontoFilete pf = fPontoFilete(c0 + j * passo, r, hc, rk, z, w);
            rho = pf.rho;
            theta = pf.theta;
            if (j == 0)
                theta0 = theta;
            put(s * rho * std::sin(theta));
            put(rho * std::cos(theta));
        }
        // Root arc.
        if (s < 0) {
            // Arc angles are measured from the +x axis, with the tooth axis at pi/2. For z = 20
            // the middle of the space lies 9 degrees from it, at 81 here.
            put(math::kPi / 2 - math::kPi / z);
            put(math::kPi / 2 - theta0);
        } else {
            put(math::kPi / 2 + theta0);
            put(math::kPi / 2 + math::kPi / z);
        }
        put(df / 2);
        // Involute from the end of the fillet to the chamfer start.
        const double passo2 = (dNk / 2 - rho) / 25;
        put(primeira * s * rho * std::sin(theta));  // the last fillet point, on the involute's side
        put(std::fabs(rho * std::cos(theta)));
        for (int m = 1; m <= 25; ++m) {
            double Rm = rho + m * passo2;
            // Rounding in m * passo2 must not carry a point past the diameter where the involute
            // ends.
            if (Rm > dNk / 2)
                Rm = dNk / 2;
            const PontoEvolvente pt = secaoNormal ? sPontoEvolventeN(p.sn, r, Rm, 0, s, p.giro)
                                                  : sPontoEvolvente(p.sn, r, Rm, 0, s, p.giro);
            put(-s * pt.x);
            put(std::fabs(pt.y));
        }
        // Tip point and tip arc.
        const double psiA = (!secaoNormal && gModulo == "agm")
                                ? p.snk / (da * std::cos(static_cast<double>(p.beta)))
                                : (secaoNormal ? fAngPolarPerfilN(dNk, p.sn, r, da / 2)
                                               : fAngPolarPerfil(dNk, p.sn, r, da / 2));
        put(primeira * s * da / 2 * std::sin(psiA));
        put(da / 2 * std::cos(psiA));
        if (s < 0) {
            put(math::kPi / 2 - psiA);
            put(math::kPi / 2);
        } else {
            put(math::kPi / 2);
            put(math::kPi / 2 + psiA);
        }
        put(da / 2);
    }
    // The test runs on the single-precision values that would be written, and one bad value
    // discards the whole list.
    for (const float v : out)
        if (!std::isfinite(v))
            return {};
    return out;
}

namespace {

bool grava(int16_t seletor, const PerfilDente& p, bool secaoNormal)
{
    const std::vector<float> valores = fValoresPerfilDente(p, secaoNormal);
    // Returning before the write leaves an earlier exchange file in place.
    if (valores.empty())
        return false;
    std::vector<std::string> linhas;
    linhas.reserve(valores.size());
    for (const float v : valores)
        linhas.push_back(num::generalText(v));
    return platform::writeLinesAtomically(platform::joinPath(gPastas.gPastaSetup, fArquivoPerfilDente(seletor)),
                                          linhas);
}

} // namespace

bool sGeraPerfilDente(int16_t seletor, const PerfilDente& p) { return grava(seletor, p, false); }
bool sGeraPerfilDente2(int16_t seletor, const PerfilDente& p) { return grava(seletor, p, true); }

} // namespace zarv
