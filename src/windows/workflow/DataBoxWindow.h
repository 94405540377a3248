#pragma once
// The one window kind of every data box (" Caixa de dados"): a column of
// step buttons and the value labels lblCxDados beside them, built from the
// module's design (core/workflow/DataBoxes.h) and registered under the box's
// own name ("frmCGC", ...). A box shows itself when it is loaded, whoever
// touches it first. A click on a step button, or Enter on it, runs
// the core's data-box click; the dialogs write the labels and enable the
// buttons by name and index. Its close button hides it, and F4 brings it back.
// Whenever the box becomes the active window (F4, a click on it) the keyboard
// goes to the last step confirmed, never to step 0 by default: an Enter that
// follows reopens that one step, not the whole configuration.
#include "core/workflow/DataBoxes.h"
#include "windows/framework/Window.h"

namespace zarv::ui {

class DataBoxWindow : public Window {
    Q_OBJECT
public:
    explicit DataBoxWindow(const workflow::DataBoxDesign& design);

    const workflow::DataBoxDesign& design() const { return design_; }
    // Runs the click of step button i (as a click or Enter on it does).
    void clickStep(int button);

protected:
    void onLoad() override;
    void onActivate() override;
    bool onKeyDown(int key, Qt::KeyboardModifiers mods) override;
    // The box stays for the whole module: its close button only hides it
    // (F4 shows it again); the module's own closing unloads it.
    bool onQueryUnload(bool byUser) override;

private:
    bool isStepButton(const QWidget* w) const;
    // A step button that has the keyboard gives it to the last step button
    // shown and enabled.
    void focusLastStep();

    const workflow::DataBoxDesign& design_;
};

} // namespace zarv::ui
