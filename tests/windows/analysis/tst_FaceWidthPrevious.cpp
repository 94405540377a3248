// The face width of the analysis with a width stored before, met by the
// keyboard alone in the program's main window (a pair or one wheel, spur or
// helical, reached from the step before or reopened from the data box by
// keys or a click): the dialog opens with the keyboard in its field, and F9
// takes the stored width and goes on.
#include <QtTest>

#include <vector>

#include "core/state/ProgramState.h"
#include "core/workflow/Routers.h"
#include "windows/RealWindows.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/analysis/AnalysisWalk.h"
#include "windows/app/MainWindow.h"
#include "windows/workflow/InputDialog.h"

using namespace zarv;
using namespace zarv::test::agm;

class FaceWidthPreviousTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;

private slots:
    void init()
    {
        env_ = std::make_unique<test::RealProjectWindows>();
        workflow::registerStepRouters();
    }
    void cleanup() { env_.reset(); }

    void f9TakesTheStoredWidthFromTheKeyboard_data()
    {
        QTest::addColumn<double>("beta");
        QTest::addColumn<int>("z2");
        QTest::addColumn<int>("daCaixa");  // reopened from its step button in the data box: 1 by keys, 2 by a click
        QTest::addRow("spur pair") << 0.0 << 40 << 0;
        QTest::addRow("helical pair") << 15.0 << 40 << 0;
        QTest::addRow("one helical wheel") << 15.0 << 0 << 0;
        QTest::addRow("spur pair, from the data box") << 0.0 << 40 << 1;
        QTest::addRow("spur pair, the data box clicked") << 0.0 << 40 << 2;
    }
    void f9TakesTheStoredWidthFromTheKeyboard()
    {
        QFETCH(double, beta);
        QFETCH(int, z2);
        QFETCH(int, daCaixa);
        ui::MainWindow principal;
        principal.show();
        if (!test::esperaAtiva(&principal))
            return;
        const Medidas m{20, z2, 0.2, 0.1, 0.1, beta};
        Caminhada c(*env_->messages);
        c.porTeclado();
        test::moduloPeloTeclado("Análise geométrica");
        QVERIFY(janela("frmAGMFuncao"));
        QVERIFY(test::esperaPor([] { return test::janelasAssentadas() && janela("frmAGMFuncao")->isActiveWindow(); },
                                "frmAGMFuncao", "the window active"));
        gDadosProjeto[104] = "33";  // the width of an analysis before
        test::tecla(z2 ? Qt::Key_A : Qt::Key_U, Qt::AltModifier);
        test::tecla(Qt::Key_Return);
        std::vector<Passo> passos{{"frmAngHelice", QString::number(beta)}};
        passos.push_back(z2 ? Passo{"frmZ", "20", "40"} : Passo{"frmZ", "20"});
        if (z2)
            passos.push_back({"frmDistC", f(m.a())});
        if (beta != 0)
            passos.push_back({"frmDiamHel", f(m.d(m.z1), 3)});
        if (daCaixa)
            passos.push_back({"frmLargura", "30"});
        for (const Passo& p : passos) {
            c.respondePorTeclado(p);
            if (QTest::currentTestFailed())
                return;
        }
        // Reopened, the step offers the width its first pass stored.
        const float previa = daCaixa ? 30 : 33;
        if (daCaixa == 2) {
            test::clica(janela("frmAGM")->button("cmdAGMAltera", 5));
        } else if (daCaixa) {
            test::tecla(Qt::Key_F4);
            ui::Window* caixa = janela("frmAGM");
            QVERIFY(test::esperaPor([&] { return test::janelasAssentadas() && caixa->isActiveWindow(); }, "frmAGM",
                                    "the data box active"));
            QVERIFY(test::tabAte(caixa->button("cmdAGMAltera", 5)));
            test::tecla(Qt::Key_Return);
        }
        auto* d = dynamic_cast<ui::InputDialog*>(janela("frmLargura"));
        QVERIFY(d && d->isVisible());
        QVERIFY(test::esperaPor([&] { return test::janelasAssentadas() && test::temFoco(d->field(0)); }, "frmLargura",
                                "the keyboard on its field"));
        QCOMPARE(d->previousText(), QString::number(previa, 'f', 3));
        test::tecla(Qt::Key_F9);
        c.semMensagens("frmLargura");
        QCOMPARE(gGeo.gLargura1, previa);
        QCOMPARE(test::rotuloCaixa("frmAGM", 6), QString::number(previa, 'f', 1));
        QVERIFY(janela("frmKdentes") && janela("frmKdentes")->isVisible());
    }
};

ZARV_WINDOW_TEST(FaceWidthPrevious, FaceWidthPreviousTest);

#include "tst_FaceWidthPrevious.moc"
