// The rules every input dialog follows, walked over a table of dialogs with
// real keys and mouse clicks: a stored previous value is offered, and F9
// with one the limits now refuse gives the refusal message, empties the field
// and stores nothing; F9 takes a valid one whatever has the focus;
// Enter acts as OK once a refused field is corrected; an empty field at OK is
// refused with the refusal message (the tool tip radius box only puts the
// focus into an empty rk2); the limits show when the dialog opens,
// whatever has the focus; the profile shift refuses an empty field left for
// another field, while a click on "Prévio" (or F9) from it fills it.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QtTest>

#include <functional>

#include "core/state/ProgramState.h"
#include "core/workflow/DialogFrame.h"
#include "support/Recording.h"
#include "support/SpurPair.h"
#include "windows/DialogTestSupport.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/workflow/InputDialog.h"

using namespace zarv;
using namespace zarv::ui;

namespace {

constexpr double kPi = 3.141592654;

// A spur pair 20/40, m 2, 20°, no shift, ka 1, a = 60.
void parReto()
{
    auto& g = gGeo;
    g.gNumDentes1 = 20;
    g.gNumDentes2 = 40;
    g.gModuloNormal = 2;
    g.gAnguloPressao = static_cast<float>(kPi / 9);
    g.gAnguloPressaoT = g.gAnguloPressao;
    g.gDistCentros = 60;
    g.gRaioRef1 = 20;
    g.gRaioRef2 = 40;
    g.gDiamRef1 = 40;
    g.gDiamRef2 = 80;
    g.gRaioBase1 = static_cast<float>(20 * std::cos(kPi / 9));
    g.gRaioBase2 = static_cast<float>(40 * std::cos(kPi / 9));
    g.gDiamCabeca1 = 44;
    g.gDiamCabeca2 = 84;
    g.gEspessura1 = static_cast<float>(kPi);
    g.gEspessura2 = static_cast<float>(kPi);
    g.gNumDentesVirtual1 = 20;
    g.gNumDentesVirtual2 = 40;
    g.gDeslocLimite = -0.5f;
    gPerfilRef.gKa1 = 1;
    gPerfilRef.gKa2 = 1;
}

// One dialog of the table: its module and data, the slot of its previous
// value and a stored text its limits refuse.
struct Caso {
    const char* dialogo;
    const char* modulo;
    std::function<void()> dados;
    int slot;
    const char* fora;
};

const std::vector<Caso>& casos()
{
    static const std::vector<Caso> c = {
        {"frmZ", "DimM", [] { gOpcoes.gExt = std::string("Int"); }, 131, "25"},
        {"frmZ", "Inv", [] {}, 131, "250"},
        {"frmDiamPes", "cgc", parReto, 50, "75"},
        {"frmRaiosCristas", "ccc", parReto, 154, "-1"},
        {"frmX", "cgc", parReto, 39, "-2"},
        {"frmEspessura", "Espes", parReto, 169, "9"},
        {"frmEspessura", "Inv", parReto, 169, "12"},
        {"frmDiamPes", "ccc", parReto, 50, "75"},
        {"frmEspessuras", "ccc", parReto, 169, "9"},
        {"frmX", "Espes", parReto, 39, "-2"},
    };
    return c;
}

void tabela()
{
    QTest::addColumn<int>("caso");
    for (int i = 0; i < static_cast<int>(casos().size()); ++i) {
        const Caso& c = casos()[static_cast<std::size_t>(i)];
        QTest::newRow((std::string(c.dialogo) + " " + c.modulo).c_str()) << i;
    }
}

QWidget* foco() { return QApplication::focusWidget(); }

} // namespace

class DialogRulesTest : public test::DialogTestCase {
    Q_OBJECT

    int mensagens() const { return static_cast<int>(env->messages->shown.size()); }

    // Opens the dialog of the row with its data (the slot as given).
    InputDialog* abre(const Caso& c, const std::string& previo)
    {
        WindowRegistry::instance().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        gModulo = c.modulo;
        c.dados();
        gDadosProjeto[static_cast<std::size_t>(c.slot)] = previo;
        return test::showDialog(c.dialogo);
    }

    // The middle of the limits the dialog shows for its first field (a value it takes).
    std::string dentroDosLimites(const Caso& c)
    {
        InputDialog* d = abre(c, "");
        if (!d)
            return {};
        const double meio = (InputDialog::num(d->limitText(0)) + InputDialog::num(d->limitText(1))) / 2;
        return InputDialog::fmt(meio, d->limitText(0).contains('.') ? "0.000" : "0").toStdString();
    }

    // The refusal message of the field's check, once, with its title.
    void recusadoUmaVez()
    {
        QCOMPARE(mensagens(), 1);
        const test::ShownBox& m = env->messages->shown.front();
        QVERIFY2(m.text.rfind(dialogs::kMsgForaLimites, 0) == 0, m.text.c_str());
        QCOMPARE(QString::fromStdString(m.title), QString("Erro"));
    }

private slots:
    void previousOutsideTheLimitsIsRefusedByF9_data() { tabela(); }
    void previousOutsideTheLimitsIsRefusedByF9()
    {
        QFETCH(int, caso);
        const Caso& c = casos()[static_cast<std::size_t>(caso)];
        InputDialog* d = abre(c, c.fora);
        QVERIFY(d);
        QVERIFY2(!d->limitText(0).isEmpty(), "limits shown");
        // Offered as stored: the user sees what F9 would take.
        QVERIFY(d->previousButton()->isEnabled());
        QVERIFY(!d->previousText().isEmpty());
        QTest::keyClick(foco(), Qt::Key_F9);
        recusadoUmaVez();
        QVERIFY2(d->fieldText(0).trimmed().isEmpty(), qPrintable(d->fieldText(0)));
        QCOMPARE(foco(), d->field(0));
        QVERIFY(harness->routerCalls.isEmpty());
        QVERIFY(gDadosProjeto[static_cast<std::size_t>(c.slot)] == c.fora);
    }

    // Two values: the second previous value is checked against the second
    // field's limits by the second press, which then stores nothing.
    void theSecondPreviousValueOutsideItsLimitsIsRefused()
    {
        const Caso& c = casos()[2];  // frmDiamPes, pair
        const std::string dentro = dentroDosLimites(c);
        gDadosProjeto[51] = "500";
        InputDialog* d = abre(c, dentro);
        QVERIFY(d->previousButton()->isEnabled());
        QTest::keyClick(foco(), Qt::Key_F9);
        QCOMPARE(foco(), d->field(1));
        QCOMPARE(d->fieldText(0).toStdString(), dentro);
        QCOMPARE(mensagens(), 0);
        QVERIFY(d->previousButton()->isEnabled());
        QTest::keyClick(foco(), Qt::Key_F9);
        recusadoUmaVez();
        QVERIFY(d->fieldText(1).isEmpty());
        QCOMPARE(foco(), d->field(1));
        QVERIFY(harness->routerCalls.isEmpty());
        QVERIFY(gDadosProjeto[51] == "500");
    }

    // A stored value the limits take: offered, and F9 with the focus on the
    // dialog's body (a click beside the controls) takes it and runs OK.
    void f9TakesAValidPreviousValueWhateverHasTheFocus_data() { tabela(); }
    void f9TakesAValidPreviousValueWhateverHasTheFocus()
    {
        QFETCH(int, caso);
        const Caso& c = casos()[static_cast<std::size_t>(caso)];
        const std::string dentro = dentroDosLimites(c);
        QVERIFY(!dentro.empty());
        InputDialog* d = abre(c, dentro);
        QVERIFY(d->previousButton()->isEnabled());
        // The focus on the dialog's body, as after a click beside its controls.
        d->setFocus();
        QCOMPARE(foco(), static_cast<QWidget*>(d));
        QTest::keyClick(d, Qt::Key_F9);
        if (d->fieldVisible(1) && harness->routerCalls.isEmpty()) {
            // A two-value dialog: the first value taken, the focus on the second field.
            QCOMPARE(d->fieldText(0).toStdString(), dentro);
            QCOMPARE(foco(), d->field(1));
        } else {
            QVERIFY2(harness->routerCalls.size() == 1,
                     (d->fieldText(0) + " in " + d->limitText(0) + ".." + d->limitText(1) + " focus " +
                      (foco() ? foco()->objectName() : QString("none")))
                         .toUtf8()
                         .constData());
        }
        QVERIFY2(mensagens() == 0, env->messages->shown.empty() ? "" : env->messages->shown[0].text.c_str());
    }

    // A value outside the limits refused by OK (clicked, or by its access
    // key), then corrected: the keyboard's OK (Enter where the dialog has a
    // default button, else Alt+O) takes it.
    void keyboardOkAfterARefusalTakesTheValue_data()
    {
        QTest::addColumn<int>("caso");
        QTest::addColumn<bool>("teclaDeAcesso");
        for (int i = 0; i < static_cast<int>(casos().size()); ++i) {
            const Caso& c = casos()[static_cast<std::size_t>(i)];
            QTest::newRow((std::string(c.dialogo) + " " + c.modulo + ", Alt+O").c_str()) << i << true;
            QTest::newRow((std::string(c.dialogo) + " " + c.modulo + ", click").c_str()) << i << false;
        }
    }
    void keyboardOkAfterARefusalTakesTheValue()
    {
        QFETCH(int, caso);
        QFETCH(bool, teclaDeAcesso);
        const Caso& c = casos()[static_cast<std::size_t>(caso)];
        const std::string dentro = dentroDosLimites(c);
        InputDialog* d = abre(c, "");
        if (d->fieldVisible(1))
            QSKIP("two values: Enter moves to the second field");
        d->field(0)->setFocus();
        QTest::keyClicks(d->field(0), c.fora);
        if (teclaDeAcesso)
            QTest::keyClick(d->field(0), Qt::Key_O, Qt::AltModifier);
        else
            test::clica(d->okButton());
        QCOMPARE(mensagens(), 1);
        QCOMPARE(foco(), d->field(0));
        QVERIFY(harness->routerCalls.isEmpty());
        d->field(0)->setFocus();
        QTest::keyClick(d->field(0), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(d->field(0), Qt::Key_Backspace);
        QTest::keyClicks(d->field(0), dentro.c_str());
        test::confirmaPeloTeclado(d);
        QCOMPARE(mensagens(), 1);
        QCOMPARE(harness->routerCalls.size(), 1);
    }

    // The limits of the field in hand show when the dialog opens with the
    // focus elsewhere (here on OK): also where a dialog works them out only
    // when its field gets the focus.
    void limitsShowWhateverHasTheFocus_data()
    {
        QTest::addColumn<QString>("dialogo");
        QTest::addColumn<QString>("modulo");
        QTest::newRow("tool tip radii, load capacity") << "frmRaiosCristas" << "ccc";
        QTest::newRow("temperature") << "frmTemperatura" << "ccc";
        QTest::newRow("viscosity") << "frmViscosidade" << "ccc";
        QTest::newRow("teeth, involutometry") << "frmZ" << "Inv";
    }
    void limitsShowWhateverHasTheFocus()
    {
        QFETCH(QString, dialogo);
        QFETCH(QString, modulo);
        test::aparenciaPadrao();  // the window layout a user meets
        gModulo = modulo.toStdString();
        parReto();
        gDadosProjeto[154] = "0.5";
        auto* d = static_cast<InputDialog*>(WindowRegistry::instance().get(dialogo));
        QVERIFY(d);
        d->okButton()->setFocus();
        test::showActive(dialogo);
        QVERIFY2(!d->limitText(0).isEmpty() && !d->limitText(1).isEmpty(),
                 (d->limitText(0) + " .. " + d->limitText(1)).toUtf8().constData());
    }

    // OK with the field empty: the refusal message, the field keeps the focus.
    // An empty field read as 0 outside the limits shown is outside them; where
    // 0 lies within them, the message asks for a value (the profile shift
    // refuses it as the focus leaves it: the range message).
    void anEmptyFieldAtOkIsRefusedWithTheMessage_data() { tabela(); }
    void anEmptyFieldAtOkIsRefusedWithTheMessage()
    {
        QFETCH(int, caso);
        const Caso& c = casos()[static_cast<std::size_t>(caso)];
        InputDialog* d = abre(c, "");
        d->field(0)->setFocus();
        const double inferior = d->limitText(0).toDouble(), superior = d->limitText(1).toDouble();
        QVERIFY(!d->limitText(0).isEmpty() && !d->limitText(1).isEmpty());
        test::clica(d->okButton());
        if (std::string(c.dialogo) == "frmRaiosCristas") {
            // rk1 left empty reads "0", which OK takes; with rk2 empty OK
            // only puts the focus there.
            QCOMPARE(mensagens(), 0);
            QCOMPARE(d->fieldText(0), QString("0"));
            QCOMPARE(foco(), d->field(1));
            QVERIFY(harness->routerCalls.isEmpty());
            return;
        }
        QCOMPARE(mensagens(), 1);
        QCOMPARE(env->messages->shown[0].title, std::string(dialogs::kTituloErro));
        const std::string& texto = env->messages->shown[0].text;
        // The profile shift checks its empty field as the focus leaves it
        // for "&OK", with the range message, before OK asks for a value.
        if (inferior <= 0 && 0 <= superior && std::string(c.dialogo) != "frmX")
            QCOMPARE(texto, std::string("Introduza um valor neste campo."));
        else
            QVERIFY2(texto.starts_with("O valor está fora dos limites permitidos"), texto.c_str());
        QCOMPARE(foco(), d->field(0));
        QVERIFY(harness->routerCalls.isEmpty());
    }

    // The profile shift refuses an empty field left for another field (the
    // range message, as for a value outside), but a
    // click on "Prévio" (or F9) from it fills it with the previous value, as
    // in every other dialog: the one-value modules then run OK, the
    // two-value ones move on to x2.
    void previousFillsAnEmptyProfileShift_data()
    {
        QTest::addColumn<QString>("modulo");
        QTest::addColumn<bool>("doisValores");
        QTest::addColumn<bool>("pelaTecla");
        for (const char* m : {"Espes", "DimW", "DimM", "cgc", "Jogo", "Ajuste"}) {
            const bool dois = std::string(m) == "cgc" || std::string(m) == "Jogo" || std::string(m) == "Ajuste";
            QTest::newRow((std::string(m) + ", click").c_str()) << QString(m) << dois << false;
            QTest::newRow((std::string(m) + ", F9").c_str()) << QString(m) << dois << true;
        }
    }
    void previousFillsAnEmptyProfileShift()
    {
        QFETCH(QString, modulo);
        QFETCH(bool, doisValores);
        QFETCH(bool, pelaTecla);
        WindowRegistry::instance().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        test::aparenciaPadrao();  // the window layout a user meets
        gModulo = modulo.toStdString();
        parReto();
        gDadosProjeto[39] = "0.1";
        gDadosProjeto[40] = "0.05";
        InputDialog* d = test::showDialog("frmX");
        QVERIFY(d);
        QCOMPARE(d->fieldVisible(1), doisValores);
        QCOMPARE(foco(), d->field(0));
        QVERIFY(d->fieldText(0).isEmpty());
        QCOMPARE(d->previousText(), QString("0.100"));
        if (doisValores) {
            // Left empty for the other field: refused with the range
            // message (0 lies within the shift's limits), the focus kept.
            test::clica(d->field(1));
            QCOMPARE(mensagens(), 1);
            QVERIFY2(env->messages->shown[0].text.starts_with("O valor está fora dos limites permitidos"),
                     env->messages->shown[0].text.c_str());
            QCOMPARE(foco(), d->field(0));
            env->messages->shown.clear();
        }
        if (pelaTecla)
            QTest::keyClick(foco(), Qt::Key_F9);
        else
            test::clica(d->previousButton());
        QVERIFY2(mensagens() == 0, env->messages->shown.empty() ? "" : env->messages->shown[0].text.c_str());
        if (doisValores) {
            QCOMPARE(d->fieldText(0), QString("0.100"));
            QCOMPARE(foco(), d->field(1));
            QCOMPARE(d->previousText(), QString("0.050"));
            QVERIFY(harness->routerCalls.isEmpty());
        } else {
            QCOMPARE(harness->routerCalls.size(), 1);
            QCOMPARE(gGeo.gDesloc1, 0.1f);
        }
    }
};

ZARV_WINDOW_TEST(DialogRules, DialogRulesTest);

#include "tst_DialogRules.moc"
