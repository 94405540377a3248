// The option table of the analysis as a user comes back to it: every
// activation fills both grids from the latest search, so a search run again
// meanwhile (the data box's "Tabela", another acceptance index) is what the
// window shows.
#include <QTableWidget>
#include <QtTest/QtTest>

#include "core/state/ProgramState.h"
#include "windows/DialogTestSupport.h"
#include "windows/WindowTestRegistry.h"
#include "windows/framework/Window.h"

using namespace zarv;
using namespace zarv::ui;

class ResultAGMRefillTest : public test::DialogTestCase {
    Q_OBJECT
    void prepare() override
    {
        gModulo = "agm";
        gOpcoes.gOpcaoAGM = 1;
        gGeo.gPrecisaoInstr = 0.01f;
        for (int i = 0; i < 15; ++i) {
            gGeo.gAngulosPressaoOpcoes[i] = static_cast<float>(14.5 + i);
            gGeo.gModuloNormOpcoes[i] = 2.5f;
            gGeo.gModuloOpcoes[i] = 2.5f;
            gGeo.gStatusOpcaoAGM[i] = 2;
        }
    }

private slots:
    void everyActivationShowsTheLatestSearch()
    {
        Window* w = test::showActive("frmResultAGM");
        QVERIFY(w);
        auto* grade = w->ctl<QTableWidget>("fxgResultAGM");
        QCOMPARE(grade->item(0, 2)->text(), QString("2.500"));
        // Another search while the user is in another window ...
        QVERIFY(test::showActive("frmAbout"));
        gGeo.gModuloNormOpcoes[0] = 3.0f;
        gGeo.gModuloOpcoes[0] = 3.0f;
        // ... is what the table shows when he comes back.
        QCOMPARE(test::showActive("frmResultAGM"), w);
        QCOMPARE(grade->item(0, 2)->text(), QString("3.000"));
    }
};

ZARV_WINDOW_TEST(ResultAGMRefill, ResultAGMRefillTest);

#include "tst_ResultAGMRefill.moc"
