/*
 * Imitates the window service with a set of loaded names and a log. Showing a window or choosing
 * an option in it loads it first, and a name not declared built is refused with nothing logged.
 */
#include "support/RecordingServices.h"

namespace zarv::test {

bool RecordingWindows::load(const std::string& name)
{
    if (!allBuilt && !built.count(name))
        return false;
    // Only the load that adds the name is logged: two shows of frmZ give load, show, show.
    if (loaded.insert(name).second)
        log.push_back("load " + name);
    return true;
}

bool RecordingWindows::show(const std::string& name)
{
    if (!load(name))
        return false;
    log.push_back("show " + name);
    return true;
}

void RecordingWindows::unload(const std::string& name)
{
    if (loaded.erase(name))
        log.push_back("unload " + name);
}

void RecordingWindows::selectOption(const std::string& window, const std::string& option, int index)
{
    if (!load(window))
        return;
    std::string line = "option ";
    line += window;
    line += ' ';
    line += option;
    // A negative index stands for an option without one; index 3 ends the line in "(3)".
    if (index >= 0) {
        line += '(';
        line += std::to_string(index);
        line += ')';
    }
    log.push_back(line);
}

std::vector<std::string> RecordingWindows::entries(const std::string& word) const
{
    std::vector<std::string> out;
    for (const auto& l : log)
        if (l.rfind(word + " ", 0) == 0)
            out.push_back(l);
    return out;
}

WindowsInstalled::WindowsInstalled() : old_(platform::installWindows(windows)) {}
WindowsInstalled::~WindowsInstalled() { platform::installWindows(old_); }

} // namespace zarv::test
