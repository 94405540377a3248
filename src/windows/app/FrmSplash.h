#pragma once
// The splash window "frmSplash": the first window of the program. It centres
// itself on the screen, sets the data folders and, after 1500 ms, unloads
// itself and hands over to the main window.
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

protected:
    void onLoad() override;

private:
    QTimer* timer_;
};

} // namespace zarv::ui
