#pragma once
// The progress of a long calculation that runs inside a handler (the torque
// sweep of the load capacity): the progress window appears at the first
// call, shows each value while the program yields to the event loop, and
// closes at the end. Without an installed service nothing is shown.
#include <memory>

namespace zarv::platform {

class ProgressService {
public:
    virtual ~ProgressService() = default;
    // Shows the progress window (when not shown yet) with the bar's range.
    virtual void start(double minimo, double maximo) = 0;
    // Shows the value and lets the event loop run once.
    virtual void value(double v) = 0;
    // Closes the progress window.
    virtual void end() = 0;
};

ProgressService& progress();
std::shared_ptr<ProgressService> installProgress(std::shared_ptr<ProgressService> service);

} // namespace zarv::platform
