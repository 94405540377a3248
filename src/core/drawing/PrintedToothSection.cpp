#include "core/drawing/PrintedToothSection.h"

#include <cmath>

#include "core/drawing/InvolutePoint.h"
#include "core/drawing/ProfileExchangeFiles.h"
#include "core/math/Involute.h"
#include "core/math/PairDiameters.h"
#include "core/math/ToothThickness.h"
#include "core/platform/Files.h"
#include "core/platform/ReportPrinter.h"
#include "core/state/ProgramState.h"

namespace zarv {

namespace {


// Inner edges of the frame that the reference arc keeps to.
constexpr double kXMin = 22, kXMax = 178, kYMin = 127, kYMax = 273;

// A pen with a current position: move and draw as the printer does.
class Caneta {
public:
    explicit Caneta(ReportPrinter& p) : p_(p) {}
    void move(double x, double y) { x_ = x, y_ = y; }
    void draw(double x, double y)
    {
        p_.line(x_, y_, x, y);
        move(x, y);
    }

private:
    ReportPrinter& p_;
    double x_ = 0, y_ = 0;
};

bool dentroDoQuadro(double x, double y) { return x >= kXMin && x <= kXMax && y >= kYMin && y <= kYMax; }

} // namespace

std::string fLegendaSecaoDente(int n) { return "Escala " + std::to_string(n) + ":1     Seção transversal"; }

bool sImprimeSecaoDente(ReportPrinter& imp)
{
    auto& g = gGeo;
    auto& d = gDadosDes;
    const double z = g.gNumDentes1, r = g.gRaioRef1, sn = g.gEspessura1, da = g.gDiamCabeca1, df = g.gDiamPe1,
                 dNk = g.gDiamUtilCab1, rk = gPerfilRef.gRaioCrista1, hc = g.gAlturaCentroRaio1,
                 Re = d.gAnguloTrocoide1, q = gPerfilRef.gAuxKa1, gama = d.gAnguloCabeca1Rad, beta = g.gAnguloHelice,
                 alfaT = g.gAnguloPressaoT, alfaN = g.gAnguloPressao;
    // The reference arc is the wheel's own reference circle, z mn / cos beta,
    // worked from the drawn wheel: r above is the generating pitch radius,
    // which a hob with a flank angle of its own moves off it, and the
    // auxiliary diameter may be another module's.
    const double dRef = math::diametroReferencia(g.gNumDentes1, g.gModuloNormal, beta);
    const int N = gEstado.gAmpliacaoDes;

    // The exchange file of the first wheel is left as it is: an open CAD
    // export window still reads it.
    gEstado.gImprimeSecao = 0;

    g.gRaioBase1 = static_cast<float>(r * std::cos(alfaT));
    d.gAnguloPerfil3 = static_cast<float>(std::atan(std::tan(gama) / std::cos(beta)));
    const double X0 = 95;
    const double Y0 = 200 + N * (df / 2 * std::cos(math::kPi / z) + da / 2) / 2;
    d.gXDesenho = static_cast<float>(X0);
    d.gYDesenho = static_cast<float>(Y0);

    // The whole tooth first, so that a damaged value prints nothing.
    const double sCorte = sn + 2 * q - (2 * q + 0.02) / std::cos(alfaN);
    const double w = fFolgaFilete(r, z, df, rk, fParaTransversal(sCorte), alfaT);
    const double c0 = r - hc;
    const double passo = std::fabs(Re - c0) / 100;
    std::vector<PontoFilete> filete;
    for (int i = 0, k = 0; i <= 100; ++i)
        if (fPassoDoFilete(i, k))
            filete.push_back(fPontoFilete(c0 + i * passo, r, hc, rk, z, w));
    const double theta0 = filete.front().theta;
    const PontoFilete fim = filete.back();
    const double passo2 = (dNk / 2 - fim.rho) / 20;
    std::vector<PontoEvolvente> evolvente;
    for (int j = 1; j <= 20; ++j)
        evolvente.push_back(sPontoEvolvente(sn, r, fim.rho + j * passo2, 0, 1, 0));
    const double psiA = fAngPolarPerfil(dNk, sn, r, da / 2);
    bool finito = std::isfinite(Y0) && std::isfinite(theta0) && std::isfinite(psiA) && N > 0;
    for (const auto& p : filete)
        finito = finito && std::isfinite(p.rho) && std::isfinite(p.theta);
    for (const auto& p : evolvente)
        finito = finito && std::isfinite(p.x) && std::isfinite(p.y);
    if (!finito)
        return false;

    auto X = [&](double x) { return X0 + N * x; };
    auto Y = [&](double y) { return Y0 - N * y; };
    Caneta caneta(imp);

    imp.setLineStyle(LineStyle::Solid);
    imp.setLineWidth(3);
    imp.line(20, 125, 170, 125);
    imp.line(20, 275, 170, 275);
    imp.line(20, 125, 20, 275);
    imp.line(170, 125, 170, 275);
    imp.setLineWidth(1);
    imp.line(95, 130, 95, 270);
    FontSpec fonte;
    fonte.italic = false;
    imp.setFont(fonte);
    imp.text(22, 127, fLegendaSecaoDente(N));

    const double passoRaiz = (math::kPi / z - theta0) / 10;
    for (const double s : {-1.0, 1.0}) {
        // Fillet.
        for (std::size_t i = 0; i < filete.size(); ++i) {
            const double x = X(s * filete[i].rho * std::sin(filete[i].theta)),
                         y = Y(filete[i].rho * std::cos(filete[i].theta));
            if (i == 0)
                caneta.move(x, y);
            caneta.draw(x, y);
        }
        // Root arcs of both sides, from the fillet start to the middle of the space.
        for (const double lado : {1.0, -1.0}) {
            for (int i = 0; i <= 10; ++i) {
                const double phi = theta0 + i * passoRaiz;
                if (phi > math::kPi / z + 1e-9)
                    break;
                const double x = X(lado * df / 2 * std::sin(phi)), y = Y(df / 2 * std::cos(phi));
                if (i == 0)
                    caneta.move(x, y);
                else
                    caneta.draw(x, y);
                if (phi > 1)
                    break;
            }
        }
        // Involute from the fillet end to the chamfer start.
        caneta.move(X(s * fim.rho * std::sin(fim.theta)), Y(fim.rho * std::cos(fim.theta)));
        for (const auto& p : evolvente)
            caneta.draw(X(s * p.x), Y(p.y));
        // Chamfer to the tip circle.
        caneta.draw(X(s * da / 2 * std::sin(psiA)), Y(da / 2 * std::cos(psiA)));
    }

    // Tip arc.
    for (int i = 0; i <= 20; ++i) {
        const double t = -1 + i * 0.1;
        const double x = X(da / 2 * std::sin(t * psiA)), y = Y(da / 2 * std::cos(t * psiA));
        if (i == 0)
            caneta.move(x, y);
        caneta.draw(x, y);
    }
    // Reference arc, kept inside the frame: a segment is drawn only when both
    // its ends lie inside.
    const double lambda = 1.1 * sn / (dRef * std::cos(beta));
    if (std::isfinite(lambda)) {
        bool anteriorDentro = false;
        for (int i = 0; i <= 20; ++i) {
            const double t = -1 + i * 0.1;
            const double x = X(dRef / 2 * std::sin(t * lambda)), y = Y(dRef / 2 * std::cos(t * lambda));
            const bool dentro = dentroDoQuadro(x, y);
            if (dentro && anteriorDentro)
                caneta.draw(x, y);
            else
                caneta.move(x, y);
            anteriorDentro = dentro;
        }
    }
    return true;
}

} // namespace zarv
