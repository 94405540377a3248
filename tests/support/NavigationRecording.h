#pragma once
// Doubles for the navigation tests: every window counts as built and a
// router's work is recorded as readable lines in one log ("unload frmZ",
// "show frmZ", "yield"); the set-up edits of controls are applied to a model,
// so a test reads back captions, visibility and positions as a window would
// show them (the status panels go to the main frame, read it there).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/workflow/NavigationHost.h"
#include "support/RecordingServices.h"

namespace zarv::test {

struct ControlModel {
    bool visible = true;
    bool enabled = true;
    std::string caption;
    int left = 0, top = 0, width = 0;
    int32_t backColor = 0;
    bool selected = false;
    bool focus = false;
    std::string picture;
    std::string fontName;
    std::string toolTip;
    int maximum = 0;
};

class RecordingNavigationHost : public workflow::NavigationHost {
public:
    std::vector<std::string>* log = nullptr;
    std::function<void()> duringYield;  // runs inside the yield (a second click)
    std::map<std::tuple<std::string, std::string, int>, ControlModel> controls;

    void processPendingEvents() override;
    void apply(const workflow::UiEdits& edits) override;
    bool isSelected(const std::string& window, const std::string& control, int index) override;

    ControlModel& ctl(const std::string& window, const std::string& control, int index = -1)
    {
        return controls[{window, control, index}];
    }
};

// Installs the recording window service (every window built) and the
// recording host for the lifetime of the object.
class NavigationScope {
public:
    NavigationScope();
    ~NavigationScope();
    NavigationScope(const NavigationScope&) = delete;
    NavigationScope& operator=(const NavigationScope&) = delete;

    RecordingNavigationHost& host() { return *host_; }
    RecordingWindows& windows() { return *windows_.windows; }
    const std::vector<std::string>& log() { return windows().log; }
    // The windows shown since the log was last cleared.
    std::vector<std::string> shown();
    void clear() { windows().log.clear(); }
    ControlModel& ctl(const std::string& window, const std::string& control, int index = -1)
    {
        return host().ctl(window, control, index);
    }

private:
    WindowsInstalled windows_;
    std::shared_ptr<RecordingNavigationHost> host_;
    std::shared_ptr<workflow::NavigationHost> previous_;
};

} // namespace zarv::test
