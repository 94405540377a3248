// A search window closed while its search yields to the event loop: by its
// close box, or by the toolbar's "Novo" closing every window of the module.
// The event loop deletes what was unloaded as soon as it runs again (here:
// the deferred deletions sent at once, as the loop does after the click); the
// search, still inside its yield, must not touch the freed window (the
// sanitizer build catches that), must stop, and must leave the next run whole.
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QtTest/QtTest>

#include "core/app/Dispatcher.h"
#include "core/app/ShellTables.h"
#include "core/state/ProgramState.h"
#include "core/workflow/Routers.h"
#include "windows/RealWindows.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/machining/ChangeGearSetups.h"
#include "windows/trains/TrainWalk.h"

using namespace zarv;
using namespace zarv::ui;

namespace {

// The widest change-gear search: every wheel of 1 to 400 for a prime that
// the machine cannot divide.
void trocaRodasLarga()
{
    test::primoForaDaLista();
    gDadosJogo.gZMinDiv = 1;
    gDadosJogo.gZMaxDiv = 400;
    gDadosJogo.gZMinDif = 1;
    gDadosJogo.gZMaxDif = 400;
}

// Runs `fecha` at the search's first yield, then sends the deferred
// deletions; true when the search had started (its button read "&Parar").
bool fechaDuranteAPesquisa(QPushButton* b, const std::function<void()>& fecha)
{
    bool rodando = false;
    // Armed by the press, so the events run before the click do not take it.
    QObject::connect(
        b, &QAbstractButton::pressed, qApp,
        [&] {
            QTimer::singleShot(0, [&] {
                rodando = b->text() == "&Parar";
                fecha();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            });
        },
        Qt::SingleShotConnection);
    test::clica(b);
    return rodando;
}

} // namespace

class ClosingDuringSearchTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;

private slots:
    void init()
    {
        env_ = std::make_unique<test::RealProjectWindows>();
        workflow::registerStepRouters();
        gModulo = "jdr";
        gDadosJogo.gTipoTrem = 3;
    }
    void cleanup() { env_.reset(); }

    // The change gears closed by the window's close box, and by "Novo" (Yes
    // to the new calculation, No to saving): the window goes away once the
    // search has returned, and a fresh one runs the search to its end.
    void changeGearsClosedMidSearch_data()
    {
        QTest::addColumn<bool>("novo");
        QTest::newRow("close box") << false;
        QTest::newRow("toolbar Novo") << true;
    }
    void changeGearsClosedMidSearch()
    {
        QFETCH(bool, novo);
        trocaRodasLarga();
        gEstado.gCalculoAberto = -1;
        WindowRegistry::instance().show("frmResultJDR");
        test::ativa("frmResultJDR");
        QPointer<Window> w = test::janela("frmResultJDR");
        QVERIFY(w);
        env_->messages->answers = {platform::Answer::Yes, platform::Answer::No};
        const bool rodando = fechaDuranteAPesquisa(w->button("cmdResultJDROk"), [&] {
            if (novo)
                app::tbrToolbarButtonClick(app::kBotaoNovo);
            else
                w->window()->close();
        });
        QVERIFY(rodando);
        QVERIFY(!test::janela("frmResultJDR"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w.isNull());  // deleted once its handler returned
        if (novo)
            QCOMPARE(gModulo, std::string("Novo"));

        gModulo = "jdr";
        trocaRodasLarga();
        gGeo.gNumDentes1 = 24;  // composite: one division pass
        gDadosJogo.gPrimoDisponivel = 1;
        env_->messages->shown.clear();
        WindowRegistry::instance().show("frmResultJDR");
        test::ativa("frmResultJDR");
        Window* f = test::janela("frmResultJDR");
        test::clica(f->button("cmdResultJDROk"));
        QVERIFY(f->findChild<QTableWidget*>("fxgResDivJDR")->rowCount() > 0);
        QCOMPARE(f->button("cmdResultJDROk")->text(), QString("&Processar"));
    }

    // The widest two-stage ratio search closed by "Novo" while it yields.
    void ratioSearchClosedMidSearch()
    {
        gModulo = "";
        gEstado.gCalculoAberto = -1;
        app::tbrToolbarButtonClick(27);  // "jdr"
        Window* m = test::janela("frmJDRFuncao");
        QVERIFY(m);
        m->option("optJogoRodas", 1)->click();
        m->button("cmdJDRFuncao")->click();
        test::trens::responde("frmRelTransJDR", "3.14159265");
        test::trens::responde("frmZ", "8", "2000");
        QPointer<Window> w = test::janela("frmResJDR1");
        QVERIFY(w);
        w->ctl<QScrollBar>("brhRigorDiv")->setValue(9);
        env_->messages->answers = {platform::Answer::Yes, platform::Answer::No};
        gEstado.gCalculoAberto = -1;
        const bool rodando = fechaDuranteAPesquisa(w->button("cmdResultJDROk"),
                                                   [] { app::tbrToolbarButtonClick(app::kBotaoNovo); });
        QVERIFY(rodando);
        QVERIFY(!test::janela("frmResJDR1"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w.isNull());
    }

    // The variator search (kind 5, three groups) closed by its close box
    // while it yields: the window goes once the search has returned.
    void variatorClosedMidSearch()
    {
        gModulo = "";
        gEstado.gCalculoAberto = -1;
        test::trens::variadorAteTabela(5, "1000", "1000");
        QPointer<Window> w = test::janela("frmResJDR5");
        QVERIFY(w);
        const bool rodando = fechaDuranteAPesquisa(w->button("cmdRes5Ok"), [&] { w->window()->close(); });
        QVERIFY(rodando);
        QVERIFY(!test::janela("frmResJDR5"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w.isNull());
    }
};

ZARV_WINDOW_TEST(ClosingDuringSearch, ClosingDuringSearchTest);

#include "tst_ClosingDuringSearch.moc"
