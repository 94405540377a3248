#pragma once
// The frame every step router shares. A router is a table: each row maps a
// step number (and, where the window depends on a module option, one value
// of that option) to the window of that step and to the selector value the
// shared window reads while it loads and at its OK. One walker runs them all:
//   1. unload the step windows (never the data boxes, never the main window);
//   2. gCalculoAberto := -1;
//   3. every row whose step equals the argument and whose option matches sets
//      its selector and shows its window, in table order;
//   4. the rows that ask for it do their work after showing;
//   5. a yielding router lets the message loop run once before it returns.
// A step that matches no row shows nothing and reports nothing.
#include <cstdint>
#include <span>

namespace zarv::workflow {

// Program-wide selectors that a router sets right before it shows a window.
enum class Selector : uint8_t {
    None,
    EspessurasLayout,    // gEspessurasLayout
    EditaMembro2,        // gEditaMembro2
    EtapaShaving,        // gEtapaShaving
    EtapaLargCont,       // gEtapaLargCont
    VariadorModulo,      // gVariadorModulo
    VariadorAngPressao,  // gVariadorAngPressao
    VariadorAngHelice,   // gVariadorAngHelice
    VariadorDistC,       // gVariadorDistC
    RodaMaxMin,          // gRodaMaxMin
    ModoDiamCab,         // gModoDiamCab
    RodaKdentes,         // gRodaKdentes
    RodaEsferas,         // gRodaEsferas
    EtapaAvanco,         // gEtapaAvanco
    ModoAvancoS,         // gModoAvancoS
    ModoKdentes,         // gModoKdentes
};

// The option a row depends on.
enum class Condition : uint8_t {
    Always,
    FuncaoPar,       // gFuncaoPar
    FuncaoRoda,      // gFuncaoRoda
    FuncaoShaving,   // gFuncaoShaving
    RackDimM,        // 1 when gOpcaoDimM is 4 (the rack), else 0
    VariatorGroups,  // 1, 2 or 3 groups by gTipoVariador
};

// Work a row does after its window is shown.
enum class AfterShow : uint8_t {
    Nothing,
    ServiceStep,  // the ratio field of frmccc2 by the wheel arrangement
};

struct Route {
    int16_t step;
    const char* window;  // null: the row sets its selector only
    Selector selector = Selector::None;
    int16_t selectorValue = 0;
    Condition condition = Condition::Always;
    int16_t conditionValue = 0;
    AfterShow after = AfterShow::Nothing;
};

struct RouterSpec {
    const char* name;  // "sNavegaCGC"
    std::span<const Route> routes;
    bool yields = false;  // lets the message loop run once before returning
};

// Runs a router with a step; the step compares numerically with the table's
// step numbers (5.0 selects step 5, 5.5 selects nothing).
void runRouter(const RouterSpec& router, double step);

// Writes a selector into the program-wide state.
void setSelector(Selector selector, int16_t value);
// The current value of a row's option.
int16_t conditionValue(Condition condition);

// True while a yielding router lets the message loop run; a router called
// meanwhile (a second click) does nothing.
bool routerYielding();

} // namespace zarv::workflow
