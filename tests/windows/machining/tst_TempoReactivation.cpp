// Coming back to the machining-time configuration leaves the data box with
// the rows of the configuration chosen: shaping keeps its last two steps
// (pieces machined at once, passive and manual times), so they can be seen
// and reopened after the module goes on.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QtTest>

#include "core/app/Dispatcher.h"
#include "core/state/ProgramState.h"
#include "core/workflow/Routers.h"
#include "windows/DialogTestSupport.h"
#include "windows/RealWindows.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/framework/Window.h"

using namespace zarv;
using namespace zarv::ui;

class TempoReactivationTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;

    // Buttons 10 and 11 and labels 12 to 16 of the data box: the shaping rows
    // that the hobbing start state hides.
    void linhasDoAplainamento(bool visiveis)
    {
        Window* caixa = test::janela("frmTempo");
        for (int b : {10, 11})
            QCOMPARE(caixa->button("cmdTempoAltera", b)->isVisible(), visiveis);
        for (int l = 12; l <= 16; ++l)
            QCOMPARE(caixa->label("lblCxDados", l)->isVisible(), visiveis);
    }

private slots:
    void init()
    {
        env_ = std::make_unique<test::RealProjectWindows>();
        workflow::registerStepRouters();
    }
    void cleanup() { env_.reset(); }

    void shapingRowsStayAfterComingBack()
    {
        app::tbrToolbarButtonClick(35);
        test::ativa("frmTempoFuncao");
        Window* f = test::janela("frmTempoFuncao");
        linhasDoAplainamento(false);  // the hobbing start state
        f->option("optTFuncao", 1)->click();
        linhasDoAplainamento(true);
        QCOMPARE(test::janela("frmTempo")->button("cmdTempoAltera", 10)->text(),
                 QString::fromUtf8("Nº de peças usinadas por vez"));
        // Another window, and back to the configuration.
        QVERIFY(test::showActive("frmAbout"));
        QCOMPARE(test::showActive("frmTempoFuncao"), f);
        QVERIFY(f->option("optTFuncao", 1)->isChecked());
        linhasDoAplainamento(true);
        test::clica(f->button("cmdTFuncao"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(test::janela("frmZ"));  // the first step of shaping
        linhasDoAplainamento(true);
    }

    // Hobbing comes back to its own rows: buttons 0 to 9, labels 0 to 11.
    void hobbingRowsAfterComingBack()
    {
        app::tbrToolbarButtonClick(35);
        test::ativa("frmTempoFuncao");
        Window* f = test::janela("frmTempoFuncao");
        f->option("optTFuncao", 1)->click();
        f->option("optTFuncao", 0)->click();
        QVERIFY(test::showActive("frmAbout"));
        QCOMPARE(test::showActive("frmTempoFuncao"), f);
        linhasDoAplainamento(false);
        QVERIFY(test::janela("frmTempo")->button("cmdTempoAltera", 9)->isVisible());
    }
};

ZARV_WINDOW_TEST(TempoReactivation, TempoReactivationTest);

#include "tst_TempoReactivation.moc"
