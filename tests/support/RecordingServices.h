#pragma once
// Recording doubles of the window and desktop services.
//
// A window service for core tests: windows "exist" when their names are
// declared built; every call is recorded as a readable line ("show frmZ",
// "unload frmZ", "option frmSelecaoRes optResTol"). Installed for the
// lifetime of the object; the previous service comes back after.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/platform/Desktop.h"
#include "core/platform/WindowService.h"

namespace zarv::test {

class RecordingWindows : public platform::WindowService {
public:
    std::set<std::string> built;   // names of the windows that exist in the program
    std::set<std::string> loaded;  // loaded now
    std::vector<std::string> log;
    bool allBuilt = false;         // every name counts as built

    bool isLoaded(const std::string& name) override { return loaded.count(name) != 0; }
    bool load(const std::string& name) override;
    bool show(const std::string& name) override;
    void activate(const std::string& name) override { log.push_back("activate " + name); }
    void unload(const std::string& name) override;
    std::vector<std::string> loadedNames() override { return {loaded.begin(), loaded.end()}; }
    void selectOption(const std::string& window, const std::string& option, int index) override;
    // Picture boxes by "window.control", answered while the window is loaded.
    std::map<std::string, DrawingSurface*> pictures;
    DrawingSurface* picture(const std::string& window, const std::string& control) override
    {
        auto it = pictures.find(window + "." + control);
        return it != pictures.end() && isLoaded(window) ? it->second : nullptr;
    }

    // Log lines that start with the given word.
    std::vector<std::string> entries(const std::string& word) const;
};

// Installs a RecordingWindows for the lifetime of the object.
class WindowsInstalled {
public:
    WindowsInstalled();
    ~WindowsInstalled();
    WindowsInstalled(const WindowsInstalled&) = delete;
    WindowsInstalled& operator=(const WindowsInstalled&) = delete;
    std::shared_ptr<RecordingWindows> windows = std::make_shared<RecordingWindows>();

private:
    std::shared_ptr<platform::WindowService> old_;
};

// A desktop that records help requests and calculator starts and answers the
// decimal-symbol question as told. Installed for the lifetime of the object.
class RecordingDesktop : public platform::DesktopService {
public:
    std::vector<std::string> log;  // "help <file> <topic>", "calculator"
    bool pointIsDecimal = true;

    void showHelp(const std::string& helpFile, int topic) override
    {
        log.push_back("help " + helpFile + " " + std::to_string(topic));
    }
    void startCalculator() override { log.push_back("calculator"); }
    bool decimalSymbolIsPoint() override { return pointIsDecimal; }
};

class DesktopInstalled {
public:
    DesktopInstalled() : old_(platform::installDesktop(desktop)) {}
    ~DesktopInstalled() { platform::installDesktop(old_); }
    DesktopInstalled(const DesktopInstalled&) = delete;
    DesktopInstalled& operator=(const DesktopInstalled&) = delete;
    std::shared_ptr<RecordingDesktop> desktop = std::make_shared<RecordingDesktop>();

private:
    std::shared_ptr<platform::DesktopService> old_;
};

} // namespace zarv::test
