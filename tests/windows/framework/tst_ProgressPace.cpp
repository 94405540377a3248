// The progress of a search is shown at a pace (windows/framework/
// ProgressPace.h): the bar moves and the event loop runs at the first step
// and then at most every 15 ms, not at every step. Counted, not timed: a
// timer of interval 0 fires once per turn of the event loop, and the turns
// and the bar's moves may not outnumber the 15 ms periods the search took.
#include <QElapsedTimer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest/QtTest>

#include "core/state/ProgramState.h"
#include "core/workflow/Routers.h"
#include "windows/RealWindows.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/framework/ProgressPace.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/machining/ChangeGearSetups.h"
#include "windows/trains/TrainWalk.h"

using namespace zarv;
using namespace zarv::ui;

namespace {

struct Contagem {
    int voltas = 0;  // turns of the event loop during the search
    int barra = 0;   // moves of the progress bars
    qint64 ms = 0;
};

// Presses the button and counts while the search runs.
Contagem conta(QPushButton* b, const QList<QProgressBar*>& barras)
{
    Contagem c;
    QTimer volta;
    volta.setInterval(0);
    QObject::connect(&volta, &QTimer::timeout, [&] { ++c.voltas; });
    for (QProgressBar* p : barras)
        QObject::connect(p, &QProgressBar::valueChanged, &volta, [&] { ++c.barra; });
    // Counted from the press: the events run before the click (the window
    // made active, the screen settled) are not the search's.
    QElapsedTimer relogio;
    QObject::connect(
        b, &QAbstractButton::pressed, &volta,
        [&] {
            volta.start();
            relogio.start();
        },
        Qt::SingleShotConnection);
    test::clica(b);
    c.ms = relogio.elapsed();
    return c;
}

// At most one turn per 15 ms period, the first step and the end besides.
void confere(const Contagem& c, int etapas)
{
    const qint64 limite = 3 + c.ms / ProgressPace::kIntervaloMs;
    QVERIFY2(c.voltas <= etapas * limite && c.barra <= etapas * limite + 4,
             qPrintable(QString("%1 turns, %2 bar moves in %3 ms").arg(c.voltas).arg(c.barra).arg(c.ms)));
}

} // namespace

class ProgressPaceTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;

private slots:
    void init()
    {
        env_ = std::make_unique<test::RealProjectWindows>();
        workflow::registerStepRouters();
    }
    void cleanup() { env_.reset(); }

    // The one-stage search over teeth 8 to 2000 (it set the bar and ran the
    // event loop for each of its 1993 values of z1).
    void oneStageSearch()
    {
        gEstado.gCalculoAberto = -1;
        app::tbrToolbarButtonClick(27);  // "jdr"
        Window* m = test::janela("frmJDRFuncao");
        QVERIFY(m);
        m->option("optJogoRodas", 0)->click();
        m->button("cmdJDRFuncao")->click();
        test::trens::responde("frmRelTransJDR", "3.14159265");
        test::trens::responde("frmZ", "8", "2000");
        Window* w = test::janela("frmResJDR0");
        QVERIFY(w);
        const Contagem c = conta(w->button("cmdResultJDROk"), w->findChildren<QProgressBar*>());
        QVERIFY(w->ctl<QTableWidget>("fxgResDivJDR")->rowCount() > 0);
        confere(c, 1);
    }

    // The change gears of a prime beyond the division list over every wheel
    // of 1 to 400: a division and a differential search (400 values of z1 each).
    void changeGearSearch()
    {
        gModulo = "jdr";
        gDadosJogo.gTipoTrem = 3;
        test::primoForaDaLista();
        gDadosJogo.gZMinDiv = gDadosJogo.gZMinDif = 1;
        gDadosJogo.gZMaxDiv = gDadosJogo.gZMaxDif = 400;
        WindowRegistry::instance().show("frmResultJDR");
        test::ativa("frmResultJDR");
        Window* w = test::janela("frmResultJDR");
        const Contagem c = conta(w->button("cmdResultJDROk"), w->findChildren<QProgressBar*>());
        QVERIFY(w->findChild<QTableWidget*>("fxgResDivJDR")->rowCount() > 0);
        confere(c, 2);
    }
};

ZARV_WINDOW_TEST(ProgressPace, ProgressPaceTest);

#include "tst_ProgressPace.moc"
