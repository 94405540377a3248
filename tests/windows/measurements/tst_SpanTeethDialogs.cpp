// frmKdentes and frmWk as a user meets them: the title and limits by module,
// the assistant, a value outside the limits, the rounding of a typed k, and
// the search of k of a member's span in the conjugate diameters.
#include <QLabel>
#include <QPushButton>
#include <QtTest/QtTest>

#include "core/measurements/SpanTeethBoxes.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"
#include "support/SpurPair.h"
#include "windows/WindowTestRegistry.h"
#include "windows/DialogTestSupport.h"
#include "windows/workflow/InputDialog.h"

using namespace zarv;
using namespace zarv::ui;

namespace {
// With ZARV_SCREENSHOT_DIALOGS set, the window as shown goes to that prefix.
void retrata(InputDialog* d, const char* nome)
{
    if (qEnvironmentVariableIsSet("ZARV_SCREENSHOT_DIALOGS"))
        d->window()->grab().save(qEnvironmentVariable("ZARV_SCREENSHOT_DIALOGS") + nome + ".png");
}
} // namespace

class SpanTeethDialogsTest : public test::DialogTestCase {
    Q_OBJECT
    void prepare() override { test::spurPair(); }

private slots:
    // The q of option 2: title, limits, the assistant's k, a refusal, and a
    // typed 4.5 stored as 4.
    void kdentesAssistantRefusalAndRounding()
    {
        gModulo = "DimW";
        gOpcoes.gOpcaoDimW = 2;
        gEstado.gRodaKdentes = 2;
        InputDialog* d = test::showDialog("frmKdentes");
        QCOMPARE(d->titleLabel()->text(), QString::fromUtf8(dialogs::kTituloQdentes));
        QCOMPARE(d->limitText(0), QString("2"));
        QCOMPARE(d->limitText(1), QString("4"));
        QCOMPARE(d->focusWidget(), d->field(0));
        d->suggestionButton()->click();
        QCOMPARE(d->fieldText(0), QString("3"));  // z = 20, x = 0, 20°
        retrata(d, "frmKdentes");
        QCOMPARE(d->focusWidget(), d->okButton());
        QCOMPARE(d->defaultButton(), d->okButton());
        d->clearButton()->click();
        QCOMPARE(d->defaultButton(), d->suggestionButton());
        test::typeInto(d, 0, "9");
        d->okButton()->click();
        QCOMPARE(int(env->messages->shown.size()), 1);
        QCOMPARE(QString::fromStdString(env->messages->shown[0].text),
                 QString::fromUtf8("O valor está fora dos limites permitidos"));
        QVERIFY(d->fieldText(0).isEmpty());
        QVERIFY(harness->routerCalls.isEmpty());
        QCOMPARE(gGeo.gKDimW, int16_t(0));
        d->setFieldText(0, "3.5");
        d->okButton()->click();
        QCOMPARE(gGeo.gKDimW, int16_t(4));
        QCOMPARE(gDadosProjeto[144], std::string("4"));
        QCOMPARE(test::dataBoxLabel("frmW", 6), QString("4"));
        QVERIFY(test::dataBoxButtonEnabled("frmW", "cmdWAltera", 6));
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaW 10"});
    }

    // The thickness module: the coefficients of the limits are shown.
    void wkThicknessModuleShowsTheCoefficients()
    {
        gModulo = "Espes";
        gGeo.gKMedido = 3;
        InputDialog* d = test::showDialog("frmWk");
        QCOMPARE(d->label("FatXMin", 0)->text(), QString("-.500"));
        QCOMPARE(d->label("FatXMin", 1)->text(), QString("+3.000"));
        QVERIFY(d->label("Label1")->isVisibleTo(d));
        retrata(d, "frmWk");
        const auto f = dialogs::fFaixaWk();
        QCOMPARE(d->limitText(0), QString::number(f.inferior, 'f', 3));
        QCOMPARE(d->limitText(1), QString::number(f.superior, 'f', 3));
    }

    // "dce": a span that fits stores the member's span, k and thickness; one
    // that no whole k explains is refused with its message, nothing stored.
    void wkConjugateDiametersSearch()
    {
        gModulo = "dce";
        gEstado.gEtapaShaving = 1;
        gGeo.gDeslocLimite = 1.5f;
        InputDialog* d = test::showDialog("frmWk");
        QCOMPARE(d->titleLabel()->text(), QString::fromUtf8("Dimensão sobre k dentes consecutivos da roda:"));
        QVERIFY(!d->label("Label1")->isVisibleTo(d));
        const auto f = dialogs::fFaixaWk();
        // Just above the thickest tooth over the fewest teeth: a gap before the next k.
        const double lacuna = std::ceil((f.inferior + (f.snMax - f.snMin) * std::cos(test::radians(20)) + 0.3) * 10) / 10;
        test::typeInto(d, 0, QByteArray::number(lacuna, 'f', 1).constData());
        d->okButton()->click();
        QCOMPARE(int(env->messages->shown.size()), 1);
        QCOMPARE(QString::fromStdString(env->messages->shown[0].text), QString::fromUtf8(dialogs::kMsgSemKInteiro));
        QVERIFY(d->fieldText(0).isEmpty());
        QCOMPARE(d->focusWidget(), d->field(0));
        QVERIFY(harness->routerCalls.isEmpty());
        QCOMPARE(gGeo.gWk1, 0.0f);
        QCOMPARE(gDadosProjeto[201], std::string());

        const QByteArray w = QByteArray::number(f.inferior + 0.1, 'f', 2);
        test::typeInto(d, 0, w.constData());
        d->okButton()->click();
        QCOMPARE(int(env->messages->shown.size()), 1);
        QCOMPARE(gGeo.gZ1AGM, f.kMin);
        QCOMPARE(test::dataBoxLabel("frmDCE", 7), QString::number(w.toDouble(), 'f', 3));
        QCOMPARE(test::dataBoxLabel("frmDCE", 8), QString::number(f.kMin));
        QCOMPARE(gDadosProjeto[297], std::to_string(f.kMin));
        QCOMPARE(gDadosProjeto[169], dialogs::slotText(gGeo.gEspessura1));
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaDC 7"});
    }
};

ZARV_WINDOW_TEST(SpanTeethDialogs, SpanTeethDialogsTest);

#include "tst_SpanTeethDialogs.moc"
