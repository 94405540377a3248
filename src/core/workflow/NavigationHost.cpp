/*
 * Holds the window host in force and splits a batch of edits between it and the main frame. The
 * UiEdits members collect the batch; applyEdits then sends the control edits to the host in one
 * call and the panel edits to the frame one by one. Until a host is installed, a stand-by that
 * does nothing fills the slot, so callers need no null test.
 */
#include "core/workflow/NavigationHost.h"

#include "core/workflow/MainFrame.h"

namespace zarv::workflow {

namespace {

class NoWindows final : public NavigationHost {
public:
    void processPendingEvents() override {}
    void apply(const UiEdits&) override {}
    bool isSelected(const std::string&, const std::string&, int) override { return false; }
};

std::shared_ptr<NavigationHost>& hostSlot()
{
    // Built on the first call, so it is ready even for code that runs before main.
    static std::shared_ptr<NavigationHost> h = std::make_shared<NoWindows>();
    return h;
}

} // namespace

NavigationHost& navigationHost() { return *hostSlot(); }

std::shared_ptr<NavigationHost> installNavigationHost(std::shared_ptr<NavigationHost> host)
{
    // This copy keeps the old host alive while the slot is overwritten, and lets the caller
    // install it again later. A null argument puts NoWindows back.
    auto previous = hostSlot();
    hostSlot() = host ? std::move(host) : std::make_shared<NoWindows>();
    return previous;
}

void applyEdits(const UiEdits& edits)
{
    if (!edits.controls.empty())
        navigationHost().apply(edits);
    MainFrame& frame = mainFrame();
    // Just the properties that hold a value are passed on. An edit with both text and visibility
    // can notify the listener twice.
    for (const PanelEdit& p : edits.panels) {
        if (p.text)
            frame.setPanelText(p.panel, *p.text);
        if (p.visible)
            frame.setPanelVisible(p.panel, *p.visible);
        if (p.minWidth)
            frame.setPanelMinWidth(p.panel, static_cast<int16_t>(*p.minWidth));
    }
}

// --- UiEdits -----------------------------------------------------------------

ControlEdit& UiEdits::on(const std::string& window, const std::string& control, int index)
{
    // Adds an entry even when the same control already has one; edits are queued, not merged.
    ControlEdit& e = controls.emplace_back();
    e.window = window;
    e.control = control;
    e.index = index;
    return e;
}

void UiEdits::place(const std::string& w, const std::string& c, int i, int left, int top, int width)
{
    ControlEdit& e = on(w, c, i);
    e.left = left;
    e.top = top;
    e.width = width;
}

void UiEdits::panelText(int panel, const std::string& text)
{
    // The other properties stay unset, so applyEdits leaves them as they are.
    PanelEdit e;
    e.panel = panel;
    e.text = text;
    panels.push_back(e);
}

void UiEdits::panelVisible(int panel, bool visible)
{
    PanelEdit e;
    e.panel = panel;
    e.visible = visible;
    panels.push_back(e);
}

void UiEdits::panelMinWidth(int panel, int twips)
{
    PanelEdit e;
    e.panel = panel;
    e.minWidth = twips;
    panels.push_back(e);
}

void UiEdits::append(const UiEdits& other)
{
    // The appended edits come last, so for the same panel property their value stands.
    controls.insert(controls.end(), other.controls.begin(), other.controls.end());
    panels.insert(panels.end(), other.panels.begin(), other.panels.end());
}

} // namespace zarv::workflow
