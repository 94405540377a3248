#pragma once
// Support of the dialog tests: records what the dialogs ask of the module
// machinery (router calls, F4, the closing of the input windows) and, for a
// data box that no module has built yet, registers a plain test data box
// under its real name (value labels lblCxDados(0..40) and a step-button
// array) so the OK rows can be checked. Everything is undone at the end.
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "support/Recording.h"

#include "windows/workflow/ModuleLinks.h"

namespace zarv::ui {
class InputDialog;
class Window;
}

namespace zarv::test {

// Shows a window through the registry and waits until it is the active
// window (test::ativaJanela), so that focus events (GotFocus, LostFocus, the
// range check on leaving a field) arrive as they do on a desktop.
ui::Window* showActive(const QString& name);
// The same for an input dialog.
ui::InputDialog* showDialog(const char* name);

// A value label of a data box and the state of one of its step buttons
// (empty / false while the box is not loaded).
// The label is read as the user sees it: a text it holds while hidden comes
// back marked "[oculto] ".
QString dataBoxLabel(const char* box, int label);
bool dataBoxButtonEnabled(const char* box, const char* buttons, int button);
// The caption of one of a data box's step buttons (the box loaded when it is
// not yet, so that its design caption can be compared with a later one).
QString dataBoxButtonCaption(const char* box, const char* buttons, int button);
// Unloads a window and deletes it at once: the next show builds it afresh.
void unloadNow(const char* name);
// A gear-train box loaded in its phase after the table of options: the rows
// after the table shown, as taking an option from the table leaves them.
void boxAfterItsTable(const char* box);

// Gives a field of an input dialog the focus by a click and types the text
// over what it holds (test::digitaEm); an empty text is the click alone.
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

// Base of a dialog test class: a fresh environment (scripted messages) and a
// harness per test function; prepare() sets the test class's own data.
class DialogTestCase : public QObject {
    Q_OBJECT
protected:
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<DialogHarness> harness;
    virtual void prepare() {}

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        harness = std::make_unique<DialogHarness>();
        prepare();
    }
    void cleanup()
    {
        harness.reset();
        env.reset();
    }
};

} // namespace zarv::test
