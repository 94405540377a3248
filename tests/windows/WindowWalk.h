#pragma once
// What a walk through a module's windows needs of them in the window tests:
// a window by name, making it the active window (so focus events arrive as on
// a desktop), and typing a value into a dialog's field.
namespace zarv::ui {
class InputDialog;
class Window;
}

namespace zarv::test {

// The loaded window of that name (null when not loaded).
ui::Window* janela(const char* nome);
ui::InputDialog* dialogo(const char* nome);
// Makes a window the active one and waits until it is.
void ativa(const char* nome);
// Gives a field the focus, empties it and types the text into it.
void digita(ui::InputDialog* d, int campo, const char* texto);
// The program's default appearance: the dialog width and height, the button
// row and the two frame positions of a first start.
void aparenciaPadrao();

} // namespace zarv::test
