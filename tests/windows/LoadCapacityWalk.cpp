#include "windows/LoadCapacityWalk.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QtTest>

#include "core/app/SetupFiles.h"
#include "core/loadcap/SetupCCC.h"
#include "core/platform/WindowService.h"
#include "core/state/ProgramState.h"
#include "core/workflow/NavigationHost.h"
#include "core/workflow/Routers.h"
#include "windows/dialogs/InputDialog.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/platform/QtWindowService.h"
#include "windows/workflow/QtNavigationHost.h"

namespace zarv::test::ccc {

using ui::InputDialog;
using ui::Window;
using ui::WindowRegistry;

QString rotulo(int i) { return janela("frmCCC")->label("lblCxDados", i)->text(); }
bool botao(int i) { return janela("frmCCC")->control("cmdCCCAltera", i)->isEnabled(); }

void iniciaModulo()
{
    gModulo = "ccc";
    app::sLeArquivoSetup(app::ArraySetup::Setup, "ArqSetup.txt");
    WindowRegistry::instance().get("frmCCC");
    workflow::sNavegaCCC(0);
}

void preenche(const char* nome, int linha, const char* texto)
{
    QLineEdit* c = janela("frmccc4")->textBox(nome, linha);
    c->setFocus();
    QTest::keyClicks(c, texto);
    QTest::keyClick(c, Qt::Key_Tab);
}

namespace {

// The assistant of both wheels, then OK.
void assistentesEOk(const char* nome)
{
    InputDialog* d = dialogo(nome);
    QVERIFY2(d, nome);
    d->field(0)->setFocus();
    QTest::mouseClick(d->suggestionButton(), Qt::LeftButton);
    QTest::mouseClick(d->suggestionButton(), Qt::LeftButton);  // the focus went on to the driven wheel
    QVERIFY2(!d->fieldText(1).isEmpty(), nome);
    QTest::mouseClick(d->okButton(), Qt::LeftButton);
}

} // namespace

void ateRelacao(const Valores& v)
{
    loadcap::ConfigCCC c = loadcap::kPadraoCCC;
    c.sistema = v.cremalheira ? 1 : 0;
    QVERIFY(loadcap::sGravaSetupCCC(c));
    iniciaModulo();
    janela("frmccc0")->button("cmdsetupok")->click();
    ativa("frmccc2");
}

void ateEspectro(const Valores& v)
{
    ateRelacao(v);
    InputDialog* d = dialogo("frmccc2");
    d->button("cmdccc2rodamenor")->click();
    digita(d, 0, "2");
    QTest::mouseClick(d->okButton(), Qt::LeftButton);
    ativa("frmccc4");
}

void ateMateriais(const Valores& v)
{
    ateEspectro(v);
    preenche("txtccc4R", 0, "1450");
    preenche("txtccc4N", 0, "10");
    preenche("txtccc4U", 0, "100");
    QCoreApplication::processEvents();
    InputDialog* d = dialogo("frmccc4");
    QVERIFY(d->okButton()->isEnabled());
    QTest::mouseClick(d->okButton(), Qt::LeftButton);
    ativa("frmccc3");
}

void ateDureza(const Valores& v)
{
    ateMateriais(v);
    InputDialog* d = dialogo("frmccc3");
    d->option("optmat1", v.material1)->setChecked(true);
    d->option("optmat2", v.material2)->setChecked(true);
    d->option("optQM1", v.grau1)->setChecked(true);
    d->option("optQM2", v.grau2)->setChecked(true);
    QTest::mouseClick(d->okButton(), Qt::LeftButton);
    ativa("frmccc6");
}

void ateFlexao(const Valores& v)
{
    ateDureza(v);
    assistentesEOk("frmccc6");
    ativa("frmccc7");
}

void ateContato(const Valores& v)
{
    ateFlexao(v);
    assistentesEOk("frmccc7");
    ativa("frmccc8");
}

void ateAnguloPressao(const Valores& v)
{
    ateContato(v);
    assistentesEOk("frmccc8");
    ativa("frmAngPressao");
}

void ateEtapa(int etapa, const Valores& v)
{
    switch (etapa) {
    case 1: ateRelacao(v); break;
    case 2: ateEspectro(v); break;
    case 3: ateMateriais(v); break;
    case 4: ateDureza(v); break;
    case 5: ateFlexao(v); break;
    case 6: ateContato(v); break;
    case 7: ateAnguloPressao(v); break;
    default: QFAIL("the walk reaches steps 1 to 7");
    }
}

} // namespace zarv::test::ccc
