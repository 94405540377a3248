#pragma once
// The nine options of the angle module's menu, in their order on the screen:
// the text, the help topic and the next step of the module's router.
#include <array>

namespace zarv::dialogs {

struct AngleMenuOption {
    int option;          // gOpcaoAngulos
    const char* text;    // caption of optAngOpcoes(option)
    int helpTopic;
    int nextStep;        // sNavegaAng step after "&OK"
};

// Rows from top to bottom.
extern const std::array<AngleMenuOption, 9> kAngleMenu;

// The menu row of an option (0..8), or null.
const AngleMenuOption* angleMenuOption(int option);

// The symbol labels Label1(i) and the option of the row each stands on.
struct AngleMenuSymbol {
    int index;           // Label1(index)
    const char* text;    // shown text (Greek letters written as such)
    int option;
};
extern const std::array<AngleMenuSymbol, 11> kAngleMenuSymbols;

} // namespace zarv::dialogs
