#pragma once
// Support of the dialog tests: records what the dialogs ask of the module
// machinery (router calls, F4, the closing of the input windows) and, for a
// data box that no module has built yet, registers a plain test data box
// under its real name (value labels lblCxDados(0..28) and a step-button
// array) so the OK rows can be checked. Everything is undone at the end.
#include <QString>
#include <QStringList>
#include <vector>

#include "windows/dialogs/ModuleLinks.h"

namespace zarv::ui {
class InputDialog;
class Window;
}

namespace zarv::test {

// Shows a window through the registry and waits until it is the active
// window, so that focus events (GotFocus, LostFocus, the range check on
// leaving a field) arrive as they do on a desktop.
ui::Window* showActive(const QString& name);

// Gives a field of an input dialog the focus and types the text into it.
void typeInto(ui::InputDialog* dialog, int field, const char* text);

class DialogHarness {
public:
    DialogHarness();
    ~DialogHarness();
    DialogHarness(const DialogHarness&) = delete;
    DialogHarness& operator=(const DialogHarness&) = delete;

    QStringList routerCalls;   // "sNavegaCGC 6"
    int dataBoxFocused = 0;    // F4 presses that reached sFocaCaixaDados
    int inputWindowsUnloaded = 0;

private:
    ui::links::Links saved_;
    std::vector<QString> registered_;
};

} // namespace zarv::test
