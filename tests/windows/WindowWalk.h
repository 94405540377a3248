#pragma once
// What a walk through a module's windows needs of them in the window tests:
// a window by name, making it the active window (so focus events arrive as on
// a desktop), and typing a value into a dialog's field.
#include <QString>
#include <QStringList>
#include <Qt>

class QLabel;
class QMdiArea;
class QWidget;

namespace zarv::ui {
class InputDialog;
class Window;
}

namespace zarv::test {

// The loaded window of that name (null when not loaded).
ui::Window* janela(const char* nome);
ui::InputDialog* dialogo(const char* nome);
// Whether the window of that name is loaded and shown.
bool visivel(const char* nome);
// The window of the main window's area that is active (after a step opened it).
ui::Window* janelaAtiva(QMdiArea* area);
// Makes a window the active one and waits until it is.
void ativa(const char* nome);
// A key pressed where the keyboard is (the focused control, else the active
// window), as the user presses it, through the application's key filter.
void tecla(int key, Qt::KeyboardModifiers mods = Qt::NoModifier);
// Tab pressed where the keyboard is until the control has it; false when it
// never comes within a round of the window's Tab stops.
bool tabAte(QWidget* alvo);
// A module started by the keyboard alone: Alt+M opens "&Módulos", Down
// moves to the entry of that caption, Enter starts it.
void moduloPeloTeclado(const char* legenda);
// Gives a field the focus, empties it and types the text into it.
void digita(ui::InputDialog* d, int campo, const char* texto);
// A value label as the user sees it: its text while it is shown; a text it
// holds while hidden comes back as "[oculto] " and the text, so a comparison
// with the expected text fails and says why (a hidden empty label reads "").
QString textoVisto(const QLabel* rotulo);
// Label i of a data box as the user sees it ("" while the box is not loaded).
QString rotuloCaixa(const char* caixa, int i);
// A step of a walk: the dialog and what is typed into it (an angle dialog
// takes valor0 as the digits of its masked field). A value "=" types the
// middle of the limits the field shows when it gets the focus; "*" presses
// the dialog's suggestion with the field in focus.
struct Passo {
    const char* janela;
    const char* valor0;
    const char* valor1 = nullptr;
};
// Makes the step's dialog active, types its values and presses OK; returns
// the texts typed (none when the dialog was not open to answer).
QStringList responde(const Passo& p);
// The program's default appearance: the dialog width and height, the button
// row and the two frame positions of a first start.
void aparenciaPadrao();

} // namespace zarv::test
