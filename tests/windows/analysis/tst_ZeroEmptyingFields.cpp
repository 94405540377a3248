// The measurement fields that never hold a zero: a text that reads as 0 (a
// zero, a lone minus sign, a lone point) disappears as it is typed, in the
// helix diameter, k, span, span over k - 1, dimension over tips and over
// roots dialogs; the backlash and the tip thickness keep it, so that a value
// below 1 can be typed digit by digit.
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

class ZeroEmptyingFieldsTest : public test::DialogTestCase {
    Q_OBJECT
    void prepare() override
    {
        test::spurPair();
        gModulo = "agm";
        gOpcoes.gOpcaoAGM = 1;
        auto& g = gGeo;
        g.gAnguloHelice = test::radians(15);
        g.gDistCentros = 60;
        g.gDiamHeliceAGM = 41.4f;
        g.gKMedido = 3;
        g.gWk = 15.37f;
        g.gWkMenos1 = 9.47f;
        g.gJogoMedido = 0.1f;
    }

private slots:
    void zeroTextsPerDialog_data()
    {
        QTest::addColumn<QString>("janela");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("fica");
        const char* esvaziam[] = {"frmDiamHel", "frmKdentes", "frmWk", "frmWkMenos1", "frmDimCristas", "frmDimRaizes"};
        for (const char* j : esvaziam) {
            QTest::addRow("%s 0", j) << j << "0" << "";
            QTest::addRow("%s -", j) << j << "-" << "";
            QTest::addRow("%s .", j) << j << "." << "";
            QTest::addRow("%s 00", j) << j << "00" << "";
            QTest::addRow("%s 45", j) << j << "45" << "45";
        }
        QTest::addRow("frmJogoMedido 0.05") << "frmJogoMedido" << "0.05" << "0.05";
        QTest::addRow("frmJogoMedido 0") << "frmJogoMedido" << "0" << "0";
        QTest::addRow("frmEspCab 0") << "frmEspCab" << "0" << "0";
    }
    void zeroTextsPerDialog()
    {
        QFETCH(QString, janela);
        QFETCH(QString, digitado);
        QFETCH(QString, fica);
        InputDialog* d = test::showDialog(janela.toUtf8().constData());
        QVERIFY(d);
        test::typeInto(d, 0, digitado.toUtf8().constData());
        QCOMPARE(d->fieldText(0), fica);
        // The emptying changes no value of the calculation.
        QCOMPARE(gGeo.gWk, 15.37f);
        QVERIFY(harness->routerCalls.isEmpty());
        WindowRegistry::instance().unload(janela.toUtf8().constData());
    }
};

ZARV_WINDOW_TEST(ZeroEmptyingFields, ZeroEmptyingFieldsTest);

#include "tst_ZeroEmptyingFields.moc"
