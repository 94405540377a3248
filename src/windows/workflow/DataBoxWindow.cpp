#include "windows/workflow/DataBoxWindow.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "core/state/ProgramState.h"
#include "core/workflow/NavigationHost.h"
#include "windows/workflow/ControlEdits.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

constexpr int kButtonWidth = 2415;
constexpr int kRowHeight = 255;

std::vector<ControlSpec> controlsOf(const workflow::DataBoxDesign& d)
{
    std::vector<ControlSpec> specs;
    for (int i = 0; i < static_cast<int>(d.buttons.size()); ++i)
        specs.push_back({ControlKind::Button, d.buttonArray, i, d.buttons[i].caption, 0, d.buttons[i].top,
                         kButtonWidth, kRowHeight});
    for (int i = 0; i < static_cast<int>(d.labels.size()); ++i)
        specs.push_back({ControlKind::Label, "lblCxDados", i, "", d.labels[i].left, d.labels[i].top,
                         d.labels[i].width, kRowHeight});
    for (const workflow::DataBoxExtra& x : d.extras) {
        using K = workflow::DataBoxExtra::Kind;
        const ControlKind kind = x.kind == K::Frame    ? ControlKind::Frame
                                 : x.kind == K::Button ? ControlKind::Button
                                                       : ControlKind::Label;
        specs.push_back({kind, x.name, x.index, x.caption, x.left, x.top, x.width, x.height, x.parent});
    }
    return specs;
}

} // namespace

DataBoxWindow::DataBoxWindow(const workflow::DataBoxDesign& design)
    : Window(QString::fromUtf8(design.window)), design_(design)
{
    setWindowTitle(QString::fromUtf8(design.title));
    buildControls(controlsOf(design));
    for (int i = 0; i < static_cast<int>(design.buttons.size()); ++i) {
        QPushButton* b = button(design.buttonArray, i);
        b->setStyleSheet("text-align: left; padding-left: 2px; padding-right: 0px;");  // left-justified captions
        // A caption a little wider than its button is drawn smaller, whole:
        // the margin holds the text's inset, the 2 px padding and the frame.
        fitCaption(b, 12);
        onClick(b, [this, i] { workflow::sCliqueCaixaDados(design_, i); });
    }
    for (int i = 0; i < static_cast<int>(design.labels.size()); ++i) {
        QLabel* l = label("lblCxDados", i);
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        l->setAlignment(Qt::AlignCenter);
        // Every label of a row is shown (the first row's too: the configuration
        // writes "Barra de Status" there, or the first step its values); only
        // the labels the set-up places wait hidden, not stacked on row 0.
        if (design.labels[i].placedBySetUp)
            l->hide();
    }
    for (const workflow::DataBoxExtra& x : design.extras) {
        QWidget* c = control(x.name, x.index);
        if (!x.visible)
            c->hide();
        if (x.toolTip)
            c->setToolTip(QString::fromUtf8(x.toolTip));
        if (x.kind == workflow::DataBoxExtra::Kind::Button && design.onExtraClick)
            onClick(button(x.name, x.index), [this, name = x.name] { design_.onExtraClick(design_, name); });
    }
}

void DataBoxWindow::onLoad()
{
    // Height of the dialogs, beside them at the right (twips).
    setTwipsGeometry(gLayoutJan.gLarguraJanelas + 140, 50, workflow::kLarguraCaixa, gLayoutJan.gAlturaJanelas);
    for (int i = 0; i < static_cast<int>(design_.buttons.size()); ++i)
        button(design_.buttonArray, i)->setEnabled(i >= design_.disabledOnLoad);
    // A data box is visible once loaded: the code that first touches it brings it up.
    WindowRegistry::instance().show(windowName());
    // A box with a table of options starts without the rows after the table.
    if (design_.tableButton >= 0) {
        for (int i = design_.tableButton; i < static_cast<int>(design_.buttons.size()); ++i)
            button(design_.buttonArray, i)->hide();
        for (int i = design_.tableLabel; i < static_cast<int>(design_.labels.size()); ++i)
            label("lblCxDados", i)->hide();
    }
}

void DataBoxWindow::onActivate()
{
    // Left alone, the activation gives the keyboard to the window's first
    // control that takes it: step button 0 as soon as the configuration is
    // confirmed, where an Enter meant for the dialog would start the module's
    // dialogue again and empty every row. The area hands the keyboard over
    // during the activation or just after it (F4), so this looks now and once
    // more when the events of the activation have run.
    focusLastStep();
    QTimer::singleShot(0, this, [this] {
        if (!isUnloaded())
            focusLastStep();
    });
}

void DataBoxWindow::focusLastStep()
{
    // Only a step button that has the keyboard gives it on: a box activated
    // while another window keeps the keyboard (loaded by a dialog's edits)
    // does not take it.
    if (!isStepButton(QApplication::focusWidget()))
        return;
    QPushButton* ultimo = nullptr;
    for (int i = 0; i < static_cast<int>(design_.buttons.size()); ++i)
        if (QPushButton* b = button(design_.buttonArray, i); b && b->isEnabled() && b->isVisibleTo(this))
            ultimo = b;
    if (ultimo && ultimo != QApplication::focusWidget())
        ultimo->setFocus(Qt::ActiveWindowFocusReason);
}

bool DataBoxWindow::isStepButton(const QWidget* w) const
{
    for (int i = 0; w && i < static_cast<int>(design_.buttons.size()); ++i)
        if (w == button(design_.buttonArray, i))
            return true;
    return false;
}

void DataBoxWindow::clickStep(int button_)
{
    if (QPushButton* b = button(design_.buttonArray, button_))
        b->click();
}

bool DataBoxWindow::onQueryUnload(bool byUser)
{
    if (!byUser)
        return true;
    hideWindow();
    return false;
}

bool DataBoxWindow::onKeyDown(int key, Qt::KeyboardModifiers)
{
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    if (!isStepButton(focused))
        return false;
    // A step button answers the click and Enter alone, and Enter only in the
    // boxes whose design says so: the space bar, and Enter elsewhere, leave
    // the step as it is (taken here, the button never sees them).
    if (key == Qt::Key_Space)
        return true;
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    if (design_.enterClicks)
        focused->click();  // Enter on a step button reopens its step
    return true;
}

// Every data box design is a window of its own name.
static const bool zarvDataBoxesRegistered = [] {
    for (const workflow::DataBoxDesign* d : workflow::dataBoxDesigns())
        WindowRegistry::instance().registerWindow(QString::fromUtf8(d->window),
                                                  [d] { return new DataBoxWindow(*d); });
    return true;
}();

} // namespace zarv::ui
