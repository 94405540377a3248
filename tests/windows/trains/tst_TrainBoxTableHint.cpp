// The "Tabela" button of the pair frame of every gear-train data box shows
// the hint " Retorna à tabela de opções " under the mouse.
#include <QPushButton>
#include <QtTest/QtTest>

#include "support/Recording.h"
#include "windows/WindowTestRegistry.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

using namespace zarv;
using namespace zarv::ui;

// Looks up each data box by name in the shared window registry and compares its table button's
// tooltip, with a new test environment for every data row.
class TrainBoxTableHintTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnvironment> env_;

private slots:
    void init() { env_ = std::make_unique<test::TestEnvironment>(); }
    void cleanup()
    {
        // The windows go first, while the environment they were opened under still exists;
        // swapping these two lines would unload them without it.
        WindowRegistry::instance().unloadAll();
        env_.reset();
    }

    void tableButtonHint_data()
    {
        QTest::addColumn<QString>("caixa");
        // The button's name varies with the box (frmJDR4 has cmdTabela, frmJDR6 has cmdTabela6),
        // so each row carries its own.
        QTest::addColumn<QString>("botao");
        QTest::newRow("frmJDR") << "frmJDR" << "cmdTabela5";
        QTest::newRow("frmJDR2") << "frmJDR2" << "cmdTabela5";
        QTest::newRow("frmJDRVB1") << "frmJDRVB1" << "cmdTabela5";
        QTest::newRow("frmJDRVB2") << "frmJDRVB2" << "cmdTabela5";
        QTest::newRow("frmJDR4") << "frmJDR4" << "cmdTabela";
        QTest::newRow("frmJDR6") << "frmJDR6" << "cmdTabela6";
    }
    void tableButtonHint()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, botao);
        Window* w = WindowRegistry::instance().get(caixa);
        QVERIFY(w);
        QPushButton* b = w->button(botao.toUtf8().constData());
        QVERIFY(b);
        // The match is exact, so the blank at each end of the hint counts.
        QCOMPARE(b->toolTip(), QString::fromUtf8(" Retorna à tabela de opções "));
    }
};

ZARV_WINDOW_TEST(TrainBoxTableHint, TrainBoxTableHintTest);

#include "tst_TrainBoxTableHint.moc"
