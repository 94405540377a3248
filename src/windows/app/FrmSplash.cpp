/*
 * Opens the program with a splash window and decides whether the start can go on. Showing the
 * window through the registry loads it, and onLoad checks the data folders. A failure is kept in
 * gFalhaInicio, which start() reads to unload the splash and return the status. On success onLoad
 * starts a single-shot timer, which needs the event loop to fire, then unloads the splash and
 * calls the function given to setOnFinished. That function must therefore be set before the timer
 * fires.
 */
#include "windows/app/FrmSplash.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include "core/platform/DataFolders.h"
#include "core/platform/Messages.h"
#include "windows/app/ToolbarIcons.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {
// A static inside the function is built on first use, so it exists whenever setOnFinished is
// called. It stays empty until then.
std::function<void()>& onFinished()
{
    static std::function<void()> f;
    return f;
}
// Kept outside the class because it is still read after the splash has been unloaded.
int gFalhaInicio = 0;
} // namespace

int FrmSplash::startFailure() { return gFalhaInicio; }

int FrmSplash::start()
{
    // onLoad has to run within this call, since the result it leaves is tested on the next line.
    WindowRegistry::instance().show("frmSplash");
    if (gFalhaInicio != 0)
        WindowRegistry::instance().unload("frmSplash");
    return gFalhaInicio;
}

void FrmSplash::setOnFinished(std::function<void()> f) { onFinished() = std::move(f); }

FrmSplash::FrmSplash() : Window("frmSplash"), timer_(new QTimer(this))
{
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    buildControls({
        {ControlKind::Image, "imgLogo", -1, "", 360, 360, 1440, 1440},
        {ControlKind::Label, "lblProductName", -1, "Zarvell", 2100, 300, 3600, 720},
        {ControlKind::Label, "lblProductName2", -1, "Zarvell", 2100, 1020, 2400, 480},
        {ControlKind::Label, "lblVersao4", -1, "4", 4600, 960, 600, 600},
        {ControlKind::Label, "lblPlatform", -1, "Sistema para cálculo de engrenagens", 2100, 1740, 4200, 300},
        {ControlKind::Label, "lblVersion", -1, "Versão 4.10 para Windows", 2100, 2100, 4200, 300},
        {ControlKind::Label, "lblWarning", -1,
         "Este programa é protegido pela legislação de direitos autorais. A cópia ou a distribuição não "
         "autorizadas, no todo ou em parte, são proibidas.",
         360, 2640, 6000, 600},
    });
    setTwipsGeometry(0, 0, 6720, 3480);
    QFont big = label("lblProductName")->font();
    big.setPixelSize(40);
    big.setBold(true);
    label("lblProductName")->setFont(big);
    // The same font object is reused, so the bold set above carries over to the 22 and 32 pixel
    // texts.
    big.setPixelSize(22);
    label("lblProductName2")->setFont(big);
    big.setPixelSize(32);
    label("lblVersao4")->setFont(big);
    label("lblWarning")->setWordWrap(true);
    label("imgLogo")->setPixmap(programLogo(96));
    timer_->setObjectName("Timer1");
    timer_->setSingleShot(true);
    timer_->setInterval(1500);
    // The inner function captures nothing, so it does not depend on the splash it has just
    // unloaded. The unload comes first, so the splash is gone before the next window appears. With
    // no function set, the splash just closes.
    connect(timer_, &QTimer::timeout, this, [this] {
        runHandler([] {
            WindowRegistry::instance().unload("frmSplash");
            if (onFinished())
                onFinished()();
        });
    });
}

void FrmSplash::onLoad()
{
    // The data folders. Without them the settings would land in whatever
    // folder the program was started from: say which folder fails, and stop.
    // The splash loads before the event loop runs: a queued exit would be
    // lost, so the failure is kept for the start to end on.
    gFalhaInicio = 0;
    if (!platform::prepareDataFolders()) {
        gFalhaInicio = 1;
        platform::msgBox(platform::dataFoldersProblem(), "Zarvell", platform::Icon::Critical);
        // Leaves before the timer starts, so a failed start never reaches the hand-over.
        return;
    }
    timer_->start();
}

ZARV_REGISTER_WINDOW_CENTRED("frmSplash", FrmSplash, ::zarv::ui::WindowKind::TopLevel);

} // namespace zarv::ui
