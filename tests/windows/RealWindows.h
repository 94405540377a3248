#pragma once
// A test environment with the real windows: over a fresh TestEnvironment the
// Qt window service and navigation host are installed and the windows take
// the program's default appearance of a first start (the sizes and button
// positions a user meets; the core's bare defaults put some buttons under
// other controls); on leaving, every window is unloaded and deleted and the
// previous services are put back.
#include <QCoreApplication>
#include <QEvent>
#include <QtTest/QtTest>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "core/app/Dispatcher.h"
#include "core/app/ShellTables.h"
#include "core/platform/ProjectFileHook.h"
#include "core/platform/WindowService.h"
#include "core/project/ProjectFile.h"
#include "core/project/ProjectFilesHook.h"
#include "core/workflow/MainFrame.h"
#include "core/state/ProgramState.h"
#include "core/workflow/NavigationHost.h"
#include "support/Recording.h"
#include "windows/WindowWalk.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/framework/QtWindowService.h"
#include "windows/workflow/QtNavigationHost.h"

namespace zarv::test {

class RealWindows : public TestEnvironment {
public:
    RealWindows()
        : oldWindows_(platform::installWindows(ui::makeQtWindowService())),
          oldHost_(workflow::installNavigationHost(ui::makeQtNavigationHost()))
    {
        aparenciaPadrao();
    }
    ~RealWindows()
    {
        unloadWindows();
        workflow::installNavigationHost(oldHost_);
        platform::installWindows(oldWindows_);
    }
    // Every window unloaded and deleted, as in a program started afresh.
    static void unloadWindows()
    {
        ui::WindowRegistry::instance().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The text of the last message box shown ("" when none).
    std::string lastMessage() const { return messages->shown.empty() ? std::string() : messages->shown.back().text; }
    // A step's input dialog answered as the user answers it (test::responde:
    // made active, its values typed, OK clicked) with no message box shown
    // by then: otherwise the test fails, naming the dialog and the message.
    void respondeSemMensagens(const Passo& p)
    {
        responde(p);
        if (QTest::currentTestFailed())
            return;
        for (const auto& m : messages->shown)
            QFAIL((std::string(p.janela) + ": " + m.text).c_str());
    }

private:
    std::shared_ptr<platform::WindowService> oldWindows_;
    std::shared_ptr<workflow::NavigationHost> oldHost_;
};

// The real windows with the program's project files: Save and Open of the
// toolbar write and read real files; the main frame starts and ends clean.
class RealProjectWindows : public RealWindows {
public:
    RealProjectWindows() : oldFiles_(app::installProjectFiles(std::make_shared<project::ProjectFiles>()))
    {
        workflow::mainFrame().reset();
    }
    ~RealProjectWindows()
    {
        unloadWindows();
        app::installProjectFiles(oldFiles_);
        workflow::mainFrame().reset();
    }

    // Saves the module's project as the user saves it: "&Salvar" of the File
    // menu (enabled, as the user finds it), its save dialog answered with
    // `nome` in the data root; then a fresh program (no windows, clean state)
    // opens the file written through the toolbar's "Abre", and the windows it
    // shows are mapped and activated. False, with the test failed and the
    // reason said, when the module in hand is not `modulo` or the save did
    // not write the file (nothing is opened then).
    bool salvaEAbre(const char* nome, const char* modulo)
    {
        const auto falha = [](const std::string& porque) {
            QTest::qFail(("Save and Open: " + porque).c_str(), __FILE__, __LINE__);
            return false;
        };
        if (gModulo != modulo)
            return falha("the module in hand is \"" + gModulo + "\", not \"" + modulo + "\"");
        const app::ItemMenu* salvar = nullptr;
        for (const app::ItemMenu& item : app::itensMenu())
            if (std::string(item.nome) == "mdiArqSalvar")
                salvar = &item;
        if (!salvar)
            return falha("the File menu has no \"&Salvar\"");
        if (!workflow::mainFrame().menuEnabled(salvar->nome))
            return falha("\"&Salvar\" is disabled");
        const std::string path = (std::filesystem::path(root) / nome).string();
        const std::size_t mensagens = messages->shown.size();
        files->answers = {path};
        app::sItemMenu(*salvar);
        esvazia();
        if (!files->answers.empty()) {
            files->answers.clear();
            return falha("\"&Salvar\" did not ask where to save");
        }
        if (messages->shown.size() != mensagens)
            return falha("\"&Salvar\" said \"" + messages->shown.back().text + "\"");
        const std::string escrito = workflow::mainFrame().fileName();
        if (escrito.empty() || !std::filesystem::exists(escrito))
            return falha("\"&Salvar\" wrote no file (\"" + escrito + "\")");
        unloadWindows();
        resetProgramState();
        aparenciaPadrao();
        workflow::mainFrame().reset();
        files->answers = {escrito};
        app::tbrToolbarButtonClick(3);  // "Abre"
        // The windows the Open shows mapped and activated (on a desktop the
        // window manager does it after the click), and what their
        // activation runs (the variator's search) done.
        esperaJanelas();
        return true;
    }

private:
    std::shared_ptr<app::ProjectFileHook> oldFiles_;
};

} // namespace zarv::test
