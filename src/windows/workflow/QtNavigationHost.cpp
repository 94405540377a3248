/*
 * Carries the core's control edits to the Qt windows and reads button states back for it. Each
 * call looks its window up by name in WindowRegistry at that moment, so the host keeps no pointers
 * or state of its own.
 */
#include "windows/workflow/QtNavigationHost.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "windows/workflow/ControlEdits.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

class QtNavigationHost final : public workflow::NavigationHost {
public:
    void processPendingEvents() override { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }
    // Clicks and keys are delivered here too, so their handlers can run before this call returns.
    void processPendingInput() override { QCoreApplication::processEvents(); }

    void apply(const workflow::UiEdits& edits) override
    {
        for (const workflow::ControlEdit& e : edits.controls) {
            Window* w = WindowRegistry::instance().get(QString::fromStdString(e.window));
            if (!w)
                continue;  // a window not built yet
            applyControlEdit(*w, w->control(QString::fromStdString(e.control), e.index), e);
        }
    }

    bool isSelected(const std::string& window, const std::string& control, int index) override
    {
        Window* w = WindowRegistry::instance().get(QString::fromStdString(window));
        if (!w)
            return false;
        auto* b = qobject_cast<QAbstractButton*>(w->control(QString::fromStdString(control), index));
        // The cast gives null for a null control as well as for a widget that is not a button, so
        // both read as not selected.
        return b && b->isChecked();
    }
};

} // namespace

std::shared_ptr<workflow::NavigationHost> makeQtNavigationHost() { return std::make_shared<QtNavigationHost>(); }

} // namespace zarv::ui
