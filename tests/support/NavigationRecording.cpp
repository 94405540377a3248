/*
 * Records a router's work for tests: yields join the window service's log in order, while control
 * edits are merged into models that selection queries then read.
 */
#include "support/NavigationRecording.h"

namespace zarv::test {

void RecordingNavigationHost::processPendingEvents()
{
    if (log)
        log->push_back("yield");
    // Runs after the line is logged, so whatever the callback logs follows its "yield".
    if (duringYield)
        duringYield();
}

void RecordingNavigationHost::apply(const workflow::UiEdits& edits)
{
    // Fields an edit leaves unset keep their earlier value, or the model's default on first use.
    for (const auto& e : edits.controls) {
        ControlModel& c = ctl(e.window, e.control, e.index);
        if (e.visible) c.visible = *e.visible;
        if (e.enabled) c.enabled = *e.enabled;
        if (e.caption) c.caption = *e.caption;
        if (e.left) c.left = *e.left;
        if (e.top) c.top = *e.top;
        if (e.width) c.width = *e.width;
        if (e.backColor) c.backColor = *e.backColor;
        if (e.select) c.selected = *e.select;
        if (e.focus) c.focus = *e.focus;
        if (e.picture) c.picture = *e.picture;
        if (e.fontName) c.fontName = *e.fontName;
        if (e.toolTip) c.toolTip = *e.toolTip;
        if (e.maximum) c.maximum = *e.maximum;
    }
}

bool RecordingNavigationHost::isSelected(const std::string& window, const std::string& control, int index)
{
    return ctl(window, control, index).selected;
}

NavigationScope::NavigationScope() : host_(std::make_shared<RecordingNavigationHost>())
{
    windows_.windows->allBuilt = true;
    host_->log = &windows_.windows->log;
    // The destructor puts this host back, so nested scopes must end in reverse order.
    previous_ = workflow::installNavigationHost(host_);
}

NavigationScope::~NavigationScope() { workflow::installNavigationHost(previous_); }

std::vector<std::string> NavigationScope::shown()
{
    std::vector<std::string> s;
    // Drops the five characters of "show ": "show frmZ" gives "frmZ".
    for (const auto& l : windows().entries("show"))
        s.push_back(l.substr(5));
    return s;
}

} // namespace zarv::test
