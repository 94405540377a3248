// Zarvell 4: calculation of external cylindrical gears and gear drives.
#include <QApplication>
#include <QFont>
#include <clocale>
#include <memory>

#include "core/project/ProjectFilesHook.h"
#include "core/state/ProgramState.h"
#include "core/workflow/Routers.h"
#include "windows/app/FrmBarraProgressao.h"
#include "windows/app/FrmSplash.h"
#include "windows/app/MainWindow.h"
#include "windows/app/ToolbarIcons.h"
#include "windows/workflow/ControlEdits.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/app/QtPlatform.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Numbers are read and written with the point, whatever the desktop's locale.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName("Zarvell");
    // The windows are laid out in twips for a small, narrow dialog font (8
    // points at 96 dpi, 11 pixels): use the same so captions fit their controls.
    QApplication::setFont(zarv::ui::programFont());
    QApplication::setWindowIcon(zarv::ui::programIcon());
    zarv::ui::installQtPlatform();
    zarv::ui::installQtTranslations();
    zarv::platform::installProgress(zarv::ui::makeQtProgress());
    zarv::project::installProjectFiles();
    zarv::workflow::registerStepRouters();
    zarv::resetProgramState();

    // The splash window opens first, sets the data folders and, after its
    // timer, hands over to the main window.
    std::unique_ptr<zarv::ui::MainWindow> main;
    zarv::ui::FrmSplash::setOnFinished([&main] {
        main = std::make_unique<zarv::ui::MainWindow>();
        main->show();
    });
    // A data folder that cannot be used was said while the splash loaded: end
    // here, with its status.
    if (const int failure = zarv::ui::FrmSplash::start(); failure != 0) {
        zarv::ui::WindowRegistry::instance().unloadAll();
        return failure;
    }
    const int status = app.exec();
    zarv::ui::WindowRegistry::instance().unloadAll();
    return status;
}
