#pragma once
// The module switch: a press on one of the nineteen module buttons starts
// that module. One sequence for every module; the module's row of the table
// (ShellTables.h) gives what differs: status panels, resets, setup file, data
// box and router. With a calculation open it asks first and, after Yes,
// offers to save the module left before anything of the switch changes it,
// then releases the buttons and closes the old windows.
#include "core/app/ShellTables.h"

namespace zarv::app {

// The switch for the module row (position: the pressed button).
void sTrocaModulo(const LinhaModulo& linha, int posicao);

} // namespace zarv::app
