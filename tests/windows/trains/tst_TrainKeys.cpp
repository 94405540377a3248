// The gear trains with the keyboard, in the program's own main window: the
// kind menu opens on a kind, so Enter runs "&OK" and Esc "&Voltar"; the
// variator configuration has no F4; a result grid is one Tab stop, its cells
// reached with the arrows.
#include <QApplication>
#include <QMdiArea>
#include <QMenu>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest/QtTest>
#include <memory>

#include "core/app/Dispatcher.h"
#include "core/platform/Messages.h"
#include "core/state/ProgramState.h"
#include "core/workflow/Routers.h"
#include "windows/RealWindows.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/app/ToolbarWalk.h"
#include "windows/app/MainWindow.h"
#include "windows/framework/Window.h"
#include "windows/trains/TrainWalk.h"

using namespace zarv;
using namespace zarv::ui;
using test::janela;
using test::visivel;
using namespace zarv::test::trens;

namespace {

constexpr int kBotaoJDR = 27;


QWidget* foco() { return QApplication::focusWidget(); }

// The key pressed where the keyboard is, as the user presses it.
void tecla(Qt::Key k)
{
    QWidget* alvo = foco();
    QVERIFY2(alvo, "some widget has the keyboard");
    QTest::keyClick(alvo, k);
    QCoreApplication::processEvents();
}

// Alt+M opens "&Módulos"; the arrows go down to the entry and Enter runs it.
void escolheModulo(QWidget* principal, const QString& entrada)
{
    QTest::keyClick(foco() ? foco() : principal, Qt::Key_M, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY2(menu, "Alt+M opens the modules menu");
    for (int i = 0; i < menu->actions().size() && !(menu->activeAction() && menu->activeAction()->text() == entrada); ++i)
        QTest::keyClick(menu, Qt::Key_Down);
    QVERIFY2(menu->activeAction() && menu->activeAction()->text() == entrada, qPrintable(entrada));
    QTest::keyClick(menu, Qt::Key_Return);
    QCoreApplication::processEvents();
}

} // namespace

class TrainKeysTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;
    std::unique_ptr<MainWindow> mw_;

    void abreMenu()
    {
        app::tbrToolbarButtonClick(kBotaoJDR);
        QCoreApplication::processEvents();
        QVERIFY(janela("frmJDRFuncao"));
        QVERIFY(QTest::qWaitForWindowActive(mw_.get()));
    }

private slots:
    void init()
    {
        env_ = std::make_unique<test::RealProjectWindows>();
        workflow::registerStepRouters();
        mw_ = std::make_unique<MainWindow>();
        mw_->show();
        QVERIFY(QTest::qWaitForWindowActive(mw_.get()));
    }
    void cleanup()
    {
        env_.reset();
        mw_.reset();
    }

    // A fresh module, started from the menu bar by keys or from the toolbar
    // by a click: the kind menu is the active window with the keyboard on the
    // first kind (not the change-gear data box shown after it), none chosen,
    // so an Enter at once leaves nothing (the module stays open); Space
    // chooses the kind and Enter runs "&OK".
    void kindMenuOpensOnTheFirstKind_data()
    {
        QTest::addColumn<bool>("pelaBarraDeMenus");
        QTest::newRow("Alt+M, Jogo de rodas, Enter") << true;
        QTest::newRow("toolbar button") << false;
    }
    void kindMenuOpensOnTheFirstKind()
    {
        QFETCH(bool, pelaBarraDeMenus);
        if (pelaBarraDeMenus)
            escolheModulo(mw_.get(), QString::fromUtf8("Jogo de rodas"));
        else
            test::clicaBarra(*mw_, kBotaoJDR);
        Window* m = janela("frmJDRFuncao");
        QVERIFY(m && m->isVisible());
        QVERIFY(visivel("frmJDR3"));
        QCOMPARE(mw_->findChild<QMdiArea*>()->activeSubWindow(), m->parentWidget());
        QCOMPARE(foco(), static_cast<QWidget*>(m->option("optJogoRodas", 0)));
        QVERIFY(!m->option("optJogoRodas", 0)->isChecked());
        tecla(Qt::Key_Return);
        QVERIFY2(janela("frmJDRFuncao"), "Enter with no kind chosen keeps the menu");
        QVERIFY(m->isVisible());
        QCOMPARE(foco(), static_cast<QWidget*>(m->option("optJogoRodas", 0)));
        tecla(Qt::Key_Down);
        QCOMPARE(foco(), static_cast<QWidget*>(m->option("optJogoRodas", 1)));
        tecla(Qt::Key_Space);
        QVERIFY(m->option("optJogoRodas", 1)->isChecked());
        QVERIFY(m->button("cmdJDRFuncao")->isEnabled());
        tecla(Qt::Key_Up);  // once a kind is chosen the arrows choose
        QVERIFY(m->option("optJogoRodas", 0)->isChecked());
        tecla(Qt::Key_Return);
        QVERIFY(!janela("frmJDRFuncao"));
        QCOMPARE(int(gDadosJogo.gTipoTrem), 0);
        QVERIFY(visivel("frmRelTransJDR"));
    }

    // A new calculation over one in hand (yes; save it: no): the router
    // brings the menu in front, on the kind the project keeps, and Enter at
    // once goes on with it.
    void newCalculationOpensTheMenuOnItsKind()
    {
        abreMenu();
        Window* m = janela("frmJDRFuncao");
        QTest::mouseClick(m->option("optJogoRodas", 1), Qt::LeftButton, {}, QPoint(4, 6));
        QTest::mouseClick(m->button("cmdJDRFuncao"), Qt::LeftButton);
        QCOMPARE(gEstado.gCalculoAberto, int16_t(-1));
        env_->messages->answers = {platform::Answer::Yes, platform::Answer::No};
        app::tbrToolbarButtonClick(kBotaoJDR);
        QCoreApplication::processEvents();
        m = janela("frmJDRFuncao");
        QVERIFY(m && m->isVisible());
        QVERIFY(m->option("optJogoRodas", 1)->isChecked());
        QCOMPARE(foco(), static_cast<QWidget*>(m->option("optJogoRodas", 1)));
        tecla(Qt::Key_Return);
        QVERIFY(!janela("frmJDRFuncao"));
        QCOMPARE(int(gDadosJogo.gTipoTrem), 1);
        QVERIFY(visivel("frmRelTransJDR"));
    }

    // Reopened from the kind's data box: the menu opens on the stored kind
    // and Enter at once goes on with it; Esc runs "&Voltar".
    void kindMenuReopensOnTheStoredKind()
    {
        abreMenu();
        Window* m = janela("frmJDRFuncao");
        QTest::mouseClick(m->option("optJogoRodas", 4), Qt::LeftButton, {}, QPoint(4, 6));
        QTest::mouseClick(m->button("cmdJDRFuncao"), Qt::LeftButton);
        QVERIFY(visivel("frmEpicicloidal"));
        janela("frmJDR4")->button("cmdJDRAltera", 0)->click();  // back to the kind menu
        QCoreApplication::processEvents();
        m = janela("frmJDRFuncao");
        QVERIFY(m);
        QVERIFY(m->option("optJogoRodas", 4)->isChecked());
        QCOMPARE(foco(), static_cast<QWidget*>(m->option("optJogoRodas", 4)));
        tecla(Qt::Key_Return);
        QVERIFY(!janela("frmJDRFuncao"));
        QCOMPARE(int(gDadosJogo.gTipoTrem), 4);
        QVERIFY(visivel("frmEpicicloidal"));

        janela("frmJDR4")->button("cmdJDRAltera", 0)->click();
        QCoreApplication::processEvents();
        QVERIFY(janela("frmJDRFuncao"));
        tecla(Qt::Key_Escape);
        QVERIFY(!janela("frmJDRFuncao"));
        QCOMPARE(gEstado.gCalculoAberto, int16_t(0));
    }

    // The variator configuration has no F4: its data box, closed, stays
    // closed, and the configuration stays in front.
    void variatorConfigurationHasNoF4()
    {
        abreMenu();
        Window* m = janela("frmJDRFuncao");
        QTest::mouseClick(m->option("optJogoRodas", 5), Qt::LeftButton, {}, QPoint(4, 6));
        QTest::mouseClick(m->button("cmdJDRFuncao"), Qt::LeftButton);
        Window* tipo = janela("frmMenuVarEsc");
        QVERIFY(tipo);
        QTest::mouseClick(tipo->button("cmdVarEscOk"), Qt::LeftButton);
        Window* c = janela("frmVariadConfig");
        QVERIFY(c);
        janela("frmJDRVB1")->close();
        QVERIFY(!visivel("frmJDRVB1"));
        ativa("frmVariadConfig");
        QTest::mouseClick(c->option("optEscalon", 0), Qt::LeftButton, {}, QPoint(4, 6));
        QVERIFY(c->isAncestorOf(foco()));
        tecla(Qt::Key_F4);
        QVERIFY2(!visivel("frmJDRVB1"), "F4 does not bring the data box back");
        QVERIFY(c->isAncestorOf(foco()));
        QVERIFY(c->option("optEscalon", 0)->isChecked());
    }

    // The table of a ratio search: a click on a cell gives the grid the
    // keyboard, the arrows move between its cells, Tab leaves it for the
    // window's next control and Shift+Tab comes back.
    void resultGridIsOneTabStop()
    {
        abreMenu();
        Window* m = janela("frmJDRFuncao");
        QTest::mouseClick(m->option("optJogoRodas", 0), Qt::LeftButton, {}, QPoint(4, 6));
        QTest::mouseClick(m->button("cmdJDRFuncao"), Qt::LeftButton);
        responde("frmRelTransJDR", "2");
        responde("frmZ", "20", "60");
        Window* r = janela("frmResJDR0");
        QVERIFY(r);
        QTest::mouseClick(r->button("cmdResultJDROk"), Qt::LeftButton);  // "&Processar"
        auto* g = r->ctl<QTableWidget>("fxgResDivJDR");
        QVERIFY(g->rowCount() > 2);
        ativa("frmResJDR0");
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(0, 1)).center());
        QCOMPARE(foco(), static_cast<QWidget*>(g));
        const int linha = g->currentRow();
        tecla(Qt::Key_Down);
        QCOMPARE(g->currentRow(), linha + 1);
        const int coluna = g->currentColumn();
        tecla(Qt::Key_Right);
        QCOMPARE(g->currentColumn(), coluna + 1);
        tecla(Qt::Key_Tab);
        QVERIFY2(foco() != g, "Tab leaves the grid");
        QVERIFY2(r->isAncestorOf(foco()), "for a control of the same window");
        tecla(Qt::Key_Backtab);
        QCOMPARE(foco(), static_cast<QWidget*>(g));
        QCOMPARE(g->currentRow(), linha + 1);
    }
};

ZARV_WINDOW_TEST(TrainKeys, TrainKeysTest);

#include "tst_TrainKeys.moc"
