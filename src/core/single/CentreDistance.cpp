// The service centre distance of a pair with its ISO js limits, from the
// profile shifts, their sum, the two tooth thicknesses or a meshing property.
#include <cmath>

#include "core/math/Involute.h"
#include "core/math/ProfileShift.h"
#include "core/single/ResultBranches.h"
#include "core/state/ProgramState.h"
#include "core/tolerances/CentreDistanceTolerance.h"

namespace zarv::modules {

using results::FolhaGeral;
namespace geral = results::geral;

namespace {


void slot(int i, const std::string& texto) { gDadosProjeto[i] = texto; }

// The shifts and the centre distance into their slots (shifts rounded to
// three decimals).
void slotsDesloc()
{
    // Slot 39 takes the first shift here, so a branch in which that slot must go on holding the
    // sum can't call this and writes slots 40 and 64 itself.
    slot(173, geral::textoSlot3(gGeo.gSomaDesloc));
    slot(39, geral::textoSlot3(gGeo.gDesloc1));
    slot(40, geral::textoSlot3(gGeo.gDesloc2));
    slot(64, geral::textoSlot(gGeo.gDistCentros));
}

// Works from gDistCentros as it stands, so a branch that computes the distance must store it
// before calling this; the limits printed later take their half-width from gAfastDistCentros.
void afastamento() { sAfastamentoDistCent(gGeo.gDistCentros, gDadosAjuste.gAfastDistCentros, gDadosTol.gClasseIso); }

} // namespace

// Only option 2 computes the distance; 0, 1 and 3 take it from the state. After the switch all
// options share the finite check and rows 0 to 2, and the related values start at row 4.
void sRamoDistCen(FolhaGeral& f)
{
    GeometriaPar& g = gGeo;
    f.ajuda = 15500;
    f.caption = " Resultados - Distância entre centros ";
    const uint8_t op = gOpcoes.gFuncaoPar;
    switch (op) {
    case 0:
        f.titulosRelac = false;
        f.info = false;
        afastamento();
        break;
    case 1:
        f.titulosRelac = true;
        f.info = true;
        afastamento();
        // Has to run before slot 40 is written, as that slot takes the second shift of the split.
        sDivideSomaDesloc();
        // Slot 39 keeps the sum its step wrote there: it is that step's
        // previous value, and what a saved file holds of the sum.
        slot(40, geral::textoSlot3(g.gDesloc2));
        slot(64, geral::textoSlot(g.gDistCentros));
        f.tituloRelac = "Fator de deslocamento do perfil";
        break;
    case 2: {
        f.titulosRelac = true;
        f.info = true;
        const float mn = g.gModuloNormal, b = g.gAnguloHelice, z1 = g.gNumDentes1, z2 = g.gNumDentes2;
        const float at = g.gAnguloPressaoT, an = g.gAnguloPressao;
        const float sn1 = g.gEspessura1, sn2 = g.gEspessura2;
        const float d1 = mn * z1 / std::cos(b);
        g.gDiamRefAux1 = d1;
        g.gDiamRefAux2 = mn * z2 / std::cos(b);
        // Divided through by d1, this is inv(aw) = inv(at) + ((sn1 + sn2) / mn - pi) / (z1 + z2),
        // the condition for a mesh without backlash. With mn 2, thicknesses adding up to 6.4832
        // and 50 teeth in all, about 0.1 / 50 = 0.002 is added to inv(at). Thicknesses adding up
        // to pi·mn leave the angle at at.
        const float J0 = static_cast<float>(((sn1 + sn2) * z1 / std::cos(b) - d1 * math::kPi) / ((z1 + z2) * d1) + fInv(at));
        const double aw0 = fInvInversa(J0);
        gResGer.gValorAuxResultado = static_cast<float>(results::fDistCentrosServ(aw0));
        // The allowances are in thousandths of a millimetre: 40 and 60 give 0.1 mm. Added to the
        // thicknesses in J, that opens the mesh by the backlash; with mn 2 and 50 teeth it raises
        // J by 0.001 over J0.
        const float jt = (g.gAfastamento1 + g.gAfastamento2) / 1000;
        gDadosAjuste.gJogoMin[0] = jt;
        const float J = static_cast<float>(((sn1 + sn2 + jt) * z1 / std::cos(b) - d1 * math::kPi) / ((z1 + z2) * d1) + fInv(at));
        const double aw = fInvInversa(J);
        // The negated comparisons also turn away a NaN. Leaving here keeps the previous centre
        // distance, shifts and slots, because they are written only further down.
        if (!(J0 > 0) || !(J > 0) || !geral::finitos({aw0, aw, gResGer.gValorAuxResultado})) {
            geral::falhaCalculo(f);
            return;
        }
        g.gDistCentros = static_cast<float>(results::fDistCentrosServ(aw));
        afastamento();
        // Solves s = mn · (pi/2 + 2·x·tan(an)) for x, with the allowance put back onto the
        // thickness. With mn 2, 20 degrees, a thickness of 3.4556 and an allowance of 50, s is
        // 3.5056 and x comes to about 0.25.
        g.gDesloc1 = static_cast<float>(((g.gAfastamento1 / 1000 + sn1) / mn - math::kPi / 2) / 2 / std::tan(an));
        g.gDesloc2 = static_cast<float>(((g.gAfastamento2 / 1000 + sn2) / mn - math::kPi / 2) / 2 / std::tan(an));
        g.gSomaDesloc = g.gDesloc2 + g.gDesloc1;
        slotsDesloc();
        f.tituloRelac = "Grandezas relacionadas";
        break;
    }
    case 3:
        f.titulosRelac = true;
        f.info = true;
        afastamento();
        slotsDesloc();
        break;
    default: break;
    }
    const double aa = gDadosAjuste.gAfastDistCentros;
    // Tests the shifts too, even for option 0, which doesn't print them; no result row is written
    // unless all five values are finite.
    if (!geral::finitos({g.gDistCentros, aa, g.gDesloc1, g.gDesloc2, g.gSomaDesloc})) {
        geral::falhaCalculo(f);
        return;
    }
    f.tituloPrinc = "Distância entre centros de serviço";
    geral::linha(f, 0, "Nominal", "a", g.gDistCentros, "####0.000", "mm");
    // The deviation is symmetrical: 100 mm with 0.027 gives 99.973 and 100.027.
    geral::linha(f, 1, "Inferior", "a inf", g.gDistCentros - aa, "####0.000", "mm");
    geral::linha(f, 2, "Superior", "a sup", g.gDistCentros + aa, "####0.000", "mm");
    if (op == 1) {
        geral::linha(f, 4, "Roda 1", "x1", g.gDesloc1, "#0.000", "--");
        geral::linha(f, 5, "Roda 2", "x2", g.gDesloc2, "#0.000", "--");
    } else if (op == 2) {
        geral::linha(f, 4, "Distância entre centros sem jogo entre flancos", "a\"", gResGer.gValorAuxResultado, "###0.000", "mm");
        geral::linha(f, 5, "Fator de deslocamento do perfil da roda 1", "x1", g.gDesloc1, "#0.000", "--");
        geral::linha(f, 6, "Fator de deslocamento do perfil da roda 2", "x2", g.gDesloc2, "#0.000", "--");
        geral::linha(f, 7, "Soma dos fatores de deslocamentos dos perfís", "x1+x2", g.gSomaDesloc, "#0.000", "--");
    } else if (op == 3) {
        geral::linha(f, 4, "Fator de deslocamento do perfil da roda 1", "x1", g.gDesloc1, "#0.000", "--");
        geral::linha(f, 5, "Fator de deslocamento do perfil da roda 2", "x2", g.gDesloc2, "#0.000", "--");
        geral::linha(f, 6, "Soma dos fatores de deslocamentos dos perfís", "x1+x2", g.gSomaDesloc, "#0.000", "--");
    }
    if (op == 1 || op == 3)
        f.textos[0] = "Os valores de x1 e x2 (repartidos) foram calculados pelo Zarvell, apenas como sugestão.";
    if (op == 3)
        f.textos[1] = "O valor da soma (x1 + x2) não poderá ser diferente do calculado.";
}

} // namespace zarv::modules
