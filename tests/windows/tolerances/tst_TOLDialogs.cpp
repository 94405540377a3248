// The tolerance module's own front end: the configuration and its file, and
// the inspection diameters with their limits (the end's limits only from an
// accepted start), the refusal and OK.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest/QtTest>

#include <cmath>

#include "core/platform/Files.h"
#include "core/state/ProgramState.h"
#include "core/tolerances/ToleranceModule.h"
#include "core/workflow/DialogFrame.h"
#include "support/Recording.h"
#include "support/SpurPair.h"
#include "windows/WindowTestRegistry.h"
#include "windows/DialogTestSupport.h"
#include "windows/WindowWalk.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/WindowRegistry.h"

using namespace zarv;
using namespace zarv::ui;

class TOLDialogsTest : public test::DialogTestCase {
    Q_OBJECT
    void prepare() override
    {
        gModulo = "tol";
        gGeo.gNumDentes1 = 20;
        gGeo.gModuloNormal = 2;
        gGeo.gAnguloPressao = test::radians(20);
        gGeo.gAnguloPressaoT = gGeo.gAnguloPressao;
        gGeo.gRaioBase1 = static_cast<float>(20 * std::cos(20 * test::kPiLiteral / 180));
    }
private slots:
    void configurationDefaultsWrittenToItsFile()
    {
        Window* w = WindowRegistry::instance().show("frmTOLFuncao");
        w->button("cmdTOLPadrao")->click();
        QVERIFY(w->option("optgrf", 2)->isChecked());
        QVERIFY(w->option("optgre", 1)->isChecked());
        w->button("cmdTOLFuncao")->click();
        const auto linhas = platform::readLines(platform::joinPath(gPastas.gPastaSetup, "ArqSetupTOL.txt"));
        QVERIFY(linhas.has_value());
        QCOMPARE(int(linhas->size()), 3);
        QCOMPARE((*linhas)[0], std::string("2"));
        QCOMPARE((*linhas)[1], std::string("1"));
        QCOMPARE((*linhas)[2], std::string("4"));
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaTOL 1"});
        QCOMPARE(test::dataBoxLabel("frmTOL", 0), QString("Barra de Status"));
    }

    // The master wheel's quality is one value, shown by the scroll bar and
    // its label: the stored value, "&Padrão" and the arrows move both.
    void masterQualityIsOneValue()
    {
        gPastas.gSetupTOL[2] = std::string("2");
        Window* w = test::showActive("frmTOLFuncao");
        auto* barra = w->ctl<QScrollBar>("brhMaster");
        const auto seta = [barra](bool direita) {
            const int x = direita ? barra->width() - 3 : 3;
            test::clica(barra, QPoint(x, barra->height() / 2));
        };
        QCOMPARE(w->label("lblMaster")->text(), QString("2"));
        seta(true);
        QCOMPARE(w->label("lblMaster")->text(), QString("3"));
        test::clica(w->button("cmdTOLPadrao"));
        QCOMPARE(w->label("lblMaster")->text(), QString("4"));
        seta(false);
        QCOMPARE(w->label("lblMaster")->text(), QString("3"));
        // The keyboard reaches the bar with Tab and moves it with the arrows.
        for (int i = 0; i < 8 && QApplication::focusWidget() != barra; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(barra));
        QTest::keyClick(barra, Qt::Key_Left);
        QCOMPARE(w->label("lblMaster")->text(), QString("2"));
        QTest::keyClick(barra, Qt::Key_Right);
        QCOMPARE(w->label("lblMaster")->text(), QString("3"));
        test::clica(w->button("cmdTOLFuncao"));
        const auto linhas = platform::readLines(platform::joinPath(gPastas.gPastaSetup, "ArqSetupTOL.txt"));
        QVERIFY(linhas.has_value() && linhas->size() == 3);
        QCOMPARE((*linhas)[2], std::string("3"));
    }

    // Stored lines out of range take their defaults on the window.
    void configurationWithLinesOutOfRange()
    {
        gPastas.gSetupTOL = {"1e10", "-1e10", "1000"};
        Window* w = WindowRegistry::instance().show("frmTOLFuncao");
        QVERIFY(w->option("optgrf", 2)->isChecked());
        QVERIFY(w->option("optgre", 1)->isChecked());
        QCOMPARE(w->label("lblMaster")->text(), QString("4"));
    }

    // A text that reads as 0 empties either box as it is typed, so a
    // diameter never begins with a zero; other digits stay.
    void aZeroTextEmptiesTheBox()
    {
        InputDialog* d = test::showDialog("frmDiamContr");
        for (const char* texto : {"0", "-", ".", "00"}) {
            d->setFieldText(0, "");
            test::typeInto(d, 0, texto);
            QVERIFY2(d->fieldText(0).isEmpty(), texto);
        }
        test::typeInto(d, 0, "38");
        QCOMPARE(d->fieldText(0), QString("38"));
        test::typeInto(d, 1, "0");
        QVERIFY(d->fieldText(1).isEmpty());
        QVERIFY(env->messages->shown.empty());
    }

    void inspectionDiameters()
    {
        InputDialog* d = test::showDialog("frmDiamContr");
        d->field(0)->setFocus();
        QCOMPARE(d->limitText(0), QString("37.6"));
        QCOMPARE(d->limitText(1), QString("48.0"));
        // The end box without an accepted start: an empty start reads as 0,
        // below its limits, and is refused with the message; the start keeps
        // the keyboard and the end's limits are not worked out from it.
        d->field(1)->setFocus();
        QCOMPARE(int(env->messages->shown.size()), 1);
        QCOMPARE(env->messages->shown.back().text, std::string("O valor está fora dos limites permitidos"));
        QCOMPARE(d->focusWidget(), d->field(0));
        QVERIFY(d->limitText(0) != QString("42.000"));
        d->setFieldText(0, "37.59");  // below the limit as displayed
        d->field(1)->setFocus();
        QCOMPARE(int(env->messages->shown.size()), 2);
        QCOMPARE(d->focusWidget(), d->field(0));
        QVERIFY(d->fieldText(0).isEmpty());
        d->setFieldText(0, "38");
        d->field(1)->setFocus();
        QCOMPARE(d->focusWidget(), d->field(1));
        QCOMPARE(d->limitText(0), QString("42.000"));
        QCOMPARE(gGeo.gDesloc1, 0.75f);
        d->setFieldText(1, "44");
        d->okButton()->click();
        QCOMPARE(gGeo.gDiamUtilPe1, 38.0f);
        QCOMPARE(gGeo.gDiamUtilCab1, 44.0f);
        QCOMPARE(test::dataBoxLabel("frmTOL", 5), QString("38.0"));
        QCOMPARE(test::dataBoxLabel("frmTOL", 6), QString("44.0"));
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaTOL 6"});
    }

    // A start far below the root of a large wheel (z 1000, mn 1, 20 degrees:
    // the base diameter 939.693, shown 939.7) estimates a shift of
    // (939.7 - 1000 + 2.5) / 2 = -28.9, whose pointed tip is the base circle:
    // the end's lower limit 941.700 lies above its upper 939.693, no end
    // passes, and the refusal names the start to change.
    void crossedEndLimitsNameTheStart()
    {
        gGeo.gNumDentes1 = 1000;
        gGeo.gModuloNormal = 1;
        gGeo.gRaioBase1 = static_cast<float>(500 * std::cos(20 * test::kPiLiteral / 180));
        InputDialog* d = test::showDialog("frmDiamContr");
        d->field(0)->setFocus();
        QCOMPARE(d->limitText(0), QString("939.7"));
        d->setFieldText(0, "939.7");
        d->field(1)->setFocus();
        QCOMPARE(d->focusWidget(), d->field(1));
        QCOMPARE(d->limitText(0), QString("941.700"));
        QCOMPARE(d->limitText(1), QString("939.693"));
        d->setFieldText(1, "940");
        d->okButton()->click();
        QVERIFY(!env->messages->shown.empty());
        QCOMPARE(env->messages->shown.back().text, dialogs::mensagemLimitesCruzados(kAlterarFimInspecao));
        QCOMPARE(gGeo.gDiamUtilCab1, 0.0f);
        QVERIFY(harness->routerCalls.isEmpty());
    }
};

ZARV_WINDOW_TEST(TOLDialogs, TOLDialogsTest);

#include "tst_TOLDialogs.moc"
