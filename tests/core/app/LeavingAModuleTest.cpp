// The ways out of a module ("Novo", "Abre", a module switch, "Sai&r", the
// close request) ask nothing when nothing was done; entries without a result
// are asked about only whether to leave them (no file is offered); a result
// not saved is offered for saving, and its "Sim" saves the module in hand
// under its own type.
#include <deque>
#include <filesystem>
#include <functional>

#include "support/ShellFixture.h"
#include "core/platform/Files.h"
#include "core/project/ProjectFile.h"
#include "core/project/ProjectFilesHook.h"

using namespace zarv;
using namespace zarv::app;
using platform::Answer;

namespace {

using LeavingAModule = test::ShellTest;

// The order fixes the numbers shown in failure messages and used in the saved file names below:
// Novo is 0, Fechar is 4.
enum class SaidaLeavingAModule { Novo, Abre, Troca, Sair, Fechar };
constexpr SaidaLeavingAModule kSaidas[] = {SaidaLeavingAModule::Novo, SaidaLeavingAModule::Abre, SaidaLeavingAModule::Troca, SaidaLeavingAModule::Sair, SaidaLeavingAModule::Fechar};

// Six states of work are crossed with five ways out, 30 passes in one fixture, so each pass first
// rebuilds its own starting state.
TEST_F(LeavingAModule, EveryWayOutAsksOnTheSameCondition)
{
    // What leaving would lose: Nenhum expects no question, Entradas only the question of leaving,
    // Resultado the save prompt, for some ways out after the question of leaving.
    enum class Trabalho { Nenhum, Entradas, Resultado };
    struct Caso {
        const char* nome;
        Trabalho trabalho;
        std::function<void()> prepara;
    };
    const Caso casos[] = {
        {"module started, untouched", Trabalho::Nenhum, [] {}},
        {"an entry typed (Save off)", Trabalho::Entradas, [] { gDadosProjeto[131] = "17"; }},
        {"a result shown", Trabalho::Resultado, [] { workflow::sHabilitaSalvar(); }},
        {"saved", Trabalho::Nenhum,
         [this] {
             workflow::sHabilitaSalvar();
             env.files->answers = {env.root + "/zarvdata/d.dia"};
             mdiArqSalvarComo();
         }},
        {"saved, then an entry typed", Trabalho::Entradas,
         [this] {
             workflow::sHabilitaSalvar();
             env.files->answers = {env.root + "/zarvdata/d.dia"};
             mdiArqSalvarComo();
             // The save has turned Save off again, so this change counts as an entry without a
             // result, and no file is offered.
             gDadosProjeto[131] = "18";
         }},
        {"saved, the same result shown again", Trabalho::Nenhum,
         [this] {
             workflow::sHabilitaSalvar();
             env.files->answers = {env.root + "/zarvdata/d.dia"};
             mdiArqSalvarComo();
             // Save is enabled again here, but the records still equal the saved ones, so there is
             // nothing to ask about.
             workflow::sHabilitaSalvar();
         }},
    };
    for (const Caso& c : casos) {
        for (SaidaLeavingAModule s : kSaidas) {
            // Sair ends the program in the Nenhum passes; without the reset that would carry over
            // into the later checks of programEnded.
            frame().reset();
            gEstado.gCalculoAberto = 0;
            gModulo = "Novo";
            // The slot is global and may still hold the 17 or 18 of an earlier pass, so it is
            // emptied before the module starts.
            gDadosProjeto[131].clear();
            click(14);  // "Diametros", nothing open: no question
            env.messages->answers.clear();
            c.prepara();
            // Read after the preparation, because a save there changes the name that the frame
            // shows.
            const std::string nome = frame().fileName();
            env.messages->shown.clear();
            // "Não" to the question of leaving, "Cancelar" to the save prompt.
            const bool perguntaAntes = s == SaidaLeavingAModule::Novo || s == SaidaLeavingAModule::Troca || c.trabalho == Trabalho::Entradas;
            // Answers are used in the order of the questions. A result left by Novo takes Yes,
            // then Cancel; left by Sair it meets the save prompt alone and takes Cancel.
            if (c.trabalho == Trabalho::Resultado)
                env.messages->answers = perguntaAntes ? std::deque{Answer::Yes, Answer::Cancel}
                                                      : std::deque{Answer::Cancel};
            else
                env.messages->answers = {Answer::No};
            switch (s) {
            case SaidaLeavingAModule::Novo: click(2); break;
            case SaidaLeavingAModule::Abre: click(3); break;
            case SaidaLeavingAModule::Troca: click(15); break;
            case SaidaLeavingAModule::Sair: mnumdi1sair(); break;
            // The close request is the one way out that returns its verdict: true only when there
            // is nothing to lose.
            case SaidaLeavingAModule::Fechar: EXPECT_EQ(fPedidoFechar(), c.trabalho == Trabalho::Nenhum) << c.nome; break;
            }
            std::vector<std::string> esperado;
            const bool sai = s == SaidaLeavingAModule::Sair || s == SaidaLeavingAModule::Fechar;
            // The question of leaving comes before the save prompt, and its wording depends on
            // whether the program or just the module is left. Entries left by Abre give the new
            // calculation text alone; a result left by Fechar gives the save prompt alone.
            if (c.trabalho != Trabalho::Nenhum && perguntaAntes)
                esperado.push_back(sai ? "Deseja realmente sair do programa?"
                                       : "Deseja realmente iniciar um novo cálculo?");
            if (c.trabalho == Trabalho::Resultado)
                esperado.push_back("Salvar arquivo: " + nome);
            EXPECT_EQ(texts(), esperado) << c.nome << ", way out " << static_cast<int>(s);
            // Every question was refused, so the module must still be in hand. Nenhum is excluded
            // because there the way out may really have been taken.
            if (c.trabalho != Trabalho::Nenhum) {
                EXPECT_EQ(gModulo, "Diametros") << c.nome << ", way out " << static_cast<int>(s);
                EXPECT_TRUE(frame().buttonPressed(14));
                EXPECT_FALSE(frame().programEnded());
            }
        }
    }
}

// "Sim" to the save prompt writes the module in hand: a name typed without
// its ending gets that module's, whichever way out asked.
TEST_F(LeavingAModule, YesSavesTheModuleInHandUnderItsOwnType)
{
    project::installProjectFiles();
    for (SaidaLeavingAModule s : {SaidaLeavingAModule::Novo, SaidaLeavingAModule::Troca, SaidaLeavingAModule::Sair, SaidaLeavingAModule::Fechar}) {
        frame().reset();
        gEstado.gCalculoAberto = 0;
        gModulo = "Novo";
        gDadosProjeto[131].clear();
        click(14);
        gDadosProjeto[131] = "17";
        workflow::sHabilitaSalvar();  // a result shown
        // The name has no ending, and the number keeps it different for each way out, so a file of
        // an earlier pass can neither raise the overwrite question nor satisfy the check below.
        const std::string escolhido = env.root + "/zarvdata/saida" + std::to_string(static_cast<int>(s));
        env.files->answers = {escolhido};
        env.messages->shown.clear();
        // Novo and Troca use both answers, Sair and Fechar only the first, since a result goes
        // straight to their save prompt.
        env.messages->answers = {Answer::Yes, Answer::Yes};
        switch (s) {
        case SaidaLeavingAModule::Novo: click(2); break;
        case SaidaLeavingAModule::Troca: click(15); break;
        case SaidaLeavingAModule::Sair: mnumdi1sair(); break;
        default: EXPECT_TRUE(fPedidoFechar()); break;
        }
        EXPECT_TRUE(std::filesystem::exists(escolhido + ".dia")) << static_cast<int>(s) << ": " << ::testing::PrintToString(texts());
        // Troca goes on to the module of button 15, so the save must have taken its type before
        // the module changed.
        EXPECT_FALSE(std::filesystem::exists(escolhido + ".ang"));
        const auto lido = project::readProject(escolhido + ".dia");
        // Stops the test here on a failed read, before the project is dereferenced.
        ASSERT_EQ(lido.status, project::OpenStatus::Ok);
        EXPECT_EQ(lido.project->slotTexts[131], "17");
    }
}

} // namespace
