// F4 in the gear trains as a user meets it: the module started from its
// toolbar button, a kind chosen in its menu; the kind's data box closed with
// its close button comes back when F4 is pressed in the window of the first
// step, and the three-group variator box never covers it.
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QtTest>

#include "core/app/Dispatcher.h"
#include "core/state/ProgramState.h"
#include "core/workflow/Routers.h"
#include "windows/RealWindows.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/app/MainWindow.h"
#include "windows/framework/Window.h"

using namespace zarv;

namespace {




} // namespace

class TrainDataBoxKeyTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;

private slots:
    void init()
    {
        env_ = std::make_unique<test::RealProjectWindows>();
        workflow::registerStepRouters();
    }
    void cleanup() { env_.reset(); }

    void f4BringsTheBoxOfTheKind_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("caixa");
        QTest::newRow("one stage") << 0 << "frmJDR0";
        QTest::newRow("two stages") << 1 << "frmJDR0";
        QTest::newRow("one stage, centre distance") << 2 << "frmJDR2";
        QTest::newRow("change gears of two stages") << 3 << "frmJDR3";
        QTest::newRow("epicyclic") << 4 << "frmJDR4";
        QTest::newRow("stepped variator, one group") << 5 << "frmJDRVB1";
        QTest::newRow("pinion and rack") << 6 << "frmJDR6";
    }
    void f4BringsTheBoxOfTheKind()
    {
        QFETCH(int, tipo);
        QFETCH(QString, caixa);
        const QByteArray box = caixa.toUtf8();
        ui::MainWindow mw;
        mw.show();
        if (!test::esperaAtiva(&mw))
            return;
        QMdiArea* area = mw.findChild<QMdiArea*>();
        QVERIFY(area);
        app::tbrToolbarButtonClick(test::kBotaoJDR);  // the module switch
        ui::Window* menu = test::janela("frmJDRFuncao");
        QVERIFY(menu);
        test::clica(menu->option("optJogoRodas", tipo), QPoint(4, 6));
        test::clica(menu->button("cmdJDRFuncao"));
        QCoreApplication::processEvents();
        QVERIFY2(test::visivel(box), box.constData());
        QVERIFY2(!test::visivel("frmJDR") || caixa == "frmJDR", "the three-group box is not shown for this kind");
        // The first step's window, in front after the menu's OK.
        ui::Window* passo = test::janelaAtiva(area);
        QVERIFY2(passo, "a step window is active");
        QVERIFY2(passo->windowName() != caixa, "the step window is in front of the data box");
        test::janela(box)->close();
        QVERIFY(!test::visivel(box));
        auto* sub = qobject_cast<QMdiSubWindow*>(passo->parentWidget());
        QVERIFY(sub);
        area->setActiveSubWindow(sub);
        test::clica(passo, QPoint(5, 5));
        QWidget* alvo = QApplication::focusWidget();
        QVERIFY2(alvo, "some widget has the keyboard");
        QTest::keyClick(alvo, Qt::Key_F4);
        QVERIFY2(test::visivel(box), "F4 brings the kind's data box back");
        QCOMPARE(test::janelaAtiva(area), test::janela(box));
        QVERIFY2(!test::visivel("frmJDR") || caixa == "frmJDR", "the three-group box does not cover the kind's box");
    }
};

ZARV_WINDOW_TEST(TrainDataBoxKey, TrainDataBoxKeyTest);

#include "tst_TrainDataBoxKey.moc"
