#pragma once
// The place of the tolerance module's windows: in module "tol" the whole
// window height at top 50; in the pair modules 410 twips shorter at top 450,
// under the result selector.
#include "core/state/ProgramState.h"
#include "windows/framework/Window.h"

namespace zarv::ui {

inline void placeToleranceWindow(Window& w, bool alturaInteira)
{
    const auto& lay = gLayoutJan;
    w.setTwipsGeometry(40, alturaInteira ? 50 : 450, lay.gLarguraJanelas,
                       alturaInteira ? lay.gAlturaJanelas : lay.gAlturaJanelas - 410);
}

} // namespace zarv::ui
