// Leaving the work in hand through the main window's toolbar, as a user does:
// a file is offered only over a shown result (the module's own Save enabled),
// before that the question asks only whether to leave, and where nothing was
// done nothing is asked; a stepped variator's search counts as a shown result
// and its file opens again with its table and speeds.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolBar>
#include <QtTest/QtTest>

#include <filesystem>

#include "core/app/Dispatcher.h"
#include "core/app/ShellTables.h"
#include "core/math/PairGeometryFixture.h"
#include "core/state/ProgramState.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/Routers.h"
#include "support/ProjectSlots.h"
#include "windows/LoadCapacityWalk.h"
#include "windows/RealWindows.h"
#include "windows/report/ReportPdf.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/app/MainWindow.h"
#include "windows/app/ToolbarWalk.h"
#include "windows/framework/Window.h"
#include "windows/trains/TrainWalk.h"

using namespace zarv;
namespace fs = std::filesystem;


namespace {

constexpr int kBotaoNovo = 2;
constexpr int kBotaoAbre = 3;
constexpr int kBotaoSalva = 4;
constexpr int kBotaoPrint = 6;
constexpr int kBotaoCGC = 11;
constexpr int kBotaoDCE = 12;
constexpr int kBotaoDiametros = 14;
constexpr int kBotaoTOL = 29;



// The record as the complete geometry of a helical pair leaves it: what a
// module started afterwards finds in the slots it does not own.
void parDeOutroModulo()
{
    test::carregaParHelicoidal();
    test::writeSlotsAsDialogs("cgc");
    app::sGuardaEntradas();  // that pair was saved
}


} // namespace

class LeavingWorkTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;

    std::vector<std::string> textos() const
    {
        std::vector<std::string> t;
        for (const auto& b : env_->messages->shown)
            t.push_back(b.text);
        return t;
    }
    void semMensagens()
    {
        for (const auto& msg : env_->messages->shown)
            QFAIL(msg.text.c_str());
    }

private slots:
    void init()
    {
        env_ = std::make_unique<test::RealProjectWindows>();
        workflow::registerStepRouters();
        test::aparenciaPadrao();
    }
    void cleanup() { env_.reset(); }

    // Every module of the toolbar, started and left at once by "Novo", by
    // another module's button and by closing: nothing was done, so nothing is
    // asked and nothing is written; the window title names no file after "Novo".
    void everyModuleStartedAndLeftAsksNothing_data()
    {
        QTest::addColumn<int>("botao");
        for (const app::LinhaModulo& m : app::modulos())
            QTest::newRow(m.modulo) << m.botao;
    }
    void everyModuleStartedAndLeftAsksNothing()
    {
        QFETCH(int, botao);
        ui::MainWindow mw;
        mw.show();
        if (!test::esperaExposta(&mw))
            return;
        const QStringList antes = test::arquivosDoProjeto(env_->root);
        test::clicaBarra(mw, botao);
        semMensagens();
        // The gear trains start with only their kind menu: nothing is open,
        // and "Novo" then closes nothing.
        const bool aberto = gEstado.gCalculoAberto == -1;
        test::clicaBarra(mw, kBotaoNovo);
        semMensagens();
        QCOMPARE(QString::fromStdString(gModulo), QString("Novo"));
        if (aberto)
            QCOMPARE(mw.windowTitle(), QString("Zarvell 4"));
        test::clicaBarra(mw, botao);
        test::clicaBarra(mw, botao == kBotaoDiametros ? kBotaoCGC : kBotaoDiametros);
        semMensagens();
        test::clicaBarra(mw, botao);
        QVERIFY(mw.close());
        semMensagens();
        QCOMPARE(test::arquivosDoProjeto(env_->root), antes);
    }

    // Load capacity left at its bending-limit step by "GC", "Sim": the
    // question of leaving only; no file offered, none written, and the
    // complete geometry starts.
    void unfinishedLoadCapacityIsNotOfferedAsAFile()
    {
        ui::MainWindow mw;
        mw.show();
        if (!test::esperaExposta(&mw))
            return;
        parDeOutroModulo();
        test::ccc::ateFlexao();
        if (QTest::currentTestFailed())
            return;
        semMensagens();
        QVERIFY(!workflow::mainFrame().buttonEnabled(kBotaoSalva));
        const QStringList antes = test::arquivosDoProjeto(env_->root);
        env_->messages->answers = {platform::Answer::Yes, platform::Answer::Yes};
        env_->files->answers = {(fs::path(env_->root) / "capacidade").string()};
        test::clicaBarra(mw, kBotaoCGC);
        QCOMPARE(textos(), std::vector<std::string>{"Deseja realmente iniciar um novo cálculo?"});
        QVERIFY(env_->files->requests.empty());
        QCOMPARE(test::arquivosDoProjeto(env_->root), antes);
        QCOMPARE(QString::fromStdString(gModulo), QString("cgc"));
        QVERIFY(mw.toolbarAction(kBotaoCGC)->isChecked());
    }

    // Conjugate diameters started after another module's pair, "Novo" before
    // anything was typed: nothing asked, nothing written. The same module
    // with an entry made asks only whether to leave it, and "Não" keeps it.
    void moduleStartedAndLeftUntouchedAsksNothing()
    {
        ui::MainWindow mw;
        mw.show();
        if (!test::esperaExposta(&mw))
            return;
        parDeOutroModulo();
        test::clicaBarra(mw, kBotaoDCE);
        QCOMPARE(QString::fromStdString(gModulo), QString("dce"));
        const QStringList antes = test::arquivosDoProjeto(env_->root);
        QVERIFY(mw.windowTitle().endsWith("sem_nome.dcg"));
        test::clicaBarra(mw, kBotaoNovo);
        semMensagens();
        QCOMPARE(QString::fromStdString(gModulo), QString("Novo"));
        QCOMPARE(test::arquivosDoProjeto(env_->root), antes);
        QCOMPARE(mw.windowTitle(), QString("Zarvell 4"));  // the closed file is no longer named

        test::clicaBarra(mw, kBotaoDCE);
        gDadosProjeto[131] = "23";  // stands for an entry a dialog's OK stored
        env_->messages->answers = {platform::Answer::No};
        test::clicaBarra(mw, kBotaoNovo);
        QCOMPARE(textos(), std::vector<std::string>{"Deseja realmente iniciar um novo cálculo?"});
        QCOMPARE(QString::fromStdString(gModulo), QString("dce"));
        QVERIFY(mw.toolbarAction(kBotaoDCE)->isChecked());
        env_->messages->shown.clear();
        env_->messages->answers = {platform::Answer::No};
        QVERIFY(!mw.close());
        QCOMPARE(textos(), std::vector<std::string>{"Deseja realmente sair do programa?"});
    }

    // The tolerances left after only their configuration window opened: the
    // switch and "Novo" ask nothing.
    void toleranceConfigurationOnlyAsksNothing()
    {
        ui::MainWindow mw;
        mw.show();
        if (!test::esperaExposta(&mw))
            return;
        test::clicaBarra(mw, kBotaoTOL);
        QVERIFY(test::janela("frmTOLFuncao"));
        test::clicaBarra(mw, kBotaoDiametros);
        semMensagens();
        QCOMPARE(QString::fromStdString(gModulo), QString("Diametros"));
        test::clicaBarra(mw, kBotaoTOL);
        test::clicaBarra(mw, kBotaoNovo);
        semMensagens();
        QCOMPARE(QString::fromStdString(gModulo), QString("Novo"));
    }

    // A change-gear file saved as soon as its window showed (before its
    // search), opened: the search it runs by itself is no entry of the user's,
    // so opening another file asks nothing.
    void changeGearFileOpenedThenAnotherAsksNothing()
    {
        ui::MainWindow mw;
        mw.show();
        if (!test::esperaExposta(&mw))
            return;
        test::clicaBarra(mw, test::kBotaoJDR);
        ui::Window* m = test::janela("frmJDRFuncao");
        QVERIFY(m);
        test::clica(m->option("optJogoRodas", 3));
        test::clica(m->button("cmdJDRFuncao"));
        test::trens::ativa("frmMaquina");
        test::clica(test::janela("frmMaquina")->button("cmdMaquinaOk"));
        test::trens::responde("frmZ0", "1");
        test::trens::responde("frmZ", "101");
        test::trens::respondeAngulo("frmAngHelice", "0");
        test::trens::responde("frmmodnorm", "3");
        semMensagens();
        QVERIFY(test::janela("frmResultJDR"));
        QVERIFY(workflow::mainFrame().buttonEnabled(kBotaoSalva));
        const std::string troca = (fs::path(env_->root) / "troca.jdr").string();
        env_->files->answers = {troca};
        test::clicaBarra(mw, kBotaoSalva);
        QVERIFY(fs::exists(troca));

        test::RealWindows::unloadWindows();
        resetProgramState();
        workflow::mainFrame().reset();
        env_->files->answers = {troca};
        test::clicaBarra(mw, kBotaoAbre);
        QTRY_VERIFY(test::janela("frmResultJDR") &&
                    test::janela("frmResultJDR")->button("cmdResultJDROk")->text() == QString("&Processar") &&
                    test::janela("frmResultJDR")->findChild<QTableWidget*>("fxgResDivJDR")->rowCount() > 0);
        semMensagens();
        env_->files->answers = {std::nullopt};  // the Open dialog cancelled
        test::clicaBarra(mw, kBotaoAbre);
        semMensagens();
        QCOMPARE(QString::fromStdString(gModulo), QString("jdr"));
    }

    // A stepped variator "2x2x3": the search ends with Save and "Salvar como"
    // enabled and its frame no longer "Calculando"; a solution clicked, Save
    // writes the ".jdr", which a fresh program opens with the same data box,
    // table and speeds.
    void variatorSearchIsSavedAndOpensAgain()
    {
        ui::MainWindow mw;
        mw.show();
        if (!test::esperaExposta(&mw))
            return;
        test::trens::variadorAteTabela(7, "1000", "1000");
        if (QTest::currentTestFailed())
            return;
        semMensagens();
        ui::Window* r = test::janela("frmResJDR5");
        QVERIFY(r && r->isVisible());
        test::clica(r->button("cmdRes5Ok"));
        auto* g = r->ctl<QTableWidget>("fxgResJDR5");
        QVERIFY(g->rowCount() > 0);
        QVERIFY(workflow::mainFrame().buttonEnabled(kBotaoSalva));
        QVERIFY(workflow::mainFrame().menuEnabled("mdiArqSalvar"));
        QVERIFY(workflow::mainFrame().menuEnabled("mdiArqSalvarComo"));
        QCOMPARE(r->frame("fraBarraProgresso")->title(), QString());
        const int linha = g->rowCount() / 2;
        g->scrollToItem(g->item(linha, 3));
        test::clica(g->viewport(), g->visualItemRect(g->item(linha, 3)).center());
        semMensagens();
        QVERIFY(workflow::mainFrame().buttonEnabled(kBotaoPrint));
        const QList<QStringList> solucoes = test::trens::celulas(g), rpm = test::trens::celulas(r->ctl<QTableWidget>("fxgResJDR5R"));
        QVERIFY(!rpm.isEmpty() && !rpm.first().first().isEmpty());
        const char* caixa = "frmJDR";
        const QStringList dados = test::trens::rotulos(caixa, 17);
        const std::string arquivo = (fs::path(env_->root) / "variador.jdr").string();
        env_->files->answers = {arquivo};
        test::clicaBarra(mw, kBotaoSalva);
        QVERIFY(fs::exists(arquivo));
        semMensagens();

        test::RealWindows::unloadWindows();
        resetProgramState();
        workflow::mainFrame().reset();
        env_->files->answers = {arquivo};
        test::clicaBarra(mw, kBotaoAbre);
        semMensagens();
        QCOMPARE(QString::fromStdString(gModulo), QString("jdr"));
        QTRY_VERIFY(test::janela("frmResJDR5") && test::janela("frmResJDR5")->ctl<QTableWidget>("fxgResJDR5")->rowCount() > 0);
        r = test::janela("frmResJDR5");
        QTRY_COMPARE(test::trens::celulas(r->ctl<QTableWidget>("fxgResJDR5R")), rpm);
        QCOMPARE(test::trens::celulas(r->ctl<QTableWidget>("fxgResJDR5")), solucoes);
        QCOMPARE(test::trens::rotulos(caixa, 17), dados);
        QVERIFY(workflow::mainFrame().buttonEnabled(kBotaoPrint));
        // Nothing was done since the Open: leaving asks nothing.
        test::clicaBarra(mw, kBotaoNovo);
        semMensagens();
    }
};

ZARV_WINDOW_TEST(LeavingWork, LeavingWorkTest);

#include "tst_LeavingWork.moc"
