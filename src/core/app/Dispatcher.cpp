#include "core/app/Dispatcher.h"

#include "core/app/ProjectFileHook.h"
#include "core/app/SetupFiles.h"
#include "core/platform/DataFolders.h"
#include "core/platform/Desktop.h"
#include "core/platform/FileDialogs.h"
#include "core/platform/Files.h"
#include "core/platform/Messages.h"
#include "core/platform/WindowService.h"
#include "core/state/ProgramState.h"
#include "core/workflow/InputUtilities.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/RouterTable.h"
#include "core/workflow/WindowUnloading.h"

namespace zarv::app {

using platform::Answer;
using platform::Buttons;
using platform::Icon;
using workflow::MainFrame;
using workflow::mainFrame;

namespace {

constexpr const char* kPerguntaNovo = "Deseja realmente iniciar um novo cálculo?";
constexpr const char* kNomeInvalido =
    "Este nome não é válido. É usado pelo sistema para indicar um trabalho não salvo.";
constexpr const char* kFiltroAbre =
    "Todos|*.*|Projeto\\Comprovação|*.prj|Cálculo geom completo|*.cgc|Ajuste|*.aje|Análise geométrica|*.agm|"
    "Jogo de rodas|*.jdr|Tolerâncias|*.tol|Diâm conjugados|*.dcg|Dist entre centros|*.dec|Diâmetros|*.dia|"
    "Ângulos|*.ang|Desloc de perfil|*.dpf|Grau de recobrimento|*.grb|Espessuras|*.esp|Dimensão W|*.diw|"
    "Dimensão M|*.dim|Jogo entre flancos|*.jef|Desenho dos dentes|*.des|Tempo de usinagem|*.tpo|"
    "Involutometria|*.inv";

bool gDespachando = false;

bool perguntaNovoCalculo()
{
    return platform::msgBox(kPerguntaNovo, "Zarvell", Icon::Question, Buttons::YesNo) == Answer::Yes;
}

// The message of a failed open or save (none for a refusal the hook showed).
void informaFalha(FileStatus s)
{
    if (s == FileStatus::NotZarvell)
        platform::msgBox("Atenção! Arquivo não é do tipo Zarvell", "Erro", Icon::Critical, Buttons::Ok);
    else if (s == FileStatus::CannotOpen)
        platform::msgBox("Erro abrindo arquivo", "Zarvell4", Icon::None, Buttons::Ok);
}

// The work counts as saved: gResultadoDesatualizado := -1, Save and "&Salvar"
// disabled (Save as and Print keep their state).
void marcaSalvo()
{
    gEstado.gResultadoDesatualizado = -1;
    mainFrame().setButtonEnabled(kBotaoSalva, false);
    mainFrame().setMenuEnabled("mdiArqSalvar", false);
}

// The save of Save, Save as and the save prompt's Yes: the Save dialog (always,
// or only for the placeholder name), the placeholder refusal, the overwrite
// question, the write. True only when the file was written; then the work
// counts as saved.
bool salvaProjeto(bool sempreDialogo)
{
    MainFrame& f = mainFrame();
    const std::string filtro = projectFiles().saveFilter(f.fileName());
    std::string nome = f.fileName();
    if (sempreDialogo || fNomeProvisorio(nome)) {
        platform::FileDialogRequest r{"Salvar", filtro, nome};
        auto escolhido = platform::fileDialogs().saveFile(r);
        if (!escolhido)
            return false;  // a cancel ends the command silently
        nome = projectFiles().nameToSave(*escolhido);
        if (fNomeProvisorio(nome)) {
            platform::msgBox(kNomeInvalido, "Zarvell Info", Icon::Information, Buttons::Ok);
            return false;
        }
    }
    if (nome != f.mArquivoAberto && platform::fileExists(nome)) {
        const Answer a = platform::msgBox("Deseja substituir " + nome + " existente?", "Zarvell", Icon::Question,
                                          Buttons::YesNo);
        if (a != Answer::Yes)
            return false;
    }
    const std::string antes = f.fileName();
    const FileStatus s = projectFiles().save(nome);
    if (s != FileStatus::Ok) {
        informaFalha(s);
        return false;
    }
    if (f.fileName() == antes)  // the hook may have set the name it wrote itself
        f.setFileName(nome);
    marcaSalvo();
    return true;
}

void comandoNovo()
{
    if (gModulo == "agm")
        gDadosProjeto[12] = gDadosProjeto[324];
    gDadosTol.gEscalaPadraoY = 0;
    gModuloAnterior = gModulo;
    gModulo = "Novo";
    if (gEstado.gCalculoAberto != -1)
        return;
    gEstado.gCalculoAberto = 0;
    if (!perguntaNovoCalculo()) {
        gEstado.gCalculoAberto = -1;
        gModulo = gModuloAnterior;
        sMarcaBotaoModulo();
        return;
    }
    if (mainFrame().buttonEnabled(kBotaoSalva)) {
        int16_t resultado = 0;
        sPerguntaSalvar(resultado);
        if (resultado == 1) {
            gEstado.gCalculoAberto = -1;
            return;
        }
    }
    workflow::sFechaJanelas();
    gDadosDes.gPedidoDesenho = 0;
    mainFrame().releaseButtons(1, kUltimoBotaoLaco);
}

void comandoAbre()
{
    // An unsaved result is offered for saving first, as for "Novo".
    if (mainFrame().buttonEnabled(kBotaoSalva)) {
        gModuloAnterior = gModulo;
        int16_t resultado = 0;
        sPerguntaSalvar(resultado);
        if (resultado == 1)
            return;
    }
    platform::FileDialogRequest r{"Abrir", kFiltroAbre, platform::joinPath(platform::projectFolder(), "")};
    auto nome = platform::fileDialogs().openFile(r);
    if (!nome)
        return;
    // The file is read and checked before anything of the work in hand changes.
    const FileStatus s = projectFiles().prepareOpen(*nome);
    if (s != FileStatus::Ok) {
        informaFalha(s);
        return;
    }
    workflow::sDescarregaJanelas();
    workflow::sFechaJanelas();
    gDadosDes.gPedidoDesenho = 0;
    MainFrame& f = mainFrame();
    f.setFileName(*nome);
    projectFiles().commitOpen();
    f.mArquivoAberto = *nome;
    f.releaseButtons(1, kUltimoBotaoLaco);
    if (f.mBotaoModulo == 0)
        f.mBotaoModulo = 1;
    f.setButtonPressed(f.mBotaoModulo, true);
    gDadosTol.gEscalaPadraoY = 0;
    gEstado.gCalculoAberto = -1;
}

void comandoPrint()
{
    auto& w = platform::windows();
    auto opcoes = [&w](std::initializer_list<const char*> nomes) {
        for (const char* n : nomes)
            w.selectOption("frmSelecaoRes", n, -1);
    };
    const auto& tipo = gDadosJogo.gTipoTrem;
    if (gModulo == "ccc") {
        opcoes({"optResTol", "optResDes", "optResCS", "optResFI", "optResCap", "optResDin", "optResGeo"});
    } else if (gModulo == "cgc" || gModulo == "agm") {
        w.unload("frmPadraoEv");
        opcoes({"optResTol", "optResDes", "optResGeo"});
    } else if (gModulo == "jdr") {
        if (tipo == 2 || tipo == 4 || tipo == 6 || (tipo == 5 && gDadosJogo.gParVariador != 0))
            opcoes({"optResTol", "optResDes", "optResGeo"});
    } else {
        w.unload("frmPadraoEv");
    }
    w.show("frmSelecPrintCCC");
}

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

void comandoAjuda()
{
    gEstado.gContextoAjuda = 0;
    workflow::sAbreAjuda();
    mainFrame().setButtonPressed(kBotaoAjuda, false);
}

void comandoCalculadora()
{
    platform::desktop().startCalculator();
    mainFrame().setButtonPressed(kBotaoCalculadora, false);
}

} // namespace

bool fNomeProvisorio(const std::string& nome)
{
    if (nome.size() < 12)
        return false;
    return nome.substr(nome.size() - 12, 8) == "sem_nome";
}

void sSoltaBotoesModulos(int posicao)
{
    MainFrame& f = mainFrame();
    if (posicao == 2 || (posicao > 8 && posicao < 38))
        f.releaseButtons(9, 38);
    f.setButtonEnabled(kBotaoSalva, false);
    f.setButtonEnabled(kBotaoPrint, false);
}

void sMarcaBotaoModulo()
{
    MainFrame& f = mainFrame();
    f.releaseButtons(1, kUltimoBotaoLaco);
    if (const LinhaModulo* m = fModuloDaChave(gModuloAnterior))
        f.setButtonPressed(m->botao, true);
}

void sPerguntaSalvar(int16_t& resultado)
{
    if (gEstado.gResultadoDesatualizado != 0)
        return;
    gDadosTol.gAceitaG = gDadosTol.gAceitaL = gDadosTol.gAceitaT = 0;
    const Answer a = platform::msgBox("Salvar arquivo: " + mainFrame().fileName(), "Zarvell Info", Icon::Question,
                                      Buttons::YesNoCancel);
    if (a == Answer::Yes && salvaProjeto(true))
        return;
    if (a == Answer::No) {
        if (gModulo == "Sair") {
            mainFrame().endProgram();
            return;
        }
        resultado = 0;
        workflow::sDesabilitaSalvar();
        return;
    }
    // Cancel, or the save did not happen (dialog cancelled, name refused, no overwrite, failed write).
    resultado = 1;
    gModulo = gModuloAnterior;
    sMarcaBotaoModulo();
}

void sTrocaModulo(const LinhaModulo& m, int posicao)
{
    MainFrame& f = mainFrame();
    const std::string alvo = m.modulo;
    // Leaving the geometric analysis: its helix angle becomes the pair's.
    if (alvo != "agm" && alvo != "jdr" && gModulo == "agm") {
        gDadosProjeto[12] = gDadosProjeto[324];
        if (alvo == "Inv" && gDadosProjeto[12].empty())
            gDadosProjeto[12].assign(1, '0');
    }
    gModuloAnterior = gModulo;
    if (alvo == "Jogo")
        gGeo.gExt = "Ext";
    const bool aberto = gEstado.gCalculoAberto == -1;
    if (aberto && !perguntaNovoCalculo()) {
        sMarcaBotaoModulo();
        return;
    }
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
        if (f.buttonEnabled(kBotaoSalva)) {
            int16_t resultado = 0;
            sPerguntaSalvar(resultado);
            if (resultado == 1)
                return;
        }
        sSoltaBotoesModulos(posicao);
        f.setButtonPressed(m.botao, true);
        workflow::sFechaJanelas();
        if (m.paineis.aposFechar)
            aplicaPaineis(m.paineis, true);
        w.show(m.caixaDados);
        if (m.pedidoDesenho)
            gDadosDes.gPedidoDesenho = 0;
        if (alvo == "ccc")
            w.show("frmccc0");
        workflow::callRouter(m.roteador, 0);
    } else {
        aplicaPaineis(m.paineis, false);
        if (jdr) {
            // Nothing open: the kind menu and the change-gear data box, no router.
            w.show("frmJDRFuncao");
            w.show("frmJDR3");
        } else {
            w.show(m.caixaDados);
        }
        if (m.pedidoDesenho)
            gDadosDes.gPedidoDesenho = 0;
        if (alvo == "ccc")
            w.show("frmccc0");
        if (!jdr)
            workflow::callRouter(m.roteador, 0);
    }
    const std::string nome = platform::placeholderFileName(m.extensao);
    f.setFileName(nome);
    f.setCaption(m.legenda + nome);
}

void tbrToolbarButtonClick(int posicao)
{
    if (gDespachando)
        return;  // a long command yields to the event loop: a second click waits for it
    gDespachando = true;
    struct Fim {
        ~Fim() { gDespachando = false; }
    } fim;

    gPerfilRef.gUsaPerfilFerr = 0;
    const std::string chave = botaoBarra(posicao).chave;
    if (chave == "Novo")
        comandoNovo();
    else if (chave == "Aparencia")
        platform::windows().show("frmAparencia");
    else if (chave == "Ajuda")
        comandoAjuda();
    else if (chave == "Abre")
        comandoAbre();
    else if (chave == "Salva")
        salvaProjeto(false);
    else if (chave == "Print")
        comandoPrint();
    else if (const LinhaModulo* m = fModuloDoBotao(chave))
        sTrocaModulo(*m, posicao);
    else if (chave == "Calculadora")
        comandoCalculadora();
}

void sItemMenu(const ItemMenu& item)
{
    switch (item.acao) {
    case AcaoMenu::Separador: break;
    case AcaoMenu::Botao:
        if (item.pressiona)
            mainFrame().setButtonPressed(item.botao, true);
        tbrToolbarButtonClick(item.botao);
        break;
    case AcaoMenu::SalvarComo: mdiArqSalvarComo(); break;
    case AcaoMenu::Sair: mnumdi1sair(); break;
    case AcaoMenu::Calculadora:
        tbrToolbarButtonClick(item.botao);
        platform::desktop().startCalculator();
        break;
    case AcaoMenu::Aparencia: platform::windows().show("frmAparencia"); break;
    case AcaoMenu::Ajuda: workflow::sAbreAjuda(); break;
    case AcaoMenu::Sobre: platform::windows().show("frmAbout"); break;
    }
}

void mdiArqSalvarComo() { salvaProjeto(true); }

void mnumdi1sair()
{
    gModuloAnterior = gModulo;
    gModulo = "Sair";
    if (!mainFrame().buttonEnabled(kBotaoSalva)) {
        mainFrame().endProgram();
        return;
    }
    int16_t resultado = 0;
    sPerguntaSalvar(resultado);
    if (resultado == 0)
        mainFrame().endProgram();
}

bool fPedidoFechar()
{
    if (!mainFrame().buttonEnabled(kBotaoSalva))
        return true;
    gModuloAnterior = gModulo;
    int16_t cancela = 0;
    sPerguntaSalvar(cancela);
    return cancela != 1;
}

} // namespace zarv::app
