// The conjugate diameter of the pair wheel - shaving cutter: the diameter on
// one member that meshes with a given diameter on the other, found along the
// line of action of the tight mesh in the normal (virtual spur) plane.
#include <cmath>

#include "core/single/ConjugateDiameters.h"

#include "core/math/Involute.h"
#include "core/math/Solvers.h"
#include "core/single/ResultBranches.h"
#include "core/state/ProgramState.h"
#include "core/workflow/NavigationHost.h"
#include "core/workflow/Routers.h"

namespace zarv::modules {

using results::FolhaGeral;
namespace geral = results::geral;

namespace {

// A single, so that the whole of J is worked in single precision.
constexpr float kPiConjugado = 3.141592654f;

// Newton on the involute from 1.35·J^0.318, stopping when inv(x) - J <= 1e-6
// (signed); bounded, and false on a non-finite step.
bool anguloFuncionamento(float J, float& x)
{
    // The start lies close to the root: for J = 0.0149 (20 degrees) it gives about 0.354 rad
    // against 0.349, and the first step already reaches about 0.3491.
    x = 1.35f * std::pow(J, 0.318f);
    for (int i = 0; i < 200; ++i) {
        const float r = static_cast<float>(fInv(x)) - J;
        if (!std::isfinite(r))
            return false;
        if (r <= 1e-6f)
            return true;
        const float t = std::tan(x);
        // tan² x is the derivative of tan x - x. The involute is convex for positive angles, so
        // steps from above the root come down towards it.
        x = x - r / (t * t);
    }
    return false;
}

} // namespace

// Turns the stored roll angle into a length on the base circle of the member whose diameter is
// sought: member 2 for option 0, otherwise member 1. sRamoDCE must have stored
// gComprimentoRolamento first. Yields nothing when the base radius isn't positive or the length
// isn't finite.
std::optional<float> fDesenvolvimentoLinearDCE()
{
    const GeometriaPar& g = gGeo;
    const bool cortador = gOpcoes.gOpcaoConjugado == 0;
    const float z = cortador ? g.gNumDentes2 : g.gNumDentes1;
    const float b = cortador ? g.gAnguloHelice2 : g.gAnguloHelice1;
    const float an = g.gAnguloPressao;
    const float d = g.gModuloNormal * z / std::cos(b);
    const float at = std::atan(std::tan(an) / std::cos(b));
    const float rb = d * std::cos(at) / 2;
    const float linear = gResGer.gComprimentoRolamento * rb;
    if (!(rb > 0) || !std::isfinite(linear))
        return std::nullopt;
    return linear;
}

// Replaces both members by virtual spur wheels, gets the tight-mesh angle from their thicknesses,
// carries the given point along the line of action to the other member and converts the radius
// found there back to a real diameter.
void sRamoDCE(FolhaGeral& f)
{
    GeometriaPar& g = gGeo;
    f.ajuda = 14900;
    f.caption = " Resultados - Diâmetros conjugados ";
    f.info = true;
    f.textos[0] = "1.  Os valores de desenvolvimento linear e angular são equivalentes.";

    const float an = g.gAnguloPressao, mn = g.gModuloNormal;
    const float b1 = g.gAnguloHelice1, b2 = g.gAnguloHelice2;
    const float bb1 = static_cast<float>(fArcSen(std::sin(b1) * std::cos(an)));
    const float bb2 = static_cast<float>(fArcSen(std::sin(b2) * std::cos(an)));
    // Virtual tooth number z / (cos b · cos² bb): 40 teeth at a 30 degree helix and 20 degree
    // pressure angle become about 59.3, while a spur wheel keeps its 40.
    const float zn1 = (g.gNumDentes1 / std::cos(b1)) / (std::cos(bb1) * std::cos(bb1));
    const float zn2 = (g.gNumDentes2 / std::cos(b2)) / (std::cos(bb2) * std::cos(bb2));
    const float dn1 = mn * zn1, dn2 = mn * zn2;
    const float dbn1 = dn1 * std::cos(an), dbn2 = dn2 * std::cos(an);
    const float d1 = mn * g.gNumDentes1 / std::cos(b1), d2 = mn * g.gNumDentes2 / std::cos(b2);
    const float at1 = std::atan(std::tan(an) / std::cos(b1)), at2 = std::atan(std::tan(an) / std::cos(b2));
    const float db1 = d1 * std::cos(at1), db2 = d2 * std::cos(at2);
    // Thicknesses adding up to pi·mn leave J at the involute of an; thicker teeth raise it and
    // push the members apart.
    const float J = ((g.gEspessura1 + g.gEspessura2) / mn - kPiConjugado) / (zn1 + zn2) + (std::tan(an) - an);

    if (!(J > 0)) {
        geral::falha(f, "Um dos dados referente às espessuras dos dentes está incorreto.",
                     "Identifique o Erro e introduza o dado novamente.");
        // Locks buttons 6 to 8 and goes to step 6 for new data. The captions are cleared in a
        // second set of edits, applied only after the navigation has run.
        workflow::UiEdits e;
        for (int i = 6; i <= 8; ++i)
            e.enabled("frmDCE", "cmdDCEAltera", i, false);
        workflow::applyEdits(e);
        workflow::sNavegaDC(6);
        workflow::UiEdits l;
        for (int i = 7; i <= 11; ++i)
            l.caption("frmDCE", "lblCxDados", i, "");
        workflow::applyEdits(l);
        return;
    }
    float aw = 0;
    if (!anguloFuncionamento(J, aw)) {
        geral::falhaCalculo(f);
        return;
    }
    // Equals (dbn1 + dbn2) · tan(aw), so T / 2 is the distance between the points where the line
    // of action touches the two base circles.
    const float T = std::tan(aw) * std::cos(an) * mn * (zn1 + zn2);
    const float dg = g.gDiametroY;
    // Must pick the same member as the flag in fDesenvolvimentoLinearDCE, or the linear value
    // would use the wrong base circle.
    const bool sobreRoda = gOpcoes.gOpcaoConjugado == 0;
    // The given member and the member whose diameter is sought.
    const float dnG = sobreRoda ? dn1 : dn2, dG = sobreRoda ? d1 : d2, dbnG = sobreRoda ? dbn1 : dbn2;
    const float dnY = sobreRoda ? dn2 : dn1, dY = sobreRoda ? d2 : d1, dbnY = sobreRoda ? dbn2 : dbn1;
    const float dbY = sobreRoda ? db2 : db1;
    // Keeps the height over the reference circle when passing to the virtual wheel: a diameter of
    // 104 on a reference of 100 becomes 124 on a virtual 120, so rg is 62. The step to dy below
    // undoes this for the other member.
    const float rg = (dg + dnG - dG) / 2;
    const float qg = rg * rg - (dbnG / 2) * (dbnG / 2);
    if (qg < 0) {
        // The given diameter lies inside the base circle of its member.
        geral::falha(f, "O diâmetro dado está abaixo do diâmetro de base.", "Verifique todos os dados introduzidos.");
        return;
    }
    const float Lg = std::sqrt(qg);
    // Both members touch at one point of the line of action, so their two lengths add up to T / 2:
    // with 40 in all and 15 on the given member, 25 is left for the other.
    const float Ly = T / 2 - Lg;
    const float ry = std::sqrt(Ly * Ly + (dbnY / 2) * (dbnY / 2));
    const float dy = 2 * ry - dnY + dY;
    gResGer.gDiamConjugado = dy;
    // From here on the real transverse base circle counts, not the virtual one, because dy is a
    // real diameter again.
    const float q = (dy / 2) * (dy / 2) - (dbY / 2) * (dbY / 2);
    if (q < 0) {
        geral::falha(f, "O diâmetro conjugado está abaixo do diâmetro de base.", "Verifique todos os dados introduzidos.");
        return;
    }
    // Roll angle in radians: with a radius of 50 and a base radius of 48, the root is 14 and L is
    // 14 / 48 = 0.2917.
    const float L = std::sqrt(q) / (dbY / 2);
    if (!geral::finitos({dy, L})) {
        geral::falhaCalculo(f);
        return;
    }
    // Stored before the rows are written, since the linear row reads it back through
    // fDesenvolvimentoLinearDCE.
    gResGer.gComprimentoRolamento = L;
    const char* not0 = sobreRoda ? "dy0" : "dy";
    const char* notL = sobreRoda ? "Ly0" : "Ly";
    f.tituloPrinc = sobreRoda ? "Diâmetro no shaving sobre o perfil da roda" : "Diâmetro na roda sobre o perfil do shaving";
    f.tituloRelac = "Valor de desenvolvimento";
    geral::linha(f, 0, "Nominal", not0, dy, "####0.000", "mm");
    // The roll value as a length on the base circle and as the angle.
    geral::linha(f, 4, "Linear", notL, fDesenvolvimentoLinearDCE().value_or(0), "####0.000", "mm");
    geral::linhaGMS(f, 5, "Angular", notL, L);
}

} // namespace zarv::modules
