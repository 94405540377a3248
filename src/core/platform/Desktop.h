#pragma once
// Services of the desktop: help by topic, the calculator and the decimal
// symbol of the user's number settings.
#include <memory>
#include <string>

namespace zarv::platform {

// Topic number that asks for the help file's default topic.
inline constexpr int kDefaultHelpTopic = -1;

class DesktopService {
public:
    virtual ~DesktopService() = default;
    // Opens the help at a topic number (kDefaultHelpTopic: the file's default
    // topic); says plainly when no help exists. Never fails.
    virtual void showHelp(const std::string& helpFile, int topic) = 0;
    // Starts the desktop's calculator; says so plainly when none is installed.
    virtual void startCalculator() = 0;
    // True when the user's number settings use the point as decimal symbol.
    virtual bool decimalSymbolIsPoint() = 0;
};

DesktopService& desktop();
std::shared_ptr<DesktopService> installDesktop(std::shared_ptr<DesktopService> service);

// Once the user accepted, the program reads and writes numbers with the point
// whatever the desktop says (nothing of the desktop's settings is changed).
void setProgramUsesPoint(bool on);
bool programUsesPoint();

} // namespace zarv::platform
