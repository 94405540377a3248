#pragma once
// The start-up steps of the main window that need no window: its load (module
// key, Save disabled, the start-up files) and the checks of its activation
// (decimal symbol, help file). The layout steps are in Appearance.h.
namespace zarv::app {

// Load: gModulo := "ccc", gCalculoAberto := 0, Save and Print disabled,
// "ArqSetup.txt" into gSetup and "ArqAparencia.txt" into gAparencia, the
// toolbar style and the layout values. Missing lines take their defaults.
void sCarregaPrincipal();

// Activation: when the desktop writes decimals with a comma and the program
// does not yet use the point on its own, asks whether to use the point. Yes:
// the program uses the point for its own numbers (no setting of the desktop
// is changed). Returns false when the answer was No: the program must end.
bool fSimboloDecimalAceito();

// Activation: the application's help file := the help folder's "Ajuda2.chm".
void sDefineArquivoAjuda();

} // namespace zarv::app
