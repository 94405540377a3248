// What is saved on leaving is what reopens, module by module, through the
// main window's toolbar: a module left with an entry stored but no result,
// "Sim" to the question, writes nothing; the same module left with its result
// shown, "Sim" to "Salvar arquivo" and a name in the Save dialog, writes the
// file of its own type, which a fresh program opens with every text of the
// data box and of the result window as it was. The single-quantity modules
// and the backlash reach their result here as their setups in the module
// tests do: the values their dialogs leave, then the module's data box and
// result as after its last step.
#include <QLabel>
#include <QToolBar>
#include <QtTest/QtTest>

#include <filesystem>

#include "core/app/Dispatcher.h"
#include "core/project/RestoreFrame.h"
#include "core/state/ProgramState.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/Routers.h"
#include "support/ProjectSlots.h"
#include "windows/RealWindows.h"
#include "windows/SingleQuantitySetups.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/app/MainWindow.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/report/ReportPdf.h"

using namespace zarv;
using platform::Answer;
using test::janela;
namespace fs = std::filesystem;

namespace {

constexpr int kBotaoAbre = 3;
constexpr int kBotaoSalva = 4;
constexpr int kBotaoTOL = 29;
constexpr float kGrau = test::kGrauTeste;

workflow::MainFrame& frame() { return workflow::mainFrame(); }

void clicaBarra(ui::MainWindow& mw, int posicao)
{
    QWidget* b = mw.toolbar()->widgetForAction(mw.toolbarAction(posicao));
    QVERIFY2(b && b->isVisible() && b->isEnabled(), qPrintable(QString("toolbar button %1").arg(posicao)));
    QTest::mouseClick(b, Qt::LeftButton);
    test::esvaziaEventos();
}

QStringList arquivosDoProjeto(const std::string& pasta)
{
    QStringList l;
    for (const auto& e : fs::directory_iterator(pasta))
        if (e.is_regular_file())
            l << QString::fromStdString(e.path().filename().string());
    l.sort();
    return l;
}

// Every label of a window the user sees: its name, index, text and the
// Latin letters of a notation ("" while the window is not loaded).
QStringList textosVistos(const char* nome)
{
    QStringList l;
    ui::Window* w = janela(nome);
    if (!w || !w->isVisible())
        return l;
    l << w->windowTitle();
    for (const QLabel* r : w->findChildren<QLabel*>()) {
        if (!r->isVisibleTo(w))
            continue;
        QString t = r->objectName() + "=" + r->text();
        const QVariant latino = r->property("latinText");
        if (latino.isValid())
            t += "|" + latino.toString();
        l << t;
    }
    return l;
}

// The values a module's dialogs leave up to its result. The module is in hand
// (started by its button); the data box and the result follow by the restore
// of the module, as after its last step.
using Preparo = void (*)();

void distCen()
{
    test::parDeslocado(15 * kGrau);
    gOpcoes.gFuncaoPar = 1;
    gOpcoes.gTipoTransmissao = 0;
    gGeo.gSomaDesloc = 0.1f;
    gDadosTol.gClasseIso = 7;
}
void diametros()
{
    test::parDeslocado(15 * kGrau);
    gOpcoes.gOpcaoDiametros = 2;
}
void angulos()
{
    test::parDeslocado(15 * kGrau);
    gOpcoes.gOpcaoAngulos = 1;
    gOpcoes.gOpcaoCalculoAng = 0;
}
void deslPerfil()
{
    test::parDeslocado(0);
    gOpcoes.gOpcaoDesloc = 6;
    gGeo.gEspessura1 = 3.3f;
    gDadosTol.gAfastamentoAsne = 0.05f;
    gDadosTol.gAfastamentoSup = 50;
}
void recobrim()
{
    test::parDeslocado(12 * kGrau);
    gGeo.gDiamUtilCab1 = 45.5f;
    gGeo.gDiamUtilCab2 = 84.5f;
    gGeo.gLarguraDentado = 25;
    gUnidAng.gUnidAngHelice = 1;
}
void dce()
{
    auto& g = gGeo;
    g.gNumDentes1 = 40;
    g.gNumDentes2 = 73;
    g.gModuloNormal = 2;
    g.gAnguloPressao = 20 * kGrau;
    g.gAnguloHelice1 = 0;
    g.gAnguloHelice2 = 15 * kGrau;
    g.gSentidoHelice2 = "Direita";
    g.gSentidoHelice1 = "Esquerda";
    g.gEspessura1 = 3.2f;
    g.gEspessura2 = 3.1f;
    g.gDiametroY = 78.5f;
    gOpcoes.gOpcaoConjugado = 0;
    gOpcoes.gFuncaoRoda = 0;
    gOpcoes.gFuncaoShaving = 0;
}
void jogo() { test::calculoDeJogo(); }

} // namespace

Q_DECLARE_METATYPE(Preparo)

class LeaveAndReopenTest : public QObject {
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

    // A fresh program: the module started by its button and left at an
    // early step (an entry stored as its dialog's OK stores it, no result):
    // the question of leaving only, "Sim", nothing written.
    void saiCedo(int botao, const std::string& m)
    {
        test::RealWindows::unloadWindows();
        resetProgramState();
        frame().reset();
        env_->messages->shown.clear();
        env_->files->requests.clear();
        const QStringList depois = arquivosDoProjeto(env_->root);
        ui::MainWindow novo;
        novo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&novo));
        clicaBarra(novo, botao);
        QCOMPARE(gModulo, m);
        semMensagens();
        test::parDeslocado(0);
        test::writeSlotsAsDialogs(m);
        QVERIFY(!frame().buttonEnabled(kBotaoSalva));
        env_->messages->answers = {Answer::Yes, Answer::Yes};
        env_->files->answers = {(fs::path(env_->root) / "cedo").string()};
        clicaBarra(novo, kBotaoTOL);
        QCOMPARE(textos(), std::vector<std::string>{"Deseja realmente iniciar um novo cálculo?"});
        QVERIFY(env_->files->requests.empty());
        QCOMPARE(arquivosDoProjeto(env_->root), depois);
        QCOMPARE(QString::fromStdString(gModulo), QString("tol"));
    }

private slots:
    void init()
    {
        env_ = std::make_unique<test::RealProjectWindows>();
        workflow::registerStepRouters();
        test::aparenciaPadrao();
    }
    void cleanup() { env_.reset(); }

    void leftEarlyWritesNothingLeftAfterItsResultReopens_data()
    {
        QTest::addColumn<QString>("modulo");
        QTest::addColumn<int>("botao");
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("extensao");
        QTest::addColumn<Preparo>("preparo");
        QTest::newRow("DistCen") << "DistCen" << 13 << "frmA" << "dec" << &distCen;
        QTest::newRow("Diametros") << "Diametros" << 14 << "frmD" << "dia" << &diametros;
        QTest::newRow("Angulos") << "Angulos" << 15 << "frmAng" << "ang" << &angulos;
        QTest::newRow("DeslPerfil") << "DeslPerfil" << 16 << "frmDesloc" << "dpf" << &deslPerfil;
        QTest::newRow("Recobrim") << "Recobrim" << 17 << "frmRecobrim" << "grb" << &recobrim;
        QTest::newRow("dce") << "dce" << 12 << "frmDCE" << "dcg" << &dce;
        QTest::newRow("Jogo") << "Jogo" << 20 << "frmJogo" << "jef" << &jogo;
    }
    void leftEarlyWritesNothingLeftAfterItsResultReopens()
    {
        QFETCH(QString, modulo);
        QFETCH(int, botao);
        QFETCH(QString, caixa);
        QFETCH(QString, extensao);
        QFETCH(Preparo, preparo);
        const std::string m = modulo.toStdString();
        const QByteArray nomeCaixa = caixa.toLatin1();
        ui::MainWindow mw;
        mw.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mw));
        const QStringList antes = arquivosDoProjeto(env_->root);

        // Started by its button and taken to its result: leaving saves it.
        clicaBarra(mw, botao);
        semMensagens();
        QCOMPARE(QString::fromStdString(gModulo), modulo);
        preparo();
        test::writeSlotsAsDialogs(m);
        project::runCoreRestore(m);
        test::esvaziaEventos();
        semMensagens();
        QVERIFY(frame().buttonEnabled(kBotaoSalva));
        const QStringList dados = textosVistos(nomeCaixa.constData());
        const QStringList resultado = textosVistos("frmResultGeral");
        QVERIFY(dados.size() > 3);
        QVERIFY(resultado.size() > 10);
        const std::string nome = frame().fileName();
        env_->messages->answers = {Answer::Yes, Answer::Yes};
        env_->files->answers = {(fs::path(env_->root) / "calculo").string()};
        clicaBarra(mw, kBotaoTOL);
        QCOMPARE(textos(), (std::vector<std::string>{"Deseja realmente iniciar um novo cálculo?",
                                                      "Salvar arquivo: " + nome}));
        const std::string arquivo = (fs::path(env_->root) / ("calculo." + extensao.toStdString())).string();
        QVERIFY2(fs::exists(arquivo), arquivo.c_str());
        QCOMPARE(arquivosDoProjeto(env_->root).size(), antes.size() + 1);
        env_->messages->shown.clear();

        // A fresh program opens it: every text as it was.
        test::RealWindows::unloadWindows();
        resetProgramState();
        frame().reset();
        env_->files->answers = {arquivo};
        clicaBarra(mw, kBotaoAbre);
        semMensagens();
        QCOMPARE(QString::fromStdString(gModulo), modulo);
        QCOMPARE(textosVistos(nomeCaixa.constData()), dados);
        QCOMPARE(textosVistos("frmResultGeral"), resultado);

        mw.hide();
        saiCedo(botao, m);
    }
};

ZARV_WINDOW_TEST(LeaveAndReopen, LeaveAndReopenTest);

#include "tst_LeaveAndReopen.moc"
