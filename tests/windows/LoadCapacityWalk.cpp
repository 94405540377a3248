/*
 * Drives the load-capacity windows with clicks and key presses, so that a test can begin at the
 * step it is about. The functions for the early steps are nested: each calls the one before it and
 * then confirms one more window. From step 7 on the windows are confirmed from a table, one row
 * per step, and ateEtapa joins the two parts. A failed QVERIFY returns only from the function it
 * stands in, so callers ask QTest::currentTestFailed() before they touch the next window.
 */
#include "windows/LoadCapacityWalk.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QtTest>

#include <initializer_list>
#include <utility>

#include "core/app/Dispatcher.h"
#include "core/app/SetupFiles.h"
#include "core/loadcap/SetupCCC.h"
#include "core/platform/WindowService.h"
#include "core/state/ProgramState.h"
#include "core/workflow/NavigationHost.h"
#include "core/workflow/Routers.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/framework/QtWindowService.h"
#include "windows/workflow/QtNavigationHost.h"
#include "windows/WindowWalk.h"

namespace zarv::test::ccc {


QString rotulo(int i) { return test::textoVisto(janela("frmCCC")->label("lblCxDados", i)); }
bool botao(int i) { return janela("frmCCC")->control("cmdCCCAltera", i)->isEnabled(); }

// Writes no setup itself: a test that needs a certain system saves it first, as ateRelacao does.
void iniciaModulo()
{
    app::tbrToolbarButtonClick(9);  // the module's toolbar button
}

void preenche(const char* nome, int linha, const char* texto)
{
    QLineEdit* c = janela("frmccc4")->textBox(nome, linha);
    focaCampo(c, nome);
    // The text goes to whatever holds the focus, so nothing is typed once the focus check has
    // failed.
    if (QTest::currentTestFailed())
        return;
    digitaNoFoco(QString::fromUtf8(texto));
    tecla(Qt::Key_Tab);
}

namespace {

// The assistant of both wheels, then OK.
void assistentesEOk(const char* nome)
{
    ativa(nome);
    ui::InputDialog* d = dialogo(nome);
    QVERIFY2(d, nome);
    // The focus is set by hand for field 0 only. The second press of the suggestion relies on the
    // focus having moved by itself, which is why it is checked in between.
    focaCampo(d->field(0), nome);
    clica(d->suggestionButton());
    confereFoco(d->field(1), nome);  // the focus went on to the driven wheel
    clica(d->suggestionButton());
    // A value in field 1 shows that the second suggestion reached the driven wheel and did not go
    // to field 0 again.
    QVERIFY2(!d->fieldText(1).isEmpty(), nome);
    clica(d->okButton());
}

} // namespace

// Reaches the ratio window in one of two ways: with the system saved in the setup before the
// module starts, or, when v.iniciado is set, with the system clicked in the configuration window
// already open.
void ateRelacao(const Valores& v)
{
    if (!v.iniciado) {
        // Starts from a copy of the defaults, so sistema is the only setting that can differ: 1
        // for the rack, 0 for the gear pair. It has to be saved before iniciaModulo, because the
        // start reads the file.
        loadcap::ConfigCCC c = loadcap::kPadraoCCC;
        c.sistema = v.cremalheira ? 1 : 0;
        QVERIFY(loadcap::sGravaSetupCCC(c));
        iniciaModulo();
    }
    ativa("frmccc0");
    if (QTest::currentTestFailed()) return;
    if (v.iniciado)  // the system chosen in the configuration window
        clica(janela("frmccc0")->option("OptCrema", v.cremalheira ? 1 : 0));
    clica(janela("frmccc0")->button("cmdsetupok"));
    ativa("frmccc2");
}

namespace {

// Each step's window confirmed as the walk does, with the next one active.
void confirmaRelacao(const char* u, bool cremalheira)
{
    // On the rack u is not used; for a pair it is typed into field 0 after the driving wheel is
    // chosen as the smaller one.
    ui::InputDialog* d = dialogo("frmccc2");
    if (cremalheira) {
        // A rack's ratio follows from its speeds: "Crem." confirms the step.
        clica(d->button("cmdCrema"));
    } else {
        clica(d->button("cmdccc2rodamenor"));
        digita(d, 0, u);
        clica(d->okButton());
    }
    ativa("frmccc4");
}

void confirmaEspectro(const Valores& v)
{
    // One load level fills row 0 only: speed, power and a share of 100 percent. OK is then
    // expected to be enabled.
    preenche("txtccc4R", 0, v.rotacao);
    preenche("txtccc4N", 0, "10");
    preenche("txtccc4U", 0, "100");
    esvazia();
    ui::InputDialog* d = dialogo("frmccc4");
    QVERIFY(d->okButton()->isEnabled());
    clica(d->okButton());
    ativa("frmccc3");
}

void confirmaMateriais(const Valores& v)
{
    ui::InputDialog* d = dialogo("frmccc3");
    // Each pair is an option group and the index wanted in it. An option already checked is left
    // alone, so only real changes are clicked.
    for (auto [grupo, i] : {std::pair{"optmat1", v.material1}, std::pair{"optmat2", v.material2},
                            std::pair{"optQM1", v.grau1}, std::pair{"optQM2", v.grau2}})
        if (!d->option(grupo, i)->isChecked())
            clica(d->option(grupo, i));
    clica(d->okButton());
    ativa("frmccc6");
}

// Steps 2 to 6 (the load spectrum to the contact limit stress).
void confirmaEspectroAteContato(const Valores& v)
{
    confirmaEspectro(v);
    if (QTest::currentTestFailed()) return;
    confirmaMateriais(v);
    for (auto [nome, seguinte] : {std::pair{"frmccc6", "frmccc7"}, std::pair{"frmccc7", "frmccc8"},
                                  std::pair{"frmccc8", "frmAngPressao"}}) {
        // Standing at the top of the loop, this check covers confirmaMateriais on the first pass
        // and the previous window on the later ones.
        if (QTest::currentTestFailed()) return;
        assistentesEOk(nome);
        ativa(seguinte);
    }
}

} // namespace

void ateEspectro(const Valores& v)
{
    ateRelacao(v);
    if (QTest::currentTestFailed()) return;
    // The ratio 2 counts for a gear pair only; the rack branch ignores it.
    confirmaRelacao("2", v.cremalheira);
}

void ateMateriais(const Valores& v)
{
    ateEspectro(v);
    if (QTest::currentTestFailed()) return;
    confirmaEspectro(v);
}

void ateDureza(const Valores& v)
{
    ateMateriais(v);
    if (QTest::currentTestFailed()) return;
    confirmaMateriais(v);
}

void ateFlexao(const Valores& v)
{
    ateDureza(v);
    if (QTest::currentTestFailed()) return;
    assistentesEOk("frmccc6");
    ativa("frmccc7");
}

void ateContato(const Valores& v)
{
    ateFlexao(v);
    if (QTest::currentTestFailed()) return;
    assistentesEOk("frmccc7");
    ativa("frmccc8");
}

void ateAnguloPressao(const Valores& v)
{
    ateContato(v);
    if (QTest::currentTestFailed()) return;
    assistentesEOk("frmccc8");
    ativa("frmAngPressao");
}

void refazRelacao(const char* u, const Valores& v)
{
    clica(janela("frmCCC")->control("cmdCCCAltera", 1));
    esvazia();
    ativa("frmccc2");
    if (QTest::currentTestFailed()) return;
    // The pair's branch is taken whatever v.cremalheira says, since u has to be typed. From v only
    // the speed, materials and grades are used.
    confirmaRelacao(u, false);
    if (QTest::currentTestFailed()) return;
    confirmaEspectroAteContato(v);
}

namespace {

// How a user confirms the window of a step: the suggestion pressed as often
// as the window has wheels (the focus goes on to the driven wheel), a value
// typed where the window has no suggestion, a button pressed before OK.
struct Confirmacao {
    int etapa;
    const char* janela;
    // 0 where a value is typed instead, or where OK accepts what the window already shows.
    int sugestoes;          // presses of the suggestion from field 0
    const char* digitado;   // typed into field 0 instead (null: none)
    const char* botaoAntes; // pressed before OK (null: none)
    const char* escolha = nullptr;  // the assistant's own OK, after each suggestion
};

// Rows are found by their step number, not by position. Step 27 has no row on purpose:
// confirmaEtapa takes a missing next row to mean that frmVida follows.
constexpr Confirmacao kConfirmacoes[] = {
    {7, "frmAngPressao", 1, nullptr, nullptr},
    {8, "frmmodnorm", 0, "3", nullptr},
    {9, "frmAngHelice", 1, nullptr, nullptr},
    {10, "frmDistCent", 1, nullptr, nullptr},
    {11, "frmNumDentes", 0, nullptr, nullptr},
    {12, "frmDeslocPerf", 1, nullptr, nullptr},
    {13, "frmFatorKa", 2, nullptr, nullptr},
    {14, "frmRaiosCristas", 2, nullptr, nullptr},
    {15, "frmDiamPes", 2, nullptr, nullptr, "cmdPerf"},
    {16, "frmEspessuras", 2, nullptr, nullptr},
    {17, "frmLargCont", 1, nullptr, nullptr},
    {18, "frmLargura", 2, nullptr, nullptr},
    {19, "frmFatorAplic", 0, nullptr, "cmdFatorAplicPadrao"},
    {20, "frmArranjoFisico", 1, nullptr, nullptr},
    {21, "frmDiamEixo", 1, nullptr, nullptr},
    {22, "frmDiamAro", 2, nullptr, nullptr},
    {23, "frmTemperatura", 1, nullptr, nullptr},
    {24, "frmViscosidade", 1, nullptr, nullptr},
    {25, "frmAcabFlancos", 1, nullptr, nullptr},
    {26, "frmAcabRaiz", 2, nullptr, nullptr},
    {28, "frmQualidade", 0, nullptr, nullptr},  // the suggested grade has the focus
    {29, "frmZ", 0, "20", nullptr},  // the pinion's teeth: no suggestion
};

// Null when the step has no row, which is the case for steps below 7 and for 27.
const Confirmacao* confirmacao(int etapa)
{
    for (const Confirmacao& c : kConfirmacoes)
        if (c.etapa == etapa)
            return &c;
    return nullptr;
}

// The step the router shows after a step: on the rack the quality and the
// number of teeth (28, 29) stand between the helix angle and the profile shift.
int seguinte(int etapa, bool cremalheira)
{
    // Only the branch at 9 needs the flag: a pair goes 9, 10, 11, 12 and the rack 9, 28, 29, 12.
    // Both then run on to 27.
    if (cremalheira && etapa == 9) return 28;
    if (etapa == 28) return 29;
    if (etapa == 29) return 12;
    return etapa + 1;
}

} // namespace

// Confirms one window and checks both sides of the handover: this window has gone and the one
// given by seguinte is visible and active.
void confirmaEtapa(int etapa, const Valores& v)
{
    const Confirmacao* c = confirmacao(etapa);
    QVERIFY2(c, qPrintable(QString("no confirmation for step %1").arg(etapa)));
    ativa(c->janela);
    if (QTest::currentTestFailed()) return;
    ui::InputDialog* d = dialogo(c->janela);
    if (c->digitado)
        digita(d, 0, c->digitado);
    // The first suggestion is meant for field 0, so the focus is put there; later presses follow
    // the focus as the window moves it.
    if (c->sugestoes > 0) {
        QVERIFY2(d->field(0), c->janela);
        focaCampo(d->field(0), c->janela);
    }
    QVERIFY2(c->sugestoes == 0 || d->suggestionButton(), c->janela);
    for (int k = 0; k < c->sugestoes && !QTest::currentTestFailed(); ++k) {
        clica(d->suggestionButton());
        // For frmDiamPes this gives suggestion, cmdPerf, suggestion, cmdPerf: each wheel's choice
        // is confirmed before the next is asked for.
        if (c->escolha)
            clica(d->button(c->escolha));
    }
    if (c->botaoAntes)
        clica(d->button(c->botaoAntes));
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(d->okButton()->isEnabled(), c->janela);
    clica(d->okButton());
    esvazia();
    // A closed window may be missing altogether or still exist hidden; both count as closed.
    QVERIFY2(!janela(c->janela) || !janela(c->janela)->isVisible(), qPrintable(QString(c->janela) + " stays open"));
    const Confirmacao* proxima = confirmacao(seguinte(etapa, v.cremalheira));
    // After step 26 the next number is 27, which has no row, so the window expected is frmVida.
    const char* nome = proxima ? proxima->janela : "frmVida";
    QVERIFY2(janela(nome) && janela(nome)->isVisible(),
             qPrintable(QString("%1 does not hand on to %2").arg(c->janela, nome)));
    ativa(nome);
}

void ateEtapa(int etapa, const Valores& v)
{
    // Steps from 7 up share case 7, which brings the walk to frmAngPressao; 0 and negative numbers
    // fall to the default and fail.
    switch (etapa < 7 ? etapa : 7) {
    case 1: ateRelacao(v); break;
    case 2: ateEspectro(v); break;
    case 3: ateMateriais(v); break;
    case 4: ateDureza(v); break;
    case 5: ateFlexao(v); break;
    case 6: ateContato(v); break;
    case 7: ateAnguloPressao(v); break;
    default: QFAIL("the walk reaches steps 1 to 29");
    }
    // Confirms steps until e is the one asked for, which stays open. For step 10 of a pair it
    // confirms 7, 8 and 9. A step that is not on the system's path, such as 10 on the rack, is
    // never met: the walk gets to 27, where confirmaEtapa fails for want of a row and the loop
    // ends.
    for (int e = 7; etapa > 7 && e != etapa && !QTest::currentTestFailed();) {
        confirmaEtapa(e, v);
        e = seguinte(e, v.cremalheira);
        QVERIFY2(e <= 29, "the walk passed its step");
    }
}

// Expects the walk to have reached step 27. It waits for no window after OK, so the test itself
// checks what the calculation shows.
void calcula(const char* vida)
{
    ativa("frmVida");
    ui::InputDialog* d = dialogo("frmVida");
    digita(d, 0, vida);
    if (QTest::currentTestFailed())
        return;
    clica(d->okButton());
    esvazia();
}

} // namespace zarv::test::ccc
