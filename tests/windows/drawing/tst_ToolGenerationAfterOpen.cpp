// The tool window's generation view after the toolbar's Open of an analysis
// file, as the user meets it: the result selector's "Perfil de referência e
// geração", then "Geração". One measured helical wheel draws its generation
// as the pair does (each under a watchdog: the drawing once spun for ever).
#include <QRadioButton>
#include <QtTest/QtTest>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/app/Dispatcher.h"
#include "core/drawing/ToolProfile.h"
#include "core/drawing/ToolWindow.h"
#include "core/project/ProjectFileTypes.h"
#include "core/state/ProgramState.h"
#include "core/workflow/Routers.h"
#include "windows/RealWindows.h"
#include "windows/Watchdog.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/app/MainWindow.h"
#include "windows/framework/PictureBox.h"
#include "windows/framework/Window.h"

using namespace zarv;

class ToolGenerationAfterOpenTest : public QObject {
    Q_OBJECT

private slots:
    void generationOfTheOpenedAnalysis_data()
    {
        QTest::addColumn<QString>("semente");
        QTest::newRow("one helical wheel") << "agm-helical-valid";
        QTest::newRow("spur pair") << "agm-valid";
    }

    void generationOfTheOpenedAnalysis()
    {
        QFETCH(QString, semente);
        std::ifstream in(std::filesystem::path(ZARV_FUZZ_CORPUS) / "fuzz_module_restore" / semente.toStdString(),
                         std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        QVERIFY2(!bytes.empty(), qPrintable(semente + " is missing"));

        test::RealProjectWindows env;
        workflow::registerStepRouters();
        resetProgramState();
        test::aparenciaPadrao();
        ui::MainWindow mw;
        mw.show();
        if (!test::esperaExposta(&mw))
            return;

        // Open: the seed as a file of its type (its first byte), through the toolbar.
        const auto tipos = project::fileTypes();
        const project::FileType& tipo = tipos[static_cast<unsigned char>(bytes[0]) % tipos.size()];
        const std::string path = (std::filesystem::path(env.root) / (std::string("analise.") + tipo.extension)).string();
        std::ofstream(path, std::ios::binary) << bytes.substr(1);
        env.files->answers = {path};
        app::tbrToolbarButtonClick(3);
        QVERIFY2(test::espera([] { return test::visivel("frmSelecaoRes"); }),
                 qPrintable("frmSelecaoRes is not shown after Open; shown: " + test::janelasMostradas()));
        for (const auto& m : env.messages->shown)
            QFAIL(m.text.c_str());

        ui::Window* seletor = test::janela("frmSelecaoRes");
        test::ativa("frmSelecaoRes");
        {
            test::Vigia vigia(kFrmFerramenta, "the click on optResGer of frmSelecaoRes");
            test::clica(seletor->option("optResGer"));
        }
        QVERIFY2(test::espera([] { return test::visivel(kFrmFerramenta); }),
                 qPrintable("frmFerramenta did not open from optResGer; shown: " + test::janelasMostradas()));
        ui::Window* ferramenta = test::janela(kFrmFerramenta);
        test::ativa(kFrmFerramenta);
        {
            test::Vigia vigia(kFrmFerramenta, "the click on \"Geração\" of frmFerramenta");
            test::clica(ferramenta->option("optGeracao"));
        }
        QCOMPARE(ferramenta->windowTitle(), QString::fromStdString(kCaptionGeracao));
        auto* figura = qobject_cast<ui::PictureBox*>(ferramenta->control(kPicFerramenta));
        QVERIFY2(figura, "frmFerramenta has no picture");
        QCOMPARE(figura->aviso(), QString());
        // The picture holds the drawing: the tool's yellow (230, 230, 0) on its black.
        bool amarelo = false;
        const QImage& imagem = figura->image();
        for (int y = 0; y < imagem.height() && !amarelo; ++y)
            for (int x = 0; x < imagem.width() && !amarelo; ++x)
                amarelo = imagem.pixelColor(x, y) == QColor(230, 230, 0);
        QVERIFY2(amarelo, "frmFerramenta's picture shows no tool");
    }
};

ZARV_WINDOW_TEST(ToolGenerationAfterOpen, ToolGenerationAfterOpenTest);

#include "tst_ToolGenerationAfterOpen.moc"
