// The root diameter box in "cgc": leaving a field with the keyboard tests the
// tool tip radius of that wheel at once (reduced with a message, shown in the
// data box); a value the range check refuses runs no test; other modules test
// only at OK. The profile frame's "Ok" writes slot 362. A wheel with no root
// above 0 takes no value: the box says it cannot calculate the geometry.
// With pinion and rack, walked as a user meets it (22 teeth, mn 1, 20
// degrees, spur, no shift, the tooth heights, usable tips and tip radii as
// their assistants give them), what the dedendum frame writes for either
// profile lies within the limits the box shows, and "&OK" takes it.
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QtTest>

#include "core/pair/DiameterBoxes.h"
#include "core/pair/ToolTipRoot.h"
#include "core/state/ProgramState.h"
#include "core/workflow/RackSetUp.h"
#include "core/workflow/NavigationHost.h"
#include "support/SpurPair.h"
#include "windows/DialogTestSupport.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/RealWindows.h"
#include "windows/app/ModuleWalks.h"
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

    // Wheel 1 of 3 teeth, mn 1, a 11.5, the mating tip 30 past its centre:
    // no clearance leaves 23 - 30 = -7, the deepest cut 3 - 4.31573 (tip
    // radius 0); no root above 0. The focus says so, the value typed is
    // refused with the same message and nothing is stored.
    void aWheelWithNoRootTakesNoValue_data()
    {
        QTest::addColumn<QString>("modulo");
        QTest::newRow("ccc") << "ccc";
        QTest::newRow("cgc") << "cgc";
    }
    void aWheelWithNoRootTakesNoValue()
    {
        QFETCH(QString, modulo);
        gModulo = modulo.toStdString();
        test::spurPair(3, 1);
        gGeo.gNumDentes2 = 20;
        gGeo.gRaioRef2 = 10;
        gGeo.gDistCentros = 11.5f;
        gGeo.gDiamCabeca1 = 5;
        gGeo.gDiamCabeca2 = 30;
        gGeo.gDiamPe1 = 2;
        gPerfilRef.gKa1 = 1;
        gPerfilRef.gKa2 = 5;
        gPerfilRef.gRaioCrista1 = gPerfilRef.gRaioCrista2 = 0;
        InputDialog* d = test::showDialog("frmDiamPes");
        d->field(0)->setFocus();
        QCOMPARE(mensagens(), std::vector<std::string>{dialogs::kMsgGeometriaImpossivel});
        test::typeInto(d, 0, "0.001");
        QTest::keyClick(d->field(0), Qt::Key_Tab);
        QCOMPARE(mensagens(), (std::vector<std::string>{dialogs::kMsgGeometriaImpossivel,
                                                         dialogs::kMsgGeometriaImpossivel}));
        QVERIFY(d->fieldText(0).isEmpty());
        QCOMPARE(gGeo.gDiamPe1, 2.0f);
        QCOMPARE(gPerfilRef.gRaioCrista1, 0.0f);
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

class RackRootSuggestionTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;

private slots:
    void init() { env_ = test::modulos::ambienteNovo(); }
    void cleanup() { env_.reset(); }

    void theDedendumOfTheRackLiesWithinItsLimits_data()
    {
        QTest::addColumn<int>("perfil");
        QTest::newRow("Perfil II") << 1;
        QTest::newRow("Perfil I") << 0;
    }
    void theDedendumOfTheRackLiesWithinItsLimits()
    {
        QFETCH(int, perfil);
        using namespace test::trens;
        test::modulos::Ambiente a{*env_};
        a.modulo(11);
        ativa("frmCGCFuncao");
        ui::Window* f = test::janela("frmCGCFuncao");
        QVERIFY(f);
        test::clica(f->option("optCGCFuncao", 0));
        test::clica(f->option("optCrema", 1));
        test::clica(f->button("cmdCGCFuncao"));
        responde("frmZ", "22");
        respondeAngulo("frmAngPressao", "20");
        responde("frmmodnorm", "1");
        respondeAngulo("frmAngHelice", "0");
        responde("frmX", "0", "0");
        a.semMensagens("pair inputs");
        for (const char* p : {"frmFatorKa", "frmDiamUtilCab", "frmRaiosCristas"}) {
            sugere(p, 2);
            a.semMensagens(p);
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY(workflow::rackSetUp());
        ativa("frmDiamPes");
        ui::InputDialog* d = test::dialogo("frmDiamPes");
        QVERIFY(d);
        for (int i = 0; i < 2; ++i) {
            test::focaCampo(d->field(i), "frmDiamPes");
            const double inferior = ui::InputDialog::num(d->limitText(0));
            const double superior = ui::InputDialog::num(d->limitText(1));
            test::clica(d->suggestionButton());
            test::clica(d->option("optPerfil", perfil));
            test::clica(d->button("cmdPerf"));
            a.semMensagens(i == 0 ? "frmDiamPes df1" : "frmDiamPes J");
            if (i == 1) {
                // a = (22 + 2000) / 2 = 1011, da1 = 24.354 (the tooth height's
                // assistant): no clearance at J = (2 a - da1) / 2 - 1000 =
                // -1.177; the dedendum leaves k mn below it, J = -1.427 (II,
                // k 0.5) or -1.344 (I, k 0.3333).
                QCOMPARE(d->limitText(0), QString("-2.020"));
                QCOMPARE(d->limitText(1), QString("-1.177"));
                QCOMPARE(d->fieldText(1), perfil == 1 ? QString("-1.427") : QString("-1.344"));
            }
            const double v = ui::InputDialog::num(d->fieldText(i));
            QVERIFY2(!d->fieldText(i).isEmpty() && inferior <= v && v <= superior,
                     qPrintable(QString("campo %1: %2 fora de %3 .. %4")
                                    .arg(i)
                                    .arg(d->fieldText(i), d->limitText(0), d->limitText(1))));
        }
        test::clica(d->okButton());
        test::esvazia();
        a.semMensagens("frmDiamPes OK");
        QVERIFY2(!test::janela("frmDiamPes"), "frmDiamPes ficou aberta");
    }
};

ZARV_WINDOW_TEST(RackRootSuggestion, RackRootSuggestionTest);


#include "tst_DiamPesLeaving.moc"
