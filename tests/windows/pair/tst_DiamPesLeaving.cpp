// The root diameter box in "cgc": leaving a field with the keyboard tests the
// tool tip radius of that wheel at once (reduced with a message, shown in the
// data box); a value the range check refuses runs no test; other modules test
// only at OK. The profile frame's "Ok" writes slot 362.
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QtTest>

#include "core/pair/ToolTipRoot.h"
#include "core/state/ProgramState.h"
#include "core/workflow/NavigationHost.h"
#include "support/SpurPair.h"
#include "windows/DialogTestSupport.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/workflow/InputDialog.h"
#include "windows/workflow/QtNavigationHost.h"

using namespace zarv;
using namespace zarv::ui;

class DiamPesLeavingTest : public test::DialogTestCase {
    Q_OBJECT

    // Spur pair 20 / 40, mn 2, a 60, ka 1: the default root of wheel 1 is 35,
    // its largest tip radius 0.94382.
    void prepare() override
    {
        gModulo = "cgc";
        test::spurPair(20, 2);
        gGeo.gDistCentros = 60;
        gGeo.gRaioRef2 = 40;
        gGeo.gNumDentesVirtual1 = 20;
        gGeo.gNumDentesVirtual2 = 40;
        gPerfilRef.gKa1 = gPerfilRef.gKa2 = 1;
        gPerfilRef.gRaioCrista1 = 1.2f;
    }

    std::vector<std::string> mensagens() const
    {
        std::vector<std::string> v;
        for (const auto& m : env->messages->shown)
            v.push_back(m.text);
        return v;
    }

private slots:

    void leavingTheFieldReducesTheRadius()
    {
        // The data box's labels written through the program's navigation host.
        struct QtHost {
            std::shared_ptr<workflow::NavigationHost> before = workflow::installNavigationHost(ui::makeQtNavigationHost());
            ~QtHost() { workflow::installNavigationHost(before); }
        } host;
        InputDialog* d = test::showDialog("frmDiamPes");
        test::typeInto(d, 0, "36");
        QTest::keyClick(d->field(0), Qt::Key_Tab);
        QCOMPARE(mensagens(), std::vector<std::string>{dialogs::kMsgRaioAlterado});
        QVERIFY(std::fabs(gPerfilRef.gRaioCrista1 - 0.94382f) < 1e-5f);
        QCOMPARE(test::dataBoxLabel("frmCGC", 12), QString("0.944"));
        QVERIFY(gDadosProjeto[154].empty());
        // Leaving it again finds the radius fitting.
        d->field(0)->setFocus();
        QTest::keyClick(d->field(0), Qt::Key_Tab);
        QCOMPARE(int(env->messages->shown.size()), 1);
    }

    void aRefusedValueRunsNoTest()
    {
        InputDialog* d = test::showDialog("frmDiamPes");
        test::typeInto(d, 0, "500");
        QTest::keyClick(d->field(0), Qt::Key_Tab);
        QCOMPARE(mensagens(), std::vector<std::string>{dialogs::kMsgForaLimites});
        QCOMPARE(gPerfilRef.gRaioCrista1, 1.2f);
    }

    void noTestOutsideCgc()
    {
        gModulo = "ccc";
        InputDialog* d = test::showDialog("frmDiamPes");
        test::typeInto(d, 0, "36");
        QTest::keyClick(d->field(0), Qt::Key_Tab);
        QVERIFY(env->messages->shown.empty());
        QCOMPARE(gPerfilRef.gRaioCrista1, 1.2f);
    }

    void theProfileFrameWritesSlot362()
    {
        gPerfilRef.gRaioCrista1 = 0.3f;
        gPerfilRef.gPerfilDedendum1 = 1;
        InputDialog* d = test::showDialog("frmDiamPes");
        d->field(0)->setFocus();
        test::clica(d->suggestionButton());
        test::clica(d->button("cmdPerf"));
        QCOMPARE(d->fieldText(0), QString("35.000"));
        QCOMPARE(gDadosProjeto[362], std::string("1"));
        QVERIFY(env->messages->shown.empty());
    }
};

ZARV_WINDOW_TEST(DiamPesLeaving, DiamPesLeavingTest);

#include "tst_DiamPesLeaving.moc"
