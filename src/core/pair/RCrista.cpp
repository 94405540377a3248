/*
 * Bounds, proposes and stores the tip radius of the tool, then starts the work that depends on it.
 * Activation reloads the values held in the project slots, so the limit and the suggestion must be
 * asked for after it. Outside "Inv" the limit comes from a rack that cuts the root of wheel 1, in
 * "Inv" from the hob's own tooth. OK writes the radius to gPerfilRef and slot 154 before the
 * generation or the next step runs.
 */
#include "core/pair/RCrista.h"

#include <algorithm>
#include <cmath>

#include "core/drawing/ProfileGeneration.h"
#include "core/math/Involute.h"
#include "core/numeric/NumberText.h"
#include "core/platform/WindowService.h"
#include "core/state/ProgramState.h"
#include "core/workflow/NavigationHost.h"
#include "core/workflow/RouterTable.h"
#include "core/workflow/WindowUnloading.h"

namespace zarv::dialogs {

namespace {


// The value of a slot, or the program-wide value when the slot is empty.
double slotOu(int slot, double valor)
{
    return gDadosProjeto[static_cast<size_t>(slot)].empty() ? valor : num::parseNumber(gDadosProjeto[static_cast<size_t>(slot)]);
}

} // namespace

void sAtivaRCrista()
{
    auto& g = gGeo;
    g.gAnguloPressao = static_cast<float>(slotOu(17, g.gAnguloPressao));
    g.gModuloNormal = static_cast<float>(slotOu(118, g.gModuloNormal));
    g.gEspessura1 = static_cast<float>(slotOu(169, g.gEspessura1));
    // The involutometry's calculation replaces the protuberance height of the
    // tangent kinds by the one that fits the tip rounding; the box, gone back
    // to, bounds the radius by the height the data box shows, as on the way
    // forward and on opening.
    if (gModulo == "Inv")
        gPerfilRef.gAltProtub = static_cast<float>(slotOu(315, gPerfilRef.gAltProtub));
}

double fLimiteRCrista()
{
    const auto& g = gGeo;
    double limite;
    if (gModulo != "Inv") {
        const double mn = slotOu(118, g.gModuloNormal);
        const double an = slotOu(17, g.gAnguloPressao);
        const double d1 = g.gNumDentes1 * mn / std::cos(static_cast<double>(g.gAnguloHelice));
        // Tool addendum from its reference line: the depth from the reference circle to the root
        // circle, with the shift added back. With mn 1, 20 degrees, 20 teeth, no helix, no shift
        // and root diameter 17.5 it is 1.25, and the limit is (0.738 - 0.4275) / 0.658, about
        // 0.472 mm.
        const double haP = (d1 - g.gDiamPe1) / 2 + g.gDesloc1 * mn;
        limite = (mn * math::kPi / 2 * std::cos(an) / 2 - haP * std::sin(an)) / (1 - std::sin(an));
    } else {
        const auto& v = gDadosInv;
        const auto& f = gPerfilRef;
        const double w = v.gEspessuraFerr / 2.0, hc = v.gAltCabCar, a0 = f.gAnguloPressaoFerr;
        switch (v.gTipoPerfilFerr) {
        case 3: case 4: case 9: case 10: {
            const double hp = f.gAltProtub, apr = f.gAnguloProtuberancia;
            // The flank runs over hc - hp at the profile angle, then over hp at the protuberance
            // angle; the half width left at the tip bounds the arc.
            limite = (w - (hc - hp) * std::tan(a0) - hp * std::tan(apr)) / std::tan((math::kPi / 2 - apr) / 2);
            break;
        }
        case 5: case 6: case 11: case 12:
            // The stock over cos a0 widens the half tooth at the reference line.
            limite = (w + f.gValorSobremetal / std::cos(a0) - hc * std::tan(a0)) / std::tan((math::kPi / 2 - a0) / 2);
            break;
        default:
            limite = (w - hc * std::tan(a0)) / std::tan((math::kPi / 2 - a0) / 2);
            break;
        }
    }
    return std::isfinite(limite) && limite > 0 ? limite : 0;
}

double fSugestaoRCrista(double limite) { return std::min(0.2 * gGeo.gModuloNormal, limite); }

void sOkRCrista(double valor, bool protuberancia)
{
    auto& f = gPerfilRef;
    // The floor turns a radius of 0 or less into a tiny positive one.
    f.gRaioCrista1 = static_cast<float>(std::max(valor, 1e-5));
    gDadosProjeto[154] = num::generalText(f.gRaioCrista1);
    workflow::UiEdits e;
    const std::string rotulo = num::formatMask(f.gRaioCrista1, "#0.000");
    if (gModulo != "Inv") {
        gDadosDes.gProtuberanciaDes = protuberancia ? -1 : 0;
        e.caption("frmDes", "lblCxDados", 9, rotulo);
        e.enabled("frmDes", "cmdDesAltera", 9, true);
        workflow::applyEdits(e);
        gDadosProjeto[302] = protuberancia ? "True" : "False";
        workflow::sDescarregaJanelas();
        sGeraPerfis(gGeo.gAnguloHelice, gGeo.gAnguloPressao, 0);
        return;
    }
    e.caption("frmPermuta", "lblCxDados", 15, rotulo);
    e.enabled("frmPermuta", "cmdPermutaAltera", 15, true);
    workflow::applyEdits(e);
    switch (gDadosInv.gTipoPerfilFerr) {
    case 1: case 3: case 6: case 7: case 9: case 12:
        workflow::callRouter("sNavegaPermuta", 16);
        break;
    default:
        platform::windows().show("frmResultPermuta");
        break;
    }
}

} // namespace zarv::dialogs
