#include "core/app/ModuleSwitch.h"

#include "core/app/Dispatcher.h"
#include "core/app/SetupFiles.h"
#include "core/platform/DataFolders.h"
#include "core/platform/WindowService.h"
#include "core/project/ProjectFileTypes.h"
#include "core/state/OpcoesModulo.h"
#include "core/state/ProgramState.h"
#include "core/trains/GearTrains.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/ModuleSetup.h"
#include "core/workflow/RouterTable.h"
#include "core/workflow/WindowUnloading.h"

#include <cstdint>
#include <string>

namespace zarv::app {

using workflow::MainFrame;
using workflow::mainFrame;

namespace {

void aplicaPaineis(const PaineisModulo& p, bool aposSim)
{
    MainFrame& f = mainFrame();
    for (int i = 1; i <= p.largura; ++i)
        f.setPanelMinWidth(i, 100);
    for (int i = 1; i <= p.esconder; ++i)
        f.setPanelVisible(i, false);
    for (int i = 1; i <= p.visiveis; ++i)
        f.setPanelVisible(i, true);
    for (int i = 1; i <= p.mostrar; ++i) {
        f.setPanelMinWidth(i, 100);
        f.setPanelVisible(i, true);
    }
    const int limpar = aposSim ? p.limparAposSim : p.limpar;
    for (int i = 1; i <= limpar; ++i)
        f.setPanelText(i, "");
    if (p.ajustePainel1)
        f.setPanelAutoSize(1, 2);
}

void aplicaReset(const LinhaModulo& m)
{
    auto& t = gDadosTol;
    switch (m.reset) {
    case ResetModulo::Nenhum: break;
    case ResetModulo::PadraoZero:
        t.gPadraoEvAtual = t.gPadraoEvAplicado1 = t.gPadraoEvAplicado2 = 0;
        t.gSerieAaManual = 0;
        break;
    case ResetModulo::PadraoSeteJDR:
        gDadosProjeto[327].clear();
        gDadosProjeto[328].clear();
        [[fallthrough]];
    case ResetModulo::PadraoSete: t.gPadraoEvAtual = t.gPadraoEvAplicado1 = 7; break;
    }
}

// A module starts from its clean state: nothing the calculation before it
// entered or computed (a pair, a bearing eccentricity, a tip diameter kept
// for the next run, a flag) reaches the new one. What belongs to the
// session stays: the folders and setup lines, the appearance, the angle
// units, the module options, the module keys, the open-calculation and
// unsaved flags, the help topic, the report identification, and the
// involute pattern chosen with its scale (the engineer's choice of
// standard: reset only by the rows that ask for it, so "tol", which resets
// none, offers the pattern chosen last; the patterns applied to the wheels
// are the calculation's own, printed on its sheet, and start afresh). The
// project record the module left is kept as that module's previous values;
// the new module's dialogs offer its own (`dono`: the module the record in
// hand belongs to), none of the module left (but the analysis' helix angle,
// below). None counts as written by the new calculation.
void sEstadoLimpoModulo(const std::string& dono, const std::string& alvo)
{
    const UnidadesAngulos unidades = gUnidAng;
    const OpcoesModulo opcoes = gOpcoes;
    const DadosTempo configTempo = gDadosTempo;
    const DadosInvolutometria involutometria = gDadosInv;
    const PerfilReferencia perfil = gPerfilRef;
    const uint8_t tipoVariador = gDadosJogo.gTipoVariador;
    const float escalaPadrao = gDadosTol.gEscalaPadraoY;
    const uint8_t padraoAtual = gDadosTol.gPadraoEvAtual;
    const std::string modulo = gModulo;
    // One record serves every module, and the modules write the same slots
    // with values of their own meaning and unit (slot 4: a thickness
    // allowance in mm in the measurements, in micrometres in a gear train).
    const RegistroProjeto deixado = gDadosProjeto;
    auto& anteriores = registrosAnterioresPorModulo();
    if (fModuloDaChave(dono))
        anteriores[dono] = deixado;
    resetCalculationState();
    gUnidAng = unidades;
    gOpcoes = opcoes;
    // The transmission type is chosen in the calculation (the configuration
    // of the complete geometry, the centre distance, the profile shift and
    // the angles, the teeth box of one wheel in the analysis and in hobbing),
    // each of which sets it before use; the contact ratio, which has no such
    // choice, reads it in its teeth box: another module's "equal wheels"
    // would make its driven wheel the driving one, whatever was typed.
    gOpcoes.gTipoTransmissao = OpcoesModulo{}.gTipoTransmissao;
    // The machining-time configuration is a module option kept in the
    // module's record: the next start shows the choices left there.
    gDadosTempo.gOperacaoTempo = configTempo.gOperacaoTempo;
    gDadosTempo.gTipoAvanco = configTempo.gTipoAvanco;
    gDadosTempo.gTipoFerramenta = configTempo.gTipoFerramenta;
    gDadosTempo.gFormatoPeca = configTempo.gFormatoPeca;
    gDadosTempo.gDirecaoMesa = configTempo.gDirecaoMesa;
    // So are the reference-profile kind of the involutometry (its options,
    // read by the window of its first step) and the type of stepped
    // variator (read by the gear trains' type menu): values of the run, a
    // module start leaves them as the last calculation chose them.
    gDadosInv.gTipoPerfilFerr = involutometria.gTipoPerfilFerr;
    gDadosInv.gProtuberancia = involutometria.gProtuberancia;
    gDadosInv.gComSobremetal = involutometria.gComSobremetal;
    gDadosInv.gComChanfro = involutometria.gComChanfro;
    gPerfilRef.gCaracolChanfrar = perfil.gCaracolChanfrar;
    gPerfilRef.gSemProtuberancia = perfil.gSemProtuberancia;
    gPerfilRef.gProtubTangente = perfil.gProtubTangente;
    gPerfilRef.gProtubParalela = perfil.gProtubParalela;
    gPerfilRef.gSobremetal = perfil.gSobremetal;
    gDadosJogo.gTipoVariador = tipoVariador;
    gDadosTol.gEscalaPadraoY = escalaPadrao;
    gDadosTol.gPadraoEvAtual = padraoAtual;
    gModulo = modulo;
    if (const auto k = anteriores.find(alvo); k != anteriores.end())
        gDadosProjeto = k->second;
    // Leaving the geometric analysis for a module of one pair: the helix
    // angle of the analysis (slot 324) becomes the pair's previous helix
    // angle (slot 12); the involutometry takes 0 where there is none. The
    // angle goes with the format it was entered in (slot 7, written by the
    // same helix box): the box shows a previous angle in the format of
    // slot 7 and switches to it, and a format of another calculation (an
    // empty slot reads decimal degrees) would turn the entries that follow
    // into other angles.
    if (alvo != "agm" && alvo != "jdr" && dono == "agm") {
        gDadosProjeto[12] = deixado[324];
        gDadosProjeto[7] = deixado[7];
        if (alvo == "Inv" && gDadosProjeto[12].empty())
            gDadosProjeto[12].assign(1, '0');
    }
    // The texts stay as the previous values the dialogs offer, written by no
    // one: a Save of the new calculation writes only what it writes itself.
    for (TextoProjeto& t : gDadosProjeto)
        t.marcaAnterior();
    // Two windows read their slots as the choices accepted in this
    // calculation, not as previous values to offer: the thermal dialog takes
    // its temperatures from the records whenever slots 110, 174 and 176 hold
    // text (the records were just reset: 1 °C), and the fit screen selects
    // its lists from slots 5, 6, 32, 33 and 186 (where the pair modules keep
    // the series letters: series "a"). Those slots go with the records, so
    // both windows start from their defaults as in a fresh program.
    for (const int slot : {5, 6, 32, 33, 186, 110, 174, 176})
        gDadosProjeto[static_cast<std::size_t>(slot)].clear();
}

} // namespace

void sTrocaModulo(const LinhaModulo& m, int posicao)
{
    MainFrame& f = mainFrame();
    const std::string alvo = m.modulo;
    // After "Novo" the record in hand is still the one of the module closed.
    const std::string dono = fModuloDaChave(gModulo) ? gModulo : gModuloAnterior;
    gModuloAnterior = gModulo;
    const bool aberto = gEstado.gCalculoAberto == -1;
    if (aberto && !fDeixaCalculoAberto())
        return;
    sEstadoLimpoModulo(dono, alvo);
    if (alvo == "Jogo")
        gOpcoes.gExt = "Ext";
    gModulo = alvo;
    aplicaReset(m);
    if (aberto && m.escalaAposSim)
        gDadosTol.gEscalaPadraoY = 0;
    if (m.arquivoSetup)
        sLeArquivoSetup(m.setup, m.arquivoSetup);
    auto& w = platform::windows();
    const bool jdr = alvo == "jdr";
    if (aberto) {
        if (!m.paineis.aposFechar)
            aplicaPaineis(m.paineis, true);
        sSoltaBotoesModulos(posicao);
        f.setButtonPressed(m.botao, true);
        workflow::sFechaJanelas();
        if (m.paineis.aposFechar)
            aplicaPaineis(m.paineis, true);
        w.show(m.caixaDados);
        if (m.pedidoDesenho)
            gEstado.gPedidoDesenho = 0;
        if (alvo == "ccc")
            w.show("frmccc0");
        workflow::callRouter(m.roteador, 0);
    } else {
        aplicaPaineis(m.paineis, false);
        // Nothing open, but the kind menu's "Voltar" leaves the box of the
        // kind on screen: the module starts with its own box only.
        workflow::sFechaCaixasJDR();
        if (jdr) {
            // The kind menu, no router; the menu shows the box of the kind
            // it preselects, and only with none stored the change-gear box.
            w.show("frmJDRFuncao");
            if (!trains::fTipoTremGuardado())
                w.show("frmJDR3");
        } else {
            w.show(m.caixaDados);
        }
        if (m.pedidoDesenho)
            gEstado.gPedidoDesenho = 0;
        if (alvo == "ccc")
            w.show("frmccc0");
        if (!jdr)
            workflow::callRouter(m.roteador, 0);
    }
    // The default name and the caption of the module's project file type.
    if (const project::FileType* tipo = project::fileTypeOfModule(m.modulo)) {
        const std::string nome = platform::placeholderFileName(tipo->extension);
        f.setFileName(nome);
        f.setCaption(project::captionFor(*tipo, nome));
    }
    sGuardaEntradas();
}

} // namespace zarv::app
