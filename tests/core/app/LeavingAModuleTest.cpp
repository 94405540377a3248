// The ways out of a module ("Novo", "Abre", a module switch, "Sai&r", the
// close request) ask one question on one condition, and its "Sim" saves the
// module in hand under its own type.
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

enum class Saida { Novo, Abre, Troca, Sair, Fechar };
constexpr Saida kSaidas[] = {Saida::Novo, Saida::Abre, Saida::Troca, Saida::Sair, Saida::Fechar};

TEST_F(LeavingAModule, EveryWayOutAsksOnTheSameCondition)
{
    struct Caso {
        const char* nome;
        bool naoSalvo;
        std::function<void()> prepara;
    };
    const Caso casos[] = {
        {"module started, untouched", false, [] {}},
        {"an entry typed (Save off)", true, [] { gDadosProjeto[131] = "17"; }},
        {"a result shown", true, [] { workflow::sHabilitaSalvar(); }},
        {"saved", false,
         [this] {
             workflow::sHabilitaSalvar();
             env.files->answers = {env.root + "/zarvdata/d.dia"};
             mdiArqSalvarComo();
         }},
        {"saved, then an entry typed", true,
         [this] {
             workflow::sHabilitaSalvar();
             env.files->answers = {env.root + "/zarvdata/d.dia"};
             mdiArqSalvarComo();
             gDadosProjeto[131] = "18";
         }},
        {"saved, the same result shown again", false,
         [this] {
             workflow::sHabilitaSalvar();
             env.files->answers = {env.root + "/zarvdata/d.dia"};
             mdiArqSalvarComo();
             workflow::sHabilitaSalvar();
         }},
    };
    for (const Caso& c : casos) {
        for (Saida s : kSaidas) {
            frame().reset();
            gEstado.gCalculoAberto = 0;
            gModulo = "Novo";
            gDadosProjeto[131].clear();
            click(14);  // "Diametros", nothing open: no question
            env.messages->answers.clear();
            c.prepara();
            const std::string nome = frame().fileName();
            env.messages->shown.clear();
            env.messages->answers = {Answer::Yes, Answer::Cancel};
            switch (s) {
            case Saida::Novo: click(2); break;
            case Saida::Abre:
                env.messages->answers = {Answer::Cancel};
                click(3);
                break;
            case Saida::Troca: click(15); break;
            case Saida::Sair:
                env.messages->answers = {Answer::Cancel};
                mnumdi1sair();
                break;
            case Saida::Fechar:
                env.messages->answers = {Answer::Cancel};
                EXPECT_EQ(fPedidoFechar(), !c.naoSalvo) << c.nome;
                break;
            }
            int perguntas = 0;
            for (const auto& t : texts())
                perguntas += t == "Salvar arquivo: " + nome;
            EXPECT_EQ(perguntas, c.naoSalvo ? 1 : 0) << c.nome << ", way out " << static_cast<int>(s);
            if (c.naoSalvo) {
                EXPECT_EQ(gModulo, "Diametros") << c.nome << ", way out " << static_cast<int>(s);
                EXPECT_TRUE(frame().buttonPressed(14));
                EXPECT_FALSE(frame().programEnded());
            }
        }
    }
}

// "Sim" to the question writes the module in hand: a name typed without
// its ending gets that module's, whichever way out asked.
TEST_F(LeavingAModule, YesSavesTheModuleInHandUnderItsOwnType)
{
    project::installProjectFiles();
    for (Saida s : {Saida::Novo, Saida::Troca, Saida::Sair, Saida::Fechar}) {
        frame().reset();
        gEstado.gCalculoAberto = 0;
        gModulo = "Novo";
        gDadosProjeto[131].clear();
        click(14);
        gDadosProjeto[131] = "17";
        const std::string escolhido = env.root + "/zarvdata/saida" + std::to_string(static_cast<int>(s));
        env.files->answers = {escolhido};
        env.messages->shown.clear();
        env.messages->answers = {Answer::Yes, Answer::Yes};
        switch (s) {
        case Saida::Novo: click(2); break;
        case Saida::Troca: click(15); break;
        case Saida::Sair: mnumdi1sair(); break;
        default: EXPECT_TRUE(fPedidoFechar()); break;
        }
        EXPECT_TRUE(std::filesystem::exists(escolhido + ".dia")) << static_cast<int>(s) << ": " << ::testing::PrintToString(texts());
        EXPECT_FALSE(std::filesystem::exists(escolhido + ".ang"));
        const auto lido = project::readProject(escolhido + ".dia");
        ASSERT_EQ(lido.status, project::OpenStatus::Ok);
        EXPECT_EQ(lido.project->slotTexts[131], "17");
    }
}

} // namespace
