#include "core/app/Dispatcher.h"

#include <array>
#include <string>

#include "core/platform/ProjectFileHook.h"
#include "core/platform/DataFolders.h"
#include "core/platform/Desktop.h"
#include "core/platform/FileDialogs.h"
#include "core/platform/FileFailures.h"
#include "core/platform/Files.h"
#include "core/platform/Messages.h"
#include "core/platform/WindowService.h"
#include "core/project/ProjectFileTypes.h"
#include "core/state/ProgramState.h"
#include "core/workflow/InputUtilities.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/WindowUnloading.h"

namespace zarv::app {

using platform::Answer;
using platform::Buttons;
using platform::Icon;
using workflow::MainFrame;
using workflow::mainFrame;

namespace {

constexpr const char* kNomeInvalido =
    "Este nome não é válido. É usado pelo sistema para indicar um trabalho não salvo.";


bool gDespachando = false;

constexpr const char* kSairSemSalvar = "Deseja realmente sair do programa?";


// The message of a failed open or save (none for a refusal the hook showed):
// a file that cannot be read or written is named with the reason.
void informaFalha(FileStatus s, const std::string& nome)
{
    if (s == FileStatus::NotZarvell) {
        const std::string falha = projectFiles().failureText();
        platform::msgBox("Atenção! Arquivo não é do tipo Zarvell\n" + (falha.empty() ? nome : falha), "Erro",
                         Icon::Critical, Buttons::Ok);
    } else if (s == FileStatus::CannotOpen) {
        const std::string falha = projectFiles().failureText();
        platform::msgBox("Erro abrindo arquivo\n" + (falha.empty() ? nome : falha), "Zarvell4", Icon::None,
                         Buttons::Ok);
    } else if (s == FileStatus::CannotWrite) {
        const std::string arquivo = projectFiles().failedFile();
        platform::msgFalhaGravacao(arquivo.empty() ? nome : arquivo, projectFiles().failureReason());
    }
}

// The work counts as saved: gResultadoDesatualizado := -1, Save and "&Salvar"
// disabled (Save as and Print keep their state).
void marcaSalvo()
{
    gEstado.gResultadoDesatualizado = -1;
    mainFrame().setButtonEnabled(kBotaoSalva, false);
    mainFrame().setMenuEnabled("mdiArqSalvar", false);
    sGuardaEntradas();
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
        informaFalha(s, nome);
        return false;
    }
    if (f.fileName() == antes)  // the hook may have set the name it wrote itself
        f.setFileName(nome);
    marcaSalvo();
    return true;
}

// Leaving the module in hand for good: the helix angle of the analysis
// becomes the pair's, the pattern's scale is reset.
void deixaModulo()
{
    if (gModulo == "agm")
        gDadosProjeto[12] = gDadosProjeto[324];
    gDadosTol.gEscalaPadraoY = 0;
    gModuloAnterior = gModulo;
}

// The save prompt's answer, before what it means for the work in hand is done.
enum class RespostaSalvar {
    SemPergunta,  // no result unsaved: nothing asked
    Salvo,        // "Sim" and the file written
    Nao,          // "Não"
    Fica,         // "Cancelar", or a save that did not happen: the work stays
};

// A leave the user cancelled: the key goes back to the module in hand and
// its button is pressed again.
void ficaNoModulo()
{
    gModulo = gModuloAnterior;
    sMarcaBotaoModulo();
}

// The save prompt "Salvar arquivo: <name>": asks, and saves on "Sim". On a
// cancel the key goes back to gModuloAnterior and its button is pressed; the
// leave itself is concluiSaida's.
RespostaSalvar perguntaSalvar()
{
    if (!fResultadoNaoSalvo())
        return RespostaSalvar::SemPergunta;
    const Answer a = platform::msgBox("Salvar arquivo: " + mainFrame().fileName(), "Zarvell Info", Icon::Question,
                                      Buttons::YesNoCancel);
    if (a == Answer::Yes && salvaProjeto(true))
        return RespostaSalvar::Salvo;
    if (a == Answer::No)
        return RespostaSalvar::Nao;
    // Cancel, or the save did not happen (dialog cancelled, name refused, no
    // overwrite, failed write): the module in hand stays as it was.
    ficaNoModulo();
    return RespostaSalvar::Fica;
}

// The work in hand is left for good after the save prompt said `r`: the
// accepted tolerance families end with it (saved or "Não"), and after "Não"
// the result not saved is no longer offered (Save, Save as and Print off).
void concluiSaida(RespostaSalvar r)
{
    if (r != RespostaSalvar::Salvo && r != RespostaSalvar::Nao)
        return;
    gDadosTol.gAceitaG = gDadosTol.gAceitaL = gDadosTol.gAceitaT = 0;
    if (r == RespostaSalvar::Nao)
        workflow::sDesabilitaSalvar();
}

// fDeixaTrabalho without the leave: false when the user keeps the work;
// `r` is the save prompt's answer, for concluiSaida once the leave happens.
bool deixaTrabalho(bool (*pergunta)(), RespostaSalvar& r)
{
    r = RespostaSalvar::SemPergunta;
    if (!fTrabalhoNaoSalvo())
        return true;  // nothing done since the start, Open or Save: nothing to ask
    if (pergunta && !pergunta()) {
        ficaNoModulo();
        return false;
    }
    // The save concerns the module in hand (its type, its name, its slots),
    // and only a result it shows: a cancel or a save that did not happen keeps it.
    r = perguntaSalvar();
    return r != RespostaSalvar::Fica;
}

void comandoNovo()
{
    if (gEstado.gCalculoAberto != -1) {
        // Nothing open: the key becomes "Novo", nothing is asked.
        deixaModulo();
        gModulo = "Novo";
        return;
    }
    gModuloAnterior = gModulo;
    if (!fDeixaCalculoAberto())
        return;
    deixaModulo();
    gModulo = "Novo";
    gEstado.gCalculoAberto = 0;
    workflow::sFechaJanelas();
    gEstado.gPedidoDesenho = 0;
    mainFrame().releaseButtons(1, kUltimoBotaoLaco);
    // Nothing is left to save or print, and the file of the closed work is
    // forgotten: the next Open or module asks nothing until something is
    // entered again.
    workflow::sDesabilitaSalvar();
    mainFrame().setFileName("");
    mainFrame().mArquivoAberto.clear();
    mainFrame().setCaption("Zarvell 4");  // no file named any more
}

void comandoAbre()
{
    // The work in hand is asked about first, as for "Novo"; what leaving it
    // does (a result not saved no longer offered, the accepted families
    // cleared) waits for a file actually opened: a cancelled dialog or a
    // refused file keeps the work in hand as it was, still unsaved.
    gModuloAnterior = gModulo;
    RespostaSalvar resposta = RespostaSalvar::SemPergunta;
    if (!deixaTrabalho(fResultadoNaoSalvo() ? nullptr : fConfirmaNovoCalculo, resposta))
        return;
    platform::FileDialogRequest r{"Abrir", project::openFilter(), platform::joinPath(platform::projectFolder(), "")};
    auto nome = platform::fileDialogs().openFile(r);
    if (!nome)
        return;
    // The file is read and checked before anything of the work in hand changes.
    const FileStatus s = projectFiles().prepareOpen(*nome);
    if (s != FileStatus::Ok) {
        informaFalha(s, *nome);
        return;
    }
    concluiSaida(resposta);
    workflow::sDescarregaJanelas();
    workflow::sFechaJanelas();
    gEstado.gPedidoDesenho = 0;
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
    sGuardaEntradas();
}

void comandoPrint()
{
    // Printing changes nothing of the work: when it was saved, what the
    // result windows opened for the report fill in (the tolerance tab's
    // families and classes) and the Save state they touch count as saved still.
    MainFrame& f = mainFrame();
    const bool salvo = !fTrabalhoNaoSalvo();
    const bool salvaAntes = f.buttonEnabled(kBotaoSalva), menuAntes = f.menuEnabled("mdiArqSalvar");
    const int16_t desatualizadoAntes = gEstado.gResultadoDesatualizado;
    struct Mantem {
        bool salvo, salva, menu;
        int16_t desatualizado;
        ~Mantem()
        {
            if (!salvo)
                return;
            gEstado.gResultadoDesatualizado = desatualizado;
            mainFrame().setButtonEnabled(kBotaoSalva, salva);
            mainFrame().setMenuEnabled("mdiArqSalvar", menu);
            sGuardaEntradas();
        }
    } mantem{salvo, salvaAntes, menuAntes, desatualizadoAntes};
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

bool fConfirmaNovoCalculo()
{
    return platform::msgBox("Deseja realmente iniciar um novo cálculo?", "Zarvell", Icon::Question,
                            Buttons::YesNo) == Answer::Yes;
}

bool fDeixaCalculoAberto() { return fDeixaTrabalho(fConfirmaNovoCalculo); }

bool fDeixaTrabalho(bool (*pergunta)())
{
    RespostaSalvar r = RespostaSalvar::SemPergunta;
    if (!deixaTrabalho(pergunta, r))
        return false;
    concluiSaida(r);
    return true;
}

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
    // The menu entries follow the buttons: a module just started has nothing
    // to save or print, so "&Salvar", "Salvar &como..." and Print from the
    // menu would otherwise write a file of the new module that holds none of
    // its work.
    f.setButtonEnabled(kBotaoSalva, false);
    f.setButtonEnabled(kBotaoPrint, false);
    for (const char* m : {"mdiArqSalvar", "mdiArqSalvarComo", "mdiArqImprimir"})
        f.setMenuEnabled(m, false);
}

void sMarcaBotaoModulo()
{
    MainFrame& f = mainFrame();
    f.releaseButtons(1, kUltimoBotaoLaco);
    if (const LinhaModulo* m = fModuloDaChave(gModuloAnterior))
        f.setButtonPressed(m->botao, true);
}

namespace {

// The records the file in hand keeps differ from those of the start, Open or
// Save (all of them where the name gives no file type): what the windows
// write into slots the file does not keep, a view looked at, is no change.
bool fArquivoAlterado()
{
    const project::FileType* tipo = project::fileTypeOf(mainFrame().fileName());
    return tipo ? workflow::fEntradasAlteradas(tipo->records) : workflow::fEntradasAlteradas();
}

} // namespace

bool fResultadoNaoSalvo()
{
    if (!mainFrame().buttonEnabled(kBotaoSalva) || gEstado.gResultadoDesatualizado != 0)
        return false;
    // A shown result: unsaved unless it is a file opened or saved and unchanged
    // since: the records its file keeps as they were (what the windows write
    // into slots the file does not keep, a view looked at, is no change).
    const std::string& nome = mainFrame().fileName();
    return !(!fArquivoAlterado() && !nome.empty() && !fNomeProvisorio(nome));
}

bool fTrabalhoNaoSalvo()
{
    if (fResultadoNaoSalvo())
        return true;
    return gEstado.gCalculoAberto == -1 && fArquivoAlterado();
}

void sPerguntaSalvar(int16_t& resultado)
{
    // The accepted tolerance families end with the calculation left: cleared
    // once the leave goes through (saved, or "Não"), never before, so that a
    // cancelled leave keeps the module, its windows and its sheets as they were.
    const RespostaSalvar r = perguntaSalvar();
    if (r == RespostaSalvar::Fica)
        resultado = 1;
    else if (r == RespostaSalvar::Nao)
        resultado = 0;
    concluiSaida(r);
}

void tbrToolbarButtonClick(int posicao)
{
    if (gDespachando)
        return;  // a long command yields to the event loop: a second click waits for it
    gDespachando = true;
    struct Fim {
        ~Fim() { gDespachando = false; }
    } fim;

    // The tool's own flank angle (gUsaPerfilFerr) belongs to the calculation
    // in hand: a click that keeps it (Print, Save, a question answered "Não"
    // or "Cancelar") leaves it, so the sheet prints the tooth on the screen; a
    // module start and an Open begin from the start values without it.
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

void sGuardaEntradas() { workflow::sGuardaEntradas(); }

bool fConfirmaSair()
{
    return platform::msgBox(kSairSemSalvar, "Zarvell", Icon::Question, Buttons::YesNo) == Answer::Yes;
}

void mnumdi1sair()
{
    gModuloAnterior = gModulo;
    if (!fDeixaTrabalho(fResultadoNaoSalvo() ? nullptr : fConfirmaSair))
        return;
    gModulo = "Sair";
    mainFrame().endProgram();
}

bool fPedidoFechar()
{
    gModuloAnterior = gModulo;
    return fDeixaTrabalho(fResultadoNaoSalvo() ? nullptr : fConfirmaSair);
}

} // namespace zarv::app
