// The tool tip radius box and the root diameter box: limits per wheel, the
// suggestion, "r. máx", empty fields, and "&OK" with its test of each tip
// radius against the root diameter (reduce on Yes, nothing stored on No).
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QtTest>

#include <cmath>

#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"
#include "windows/WindowTestRegistry.h"
#include "windows/DialogTestSupport.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/WindowWalk.h"

using namespace zarv;
using namespace zarv::ui;

namespace {
constexpr double kPi = 3.141592654;

// A spur pair 20/40, m 2, 20°, no shift, ka 1, a = 60.
void spurPair()
{
    gModulo = "cgc";
    auto& g = gGeo;
    g.gNumDentes1 = 20;
    g.gNumDentes2 = 40;
    g.gModuloNormal = 2;
    g.gAnguloPressao = static_cast<float>(kPi / 9);
    g.gAnguloPressaoT = g.gAnguloPressao;
    g.gDistCentros = 60;
    g.gRaioRef1 = 20;
    g.gRaioRef2 = 40;
    g.gDiamCabeca1 = 44;
    g.gDiamCabeca2 = 84;
    g.gEspessura1 = static_cast<float>(kPi);
    g.gEspessura2 = static_cast<float>(kPi);
    g.gNumDentesVirtual1 = 20;
    g.gNumDentesVirtual2 = 40;
    gPerfilRef.gKa1 = 1;
    gPerfilRef.gKa2 = 1;
}
} // namespace

class RaiosDiamPesTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnvironment> env;
    std::unique_ptr<test::DialogHarness> harness;

    InputDialog* open(const char* name) { return static_cast<InputDialog*>(test::showActive(name)); }

private slots:
    void init()
    {
        env = std::make_unique<test::TestEnvironment>();
        harness = std::make_unique<test::DialogHarness>();
        spurPair();
    }
    void cleanup()
    {
        harness.reset();
        env.reset();
    }

    // --- tool tip radius
    void tipRadiusLimitsAndSuggestion()
    {
        InputDialog* d = open("frmRaiosCristas");
        d->field(0)->setFocus();
        QCOMPARE(d->limitText(0), QString("0.000"));
        QCOMPARE(d->frame("fraLimites")->title(), QString::fromUtf8("Limites para cálculo - Motora"));
        const double upper = num::parseNumber(d->limitText(1).toStdString());
        QVERIFY(upper > 0.4);
        d->suggestionButton()->click();
        QCOMPARE(d->fieldText(0), QString("0.400"));
        QCOMPARE(d->focusWidget(), d->field(1));
        QCOMPARE(d->frame("fraLimites")->title(), QString::fromUtf8("Limites para cálculo - Movida"));
    }

    void emptyFieldsAndTheLargestRadius()
    {
        InputDialog* d = open("frmRaiosCristas");
        d->field(0)->setFocus();
        d->field(1)->setFocus();
        QCOMPARE(d->fieldText(0), QString("0"));  // an empty field left reads 0
        QTest::keyClick(d->field(1), Qt::Key_F8);
        QVERIFY(d->check("Check2")->isChecked());
        QCOMPARE(d->fieldText(1), QString::fromStdString(num::formatMask(num::parseNumber(d->limitText(1).toStdString()), "#0.###")));
        QVERIFY(!d->label("lblNota")->text().isEmpty());
        test::clica(d->check("Check2"));  // cleared: field 1 emptied
        QVERIFY(!d->check("Check2")->isChecked());
        QVERIFY(d->label("lblNota")->text().isEmpty());
        test::clica(d->clearButton());
        QVERIFY(d->fieldText(0).isEmpty() && d->fieldText(1).isEmpty());
        d->field(1)->setFocus();
        QVERIFY(d->fieldText(0).isEmpty());  // the first field left after "&Limpar" stays empty
    }

    // Both fields left empty read "0", the lower limit of each wheel: a tool
    // without tip rounding, which OK takes (the focus moved by Tab, OK
    // clicked).
    void okTakesTheZerosOfFieldsLeftEmpty()
    {
        InputDialog* d = open("frmRaiosCristas");
        QCOMPARE(QApplication::focusWidget(), d->field(0));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), d->field(1));
        QCOMPARE(d->fieldText(0), QString("0"));
        QCOMPARE(d->limitText(0), QString("0.000"));
        test::clica(d->okButton());
        QCOMPARE(d->fieldText(1), QString("0"));
        QVERIFY2(env->messages->shown.empty(), env->messages->shown.empty() ? "" : env->messages->shown[0].text.c_str());
        QCOMPARE(env->messages->beeps, 0);
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaCGC 9"});
        QCOMPARE(gPerfilRef.gRaioCrista1, 0.0f);
        QCOMPARE(gPerfilRef.gRaioCrista2, 0.0f);
        QCOMPARE(gDadosProjeto[154], std::string("0"));
        QCOMPARE(gDadosProjeto[155], std::string("0"));
        Window* box = WindowRegistry::instance().find("frmCGC");
        QCOMPARE(test::textoVisto(box->label("lblCxDados", 12)), QString("0.000"));
        QCOMPARE(test::textoVisto(box->label("lblCxDados", 13)), QString("0.000"));
    }

    // After "&Limpar" the first field left empty stays empty and OK reads it
    // as rk1 = 0; with the second field empty too, OK only puts the focus
    // there.
    void okAfterClearReadsTheEmptyFirstFieldAsZero()
    {
        InputDialog* d = open("frmRaiosCristas");
        QCOMPARE(QApplication::focusWidget(), d->field(0));
        QTest::keyClicks(QApplication::focusWidget(), "0.3");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), d->field(0));
        QVERIFY(d->fieldText(0).isEmpty());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget(), d->field(1));
        QVERIFY(d->fieldText(0).isEmpty());
        QVERIFY(harness->routerCalls.isEmpty());
        QVERIFY(gDadosProjeto[154].empty());
        QVERIFY(env->messages->shown.empty());
        QCOMPARE(env->messages->beeps, 0);
        QTest::keyClicks(QApplication::focusWidget(), "0.3");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
        QTRY_COMPARE(harness->routerCalls, QStringList{"sNavegaCGC 9"});
        QVERIFY(env->messages->shown.empty());
        QCOMPARE(gPerfilRef.gRaioCrista1, 0.0f);
        QCOMPARE(gDadosProjeto[154], std::string("0"));
        QCOMPARE(gDadosProjeto[155], std::string("0.3"));
    }

    // "r. máx" of a wheel whose field the user never entered (a click on the
    // box, from the other field): the field takes that wheel's upper limit,
    // the one it shows when it gets the focus, and OK stores it.
    void theLargestRadiusOfAFieldNeverEntered_data()
    {
        QTest::addColumn<int>("roda");
        QTest::newRow("wheel 2 from field 0") << 1;
        QTest::newRow("wheel 1 from field 1") << 0;
    }
    void theLargestRadiusOfAFieldNeverEntered()
    {
        QFETCH(int, roda);
        const int outro = 1 - roda;
        InputDialog* d = open("frmRaiosCristas");
        test::focaCampo(d->field(outro), "the other field");
        QTest::keyClicks(d->field(outro), "0.3");
        QCheckBox* maximo = d->check(roda == 0 ? "Check1" : "Check2");
        test::clica(maximo);
        QVERIFY(maximo->isChecked());
        const QString tomado = d->fieldText(roda);
        test::focaCampo(d->field(roda), "the wheel's field");  // its limits as the field shows them
        const double superior = num::parseNumber(d->limitText(1).toStdString());
        QVERIFY2(superior > 0.4, qPrintable(d->limitText(1)));
        QCOMPARE(tomado, QString::fromStdString(num::formatMask(superior, "#0.###")));
        QCOMPARE(d->fieldText(roda), tomado);
        test::clica(d->okButton());
        QVERIFY2(env->messages->shown.empty(), env->messages->shown.empty() ? "" : env->messages->shown[0].text.c_str());
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaCGC 9"});
        const auto& f = gPerfilRef;
        QCOMPARE(roda == 0 ? f.gRaioCrista1 : f.gRaioCrista2, static_cast<float>(num::parseNumber(tomado.toStdString())));
        QCOMPARE(roda == 0 ? f.gRaioCrista2 : f.gRaioCrista1, 0.3f);
        QCOMPARE(roda == 0 ? f.gRaioCristaMax1 : f.gRaioCristaMax2, int16_t(-1));
    }

    void tipRadiusOk()
    {
        InputDialog* d = open("frmRaiosCristas");
        d->field(0)->setFocus();
        d->setFieldText(0, "0.3");
        d->field(1)->setFocus();
        d->check("Check2")->click();
        d->okButton()->click();
        QVERIFY(env->messages->shown.empty());
        QCOMPARE(gPerfilRef.gRaioCrista1, 0.3f);
        QCOMPARE(gPerfilRef.gRaioCristaMax1, int16_t(0));
        QCOMPARE(gPerfilRef.gRaioCristaMax2, int16_t(-1));
        QCOMPARE(gDadosProjeto[154], std::string("0.3"));
        Window* box = WindowRegistry::instance().find("frmCGC");
        QCOMPARE(test::textoVisto(box->label("lblCxDados", 12)), QString("0.300"));
        QVERIFY(box->control("cmdCGCAltera", 8)->isEnabled());
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaCGC 9"});
    }

    // "&OK" keeps each wheel's tool allowance over cos αn for the thickness
    // box of both wheels, which adds it when it recomputes a "r. máx" radius.
    void tipRadiusOkKeepsTheAllowanceTerms()
    {
        gPerfilRef.gRaioCristaFerr1 = 0.21f;
        gPerfilRef.gRaioCristaFerr2 = 0.11f;
        InputDialog* d = open("frmRaiosCristas");
        d->field(0)->setFocus();
        QTest::keyClicks(d->field(0), "0.3");
        d->field(1)->setFocus();
        QTest::keyClicks(d->field(1), "0.3");
        test::clica(d->okButton());
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaCGC 9"});
        const double c = std::cos(kPi / 9);
        QVERIFY(std::fabs(gPerfilRef.gFatorRaioCrista1 - 0.21 / c) < 1e-5);
        QVERIFY(std::fabs(gPerfilRef.gFatorRaioCrista2 - 0.11 / c) < 1e-5);
    }

    void tipRadiusOkNeedsTheSecondField()
    {
        InputDialog* d = open("frmRaiosCristas");
        d->setFieldText(0, "0.3");
        d->okAction();
        QVERIFY(harness->routerCalls.isEmpty());
        QVERIFY(gDadosProjeto[154].empty());
    }

    // --- root diameter
    void rootLimitsAndProfileSuggestion()
    {
        InputDialog* d = open("frmDiamPes");
        d->field(0)->setFocus();
        const double lower = num::parseNumber(d->limitText(0).toStdString());
        QVERIFY(lower <= 35.0 + 1e-3);  // never above the default root diameter 2a - 0.5mn - da2
        d->suggestionButton()->click();
        QVERIFY(!d->frame("fraPerfil")->isHidden());
        d->button("cmdPerf")->click();
        QCOMPARE(d->fieldText(0), QString("35.000"));
        QVERIFY(d->frame("fraPerfil")->isHidden());
    }

    void aTooLargeRadiusIsReducedOnYes()
    {
        gPerfilRef.gRaioCrista1 = 5;
        env->messages->answers.push_back(platform::Answer::Yes);
        InputDialog* d = open("frmDiamPes");
        d->field(0)->setFocus();
        d->setFieldText(0, "35");
        d->field(1)->setFocus();
        d->setFieldText(1, "75");
        d->okAction();
        QCOMPARE(int(env->messages->shown.size()), 1);
        QVERIFY(gPerfilRef.gRaioCrista1 < 5.0f);
        QCOMPARE(gGeo.gDiamPe1, 35.0f);
        QCOMPARE(gDadosProjeto[50], std::string("35"));
        QCOMPARE(gDadosProjeto[155], std::string("0"));
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaCGC 10"});
    }

    // Mend: "No" leaves every value as it was.
    void noStoresNothing()
    {
        gPerfilRef.gRaioCrista1 = 5;
        gGeo.gDiamPe1 = 1;
        env->messages->answers.push_back(platform::Answer::No);
        InputDialog* d = open("frmDiamPes");
        d->setFieldText(0, "35");
        d->setFieldText(1, "75");
        d->okAction();
        QCOMPARE(int(env->messages->shown.size()), 2);
        QCOMPARE(env->messages->shown[1].title, std::string("Atenção"));
        QCOMPARE(gPerfilRef.gRaioCrista1, 5.0f);
        QCOMPARE(gGeo.gDiamPe1, 1.0f);
        QVERIFY(d->fieldText(0).isEmpty() && d->fieldText(1).isEmpty());
        QVERIFY(harness->routerCalls.isEmpty());
    }

    // Pinion and rack in "ccc": the second field takes the offset J of the rack's root line.
    void theRackTakesItsRootLineOffset()
    {
        gModulo = "ccc";
        gPastas.gSetup[19] = std::string("1");
        gGeo.gNumDentes2 = 2000;
        gGeo.gNumDentesVirtual2 = 2000;
        gGeo.gDiamCabeca2 = 4004;  // the rack's tip line 1 mn over its reference line
        InputDialog* d = open("frmDiamPes");
        d->setFieldText(0, "31");  // within the limits of the rack set-up
        d->setFieldText(1, "-5");   // J within -1962.500 .. -4.316
        d->okAction();
        QCOMPARE(gGeo.gDiamPe2, 4000.0f - 10.0f);
        QCOMPARE(gDadosProjeto[353], std::string("-5"));
        QCOMPARE(gDadosProjeto[51], std::string("3990"));
        QCOMPARE(test::textoVisto(WindowRegistry::instance().find("frmCCC")->label("lblCxDados", 24)), QString("-5.000"));
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaCCC 16"});
    }
};

ZARV_WINDOW_TEST(RaiosDiamPes, RaiosDiamPesTest);

#include "tst_RaiosDiamPes.moc"
