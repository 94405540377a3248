// The fuzz seeds named "-valid" are files the program's own Save wrote after
// a walk to a result (one per file type, gear-train kind and module variant,
// as test::kSementesValidas lists them).
// Each opened through the toolbar's Open in the real main window shows its
// result with no message, with Save and Print enabled. A file whose values
// pass every check but whose calculation fails shows its message once and
// leaves the module where the user can go on.
#include <QApplication>
#include <QPushButton>
#include <QtTest/QtTest>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/app/Dispatcher.h"
#include "core/project/ProjectFileTypes.h"
#include "core/state/ProgramState.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/Routers.h"
#include "support/ValidSeeds.h"
#include "windows/RealWindows.h"
#include "windows/WindowWalk.h"
#include "windows/WindowTestRegistry.h"
#include "windows/app/MainWindow.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

using namespace zarv;
namespace fs = std::filesystem;

namespace {

constexpr int kBotaoAbre = 3;

struct Semente {
    std::string nome;
    std::string bytes;
};

Semente semente(const std::string& nome)
{
    std::ifstream in(fs::path(ZARV_FUZZ_CORPUS) / "fuzz_module_restore" / nome, std::ios::binary);
    return {nome, std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}};
}

// The valid seeds listed, or the seeds named "-failing".
std::vector<Semente> sementes(bool validas)
{
    std::vector<Semente> s;
    if (validas) {
        for (const test::SementeValida& v : test::kSementesValidas)
            s.push_back(semente(v.nome));
        return s;
    }
    for (const auto& e : fs::directory_iterator(fs::path(ZARV_FUZZ_CORPUS) / "fuzz_module_restore"))
        if (const std::string nome = e.path().filename().string(); nome.ends_with("-failing"))
            s.push_back(semente(nome));
    return s;
}

// The seed written as a file of its type (its first byte) and opened by the toolbar.
const project::FileType& abre(test::RealProjectWindows& env, const Semente& s)
{
    const auto tipos = project::fileTypes();
    const project::FileType& tipo = tipos[static_cast<unsigned char>(s.bytes[0]) % tipos.size()];
    const std::string path = (fs::path(env.root) / (std::string("semente.") + tipo.extension)).string();
    std::ofstream(path, std::ios::binary) << s.bytes.substr(1);
    env.files->answers = {path};
    app::tbrToolbarButtonClick(kBotaoAbre);
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    return tipo;
}

bool salvarEImprimir()
{
    const auto& f = workflow::mainFrame();
    return f.menuEnabled("mdiArqSalvar") && f.menuEnabled("mdiArqImprimir");
}

} // namespace

class SeedsReopenTest : public QObject {
    Q_OBJECT

private slots:
    void everyValidSeedReopensToItsResult()
    {
        for (const Semente& s : sementes(true)) {
            QVERIFY2(!s.bytes.empty(), (s.nome + " is missing").c_str());
            test::RealProjectWindows env;
            workflow::registerStepRouters();
            resetProgramState();
            ui::MainWindow mw;
            mw.show();
            if (!test::esperaExposta(&mw))
                return;
            const project::FileType& tipo = abre(env, s);
            for (const auto& m : env.messages->shown)
                QFAIL(qPrintable(QString::fromStdString(s.nome + ": " + m.text)));
            QVERIFY2(gModulo == tipo.moduleKey, s.nome.c_str());
            QVERIFY2(salvarEImprimir(), s.nome.c_str());
        }
    }

    // A rack and pinion whose values pass every opening check but whose
    // geometry cannot be calculated (the valid seed with wheel 1's thickness
    // at a tenth, 0.2429, which its box takes): one message, Save and Print
    // disabled, and the gear-train data box shown with its tooth-height step
    // open, so the user can change the value and go on.
    void aCalculationThatFailsShowsItsMessageOnce()
    {
        const std::vector<Semente> falhas = sementes(false);
        QCOMPARE(falhas.size(), std::size_t(1));
        test::RealProjectWindows env;
        workflow::registerStepRouters();
        ui::MainWindow mw;
        mw.show();
        if (!test::esperaExposta(&mw))
            return;
        abre(env, falhas[0]);
        std::vector<std::string> textos;
        for (const auto& m : env.messages->shown)
            textos.push_back(m.text);
        QCOMPARE(textos, std::vector<std::string>{"Não é possível calcular essa geometria."});
        QCOMPARE(QString::fromStdString(gModulo), QString("jdr"));
        QVERIFY(!salvarEImprimir());
        ui::Window* caixa = ui::WindowRegistry::instance().find("frmJDR6");
        QVERIFY(caixa && caixa->isVisible());
        // The tooth-height factor's step is the window open, with the
        // keyboard in its field.
        ui::Window* passo = ui::WindowRegistry::instance().find("frmFatorKa");
        QVERIFY2(passo && passo->isVisible(), "the tooth-height step is not open");
        QVERIFY(passo->isActiveInProgram());
        QTRY_VERIFY2(QApplication::focusWidget() && passo->isAncestorOf(QApplication::focusWidget()),
                     qPrintable("the keyboard is on " + (QApplication::focusWidget()
                                                             ? QApplication::focusWidget()->objectName()
                                                             : QString("nothing"))));
    }

    // The tolerance seed opened and only looked at is no work to save: its
    // module's involute pattern ("Padrões de limites…", "&OK" in the relief
    // window, the pattern window closed with its OK); then "Abre" (cancelled)
    // and "Novo" ask nothing.
    void aLookAtTheOpenedTolerancePatternLeavesNothingToSave()
    {
        test::RealProjectWindows env;
        workflow::registerStepRouters();
        resetProgramState();
        ui::MainWindow mw;
        mw.show();
        if (!test::esperaExposta(&mw))
            return;
        abre(env, semente("tol-valid"));
        for (const auto& m : env.messages->shown)
            QFAIL(m.text.c_str());
        auto clica = [](const char* janela, const char* botao) {
            ui::Window* w = test::janela(janela);
            QVERIFY2(w && w->isVisible(), janela);
            test::ativa(janela);
            QPushButton* b = w->button(botao);
            QVERIFY2(b && b->isEnabled(), botao);
            test::clica(b);
            test::esvazia();
        };
        clica("frmResTol", "cmdPadroes");
        clica("frmAlivios", "cmdAliviosOk");
        clica("frmPadraoEv", "cmdPadraoOk");
        QVERIFY(!test::janela("frmPadraoEv"));
        if (QTest::currentTestFailed())
            return;
        for (const auto& m : env.messages->shown)
            QFAIL(m.text.c_str());
        env.files->answers = {std::nullopt};
        app::tbrToolbarButtonClick(kBotaoAbre);  // cancelled in its dialog
        QVERIFY2(env.messages->shown.empty(), env.lastMessage().c_str());
        QCOMPARE(env.files->requests.size(), std::size_t(2));
        app::tbrToolbarButtonClick(2);  // "Novo"
        QVERIFY2(env.messages->shown.empty(), env.lastMessage().c_str());
        QCOMPARE(QString::fromStdString(gModulo), QString("Novo"));
    }
};

ZARV_WINDOW_TEST(SeedsReopen, SeedsReopenTest);

#include "tst_SeedsReopen.moc"
