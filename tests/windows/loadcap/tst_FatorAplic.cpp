// frmFatorAplic: the factor's range, the shock classes, the catalogue, the
// defaults, and the vibration road back to the contact width, whose dialog
// then shows the largest width without vibration risk.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QtTest/QtTest>

#include "core/loadcap/EntradasCCC.h"
#include "core/workflow/DialogFrame.h"

#include "core/state/ProgramState.h"
#include "support/LoadCapacityPair.h"
#include "support/Recording.h"
#include "windows/WindowTestRegistry.h"
#include "windows/DialogTestSupport.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/WindowRegistry.h"

using namespace zarv;
using namespace zarv::ui;

class FatorAplicTest : public test::DialogTestCase {
    Q_OBJECT
    void prepare() override
    {
        gModulo = "ccc";
        gEntCap.gPotenciaDeterminante = 10;
        gResCap.gVelocidade = 10;  // Ft = 1000 N
        gGeo.gLargura1 = 15;
        gGeo.gLargura2 = 15;  // KA 1000 / 15: above 50 N/mm for every factor, no warning
    }
    static InputDialog* abre() { return test::showDialog("frmFatorAplic"); }
    static QSlider* sld(InputDialog* d, int i) { return d->ctl<QSlider>("sldFatorAplic", i); }

private slots:
    void rangeOfTheFactor_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("aceito");
        QTest::newRow("1") << "1" << true;
        QTest::newRow("3") << "3" << true;
        QTest::newRow("0.99") << "0.99" << false;
        QTest::newRow("3.01") << "3.01" << false;
        QTest::newRow("empty") << "" << false;
    }
    void rangeOfTheFactor()
    {
        QFETCH(QString, texto);
        QFETCH(bool, aceito);
        InputDialog* d = abre();
        QCOMPARE(d->defaultButton(), d->button("cmdFatorAplicPadrao"));
        test::typeInto(d, 0, texto.toUtf8().constData());
        d->okButton()->click();
        if (!aceito) {
            if (texto.isEmpty()) {
                // OK refuses an empty field with the refusal message and keeps the focus in it.
                QCOMPARE(env->messages->shown.size(), std::size_t(1));
                QCOMPARE(env->messages->shown[0].title, std::string(dialogs::kTituloErro));
                QVERIFY(env->messages->beeps > 0);
            } else {
                QCOMPARE(env->messages->shown.size(), std::size_t(1));
                QCOMPARE(env->messages->shown[0].text,
                         std::string("Não é permitido fator de aplicação menor que 1 ou maior que 3"));
            }
            QVERIFY(d->fieldText().isEmpty());
            QVERIFY(harness->routerCalls.isEmpty());
            QCOMPARE(gEntCap.gFatorAplicacao, 0.0f);
            return;
        }
        QVERIFY(env->messages->shown.empty());
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaCCC 20"});
        QCOMPARE(gDadosProjeto[91], texto.toStdString());
    }

    // Sliders, catalogue and defaults propose the factor; moving a slider
    // clears the chosen application.
    void slidersCatalogueAndDefaults()
    {
        InputDialog* d = abre();
        sld(d, 0)->setValue(2);
        sld(d, 1)->setValue(3);
        QCOMPARE(d->fieldText(), QString("1.60"));
        d->button("cmdFatorAplicAssist")->click();
        QListWidget* l = d->list("lstFatorAplic");
        QVERIFY(l->isVisible());
        QCOMPARE(l->count(), 39);
        QVERIFY(!d->frame("fraAplicacao")->isVisible());
        l->setCurrentRow(0);  // "Agitadores": its first application, "Líquidos"
        QCOMPARE(d->fieldText(), QString("1.00"));
        QCOMPARE(sld(d, 0)->value(), 1);
        QCOMPARE(sld(d, 1)->value(), 1);
        QVERIFY(d->option("optFatorAplic", 0)->isChecked());
        d->option("optFatorAplic", 1)->click();  // "Misturadores de polpa"
        QCOMPARE(d->label("lblFatorAplic", 1)->text(), QString("Misturadores de polpa"));
        QCOMPARE(d->fieldText(), QString("1.25"));
        QCOMPARE(sld(d, 1)->value(), 2);
        QVERIFY(!d->option("optFatorAplic", 3)->isVisible());
        sld(d, 0)->setValue(2);  // the user moves a slider
        QVERIFY(!d->option("optFatorAplic", 1)->isChecked());
        QCOMPARE(d->fieldText(), QString("1.35"));
        l->setCurrentRow(3);  // "Britadores": one application
        QCOMPARE(d->frame("fraAplicacao")->height(), 725 / kTwipsPerPixel);
        QCOMPARE(d->fieldText(), QString("1.75"));
        d->clearButton()->click();  // the sliders go back to the top of their range
        QCOMPARE(sld(d, 0)->value(), 1);
        QCOMPARE(sld(d, 1)->value(), 1);
        QVERIFY(d->fieldText().isEmpty());
        QVERIFY(!l->isVisible());
        QCOMPARE(d->defaultButton(), d->button("cmdFatorAplicPadrao"));
        d->button("cmdFatorAplicPadrao")->click();
        QCOMPARE(d->fieldText(), QString("1.00"));
        d->okButton()->click();
        QCOMPARE(test::dataBoxLabel("frmCCC", 30), QString("1.000"));
        QVERIFY(test::dataBoxButtonEnabled("frmCCC", "cmdCCCAltera", 19));
    }

    // Line load exactly 50 N/mm: the warning. "Yes" goes back to the contact
    // width, which shows KA Ft / 50 and suggests just below it.
    void vibrationRoadBackToTheContactWidth()
    {
        test::loadCapacityPair(10, 1400);
        gResCap.gVelocidade = 10;
        gGeo.gLargura1 = 20;
        gGeo.gLargura2 = 25;
        gDadosProjeto[91] = "1.1";
        for (int r = 27; r <= 30; ++r) {
            Window* box = WindowRegistry::instance().get("frmCCC");
            box->label("lblCxDados", r)->setText("x");
        }
        env->messages->answers = {platform::Answer::Yes};
        InputDialog* d = abre();
        test::typeInto(d, 0, "1.25");
        d->okButton()->click();
        QCOMPARE(env->messages->shown.size(), std::size_t(1));
        QCOMPARE(env->messages->shown[0].title, std::string("Atenção"));
        QVERIFY(env->messages->shown[0].buttons == platform::Buttons::YesNo);
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaCCC 17"});
        QCOMPARE(gEstado.gRiscoVibracao, int16_t(-1));
        QCOMPARE(gResCap.gForcaTangencial, 1000.0f);
        QCOMPARE(gDadosProjeto[91], std::string("1.1"));
        for (int r = 27; r <= 30; ++r)
            QVERIFY(test::dataBoxLabel("frmCCC", r).isEmpty());
        QVERIFY(!test::dataBoxButtonEnabled("frmCCC", "cmdCCCAltera", 19));

        // The contact width, as the router shows it next; Ft 2000 N for the limit 50.
        WindowRegistry::instance().unload("frmFatorAplic");
        gResCap.gForcaTangencial = 2000;
        InputDialog* lc = test::showDialog("frmLargCont");
        QCOMPARE(lc->label("lblLargMax")->text(), QString("50.000"));
        QCOMPARE(gEstado.gRiscoVibracao, int16_t(0));
        lc->suggestionButton()->click();
        QCOMPARE(lc->fieldText(), QString("49.900"));
    }

    void noWarningAnswerStoresTheFactor()
    {
        gGeo.gLargura2 = 25;
        env->messages->answers = {platform::Answer::No};
        InputDialog* d = abre();
        test::typeInto(d, 0, "1.25");
        d->okButton()->click();
        QCOMPARE(env->messages->shown.size(), std::size_t(1));
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaCCC 20"});
        QCOMPARE(gEntCap.gFatorAplicacao, 1.25f);
        QCOMPARE(gEstado.gRiscoVibracao, int16_t(0));
        gGeo.gLargura1 = 0.5f;  // the smallest contact width never warns (1000 / 40 N/mm)
        gGeo.gLargura2 = 40;
        WindowRegistry::instance().unload("frmFatorAplic");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        d = abre();
        test::typeInto(d, 0, "1");
        d->okButton()->click();
        QCOMPARE(env->messages->shown.size(), std::size_t(1));
    }

    // The mouse over a machine picture shows its shock class and example;
    // moving on over the picture keeps them, the free area of the frame
    // "Máquina mo&vida" or of the window empties both. The moves go through
    // the application as the platform's do: a move a control does not take
    // reaches its frame and the window.
    void hintsFollowTheMouseOverThePictures()
    {
        InputDialog* d = abre();
        auto move = [](QWidget* c, QPoint p) {
            QMouseEvent e(QEvent::MouseMove, QPointF(p), c->mapToGlobal(QPointF(p)), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
            QApplication::sendEvent(c, &e);
        };
        QLabel* caracteristicas = d->label("lblCaracteristicas");
        QLabel* descricao = d->label("lblDescricao");
        move(d->label("imaFAMotora", 2), QPoint(3, 3));
        QCOMPARE(caracteristicas->text(), QString::fromUtf8(dialogs::fDicaChoque(true, 2).caracteristicas));
        QCOMPARE(descricao->text(), QString::fromUtf8(dialogs::fDicaChoque(true, 2).descricao));
        QVERIFY(!descricao->text().isEmpty());
        move(d->label("imaFAMovida", 3), QPoint(5, 4));
        QCOMPARE(caracteristicas->text(), QString::fromUtf8(dialogs::fDicaChoque(false, 3).caracteristicas));
        QCOMPARE(descricao->text(), QString::fromUtf8("Clique no botão assistente para ajuda."));
        QWidget* movida = d->frame("fraMaqMovida");
        QPoint livre(-1, -1);  // a point of the frame's own free area
        for (int y = 1; y < movida->height() && livre.x() < 0; y += 2)
            for (int x = 1; x < movida->width() && livre.x() < 0; x += 2)
                if (!movida->childAt(x, y))
                    livre = QPoint(x, y);
        QVERIFY(livre.x() >= 0);
        move(movida, livre);
        QCOMPARE(caracteristicas->text(), QString());
        QCOMPARE(descricao->text(), QString());
    }
};

ZARV_WINDOW_TEST(FatorAplic, FatorAplicTest);
#include "tst_FatorAplic.moc"
