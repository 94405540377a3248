#include "core/project/RestoreInv.h"

#include <cmath>

#include "core/involutometry/InvSteps.h"
#include "core/numeric/NumberText.h"
#include "core/pair/AngleBoxes.h"
#include "core/pair/DiameterBoxes.h"
#include "core/project/FileValuesScope.h"
#include "core/platform/WindowService.h"
#include "core/state/ProgramState.h"
#include "core/workflow/ModuleSetup.h"
#include "core/workflow/NavigationHost.h"

namespace zarv::involutometry {

bool fValoresInvAceitos(const project::ProjectSlots& slots)
{
    using project::slotAnguloEntre;
    using project::slotEntre;
    using project::slotNumero;
    // The wheel as its dialogs take it: 3 to 200 teeth, a module above 0 up
    // to 70 mm, a pressure angle of 12 to 45 degrees and a helix of 0 to 45.
    if (!project::slotInteiroEntre(slots, 131, 3, 200) || !project::slotAcima(slots, 118, 0, 70) ||
        !slotAnguloEntre(slots, 17, 12, 45) || !slotAnguloEntre(slots, 12, 0, 45))
        return false;
    // The profile kind and its options.
    if (!project::slotInteiroEntre(slots, 316, 0, 12) || !project::slotInteiroEntre(slots, 322, 0, 1) ||
        !project::slotInteiroEntre(slots, 323, 0, 1))
        return false;
    // The thicknesses of the wheel and of the hob's tooth within a pitch, the
    // hob's addendum within -0.25 mn to 4.25 mn, and no height, stock or
    // radius of the hob beyond ten modules; its angles below a right angle.
    const double mn = slotNumero(slots, 118), passo = 3.141592654 * mn;
    // The wheel's thickness within a pitch, as the opening took it before, or
    // within the limits its box shows (the thickness range of the shifts).
    const double sn = slotNumero(slots, 169);
    if (!(std::isfinite(sn) && sn >= 0 && sn <= passo)) {
        project::FileValuesScope arquivo(slots);
        gModulo = "Inv";
        const dialogs::CaixaEspessura c = dialogs::caixaEspessura();
        if (!project::dentroDaCaixa(slots, 169, c.limites.texto0, c.limites.texto1, "Inv", {131, 118, 17, 12}))
            return false;
    }
    if (!slotEntre(slots, 310, 0, passo) ||
        !slotEntre(slots, 311, -0.25 * mn - 5e-4, 4.25 * mn + 5e-4))
        return false;
    for (int slot : {313, 312, 314, 315, 154, 317})
        if (!slotEntre(slots, slot, -10 * mn, 10 * mn))
            return false;
    for (int slot : {320, 11, 318, 324})
        if (!slotAnguloEntre(slots, slot, -90, 90))
            return false;
    return true;
}

project::RestoreView sRestauraInv()
{
    project::RestoreView v;
    v.moduleKey = "Inv";
    v.toolbarButton = 33;
    gModulo = "Inv";
    auto& inv = gDadosInv;
    // A protuberance kind outside 0 to 2 names no option: the default
    // profile's protuberance (tangent) is kept.
    if (inv.gProtuberancia > 2)
        inv.gProtuberancia = 1;
    // The stored options, as the profile-kind window would show them, give
    // the five flags; every combination of them is a kind.
    EscolhaPerfil escolha;
    escolha.chanfrar = inv.gComChanfro != 0;
    escolha.protuberancia = inv.gProtuberancia;
    escolha.sobremetal = inv.gComSobremetal != 0;
    // Whether the hob's flank angle is the profile's, as its box's OK sets it.
    gPerfilRef.gUsaPerfilFerr = dialogs::usesToolProfile(gGeo.gAnguloPressao, gPerfilRef.gAnguloPressaoFerr);
    inv.gComChanfro = escolha.chanfrar ? 1 : 0;
    inv.gComSobremetal = escolha.sobremetal ? 1 : 0;
    sEscolhePerfil(escolha);
    workflow::sPreencheStatusInv();
    workflow::sMontaCaixaPerfilRef();

    const auto& g = gGeo;
    const auto& p = gPerfilRef;
    const auto& u = gUnidAng;
    project::CaixaRestauro c(kCaixa, kBotoes);
    c.rotulo(0, "Barra de Status");
    c.rotulo(1, num::generalText(g.gNumDentes1));
    c.rotulo(2, g.gModuloNormal, "#0.000");
    c.angulo(3, 3, g.gAnguloPressao, u.gUnidAngPressao, "Angulo de perfil normal");
    c.angulo(4, 4, g.gAnguloHelice, u.gUnidAngHelice, "Angulo de hélice");
    c.rotulo(5, g.gEspessura1, "#0.000");
    c.rotulo(6, inv.gEspessuraFerr, "#0.000");
    c.rotulo(7, inv.gAltCabCar, "##0.000");
    c.rotulo(8, inv.gAltTotal, "#0.000");
    c.angulo(9, 9, p.gAnguloPressaoFerr, u.gUnidadeAngFlanco, "Ângulo do Flanco normal");
    c.rotulo(10, p.gAltChanfro, "#0.000");
    c.angulo(11, 11, p.gAngChanfro, u.gUnidadeAngChanfro, "Ângulo do chanfro normal");
    c.rotulo(12, p.gValorSobremetal, "#0.000");
    c.rotulo(13, p.gAltProtub, "0.000");
    c.angulo(14, 14, p.gAnguloProtuberancia, u.gUnidadeAngProtub, "Ângulo da Protub normal");
    c.rotulo(15, p.gRaioCrista1, "#0.000");
    c.rotulo(16, p.gSobremetalFlanco, "0.000");
    c.habilita(kUltimoPasso);
    c.aplica();
    platform::windows().show(kResultado);
    workflow::navigationHost().processPendingEvents();  // the result window paints before the restore returns
    return v;
}

} // namespace zarv::involutometry
