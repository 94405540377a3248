// Zarvell 4: calculation of external cylindrical gears and gear drives.
#include <QApplication>
#include <clocale>

#include "core/platform/DataFolders.h"
#include "core/project/ProjectFilesHook.h"
#include "core/state/ProgramState.h"
#include "windows/app/MainWindow.h"
#include "windows/platform/QtPlatform.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Numbers are read and written with the point, whatever the desktop's locale.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName("Zarvell");
    zarv::ui::installQtPlatform();
    zarv::project::installProjectFiles();
    zarv::resetProgramState();
    zarv::platform::prepareDataFolders();

    zarv::ui::MainWindow main;
    main.show();
    return app.exec();
}
