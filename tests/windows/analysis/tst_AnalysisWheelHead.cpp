// The k and span dialogs head their field with "Roda 1" when the analysis
// measures both wheels of the pair; for one wheel and in the other modules
// the head stays hidden.
#include <QLabel>
#include <QtTest/QtTest>

#include "core/state/ProgramState.h"
#include "support/Recording.h"
#include "support/SpurPair.h"
#include "windows/DialogTestSupport.h"
#include "windows/WindowTestRegistry.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/workflow/InputDialog.h"

using namespace zarv;
using namespace zarv::ui;

// Runs one data-driven check over two dialogs, with the program state passed through globals:
// prepare seeds the pair's geometry, and roda1Head sets the module and option of its row before it
// opens the dialog.
class AnalysisWheelHeadTest : public test::DialogTestCase {
    Q_OBJECT
    void prepare() override
    {
        test::spurPair();
        auto& g = gGeo;
        g.gDistCentros = 60;
        g.gKMedido = 3;
        gGeo.gWkAGM = 3;
    }

private slots:
    void roda1Head_data()
    {
        QTest::addColumn<QString>("janela");
        QTest::addColumn<QString>("modulo");
        QTest::addColumn<int>("opcaoAGM");
        QTest::addColumn<bool>("visivel");
        // Two dialogs by three cases give six rows; the "Espes" row keeps option 1, so only the
        // module can account for the hidden head.
        for (const char* j : {"frmKdentes", "frmWk"}) {
            QTest::addRow("%s pair", j) << j << "agm" << 1 << true;
            QTest::addRow("%s one wheel", j) << j << "agm" << 0 << false;
            QTest::addRow("%s thickness", j) << j << "Espes" << 1 << false;
        }
    }
    void roda1Head()
    {
        QFETCH(QString, janela);
        QFETCH(QString, modulo);
        QFETCH(int, opcaoAGM);
        QFETCH(bool, visivel);
        gModulo = modulo.toStdString();
        gOpcoes.gOpcaoAGM = static_cast<decltype(gOpcoes.gOpcaoAGM)>(opcaoAGM);
        InputDialog* d = test::showDialog(janela.toUtf8().constData());
        QVERIFY(d);
        QLabel* cabeca = d->label("lblRoda1");
        QVERIFY(cabeca);
        // isVisibleTo asks whether the label would show once the dialog does, so the answer does
        // not depend on the dialog being on screen.
        QCOMPARE(cabeca->isVisibleTo(d), visivel);
        QCOMPARE(cabeca->text(), QString("Roda 1"));
        // Consecutive rows name the same dialog, so it is unloaded here to keep this row's state
        // out of the next.
        WindowRegistry::instance().unload(janela.toUtf8().constData());
    }
};

ZARV_WINDOW_TEST(AnalysisWheelHead, AnalysisWheelHeadTest);

#include "tst_AnalysisWheelHead.moc"
