// The windows of the gear-fit and backlash modules: an influence dialog, the
// thermal dialog, the limit centre distance, the fit screen with its
// verdicts, and the fit results.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest/QtTest>

#include <algorithm>

#include "core/measurements/MeasurementBoxes.h"
#include "core/report/PrintCursor.h"
#include "core/report/RelatorioCCC.h"
#include "core/report/ReportFrame.h"
#include "core/state/ProgramState.h"
#include "core/workflow/DialogFrame.h"
#include "support/Recording.h"
#include "support/SpurPair.h"
#include "windows/WindowTestRegistry.h"
#include "windows/fit/FitWindows.h"
#include "windows/DialogTestSupport.h"
#include "windows/WindowWalk.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/workflow/QtNavigationHost.h"

using namespace zarv;
using namespace zarv::ui;

// Drives the fit, thermal, limit and backlash windows through their real widgets and checks what
// they leave in the program's global state. Qt Test runs init before each test function and
// cleanup after it, so a test starts from a fresh stage. A test that needs another module or pair
// sets it before it shows the window, because the limits, titles and routes depend on it. The
// results are then read from the globals, the project record strings, the data box labels, and the
// messages and router calls that the stage records.
class FitModuleTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::JanelasDeAjuste> amb_;

private slots:
    void init()
    {
        // The stage comes first: its constructor writes the module, the pair and the wheel
        // temperature, and the values below complete that state. amb_ is already empty here, so an
        // older stage cannot unload windows or put its host back over the new one.
        amb_ = std::make_unique<test::JanelasDeAjuste>();
        gGeo.gDistCentros = 60;
        gGeo.gLarguraDentado = 20;
        gDadosTol.gQualidade = 7;
        gDadosAjuste.gDistMancais = 100;
    }
    // Done here and not at the end of the tests, because a failed QCOMPARE returns from the test
    // function at once and would skip the teardown.
    void cleanup() { amb_.reset(); }

    void axisCrossingRefusesZeroAndStoresOnOk()
    {
        auto* d = test::showDialog("frmErroCruz");
        // The limits as plain number text, not under a mask.
        QCOMPARE(d->limitText(0), QString("0.006"));
        QCOMPARE(d->limitText(1), QString("0.08"));
        QVERIFY(d->label("lblLimite", 1)->isVisible());
        // QCOMPARE's float tolerance is relative, so against 0.0f only an exact zero passes.
        QCOMPARE(gDadosAjuste.gErroCruzamento, 0.0f);  // opening stores nothing
        test::typeInto(d, 0, "0");
        // Taking the focus out of the field is what runs its check: 0 lies below the lower limit
        // 0.006, so one message appears and the field is emptied before OK itself runs.
        d->okButton()->setFocus();
        QCOMPARE(amb_->env.messages->shown.size(), std::size_t(1));
        QVERIFY(d->fieldText(0).isEmpty());
        d->setFieldText(0, "0.03");
        d->okAction();
        QCOMPARE(gDadosAjuste.gErroCruzamento, 0.03f);
        // The project record keeps the text as typed, "0.03", while the data box shows the same
        // value with three decimals, "0.030".
        QCOMPARE(QString::fromStdString(gDadosProjeto[81]), QString("0.03"));
        QCOMPARE(test::dataBoxLabel("frmAjuste", 11), QString("0.030"));
        QCOMPARE(amb_->harness.routerCalls.last(), QString("sNavegaAjuste 10"));
    }

    void thermalDialogStoresItsPositions()
    {
        gModulo = "Jogo";
        auto* w = test::showActive("frmDifTemperat");
        QCOMPARE(w->label("lblTCmax")->text(), QString("45"));
        QCOMPARE(w->label("lblDiferenca")->text(), QString("10"));
        // The wheels are at 50 degrees, so a position of 60 is held back to 50; the label and the
        // value stored on OK must both show the corrected figure.
        w->ctl<QScrollBar>("sbhTRmd")->setValue(60);  // not above T
        QCOMPARE(w->label("lblTRmd")->text(), QString("50"));
        w->button("cmdJogoOk")->click();
        QCOMPARE(gDadosAjuste.gTempRodaMedia, 50.0f);
        // No material option was touched, so this is the dialog's initial choice, recorded by name
        // and not by index.
        QCOMPARE(QString::fromStdString(gDadosProjeto[108]), QString::fromUtf8("Aço"));
        QCOMPARE(test::dataBoxLabel("frmJogo", 16), QString("Barra de Status"));
        // The module picks the router: under "Jogo" the dialog reports to sNavegaJogo, under
        // "Ajuste" to sNavegaAjuste, with step 14 in both cases.
        QCOMPARE(amb_->harness.routerCalls.last(), QString("sNavegaJogo 14"));
    }

    // Enter confirms the thermal dialog from its options, and the
    // temperature bars are reached with the keyboard like any control.
    void thermalDialogKeys()
    {
        auto* w = test::showActive("frmDifTemperat");
        auto* barra = w->ctl<QScrollBar>("sbhTRmd");
        QVERIFY(barra->isVisible());
        QVERIFY(barra->focusPolicy() & Qt::TabFocus);
        barra->setFocus();
        QTest::keyClick(barra, Qt::Key_PageUp);
        QCOMPARE(w->label("lblTRmd")->text(), QString::number(barra->value()));
        // 40 is the position held on opening. Without this check a key that moved nothing would
        // still pass the label comparison above.
        QVERIFY(barra->value() != 40);
        // The focus sits on an option and not on the OK button, so Enter has to confirm from
        // there.
        w->option("optMatRoda1", 2)->setFocus();
        QTest::keyClick(w->option("optMatRoda1", 2), Qt::Key_Return);
        QCOMPARE(amb_->harness.routerCalls.last(), QString("sNavegaAjuste 14"));
        QCOMPARE(gDadosAjuste.gTempRodaMedia, float(barra->value()));
    }

    void limitCentreDistanceRefusesCrossedLimits()
    {
        gModulo = "Jogo";
        // Replaces the stage's pair before the dialog opens, since the limits checked below belong
        // to this one.
        test::spurPair(60, 2);
        auto* d = test::showDialog("frmDistCentMaxMin");
        d->field(0)->setFocus();
        QCOMPARE(d->limitText(0), QString("98.957"));
        QCOMPARE(d->limitText(1), QString("101.044"));
        // The frames name the field in hand: "Roda 1" the lower, "Roda 2" the upper.
        QVERIFY(d->frame("fraLimites")->isVisible() && d->frame("fraSugestao")->isVisible());
        QCOMPARE(d->frame("fraLimites")->title(), QString::fromUtf8("Limites para cálculo - Roda 1"));
        QCOMPARE(d->frame("fraSugestao")->title(), QString("Limite usual (js9) - Roda 1"));
        // Crossed limits typed and confirmed: the refusal says what is wrong,
        // and the upper limit is asked again.
        QTest::keyClicks(QApplication::focusWidget(), "100.02");
        // 100.02 lies within 98.957 .. 101.044, so Tab accepts it and moves on; the field alone
        // cannot know that the pair will cross.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), d->field(1));
        QCOMPARE(d->frame("fraLimites")->title(), QString::fromUtf8("Limites para cálculo - Roda 2"));
        QCOMPARE(d->frame("fraSugestao")->title(), QString("Limite usual (js9) - Roda 2"));
        QTest::keyClicks(QApplication::focusWidget(), "99.98");
        // 99.98 is also within the field's own limits. Only the comparison of the two values on OK
        // can refuse it, as 100.02 > 99.98.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
        QCOMPARE(amb_->env.messages->shown.size(), std::size_t(1));
        QCOMPARE(amb_->env.messages->shown[0].text, std::string("O limite inferior é maior que o superior"));
        QVERIFY(amb_->harness.routerCalls.isEmpty());
        QCOMPARE(QApplication::focusWidget(), d->field(1));
        QVERIFY(d->fieldText(1).isEmpty());
        // The lower limit still holds 100.02, so 100.05 is enough to put the two in order and let
        // OK through.
        QTest::keyClicks(QApplication::focusWidget(), "100.05");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
        QCOMPARE(gDadosAjuste.gDistCentrosMax, 100.05f);
        QCOMPARE(amb_->harness.routerCalls.last(), QString("sNavegaJogo 6"));
    }

    // The backlash's thickness box of wheel 1 (20 teeth, mn 1, 20 degrees):
    // at x = -2 the tooth T = 0.115 is thinner than series "a"'s deviation
    // and tolerance, and the box offers 0.001 .. T, no thickness below 0; at
    // x = -3 the tooth T = -0.613 is none: the limits cross and a value
    // typed is refused naming what to change, nothing stored.
    void backlashThicknessBoxOffersNoThicknessBelowZero()
    {
        gModulo = "Jogo";
        gEstado.gRodaMaxMin = 1;
        test::spurPair(20, 1);
        // Set before the dialog is shown, since its limits come from this shift.
        gGeo.gDesloc1 = -2;
        auto* d = test::showDialog("frmEspesMaxMin");
        d->field(0)->setFocus();
        QCOMPARE(d->limitText(0), QString("0.001"));
        QCOMPARE(d->limitText(1), QString("0.115"));
        // The first dialog has to go so that the next one works out its limits from the new shift;
        // d is invalid from here until it is assigned again.
        WindowRegistry::instance().unload("frmEspesMaxMin");
        gGeo.gDesloc1 = -3;
        // A known zero, so that the check at the end can tell that the refused value was not
        // stored.
        gGeo.gEspessuraMin1 = 0;
        d = test::showDialog("frmEspesMaxMin");
        d->field(0)->setFocus();
        QCOMPARE(d->limitText(0), QString("0.001"));
        QCOMPARE(d->limitText(1), QString("-0.613"));
        QTest::keyClicks(QApplication::focusWidget(), "0.5");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(amb_->env.messages->shown.size(), std::size_t(1));
        // The expected text is built by the program's own function, so this checks which message
        // was chosen and not its wording.
        QCOMPARE(QString::fromStdString(amb_->env.messages->shown[0].text),
                 QString::fromStdString(dialogs::mensagemLimitesCruzados(dialogs::kAlterarEspMaxMin)));
        QVERIFY(d->fieldText(0).isEmpty());
        QCOMPARE(gGeo.gEspessuraMin1, 0.0f);  // nothing stored
        QVERIFY(amb_->harness.routerCalls.isEmpty());
    }

    void fitScreenShowsTheChoiceAndItsVerdicts()
    {
        auto* w = test::showActive("frmTelaAjuste");
        QCOMPARE(w->list("lstAfastamento1")->currentRow(), 7);
        QCOMPARE(w->list("lstAa")->count(), 4);
        QCOMPARE(w->list("lstAa")->item(1)->text(), QString("8"));
        QCOMPARE(w->label("lblTolerA")->text(), QString::fromUtf8("js8 ± 23 µm"));
        QVERIFY(!w->label("lbljMin", 6)->text().isEmpty());
        QVERIFY(w->label("lblComentJMin", 2)->text().startsWith("Jogo inferior: "));
        w->list("lstAfastamento2")->setCurrentRow(10);  // "h": Asne 0
        // The sign stays in front of a zero deviation.
        QCOMPARE(w->label("lblAfast2")->text(), QString::fromUtf8("- 0 µm"));
        w->button("cmdTelaAjOk")->click();
        // The "e" is wheel 1's row 7, left as it opened, and the "h" is the row 10 just picked for
        // wheel 2.
        QCOMPARE(test::dataBoxLabel("frmAjuste", 16), QString("e /h /25/25/8"));
        // The project record holds the row number of the list, not the letter, so reordering the
        // list would change the meaning of stored projects.
        QCOMPARE(QString::fromStdString(gDadosProjeto[6]), QString("10"));
    }

    void fitResultsFillTheTable()
    {
        auto* w = test::showActive("frmResultAjuste");
        // Half the pitch of module 2: π · 2 / 2 = 3.142.
        QCOMPARE(w->label("lblAjuste", 0)->text(), QString("3.142"));
        QCOMPARE(w->label("lblAjuste", 12)->text(), QString("3"));
        // The span over the 3 teeth of the cell above, for z 20, module 2 and 20 degrees: 2 · cos
        // 20° · (2.5π + 20 · 0.014904) = 15.321.
        QCOMPARE(w->label("lblAjuste", 6)->text(), QString("15.321"));
    }

    // The fit report's second sheet prints the balls the result window
    // shows (the fit keeps them in its own record, not in the pair's).
    void fitSheetPrintsTheBallsOfTheResults()
    {
        auto* w = test::showActive("frmResultAjuste");
        const QString dm1 = w->label("lblAjuste", 20)->text(), dm2 = w->label("lblAjuste", 21)->text();
        // Both diameters must be real numbers above zero; otherwise blank or zero cells could
        // agree between window and sheet and prove nothing.
        QVERIFY(dm1.toDouble() > 0 && dm2.toDouble() > 0);
        test::RecordingPrinter pr;
        report::PrintCursor c(pr);
        report::Relatorio rel{c, {}};
        report::sImprimeCaracAjuste(rel);
        c.endDoc();
        const auto t = pr.texts();
        const auto i = std::find(t.begin(), t.end(), std::string("Diâmetro das esferas"));
        // The row is copied as six consecutive texts starting at its title, so at least six must
        // remain or the copy would run past the end.
        QVERIFY(i != t.end() && t.end() - i >= 6);
        const std::vector<std::string> linha(i, i + 6);
        const std::vector<std::string> esperada{"Diâmetro das esferas", "DM", "mm", dm1.toStdString(), "-",
                                                dm2.toStdString()};
        QCOMPARE(linha, esperada);
    }

    void modifyingFactorsApplyOnOkOnly()
    {
        gModulo = "cgc";
        auto* w = test::showActive("frmJogoFlancos");
        QCOMPARE(w->textBox("txtDistMancais")->text(), QString("100.0"));
        w->check("chkOscilatorio")->setChecked(true);
        w->button("cmdGraficos")->click();
        // The graphs use the values on screen, the calculation keeps its own.
        QCOMPARE(gDadosAjuste.gOscilatorio, int16_t(0));
        QVERIFY(test::janela("frmGraficoJn"));
        // Opening the graphs leaves this window loaded, so w is still valid and the ticked box
        // must have survived.
        test::ativa("frmJogoFlancos");
        QVERIFY(w->check("chkOscilatorio")->isChecked());
        w->button("cmdCancelar")->click();
        QCOMPARE(gDadosAjuste.gOscilatorio, int16_t(0));
        QVERIFY(gDadosProjeto[378].empty());

        // Fetched again because the cancelled window is gone; the new one takes its boxes from the
        // stored state, so the tick must not reappear.
        w = test::showActive("frmJogoFlancos");
        QVERIFY(!w->check("chkOscilatorio")->isChecked());
        w->check("chkOscilatorio")->setChecked(true);
        w->button("cmdJogoOk")->click();
        // The state keeps a ticked box as -1, the project record as the word "True".
        QCOMPARE(gDadosAjuste.gOscilatorio, int16_t(-1));
        QCOMPARE(QString::fromStdString(gDadosProjeto[378]), QString("True"));
    }

    // Esc presses "&Cancelar": the window closes and keeps nothing of its own.
    void modifyingFactorsEscapeCancels()
    {
        gModulo = "cgc";
        auto* w = test::showActive("frmJogoFlancos");
        // A QPointer turns null when its widget is deleted, so the check below works whether Esc
        // destroys the window or only hides it; w must not be used after the key.
        QPointer<QWidget> aberta = w;
        w->check("chkOscilatorio")->setChecked(true);
        w->button("cmdGraficos")->click();
        // Sent to the OK button on purpose: Esc must cancel even when the focus is on the button
        // that would confirm.
        QTest::keyClick(w->button("cmdJogoOk"), Qt::Key_Escape);
        QCoreApplication::processEvents();
        QVERIFY(aberta.isNull() || !aberta->isVisible());
        QCOMPARE(gDadosAjuste.gOscilatorio, int16_t(0));
    }

    void thicknessChangeIsOffWithoutAThicknessStep()
    {
        gModulo = "agm";
        auto* w = test::showActive("frmGraficoJn");
        // The graph window is opened directly in this module, with no thickness step to return to,
        // so the button must be disabled and not merely do nothing.
        QVERIFY(!w->button("cmdAlteraSn")->isEnabled());
        QCOMPARE(w->label("lblSugestaoMin")->text(), QString("0.062"));
    }
};

ZARV_WINDOW_TEST(FitModule, FitModuleTest);

#include "tst_FitModule.moc"
