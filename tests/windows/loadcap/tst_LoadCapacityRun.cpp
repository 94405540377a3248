// The required life and the run of the load capacity: the life's limits,
// the extent of the diagrams, the assistant, the machining-time use, and the
// module worked through from the contact width (step 17) to the end of its
// calculation and torque sweep over the real routers, data box, progress
// window and result selector. The steps before 17 belong to the dialogs of
// the configuration, spectrum, material and pair inputs, which are not on
// this branch: their values are set as their OK leaves them (the spectrum
// through its reduction sEspectroCarga).
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest/QtTest>

#include "core/loadcap/NiveisCarga.h"
#include "core/loadcap/ParExemplo.h"
#include "core/platform/Progress.h"
#include "core/platform/WindowService.h"
#include "core/state/ProgramState.h"
#include "core/workflow/NavigationHost.h"
#include "core/workflow/Routers.h"
#include "support/Recording.h"
#include "windows/WindowTestRegistry.h"
#include "windows/app/FrmBarraProgressao.h"
#include "windows/DialogTestSupport.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/framework/QtWindowService.h"
#include "windows/workflow/QtNavigationHost.h"
#include "windows/WindowWalk.h"

using namespace zarv;
using namespace zarv::ui;

namespace {

// The Qt progress window, with a count of what the sweep asked of it.
class ContaProgresso : public platform::ProgressService {
public:
    // Each call is counted here and then forwarded to the real Qt progress service, so the window
    // still appears while the test keeps its figures.
    std::shared_ptr<platform::ProgressService> qt = makeQtProgress();
    int inicios = 0, valores = 0, fins = 0;
    bool janelaVisivel = false;
    void start(double mn, double mx) override
    {
        ++inicios;
        qt->start(mn, mx);
    }
    void value(double v) override
    {
        ++valores;
        // The window is looked up on each value and may be missing, hence the null check. Once it
        // has been seen visible the flag stays true, so it can still be checked after the window
        // has closed.
        Window* w = WindowRegistry::instance().find("frmBarraProgressao");
        janelaVisivel = janelaVisivel || (w && w->isVisible());
        qt->value(v);
    }
    void end() override
    {
        ++fins;
        qt->end();
    }
};


// Returns null when no window of that name is open, so callers verify the result before using it.
// The cast is unchecked: pass only names of windows that are InputDialogs.
InputDialog* dialogo(const char* nome)
{
    auto* d = static_cast<InputDialog*>(test::janela(nome));
    if (d)
        test::ativaJanela(d);
    return d;
}

} // namespace

class VidaTest : public test::DialogTestCase {
    Q_OBJECT
    void prepare() override { gModulo = "ccc"; }

private slots:
    void limitsExtentAndAssistant()
    {
        // Both values must be in place before the dialog is shown, because the limits and the copy
        // into gSegFlexao1Ant are checked right after it opens.
        gEntCap.gRotacaoMedia = 0.1f;
        gResCap.gSegFlexao1 = 1.7f;
        InputDialog* d = test::showDialog("frmVida");
        QCOMPARE(d->limitText(0), QString("500"));
        QCOMPARE(d->limitText(1), QString("999999"));
        QCOMPARE(d->ctl<QScrollBar>("hscExtensao")->value(), 4);
        QCOMPARE(d->label("lblExtensao")->text(), QString("4"));
        QCOMPARE(gResCap.gSegFlexao1Ant, 1.7f);  // the last results become the comparison values
        QTest::keyClicks(d->field(0), "0");
        QVERIFY(d->fieldText().isEmpty());  // no life of 0
        d->suggestionButton()->click();
        QVERIFY(d->frame("fraAssistente")->isVisible());
        QCOMPARE(d->defaultButton(), d->button("cmdHorasOk"));
        d->button("cmdHorasOk")->click();
        QCOMPARE(d->fieldText(), QString("6240"));
        // After these changes the field must be empty, so a total from the earlier selection
        // cannot be accepted by mistake. Only cmdHorasOk fills it again.
        d->list("lstAnos")->setCurrentRow(5);
        d->list("lstHoras")->setCurrentRow(5);
        d->option("optDiasUteis", 1)->click();
        QVERIFY(d->fieldText().isEmpty());
        d->button("cmdHorasOk")->click();
        QCOMPARE(d->fieldText(), QString("87360"));
        test::typeInto(d, 0, "");
        // setText bypasses the key handling, so 499, one below the lower limit of 500, reaches the
        // check made on OK. That check must give exactly one message and leave the required life
        // at 0.
        static_cast<QLineEdit*>(d->field(0))->setText("499");
        d->okButton()->click();
        QCOMPARE(env->messages->shown.size(), std::size_t(1));
        QCOMPARE(gEntCap.gVidaRequerida, 0);
    }

    void machiningTimeUse()
    {
        // Replaces the module set by prepare() before the dialog opens, since title, unit and the
        // hidden extent scroll bar depend on it.
        gModulo = "Tempo";
        gDadosTempo.gOperacaoTempo = 2;
        gDadosTempo.gDirecaoMesa = 1;
        InputDialog* d = test::showDialog("frmVida");
        QCOMPARE(d->windowTitle(), QString::fromUtf8(" Operação"));
        QCOMPARE(d->unitLabel()->text(), QString("minutos"));
        QVERIFY(!d->ctl<QScrollBar>("hscExtensao")->isVisible());
        test::typeInto(d, 0, "12.5");
        d->okButton()->click();
        // One input shows up in two formats: the field is rewritten with three decimals, while the
        // data box and the project data entry hold the short form 12.5.
        QCOMPARE(d->fieldText(), QString("12.500"));
        QCOMPARE(gDadosTempo.gVidaFerramenta, 12.5f);
        QCOMPARE(test::dataBoxLabel("frmTempo", 10), QString("12.5"));
        QVERIFY(test::dataBoxButtonEnabled("frmTempo", "cmdTempoAltera", 8));
        QCOMPARE(gDadosProjeto[177], std::string("12.5"));
    }
};

class LoadCapacityRunTest : public QObject {
    Q_OBJECT
    std::shared_ptr<platform::WindowService> oldWindows_;
    std::shared_ptr<workflow::NavigationHost> oldHost_;
    std::shared_ptr<platform::ProgressService> oldProgress_;
    // Shared with the installed service, so the counts can be read once the run is over.
    std::shared_ptr<ContaProgresso> progresso_;
    std::unique_ptr<test::TestEnvironment> env_;

private slots:
    void init()
    {
        env_ = std::make_unique<test::TestEnvironment>();
        // Each install call returns the service it replaces, which is kept so that cleanup() can
        // put it back.
        oldWindows_ = platform::installWindows(makeQtWindowService());
        oldHost_ = workflow::installNavigationHost(makeQtNavigationHost());
        progresso_ = std::make_shared<ContaProgresso>();
        oldProgress_ = platform::installProgress(progresso_);
    }
    void cleanup()
    {
        WindowRegistry::instance().unloadAll();
        // Deferred deletions normally wait for the event loop. Sending them here destroys the
        // unloaded windows while the services and the environment still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::installProgress(oldProgress_);
        workflow::installNavigationHost(oldHost_);
        platform::installWindows(oldWindows_);
        // Goes last, since init() created the environment before it swapped any service.
        env_.reset();
    }

    void fromTheContactWidthToTheResults()
    {
        // Steps 0 to 16 as their dialogs leave them.
        test::montaParComGeometria();
        gEntCap.gRotacaoMedia = 1450;
        gGeo.gDiamPrimitivo1 = gGeo.gDiamRef1;  // working pitch diameter (x1 + x2 = 0)
        sEspectroCarga();
        gResCap.gTorqueLimFlexao1 = 12345;  // left by an earlier run
        WindowRegistry::instance().get("frmCCC");
        // Opens the dialog of step 17. From here on the test opens no input dialog itself: each OK
        // must bring up the next one, so a broken link in the navigation shows as a null dialog.
        workflow::sNavegaCCC(17);

        InputDialog* d = dialogo("frmLargCont");
        QVERIFY(d);
        d->suggestionButton()->click();
        // Read before OK is pressed, because that click moves the workflow on to the next dialog.
        const float largura = static_cast<float>(d->fieldValue());
        d->okButton()->click();
        QCOMPARE(gGeo.gLarguraDentado, largura);

        d = dialogo("frmLargura");
        QVERIFY(d);
        d->suggestionButton()->click();
        d->suggestionButton()->click();
        d->okButton()->click();

        d = dialogo("frmFatorAplic");
        QVERIFY(d);
        d->button("cmdFatorAplicPadrao")->click();
        d->okButton()->click();
        // The conditional keeps shown[0] from being read when no message was recorded, as the
        // description may be evaluated even if the check passes.
        QVERIFY2(env_->messages->shown.empty(), env_->messages->shown.empty() ? "" : env_->messages->shown[0].text.c_str());  // the line load is far above 50 N/mm

        // The names stand in the order in which the workflow opens the dialogs, so they cannot be
        // rearranged freely.
        for (const char* nome : {"frmArranjoFisico", "frmDiamEixo", "frmTemperatura", "frmViscosidade",
                                 "frmAcabFlancos"}) {
            d = dialogo(nome);
            QVERIFY2(d, nome);
            d->suggestionButton()->click();
            d->okButton()->click();
            // The workflow places frmDiamAro between frmDiamEixo and frmTemperatura. It is handled
            // apart because it takes two suggestions before OK.
            if (QString(nome) == "frmDiamEixo") {
                d = dialogo("frmDiamAro");
                QVERIFY(d);
                d->suggestionButton()->click();
                d->suggestionButton()->click();
                d->okButton()->click();
            }
        }
        d = dialogo("frmAcabRaiz");
        QVERIFY(d);
        d->suggestionButton()->click();
        d->suggestionButton()->click();
        d->okButton()->click();
        QVERIFY(env_->messages->shown.empty());

        d = dialogo("frmVida");
        QVERIFY(d);
        QTest::keyClicks(d->field(0), "20000");
        // This OK also runs the calculation and the sweep to their end before it returns, so the
        // results are checked below without waiting.
        d->okButton()->click();
        QVERIFY2(env_->messages->shown.empty(),
                 env_->messages->shown.empty() ? "" : env_->messages->shown[0].text.c_str());

        QCOMPARE(gEntCap.gVidaRequerida, 20000);
        // The cast is needed because QCOMPARE expects both sides to have the same type.
        QCOMPARE(gEntCap.gFatorExtensao, int16_t(168));
        QCOMPARE(progresso_->inicios, 1);
        QVERIFY(progresso_->valores > 10000);
        QCOMPARE(progresso_->fins, 1);
        QVERIFY(progresso_->janelaVisivel);
        // The progress window was visible during the sweep and must be gone afterwards.
        QCOMPARE(test::janela("frmBarraProgressao"), nullptr);
        QVERIFY(test::janela("frmSelecaoRes"));
        QVERIFY(test::janela("frmResultGeo"));
        // The marker value set before the run must have been overwritten, which shows that the
        // sweep stored a new torque limit.
        QVERIFY(gResCap.gTorqueLimFlexao1 != 12345.0f);
        QVERIFY(gResCap.gSegFlexao1 > 0);
        Window* box = test::janela("frmCCC");
        // The row number is passed as the failure text, so an empty row can be identified.
        for (int r = 27; r <= 40; ++r)
            QVERIFY2(!test::textoVisto(box->label("lblCxDados", r)).isEmpty(), qPrintable(QString::number(r)));
        QCOMPARE(test::textoVisto(box->label("lblCxDados", 40)), QString("20000"));
        // Buttons 17 to 27 are eleven, as many as the dialogs confirmed above from frmLargCont to
        // frmVida.
        for (int b = 17; b <= 27; ++b)
            QVERIFY(box->control("cmdCCCAltera", b)->isEnabled());
    }
};

ZARV_WINDOW_TEST(Vida, VidaTest);
// Both classes use Q_OBJECT inside a .cpp, so the .moc include below has to stay for their
// meta-object code.
ZARV_WINDOW_TEST(LoadCapacityRun, LoadCapacityRunTest);
#include "tst_LoadCapacityRun.moc"
