// The total ratio of a gear train is stored as the number the dialog checked:
// the leading number of the typed text, as every field reads it (the key
// filter lets a second point or a minus sign into the middle of a value).
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QtTest>

#include "core/app/Dispatcher.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "core/workflow/Routers.h"
#include "windows/RealWindows.h"
#include "windows/WindowTestRegistry.h"
#include "windows/framework/Window.h"
#include "windows/trains/TrainWalk.h"

using namespace zarv;
using namespace zarv::ui;
using namespace zarv::test::trens;

class RatioTypedTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;

private slots:
    void init()
    {
        env_ = std::make_unique<test::RealProjectWindows>();
        workflow::registerStepRouters();
    }
    void cleanup() { env_.reset(); }

    void storedAsChecked_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<int>("rotulo");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<double>("u");
        QTest::addColumn<QString>("mostrado");
        QTest::newRow("one stage, two points") << 0 << "frmJDR0" << 1 << "2.5.1" << 2.5 << "2.500000000";
        QTest::newRow("two stages, minus inside") << 1 << "frmJDR0" << 1 << "1.25-3" << 1.25 << "1.250000000";
        QTest::newRow("one stage, nine decimals") << 0 << "frmJDR0" << 1 << "1.123456789" << 1.123456789
                                                  << "1.123456789";
    }
    void storedAsChecked()
    {
        QFETCH(int, tipo);
        QFETCH(QString, caixa);
        QFETCH(int, rotulo);
        QFETCH(QString, digitado);
        QFETCH(double, u);
        QFETCH(QString, mostrado);
        app::tbrToolbarButtonClick(27);
        Window* m = test::janela("frmJDRFuncao");
        QVERIFY(m);
        m->option("optJogoRodas", tipo)->click();
        m->button("cmdJDRFuncao")->click();
        responde("frmRelTransJDR", digitado.toUtf8().constData());
        QVERIFY(env_->messages->shown.empty());  // the checked value lies within the limits
        QVERIFY(!test::janela("frmRelTransJDR"));       // and the step went on
        QCOMPARE(gDadosJogo.gRelacaoJDR, u);
        QCOMPARE(rotulos(caixa.toUtf8().constData(), rotulo + 1).at(rotulo), mostrado);
        QCOMPARE(num::parseNumber(gDadosProjeto[158]), u);
    }
};

ZARV_WINDOW_TEST(RatioTyped, RatioTypedTest);

#include "tst_RatioTyped.moc"
