#pragma once
// A fresh shell for the dispatcher tests: scripted message boxes and file
// dialogs, every window built (recorded), a recording desktop, routers that
// record their calls, and a project-file hook that writes a small file.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/app/Dispatcher.h"
#include "core/platform/ProjectFileHook.h"
#include "core/app/ShellTables.h"
#include "core/platform/DataFolders.h"
#include "core/state/ProgramState.h"
#include "core/workflow/InputUtilities.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/RouterTable.h"
#include "support/Recording.h"
#include "support/RecordingServices.h"

namespace zarv::test {

class FakeProjectFiles : public app::ProjectFileHook {
public:
    app::FileStatus openStatus = app::FileStatus::Ok;
    app::FileStatus saveStatus = app::FileStatus::Ok;
    std::vector<std::string> log;

    std::string saveFilter(const std::string&) override { return "Cálculo geom completo|*.cgc"; }
    app::FileStatus prepareOpen(const std::string& path) override
    {
        log.push_back("prepare " + path);
        return openStatus;
    }
    void commitOpen() override
    {
        log.push_back("commit");
        gModulo = "cgc";
        workflow::mainFrame().mBotaoModulo = 11;
    }
    app::FileStatus save(const std::string& path) override
    {
        log.push_back("save " + path);
        if (saveStatus == app::FileStatus::Ok)
            std::ofstream(path) << "projeto";
        return saveStatus;
    }
};

class ShellTest : public ::testing::Test {
protected:
    TestEnvironment env;
    WindowsInstalled win;
    DesktopInstalled desk;
    std::shared_ptr<FakeProjectFiles> files = std::make_shared<FakeProjectFiles>();
    std::shared_ptr<app::ProjectFileHook> oldFiles;
    std::vector<std::string> routerCalls;

    void SetUp() override
    {
        win.windows->allBuilt = true;
        oldFiles = app::installProjectFiles(files);
        workflow::mainFrame().reset();
        for (const auto& m : app::modulos()) {
            const std::string name = m.roteador;
            workflow::registerRouter(name, [this, name](int16_t passo) {
                routerCalls.push_back(name + " " + std::to_string(passo));
                gEstado.gCalculoAberto = -1;  // as every router does
            });
        }
    }
    void TearDown() override
    {
        for (const auto& m : app::modulos())
            workflow::unregisterRouter(m.roteador);
        app::installProjectFiles(oldFiles);
        workflow::mainFrame().reset();
    }

    workflow::MainFrame& frame() { return workflow::mainFrame(); }
    // A click on a toolbar button: a two-state button toggles before the handler runs.
    void click(int posicao)
    {
        if (app::botaoBarra(posicao).tipo == app::TipoBotao::DoisEstados)
            frame().setButtonPressed(posicao, !frame().buttonPressed(posicao));
        app::tbrToolbarButtonClick(posicao);
    }
    std::vector<std::string> texts() const
    {
        std::vector<std::string> t;
        for (const auto& b : env.messages->shown)
            t.push_back(b.text);
        return t;
    }
    std::string placeholder(const char* ext) const { return platform::placeholderFileName(ext); }
    // A module started and a result shown (Save enabled, unsaved).
    void moduloComResultado(int posicao)
    {
        click(posicao);
        workflow::sHabilitaSalvar();
        env.messages->shown.clear();
        win.windows->log.clear();
        routerCalls.clear();
    }
};

} // namespace zarv::test
