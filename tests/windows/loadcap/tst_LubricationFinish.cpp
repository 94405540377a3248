// Wheel temperature, lubricant viscosity, flank and root roughness: limits,
// refusal, suggestion, previous value and the OK rows.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest/QtTest>

#include "core/state/ProgramState.h"
#include "support/Recording.h"
#include "windows/WindowTestRegistry.h"
#include "windows/DialogTestSupport.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/WindowRegistry.h"

using namespace zarv;
using namespace zarv::ui;

// Drives four input dialogs of the load-capacity steps through their real controls. A test first
// fills the global state the dialog depends on, opens the window by name, then types, clicks or
// presses F9. It afterwards compares what an accepted value leaves behind: the globals, the text
// slot in gDadosProjeto, the data box row and the router call. Comparing the whole routerCalls
// list also proves that a refused entry did not navigate. prepare() selects the module "ccc",
// which is why the expected routes start with sNavegaCCC unless a test sets another module.
class LubricationFinishTest : public test::DialogTestCase {
    Q_OBJECT
    void prepare() override { gModulo = "ccc"; }

private slots:
    // The same window serves three modules; the module decides the data box, its row and the next
    // step. With "Jogo", for example, the value must land in row 15 of frmJogo and the route must
    // be "sNavegaJogo 13".
    void temperatureByModule_data()
    {
        QTest::addColumn<QString>("modulo");
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<int>("linha");
        QTest::addColumn<QString>("proximo");
        QTest::newRow("ccc") << "ccc" << "frmCCC" << 35 << "sNavegaCCC 24";
        QTest::newRow("Jogo") << "Jogo" << "frmJogo" << 15 << "sNavegaJogo 13";
        QTest::newRow("Ajuste") << "Ajuste" << "frmAjuste" << 14 << "sNavegaAjuste 13";
    }
    void temperatureByModule()
    {
        QFETCH(QString, modulo);
        QFETCH(QString, caixa);
        QFETCH(int, linha);
        QFETCH(QString, proximo);
        // Replaces the "ccc" of prepare(), and has to happen before the window opens and OK picks
        // its route.
        gModulo = modulo.toStdString();
        InputDialog* d = test::showDialog("frmTemperatura");
        // Slot 175 has not been filled here, so there is no previous value to offer.
        QVERIFY(!d->previousButton()->isEnabled());
        QCOMPARE(d->limitText(0), QString("-25"));
        // 151 is over the upper limit: one message appears, and the single route expected further
        // down shows that this OK did not move on.
        test::typeInto(d, 0, "151");
        d->okButton()->click();
        QCOMPARE(env->messages->shown.size(), std::size_t(1));
        // The temperature is kept as a whole number: 72.4 becomes 72 in the field, the global, the
        // data box and the slot alike.
        test::typeInto(d, 0, "72.4");
        d->okButton()->click();
        QCOMPARE(d->fieldText(), QString("72"));
        QCOMPARE(harness->routerCalls, QStringList{proximo});
        QCOMPARE(gEntCap.gTemperaturaRodas, 72);
        QCOMPARE(test::dataBoxLabel(caixa.toUtf8().constData(), linha), QString("72"));
        QCOMPARE(gDadosProjeto[175], std::string("72"));
    }

    void temperatureSuggestionAndPrevious()
    {
        // The previous value comes from slot 175, so it is set before the window opens. A negative
        // value is valid, as the lower limit is -25.
        gDadosProjeto[175] = "-5";
        InputDialog* d = test::showDialog("frmTemperatura");
        d->suggestionButton()->click();
        QCOMPARE(d->fieldText(), QString("50"));
        QCOMPARE(d->focusWidget(), d->okButton());
        test::typeInto(d, 0, "");
        QTest::keyClick(d->focusWidget(), Qt::Key_F9);  // one press takes and confirms it
        QCOMPARE(gEntCap.gTemperaturaRodas, -5);
        QCOMPARE(harness->routerCalls.size(), 1);
    }

    void viscositySuggestionKindsAndEquivalences()
    {
        // The suggestion is worked out from these inputs, so they must stand before the window
        // opens. The speed of 13 lies just above the 12 m/s threshold and therefore selects kind
        // 2.
        gGeo.gRelacao = 3;
        gGeo.gDistCentros = 100;
        gEntCap.gMaxEspectro = 1500;
        gResCap.gVelocidade = 13;
        InputDialog* d = test::showDialog("frmViscosidade");
        QCOMPARE(d->limitText(1), QString("30000"));
        QVERIFY(d->frame("fraLimites")->isVisible());
        QCOMPARE(d->frame("fraLimites")->title(), QString::fromUtf8("Limites para cálculo - Motora"));
        d->suggestionButton()->click();
        QCOMPARE(d->fieldText(), QString("150"));
        QVERIFY(d->option("optTipoLub", 2)->isChecked());  // above 12 m/s: circulation
        test::typeInto(d, 0, "");
        static_cast<QLineEdit*>(d->field(0))->clear();
        QTest::keyClicks(d->field(0), "74");
        // Moves the focus out of the field, so that the kinds are checked for a finished entry of
        // 74: kind 0 is barred and kind 2 stays chosen.
        d->okButton()->setFocus();
        QVERIFY(d->option("optTipoLub", 2)->isChecked());
        QVERIFY(!d->option("optTipoLub", 0)->isEnabled());
        d->button("cmdViscosEquiv")->click();
        QVERIFY(d->frame("fraViscos")->isVisible());
        // Picking an equivalence writes its viscosity into the field and re-evaluates the kinds.
        // At 1000 the choice jumps from kind 2 to kind 0, and kind 1 is barred.
        d->option("optViscos", 8)->click();
        QCOMPARE(d->fieldText(), QString("1000"));
        QVERIFY(d->option("optTipoLub", 0)->isChecked());
        QVERIFY(!d->option("optTipoLub", 1)->isEnabled());
        // Clearing must release the barred kinds as well as the choice; the next part relies on no
        // kind being checked.
        d->clearButton()->click();
        for (int k = 0; k < 3; ++k) {
            QVERIFY(d->option("optTipoLub", k)->isEnabled());
            QVERIFY(!d->option("optTipoLub", k)->isChecked());
        }
        // No kind chosen: the pitch-line speed decides (no speed yet: grease).
        gResCap.gVelocidade = 0;
        QTest::keyClicks(d->field(0), "220");
        d->okButton()->click();
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaCCC 25"});
        QCOMPARE(test::dataBoxLabel("frmCCC", 36), QString("220 / Engraxam"));
        // The slot keeps the index of the kind, while the data box shows its name: "0" here
        // against "Engraxam".
        QCOMPARE(gDadosProjeto[181], std::string("0"));
        QCOMPARE(gEntCap.gViscosidade, 220);
    }

    // The previous button announces what the next F9 will do: "220" restores the viscosity from
    // slot 199, "Imersão" the kind from slot 181, and "OK" accepts both.
    void viscosityPreviousInThreePresses()
    {
        gDadosProjeto[199] = "220";
        gDadosProjeto[181] = "1";
        InputDialog* d = test::showDialog("frmViscosidade");
        QCOMPARE(d->previousText(), QString("220"));
        test::typeInto(d, 0, "");
        QTest::keyClick(d->focusWidget(), Qt::Key_F9);
        QCOMPARE(d->previousText(), QString::fromUtf8("Imersão"));
        QTest::keyClick(d->focusWidget(), Qt::Key_F9);
        QCOMPARE(d->previousText(), QString("OK"));
        QVERIFY(d->option("optTipoLub", 1)->isChecked());
        QTest::keyClick(d->focusWidget(), Qt::Key_F9);
        QCOMPARE(test::dataBoxLabel("frmCCC", 36), QString::fromUtf8("220 / Imersão"));
    }

    // Quality 3 would allow 0 µm: the calculation divides by the roughness,
    // so the lower limit is 1.
    void flankRoughnessLimitsAndBar()
    {
        gDadosTol.gQualidade = 3;
        gGeo.gModuloNormal = 2;
        InputDialog* d = test::showDialog("frmAcabFlancos");
        QCOMPARE(d->limitText(0), QString("1"));
        QCOMPARE(d->limitText(1), QString("4"));
        test::typeInto(d, 0, "0");
        d->okButton()->click();
        QCOMPARE(env->messages->shown.size(), std::size_t(1));
        QVERIFY(harness->routerCalls.isEmpty());
        // The first window must really be gone before the second is shown, so that its limits come
        // from quality 12. Deferred deletes are posted events and are flushed by hand here; the
        // old d must not be used after this.
        WindowRegistry::instance().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        gDadosTol.gQualidade = 12;
        d = test::showDialog("frmAcabFlancos");
        QScrollBar* b = d->ctl<QScrollBar>("vsbAcabamento");
        // The bar stays hidden until a suggestion is taken, and from then on bar, field and finish
        // text move together: 125 reads "grosso", 63 reads "médio".
        QVERIFY(!b->isVisible());
        d->suggestionButton()->click();
        QVERIFY(b->isVisible());
        QCOMPARE(d->fieldText(), QString("125"));
        QCOMPARE(b->minimum(), 32);
        QCOMPARE(b->maximum(), 200);
        QCOMPARE(d->label("lblAcabamento")->text(), QString("Acabamento fresado grosso"));
        b->setValue(63);
        QCOMPARE(d->fieldText(), QString("63"));
        QCOMPARE(d->label("lblAcabamento")->text(), QString::fromUtf8("Acabamento fresado médio"));
        d->okButton()->click();
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaCCC 26"});
        QCOMPARE(test::dataBoxLabel("frmCCC", 37), QString("63"));
        QCOMPARE(gEntCap.gRugosidadeFlanco, 63);
    }

    void rootRoughness()
    {
        // The suggestion for the root takes over the flank roughness, hence 17 in the field below.
        gEntCap.gRugosidadeFlanco = 17;
        InputDialog* d = test::showDialog("frmAcabRaiz");
        test::typeInto(d, 0, "0");
        // Going to the second field leaves the first one, which triggers its check: the 0 is
        // refused without OK being pressed.
        test::typeInto(d, 1, "");
        QCOMPARE(env->messages->shown.size(), std::size_t(1));
        QCOMPARE(d->fieldText(0), QString("0"));  // refused: the text stays for the user to correct
        QCOMPARE(d->focusWidget(), d->field(0));
        d->suggestionButton()->click();
        QCOMPARE(d->fieldText(0), QString("17"));
        // With a second field still to fill, the suggestion moves the focus there and not to OK.
        QCOMPARE(d->focusWidget(), d->field(1));
        QTest::keyClicks(d->field(1), "3.5");
        d->okButton()->click();
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaCCC 27"});
        // The root roughness is stored as a whole number too, with 3.5 rounded up to 4.
        QCOMPARE(gEntCap.gRugosidadePe2, 4);
        QCOMPARE(test::dataBoxLabel("frmCCC", 39), QString("4"));
    }
};

ZARV_WINDOW_TEST(LubricationFinish, LubricationFinishTest);
#include "tst_LubricationFinish.moc"
