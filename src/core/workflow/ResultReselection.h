#pragma once
// The result selector (frmSelecaoRes) put back on the result window shown
// last: a window that closes over the results (the involute-pattern window's
// OK) returns the user to where he came from.
namespace zarv::workflow {

// Selects again the tab of gJanelaResultado ("0" to "8": optResCS, optResFI,
// optResCap, optResDin, optResGeo, optResDes, optResTol, optResDesenho,
// optResGer), which runs its action as a click does; any other value does
// nothing.
void sMarcaOpcaoResultado();

} // namespace zarv::workflow
