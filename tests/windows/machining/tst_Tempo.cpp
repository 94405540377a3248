// The machining-time module through its real windows, as a user meets them:
// the toolbar button, the configuration, every step with values typed where
// a user types them (or the assistant where a user takes it), the result
// window for hobbing, shaping and shaving; then Save, a fresh program, Open,
// and every text of the result window and of the data box the same. Beside
// it the module's own dialogs: the hob starts and the feed dialogs (F9 with
// a previous feed outside the limits: one message from the platform's box).
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QtTest>
#include <filesystem>

#include "core/numeric/NumberText.h"
#include "core/app/Dispatcher.h"
#include "core/platform/WindowService.h"
#include "core/project/ProjectFile.h"
#include "core/state/ProgramState.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/Routers.h"
#include "windows/PlatformBoxes.h"
#include "windows/RealWindows.h"
#include "windows/app/MainWindow.h"
#include "core/platform/Messages.h"
#include "windows/ResultGeralTexts.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/app/ToolbarWalk.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/machining/TempoWalk.h"

using namespace zarv;
using namespace zarv::ui;

namespace {

QStringList rotulosCaixa(int n)
{
    QStringList l;
    Window* w = test::janela("frmTempo");
    for (int i = 0; i < n && w; ++i)
        l << test::textoVisto(w->label("lblCxDados", i));
    return l;
}

// The captions of the visible step buttons, as the data box shows them.
QStringList botoesCaixa()
{
    QStringList l;
    Window* w = test::janela("frmTempo");
    for (int i = 0; i < 17 && w; ++i)
        if (QWidget* b = w->control("cmdTempoAltera", i); b && b->isVisibleTo(w))
            l << QString::number(i) + ":" + w->button("cmdTempoAltera", i)->text();
    return l;
}

} // namespace

class TempoTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;

private slots:
    void init()
    {
        env_ = std::make_unique<test::RealProjectWindows>();
        workflow::registerStepRouters();
    }
    void cleanup() { env_.reset(); }

    // Choices are laid out at once; "&Voltar" keeps them and closes the module.
    void configurationChoicesAndVoltar()
    {
        app::tbrToolbarButtonClick(35);
        test::ativa("frmTempoFuncao");
        Window* f = test::janela("frmTempoFuncao");
        QVERIFY(!f->frame("fraTipoFerram")->isEnabled());
        f->option("optTFuncao", 2)->click();
        QVERIFY(f->frame("fraDirecao")->isEnabled());
        QVERIFY(!f->frame("fraTipoAvanco")->isEnabled());
        f->option("optDirecao", 1)->click();
        QCOMPARE(test::janela("frmTempo")->button("cmdTempoAltera", 1)->text(), QString::fromUtf8("No. de dentes » roda \\ shaving"));
        QVERIFY(!test::janela("frmTempo")->button("cmdTempoAltera", 9)->isVisible());
        f->option("optTFuncao", 0)->click();
        f->option("optTipoAv", 2)->click();
        QVERIFY(f->frame("fraTipoFerram")->isEnabled());
        test::clica(f->button("cmdTCancela"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!test::janela("frmTempoFuncao"));
        QVERIFY(!test::janela("frmTempo"));
        QVERIFY(!workflow::mainFrame().buttonPressed(35));
        QCOMPARE(gEstado.gCalculoAberto, int16_t(0));
        QCOMPARE(int(gDadosTempo.gTipoAvanco), 2);
    }

    // In the program's area, by the mouse: options chosen, "&Voltar", the
    // module's button again. The next start shows the choices left, with
    // the groups they enable and the data box they lay out.
    void voltarKeepsTheChoicesForTheNextStart_data()
    {
        QTest::addColumn<QStringList>("cliques");  // options clicked, "name:index", in order
        QTest::addColumn<QString>("grupoHabilitado");
        QTest::addColumn<QString>("grupoDesabilitado");
        QTest::addColumn<QString>("botao7");  // caption of data-box button 7 the choices lay out
        QTest::newRow("hobbing, tangential feed, bits")
            << QStringList{"optTFuncao:0", "optTipoAv:2", "optTipoFer:1"} << "fraTipoFerram" << "fraDirecao"
            << QString::fromUtf8("Nº total de passes");
        QTest::newRow("shaving, longitudinal table, shaft")
            << QStringList{"optTFuncao:2", "optDirecao:1", "optFormato:1"} << "fraFormato" << "fraTipoAvanco"
            << QString::fromUtf8("Velocidade da mesa");
    }
    void voltarKeepsTheChoicesForTheNextStart()
    {
        QFETCH(QStringList, cliques);
        QFETCH(QString, grupoHabilitado);
        QFETCH(QString, grupoDesabilitado);
        QFETCH(QString, botao7);
        ui::MainWindow principal;
        principal.show();
        if (!test::esperaAtiva(&principal))
            return;
        const auto opcao = [](const QString& clique) {
            const QStringList p = clique.split(':');
            return test::janela("frmTempoFuncao")->option(p[0], p[1].toInt());
        };
        test::clicaBarra(principal, 35);
        QTRY_VERIFY(test::janela("frmTempoFuncao") && test::janela("frmTempoFuncao")->isVisible());
        for (const QString& c : cliques) {
            QRadioButton* o = opcao(c);
            QVERIFY2(o && o->isEnabled(), qPrintable(c));
            test::clica(o);
            QVERIFY2(o->isChecked(), qPrintable(c));
        }
        test::clica(test::janela("frmTempoFuncao")->button("cmdTCancela"));
        test::esvazia();
        QVERIFY(!test::janela("frmTempoFuncao"));
        QVERIFY(!test::janela("frmTempo"));

        test::clicaBarra(principal, 35);
        QTRY_VERIFY(test::janela("frmTempoFuncao") && test::janela("frmTempoFuncao")->isVisible());
        Window* f = test::janela("frmTempoFuncao");
        for (const QString& c : cliques)
            QVERIFY2(opcao(c)->isChecked(), qPrintable(c));
        QVERIFY(f->frame(grupoHabilitado)->isEnabled());
        QVERIFY(!f->frame(grupoDesabilitado)->isEnabled());
        QCOMPARE(test::janela("frmTempo")->button("cmdTempoAltera", 7)->text(), botao7);
    }

    // The width step asks for the shaving width only while shaving with the
    // transversal table: a hobbing run configured after such a run keeps the
    // table direction stored, yet asks for the width of its wheels.
    void widthStepFollowsTheOperationNotTheStoredTable()
    {
        app::tbrToolbarButtonClick(35);
        test::tempo::configura(test::tempo::caminhos()[3]);  // shaving, transversal table
        test::ativa("frmLargCont");
        QCOMPARE(test::dialogo("frmLargCont")->titleLabel()->text(), QString::fromUtf8("Largura do shaving:"));
        test::clica(test::janela("frmTempo")->button("cmdTempoAltera", 0));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const test::tempo::Caminho& fresa = test::tempo::caminhos()[0];  // hobbing, axial feed
        test::tempo::configura(fresa);
        for (std::size_t k = 0; k < 4; ++k)  // to the width
            test::tempo::confirma(fresa.passos[k]);
        QCOMPARE(int(gDadosTempo.gDirecaoMesa), 2);
        test::ativa("frmLargCont");
        InputDialog* d = test::dialogo("frmLargCont");
        QVERIFY(d);
        QCOMPARE(d->titleLabel()->text(), QString::fromUtf8("Largura das rodas + espaços entre elas:"));
        QCOMPARE(d->limitText(0), QString("0.600"));  // 0.2 mn, mn = 3
        QCOMPARE(d->limitText(1), QString("750.000"));  // 250 mn
        QVERIFY(d->suggestionButton()->isVisible());
    }

    void walkToTheResultsSaveAndOpen_data()
    {
        QTest::addColumn<int>("caminho");
        for (int i = 0; i < static_cast<int>(test::tempo::caminhos().size()); ++i)
            QTest::newRow(test::tempo::caminhos()[static_cast<std::size_t>(i)].nome) << i;
    }
    void walkToTheResultsSaveAndOpen()
    {
        QFETCH(int, caminho);
        const test::tempo::Caminho& c = test::tempo::caminhos()[static_cast<std::size_t>(caminho)];
        app::tbrToolbarButtonClick(35);
        test::ativa("frmTempoFuncao");
        Window* f = test::janela("frmTempoFuncao");
        f->option("optTFuncao", c.operacao)->click();
        if (c.grupo)
            f->option(c.grupo, c.opcao)->click();
        test::clica(f->button("cmdTFuncao"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The configuration's OK sets the box of the configuration chosen, the
        // default one included (an opened file shows the same captions).
        if (c.operacao == 0 && !c.grupo) {
            QCOMPARE(test::janela("frmTempo")->button("cmdTempoAltera", 0)->text(), QString::fromUtf8("Operação"));
            QCOMPARE(test::janela("frmTempo")->button("cmdTempoAltera", 5)->text(),
                     QString::fromUtf8("Largura efetiva de corte"));
        }
        for (const test::tempo::Passo& p : c.passos) {
            test::tempo::confirma(p);
            for (const auto& m : env_->messages->shown)
                QFAIL((std::string(p.janela) + ": " + m.text).c_str());
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY(test::janela("frmResultGeral"));
        const QStringList resultado = test::textosResultado();
        const QStringList caixa = rotulosCaixa(c.rotulos), botoes = botoesCaixa();
        QVERIFY(!resultado.filter("Tempo").isEmpty() || !resultado.filter("tempo").isEmpty());
        for (const QString& t : resultado + caixa)
            QVERIFY2(!t.contains("nan") && !t.contains("inf"), qPrintable(t));
        for (int i = 1; i < c.rotulos; ++i)
            QVERIFY2(!caixa[i].isEmpty() || (c.operacao == 1 && i == 6), qPrintable(QString::number(i)));
        QVERIFY(workflow::mainFrame().menuEnabled("mdiArqSalvar"));
        QVERIFY(workflow::mainFrame().menuEnabled("mdiArqImprimir"));  // its report prints

        const std::string path = (std::filesystem::path(env_->root) / "tempo.tpo").string();
        QVERIFY(project::saveProjectFile(path, "Tempo").status == project::SaveStatus::Ok);
        test::RealWindows::unloadWindows();
        resetProgramState();
        workflow::mainFrame().reset();
        env_->files->answers = {path};
        app::tbrToolbarButtonClick(3);  // "Abre"
        for (const auto& m : env_->messages->shown)
            QFAIL(m.text.c_str());
        QVERIFY(test::janela("frmResultGeral"));
        QCOMPARE(test::textosResultado(), resultado);
        QCOMPARE(rotulosCaixa(c.rotulos), caixa);
        QCOMPARE(botoesCaixa(), botoes);
        QVERIFY(workflow::mainFrame().buttonPressed(35));
    }

    // Shaping, the radial feed (limits 0.010 to 0.100) after a hobbing walked
    // to its result with the axial feed 3 (limits 0.1 to 10) and started
    // again by the module's button: the previous value 3.000 lies outside
    // the limits, F9 from the first field gives one message, the field is
    // emptied and keeps the keyboard, and nothing is stored.
    void previousOutsideTheLimitsRefusedOnce()
    {
        const test::tempo::Caminho& fresagem = test::tempo::caminhos()[0];
        QCOMPARE(QString(fresagem.nome), QString("hobbing, axial feed"));
        const test::tempo::Caminho& moldagem = test::tempo::caminhos()[4];
        QCOMPARE(QString(moldagem.nome), QString("shaping"));
        ui::MainWindow mw;  // the windows in the program's area, at its size
        mw.show();
        if (!test::esperaAtiva(&mw))
            return;
        app::tbrToolbarButtonClick(35);
        test::tempo::ateResultado(fresagem, [this](const char* onde) {
            for (const auto& m : env_->messages->shown)
                QFAIL((std::string(onde) + ": " + m.text).c_str());
        });
        if (QTest::currentTestFailed())
            return;
        // The module's button again: "Sim" to the new calculation, "Não" to saving.
        env_->messages->answers = {platform::Answer::Yes, platform::Answer::No};
        app::tbrToolbarButtonClick(35);
        test::esvazia();
        QCOMPARE(env_->messages->shown.size(), std::size_t(2));
        env_->messages->answers.clear();
        env_->messages->shown.clear();
        test::tempo::configura(moldagem);
        for (std::size_t k = 0; k < 6; ++k)  // to the radial feed
            test::tempo::confirma(moldagem.passos[k]);
        QCOMPARE(QString(moldagem.passos[6].janela), QString("frmAvancoD"));
        test::ativa("frmAvancoD");
        InputDialog* d = test::dialogo("frmAvancoD");
        QVERIFY(d);
        QCOMPARE(d->titleLabel()->text(), QString::fromUtf8("Avanço radial da ferramenta:"));
        QCOMPARE(d->limitText(0), QString("0.010"));
        QCOMPARE(d->limitText(1), QString("0.100"));
        QCOMPARE(d->previousText(), QString("3.000"));
        QCOMPARE(QApplication::focusWidget(), d->field(0));
        // The platform's own message box, closed by Enter as a user closes it
        // (a box that Enter leaves open is closed by the helper and counted).
        auto caixas = std::make_shared<test::CaixasDaPlataforma>();
        auto antes = platform::installMessages(caixas);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
        QCoreApplication::processEvents();
        platform::installMessages(antes);
        QVERIFY2(caixas->faltas.empty(), caixas->relatoDasFaltas().c_str());
        test::ativa("frmAvancoD");  // the box closed: the window manager gives the program the keyboard again
        QCOMPARE(caixas->textos, std::vector<std::string>{"O valor está fora dos limites permitidos"});
        QVERIFY(d->fieldText(0).isEmpty());
        QCOMPARE(QApplication::focusWidget(), d->field(0));
        QVERIFY2(test::janela("frmAvancoD") && test::janela("frmAvancoD")->isVisible(), "OK did not run");
        QCOMPARE(gDadosProjeto[29], std::string("3"));
        QCOMPARE(d->previousText(), QString("3.000"));  // Prévio starts over
    }
};

ZARV_WINDOW_TEST(Tempo, TempoTest);

#include "tst_Tempo.moc"
