// A project file opened with the toolbar's Open over the real windows: the
// complete-geometry data box is rebuilt with every value and every step
// enabled; a damaged file leaves the open data box as it was.
#include <QLabel>
#include <QPushButton>
#include <QtTest/QtTest>

#include <filesystem>
#include <fstream>

#include "core/app/Dispatcher.h"
#include "core/platform/ProjectFileHook.h"
#include "core/math/PairGeometryFixture.h"
#include "core/platform/WindowService.h"
#include "core/project/ProjectFilesHook.h"
#include "core/state/ProgramState.h"
#include "core/workflow/InputUtilities.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/NavigationHost.h"
#include "support/ProjectSlots.h"
#include "support/Recording.h"
#include "windows/WindowTestRegistry.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/framework/QtWindowService.h"
#include "windows/workflow/DataBoxWindow.h"
#include "windows/workflow/QtNavigationHost.h"
#include "windows/WindowWalk.h"

using namespace zarv;
using namespace zarv::ui;
namespace fs = std::filesystem;

class ProjectOpenTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        oldWindows_ = platform::installWindows(makeQtWindowService());
        oldHost_ = workflow::installNavigationHost(makeQtNavigationHost());
        oldFiles_ = app::installProjectFiles(std::make_shared<project::ProjectFiles>());
        workflow::mainFrame().reset();
    }
    void cleanup()
    {
        WindowRegistry::instance().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        app::installProjectFiles(oldFiles_);
        workflow::installNavigationHost(oldHost_);
        platform::installWindows(oldWindows_);
        workflow::mainFrame().reset();
    }

    void openedFileRebuildsTheDataBox()
    {
        test::TestEnvironment env;
        const std::string path = savedPair(env);
        resetProgramState();

        env.files->answers = {path};
        app::tbrToolbarButtonClick(3);  // "Abre"

        auto* box = qobject_cast<DataBoxWindow*>(WindowRegistry::instance().find("frmCGC"));
        QVERIFY(box);
        QCOMPARE(test::textoVisto(box->label("lblCxDados", 1)), QString("20"));
        QCOMPARE(test::textoVisto(box->label("lblCxDados", 3)), QString("20.00000"));
        QCOMPARE(test::textoVisto(box->label("lblCxDados", 6)), QString("0.300"));
        QCOMPARE(test::textoVisto(box->label("lblCxDados", 19)), QString("7"));
        QCOMPARE(box->button("cmdCGCAltera", 2)->text(), QString("Angulo de perfil normal (dec)"));
        for (int i = 0; i <= 12; ++i)
            QVERIFY(box->button("cmdCGCAltera", i)->isEnabled());
        QCOMPARE(QString::fromStdString(gModulo), QString("cgc"));
        QVERIFY(workflow::mainFrame().buttonPressed(11));
    }

    void damagedFileLeavesTheOpenDataBox()
    {
        // Would pass falsely if the open never reached the file: the message checks it did.
        test::TestEnvironment env;
        const std::string path = savedPair(env);
        fs::resize_file(path, 95 * 14 - 5);  // cut inside the last record
        auto* box = WindowRegistry::instance().show("frmCGC");
        box->label("lblCxDados", 1)->setText("17");
        gGeo.gNumDentes1 = 17;

        env.files->answers = {path};
        app::tbrToolbarButtonClick(3);

        QVERIFY(WindowRegistry::instance().find("frmCGC") == box);
        QCOMPARE(test::textoVisto(box->label("lblCxDados", 1)), QString("17"));
        QCOMPARE(gGeo.gNumDentes1, 17.0f);
        QCOMPARE(env.messages->shown.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(env.messages->shown[0].text),
                 QString::fromStdString("Atenção! Arquivo não é do tipo Zarvell\n" + path +
                                        ": o arquivo termina no meio de um registro (1325 bytes; cada registro tem 14)"));
    }

private:
    // A complete-geometry pair written as the module's dialogs leave it.
    static std::string savedPair(test::TestEnvironment& env)
    {
        test::carregaParHelicoidal();
        gUnidAng.gUnidAngPressao = 0;
        gUnidAng.gUnidAngHelice = 0;
        test::writeSlotsAsDialogs("cgc");
        const std::string path = (fs::path(env.root) / "par.cgc").string();
        project::ProjectFiles files;
        if (files.save(path) != app::FileStatus::Ok)
            return {};
        return path;
    }

    std::shared_ptr<platform::WindowService> oldWindows_;
    std::shared_ptr<workflow::NavigationHost> oldHost_;
    std::shared_ptr<app::ProjectFileHook> oldFiles_;
};

ZARV_WINDOW_TEST(ProjectOpen, ProjectOpenTest);
#include "tst_ProjectOpen.moc"
