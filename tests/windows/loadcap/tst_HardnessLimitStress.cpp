// Steps 4 to 6 of the load-capacity module as a user meets them, reached by
// the module walk from step 0 (so every value they read comes from its own
// window): the flank hardness and the bending and contact limit stresses,
// each by its limits, assistant, refusal and OK; then what is particular to
// each: units and core classes, the previous values, clearing.
#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QtTest>

#include "core/workflow/DialogFrame.h"
#include "core/state/ProgramState.h"
#include "core/workflow/Routers.h"
#include "windows/LoadCapacityWalk.h"
#include "windows/RealWindows.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/Window.h"

using namespace zarv;
using namespace zarv::ui;
using namespace zarv::test::ccc;

namespace {

// What a calculation reads of these steps; compared before and after
// opening a window or refusing a value.
struct Dados {
    std::array<std::string, 451> projeto;
    int32_t d1;
    int16_t d2;
    float f1, f2, h1, h2, ze2;
    std::array<int32_t, 2> e;
    bool operator==(const Dados&) const = default;
};
Dados dados()
{
    const auto& c = gEntCap;
    Dados d{{}, c.gDurezaSup1, c.gDurezaSup2, c.gSigmaFlim1, c.gSigmaFlim2, c.gSigmaHlim1, c.gSigmaHlim2,
            gResCap.gZE2, c.gModuloElasticidade};
    std::copy(gDadosProjeto.begin(), gDadosProjeto.end(), d.projeto.begin());
    return d;
}

// The walk up to the step whose window is named.
void ate(const char* nome, const Valores& v)
{
    const std::string n = nome;
    if (n == "frmccc6")
        ateDureza(v);
    else if (n == "frmccc7")
        ateFlexao(v);
    else
        ateContato(v);
}

} // namespace

class HardnessLimitStressTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealWindows> amb_;

private slots:
    void init() { amb_ = std::make_unique<test::RealWindows>(); }
    void cleanup() { amb_.reset(); }

    // The whole walk: step 0 to step 7 with typical values.
    void walkFromConfigurationToPressureAngle()
    {
        ateEtapa(7);
        QVERIFY(janela("frmAngPressao"));
        QCOMPARE(rotulo(3), QString("09/MQ"));
        QCOMPARE(rotulo(5), QString("60"));
        QCOMPARE(rotulo(6), QString("60"));
        QCOMPARE(janela("frmCCC")->button("cmdCCCAltera", 4)->text(), QString("Dureza do material HR, HR"));
        QCOMPARE(rotulo(7), QString("430"));
        QCOMPARE(rotulo(10), QString("1270"));
        for (int i = 0; i <= 6; ++i)
            QVERIFY(botao(i));
        QVERIFY(!botao(7));
        QCOMPARE(gEntCap.gSigmaFlim2, 430.0f);
        QCOMPARE(gEntCap.gSigmaHlim1, 1270.0f);
        QCOMPARE(gEntCap.gModuloElasticidade[1], 206000);
        QVERIFY(std::abs(gResCap.gZE2 - 36028) < 1);
        QCOMPARE(gDadosProjeto[141], std::string("1270"));
    }

    // Each dialog by its limits (driving wheel), assistant, refusal and OK.
    void limitsSuggestionRefusalOk_data()
    {
        QTest::addColumn<QString>("janela");
        QTest::addColumn<int>("material1");
        QTest::addColumn<int>("material2");
        QTest::addColumn<QString>("limites");     // lower and upper limit shown for the driving wheel
        QTest::addColumn<QString>("din");         // the tables' range shown beside them
        QTest::addColumn<QString>("sugestao");    // the assistant's value for the driving wheel
        QTest::addColumn<QString>("recusado");    // a value refused
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("aceito1");
        QTest::addColumn<QString>("aceito2");
        QTest::addColumn<int>("linha");           // data-box row of the driving wheel
        QTest::addColumn<QString>("proxima");

        const QString fora = QString::fromUtf8(dialogs::kMsgForaLimites);
        const QString motora = QString::fromUtf8("O valor para roda motora está fora dos limites permitidos");
        QTest::newRow("hardness, case-hardened steel") << "frmccc6" << 8 << 8 << "56 72" << "" << "60" << "73" << motora
                                                       << "56" << "72" << 5 << "frmccc7";
        QTest::newRow("hardness, grey cast iron and bath nitrided")
            << "frmccc6" << 0 << 11 << "140 280" << "" << "210" << "139" << motora << "280" << "701" << 5 << "frmccc7";
        QTest::newRow("bending, case-hardened steel") << "frmccc7" << 8 << 8 << "310 2100" << "430 930" << "430"
                                                      << "2101" << fora << "2100" << "310" << 7 << "frmccc8";
        // 280 HB suggested as 29 HRc: the tables take it in Vickers.
        QTest::newRow("bending, through-hardened steel") << "frmccc7" << 7 << 7 << "194 1000" << "279 458" << "300"
                                                         << "193" << fora << "194" << "1000" << 7 << "frmccc8";
        QTest::newRow("contact, case-hardened steel") << "frmccc8" << 8 << 8 << "1100 2240" << "1270 1270" << "1270"
                                                      << "2241" << fora << "1100" << "2240" << 9 << "frmAngPressao";
        QTest::newRow("contact, grey cast iron: at least 1200")
            << "frmccc8" << 0 << 0 << "260 1200" << "274 422" << "348" << "1201" << fora << "1200" << "260" << 9
            << "frmAngPressao";
    }

    void limitsSuggestionRefusalOk()
    {
        QFETCH(QString, janela);
        QFETCH(int, material1);
        QFETCH(int, material2);
        QFETCH(QString, limites);
        QFETCH(QString, din);
        QFETCH(QString, sugestao);
        QFETCH(QString, recusado);
        QFETCH(QString, mensagem);
        QFETCH(QString, aceito1);
        QFETCH(QString, aceito2);
        QFETCH(int, linha);
        QFETCH(QString, proxima);
        const QByteArray nome = janela.toUtf8();
        Valores v;
        v.material1 = material1;
        v.material2 = material2;
        // The step before is confirmed: what it stored is the reference.
        ate(nome.constData(), v);
        if (QTest::currentTestFailed())
            return;
        // Opening the window again changes nothing either.
        const Dados antes = dados();
        workflow::sNavegaCCC(linha == 5 ? 4 : linha == 7 ? 5 : 6);
        ativa(nome.constData());
        InputDialog* d = dialogo(nome.constData());
        QVERIFY(dados() == antes);
        QCOMPARE(QApplication::focusWidget(), d->field(0));
        QCOMPARE(d->limitText(0) + " " + d->limitText(1), limites);
        if (!din.isEmpty())
            QCOMPARE(d->label("lblLimiteDIN", 0)->text() + " " + d->label("lblLimiteDIN", 1)->text(), din);
        QVERIFY(d->frame("fraLimites")->title().endsWith(" - Motora"));

        // The assistant: a value its own check accepts; the focus goes on.
        QTest::keyClick(d, Qt::Key_Return);  // the assistant is the default button
        QCOMPARE(d->fieldText(0), sugestao);
        QCOMPARE(QApplication::focusWidget(), d->field(1));
        QVERIFY(d->frame("fraLimites")->title().endsWith(" - Movida"));
        QCOMPARE(amb_->messages->shown.size(), size_t(0));

        // A refused value: message, field emptied, focus kept, nothing stored.
        digita(d, 0, recusado.toUtf8().constData());
        QTest::keyClick(d->field(0), Qt::Key_Tab);
        QCOMPARE(QString::fromStdString(amb_->lastMessage()), mensagem);
        QVERIFY(d->fieldText(0).isEmpty());
        QCOMPARE(QApplication::focusWidget(), d->field(0));
        QCOMPARE(gEstado.gErroValidacao, int16_t(-1));
        QVERIFY(dados() == antes);

        // OK with the driving wheel empty stores nothing either.
        digita(d, 1, aceito2.toUtf8().constData());
        test::clica(d->okButton());
        QCOMPARE(QApplication::focusWidget(), d->field(0));
        QVERIFY(dados() == antes);

        // The limits inclusive; OK stores, fills the rows and goes on.
        digita(d, 0, aceito1.toUtf8().constData());
        test::clica(d->okButton());
        QCOMPARE(rotulo(linha), aceito1);
        QCOMPARE(rotulo(linha + 1), aceito2);
        QVERIFY(botao(linha == 5 ? 4 : linha == 7 ? 5 : 6));
        ativa(proxima.toUtf8().constData());
        QVERIFY(!test::ccc::janela(nome.constData()) || test::ccc::janela(nome.constData())->isUnloaded());
    }

    // Units: a change converts the limits and the typed value; moving to the
    // other wheel and back keeps the unit; a core class sets its limits.
    void hardnessUnitsAndCoreClasses()
    {
        ateDureza();
        InputDialog* d = dialogo("frmccc6");
        const Dados antes = dados();
        QVERIFY(d->option("optDureza1", 1)->isChecked());
        QVERIFY(d->option("OptNucleo1", 0)->isEnabled());
        QCOMPARE(d->label("lblTexto")->text(), QString("HR"));
        // Rockwell C is a number on its own scale: no kgf/mm² beside it.
        QVERIFY(d->unitLabel()->isVisible());
        QCOMPARE(d->unitLabel()->text(), QString("HRc"));
        digita(d, 0, "60");
        test::clica(d->option("optDureza1", 0));
        QCOMPARE(d->limitText(0), QString("568"));
        QCOMPARE(d->limitText(1), QString("786"));
        QCOMPARE(d->fieldText(0), QString("620"));
        QCOMPARE(d->label("lblTexto")->text(), QString("HB"));
        QCOMPARE(d->unitLabel()->text(), QString::fromUtf8("kgf/mm²"));
        QCOMPARE(QApplication::focusWidget(), d->field(0));

        // The driven wheel: only its own frames can be used.
        d->field(1)->setFocus();
        QVERIFY(!d->frame("fraccc6Roda1")->isEnabled());
        QVERIFY(d->frame("fraccc6Roda2")->isEnabled());
        QCOMPARE(d->limitText(0), QString("56"));
        test::clica(d->option("OptNucleo2", 1));
        QCOMPARE(d->limitText(0), QString("50"));
        QCOMPARE(d->limitText(1), QString("64"));
        digita(d, 1, "52");
        // Back on the driving wheel: still HB, the value still accepted.
        d->field(0)->setFocus();
        QCOMPARE(d->limitText(0), QString("568"));
        QVERIFY(d->option("optDureza1", 0)->isChecked());
        // OK checks the driven wheel too: a value beyond 16 bits is refused.
        d->setFieldText(1, "70000");
        test::clica(d->okButton());
        QCOMPARE(amb_->lastMessage(), std::string("O valor para roda movida está fora dos limites permitidos"));
        QVERIFY(d->fieldText(1).isEmpty());
        QVERIFY(dados() == antes);  // nothing stored before OK
        digita(d, 1, "52");
        test::clica(d->okButton());
        QCOMPARE(gEntCap.gDurezaSup1, 620);
        QCOMPARE(gEntCap.gUnidadeDureza1, int16_t(0));
        QCOMPARE(gEntCap.gDurezaSup2, int16_t(52));
        QCOMPARE(gEntCap.gNucleo2, uint8_t(1));
        QCOMPARE(gDadosProjeto[115], std::string("0"));
        QCOMPARE(janela("frmCCC")->button("cmdCCCAltera", 4)->text(), QString("Dureza do material HB, HR"));

        // Cast iron: HB only, no core class.
        ativa("frmccc7");
        workflow::sNavegaCCC(3);
        ativa("frmccc3");
        dialogo("frmccc3")->option("optmat2", 0)->setChecked(true);
        test::clica(dialogo("frmccc3")->okButton());
        ativa("frmccc6");
        d = dialogo("frmccc6");
        QVERIFY(!d->option("optDureza2", 1)->isEnabled());
        QVERIFY(!d->option("OptNucleo2", 0)->isEnabled());

        // "&Limpar" (Esc): both empty, the material's units again, wheel 1's limits.
        digita(d, 0, "600");
        test::clica(d->option("optDureza1", 0));
        QTest::keyClick(d, Qt::Key_Escape);
        QVERIFY(d->fieldText(0).isEmpty());
        QVERIFY(d->option("optDureza1", 1)->isChecked());
        QCOMPARE(d->limitText(1), QString("72"));
        QCOMPARE(d->defaultButton(), d->suggestionButton());
        QCOMPARE(QApplication::focusWidget(), d->field(0));
    }

    // Three presses of F9 take both stored values with their stored units
    // and core classes, and confirm them.
    void hardnessPreviousTakesUnitsAndClasses()
    {
        ateDureza();
        InputDialog* d = dialogo("frmccc6");
        QVERIFY(!d->previousButton()->isEnabled());
        test::clica(d->option("optDureza1", 2));
        digita(d, 0, "700");
        d->field(1)->setFocus();
        test::clica(d->option("OptNucleo2", 2));
        digita(d, 1, "70");
        test::clica(d->okButton());
        ativa("frmccc7");

        workflow::sNavegaCCC(4);
        ativa("frmccc6");
        d = dialogo("frmccc6");
        QCOMPARE(d->previousText(), QString("700"));
        QVERIFY(d->option("optDureza1", 1)->isChecked());  // the material's unit until "Prévio"
        QTest::keyClick(d, Qt::Key_F9);
        QVERIFY(d->option("optDureza1", 2)->isChecked());
        QCOMPARE(d->fieldText(0), QString("700"));
        QCOMPARE(QApplication::focusWidget(), d->field(1));
        QTest::keyClick(d, Qt::Key_F9);
        QVERIFY(d->option("OptNucleo2", 2)->isChecked());
        QCOMPARE(d->previousText(), QString("OK"));
        QTest::keyClick(d, Qt::Key_F9);
        QCOMPARE(gEntCap.gDurezaSup1, 700);
        QCOMPARE(gEntCap.gUnidadeDureza1, int16_t(2));
        QCOMPARE(gEntCap.gNucleo2, uint8_t(2));
        QCOMPARE(rotulo(6), QString("70"));
        ativa("frmccc7");
    }

    // Back from the data box (F4), the limits shown are those of the field in
    // hand, the ones its value is checked against.
    void stressLimitsAfterTheDataBox()
    {
        Valores v;
        v.material1 = 0;
        ateContato(v);
        InputDialog* d = dialogo("frmccc8");
        QCOMPARE(d->limitText(1), QString("1200"));
        d->field(1)->setFocus();
        QCOMPARE(d->limitText(1), QString("2240"));
        QTest::keyClick(d->field(1), Qt::Key_F4);
        ativa("frmCCC");  // the offscreen platform raises no window: as the user would
        QVERIFY(!d->isActiveInProgram());
        ativa("frmccc8");
        QVERIFY(d->isActiveInProgram());  // activated again, so the limits were shown anew
        QCOMPARE(d->limitText(0), QString("1100"));
        QCOMPARE(d->limitText(1), QString("2240"));
        digita(d, 1, "2000");
        digita(d, 0, "300");
        test::clica(d->okButton());
        QCOMPARE(gEntCap.gSigmaHlim2, 2000.0f);
        QCOMPARE(rotulo(9), QString("300"));
    }

    // The limit stresses: F9 three times; a stored value outside the limits
    // is refused when taken.
    void stressPreviousValues()
    {
        ateAnguloPressao();
        workflow::sNavegaCCC(5);
        ativa("frmccc7");
        InputDialog* d = dialogo("frmccc7");
        QCOMPARE(d->previousText(), QString("430"));
        // Tab order: the fields, OK, the assistant.
        QCOMPARE(QApplication::focusWidget(), d->field(0));
        QTest::keyClick(d->field(0), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), d->field(1));
        QTest::keyClick(d->field(1), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), d->okButton());
        QTest::keyClick(d->okButton(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), d->suggestionButton());
        d->field(0)->setFocus();
        QTest::keyClick(d, Qt::Key_F9);
        QTest::keyClick(d, Qt::Key_F9);
        QTest::keyClick(d, Qt::Key_F9);
        ativa("frmccc8");
        QCOMPARE(gEntCap.gSigmaFlim1, 430.0f);

        gDadosProjeto[141] = "900";  // below the limits of case-hardened steel
        workflow::sNavegaCCC(6);
        ativa("frmccc8");
        d = dialogo("frmccc8");
        const Dados antes = dados();
        // Offered, and refused by the check on the press: nothing stored.
        QVERIFY(d->previousButton()->isEnabled());
        amb_->messages->shown.clear();
        QTest::keyClick(d, Qt::Key_F9);
        QCOMPARE(amb_->messages->shown.size(), std::size_t(1));
        QVERIFY(d->fieldText(0).isEmpty());
        QVERIFY(dados() == antes);
    }
};

ZARV_WINDOW_TEST(HardnessLimitStress, HardnessLimitStressTest);

#include "tst_HardnessLimitStress.moc"
