#include "core/project/RestoreInv.h"

#include "core/involutometry/InvSteps.h"
#include "core/numeric/NumberText.h"
#include "core/platform/WindowService.h"
#include "core/state/ProgramState.h"
#include "core/workflow/ModuleSetup.h"
#include "core/workflow/NavigationHost.h"

namespace zarv::involutometry {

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
