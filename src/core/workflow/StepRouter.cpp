/*
 * Shows the windows of one step by walking a router's table. For a row that fits the step,
 * runRouter asks conditionValue about the program-wide options, lets setSelector write into the
 * program-wide state and then has the window service show the window. That state is the only link
 * to the window, so the selector must be in place before the show call. fPassoServico returns its
 * changes as data, which runRouter applies once the window is up.
 */
#include "core/workflow/StepRouter.h"

#include "core/platform/WindowService.h"
#include "core/state/ProgramState.h"
#include "core/workflow/NavigationHost.h"
#include "core/workflow/Routers.h"
#include "core/workflow/WindowUnloading.h"

namespace zarv::workflow {

namespace {

// A plain flag without a lock: it stops a nested call on the same thread and is no guard between
// threads.
bool gYielding = false;

// Groups of a stepped variator by its type: "1x2", "1x3" one; "2x2", "2x3",
// "3x2", "3x3" two; the others three.
int16_t variatorGroups(uint8_t type)
{
    // The type codes do not run in blocks: 4 and 6 give two groups, while 5 between them falls to
    // the default and gives three.
    switch (type) {
    case 0:
    case 1: return 1;
    case 2:
    case 3:
    case 4:
    case 6: return 2;
    default: return 3;
    }
}

} // namespace

void setSelector(Selector selector, int16_t value)
{
    // Selectors held in a byte keep the low eight bits only: 256 would become 0 and -1 would
    // become 255. The int16_t selectors take value unchanged.
    const auto byte = static_cast<uint8_t>(value);
    switch (selector) {
    case Selector::None: break;
    case Selector::EspessurasLayout: gEstado.gEspessurasLayout = value; break;
    case Selector::EditaMembro2: gEstado.gEditaMembro2 = value; break;
    case Selector::EtapaShaving: gEstado.gEtapaShaving = byte; break;
    case Selector::EtapaLargCont: gEstado.gEtapaLargCont = byte; break;
    case Selector::VariadorModulo: gDadosJogo.gVariadorModulo = byte; break;
    case Selector::VariadorAngPressao: gDadosJogo.gVariadorAngPressao = byte; break;
    case Selector::VariadorAngHelice: gDadosJogo.gVariadorAngHelice = byte; break;
    case Selector::VariadorDistC: gDadosJogo.gVariadorDistC = byte; break;
    case Selector::RodaMaxMin: gEstado.gRodaMaxMin = byte; break;
    case Selector::ModoDiamCab: gEstado.gModoDiamCab = byte; break;
    case Selector::RodaKdentes: gEstado.gRodaKdentes = byte; break;
    case Selector::RodaEsferas: gEstado.gRodaEsferas = byte; break;
    case Selector::EtapaAvanco: gDadosTempo.gEtapaAvanco = byte; break;
    case Selector::ModoAvancoS: gDadosTempo.gModoAvancoS = value; break;
    case Selector::ModoKdentes: gEstado.gModoKdentes = value; break;
    }
}

int16_t conditionValue(Condition condition)
{
    switch (condition) {
    case Condition::Always: return 0;
    case Condition::FuncaoPar: return gOpcoes.gFuncaoPar;
    case Condition::FuncaoRoda: return gOpcoes.gFuncaoRoda;
    case Condition::FuncaoShaving: return gOpcoes.gFuncaoShaving;
    case Condition::RackDimM: return gOpcoes.gOpcaoDimM == 4 ? 1 : 0;
    case Condition::VariatorGroups: return variatorGroups(gDadosJogo.gTipoVariador);
    }
    return 0;
}

bool routerYielding() { return gYielding; }

void runRouter(const RouterSpec& router, double step)
{
    // A second click while a router lets the message loop run would start a
    // router inside the first one: it is not taken.
    if (gYielding)
        return;
    sDescarregaJanelas();
    gEstado.gCalculoAberto = -1;
    // The loop goes on after a match, so one step can set several selectors or show several
    // windows, in table order.
    for (const Route& r : router.routes) {
        if (static_cast<double>(r.step) != step)
            continue;
        if (r.condition != Condition::Always && conditionValue(r.condition) != r.conditionValue)
            continue;
        setSelector(r.selector, r.selectorValue);
        if (r.window)
            platform::windows().show(r.window);
        if (r.after == AfterShow::ServiceStep)
            applyEdits(fPassoServico());
    }
    if (router.yields) {
        // The destructor clears the flag even if event processing throws; a flag left set would
        // make every later runRouter call return at once.
        struct Yield {
            Yield() { gYielding = true; }
            ~Yield() { gYielding = false; }
        } yield;
        navigationHost().processPendingEvents();
    }
}

UiEdits fPassoServico()
{
    UiEdits e;
    const char* w = "frmccc2";
    // The ratio field needs a defined ratio and a driving wheel marked as larger or smaller; with
    // gRelacaoDefinida at 0 the wheel flags do not matter.
    const bool ratioShown = gEntCap.gRelacaoDefinida != 0 &&
                            (gEntCap.gRodaMotoraMaior != 0 || gEntCap.gRodaMotoraMenor != 0);
    if (ratioShown) {
        e.visible(w, "txtccc21", -1, true);
        e.visible(w, "lblccc2Texto1", -1, true);
        e.on(w, "txtccc21").focus = true;
    } else {
        e.visible(w, "txtccc21", -1, false);
        e.visible(w, "lblccc2Texto1", -1, false);
        e.caption(w, "txtccc21", -1, "");
        // 32896 is 128 * 256 + 128: green 128, red 128 and no blue, a dark yellow.
        e.on(w, "Picture1", 0).backColor = 32896;
        e.on(w, "Picture1", 1).backColor = 32896;
        e.caption(w, "lblLimite", 0, "");
        e.caption(w, "lblLimite", 1, "");
    }
    return e;
}

} // namespace zarv::workflow
