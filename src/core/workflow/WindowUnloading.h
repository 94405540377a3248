#pragma once
// Closing groups of windows.
namespace zarv::workflow {

// Closes every window of the fixed list (configuration windows, input
// dialogs, result, drawing and export windows, a few other dialogs) that is
// loaded, and releases its instance, so that the next step starts from fresh
// windows. It never creates a window and never touches the main window, the
// data boxes or the other windows left out of the list. A window closed while
// one of its own handlers runs is deleted only after that handler returned.
void sDescarregaJanelas();

// Closes every window but the main window (data boxes, dialogs, configuration
// and result windows alike), empties the texts of the 13 status panels and
// sets gSobremetalFlanco and gMaxEspectro to 0.
void sFechaJanelas();

// Closes the result windows that are open (the result selector's options call
// it before they show the chosen result window).
void sFechaResultados();

} // namespace zarv::workflow
