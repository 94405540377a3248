#pragma once
// The toolbar's command dispatcher and the procedures of the main window it
// shares with the module switch, the menu and the exit. Every toolbar click
// and every menu entry that repeats a toolbar command comes here with a
// toolbar position; the button's key (ShellTables) chooses the command.
#include <cstdint>
#include <string>

#include "core/app/ShellTables.h"
#include "core/app/ModuleSwitch.h"

namespace zarv::app {

// The ButtonClick handler of the toolbar: runs the command of the button at
// that position ("Novo", "Abre", "Salva", "Print", "Aparencia", "Ajuda",
// "Calculadora" or a module start). A position without key does nothing. A
// click while a command runs is ignored.
void tbrToolbarButtonClick(int posicao);

// A menu entry (ShellTables::itensMenu): hands its button to the dispatcher
// (pressing it first where the menu says so) or runs its own handler.
void sItemMenu(const ItemMenu& item);

// Release the module buttons (9..38 when the position is 2 or a module
// button) and disable toolbar Save and Print (the menu is not touched).
void sSoltaBotoesModulos(int posicao);
// Release buttons 1..43 and press the button of gModuloAnterior.
void sMarcaBotaoModulo();
// A shown result not saved: Save enabled with the result current
// (gResultadoDesatualizado 0), unless it is a file opened or saved and
// unchanged since. Only then is a file offered when the module is left.
bool fResultadoNaoSalvo();
// Work the module in hand would lose if it were left now: a shown result not
// saved, or entries made since the module start, Open or Save. A file opened
// or saved and unchanged since is no such work. The one condition of every
// way out of a module: "Novo", "Abre", the module switch, "Sair" and the
// close request ask nothing without it.
bool fTrabalhoNaoSalvo();
// The save prompt, asked while fResultadoNaoSalvo() and before anything of
// the module in hand changes: "Salvar arquivo: <name>"; Yes saves that
// module's file (its type, its name, its slots). `resultado` becomes 1 on a
// cancel or a save that did not happen (the key goes back to gModuloAnterior
// and its button is pressed), 0 after "No"; it is left as it was when no
// result was unsaved or the file was saved. Entries without a result are
// never offered as a file: what is written is what the module's own Save
// writes. The accepted tolerance families (gAceitaG, L, T) are cleared when
// the leave goes through (saved or "No"), kept on a cancel.
void sPerguntaSalvar(int16_t& resultado);

// "Salvar &como...": the Save dialog always, then the same name checks as the
// toolbar's Save; the work counts as saved only once the file was written.
void mdiArqSalvarComo();
// "Sai&r": the exit after the save prompt (ends the program, or keeps it
// running after a cancel).
void mnumdi1sair();
// A request to close the main window (close box, system menu, session end):
// true when the window may close (the program then ends), after the save prompt.
bool fPedidoFechar();

// The project record as it stands is the saved state (module start, Open, Save).
void sGuardaEntradas();

// The question before an open calculation is dropped ("Novo" and the module
// switch): true for Yes.
bool fConfirmaNovoCalculo();

// Leaving the work in hand, every way out: nothing is asked while
// fTrabalhoNaoSalvo() is false. Otherwise the question `pergunta` (Yes/No;
// none when it is null) and then, for a shown result not saved only, the save
// prompt, before anything of the module changes. False when the user keeps
// the work (the module's key and button are restored). "Abre" asks the same
// but leaves the work only once a file was accepted: a cancelled dialog or a
// refused file keeps it as it was, unsaved result and accepted families too.
bool fDeixaTrabalho(bool (*pergunta)());
// "Novo" and the module switch: fDeixaTrabalho with "Deseja realmente
// iniciar um novo cálculo?".
bool fDeixaCalculoAberto();

// The placeholder test: at least 12 characters and the last 12 without the
// final 4 are "sem_nome".
bool fNomeProvisorio(const std::string& nome);

} // namespace zarv::app
