#pragma once
// The pace of a progress shown while a long calculation runs inside a
// handler: a search reports every step (thousands a second), far more often
// than a screen shows. A window moves its bar, sets its labels and lets the
// event loop run ("&Parar", painting) only when the pace says so: at the
// first step and then at most every kIntervaloMs.
#include <QElapsedTimer>

namespace zarv::ui {

class ProgressPace {
public:
    static constexpr qint64 kIntervaloMs = 15;

    // True when the progress is to be shown now (the clock starts again).
    bool due()
    {
        if (relogio_.isValid() && relogio_.elapsed() < kIntervaloMs)
            return false;
        relogio_.start();
        return true;
    }
    // The next step is shown whatever the time (a new calculation).
    void restart() { relogio_.invalidate(); }

private:
    QElapsedTimer relogio_;
};

} // namespace zarv::ui
