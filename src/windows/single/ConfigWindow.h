#pragma once
// The frame every configuration window of the single-quantity modules
// shares: its place and the OK / "&Voltar" buttons on the button row, the
// pictures (and captions) beside options that select them on a click and
// confirm on a double click, the index of the selected option of a group, and
// "&Voltar", which abandons the module.
#include <QLabel>
#include <QRadioButton>
#include <functional>
#include <string>
#include <vector>

#include "windows/framework/Window.h"

namespace zarv::ui {

class ConfigWindow : public Window {
public:
    explicit ConfigWindow(const QString& name) : Window(name) {}

protected:
    // Width gLarguraJanelas, height gAlturaJanelas at (40, 50); OK at the
    // right edge of the button row, "&Voltar" 2624 twips from it.
    void placeWindow(QPushButton* ok, QPushButton* voltar);
    // A picture or caption beside an option: a click selects the option (when
    // enabled), a double click also confirms the window.
    void linkToOption(QWidget* beside, QRadioButton* option);
    // The picture of an option, a file of the images folder ("MenuD3.bmp").
    void showPicture(QLabel* image, const std::string& file);
    // A double click on an option confirms the window.
    void confirmOnDoubleClick(QRadioButton* option);
    // A click on the picture confirms the choice in force at once.
    void confirmOnClick(QWidget* picture);
    // The handler of a confirmation by double click.
    void setConfirm(std::function<void()> confirm) { confirm_ = std::move(confirm); }
    // "&Voltar": unloads this window and the module's data box, releases the
    // module's toolbar button and closes the calculation.
    void abandonModule(const char* dataBox, int toolbarButton);
    // Enter presses the default button (or the push button that has the
    // focus) and Esc the cancel button (a window that names none keeps the
    // keys for its controls).
    void setDefaultAndCancel(QPushButton* ok, QPushButton* cancel)
    {
        setDefaultButton(ok);
        setCancelButton(cancel);
    }

    bool eventFilter(QObject* o, QEvent* e) override;

private:
    std::vector<std::pair<QWidget*, QRadioButton*>> links_;
    std::vector<QWidget*> confirmers_;
    std::function<void()> confirm_;
};

} // namespace zarv::ui
