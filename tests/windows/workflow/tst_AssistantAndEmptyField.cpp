// "&Assistente" and an empty field as the user meets them, with real keys,
// in the dialogs of the backlash influences and the instrument precision:
// Enter in a fresh dialog runs the assistant, which leaves the suggested value
// in the field with the focus and makes OK the default button, so the next
// Enter accepts; Esc ("&Limpar") gives Enter back to the assistant; an empty
// field left with Tab reads as 0 and is refused where 0 lies below the limits.
#include <QApplication>
#include <QPushButton>
#include <QtTest/QtTest>

#include <functional>
#include <string>
#include <vector>

#include "core/state/ProgramState.h"
#include "core/workflow/DialogFrame.h"
#include "support/Recording.h"
#include "windows/DialogTestSupport.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/workflow/InputDialog.h"

using namespace zarv;
using namespace zarv::ui;

namespace {

// One dialog: its module and data, its suggestion, and whether an empty
// field lies outside its limits.
struct Caso {
    const char* dialogo;
    const char* modulo;
    std::function<void()> dados;
    const char* sugestao;
    bool vazioRecusado;
};

const std::vector<Caso>& casos()
{
    static const std::vector<Caso> c = {
        // b = 25 mm: limits 26 .. 10000, suggestion 50.
        {"frmDistManc", "Ajuste", [] { gGeo.gLarguraDentado = 25; }, "50", true},
        // L = 100 mm, quality 7: limits 0.006 .. 0.080, suggestion 0.025.
        {"frmErroCruz", "Jogo",
         [] {
             gDadosAjuste.gDistMancais = 100;
             gDadosTol.gQualidade = 7;
         },
         "0.025", true},
        // d1 = 100 mm, quality 7, first visit: limits 0.008 .. 0.031, suggestion 0.017.
        {"frmExcentr", "Ajuste",
         [] {
             gGeo.gModuloNormal = 2;
             gGeo.gNumDentes1 = 50;
             gGeo.gAnguloHelice = 0;
             gDadosTol.gQualidade = 7;
         },
         "0.017", true},
        // The elasticity's range holds 0: an empty field passes.
        {"frmElastic", "Jogo", [] {}, "0.000", false},
        // Fixed limits 0.002 .. 0.200, suggestion 0.010.
        {"frmPrecInstr", "agm", [] {}, "0.010", true},
    };
    return c;
}

void tabela()
{
    QTest::addColumn<int>("caso");
    for (int i = 0; i < static_cast<int>(casos().size()); ++i)
        QTest::newRow(casos()[static_cast<std::size_t>(i)].dialogo) << i;
}

QWidget* foco() { return QApplication::focusWidget(); }

} // namespace

class AssistantAndEmptyFieldTest : public test::DialogTestCase {
    Q_OBJECT

    int mensagens() const { return static_cast<int>(env->messages->shown.size()); }

    // The dialog of the row, fresh: no previous value, the focus in its field.
    InputDialog* abre(const Caso& c)
    {
        gModulo = c.modulo;
        c.dados();
        return test::showDialog(c.dialogo);
    }

private slots:
    void enterRunsTheAssistantThenAccepts_data() { tabela(); }
    void enterRunsTheAssistantThenAccepts()
    {
        QFETCH(int, caso);
        const Caso& c = casos()[static_cast<std::size_t>(caso)];
        InputDialog* d = abre(c);
        QVERIFY(d);
        QCOMPARE(foco(), d->field(0));
        QCOMPARE(d->defaultButton(), d->suggestionButton());
        QTest::keyClick(foco(), Qt::Key_Return);
        QCOMPARE(d->fieldText(0), QString(c.sugestao));
        QCOMPARE(mensagens(), 0);
        // The suggested value stays in the field with the focus; OK is the default now.
        QCOMPARE(foco(), d->field(0));
        QCOMPARE(d->defaultButton(), d->okButton());
        QVERIFY(harness->routerCalls.isEmpty());
        QTest::keyClick(foco(), Qt::Key_Return);
        QCOMPARE(mensagens(), 0);
        QCOMPARE(harness->routerCalls.size(), 1);
    }

    // After "&Limpar" (Esc) Enter runs the assistant again.
    void escGivesEnterBackToTheAssistant_data() { tabela(); }
    void escGivesEnterBackToTheAssistant()
    {
        QFETCH(int, caso);
        const Caso& c = casos()[static_cast<std::size_t>(caso)];
        InputDialog* d = abre(c);
        QVERIFY(d);
        QTest::keyClick(foco(), Qt::Key_Return);
        QCOMPARE(d->defaultButton(), d->okButton());
        QTest::keyClick(foco(), Qt::Key_Escape);
        QVERIFY(d->fieldText(0).isEmpty());
        QCOMPARE(foco(), d->field(0));
        QCOMPARE(d->defaultButton(), d->suggestionButton());
        QTest::keyClick(foco(), Qt::Key_Return);
        QCOMPARE(d->fieldText(0), QString(c.sugestao));
        QVERIFY(harness->routerCalls.isEmpty());
        QCOMPARE(mensagens(), 0);
    }

    // Tab from the empty field: read as 0, refused (message, focus kept)
    // where 0 lies below the limits; nothing is stored either way.
    void anEmptyFieldLeftReadsAsZero_data() { tabela(); }
    void anEmptyFieldLeftReadsAsZero()
    {
        QFETCH(int, caso);
        const Caso& c = casos()[static_cast<std::size_t>(caso)];
        InputDialog* d = abre(c);
        QVERIFY(d);
        gEstado.gErroValidacao = 0;
        QTest::keyClick(foco(), Qt::Key_Tab);
        if (c.vazioRecusado) {
            QCOMPARE(mensagens(), 1);
            QCOMPARE(QString::fromStdString(env->messages->shown.front().text), QString(dialogs::kMsgForaLimites));
            QCOMPARE(foco(), d->field(0));
            QCOMPARE(gEstado.gErroValidacao, int16_t(-1));
        } else {
            QCOMPARE(mensagens(), 0);
            QVERIFY(foco() != d->field(0));
        }
        QVERIFY(harness->routerCalls.isEmpty());
    }

    // Prévio clicked from the empty field takes the stored value: the way to
    // Prévio does not check the empty field it fills.
    void previoClickedFromTheEmptyFieldTakesTheStoredValue()
    {
        gDadosProjeto[70] = "60";
        test::aparenciaPadrao();  // the dialog at the size the user meets, Prévio clear of the buttons
        InputDialog* d = abre(casos()[0]);  // frmDistManc, limits 26 .. 10000
        QVERIFY(d);
        QCOMPARE(foco(), d->field(0));
        test::clica(d->previousButton());
        QCOMPARE(mensagens(), 0);
        QCOMPARE(harness->routerCalls.size(), 1);
        QCOMPARE(gDadosAjuste.gDistMancais, 60.0f);
    }
};

ZARV_WINDOW_TEST(AssistantAndEmptyField, AssistantAndEmptyFieldTest);

#include "tst_AssistantAndEmptyField.moc"
