// A ".cgc" opened from the main window's Open: the Open dialog has just
// closed, so the main window is not the active one while the file is
// restored. When it is active again, the geometry sheet the restore showed
// stays over the result strip, its title bar in sight, as after the
// calculation itself; also after another module was started first.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest/QtTest>

#include <filesystem>
#include <string>

#include "core/app/Dispatcher.h"
#include "core/math/PairGeometryFixture.h"
#include "core/project/ProjectFile.h"
#include "core/state/ProgramState.h"
#include "support/ProjectSlots.h"
#include "windows/RealWindows.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/app/MainWindow.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

using namespace zarv;

class OpenedSheetOnTopTest : public QObject {
    Q_OBJECT

    // The visible windows of the main window's area, bottom to top.
    static QStringList empilhadas(ui::MainWindow& mw)
    {
        QStringList nomes;
        for (QMdiSubWindow* s : mw.findChild<QMdiArea*>()->subWindowList(QMdiArea::StackingOrder))
            if (s->isVisible())
                nomes << s->widget()->objectName();
        return nomes;
    }

private slots:
    void sheetStaysOverTheStripAfterTheOpenDialog_data()
    {
        QTest::addColumn<int>("antes");
        QTest::newRow("fresh program") << 0;
        QTest::newRow("after the contact ratio") << 17;
        QTest::newRow("after the complete geometry") << 11;
    }
    void sheetStaysOverTheStripAfterTheOpenDialog()
    {
        QFETCH(int, antes);
        test::RealProjectWindows env;
        test::carregaParHelicoidal();
        test::writeSlotsAsDialogs("cgc");
        const std::string path = (std::filesystem::path(env.root) / "par.cgc").string();
        QCOMPARE(project::saveProjectFile(path, "cgc").status, project::SaveStatus::Ok);
        resetProgramState();

        ui::MainWindow mw;
        mw.show();
        if (!test::esperaAtiva(&mw))
            return;
        if (antes)
            app::tbrToolbarButtonClick(antes);
        {
            // The Open dialog over the main window while the file is restored.
            QWidget dialogo;
            dialogo.resize(300, 200);
            dialogo.show();
            dialogo.activateWindow();
            if (!test::esperaAtiva(&dialogo))
                return;
            env.files->answers = {path};
            app::tbrToolbarButtonClick(3);  // "Abre"
        }
        mw.activateWindow();
        if (!test::esperaAtiva(&mw))
            return;
        QTRY_COMPARE_WITH_TIMEOUT(empilhadas(mw).last(), QString("frmResultGeo"), 5000);

        const QStringList pilha = empilhadas(mw);
        QVERIFY2(pilha.contains("frmSelecaoRes"), qPrintable(pilha.join(' ')));
        QCOMPARE(pilha.last(), QString("frmResultGeo"));
        auto* folha = qobject_cast<QMdiSubWindow*>(ui::WindowRegistry::instance().find("frmResultGeo")->parentWidget());
        QVERIFY(folha);
        QCOMPARE(folha->windowTitle(), QString::fromUtf8(" Resultados   -   Características geométricas"));
    }
};

ZARV_WINDOW_TEST(OpenedSheetOnTop, OpenedSheetOnTopTest);
#include "tst_OpenedSheetOnTop.moc"
