// Contact ratios of a pair (transverse, overlap, total) and the length of the
// path of contact between the usable tip diameters.
#include <cmath>

#include "core/math/Involute.h"
#include "core/math/RootFillet.h"
#include "core/single/ResultBranches.h"
#include "core/state/ProgramState.h"

namespace zarv::modules {

using results::FolhaGeral;
namespace geral = results::geral;

// Each wheel's share of the path of contact is half the difference between sqrt(dNa^2 - db^2) and
// db * tan(awt): the tangent length from the base circle out to the usable tip, less the part up
// to the pitch point. The reference diameters and the transverse angle are stored again in gGeo on
// the way.
void sRamoRecobrim(FolhaGeral& f)
{
    constexpr double kPi = 3.141592654;
    GeometriaPar& g = gGeo;
    f.ajuda = 20300;
    f.caption = " Resultados - Grau de recobrimento ";
    f.titulosRelac = true;
    f.info = false;
    f.tituloPrinc = "Grau de recobrimento";
    const float mn = g.gModuloNormal, an = g.gAnguloPressao, b = g.gAnguloHelice;
    g.gAnguloPressaoT = static_cast<float>(fAngTransversal(an, b));
    const float at = g.gAnguloPressaoT;
    g.gDiamRef1 = mn * g.gNumDentes1 / std::cos(b);
    g.gDiamRef2 = mn * g.gNumDentes2 / std::cos(b);
    const double db1 = g.gDiamRef1 * std::cos(at), db2 = g.gDiamRef2 * std::cos(at);
    const double awt = fInvInversa(fInvAlfaW(static_cast<double>(g.gDesloc1) + g.gDesloc2));
    const double dNa1 = g.gDiamUtilCab1, dNa2 = g.gDiamUtilCab2;
    const double g1 = (std::sqrt(dNa1 * dNa1 - db1 * db1) - db1 * std::tan(awt)) / 2;
    const double g2 = (std::sqrt(dNa2 * dNa2 - db2 * db2) - db2 * std::tan(awt)) / 2;
    const double ga = g1 + g2;
    // Divides the path by the transverse base pitch, pi * mn * cos(at) / cos(b).
    const double ea = ga / kPi / mn / std::cos(at) * std::cos(b);
    // With b = 30 degrees, a width of 20 mm and mn = 2 this gives 20 * 0.5 / 2 / pi = 1.592; a
    // spur gear gives 0.
    const double eb = g.gLarguraDentado * std::sin(b) / mn / kPi;
    // A usable tip inside its base circle makes the square root NaN, so the check precedes the
    // three gRecobrimento fields, which then keep their former values.
    if (!geral::finitos({ga, ea, eb})) {
        geral::falhaCalculo(f);
        return;
    }
    g.gRecobrimento = static_cast<float>(ga);
    g.gRecobrimentoPerfil = static_cast<float>(ea);
    g.gRecobrimentoHelice = static_cast<float>(eb);
    geral::linha(f, 0, "Perfil", "da", ea, "##0.000", "---", "Symbol");
    geral::linha(f, 1, "Hélice", "db", eb, "##0.000", "---", "Symbol");
    geral::linha(f, 2, "Total", "dt", ea + eb, "##0.000", "---", "Symbol");
    geral::linha(f, 4, "Comprimento de contato", "ga", ga, "##0.000", "mm", "Symbol");
}

} // namespace zarv::modules
