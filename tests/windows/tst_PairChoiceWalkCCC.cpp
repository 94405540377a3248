// The load-capacity module from its configuration to the application factor
// over the real window registry, routers and data box: ratio, load spectrum,
// materials, pressure angle, module and helix through their windows, then
// the centre distance, the numbers of teeth and the profile shift as a user
// takes their suggestions; the OK of the profile shift shows step 13.
//
// The hardness and limit-stress steps (4 to 6) have no windows on this
// branch: their outputs (sigma Flim, sigma Hlim, ZE^2) are set by hand where
// the router would show them.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QtTest>

#include "core/loadcap/SetupCCC.h"
#include "core/app/SetupFiles.h"
#include "core/numeric/NumberText.h"
#include "core/platform/WindowService.h"
#include "core/state/ProgramState.h"
#include "core/workflow/NavigationHost.h"
#include "core/workflow/Routers.h"
#include "support/Recording.h"
#include "windows/WindowTestRegistry.h"
#include "windows/dialogs/InputDialog.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/platform/QtWindowService.h"
#include "windows/workflow/QtNavigationHost.h"

using namespace zarv;
using namespace zarv::ui;

namespace {

Window* janela(const char* nome) { return WindowRegistry::instance().find(nome); }
QString rotulo(int i) { return janela("frmCCC")->label("lblCxDados", i)->text(); }
InputDialog* dialogo(const char* nome) { return static_cast<InputDialog*>(janela(nome)); }

bool ativa(const char* nome)
{
    Window* w = janela(nome);
    if (!w)
        return false;
    QApplication::setActiveWindow(w->window());
    return QTest::qWaitForWindowActive(w->window(), 1000);
}

void preenche(Window* w, const char* nome, int linha, const char* texto)
{
    QLineEdit* c = w->textBox(nome, linha);
    c->setFocus();
    QTest::keyClicks(c, texto);
    QTest::keyClick(c, Qt::Key_Tab);
}

} // namespace

class PairChoiceWalkCCCTest : public QObject {
    Q_OBJECT
    std::shared_ptr<platform::WindowService> oldWindows_;
    std::shared_ptr<workflow::NavigationHost> oldHost_;
    std::unique_ptr<test::TestEnvironment> env_;

private slots:
    void init()
    {
        env_ = std::make_unique<test::TestEnvironment>();
        oldWindows_ = platform::installWindows(makeQtWindowService());
        oldHost_ = workflow::installNavigationHost(makeQtNavigationHost());
    }
    void cleanup()
    {
        WindowRegistry::instance().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        workflow::installNavigationHost(oldHost_);
        platform::installWindows(oldWindows_);
        env_.reset();
    }

    void fromConfigurationToApplicationFactor()
    {
        QVERIFY(loadcap::sGravaSetupCCC(loadcap::kPadraoCCC));
        gModulo = "ccc";
        app::sLeArquivoSetup(app::ArraySetup::Setup, "ArqSetup.txt");
        WindowRegistry::instance().get("frmCCC");
        workflow::sNavegaCCC(0);
        janela("frmccc0")->button("cmdsetupok")->click();

        // Ratio 4, driving wheel smaller.
        QVERIFY(ativa("frmccc2"));
        InputDialog* d = dialogo("frmccc2");
        d->button("cmdccc2rodamenor")->click();
        d->field(0)->setFocus();
        QTest::keyClicks(d->field(0), "4");
        QTest::mouseClick(d->okButton(), Qt::LeftButton);

        // One load level: 10 kW at 1450 rpm all the time.
        QVERIFY(ativa("frmccc4"));
        Window* e = janela("frmccc4");
        preenche(e, "txtccc4R", 0, "1450");
        preenche(e, "txtccc4N", 0, "10");
        preenche(e, "txtccc4U", 0, "100");
        QCoreApplication::processEvents();
        QTest::mouseClick(dialogo("frmccc4")->okButton(), Qt::LeftButton);
        QVERIFY(gEntCap.gParcelaTempo > 0);

        // Materials as proposed.
        QVERIFY(ativa("frmccc3"));
        QTest::mouseClick(dialogo("frmccc3")->okButton(), Qt::LeftButton);

        // Steps 4 to 6 are not built here: what they write, by hand.
        gEntCap.gSigmaFlim1 = 430;
        gEntCap.gSigmaFlim2 = 400;
        gEntCap.gSigmaHlim1 = 1500;
        gEntCap.gSigmaHlim2 = 1400;
        gResCap.gZE2 = 36024;
        workflow::sNavegaCCC(7);

        // Pressure angle, module and helix angle by their suggestions and typed values.
        QVERIFY(ativa("frmAngPressao"));
        d = dialogo("frmAngPressao");
        d->suggestionButton()->click();
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
        QVERIFY(ativa("frmmodnorm"));
        d = dialogo("frmmodnorm");
        d->field(0)->setFocus();
        QTest::keyClicks(d->field(0), "3");
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
        QCOMPARE(gGeo.gModuloNormal, 3.0f);
        QVERIFY(ativa("frmAngHelice"));
        d = dialogo("frmAngHelice");
        d->suggestionButton()->click();
        QTest::mouseClick(d->okButton(), Qt::LeftButton);

        // Step 10: the suggested distance and quality.
        QVERIFY(ativa("frmDistCent"));
        d = dialogo("frmDistCent");
        QVERIFY(d->label("lblAviso")->isHidden());
        d->suggestionButton()->click();
        const QString distancia = d->fieldText(0);
        QVERIFY(!distancia.isEmpty());
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
        QVERIFY(env_->messages->shown.empty());
        QVERIFY(rotulo(14).startsWith(distancia.trimmed() + " / Q"));

        // Step 11: the default option.
        QVERIFY(ativa("frmNumDentes"));
        d = dialogo("frmNumDentes");
        QVERIFY(d->okButton()->isEnabled());
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
        QVERIFY(gGeo.gNumDentes1 >= 4);
        QCOMPARE(rotulo(15), QString::number(static_cast<int>(gGeo.gNumDentes1)));

        // Step 12: the suggested split; its OK shows step 13.
        QVERIFY(ativa("frmDeslocPerf"));
        d = dialogo("frmDeslocPerf");
        d->suggestionButton()->click();
        QVERIFY(env_->messages->shown.empty());
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
        QVERIFY(env_->messages->shown.empty());
        QCOMPARE(rotulo(17), QString::fromStdString(num::formatMask(gGeo.gDesloc1, "0.000")));
        QVERIFY(janela("frmCCC")->control("cmdCCCAltera", 12)->isEnabled());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!janela("frmDeslocPerf"));
        QVERIFY(janela("frmFatorKa"));
        QVERIFY(janela("frmFatorKa")->isVisible());
    }
};

ZARV_WINDOW_TEST(PairChoiceWalkCCC, PairChoiceWalkCCCTest);

#include "tst_PairChoiceWalkCCC.moc"
