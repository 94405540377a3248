#pragma once
// A navigation host for core tests: it records what the routers do (unload
// the step windows, show a window, let the message loop run) and applies the
// set-up edits to a model of the controls and status panels, so a test reads
// back captions, visibility and positions as a window would show them.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/workflow/NavigationHost.h"

namespace zarv::test {

struct ControlModel {
    bool visible = true;
    bool enabled = true;
    std::string caption;
    int left = 0, top = 0, width = 0;
    int32_t backColor = 0;
    bool selected = false;
    bool focus = false;
};

struct PanelModel {
    std::string text;
    bool visible = true;
    int minWidth = 0;
};

class RecordingNavigationHost : public workflow::NavigationHost {
public:
    std::vector<std::string> log;  // "unload", "show frmZ", "yield"
    std::function<void()> duringYield;  // runs inside the yield (a second click)
    std::map<std::tuple<std::string, std::string, int>, ControlModel> controls;
    std::map<int, PanelModel> panels;

    void unloadStepWindows() override { log.push_back("unload"); }
    void showWindow(const std::string& name) override { log.push_back("show " + name); }
    void processPendingEvents() override;
    void apply(const workflow::UiEdits& edits) override;
    bool isSelected(const std::string& window, const std::string& control, int index) override;

    ControlModel& ctl(const std::string& window, const std::string& control, int index = -1)
    {
        return controls[{window, control, index}];
    }
    // The windows shown since the log was last cleared.
    std::vector<std::string> shown() const;
    void clear() { log.clear(); }
};

// Installs a recording host for the lifetime of the object.
class NavigationScope {
public:
    NavigationScope();
    ~NavigationScope();
    RecordingNavigationHost& host() { return *host_; }

private:
    std::shared_ptr<RecordingNavigationHost> host_;
    std::shared_ptr<workflow::NavigationHost> previous_;
};

} // namespace zarv::test
