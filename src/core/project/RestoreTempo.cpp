#include "core/project/RestoreTempo.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "core/fit/InfluenceDialogs.h"
#include "core/loadcap/EntradasCCC.h"
#include "core/loadcap/LarguraContato.h"
#include "core/measurements/SpanTeethBoxes.h"
#include "core/numeric/NumberText.h"
#include "core/pair/AngleBoxes.h"
#include "core/pair/AngleFormats.h"
#include "core/pair/DiameterBoxes.h"
#include "core/pair/HelixOkTable.h"
#include "core/pair/ModuloNormal.h"
#include "core/pair/PairDialogs.h"
#include "core/machining/TempoDialogs.h"
#include "core/platform/WindowService.h"
#include "core/project/FileValuesScope.h"
#include "core/project/RestoreFrame.h"
#include "core/state/ProgramState.h"
#include "core/workflow/DataBoxes.h"
#include "core/workflow/DialogFrame.h"
#include "core/workflow/ModuleSetup.h"
#include "core/workflow/NavigationHost.h"
#include "core/workflow/ProvisionalState.h"

namespace zarv::machining {

namespace {

constexpr const char* kCaixa = "frmTempo";
constexpr const char* kBotoes = "cmdTempoAltera";

// A helix row as the helix angle's OK writes it: the angle followed by
// " \\ " and the first letter of the hand, the angle alone when it is 0 (a
// spur wheel has no hand). The button's caption is the one the OK writes
// (legendaHelice).
void helice(project::CaixaRestauro& c, int rotulo, float angulo, const std::string& mao)
{
    const auto row = project::angleRow(angulo, gUnidAng.gUnidAngHelice, "Angulo de hélice");
    if (!row)
        return;
    c.rotulo(rotulo, dialogs::helixLabelText(row->text, dialogs::HandMark::Wheel, angulo, mao, 0));
}

// The caption the helix angle's OK writes for a member (the wheel, or the
// shaving cutter with its own format), through the dialog's own row, in the
// order the steps write them.
void legendaHelice(project::CaixaRestauro& c, bool segundo)
{
    const dialogs::HelixOkRow* row = dialogs::findHelixOkRowOfMember("Tempo", segundo);
    const int formato = segundo ? gUnidAng.gUnidadeAngHeliceVB1 : gUnidAng.gUnidAngHelice;
    if (row && row->captionButton >= 0 && dialogs::angleFormat(formato))
        c.edits().caption(kCaixa, kBotoes, row->captionButton, dialogs::helixCaption(row->name, formato));
}

void fresamento(project::CaixaRestauro& c)
{
    const auto& g = gGeo;
    const auto& t = gDadosTempo;
    c.rotulo(1, g.gNumDentes1, "##0");
    c.rotulo(2, g.gModuloNormal, "#0.000");
    c.rotulo(3, gPerfilRef.gEntradasFerramenta, "0");
    c.rotulo(4, gDadosDes.gDiamCabDesenho, "####0.000");
    switch (t.gTipoAvanco) {
    case 0:
        c.rotulo(5, g.gLarguraDentado, "###0.000");
        c.rotulo(6, t.gAvancoTempo1, "#0.000");
        c.rotulo(7, t.gAvancoTempo2, "#0.000");
        c.rotulo(8, t.gAvancoTempo3, "##0");
        c.rotulo(9, t.gAvancoTempo4, "##0");
        c.rotulo(10, gGeo.gKMedido2, "##0");
        c.rotulo(11, t.gVidaFerramenta, "###0.0");
        break;
    case 1:
        c.rotulo(5, t.gAvancoTempoS, "#0.000");
        c.rotulo(6, t.gAvancoTempoS2, "##0.0");
        c.rotulo(7, t.gVidaFerramenta, "###0.0");
        break;
    case 2:
        c.rotulo(5, t.gAvancoTempoS, "#0.000");
        c.rotulo(6, t.gAvancoTempoS2, "##0.0");
        c.rotulo(7, t.gQuantidadeTempo, "#0");
        c.rotulo(8, t.gVidaFerramenta, "###0.0");
        break;
    default: break;
    }
}

void aplainamento(project::CaixaRestauro& c)
{
    const auto& g = gGeo;
    const auto& t = gDadosTempo;
    c.rotulo(1, g.gNumDentes1, "##0");
    c.rotulo(2, g.gNumDentes2, "##0");
    c.rotulo(3, g.gModuloNormal, "#0.000");
    helice(c, 4, g.gAnguloHelice1, g.gSentidoHelice2);
    c.rotulo(5, g.gLarguraDentado, "###0.000");
    c.rotulo(6, t.gPassesAdicionais, "#0");
    c.rotulo(7, t.gAvancoPorPasse, "#0");
    c.rotulo(8, t.gDurezaBrinell, "0.000");
    c.rotulo(9, t.gAvancoTempo1, "#0.000");
    c.rotulo(10, t.gAvancoTempo2, "#0.000");
    // The angular feeds as the feed dialog writes them (three decimals), so
    // every digit shown before Save comes back.
    c.rotulo(11, t.gAvanco1, "##0.000");
    c.rotulo(12, t.gAvanco2, "##0.000");
    c.rotulo(13, t.gAvancoTempo3, "##0");
    c.rotulo(14, t.gAvancoTempo4, "##0");
    c.rotulo(15, g.gKMedido2, "##0");
    c.rotulo(16, t.gVidaFerramenta, "###0.0");
    legendaHelice(c, false);
}

void rasqueteamento(project::CaixaRestauro& c)
{
    const auto& g = gGeo;
    const auto& t = gDadosTempo;
    if (t.gDirecaoMesa == 2) {
        c.rotulo(1, g.gLarguraDentado, "###0.000");
        helice(c, 2, g.gAnguloHelice1, g.gSentidoHelice2);
        helice(c, 3, g.gAnguloHelice2, g.gSentidoHelice1);
        c.rotulo(4, t.gQuantidadeTempo, "#0");
        c.rotulo(5, t.gAvancoTempoS, "#0.000");
        c.rotulo(6, t.gVidaFerramenta, "###0.0");
        legendaHelice(c, false);
        legendaHelice(c, true);
        return;
    }
    if (t.gDirecaoMesa > 2)
        return;
    const bool diagonal = t.gDirecaoMesa == 0;
    c.rotulo(1, g.gNumDentes1, "##0");
    c.rotulo(2, g.gNumDentes2, "##0");
    c.rotulo(3, g.gLargura1, "###0.0");
    c.rotulo(4, g.gLargura2, "###0.0");
    helice(c, 5, g.gAnguloHelice1, g.gSentidoHelice2);
    helice(c, 6, g.gAnguloHelice2, g.gSentidoHelice1);
    c.rotulo(7, g.gDiamCabeca1, "####0.000");
    c.rotulo(8, t.gQuantidadeTempo, "#0");
    if (diagonal)
        project::angleRowEdits(c.edits(), kCaixa, "lblCxDados", kBotoes, 9, 7, gPerfilRef.gAngChanfro,
                               gUnidAng.gUnidadeAngChanfro, "Ângulo da mesa");
    c.rotulo(diagonal ? 10 : 9, t.gAvancoTempoS, "#0.000");
    c.rotulo(diagonal ? 11 : 10, t.gVidaFerramenta, "###0.0");
    legendaHelice(c, false);
    legendaHelice(c, true);
}

// The values the dialogs derive and the file does not hold: the helix angle
// in hand (the workpiece's in shaping, the shaving cutter's after its step),
// the real angular feeds of the shaper cutter and the useful width of the
// shaving cutter (diagonal table).
void derivados()
{
    auto& g = gGeo;
    auto& t = gDadosTempo;
    if (t.gOperacaoTempo == 1) {
        g.gAnguloHelice = g.gAnguloHelice1;
        sAvancosAngularesReais();
    } else if (t.gOperacaoTempo == 2) {
        g.gAnguloHelice = g.gAnguloHelice2;
        if (t.gDirecaoMesa == 0)
            t.gLarguraUtilFerr =
                dialogs::tableAngleSuggestion(g.gLargura1, g.gLargura2, g.gAnguloHelice1, g.gAnguloHelice2)
                    .usefulWidth;
    }
}

} // namespace

namespace {

// The records the data box's dialogs took, each within the limits its dialog
// shows after the steps before it (the file's values set as the opening sets
// them): the tool's or the workpiece's tip diameter, the width of cut, the
// feeds and speeds of the configuration. A file the program wrote from
// values a dialog accepted always opens.
bool dentroDosDialogos(const project::ProjectSlots& slots, int operacao, int avanco, int direcao)
{
    project::FileValuesScope arquivo(slots);
    gModulo = "Tempo";
    // The helix angle in force as the helix steps left it (the restore
    // derives it so): the tip diameter and the speeds depend on it.
    derivados();
    auto caixa = [&](int slot, const dialogs::ShownLimits& l, std::initializer_list<int> origem) {
        return project::dentroDaCaixa(slots, slot, l.lower, l.upper, "Tempo", origem);
    };
    auto semLimites = [&](int slot, std::initializer_list<int> origem) {
        return project::recusaLimitesCruzados(slot, "Tempo", origem, "", "");
    };
    auto diametroCabeca = [&](int slot) {
        const dialogs::CaixaDiamCab c = dialogs::provisional([] { return dialogs::caixaDiamCab(); });
        return caixa(slot, {c.limites.texto0, c.limites.texto1}, {131, 132, 118, 13, 14});
    };
    auto larguraCorte = [&] {
        const dialogs::LimitesLargCont l =
            dialogs::provisional([] { return dialogs::fLimitesLargCont(dialogs::PreProjetoLargura{}); });
        return caixa(103, dialogs::showLimits(l.inferior, l.superior, "###0.000"), {131, 132, 118, 13});
    };
    auto avancoDuplo = [&](uint8_t etapa, int slot1, int slot2) {
        gDadosTempo.gEtapaAvanco = etapa;
        const SugestoesAvancoD s = fSugestoesAvancoD();
        for (int campo = 0; campo < 2; ++campo) {
            const int slot = campo == 0 ? slot1 : slot2;
            const auto l = fLimitesAvancoD(campo, s);
            if (!(l ? caixa(slot, *l, {131, 132, 118}) : semLimites(slot, {131, 132, 118})))
                return false;
        }
        return true;
    };
    auto avancoSimples = [&](int16_t modo, int slot) {
        gDadosTempo.gModoAvancoS = modo;
        const auto f = fFaixaAvancoS();
        return f ? caixa(slot, dialogs::showLimits(f->inferior, f->superior, f->mascara), {131, 118, 43, 44})
                 : semLimites(slot, {131, 118, 43, 44});
    };
    // The steps the configuration's data box runs.
    auto temPasso = [&](int16_t passo) {
        for (int botao = 1;; ++botao) {
            const int16_t p = workflow::fPassoBotaoTempo(operacao, avanco, direcao, botao);
            if (p < 0)
                return false;
            if (p == passo)
                return true;
        }
    };
    // The second wheel's teeth (shaping and shaving ask both) within the box
    // frmZ shows after the first's.
    if ((operacao == 1 || (operacao == 2 && direcao != 2)) && dialogs::fZDoisValores()) {
        const dialogs::LimitesCampo z = dialogs::fLimitesZ(1, project::slotNumero(slots, 131));
        if (!caixa(132, dialogs::showLimits(z.inferior, z.superior, z.mascara), {131}))
            return false;
    }
    // The widths of the workpiece (and of the shaving cutter, at least 3 mm
    // wider in transversal shaving) within the width box's limits.
    if (temPasso(7)) {
        const dialogs::ShownLimits l = dialogs::fLimitesLargura();
        if (!caixa(104, l, {}))
            return false;
        if (dialogs::fVarianteLargura().doisCampos &&
            !caixa(105, dialogs::fLimitesLarguraDoShaving(project::slotNumero(slots, 104), direcao == 2), {104}))
            return false;
    }
    // The table's crossing angle of diagonal shaving within the limits
    // frmAngChanfro shows after the widths and helices.
    if (operacao == 2 && direcao == 0) {
        const dialogs::TableAngle mesa =
            dialogs::tableAngleSuggestion(gGeo.gLargura1, gGeo.gLargura2, gGeo.gAnguloHelice1, gGeo.gAnguloHelice2);
        const dialogs::ChamferSetup angulo = dialogs::chamferSetup(gModulo, gGeo.gAnguloPressao, gGeo.gRaioBase1,
                                                                   gDadosDes.gDiamCabDesenho, 0, mesa);
        if (!project::anguloNaCaixa(slots, 11, gUnidAng.gUnidadeAngChanfro, angulo.limits, "Tempo", {104, 105, 13, 14}))
            return false;
    }
    // The Brinell hardness of shaping within its box.
    if (temPasso(17)) {
        const ajuste::LimitesInfluencia d = ajuste::fLimitesDureza();
        if (!caixa(74, {num::generalText(d.inferior), num::generalText(d.superior)}, {}))
            return false;
    }
    // The pieces machined at once and the passes, each within the limits its
    // box shows for the operation.
    for (const auto& [passo, modo] : {std::pair<int16_t, int16_t>{12, 0}, std::pair<int16_t, int16_t>{18, -1}}) {
        if (!temPasso(passo))
            continue;
        gEstado.gModoKdentes = modo;
        const dialogs::OkRow* row = dialogs::okKdentes();
        if (!row || row->slot1 < 0)
            continue;
        const dialogs::LimitesKdentes k = dialogs::fLimitesKdentes();
        if (!caixa(row->slot1, dialogs::showLimits(k.inferior, k.superior, "##0"), {}) ||
            !project::slotInteiroEntre(slots, row->slot1, k.inferior, k.superior))
            return false;
    }
    switch (operacao) {
    case 0:
        if (!diametroCabeca(43))
            return false;
        if (avanco == 0)
            return larguraCorte() && avancoDuplo(0, 29, 30) && avancoDuplo(1, 195, 196);
        return avancoSimples(0, 31) && avancoSimples(-1, 197);
    case 1:
        // The feeds' OK goes on to the angular feeds (slots 28 and 27).
        return larguraCorte() && avancoDuplo(0, 29, 30) && avancoDuplo(3, 28, 27) && avancoDuplo(1, 195, 196);
    default: return (direcao == 2 ? larguraCorte() : diametroCabeca(44)) && avancoSimples(0, 31);
    }
}

} // namespace

bool fValoresTempoAceitos(const project::ProjectSlots& slots)
{
    using project::slotAnguloEntre;
    using project::slotEntre;
    using project::slotInteiroEntre;
    // The choices of the configuration window.
    if (!slotInteiroEntre(slots, 138, 0, 2) || !slotInteiroEntre(slots, 179, 0, 2) ||
        !slotInteiroEntre(slots, 180, 0, 1) || !slotInteiroEntre(slots, 60, 0, 2) || !slotInteiroEntre(slots, 94, 0, 1))
        return false;
    // No dialog of the module takes a feed, speed, count or time beyond
    // these, nor a negative one (the tip diameters and the width of cut are
    // checked by their dialogs' limits below).
    constexpr double kMaior = 1e5;
    for (int slot : {29, 30, 195, 196, 31, 197, 177, 74, 28, 27, 104, 105})
        if (!slotEntre(slots, slot, 0, kMaior))
            return false;
    // The passive and manual times within the limits frmVida shows.
    const dialogs::LimitesNum tp = dialogs::fLimitesTemposPassivos();
    if (!slotEntre(slots, 177, tp.inferior, tp.superior))
        return false;
    auto dentes = [&](int slot) { return slotInteiroEntre(slots, slot, 3, 2000); };
    // The module within the limits its box shows after the teeth.
    auto modulo = [&] {
        if (!project::slotAcima(slots, 118, 0, 70))
            return false;
        project::FileValuesScope arquivo(slots);
        gModulo = "Tempo";
        const dialogs::LimitesModulo l = dialogs::fLimitesModulo();
        const dialogs::ShownLimits t = dialogs::showLimits(l.inferior, l.superior, "#0.000");
        return project::dentroDaCaixa(slots, 118, t.lower, t.upper, "Tempo", {131, 132});
    };
    auto positivo = [&](int slot) { return project::slotAcima(slots, slot, 0, kMaior); };
    auto pecas = [&](int slot) { return slotInteiroEntre(slots, slot, 1, 255); };
    const int operacao = static_cast<int>(project::slotNumero(slots, 138));
    const int avanco = static_cast<int>(project::slotNumero(slots, 179));
    const int direcao = static_cast<int>(project::slotNumero(slots, 60));
    bool dados = false;
    switch (operacao) {
    case 0:  // hobbing: the wheel, the hob's starts, the pieces or passes of the kind
        dados = dentes(131) && modulo() && slotInteiroEntre(slots, 130, 1, 5) &&
                (avanco == 0 ? slotInteiroEntre(slots, 162, 1, 1000) : avanco == 1 || pecas(133));
        break;
    case 1:  // shaping: both wheels, the helix, the passes
        dados = dentes(131) && dentes(132) && modulo() && slotAnguloEntre(slots, 13, 0, 45) &&
                slotInteiroEntre(slots, 135, 0, 3) && slotInteiroEntre(slots, 162, 1, 1000);
        break;
    default:  // shaving: the helices, the pieces; the wheels and widths but across the table
        dados = slotAnguloEntre(slots, 13, 0, 45) && slotAnguloEntre(slots, 14, 0, 45) && pecas(133) &&
                (direcao == 2 || (dentes(131) && dentes(132) && positivo(104) && positivo(105) &&
                                  (direcao != 0 || slotAnguloEntre(slots, 11, 0, 90))));
        break;
    }
    return dados && dentroDosDialogos(slots, operacao, avanco, direcao);
}

project::RestoreView sRestauraTempo()
{
    project::RestoreView v;
    v.moduleKey = "Tempo";
    v.toolbarButton = 35;
    gModulo = "Tempo";
    {
        workflow::UiEdits paineis;
        project::preparePanels(paineis, 1, 1);
        workflow::applyEdits(paineis);
    }
    const auto& t = gDadosTempo;
    workflow::sMontaCaixaTempoConfigurada();
    workflow::sPreencheStatusTempo();

    project::CaixaRestauro c(kCaixa, kBotoes);
    c.habilita(11);
    c.limpa(15);
    c.rotulo(0, "Barra de Status");
    c.aplica();

    project::CaixaRestauro valores(kCaixa, kBotoes);
    switch (t.gOperacaoTempo) {
    case 0: fresamento(valores); break;
    case 1: aplainamento(valores); break;
    case 2: rasqueteamento(valores); break;
    default: break;
    }
    valores.aplica();
    derivados();
    platform::windows().show("frmResultGeral");
    return v;
}

} // namespace zarv::machining
