// The scheme of the epicyclic table as a user looks at it before choosing:
// a row other than the preferred one clicked, "Com Abaulamento (Crown)"
// ticked, "&Esquema" clicked and its "&OK" clicked; back in the table the
// clicked row, the option and "&Cálculo completo do sistema" are as they
// were left, and that button hands over the row looked at with the option.
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest/QtTest>

#include "core/app/Dispatcher.h"
#include "core/state/ProgramState.h"
#include "core/workflow/Routers.h"
#include "windows/RealWindows.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/app/MainWindow.h"
#include "windows/framework/Window.h"
#include "windows/trains/TrainWalk.h"

using namespace zarv;

namespace {


} // namespace

class EpicyclicSchemeTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;

private slots:
    void init()
    {
        env_ = std::make_unique<test::RealProjectWindows>();
        workflow::registerStepRouters();
    }
    void cleanup() { env_.reset(); }

    void schemeKeepsTheRowAndTheOptionsLookedAt()
    {
        ui::MainWindow mw;
        mw.show();
        if (!test::esperaAtiva(&mw))
            return;
        app::tbrToolbarButtonClick(test::kBotaoJDR);
        ui::Window* m = test::janela("frmJDRFuncao");
        QVERIFY(m);
        test::clica(m->option("optJogoRodas", 4));
        test::clica(m->button("cmdJDRFuncao"));
        test::trens::responde("frmEpicicloidal", "100");
        test::trens::responde("frmRelTransJDR", "5");
        test::trens::responde("frmmodnorm", "2");
        test::trens::respondeAngulo("frmAngPressao", "20");
        test::trens::respondeAngulo("frmAngHelice", "0");
        QVERIFY(env_->messages->shown.empty());
        ui::Window* t = test::janela("frmResJDR4");
        QVERIFY(t);
        test::trens::ativa("frmResJDR4");
        auto* g = t->ctl<QTableWidget>("fxgResJDR4");
        QVERIFY(g);
        // The preferred row 020 030 -080 is current; the first row differs from it.
        QCOMPARE(g->currentRow(), 1);
        QCOMPARE((QStringList{g->item(0, 1)->text(), g->item(0, 2)->text(), g->item(0, 3)->text()}),
                 (QStringList{"020", "029", "-080"}));
        test::clica(g->viewport(), g->visualItemRect(g->item(0, 2)).center());
        QCOMPARE(g->currentRow(), 0);
        test::clica(t->option("optmodifhelice", 1));
        QVERIFY(t->option("optmodifhelice", 1)->isChecked());

        // The scheme is modal: the user's look and click come from the
        // event loop that runs while it is shown.
        bool visto = false;
        test::respondeModal(
            "frmEsquema", [&] { test::clica(t->button("cmdEsquema")); },
            [&](ui::Window* e) {
                visto = test::esperaAtiva(e);
                test::clica(e->button("cmdEsquemaOk"));
            });
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(visto, "the scheme shows as the active window");
        QVERIFY(!test::janela("frmEsquema"));
        QTRY_VERIFY(t->isAncestorOf(QApplication::focusWidget()));
        test::esvazia();

        QCOMPARE(g->currentRow(), 0);
        QVERIFY2(t->option("optmodifhelice", 1)->isChecked(), "the option ticked before the scheme stays");
        QVERIFY2(t->button("cmdResultPZOk")->isEnabled(), "the row looked at can be handed over");
        test::clica(t->button("cmdResultPZOk"));
        QCOMPARE(gDadosProjeto[131], std::string("20"));
        QCOMPARE(gDadosProjeto[132], std::string("29"));
        QCOMPARE(gPastas.gSetupJDR[0], std::string("1"));  // the flank line: crowning
    }
};

ZARV_WINDOW_TEST(EpicyclicScheme, EpicyclicSchemeTest);

#include "tst_EpicyclicScheme.moc"
