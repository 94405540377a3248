#pragma once
// The splash window "frmSplash": the first window of the program. It centres
// itself on the screen, sets the data folders and, after 1500 ms, unloads
// itself and hands over to the main window. When a data folder cannot be
// used it says which and why, and the program ends with status 1.
#include <functional>

#include "windows/framework/Window.h"

class QTimer;

namespace zarv::ui {

class FrmSplash : public Window {
    Q_OBJECT
public:
    FrmSplash();
    // What the splash's timer starts once it closed (the main window).
    static void setOnFinished(std::function<void()> f);
    // The status the program ends with when its start failed (a data folder
    // that cannot be used, said in a message while the splash loaded); 0
    // while the start goes on. The program ends at once with it: the event
    // loop is not entered, so nothing waits behind the splash.
    static int startFailure();
    // The start of the program: shows the splash. Returns 0 when the start
    // goes on (the timer hands over to the main window) or the status to end
    // with at once, the splash unloaded.
    static int start();

protected:
    void onLoad() override;

private:
    QTimer* timer_;
};

} // namespace zarv::ui
