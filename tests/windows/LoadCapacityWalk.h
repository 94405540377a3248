#pragma once
// The load-capacity module ("ccc") worked through its windows as a user
// does, over the real window registry, routers and data box: the module
// start (setup file, data box, step 0) and one function per step that
// confirms the step with typical values (steel, a spectrum of one level, the
// assistants' hardness and stresses) and waits until the next step's window
// is active. A test extends the walk by calling the functions in order:
//
//     test::RealWindows ambiente;              // scripted messages, Qt services
//     test::ccc::ateEtapa(7);                   // frmAngPressao is active
//
// The functions use QVERIFY: a test checks QTest::currentTestFailed() (or
// the window it expects) after a step that may fail.
#include <QString>
#include <memory>

#include "support/Recording.h"
#include "windows/WindowWalk.h"

namespace zarv::ui {
class InputDialog;
class Window;
}

namespace zarv::test::ccc {

using test::ativa;
using test::dialogo;
using test::digita;
using test::janela;

// The data box's rows and step buttons.
QString rotulo(int i);
bool botao(int i);
// Types into a box of the load spectrum (frmccc4) and leaves it with Tab.
void preenche(const char* nome, int linha, const char* texto);

// The values of the walk.
struct Valores {
    bool cremalheira = false;          // pinion and rack (setup line 20)
    const char* rotacao = "1450";      // rpm of the one load level (at most 500 on the rack)
    int material1 = 8, material2 = 8;  // case-hardened steel
    int grau1 = 1, grau2 = 1;          // MQ
    bool iniciado = false;             // the module already started by its button: the system chosen in its configuration window
};

// Step 0: the module started by its toolbar button (the setup file read, the
// data box and step 0 shown, the project named "sem_nome.prj").
void iniciaModulo();
// Each function confirms the step shown and ends with the next one active.
// The walk writes the setup and starts the module unless v.iniciado (then
// it chooses the system in the configuration window shown).
void ateRelacao(const Valores& v = {});    // configuration confirmed: frmccc2
void ateEspectro(const Valores& v = {});   // ratio 2, driving wheel smaller ("Crem." on the rack): frmccc4
void ateMateriais(const Valores& v = {});  // v.rotacao, 10 kW, 100 %: frmccc3
void ateDureza(const Valores& v = {});     // the materials and grades: frmccc6
void ateFlexao(const Valores& v = {});     // hardness by the assistant: frmccc7
void ateContato(const Valores& v = {});    // sigma Flim by the assistant: frmccc8
void ateAnguloPressao(const Valores& v = {});  // sigma Hlim by the assistant: frmAngPressao
// Confirms the window of a step from 7 on as a user takes its suggestions
// (module 3, the suggested distance, quality, numbers of teeth and shift,
// widths, factors, lubrication and finish), ending with the window of the
// step the router shows next active. Step 27 is not confirmed here: calcula().
void confirmaEtapa(int etapa, const Valores& v = {});
// The walk from step 0 to the window of a step (1 to 27; on the rack 28 and 29
// stand for 10 and 11).
void ateEtapa(int etapa, const Valores& v = {});
// Step 27 confirmed with a life (hours): the calculation runs and the
// result selector opens.
void calcula(const char* vida = "20000");
// The ratio changed from the data box's step 1 (the driving wheel the
// smaller, u typed) and steps 2 to 6 confirmed again as the walk does: the
// pressure angle's window (step 7) active.
void refazRelacao(const char* u, const Valores& v = {});

} // namespace zarv::test::ccc
