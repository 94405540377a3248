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

    // The interval in force; a test that counts the work between two yields
    // sets 0 (every step shown) and puts the old value back. Returns the old.
    static qint64 setIntervalMs(qint64 ms)
    {
        const qint64 antes = intervaloMs_;
        intervaloMs_ = ms;
        return antes;
    }

    // True when the progress is to be shown now (the clock starts again).
    bool due()
    {
        if (relogio_.isValid() && relogio_.elapsed() < intervaloMs_)
            return false;
        relogio_.start();
        return true;
    }
    // The next step is shown whatever the time (a new calculation).
    void restart() { relogio_.invalidate(); }

private:
    static inline qint64 intervaloMs_ = kIntervaloMs;
    QElapsedTimer relogio_;
};

} // namespace zarv::ui
