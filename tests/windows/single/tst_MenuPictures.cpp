// The menus of the single-quantity modules (conjugate diameters, centre
// distance, diameters, profile shift) and of the measurements (tooth
// thickness, span, over balls with its gear types) show a picture beside each
// option, whole in its frame, and a click on a picture selects its option.
#include <QLabel>
#include <QRadioButton>
#include <QtTest/QtTest>

#include "core/platform/WindowService.h"
#include "core/state/ProgramState.h"
#include "core/workflow/NavigationHost.h"
#include "support/Recording.h"
#include "windows/DialogTestSupport.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/framework/QtWindowService.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/workflow/QtNavigationHost.h"

using namespace zarv;
using namespace zarv::ui;

namespace {

// Opens each module's menu in turn and goes through tables that tie an array of image controls to
// an array of options and a picture file prefix. For each index the displayed pixels are compared
// with the file on disk, the picture's place in its parent is checked, and a click on it must
// leave the option of the same index checked. The real Qt window service and navigation host are
// installed for the test and the earlier ones put back afterwards.
struct Grupo {
    const char* imagem;  // image control array
    const char* opcao;   // its option array
    // One index, 0 to n - 1, serves image, option and file alike: 14 with prefix MenuD means
    // MenuD0.bmp to MenuD13.bmp.
    int n;
    const char* arquivo;  // picture file prefix
};

struct Menu {
    const char* modulo;
    const char* janela;
    std::vector<Grupo> grupos;
};

void mostraInteira(QLabel* img, const QString& arquivo)
{
    const QImage file(QString::fromStdString(gPastas.gPastaImagens) + "/" + arquivo);
    QVERIFY2(!file.isNull(), qPrintable(arquivo));
    QVERIFY2(img->isVisible(), qPrintable(img->objectName()));
    // Both images go to one pixel format first, because QImage equality also depends on the
    // format.
    QCOMPARE(img->pixmap().toImage().convertToFormat(QImage::Format_RGB32), file.convertToFormat(QImage::Format_RGB32));
    QVERIFY2(img->width() >= file.width() && img->height() >= file.height(), qPrintable(arquivo));
    // The label's geometry is in its parent's coordinates, so it can be held against the parent's
    // rectangle, here shrunk by 3 pixels a side: a picture starting at x 2 fails, one at x 3
    // passes.
    QVERIFY2(img->parentWidget()->rect().adjusted(3, 3, -3, -3).contains(img->geometry()), qPrintable(arquivo));
}

} // namespace

class MenuPicturesTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnvironment> env;
    std::unique_ptr<test::DialogHarness> harness;
    // The services that were installed before the test, held so that cleanup can reinstall them.
    std::shared_ptr<platform::WindowService> oldWindows;
    std::shared_ptr<workflow::NavigationHost> oldHost;

private slots:
    void init()
    {
        env = std::make_unique<test::TestEnvironment>();
        harness = std::make_unique<test::DialogHarness>();
        oldWindows = platform::installWindows(makeQtWindowService());
        oldHost = workflow::installNavigationHost(makeQtNavigationHost());
        test::aparenciaPadrao();  // the windows at the size the user meets, each picture where it is clicked
    }
    // Undoes init in reverse: the windows are unloaded and their pending deletions delivered while
    // the Qt services are still installed, and the environment goes last.
    void cleanup()
    {
        WindowRegistry::instance().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        harness.reset();
        workflow::installNavigationHost(oldHost);
        platform::installWindows(oldWindows);
        env.reset();
    }

    void aPictureBesideEveryOption()
    {
        const Menu menus[] = {
            {"dce", "frmDCfuncao",
             {{"imgAGMFuncao", "optDCOpcao", 2, "MenuDC"},
              {"imgCGCFuncaoR", "optDCFuncaoR", 3, "MenuFuncao"},
              {"imgCGCFuncaoS", "optDCFuncaoS", 3, "MenuFuncao"}}},
            {"DistCen", "frmAFuncao", {{"imgAFuncao", "optAFuncao", 4, "MenuA"}}},
            {"Diametros", "frmDFuncao", {{"Image1", "optDOpcoes", 14, "MenuD"}}},
            {"DeslPerfil", "frmDeslocFuncao", {{"Image1", "optDeslocOpcoes", 7, "MenuDesloc"}}},
            {"Espes", "frmEspFuncao", {{"Image1", "optEspesOpcoes", 6, "MenuEspes"}}},
            {"DimW", "frmWFuncao", {{"Image1", "optWOpcoes", 4, "MenuW"}}},
            {"DimM", "frmMFuncao", {{"Image1", "optMOpcoes", 5, "MenuM"}, {"Image2", "optMTipo", 2, "MenuMTipo"}}},
        };
        for (const Menu& m : menus) {
            gModulo = m.modulo;
            Window* w = test::showActive(m.janela);
            QVERIFY2(w, m.janela);
            for (const Grupo& g : m.grupos)
                for (int i = g.n - 1; i >= 0; --i) {
                    // The index runs downwards, so by the time option 0 is reached another option
                    // of its group has been selected; a menu that opens with option 0 checked
                    // cannot pass without the click working.
                    QLabel* img = w->label(g.imagem, i);
                    QVERIFY2(img, qPrintable(QString("%1 %2(%3)").arg(m.janela, g.imagem).arg(i)));
                    mostraInteira(img, QString("%1%2.bmp").arg(g.arquivo).arg(i));
                    test::clica(img);
                    QVERIFY2(w->option(g.opcao, i)->isChecked(), qPrintable(QString("%1 %2(%3)").arg(m.janela, g.opcao).arg(i)));
                }
            // Each menu is gone before the next module's is shown.
            WindowRegistry::instance().unloadAll();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
};

ZARV_WINDOW_TEST(MenuPictures, MenuPicturesTest);
#include "tst_MenuPictures.moc"
