#include "core/project/RestoreTempo.h"

#include "core/pair/AngleBoxes.h"
#include "core/pair/AngleFormats.h"
#include "core/pair/HelixOkTable.h"
#include "core/machining/TempoDialogs.h"
#include "core/platform/WindowService.h"
#include "core/state/ProgramState.h"
#include "core/workflow/ModuleSetup.h"
#include "core/workflow/NavigationHost.h"

namespace zarv::machining {

namespace {

constexpr const char* kCaixa = "frmTempo";
constexpr const char* kBotoes = "cmdTempoAltera";

// A helix row: the angle followed by " \ " and the first letter of the hand.
// The button's caption is the one the helix angle's OK writes (legendaHelice).
void helice(project::CaixaRestauro& c, int rotulo, float angulo, const std::string& mao)
{
    const auto row = project::angleRow(angulo, gUnidAng.gUnidAngHelice, "Angulo de hélice");
    if (!row)
        return;
    c.rotulo(rotulo, row->text + " \\ " + mao.substr(0, 1));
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

bool fValoresTempoAceitos(const project::ProjectSlots& slots)
{
    using project::slotAnguloEntre;
    using project::slotEntre;
    using project::slotInteiroEntre;
    // The choices of the configuration window.
    if (!slotInteiroEntre(slots, 138, 0, 2) || !slotInteiroEntre(slots, 179, 0, 2) ||
        !slotInteiroEntre(slots, 180, 0, 1) || !slotInteiroEntre(slots, 60, 0, 2) || !slotInteiroEntre(slots, 94, 0, 1))
        return false;
    // No dialog of the module takes a length, feed, speed, count or time
    // beyond these, nor a negative one.
    constexpr double kMaior = 1e5;
    for (int slot : {29, 30, 195, 196, 31, 197, 177, 74, 28, 27, 43, 44, 103, 104, 105})
        if (!slotEntre(slots, slot, 0, kMaior))
            return false;
    auto dentes = [&](int slot) { return slotInteiroEntre(slots, slot, 3, 2000); };
    auto modulo = [&] { return project::slotAcima(slots, 118, 0, 70); };
    auto positivo = [&](int slot) { return project::slotAcima(slots, slot, 0, kMaior); };
    auto pecas = [&](int slot) { return slotInteiroEntre(slots, slot, 1, 255); };
    const int operacao = static_cast<int>(project::slotNumero(slots, 138));
    switch (operacao) {
    case 0:  // hobbing: the wheel, the hob's starts and tip diameter, the feeds of the kind
        if (!dentes(131) || !modulo() || !slotInteiroEntre(slots, 130, 1, 5) || !positivo(43))
            return false;
        if (project::slotNumero(slots, 179) == 0)
            return positivo(103) && positivo(29) && positivo(195) && slotInteiroEntre(slots, 162, 1, 1000);
        return positivo(31) && positivo(197) && (project::slotNumero(slots, 179) == 1 || pecas(133));
    case 1:  // shaping: both wheels, the helix, the passes and their feeds
        return dentes(131) && dentes(132) && modulo() && slotAnguloEntre(slots, 13, 0, 45) && positivo(103) &&
               slotInteiroEntre(slots, 135, 0, 3) && positivo(29) && positivo(30) && positivo(195) &&
               positivo(196) && slotInteiroEntre(slots, 162, 1, 1000);
    default: {  // shaving: the helices, the pieces and the table speed; the wheels but across the table
        if (!slotAnguloEntre(slots, 13, 0, 45) || !slotAnguloEntre(slots, 14, 0, 45) || !pecas(133) || !positivo(31))
            return false;
        if (project::slotNumero(slots, 60) == 2)
            return positivo(103);
        const bool diagonal = project::slotNumero(slots, 60) == 0;
        return dentes(131) && dentes(132) && positivo(104) && positivo(105) && positivo(44) &&
               (!diagonal || slotAnguloEntre(slots, 11, 0, 90));
    }
    }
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
