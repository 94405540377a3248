// Printing changes nothing the user sees, and the file saved after a print
// reopens to the printed sheets: every module of the toolbar (each kind of
// gear train, and the other variants of the module walks) walked to its
// result under the main window; then the toolbar's Print with "&Imprimir"
// in the report window prints the whole report to a PDF. Every text of every
// shown window, every grid's cells with its chosen row, every control enabled
// or not, the toolbar's buttons and the menu entries (Save and Print among
// them) and the status panels are as before the print. The module's Save
// then writes its file through the save dialog, and a program started
// afresh opens it through the toolbar's Open and prints the same sheets.
#include <QString>
#include <QStringList>
#include <QtTest/QtTest>

#include <filesystem>
#include <memory>
#include <string>

#include "core/app/ShellTables.h"
#include "core/state/ProgramState.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/Routers.h"
#include "windows/RealWindows.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/app/MainWindow.h"
#include "windows/app/ModuleWalks.h"
#include "windows/app/SeenTexts.h"
#include "windows/app/ToolbarWalk.h"
#include "windows/report/ReportPdf.h"

using namespace zarv;
using test::modulos::Ambiente;
using test::modulos::Passeio;
namespace fs = std::filesystem;

namespace {

// The main window of a program started afresh, shown.
std::unique_ptr<ui::MainWindow> programaNovo()
{
    test::modulos::programaNovo();
    auto mw = std::make_unique<ui::MainWindow>();
    mw->show();
    return mw;
}

// Everything the user sees: every shown window's texts and the states of
// its controls, and the main window's toolbar, menus and status panels.
QStringList tudoVisto(const ui::MainWindow& mw)
{
    return QStringList{test::textosDasJanelasMostradas()} << test::estadosDasJanelasMostradas()
                                                          << test::barraVista(mw);
}

// The one message an Open of the epicyclic train says, as its walk does.
constexpr const char* kFolgaDoPlaneta = "foi alterado para atender uma folga";

} // namespace

class PrintThenSaveTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;

private slots:
    void init()
    {
        test::modulos::gOutrosValores = false;
        env_ = std::make_unique<test::RealProjectWindows>();
        workflow::registerStepRouters();
    }
    void cleanup()
    {
        test::modulos::gOutrosValores = false;
        env_.reset();
    }

    void printChangesNothingAndTheFileReopensToTheSameSheets_data()
    {
        using namespace test::modulos;
        QTest::addColumn<Passeio>("modulo");
        // The walk's other values: an internal gear, another hob profile,
        // another machining configuration.
        QTest::addColumn<bool>("outros");
        // A fault known and being mended elsewhere (empty: none expected).
        QTest::addColumn<QString>("falha");
        const QString nada;
        QTest::newRow("cgc") << &parCGC << false << nada;
        QTest::newRow("cgc, family G accepted") << &parCGCFamilia << false << nada;
        QTest::newRow("ccc") << &capacidade << false << nada;
        QTest::newRow("ccc, family G accepted") << &capacidadeFamilia << false << nada;
        QTest::newRow("ccc rack") << &capacidadeCremalheira << false << nada;
        QTest::newRow("dce") << &dce << false << nada;
        QTest::newRow("DistCen") << &distCen << false << nada;
        QTest::newRow("Diametros") << &diametros << false << nada;
        QTest::newRow("Angulos") << &angulos << false << nada;
        QTest::newRow("DeslPerfil") << &deslPerfil << false << nada;
        QTest::newRow("DeslPerfil from a thickness") << &deslPerfilEspessura << false << nada;
        QTest::newRow("Recobrim") << &recobrim << false << nada;
        QTest::newRow("Ajuste") << &ajuste << false << nada;
        QTest::newRow("Jogo") << &jogo << false << nada;
        QTest::newRow("Espes") << &espes << false << nada;
        QTest::newRow("DimW") << &dimW << false << nada;
        QTest::newRow("DimM") << &dimM << false << nada;
        QTest::newRow("DimM internal") << &dimM << true << nada;
        QTest::newRow("agm pair") << &analise << false << nada;
        QTest::newRow("agm wheel") << &rodaHelicoidal << false << nada;
        QTest::newRow("jdr 0 one stage") << &umEstagio << false << nada;
        QTest::newRow("jdr 1 two stages") << &doisEstagios << false << nada;
        QTest::newRow("jdr 2 ratio and centre distance") << &relacaoEDistancia << false << nada;
        QTest::newRow("jdr 3 change gears") << &trocaDeEngrenagens << false << nada;
        QTest::newRow("jdr 4 epicyclic") << &epicicloidal << false << nada;
        QTest::newRow("jdr 4 epicyclic 24/24/-72") << &epicicloidal24 << false << nada;
        QTest::newRow("jdr 5 stepped variator")
            << &variador << false
            << "printing the variator's sheet empties the solutions grid and disables Save";
        QTest::newRow("jdr 6 rack and pinion") << &cremalheira << false << nada;
        QTest::newRow("tol") << &tolerancias << false << nada;
        QTest::newRow("tol, family G accepted") << &toleranciasFamilia << false << nada;
        QTest::newRow("Des") << &desenho << false << nada;
        QTest::newRow("Inv") << &involutometria << false << nada;
        QTest::newRow("Inv, another profile") << &involutometria << true << nada;
        QTest::newRow("Tempo") << &tempo << false << nada;
        QTest::newRow("Tempo, another configuration") << &tempo << true << nada;
    }
    void printChangesNothingAndTheFileReopensToTheSameSheets()
    {
        QFETCH(Passeio, modulo);
        QFETCH(bool, outros);
        QFETCH(QString, falha);
        std::unique_ptr<ui::MainWindow> mw = programaNovo();
        QVERIFY(QTest::qWaitForWindowExposed(mw.get()));
        Ambiente a{*env_};
        test::modulos::gOutrosValores = outros;
        modulo(a);
        test::modulos::gOutrosValores = false;
        if (QTest::currentTestFailed())
            return;
        test::esvaziaEventos();
        a.semMensagens("walk");
        const std::string chave = gModulo;
        QVERIFY(mw->toolbarAction(app::kBotaoSalva)->isEnabled());
        QVERIFY(mw->toolbarAction(app::kBotaoPrint)->isEnabled());

        const QStringList antes = tudoVisto(*mw);
        const QString aba = test::abaEscolhida();
        QString impresso;
        test::imprimePelaBarra(impresso, mw.get());
        if (QTest::currentTestFailed())
            return;
        a.semMensagens("print");
        // Print opens in turn the result tabs whose values the report prints
        // and ends on the geometry, as the module's Print always did: the tab
        // the user had chosen, clicked again, shows what it showed.
        if (test::abaEscolhida() != aba) {
            QCOMPARE(test::abaEscolhida(), QString("optResGeo"));
            test::modulos::aba(qPrintable(aba));
        }
        const QString mudou = test::diferencas(antes, tudoVisto(*mw));
        if (!falha.isEmpty())
            QEXPECT_FAIL("", qPrintable(falha), Abort);
        QVERIFY2(mudou.isEmpty(), qPrintable("what the user sees, before and after the print:\n" + mudou));

        // The module's Save: its file, of the module's own type, through the
        // save dialog.
        const QStringList pasta = test::arquivosDoProjeto(env_->root);
        env_->files->answers = {(fs::path(env_->root) / "impresso").string()};
        test::clicaBarra(*mw, app::kBotaoSalva);
        a.semMensagens("save");
        QStringList novos = test::arquivosDoProjeto(env_->root);
        for (const QString& n : pasta)
            novos.removeOne(n);
        QCOMPARE(novos.size(), 1);
        QVERIFY2(novos[0].startsWith("impresso."), qPrintable(novos[0]));
        const std::string arquivo = (fs::path(env_->root) / novos[0].toStdString()).string();
        QVERIFY(!mw->toolbarAction(app::kBotaoSalva)->isEnabled());

        // A program started afresh opens it through the toolbar's Open.
        mw.reset();
        mw = programaNovo();
        QVERIFY(QTest::qWaitForWindowExposed(mw.get()));
        env_->files->answers = {arquivo};
        test::clicaBarra(*mw, app::kBotaoAbre);
        test::esvaziaEventos();  // the variator's search an Open runs by itself
        a.semMensagens("open", kFolgaDoPlaneta);
        QCOMPARE(QString::fromStdString(gModulo), QString::fromStdString(chave));
        QString reaberto;
        test::imprimePelaBarra(reaberto, mw.get());
        if (QTest::currentTestFailed())
            return;
        a.semMensagens("print of the reopened file");
        const QString folhas = test::diferencas(impresso.split('\n'), reaberto.split('\n'));
        QVERIFY2(folhas.isEmpty(), qPrintable("the printed sheets, before Save and after Open:\n" + folhas));
    }
};

ZARV_WINDOW_TEST(PrintThenSave, PrintThenSaveTest);

#include "tst_PrintThenSave.moc"
