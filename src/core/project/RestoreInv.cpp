#include "core/project/RestoreInv.h"

#include <cmath>
#include <initializer_list>
#include <optional>

#include "core/involutometry/InvSteps.h"
#include "core/numeric/NumberText.h"
#include "core/pair/AngleBoxes.h"
#include "core/pair/AngleOkTables.h"
#include "core/pair/RCrista.h"
#include "core/workflow/DialogFrame.h"
#include "core/pair/DiameterBoxes.h"
#include "core/pair/ModuloNormal.h"
#include "core/project/FileValuesScope.h"
#include "core/workflow/ProvisionalState.h"
#include "core/platform/WindowService.h"
#include "core/state/ProgramState.h"
#include "core/workflow/ModuleSetup.h"
#include "core/workflow/NavigationHost.h"

namespace zarv::involutometry {

namespace {

// The stored options, as the profile-kind window would show them, give the
// five flags; every combination of them is a kind. A protuberance kind
// outside 0 to 2 names no option: the default profile's protuberance
// (tangent) is kept.
EscolhaPerfil escolhaDoArquivo()
{
    auto& inv = gDadosInv;
    if (inv.gProtuberancia > 2)
        inv.gProtuberancia = 1;
    EscolhaPerfil escolha;
    escolha.chanfrar = inv.gComChanfro != 0;
    escolha.protuberancia = inv.gProtuberancia;
    escolha.sobremetal = inv.gComSobremetal != 0;
    return escolha;
}

// The hob's steps in their order, each value within the limits its dialog
// shows after the OKs before it (the kind's steps only): the members by
// their own limit functions, the flank, chamfer and protuberance angles in
// the formats the file keeps, the tip radius.
bool passosDoCaracolAceitos(const project::ProjectSlots& slots)
{
    project::FileValuesScope arquivo(slots);
    gModulo = "Inv";
    auto& inv = gDadosInv;
    sMarcaPerfil(escolhaDoArquivo());
    const int tipo = inv.gTipoPerfilFerr;
    const std::initializer_list<int> roda = {131, 118, 17, 12, 169};
    dialogs::sOkEspessura(gGeo.gEspessura1);
    // A record the file leaves empty is a value not entered: not checked,
    // and no OK.
    auto vazio = [&](int slot) { return slots[static_cast<std::size_t>(slot)].empty(); };
    auto membro = [&](Membro m, std::initializer_list<int> origem) {
        const int slot = fTextosMembro(m).slot;
        if (vazio(slot))
            return true;
        sAtivaMembro(m);
        const std::optional<dialogs::ShownLimits> l = fLimitesMembro(m);
        if (!l)
            return project::recusaLimitesCruzados(slot, "Inv", origem, "", "");
        if (!project::dentroDaCaixa(slots, slot, l->lower, l->upper, "Inv", origem))
            return false;
        sOkMembro(m, project::slotNumero(slots, slot));
        return true;
    };
    auto guardado = [&](int slot) { return static_cast<float>(project::slotNumero(slots, slot)); };
    if (!membro(Membro::EspDenteCar, roda) || !membro(Membro::AltCabCar, roda) ||
        !membro(Membro::AltTotal, {131, 118, 17, 12, 169, 310, 311}))
        return false;
    const auto& u = gUnidAng;
    const std::initializer_list<int> caracol = {131, 118, 17, 12, 169, 310, 311, 313};
    // A file written before the flank angle was kept takes the pressure angle.
    if (vazio(320)) {
        dialogs::sOkAngFlanco(gGeo.gAnguloPressao, u.gUnidadeAngFlanco);
    } else {
        if (!project::anguloNaCaixa(slots, 320, u.gUnidadeAngFlanco, dialogs::flankAngleLimits(), "Inv", {}))
            return false;
        dialogs::sOkAngFlanco(guardado(320), u.gUnidadeAngFlanco);
    }
    if (fKindChanfra(tipo)) {
        if (!membro(Membro::AltChanfro, caracol))
            return false;
        const dialogs::TableAngle mesa =
            dialogs::tableAngleSuggestion(gGeo.gLargura1, gGeo.gLargura2, gGeo.gAnguloHelice1, gGeo.gAnguloHelice2);
        const dialogs::ChamferSetup s = dialogs::chamferSetup(gModulo, gGeo.gAnguloPressao, gGeo.gRaioBase1,
                                                              gDadosDes.gDiamCabDesenho, 0, mesa);
        if (!vazio(11)) {
            if (!project::anguloNaCaixa(slots, 11, u.gUnidadeAngChanfro, s.limits, "Inv", {17}))
                return false;
            dialogs::sOkAngChanfro(guardado(11), u.gUnidadeAngChanfro, mesa.usefulWidth);
        }
    }
    if (fKindTangente(tipo) || fKindParalela(tipo)) {
        if (!membro(Membro::Protub, {118, 320}) || !membro(Membro::AltProtub, {118, 320, 314}))
            return false;
        const dialogs::ProtuberanceSetup s = dialogs::protuberanceAngleSetup(gPerfilRef.gAnguloPressaoFerr);
        if (!vazio(318)) {
            if (!project::anguloNaCaixa(slots, 318, u.gUnidadeAngProtub, s.limits, "Inv", {320}))
                return false;
            dialogs::sOkAngProtub(guardado(318), u.gUnidadeAngProtub);
        }
    }
    dialogs::sAtivaRCrista();
    const dialogs::ShownLimits rk = dialogs::showLimits(0, dialogs::fLimiteRCrista(), "#0.000");
    // The OK keeps a radius of at least 1E-05: a 0 typed is kept so.
    const double rkGuardado = project::slotNumero(slots, 154);
    const bool zeroDigitado = rkGuardado > 0 && rkGuardado <= 1.0001e-5;
    if (!vazio(154) && !(zeroDigitado && num::parseNumber(rk.lower) <= 0) &&
        !project::dentroDaCaixa(slots, 154, rk.lower, rk.upper, "Inv", caracol))
        return false;
    return !fKindSobremetal(tipo) || membro(Membro::Sobremetal, caracol);
}

} // namespace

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
    // No height, stock or radius of the hob beyond ten modules; its angles
    // below a right angle. The members every kind asks (the hob's tooth
    // thickness, its addendum and its whole height) are checked by their
    // boxes below, the one source of their limits.
    const double mn = slotNumero(slots, 118);
    // The module within the box its dialog shows after the teeth (0.2 up to
    // 24500 / z, 70 at most); the wheel's thickness within the limits its box
    // shows (the thickness range of the shifts), the one source of those limits.
    {
        project::FileValuesScope arquivo(slots);
        gModulo = "Inv";
        const dialogs::LimitesModulo m = dialogs::fLimitesModulo();
        const dialogs::ShownLimits t = dialogs::showLimits(m.inferior, m.superior, "#0.000");
        if (!project::dentroDaCaixa(slots, 118, t.lower, t.upper, "Inv", {131}))
            return false;
        const dialogs::CaixaEspessura c = dialogs::provisional([] { return dialogs::caixaEspessura(); });
        if (!project::dentroDaCaixa(slots, 169, c.limites.texto0, c.limites.texto1, "Inv", {131, 118, 17, 12}))
            return false;
    }
    for (int slot : {312, 314, 315, 154, 317})
        if (!slotEntre(slots, slot, -10 * mn, 10 * mn))
            return false;
    for (int slot : {320, 11, 318, 324})
        if (!slotAnguloEntre(slots, slot, -90, 90))
            return false;
    return passosDoCaracolAceitos(slots);
}

project::RestoreView sRestauraInv()
{
    project::RestoreView v;
    v.moduleKey = "Inv";
    v.toolbarButton = 33;
    gModulo = "Inv";
    auto& inv = gDadosInv;
    const EscolhaPerfil escolha = escolhaDoArquivo();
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
