// Ways out of the load-capacity inputs, walked with the keys and the mouse a
// user takes: the previous spectrum taken by two presses of F9 (or F9 and
// "&OK") with power boxes that never had the focus; the share typed after the
// power came from the torque calculator; the centre distance left empty
// (a click on the slider, "&Limpar" then "&OK") refused while the quality
// frame stays usable; the ratio typed as a fraction; the service step opened
// on an arrangement, never on its hidden ratio field; a typed centre distance
// or bearing distance kept by Enter wherever the focus is (the quality or
// arrangement bar), never replaced by the suggestion.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QtTest/QtTest>

#include "core/loadcap/EntradaNiveisCarga.h"
#include "core/loadcap/SetupCCC.h"
#include "core/state/ProgramState.h"
#include "core/workflow/DialogFrame.h"
#include "core/workflow/Routers.h"
#include "support/Recording.h"
#include "windows/LoadCapacityWalk.h"
#include "windows/RealWindows.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/app/MainWindow.h"
#include "windows/app/ToolbarWalk.h"
#include "windows/framework/Window.h"
#include "windows/workflow/InputDialog.h"

using namespace zarv;
using namespace zarv::ui;
using namespace zarv::test::ccc;

namespace {

QLineEdit* caixaSaidas(const char* nome, int linha) { return janela("frmccc4")->textBox(nome, linha); }

// Two load levels confirmed with "&OK": the slots the previous spectrum reads.
void doisNiveisConfirmados()
{
    ateEspectro();
    if (QTest::currentTestFailed())
        return;
    preenche("txtccc4R", 0, "1000");
    preenche("txtccc4N", 0, "10");
    preenche("txtccc4U", 0, "40");
    preenche("txtccc4R", 1, "500");
    preenche("txtccc4N", 1, "5");
    preenche("txtccc4U", 1, "60");
    QCoreApplication::processEvents();
    test::clica(dialogo("frmccc4")->okButton());
    QVERIFY(!janela("frmccc4"));
    QCOMPARE(gDadosProjeto[189], std::string("60"));
}

} // namespace

class LoadCapWaysOutTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealWindows> amb_;

private slots:
    void init() { amb_ = std::make_unique<test::RealWindows>(); }
    void cleanup() { amb_.reset(); }

    // F9 fills the table from the project; the second F9 (or "&OK") stores
    // it, although no box but the first speed ever had the focus.
    void previousSpectrumThenOkOrF9_data()
    {
        QTest::addColumn<bool>("porOk");
        QTest::newRow("F9 twice") << false;
        QTest::newRow("F9 then OK") << true;
    }
    void previousSpectrumThenOkOrF9()
    {
        QFETCH(bool, porOk);
        doisNiveisConfirmados();
        if (QTest::currentTestFailed())
            return;
        gEntCap.gRotacoes = {};
        workflow::sNavegaCCC(2);
        ativa("frmccc4");
        InputDialog* d = dialogo("frmccc4");
        QVERIFY(d->previousButton()->isEnabled());
        amb_->messages->shown.clear();
        QTest::keyClick(d, Qt::Key_F9);
        QCOMPARE(caixaSaidas("txtccc4N", 1)->text(), QString("5"));
        QCOMPARE(d->previousText(), QString("OK"));
        if (porOk)
            test::clica(d->okButton());
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(amb_->messages->shown.empty(), amb_->lastMessage().c_str());
        QVERIFY(!janela("frmccc4"));
        QCOMPARE(gEntCap.gRotacoes[1], 500.0f);
        QVERIFY(!rotulo(2).isEmpty() && botao(2));
        QVERIFY(janela("frmccc3"));
    }

    // The power from a torque, then the share typed with keys: it stays as
    // typed and is accepted.
    void shareTypedAfterTheTorqueCalculator_data()
    {
        QTest::addColumn<QString>("parcela");
        QTest::newRow("50") << "50";
        QTest::newRow("100") << "100";
    }
    void shareTypedAfterTheTorqueCalculator()
    {
        QFETCH(QString, parcela);
        // The windows stand in the main window's area, as in the program.
        ui::MainWindow mw;
        mw.show();
        if (!test::esperaExposta(&mw))
            return;
        ateEspectro();
        InputDialog* d = dialogo("frmccc4");
        preenche("txtccc4R", 0, "1000");
        QCOMPARE(QApplication::focusWidget(), caixaSaidas("txtccc4N", 0));
        QTest::keyClicks(caixaSaidas("txtccc4N", 0), "1");
        test::clica(d->button("cmdNfT"));
        ativa("frmNfT");
        Window* t = janela("frmNfT");
        QVERIFY(t);
        QTest::keyClicks(t->textBox("txtTorque"), "100");
        test::clica(t->button("cmdCalcula"));
        test::clica(t->button("cmdNfTOk"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!janela("frmNfT"));
        QCoreApplication::processEvents();
        QCOMPARE(caixaSaidas("txtccc4N", 0)->text(), QString("10.47"));
        QVERIFY2(amb_->messages->shown.empty(), amb_->lastMessage().c_str());
        QCOMPARE(QApplication::focusWidget(), caixaSaidas("txtccc4U", 0));
        amb_->messages->shown.clear();
        QTest::keyClicks(QApplication::focusWidget(), parcela);
        QCOMPARE(caixaSaidas("txtccc4U", 0)->text(), parcela);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
        QVERIFY2(amb_->messages->shown.empty(), amb_->lastMessage().c_str());
        QCOMPARE(caixaSaidas("txtccc4U", 0)->text(), parcela);
        QCOMPARE(d->label("lblLimite", 1)->text().isEmpty(), parcela == "100");
        if (parcela == "100") {
            QVERIFY(d->okButton()->isEnabled());
            test::clica(d->okButton());
            QVERIFY2(amb_->messages->shown.empty(), amb_->lastMessage().c_str());
            QCOMPARE(gEntCap.gPotencia[0], 10.47f);
        }
    }

    // The centre distance left empty is refused and keeps the focus; the
    // quality frame never greys out.
    void emptyCentreDistanceIsRefused_data()
    {
        QTest::addColumn<bool>("limpar");
        QTest::newRow("click on the slider") << false;
        QTest::newRow("Limpar then OK") << true;
    }
    void emptyCentreDistanceIsRefused()
    {
        QFETCH(bool, limpar);
        ateEtapa(10);
        if (QTest::currentTestFailed())
            return;
        InputDialog* d = dialogo("frmDistCent");
        QVERIFY(d);
        QGroupBox* qualidade = d->frame("fraQualidade");
        auto* slider = d->ctl<QSlider>("sldQualidade");
        QCOMPARE(QApplication::focusWidget(), d->field(0));
        amb_->messages->shown.clear();
        if (limpar) {
            QTest::keyClicks(d->field(0), "150");
            test::clica(d->clearButton());
            QVERIFY(d->fieldText(0).isEmpty());
            test::clica(d->okButton());
        } else {
            test::clica(slider);
        }
        QCOMPARE(amb_->lastMessage(), std::string(dialogs::kMsgForaLimites));
        QCOMPARE(int(amb_->messages->shown.size()), 1);
        QCOMPARE(QApplication::focusWidget(), d->field(0));
        QVERIFY(qualidade->isEnabled());
        QVERIFY(janela("frmDistCent"));
        QCOMPARE(gDadosProjeto[64], std::string());
        // The suggested distance then passes, and the slider is usable.
        test::clica(d->suggestionButton());
        QVERIFY(!d->fieldText(0).isEmpty());
        QVERIFY(qualidade->isEnabled());
        QVERIFY(slider->isEnabled());
        const QString distancia = d->fieldText(0);
        test::clica(d->okButton());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!janela("frmDistCent"));

        // Opened again: "Prévio" clicked from the empty field takes the
        // previous distance, as F9 does, without a refusal.
        workflow::sNavegaCCC(10);
        ativa("frmDistCent");
        d = dialogo("frmDistCent");
        QVERIFY(d->fieldText(0).isEmpty());
        QCOMPARE(QApplication::focusWidget(), d->field(0));
        amb_->messages->shown.clear();
        test::clica(d->previousButton());
        QVERIFY2(amb_->messages->shown.empty(), amb_->lastMessage().c_str());
        QCOMPARE(d->fieldText(0), distancia);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(d->ctl<QSlider>("sldQualidade")));
    }

    // Step 1 reached by keys from the toolbar, at the program's size: no
    // arrangement chosen, so the ratio field is hidden and the keyboard is on
    // the first arrangement the system offers. What is typed there goes into
    // no hidden field; Enter chooses the arrangement (the field opens, empty,
    // with the keyboard), and the ratio then typed is the one stored.
    void serviceStepStartsOnAnArrangement_data()
    {
        QTest::addColumn<bool>("cremalheira");
        QTest::newRow("pair") << false;
        QTest::newRow("pinion and rack") << true;
    }
    void serviceStepStartsOnAnArrangement()
    {
        QFETCH(bool, cremalheira);
        ui::MainWindow mw;
        mw.show();
        if (!test::esperaAtiva(&mw))
            return;
        loadcap::ConfigCCC c = loadcap::kPadraoCCC;
        c.sistema = cremalheira ? 1 : 0;
        QVERIFY(loadcap::sGravaSetupCCC(c));
        test::clicaBarra(mw, 9);
        QVERIFY(janela("frmccc0"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // the configuration as it stands
        QCoreApplication::processEvents();
        InputDialog* d = dialogo("frmccc2");
        QVERIFY(d && d->isVisible());
        QVERIFY(!d->field(0)->isVisible());
        QWidget* primeiro = d->button(cremalheira ? "cmdCrema" : "cmdccc2rodamenor");
        QCOMPARE(QApplication::focusWidget(), primeiro);
        QVERIFY(primeiro->isVisible());
        amb_->messages->shown.clear();
        QTest::keyClicks(QApplication::focusWidget(), "2.5");
        QVERIFY(d->fieldText(0).isEmpty());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
        if (cremalheira) {
            QVERIFY(!janela("frmccc2"));
            QCOMPARE(rotulo(1), QString("Cremalheira"));
            return;
        }
        QVERIFY(d->field(0)->isVisible());
        QCOMPARE(QApplication::focusWidget(), d->field(0));
        QVERIFY(d->fieldText(0).isEmpty());
        QTest::keyClicks(QApplication::focusWidget(), "2.5");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
        QVERIFY2(amb_->messages->shown.empty(), amb_->lastMessage().c_str());
        QVERIFY(!janela("frmccc2"));
        QCOMPARE(rotulo(1), QString("2.500000"));
        QCOMPARE(gGeo.gRelacao, 2.5f);
    }

    // Step 10 with the keys: the distance typed, Tab to the quality bar, the
    // arrows to Q7. Alt+O stores the typed distance with the quality; Enter
    // there presses "&Assistente", the dialog's default button: its
    // suggestion replaces the typed distance and nothing is stored.
    void typedCentreDistanceFromTheBar_data()
    {
        QTest::addColumn<bool>("enter");
        QTest::newRow("Alt+O") << false;
        QTest::newRow("Enter") << true;
    }
    void typedCentreDistanceFromTheBar()
    {
        QFETCH(bool, enter);
        ui::MainWindow mw;
        mw.show();
        if (!test::esperaExposta(&mw))
            return;
        ateEtapa(10);
        if (QTest::currentTestFailed())
            return;
        InputDialog* d = dialogo("frmDistCent");
        auto* barra = d->ctl<QSlider>("sldQualidade");
        QCOMPARE(QApplication::focusWidget(), d->field(0));
        amb_->messages->shown.clear();
        QTest::keyClicks(d->field(0), "160");
        QTest::keyClick(d->field(0), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(barra));
        QVERIFY2(amb_->messages->shown.empty(), amb_->lastMessage().c_str());
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(barra, Qt::Key_Right);
        QCOMPARE(barra->value(), 7);
        if (enter) {
            QSignalSpy assistente(d->suggestionButton(), &QPushButton::clicked);
            QTest::keyClick(barra, Qt::Key_Return);
            QCOMPARE(assistente.count(), 1);
            QVERIFY2(janela("frmDistCent"), "Enter took the typed distance");
            QVERIFY(!d->fieldText(0).isEmpty());
            QVERIFY(d->fieldText(0).toDouble() != 160.0);
            QCOMPARE(gDadosProjeto[64], std::string());
            return;
        }
        test::tecla(Qt::Key_O, Qt::AltModifier);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(amb_->messages->shown.empty(), amb_->lastMessage().c_str());
        QVERIFY2(!janela("frmDistCent"), "Alt+O did not take the typed distance");
        QCOMPARE(rotulo(14), QString("160.000 / Q7"));
        QCOMPARE(gGeo.gDistCentros, 160.0f);
    }

    // Step 20 opens on the arrangement bar with no limits shown (no distance
    // is asked for yet): the arrow keys choose the arrangement, Tab goes on to
    // L, and "&OK" stores the distance typed, from the field or from the bar
    // (Shift+Tab) by Alt+O; Enter there presses "&Assistente", the default
    // button, whose suggestion replaces the typed distance.
    void bearingArrangementChosenFirst_data()
    {
        QTest::addColumn<bool>("daBarra");
        QTest::newRow("Alt+O in the field") << false;
        QTest::newRow("Shift+Tab to the bar, Alt+O") << true;
    }
    void bearingArrangementChosenFirst()
    {
        QFETCH(bool, daBarra);
        ui::MainWindow mw;
        mw.show();
        if (!test::esperaExposta(&mw))
            return;
        ateEtapa(20);
        if (QTest::currentTestFailed())
            return;
        InputDialog* d = dialogo("frmArranjoFisico");
        auto* barra = d->ctl<QSlider>("sldArranjo");
        test::confereFoco(barra, "frmArranjoFisico on opening");
        QCOMPARE(d->limitText(0), QString());
        QCOMPARE(d->limitText(1), QString());
        amb_->messages->shown.clear();
        test::tecla(Qt::Key_Down);
        QCOMPARE(barra->value(), 2);
        test::tecla(Qt::Key_Up);
        QCOMPARE(barra->value(), 1);
        test::tecla(Qt::Key_Tab);
        test::confereFoco(d->field(0), "frmArranjoFisico after Tab from the bar");
        QVERIFY(!d->limitText(0).isEmpty());
        test::digitaNoFoco("150");
        if (daBarra) {
            test::tecla(Qt::Key_Backtab);
            test::confereFoco(barra, "frmArranjoFisico after Shift+Tab from L");
        }
        {
            QSignalSpy assistente(d->suggestionButton(), &QPushButton::clicked);
            QVERIFY(d->defaultButton() == d->suggestionButton());
            test::tecla(Qt::Key_O, Qt::AltModifier);
            QCOMPARE(assistente.count(), 0);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(amb_->messages->shown.empty(), amb_->lastMessage().c_str());
        QVERIFY2(!janela("frmArranjoFisico"), "Alt+O did not take the typed distance");
        QCOMPARE(rotulo(31), QString("1 / 0150 / 00"));
        QCOMPARE(gDadosAjuste.gDistMancais, 150.0f);
    }

    // The ratio typed as a fraction with the keys.
    void ratioTypedAsAFraction()
    {
        ateRelacao();
        InputDialog* d = dialogo("frmccc2");
        test::clica(d->button("cmdccc2rodamenor"));
        QCOMPARE(QApplication::focusWidget(), d->field(0));
        QTest::keyClicks(d->field(0), "(104/19)");
        QCOMPARE(d->fieldText(0), QString("(104/19)"));
        test::clica(d->okButton());
        QVERIFY2(amb_->messages->shown.empty(), amb_->lastMessage().c_str());
        QCOMPARE(gGeo.gRelacao, 5.4737f);
        QCOMPARE(rotulo(1), QString("5.473700"));
        // Other characters are still refused by the key filter.
        workflow::sNavegaCCC(1);
        ativa("frmccc2");
        d = dialogo("frmccc2");
        test::clica(d->button("cmdccc2rodamenor"));
        QTest::keyClicks(d->field(0), "a2*");
        QCOMPARE(d->fieldText(0), QString("2"));
    }
};

ZARV_WINDOW_TEST(LoadCapWaysOut, LoadCapWaysOutTest);

#include "tst_LoadCapWaysOut.moc"
