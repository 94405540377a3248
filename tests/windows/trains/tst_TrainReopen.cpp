// A ratio search reopened in the program's own main window: the search runs
// again at once and its table stays on screen, with Save and Print over a
// full table; a table left empty by the window's own activations would leave
// them enabled over nothing.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest/QtTest>

#include "core/app/Dispatcher.h"
#include "core/state/ProgramState.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/Routers.h"
#include "windows/RealWindows.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/app/MainWindow.h"
#include "windows/framework/Window.h"
#include "windows/trains/TrainWalk.h"

using namespace zarv;
using namespace zarv::ui;
using namespace zarv::test::trens;

namespace {


QList<QStringList> tabela(const char* nome) { return celulas(test::janela(nome)->ctl<QTableWidget>("fxgResDivJDR")); }

bool salvarEImprimir()
{
    const auto& f = workflow::mainFrame();
    return f.menuEnabled("mdiArqSalvar") && f.menuEnabled("mdiArqImprimir");
}

// A click on another window of the area and back on this one.
void voltaA(const char* outra, const char* nome)
{
    for (const char* n : {outra, nome}) {
        auto* sub = qobject_cast<QMdiSubWindow*>(test::janela(n)->parentWidget());
        QVERIFY2(sub, n);
        test::clica(sub, QPoint(sub->width() / 2, 8));
        QCoreApplication::processEvents();
    }
}

} // namespace

class TrainReopenTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;

private slots:
    void init()
    {
        env_ = std::make_unique<test::RealProjectWindows>();
        workflow::registerStepRouters();
    }
    void cleanup() { env_.reset(); }

    void searchRunsAgainWhenOpened_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("maximo");
        QTest::newRow("one stage") << 0 << "40";
        QTest::newRow("two stages") << 1 << "22";
    }
    void searchRunsAgainWhenOpened()
    {
        QFETCH(int, tipo);
        QFETCH(QString, maximo);
        const char* res = tipo == 0 ? "frmResJDR0" : "frmResJDR1";
        MainWindow mw;
        mw.show();
        if (!test::esperaAtiva(&mw))
            return;
        app::tbrToolbarButtonClick(test::kBotaoJDR);
        Window* m = test::janela("frmJDRFuncao");
        QVERIFY(m);
        m->option("optJogoRodas", tipo)->click();
        m->button("cmdJDRFuncao")->click();
        responde("frmRelTransJDR", tipo == 0 ? "2" : "1");
        responde("frmZ", "20", maximo.toUtf8().constData());
        test::janela(res)->button("cmdResultJDROk")->click();
        QCoreApplication::processEvents();
        const QList<QStringList> antes = tabela(res);
        QVERIFY(!antes.isEmpty());
        QVERIFY(salvarEImprimir());

        QVERIFY(env_->salvaEAbre("trem.jdr", "jdr"));
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        QVERIFY(test::janela(res));
        QCOMPARE(tabela(res), antes);
        QVERIFY(salvarEImprimir());
        // The user looks at the data box and comes back: the search's table again.
        voltaA("frmJDR0", res);
        QCOMPARE(tabela(res), antes);
        QVERIFY(salvarEImprimir());
        for (const auto& msg : env_->messages->shown)
            QFAIL(msg.text.c_str());
    }
};

ZARV_WINDOW_TEST(TrainReopen, TrainReopenTest);

#include "tst_TrainReopen.moc"
