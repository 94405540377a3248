#include "support/NavigationRecording.h"

namespace zarv::test {

void RecordingNavigationHost::processPendingEvents()
{
    log.push_back("yield");
    if (duringYield)
        duringYield();
}

void RecordingNavigationHost::apply(const workflow::UiEdits& edits)
{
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
    }
    for (const auto& p : edits.panels) {
        PanelModel& m = panels[p.panel];
        if (p.text) m.text = *p.text;
        if (p.visible) m.visible = *p.visible;
        if (p.minWidth) m.minWidth = *p.minWidth;
    }
}

bool RecordingNavigationHost::isSelected(const std::string& window, const std::string& control, int index)
{
    return ctl(window, control, index).selected;
}

std::vector<std::string> RecordingNavigationHost::shown() const
{
    std::vector<std::string> s;
    for (const auto& l : log)
        if (l.rfind("show ", 0) == 0)
            s.push_back(l.substr(5));
    return s;
}

NavigationScope::NavigationScope() : host_(std::make_shared<RecordingNavigationHost>())
{
    previous_ = workflow::installNavigationHost(host_);
}

NavigationScope::~NavigationScope() { workflow::installNavigationHost(previous_); }

} // namespace zarv::test
