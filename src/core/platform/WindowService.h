#pragma once
// The program's windows addressed by name, as the core calls them: the step
// routers show the window of a step, the input utilities close groups of
// windows and bring a data box forward, the toolbar commands open the
// appearance, report and result windows. The Qt side implements it over the
// window registry; a window that is not built yet is simply not there (load
// and show do nothing and answer false). Tests install a recording one.
#include <memory>
#include <string>
#include <vector>

namespace zarv {
class DrawingSurface;
}

namespace zarv::platform {

class WindowService {
public:
    virtual ~WindowService() = default;
    // True when the window exists (loaded, shown or not).
    virtual bool isLoaded(const std::string& name) = 0;
    // Creates and loads the window without showing it; false when no such window is built.
    virtual bool load(const std::string& name) = 0;
    // Loads when needed and shows the window, modeless, in front; false when not built.
    virtual bool show(const std::string& name) = 0;
    // Brings a loaded window to the front and gives it the focus.
    virtual void activate(const std::string& name) = 0;
    // Unloads a loaded window (its unload handling runs; the instance is released and
    // deleted only after the running handler returned). Nothing when it is not loaded.
    virtual void unload(const std::string& name) = 0;
    // Names of the loaded windows (the main window is not among them).
    virtual std::vector<std::string> loadedNames() = 0;
    // Selects an option button of a window by code, which runs its handler as a
    // user's click does, also when it is selected already (loads the window
    // when needed; nothing when not built).
    virtual void selectOption(const std::string& window, const std::string& option, int index) = 0;
    // The drawing surface of a picture box of a loaded window; null when the
    // window is not loaded or has no such picture.
    virtual DrawingSurface* picture(const std::string& /*window*/, const std::string& /*control*/) { return nullptr; }
};

// The service in force (never null: without an installed one, no window exists).
WindowService& windows();
// Installs a service; returns the previous one.
std::shared_ptr<WindowService> installWindows(std::shared_ptr<WindowService> service);

} // namespace zarv::platform
