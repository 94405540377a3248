// The face widths, the bearing arrangement, the shaft and the rim: limits,
// refusal, previous values, suggestions and the OK rows of each module.
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QtTest/QtTest>

#include <fstream>

#include "core/platform/Files.h"
#include "core/state/ProgramState.h"
#include "core/workflow/MainFrame.h"
#include "support/Recording.h"
#include "windows/WindowTestRegistry.h"
#include "windows/DialogTestSupport.h"
#include "windows/WindowWalk.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/WindowRegistry.h"

using namespace zarv;
using namespace zarv::ui;

namespace {

// Several tests walk the same dialog more than once, and this closes every window between two
// walks. Each caller takes a new pointer from showDialog afterwards and drops the old one. The
// globals and the recorded router calls stay as they were.
void fecha()
{
    WindowRegistry::instance().unloadAll();
    // Qt carries out a deleteLater() only when control returns to an event loop, which a test body
    // does not do by itself. Sending the pending deletions here keeps a half-dead window out of
    // the next showDialog.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Walks the service input dialogs through the real windows. Each test sets the global geometry and
// project data, shows one dialog, types or presses buttons as a user would, and then checks three
// outcomes: the messages shown, the router calls recorded by the harness and the values left in
// the data box and the globals. The data must be set before showDialog, since limits and previous
// values are looked at as soon as the dialog is up. prepare() chooses the load capacity module,
// and a test of another module overwrites gModulo before showing its dialog.
class ServiceInputsTest : public test::DialogTestCase {
    Q_OBJECT
    void prepare() override { gModulo = "ccc"; }

private slots:
    // "ccc": from the contact width to Int(30 mn); both limits included.
    void faceWidthLimitsInTheLoadCapacity_data()
    {
        QTest::addColumn<QString>("b1");
        QTest::addColumn<bool>("aceito");
        QTest::newRow("lower") << "20.5" << true;
        QTest::newRow("upper") << "67" << true;
        QTest::newRow("below") << "20.49" << false;
        // With the module 2.25 set by the test, 30 mn is 67.5 and Int cuts it to 67. So 67.01 is
        // refused although it lies below the uncut product.
        QTest::newRow("above") << "67.01" << false;
    }
    void faceWidthLimitsInTheLoadCapacity()
    {
        QFETCH(QString, b1);
        QFETCH(bool, aceito);
        gGeo.gModuloNormal = 2.25f;
        gGeo.gLarguraDentado = 20.5f;
        InputDialog* d = test::showDialog("frmLargura");
        // The argument of limitText is the side, 0 for the lower and 1 for the upper limit, not a
        // field number. The limits shown belong to the field that has the keyboard.
        QCOMPARE(d->limitText(0), QString("20.500"));
        QCOMPARE(d->limitText(1), QString("67.000"));
        QVERIFY(d->label("lblObs")->isVisible());
        test::typeInto(d, 0, b1.toUtf8().constData());
        // Both branches leave the first field, and leaving it is what runs its check. The second
        // width is typed only when the first was accepted, because otherwise the keyboard does not
        // move on.
        if (aceito)
            test::typeInto(d, 1, "30");
        else
            test::clica(d->field(1));  // refused: the keyboard stays in the driving wheel's field
        QCOMPARE(env->messages->shown.empty(), aceito);
        // The frame title names the wheel whose field has the keyboard, so it proves where the
        // focus ended: "Movida" after an accepted width, "Motora" after a refused one.
        QCOMPARE(d->frame("fraLimites")->title(), QString::fromUtf8("Limites para cálculo - ") +
                                                       (aceito ? "Movida" : "Motora"));
        d->okButton()->click();
        // OK does not get past a refused width: the router, which leads to the next step, is not
        // called.
        QCOMPARE(harness->routerCalls.size(), aceito ? 1 : 0);
        if (aceito) {
            QCOMPARE(test::dataBoxLabel("frmCCC", 29), QString("30.0"));
            // The project data keeps the text as typed, "30", while the data box shows the same
            // width with one decimal.
            QCOMPARE(gDadosProjeto[105], std::string("30"));
            QCOMPARE(gGeo.gLarguraDentado, 20.5f);  // the contact width stays
        }
    }

    // Three presses of F9 take both previous widths and run OK; the
    // suggestion is the contact width, for one field after the other.
    void faceWidthPreviousAndSuggestion()
    {
        gGeo.gModuloNormal = 3;
        gGeo.gLarguraDentado = 40;
        gDadosProjeto[104] = "42";
        gDadosProjeto[105] = "40";
        InputDialog* d = test::showDialog("frmLargura");
        // Typing an empty text clears the field and leaves the keyboard in it, so that "Prévio"
        // offers the stored value of this field, here slot 104.
        test::typeInto(d, 0, "");
        QCOMPARE(d->previousText(), QString("42.000"));
        // The focus widget is asked for again in each pass because F9 moves the keyboard on. The
        // first press puts 42 into the first field, the second puts 40 into the second, and only
        // then does the offer become "OK".
        for (int i = 0; i < 2; ++i)
            QTest::keyClick(d->focusWidget(), Qt::Key_F9);
        QCOMPARE(d->previousText(), QString("OK"));
        QCOMPARE(d->fieldText(1), QString("40.000"));
        QTest::keyClick(d->focusWidget(), Qt::Key_F9);
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaCCC 19"});
        QCOMPARE(gGeo.gLargura1, 42.0f);
        QCOMPARE(test::dataBoxLabel("frmCCC", 28), QString("42.0"));
        fecha();
        d = test::showDialog("frmLargura");
        test::typeInto(d, 0, "");
        d->suggestionButton()->click();
        QCOMPARE(d->fieldText(0), QString("40.000"));
        QCOMPARE(d->focusWidget(), d->field(1));
        // The same button serves both fields: after the first press the keyboard is in the second
        // field, so this press fills that one. With both filled, OK becomes the default button.
        d->suggestionButton()->click();
        QCOMPARE(d->fieldText(1), QString("40.000"));
        QCOMPARE(d->defaultButton(), d->okButton());
    }

    // A contact width of four whole digits: the suggestion, eight
    // characters, stays whole in the field and passes the box's check (a
    // text cut to the six characters the keyboard may type, 1131.5, would
    // lie below the limit); the keys type six characters at most.
    void faceWidthSuggestionBeyondTheTypingLimit()
    {
        // The upper limit is 30 × 62.4 = 1872, so both limits have four whole digits and three
        // decimals, which makes eight characters.
        gGeo.gModuloNormal = 62.4f;
        gGeo.gLarguraDentado = 1131.546f;
        InputDialog* d = test::showDialog("frmLargura");
        QCOMPARE(d->limitText(0), QString("1131.546"));
        QCOMPARE(d->limitText(1), QString("1872.000"));
        test::typeInto(d, 0, "");
        d->suggestionButton()->click();
        // The description looks at the list again because QVERIFY2 may evaluate it even when the
        // check passes, and back() on an empty list is undefined.
        QVERIFY2(env->messages->shown.empty(), env->messages->shown.empty() ? "" : env->messages->shown.back().text.c_str());
        QCOMPARE(d->fieldText(0), QString("1131.546"));
        QCOMPARE(d->focusWidget(), d->field(1));
        test::typeInto(d, 1, "1500.25");
        // The seventh character is dropped, so 1500.25 becomes 1500.2, which still lies between
        // the limits.
        QCOMPARE(d->fieldText(1), QString("1500.2"));
        d->okButton()->click();
        QVERIFY2(env->messages->shown.empty(), env->messages->shown.empty() ? "" : env->messages->shown.back().text.c_str());
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaCCC 19"});
        QCOMPARE(gGeo.gLargura1, 1131.546f);
        QCOMPARE(gGeo.gLargura2, 1500.2f);
    }

    // Two modules share the dialog with other fields: "agm" asks for one width, without
    // suggestion, and "Tempo" asks for a second one labelled "Shaving". The router calls of both
    // halves add up in one list.
    void faceWidthOtherModules()
    {
        gModulo = "agm";
        gOpcoes.gOpcaoAGM = 0;
        InputDialog* d = test::showDialog("frmLargura");
        QVERIFY(!d->fieldVisible(1));
        QVERIFY(!d->suggestionButton()->isVisible());
        QVERIFY(!d->label("lblLarguraTexto1")->isVisible());
        QCOMPARE(d->limitText(1), QString("1000"));
        test::typeInto(d, 0, "33");
        d->okButton()->click();
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaAGM 6"});
        // OK also sets values that depend on the width: 39.6 is 1.2 times the 33 typed.
        QCOMPARE(gDadosAjuste.gDistMancais, 39.6f);
        QCOMPARE(gEntCap.gTemperaturaRodas, 50);
        QCOMPARE(test::dataBoxLabel("frmAGM", 6), QString("33.0"));
        fecha();
        gModulo = "Tempo";
        d = test::showDialog("frmLargura");
        QCOMPARE(d->label("lblLarguraTexto2")->text(), QString("Shaving"));
        test::typeInto(d, 0, "20");
        d->okButton()->click();  // the shaving width is empty: focus there, nothing stored
        QCOMPARE(d->focusWidget(), d->field(1));
        // The one call counted is still that of the "agm" half, so the incomplete "Tempo" dialog
        // has added none.
        QCOMPARE(harness->routerCalls.size(), 1);
        test::typeInto(d, 1, "25");
        d->okButton()->click();
        QCOMPARE(harness->routerCalls.last(), QString("sNavegaTempo 3"));
        QCOMPARE(test::dataBoxLabel("frmTempo", 4), QString("25.0"));
    }

    // Goes from arrangement 1, where the offset S is fixed at 0 and its field disabled, to
    // arrangement 5, where S must be given and has limits of its own that follow from the distance
    // L.
    void arrangementLimitsAndOk()
    {
        gGeo.gLargura1 = 40;
        gGeo.gLargura2 = 38;
        gGeo.gModuloNormal = 3;
        InputDialog* d = test::showDialog("frmArranjoFisico");
        QSlider* s = d->ctl<QSlider>("sldArranjo");
        QCOMPARE(s->value(), 1);
        QCOMPARE(d->fieldText(1), QString("0"));
        QVERIFY(!d->field(1)->isEnabled());
        QVERIFY(d->field(1)->isVisible());
        // The "0" is drawn: some pixels inside the grey box are not grey.
        {
            const QImage img = d->field(1)->grab().toImage();
            int tinta = 0;
            // The outer four pixels are left out so that the frame of the field is not counted as
            // ink.
            for (int y = 4; y < img.height() - 4; ++y)
                for (int x = 4; x < img.width() - 4; ++x)
                    if (qGray(img.pixel(x, y)) < 150)
                        ++tinta;
            QVERIFY2(tinta > 5, "the 0 of the disabled S field cannot be read");
        }
        QCOMPARE(d->focusWidget(), static_cast<QWidget*>(s));  // the arrangement first
        // A page step and a single step both move the slider by one arrangement: 1 + 1 + 3 = 5.
        s->triggerAction(QAbstractSlider::SliderPageStepAdd);
        for (int i = 0; i < 3; ++i)
            s->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(s->value(), 5);
        test::typeInto(d, 0, "150");
        // Here L starts at twice Int(40 / 2 + 1.5) = 2 × 21 = 42. It ends at 150 mn = 450.
        QCOMPARE(d->limitText(0), QString("42"));
        QCOMPARE(d->limitText(1), QString("450"));
        QVERIFY(d->field(1)->isEnabled());
        test::typeInto(d, 1, "");
        // The keyboard is now in S, so the limits are those of S: from Int(40 / 2 + 1.5) = 21 to
        // 75, half of the 150 typed for L.
        QCOMPARE(d->limitText(0), QString("21"));
        QCOMPARE(d->limitText(1), QString("75"));
        test::typeInto(d, 1, "20");
        d->okButton()->click();  // 20 is below 21
        QCOMPARE(env->messages->shown.size(), std::size_t(1));
        QVERIFY(harness->routerCalls.isEmpty());
        test::typeInto(d, 1, "40.5");
        d->okButton()->click();
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaCCC 21"});
        // A "0" is put before each distance whatever its length, so 150 reads 0150 and 40 reads
        // 040. It is not padding to a fixed width.
        QCOMPARE(test::dataBoxLabel("frmCCC", 31), QString("5 / 0150 / 040"));
        QCOMPARE(gEntCap.gDistS, 40.0f);  // halves to even
        // Slots 26 and 70 hold the arrangement and L, the same ones that "Prévio" offers when the
        // dialog is shown again.
        QCOMPARE(gDadosProjeto[26], std::string("5"));
        QCOMPARE(gDadosProjeto[70], std::string("150"));
    }

    // Narrow wheels of a small module: the distance L offers for an
    // arrangement with the offset s only what leaves s a value (from 5,
    // Int(0.4 L) = 2; for arrangement 5 from twice Int(b1 / 2 + 1.5)),
    // where Int(1.07 bmax) = 0 once left s 2 .. 0; arrangement 1 keeps 0.
    void arrangementDistanceLeavesTheOffsetAValue()
    {
        gGeo.gLargura1 = 0.5f;
        gGeo.gLargura2 = 0.5f;
        gGeo.gModuloNormal = 0.5f;
        InputDialog* d = test::showDialog("frmArranjoFisico");
        QSlider* s = d->ctl<QSlider>("sldArranjo");
        test::typeInto(d, 0, "");
        QCOMPARE(d->limitText(0), QString("0"));
        QCOMPARE(d->limitText(1), QString("75"));
        s->setFocus();
        for (int i = 0; i < 6; ++i)
            s->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(s->value(), 7);
        test::typeInto(d, 0, "5");
        // With L = 5 the upper limit of S is Int(0.4 × 5) = 2, equal to its lower limit, so
        // exactly one value remains. L = 4 would give Int(1.6) = 1 and leave S none.
        QCOMPARE(d->limitText(0), QString("5"));
        test::typeInto(d, 1, "");
        QCOMPARE(d->limitText(0), QString("2"));
        QCOMPARE(d->limitText(1), QString("2"));
        test::typeInto(d, 1, "2");
        d->okButton()->click();
        QVERIFY(env->messages->shown.empty());
        QCOMPARE(test::dataBoxLabel("frmCCC", 31), QString("7 / 05 / 02"));
    }

    // The assistant never proposes what its own check refuses.
    void arrangementAssistant()
    {
        gGeo.gLargura1 = 60;
        gGeo.gLargura2 = 40;
        gGeo.gModuloNormal = 2;
        InputDialog* d = test::showDialog("frmArranjoFisico");
        d->suggestionButton()->click();
        // 64 is Int(1.07 × 60) = Int(64.2), taken from the wider of the two wheels.
        QCOMPARE(d->fieldText(0), QString("64"));
        QCOMPARE(d->limitText(1), QString("64"));
        fecha();
        // Now 150 mn is 75 and still admits 64. With the module 0.4 below it is 60, so the
        // assistant leaves the field empty and shows no message.
        gGeo.gModuloNormal = 0.5f;
        d = test::showDialog("frmArranjoFisico");
        d->suggestionButton()->click();
        QCOMPARE(d->fieldText(0), QString("64"));
        QCOMPARE(d->limitText(1), QString("75"));
        fecha();
        gGeo.gModuloNormal = 0.4f;  // 64 is beyond 150 mn: no proposal
        d = test::showDialog("frmArranjoFisico");
        d->suggestionButton()->click();
        QVERIFY(d->fieldText(0).isEmpty());
        QVERIFY(env->messages->shown.empty());
    }

    // Arrangement 2 writes two driven wheels into the setup file, and the
    // status bar's summary shows them; a folder that cannot be written says
    // so with the file and the reason (the two wheels hold for this run).
    void arrangementTwoAsksForTwoDrivenWheels_data()
    {
        QTest::addColumn<bool>("bloqueada");
        QTest::newRow("the setup folder") << false;
        QTest::newRow("a setup folder that cannot be written") << true;
    }
    // The summary and both setup entries start at six driven wheels, so the two found at the end
    // can only come from the dialog's OK.
    void arrangementTwoAsksForTwoDrivenWheels()
    {
        QFETCH(bool, bloqueada);
        gGeo.gLargura1 = gGeo.gLargura2 = 20;
        gGeo.gModuloNormal = 3;
        gPastas.gPastaSetup = env->root;
        if (bloqueada) {  // a plain file where the folder should be
            // No file can be created below a path that is itself a plain file, whatever rights the
            // user has, so the write fails on every account.
            gPastas.gPastaSetup = platform::joinPath(env->root, "bloqueio");
            std::ofstream(gPastas.gPastaSetup) << "x";
        }
        // Six driven wheels configured and summarised.
        gPastas.gSetup[3] = "6";
        gPastas.gSetup[7] = "6";
        gPastas.gSetup[19] = "0";
        workflow::mainFrame().setPanelText(4, " Nº Mov: 6 ");
        gDadosProjeto[26] = "2";
        gDadosProjeto[70] = "100";
        InputDialog* d = test::showDialog("frmArranjoFisico");
        QCOMPARE(d->previousText(), QString("Arranjo 2"));
        // A slow window manager moves the activation to no window and back:
        // the bar gets the keyboard back, "Prévio" still offers the arrangement.
        QWidget* topo = d->window();
        QApplication::setActiveWindow(nullptr);
        QApplication::setActiveWindow(topo);
        QCoreApplication::processEvents();
        QCOMPARE(d->previousText(), QString("Arranjo 2"));
        // Three presses are enough although the dialog has a slider and two fields: in arrangement
        // 2 the disabled S is passed over.
        QTest::keyClick(d->focusWidget(), Qt::Key_F9);  // the arrangement
        QCOMPARE(d->ctl<QSlider>("sldArranjo")->value(), 2);
        QCOMPARE(d->previousText(), QString("100"));
        QTest::keyClick(d->focusWidget(), Qt::Key_F9);  // L; S stays 0
        QTest::keyClick(d->focusWidget(), Qt::Key_F9);  // OK
        // The notice of the change comes first in both rows; the failed write adds a second
        // message and does not replace it.
        QCOMPARE(env->messages->shown.size(), std::size_t(bloqueada ? 2 : 1));
        QCOMPARE(env->messages->shown[0].text, std::string("O número de rodas movidas será alterado para duas"));
        // The values in memory change even when the file cannot be written, and the panel and the
        // data box follow them.
        QCOMPARE(gPastas.gSetup[3], std::string("2"));
        QCOMPARE(gPastas.gSetup[7], std::string("2"));
        QCOMPARE(workflow::mainFrame().panel(4).text, std::string(" Nº Mov: 2 "));
        const std::string caminho = platform::joinPath(gPastas.gPastaSetup, "ArqSetup.txt");
        QCOMPARE(platform::fileExists(caminho), !bloqueada);
        if (bloqueada) {
            const std::string& falha = env->messages->shown[1].text;
            QVERIFY2(falha.starts_with("Não foi possível gravar o arquivo \"" + caminho + "\": "), falha.c_str());
            // The wording around the name takes 40 bytes in UTF-8, 37 before it and 3 after it, so
            // anything longer carries a reason.
            QVERIFY2(falha.size() > caminho.size() + 40, falha.c_str());  // a reason follows the name
        }
        QCOMPARE(test::dataBoxLabel("frmCCC", 31), QString("2 / 0100 / 00"));
    }

    // Takes the shaft diameter first from the assistant and then from the previous values. The
    // three F9 presses fill the diameter, choose the fit and run OK, in that order.
    void shaftSuggestionPreviousAndOk()
    {
        gGeo.gDiamPe1 = 60;
        gGeo.gDiamCabeca1 = 70;
        gDadosProjeto[48] = "45.27";
        gDadosProjeto[8] = "1";
        InputDialog* d = test::showDialog("frmDiamEixo");
        QVERIFY(d->frame("fraAjuste")->isVisible());
        QCOMPARE(d->limitText(0), QString("7.400"));
        QCOMPARE(d->limitText(1), QString("69.900"));
        // The stored 45.27 is offered rounded to one decimal, and F9 puts this rounded value into
        // the field, not the stored one.
        QCOMPARE(d->previousText(), QString("45.3"));
        d->suggestionButton()->click();
        QCOMPARE(d->fieldText(), QString("37.000"));
        QCOMPARE(d->defaultButton(), d->okButton());
        test::typeInto(d, 0, "");
        QTest::keyClick(d->focusWidget(), Qt::Key_F9);
        QCOMPARE(d->fieldText(), QString("45.300"));
        QCOMPARE(d->previousText(), QString("AD"));
        QTest::keyClick(d->focusWidget(), Qt::Key_F9);
        QVERIFY(d->option("optAjuste", 1)->isChecked());
        QTest::keyClick(d->focusWidget(), Qt::Key_F9);
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaCCC 22"});
        QCOMPARE(test::dataBoxLabel("frmCCC", 32), QString("45.3 / AD"));
        // QCOMPARE wants both sides of one type, hence the cast of the literal to the type of the
        // field.
        QCOMPARE(gEntCap.gAjusteEixo, int16_t(1));
        QCOMPARE(gDadosProjeto[8], std::string("1"));
    }

    // In this module the dialog has neither the fit nor a suggestion. Its limits follow the module
    // alone, 2 × 2 = 4 and 100 × 2 = 200, and OK fills the data box without calling the router.
    void shaftOverBallsOfARack()
    {
        gModulo = "DimM";
        gGeo.gModuloNormal = 2;
        InputDialog* d = test::showDialog("frmDiamEixo");
        QVERIFY(!d->frame("fraAjuste")->isVisible());
        QVERIFY(!d->suggestionButton()->isVisible());
        QCOMPARE(d->limitText(0), QString("4.000"));
        QCOMPARE(d->limitText(1), QString("200.000"));
        QCOMPARE(d->label("lblTexto")->text(), QString("dL"));
        test::typeInto(d, 0, "30");
        d->okButton()->click();
        QCOMPARE(test::dataBoxLabel("frmM", 9), QString("30.000"));
        QVERIFY(harness->routerCalls.isEmpty());
    }

    // A refused rim diameter stays in its field; the web list follows di2.
    void rimLimitsWebAndOk()
    {
        auto& g = gGeo;
        g.gDistCentros = 100;
        g.gModuloNormal = 2;
        g.gDiamCabeca1 = 54;
        g.gDiamCabeca2 = 154;
        g.gLargura2 = 30;
        gEntCap.gDiamEixo = 25;
        InputDialog* d = test::showDialog("frmDiamAro");
        test::typeInto(d, 0, "32");
        // Moving to the second field runs the check of the first. 32 exceeds the limit 31, so the
        // keyboard goes back and the limits read below are still those of the first diameter.
        test::typeInto(d, 1, "");
        QCOMPARE(env->messages->shown.size(), std::size_t(1));
        QCOMPARE(d->fieldText(0), QString("32"));  // refused: the text stays for the user to correct
        QCOMPARE(d->focusWidget(), d->field(0));
        QCOMPARE(d->limitText(1), QString("31"));
        test::typeInto(d, 0, "31");
        test::typeInto(d, 1, "100");
        // The two upper limits lie equally far below the diameters set above: 54 - 23 = 31 and 154
        // - 23 = 131.
        QCOMPARE(d->limitText(1), QString("131"));
        // Leaving the second field has its diameter checked before the web list is read.
        d->okButton()->setFocus();
        QListWidget* l = d->list("lstBs");
        QCOMPARE(l->count(), 11);
        QVERIFY(l->isEnabled());
        QCOMPARE(l->currentRow(), 3);
        QCOMPARE(l->currentItem()->text(), QString(" 15"));
        d->okButton()->click();
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaCCC 23"});
        QCOMPARE(gEntCap.gBs, 15.0f);
        // The project data keeps the row of the list, not the thickness: row 3 stands for the 15
        // stored in gBs.
        QCOMPARE(gDadosProjeto[338], std::string("3"));
        QCOMPARE(test::dataBoxLabel("frmCCC", 34), QString("100.000"));
    }

    // A small pair: the upper limit of a rim diameter is the shaft diameter,
    // a value no binary fraction holds exactly; the assistant's shaft
    // diameter passes for both wheels and OK goes on.
    void rimOfASmallPairTakesTheShaftDiameter()
    {
        auto& g = gGeo;
        g.gDistCentros = 30;
        g.gModuloNormal = 2;
        g.gDiamCabeca1 = 40;
        g.gDiamCabeca2 = 40;
        g.gLargura2 = 30;
        // As a float 47.1 is about 47.0999985, so the text 47.1 read in double precision would lie
        // just above a limit taken from this value.
        gEntCap.gDiamEixo = 47.1f;
        InputDialog* d = test::showDialog("frmDiamAro");
        test::ativa("frmDiamAro");
        // A window gets its activation from the window system some time after the request, so the
        // focus is waited for before the mouse is used.
        QTRY_VERIFY(test::temFoco(d->field(0)));
        QCOMPARE(d->limitText(0), QString("47.1"));
        // Both limits are the shaft diameter, so it is the only value the field accepts.
        QCOMPARE(d->limitText(1), QString("47.1"));
        test::clica(d->suggestionButton());
        QVERIFY2(env->messages->shown.empty(), (env->messages->shown.empty() ? "" : env->messages->shown.back().text.c_str()));
        QCOMPARE(d->fieldText(0), QString("47.100"));
        QVERIFY(test::temFoco(d->field(1)));
        test::clica(d->suggestionButton());
        QVERIFY2(env->messages->shown.empty(), (env->messages->shown.empty() ? "" : env->messages->shown.back().text.c_str()));
        QCOMPARE(d->fieldText(1), QString("47.100"));
        test::clica(d->okButton());
        QVERIFY2(env->messages->shown.empty(), (env->messages->shown.empty() ? "" : env->messages->shown.back().text.c_str()));
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaCCC 23"});
        QCOMPARE(test::dataBoxLabel("frmCCC", 33), QString("47.100"));
    }

    // With setup entry 19 at "1" the second member is a rack: only one rim diameter is asked for
    // and there is no web list.
    void rimOfAPinionAndRack()
    {
        gPastas.gSetup[19] = "1";
        gGeo.gDistCentros = 100;
        gGeo.gModuloNormal = 2;
        gGeo.gDiamCabeca2 = 154;
        gEntCap.gDiamEixo = 25;
        InputDialog* d = test::showDialog("frmDiamAro");
        QVERIFY(!d->fieldVisible(1));
        QVERIFY(!d->list("lstBs")->isVisible());
        d->suggestionButton()->click();
        QCOMPARE(d->fieldText(0), QString("25.000"));
        d->okButton()->click();
        QCOMPARE(test::dataBoxLabel("frmCCC", 34), QString("Crem"));
        QCOMPARE(gDadosProjeto[42], std::string("0"));
        // -1 is Qt's row number for a list without a current row. The second diameter is stored as
        // "0" and the data box shows "Crem" in its place.
        QCOMPARE(gDadosProjeto[338], std::string("-1"));
    }
};

// The class has Q_OBJECT and is defined in a .cpp file, so the moc output has to be included after
// it; without that include its meta-object would be missing at link time.
ZARV_WINDOW_TEST(ServiceInputs, ServiceInputsTest);
#include "tst_ServiceInputs.moc"
