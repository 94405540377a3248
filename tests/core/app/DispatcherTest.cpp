// The toolbar dispatcher's commands: New, Open, Save, Save as, the save
// prompt, Print, help, calculator, the exit and the close request.
#include <filesystem>

#include "support/ShellFixture.h"
#include "core/math/PairGeometryFixture.h"
#include "support/ProjectSlots.h"
#include "core/platform/Files.h"
#include "core/state/ProgramState.h"
#include "core/tolerances/InvolutePattern.h"
#include "core/workflow/InputUtilities.h"

using namespace zarv;
using namespace zarv::app;
using platform::Answer;

namespace {

using Dispatcher = test::ShellTest;

TEST(Placeholder, LastTwelveWithoutTheFinalFourAreSemNome)
{
    const std::pair<const char*, bool> rows[] = {
        {"c:\\zarvdata\\sem_nome.prj", true}, {"/outra/pasta/sem_nome.cgc", true}, {"sem_nome.tol", true},
        {"em_nome.tol", false},               {"/p/sem_nomes.cgc", false},        {"/p/projeto.cgc", false},
        {"/p/sem_nome.cgcx", false},
    };
    for (const auto& [nome, esperado] : rows)
        EXPECT_EQ(fNomeProvisorio(nome), esperado) << nome;
}

TEST_F(Dispatcher, SeparatorChangesNothing)
{
    gPerfilRef.gUsaPerfilFerr = -1;
    const std::string modulo = gModulo;
    click(36);
    EXPECT_EQ(gPerfilRef.gUsaPerfilFerr, -1);
    EXPECT_EQ(gModulo, modulo);
    EXPECT_TRUE(env.messages->shown.empty());
    EXPECT_TRUE(win.windows->log.empty());
    EXPECT_TRUE(desk.desktop->log.empty());
}

TEST_F(Dispatcher, NewWithNothingOpenAsksNothingAndTheNextModuleNeither)
{
    click(2);
    EXPECT_EQ(gModulo, "Novo");
    EXPECT_TRUE(env.messages->shown.empty());
    click(15);
    EXPECT_TRUE(env.messages->shown.empty());
    EXPECT_EQ(gModulo, "Angulos");
}

TEST_F(Dispatcher, NewAnsweredNoPressesThePreviousButtonAgain)
{
    moduloComResultado(14);
    env.messages->answers = {Answer::No};
    click(2);
    EXPECT_EQ(gModulo, "Diametros");
    EXPECT_EQ(gEstado.gCalculoAberto, -1);
    EXPECT_TRUE(frame().buttonPressed(14));
    EXPECT_TRUE(win.windows->entries("unload").empty());
}

TEST_F(Dispatcher, NewYesThenTheSavePromptCancelNoOrYes)
{
    moduloComResultado(14);
    env.messages->answers = {Answer::Yes, Answer::Cancel};
    click(2);
    EXPECT_EQ(gModulo, "Diametros");
    EXPECT_EQ(gEstado.gCalculoAberto, -1);
    EXPECT_TRUE(win.windows->entries("unload").empty());

    env.messages->answers = {Answer::Yes, Answer::No};
    click(2);
    EXPECT_EQ(gModulo, "Novo");
    EXPECT_EQ(gEstado.gCalculoAberto, 0);
    EXPECT_FALSE(frame().buttonEnabled(4));
    EXPECT_FALSE(frame().menuEnabled("mdiArqImprimir"));
    EXPECT_EQ(win.windows->entries("unload"), std::vector<std::string>{"unload frmD"});
    for (int p = 1; p <= 43; ++p)
        EXPECT_FALSE(frame().buttonPressed(p));
}

TEST_F(Dispatcher, NewYesSaveYesWritesTheFileThenClosesEverything)
{
    moduloComResultado(11);
    const std::string nome = env.root + "/zarvdata/par.cgc";
    env.messages->answers = {Answer::Yes, Answer::Yes};
    env.files->answers = {nome};
    click(2);
    EXPECT_EQ(files->log, std::vector<std::string>{"save " + nome});
    EXPECT_EQ(gModulo, "Novo");
    EXPECT_EQ(win.windows->entries("unload"), std::vector<std::string>{"unload frmCGC"});
}

TEST_F(Dispatcher, NewYesSavePromptDialogCancelledCountsAsCancel)
{
    moduloComResultado(11);
    env.messages->answers = {Answer::Yes, Answer::Yes};
    env.files->answers = {std::nullopt};
    click(2);
    EXPECT_TRUE(files->log.empty());
    EXPECT_EQ(gModulo, "cgc");
    EXPECT_EQ(gEstado.gResultadoDesatualizado, 0);
    EXPECT_TRUE(win.windows->entries("unload").empty());
}

// Mend: Save counts as saved only after the file was written.
TEST_F(Dispatcher, SaveOnThePlaceholderKeptInTheDialogIsRefusedAndStaysUnsaved)
{
    moduloComResultado(11);
    env.files->answers = {placeholder("cgc")};
    click(4);
    EXPECT_EQ(texts(), std::vector<std::string>{
                           "Este nome não é válido. É usado pelo sistema para indicar um trabalho não salvo."});
    EXPECT_EQ(env.messages->shown[0].title, "Zarvell Info");
    EXPECT_TRUE(files->log.empty());
    EXPECT_EQ(gEstado.gResultadoDesatualizado, 0);
    EXPECT_TRUE(frame().buttonEnabled(4));
    // A name in another folder that still ends in sem_nome.xxx is refused too.
    env.files->answers = {"/outra/pasta/sem_nome.cgc"};
    click(4);
    EXPECT_EQ(texts().size(), 2u);
    EXPECT_TRUE(files->log.empty());
}

TEST_F(Dispatcher, SaveDialogCancelledWritesNothingAndShowsNothing)
{
    moduloComResultado(11);
    env.files->answers = {std::nullopt};
    click(4);
    EXPECT_TRUE(env.messages->shown.empty());
    EXPECT_TRUE(files->log.empty());
    EXPECT_EQ(gEstado.gResultadoDesatualizado, 0);  // the exit will still ask
    EXPECT_EQ(env.files->requests[0].filter, "Cálculo geom completo|*.cgc");
}

TEST_F(Dispatcher, SaveUnderANewNameWritesThenDisablesSave)
{
    moduloComResultado(11);
    const std::string nome = env.root + "/zarvdata/par.cgc";
    env.files->answers = {nome};
    const bool imprimir = frame().buttonEnabled(6);
    click(4);
    EXPECT_EQ(files->log, std::vector<std::string>{"save " + nome});
    EXPECT_EQ(gEstado.gResultadoDesatualizado, -1);
    EXPECT_FALSE(frame().buttonEnabled(4));
    EXPECT_FALSE(frame().menuEnabled("mdiArqSalvar"));
    EXPECT_EQ(frame().buttonEnabled(6), imprimir);  // Print keeps its state
    EXPECT_TRUE(frame().menuEnabled("mdiArqSalvarComo"));
    EXPECT_EQ(frame().fileName(), nome);
    // A name that is not the placeholder is saved again without a dialog,
    // but the existing file is not the one opened: the overwrite question.
    workflow::sHabilitaSalvar();
    env.messages->answers = {Answer::No};
    click(4);
    EXPECT_EQ(texts(), std::vector<std::string>{"Deseja substituir " + nome + " existente?"});
    EXPECT_EQ(files->log.size(), 1u);
    EXPECT_EQ(gEstado.gResultadoDesatualizado, 0);  // "No": still unsaved
    EXPECT_EQ(env.files->requests.size(), 1u);
}

TEST_F(Dispatcher, SaveOnTheFileLastOpenedAsksNoOverwriteQuestion)
{
    moduloComResultado(11);
    const std::string nome = env.root + "/zarvdata/aberto.cgc";
    std::ofstream(nome) << "x";
    frame().mArquivoAberto = nome;
    frame().setFileName(nome);
    click(4);
    EXPECT_TRUE(env.messages->shown.empty());
    EXPECT_EQ(files->log, std::vector<std::string>{"save " + nome});
}

TEST_F(Dispatcher, ShortCurrentNameIsNoPlaceholderAndIsSavedWithoutDialog)
{
    moduloComResultado(11);
    frame().setFileName("a.cgc");
    click(4);
    EXPECT_TRUE(env.files->requests.empty());
    EXPECT_EQ(files->log, std::vector<std::string>{"save a.cgc"});
}

TEST_F(Dispatcher, FailedWriteIsReportedAndLeavesTheWorkUnsaved)
{
    moduloComResultado(11);
    files->saveStatus = FileStatus::CannotOpen;
    env.files->answers = {env.root + "/zarvdata/par.cgc"};
    click(4);
    EXPECT_EQ(texts(), std::vector<std::string>{"Erro abrindo arquivo\n" + env.root + "/zarvdata/par.cgc"});
    EXPECT_EQ(env.messages->shown[0].title, "Zarvell4");
    EXPECT_EQ(gEstado.gResultadoDesatualizado, 0);
    EXPECT_TRUE(frame().buttonEnabled(4));
}

// Mends: Save as counts as saved only after the write, and asks the same questions.
TEST_F(Dispatcher, SaveAsCancelledChangesNothing)
{
    moduloComResultado(11);
    env.files->answers = {std::nullopt};
    mdiArqSalvarComo();
    EXPECT_EQ(gEstado.gResultadoDesatualizado, 0);
    EXPECT_TRUE(frame().buttonEnabled(4));
    EXPECT_TRUE(frame().menuEnabled("mdiArqSalvar"));
    EXPECT_TRUE(files->log.empty());
}

TEST_F(Dispatcher, SaveAsRefusesThePlaceholderAndAsksBeforeOverwriting)
{
    moduloComResultado(11);
    env.files->answers = {placeholder("cgc")};
    mdiArqSalvarComo();
    EXPECT_EQ(texts().size(), 1u);
    EXPECT_TRUE(files->log.empty());
    const std::string existente = env.root + "/zarvdata/velho.cgc";
    std::ofstream(existente) << "velho";
    env.files->answers = {existente};
    env.messages->answers = {Answer::No};
    mdiArqSalvarComo();
    EXPECT_EQ(texts().back(), "Deseja substituir " + existente + " existente?");
    EXPECT_TRUE(files->log.empty());
    env.files->answers = {existente};
    env.messages->answers = {Answer::Yes};
    mdiArqSalvarComo();
    EXPECT_EQ(files->log, std::vector<std::string>{"save " + existente});
    EXPECT_EQ(gEstado.gResultadoDesatualizado, -1);
    EXPECT_FALSE(frame().buttonEnabled(4));
}

// Mend: the save prompt's Yes road asks the same questions as Save.
TEST_F(Dispatcher, SavePromptYesRefusesThePlaceholderAndCountsAsCancel)
{
    moduloComResultado(11);
    env.messages->answers = {Answer::Yes, Answer::Yes};  // new calculation; save
    env.files->answers = {placeholder("cgc")};
    click(13);
    EXPECT_EQ(texts().back(), "Este nome não é válido. É usado pelo sistema para indicar um trabalho não salvo.");
    EXPECT_EQ(gModulo, "cgc");
    EXPECT_TRUE(frame().buttonPressed(11));
    EXPECT_TRUE(files->log.empty());
}

TEST_F(Dispatcher, SavePromptYesAsksBeforeOverwriting)
{
    moduloComResultado(11);
    const std::string existente = env.root + "/zarvdata/velho.cgc";
    std::ofstream(existente) << "velho";
    env.messages->answers = {Answer::Yes, Answer::Yes, Answer::No};
    env.files->answers = {existente};
    click(13);
    EXPECT_EQ(texts().back(), "Deseja substituir " + existente + " existente?");
    EXPECT_TRUE(files->log.empty());
    EXPECT_EQ(gModulo, "cgc");
}

TEST_F(Dispatcher, SavePromptAsksOnlyWhileAResultIsUnsaved)
{
    int16_t r = 7;
    sPerguntaSalvar(r);
    EXPECT_EQ(r, 7);
    EXPECT_TRUE(env.messages->shown.empty());
}

// An opened file is unsaved work once a record its file keeps changed; a
// window that writes slots the file does not keep (the pattern window's
// view of the wheel not shown) changes nothing of it.
TEST_F(Dispatcher, AnOpenedFileIsChangedByTheRecordsItKeeps)
{
    moduloComResultado(29);  // "tol"
    const std::string nome = env.root + "/zarvdata/aberto.tol";
    frame().setFileName(nome);
    workflow::sGuardaEntradas();
    EXPECT_FALSE(fResultadoNaoSalvo());
    gDadosProjeto[309] = "0";  // the pattern of wheel 2 and a level of the
    gDadosProjeto[355] = " 24.303";  // chart: no records of a ".tol"
    EXPECT_FALSE(fResultadoNaoSalvo());
    gDadosProjeto[308] = "0";  // the pattern of wheel 1: record 32
    EXPECT_TRUE(fResultadoNaoSalvo());
}

// A file that keeps no pattern (written before the pattern was kept, or
// saved without a look at it): the pattern window's activation gives each
// wheel pattern 0, as the empty record reads, and the file is unchanged;
// a pattern chosen is a change.
TEST_F(Dispatcher, ThePatternWindowsDefaultIsNoChangeOfAnOpenedFile)
{
    moduloComResultado(29);  // "tol"
    frame().setFileName(env.root + "/zarvdata/antigo.tol");
    gDadosProjeto[308].clear();
    gDadosProjeto[309].clear();
    workflow::sGuardaEntradas();
    sAtivaPadraoEv();
    EXPECT_EQ(gDadosProjeto[308], "0");
    EXPECT_FALSE(fResultadoNaoSalvo());
    sEscolhePadraoEv(1, 2);
    EXPECT_TRUE(fResultadoNaoSalvo());
}

// Mend: Open runs the save prompt first and changes nothing for a bad file.
TEST_F(Dispatcher, OpenOffersToSaveFirstAndCancelKeepsTheWork)
{
    moduloComResultado(14);
    env.messages->answers = {Answer::Cancel};
    click(3);
    EXPECT_EQ(texts(), std::vector<std::string>{"Salvar arquivo: " + placeholder("dia")});
    EXPECT_TRUE(env.files->requests.empty());
    EXPECT_EQ(gModulo, "Diametros");
    EXPECT_TRUE(frame().buttonPressed(14));
}

TEST_F(Dispatcher, OpenOfABadFileLeavesTheCalculationAsItWas)
{
    click(14);
    win.windows->load("frmZ");
    win.windows->log.clear();
    gDadosProjeto[131] = "17";
    sGuardaEntradas();  // nothing unsaved: Open asks nothing first
    for (auto [status, text] : {std::pair{FileStatus::NotZarvell, "Atenção! Arquivo não é do tipo Zarvell\n/p/ruim.prj"},
                                std::pair{FileStatus::CannotOpen, "Erro abrindo arquivo\n/p/ruim.prj"}}) {
        env.messages->shown.clear();
        files->openStatus = status;
        env.files->answers = {"/p/ruim.prj"};
        click(3);
        EXPECT_EQ(texts(), std::vector<std::string>{text});
        EXPECT_EQ(gModulo, "Diametros");
        EXPECT_EQ(gDadosProjeto[131], "17");
        EXPECT_TRUE(win.windows->log.empty());  // no window closed
        EXPECT_EQ(files->log.back(), "prepare /p/ruim.prj");
    }
    EXPECT_EQ(env.messages->shown[0].title, "Zarvell4");
}

TEST_F(Dispatcher, OpenOfAGoodFileClosesTheWindowsAndPressesItsModule)
{
    click(14);
    env.files->answers = {"/p/par.cgc"};
    click(3);
    EXPECT_EQ(files->log, (std::vector<std::string>{"prepare /p/par.cgc", "commit"}));
    EXPECT_EQ(win.windows->entries("unload"), std::vector<std::string>{"unload frmD"});
    EXPECT_EQ(gModulo, "cgc");
    EXPECT_TRUE(frame().buttonPressed(11));
    EXPECT_FALSE(frame().buttonPressed(14));
    EXPECT_EQ(frame().mArquivoAberto, "/p/par.cgc");
    EXPECT_EQ(gEstado.gCalculoAberto, -1);
    EXPECT_EQ(env.files->requests[0].filter.substr(0, 28), "Todos|*.*|Projeto\\Comprovaç");
}

TEST_F(Dispatcher, OpenCancelledChangesNothing)
{
    click(14);
    win.windows->log.clear();
    click(3);
    EXPECT_TRUE(files->log.empty());
    EXPECT_TRUE(win.windows->log.empty());
    EXPECT_EQ(gModulo, "Diametros");
}

TEST_F(Dispatcher, PrintPreparesTheResultSelectorByModule)
{
    gModulo = "ccc";
    click(6);
    EXPECT_EQ(win.windows->entries("option"),
              (std::vector<std::string>{"option frmSelecaoRes optResTol", "option frmSelecaoRes optResDes",
                                        "option frmSelecaoRes optResCS", "option frmSelecaoRes optResFI",
                                        "option frmSelecaoRes optResCap", "option frmSelecaoRes optResDin",
                                        "option frmSelecaoRes optResGeo"}));
    EXPECT_EQ(win.windows->log.back(), "show frmSelecPrintCCC");
    win.windows->log.clear();
    gModulo = "jdr";
    gDadosJogo.gTipoTrem = 5;
    gDadosJogo.gParVariador = 0;
    click(6);
    EXPECT_EQ(win.windows->log, std::vector<std::string>{"show frmSelecPrintCCC"});
    win.windows->log.clear();
    gModulo = "Espes";
    win.windows->load("frmPadraoEv");
    click(6);
    EXPECT_EQ(win.windows->entries("unload"), std::vector<std::string>{"unload frmPadraoEv"});
}

TEST_F(Dispatcher, HelpButtonAlwaysOpensTheGeneralTopicAndIsReleased)
{
    gEstado.gContextoAjuda = 777;
    click(41);
    EXPECT_EQ(desk.desktop->log.size(), 1u);
    EXPECT_NE(desk.desktop->log[0].find(" 598"), std::string::npos);
    EXPECT_FALSE(frame().buttonPressed(41));
    // The menu entry keeps the topic of the window in front.
    gEstado.gContextoAjuda = 777;
    for (const auto& item : itensMenu())
        if (std::string(item.nome) == "mdiAjuda")
            sItemMenu(item);
    EXPECT_NE(desk.desktop->log[1].find(" 777"), std::string::npos);
}

TEST_F(Dispatcher, CalculatorFromToolbarAndMenuLeavesNoButtonPressed)
{
    click(38);
    EXPECT_FALSE(frame().buttonPressed(38));
    for (const auto& item : itensMenu())
        if (std::string(item.nome) == "mdiCalcCalc")
            sItemMenu(item);
    EXPECT_EQ(desk.desktop->log, (std::vector<std::string>{"calculator", "calculator"}));
    for (int p = 1; p <= 44; ++p)
        EXPECT_FALSE(frame().buttonPressed(p));
}

TEST_F(Dispatcher, MenuModuleEntriesPressTheirButtonFirstFileEntriesDoNot)
{
    for (const auto& item : itensMenu())
        if (std::string(item.nome) == "mdiModTempo")
            sItemMenu(item);
    EXPECT_EQ(gModulo, "Tempo");
    EXPECT_TRUE(frame().buttonPressed(35));
    gEstado.gCalculoAberto = 0;
    for (const auto& item : itensMenu())
        if (std::string(item.nome) == "mdiArqNovo")
            sItemMenu(item);
    EXPECT_FALSE(frame().buttonPressed(2));
    EXPECT_TRUE(frame().buttonPressed(35));  // nothing was open: New changes no button
}

TEST_F(Dispatcher, ExitWithSaveDisabledEndsWithoutAQuestion)
{
    mnumdi1sair();
    EXPECT_TRUE(frame().programEnded());
    EXPECT_TRUE(env.messages->shown.empty());
}

TEST_F(Dispatcher, ExitAsksWhenUnsavedCancelKeepsRunningYesSavesAndEnds)
{
    moduloComResultado(11);
    env.messages->answers = {Answer::Cancel};
    mnumdi1sair();
    EXPECT_FALSE(frame().programEnded());
    EXPECT_EQ(gModulo, "cgc");
    EXPECT_TRUE(frame().buttonPressed(11));
    env.messages->answers = {Answer::Yes};
    env.files->answers = {env.root + "/zarvdata/fim.cgc"};
    mnumdi1sair();
    EXPECT_TRUE(frame().programEnded());
    EXPECT_EQ(files->log.size(), 1u);
}

TEST_F(Dispatcher, ExitAnsweredNoEndsInsideThePrompt)
{
    moduloComResultado(11);
    env.messages->answers = {Answer::No};
    mnumdi1sair();
    EXPECT_TRUE(frame().programEnded());
    EXPECT_TRUE(files->log.empty());
}

TEST_F(Dispatcher, CloseRequestWithCancelKeepsTheWindow)
{
    EXPECT_TRUE(fPedidoFechar());  // Save disabled: closes at once
    moduloComResultado(11);
    env.messages->answers = {Answer::Cancel};
    EXPECT_FALSE(fPedidoFechar());
    env.messages->answers = {Answer::No};
    EXPECT_TRUE(fPedidoFechar());
}

// Save is not yet enabled, but the module holds typed entries: closing asks
// only whether to leave them ("Deseja realmente sair do programa?"), and no
// file is offered, for there is no result to save; a module started and left
// untouched, or a file opened and not changed, closes without a question.
TEST_F(Dispatcher, CloseRequestAsksWhenAModuleHoldsEntriesNotSaved)
{
    click(14);
    workflow::sDesabilitaSalvar();  // no result yet
    env.messages->shown.clear();
    EXPECT_TRUE(fPedidoFechar()) << "nothing typed yet";
    EXPECT_TRUE(env.messages->shown.empty());

    gDadosProjeto[131] = "17";  // the number of teeth typed
    ASSERT_FALSE(frame().buttonEnabled(4));
    env.messages->answers = {Answer::No};
    EXPECT_FALSE(fPedidoFechar());
    EXPECT_EQ(texts(), std::vector<std::string>{"Deseja realmente sair do programa?"});
    EXPECT_EQ(gModulo, "Diametros");
    EXPECT_TRUE(frame().buttonPressed(14));
    env.messages->answers = {Answer::No};
    mnumdi1sair();
    EXPECT_FALSE(frame().programEnded()) << "the menu's exit asks the same";
    EXPECT_EQ(gModulo, "Diametros");
    env.messages->shown.clear();
    env.messages->answers = {Answer::Yes};
    EXPECT_TRUE(fPedidoFechar());
    EXPECT_EQ(texts(), std::vector<std::string>{"Deseja realmente sair do programa?"});
    EXPECT_TRUE(files->log.empty()) << "no file is written for entries without a result";

    // An opened file, unchanged.
    env.files->answers = {"/p/par.dia"};
    env.messages->answers = {Answer::Yes};
    click(3);
    env.messages->shown.clear();
    EXPECT_TRUE(fPedidoFechar());
    EXPECT_TRUE(env.messages->shown.empty());
}

TEST_F(Dispatcher, ReleaseAndMarkButtons)
{
    for (int p : {9, 20, 38, 41})
        frame().setButtonPressed(p, true);
    frame().setButtonEnabled(4, true);
    for (const char* m : {"mdiArqSalvar", "mdiArqSalvarComo", "mdiArqImprimir"})
        frame().setMenuEnabled(m, true);  // as an opened file leaves them
    sSoltaBotoesModulos(5);  // not a module position: only Save and Print disabled
    EXPECT_TRUE(frame().buttonPressed(9));
    EXPECT_FALSE(frame().buttonEnabled(4));
    EXPECT_FALSE(frame().buttonEnabled(6));
    sSoltaBotoesModulos(20);
    EXPECT_FALSE(frame().buttonPressed(9));
    EXPECT_FALSE(frame().buttonPressed(38));
    EXPECT_TRUE(frame().buttonPressed(41));
    for (const char* m : {"mdiArqSalvar", "mdiArqSalvarComo", "mdiArqImprimir"})
        EXPECT_FALSE(frame().menuEnabled(m)) << m << ": the menu follows the buttons";
    gModuloAnterior = "Espes";
    sMarcaBotaoModulo();
    EXPECT_FALSE(frame().buttonPressed(41));
    EXPECT_TRUE(frame().buttonPressed(21));
    gModuloAnterior = "Novo";
    sMarcaBotaoModulo();
    for (int p = 1; p <= 43; ++p)
        EXPECT_FALSE(frame().buttonPressed(p));
}

} // namespace

namespace {

TEST_F(Dispatcher, ASecondClickWhileACommandRunsIsIgnored)
{
    // A router that lets the event loop run, during which the user clicks "Novo".
    workflow::registerRouter("sNavegaD", [](int16_t) {
        gEstado.gCalculoAberto = -1;
        tbrToolbarButtonClick(2);
    });
    click(14);
    EXPECT_EQ(gModulo, "Diametros");
    EXPECT_TRUE(env.messages->shown.empty());
    gDadosProjeto[131] = "17";  // an entry made
    click(2);  // once the first command returned, the next click runs
    EXPECT_EQ(texts(), std::vector<std::string>{"Deseja realmente iniciar um novo cálculo?"});
}

} // namespace

#include "core/project/ProjectFilesHook.h"
#include "core/project/RestoreFrame.h"

namespace {

// The dispatcher with the real project files: a saved project opens again
// into its module once its restore exists (until then it is refused and
// nothing changes); a file that is not a project file changes nothing.
TEST_F(Dispatcher, SavedProjectOpensAgainOrIsRefusedWithoutChange)
{
    project::installProjectFiles();
    click(11);
    test::carregaParHelicoidal();  // a pair as the module's steps leave it
    test::writeSlotsAsDialogs("cgc");
    const std::string z1 = gDadosProjeto[131];
    ASSERT_FALSE(z1.empty());
    ASSERT_NE(z1, "99");
    workflow::sHabilitaSalvar();
    const std::string nome = env.root + "/zarvdata/par.cgc";
    env.files->answers = {nome};
    mdiArqSalvarComo();
    ASSERT_TRUE(platform::fileExists(nome));
    EXPECT_EQ(gEstado.gResultadoDesatualizado, -1);
    EXPECT_EQ(frame().fileName(), nome);

    click(14);  // another module, asked and confirmed
    gDadosProjeto[131] = "99";
    env.files->answers = {nome};
    env.messages->answers = {Answer::Yes};  // the typed entry is left
    click(3);
    if (project::restoreAvailable("cgc")) {
        EXPECT_EQ(gModulo, "cgc");
        EXPECT_EQ(gDadosProjeto[131], z1);
        EXPECT_EQ(frame().mArquivoAberto, nome);
        EXPECT_TRUE(frame().buttonPressed(11));
    } else {
        EXPECT_EQ(gModulo, "Diametros");
        EXPECT_EQ(gDadosProjeto[131], "99");
        EXPECT_TRUE(frame().mArquivoAberto.empty());
    }
    const std::string ruim = env.root + "/zarvdata/ruim.cgc";
    std::ofstream(ruim) << "isto não é um projeto";
    env.files->answers = {ruim};
    gDadosProjeto[131] = "18";
    env.messages->answers = {Answer::Yes};
    click(3);
    EXPECT_EQ(texts().back(), "Atenção! Arquivo não é do tipo Zarvell\n" + ruim +
                                  ": o arquivo termina no meio de um registro (23 bytes; cada registro tem 14)");
    EXPECT_EQ(gDadosProjeto[131], "18");
}

} // namespace
