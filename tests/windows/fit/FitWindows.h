#pragma once
// The stage of the gear-fit window tests: scripted messages, the module
// machinery recorded, the platform's navigation host, and the fit module
// over the spur pair z 20, module 2, its wheels at 50 degrees. Leaving it
// unloads every window and puts the previous host back.
#include <memory>

#include "core/state/ProgramState.h"
#include "core/workflow/NavigationHost.h"
#include "support/Recording.h"
#include "support/SpurPair.h"
#include "windows/DialogTestSupport.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/workflow/QtNavigationHost.h"

namespace zarv::test {

struct JanelasDeAjuste {
    TestEnvironment env;
    DialogHarness harness;
    std::shared_ptr<workflow::NavigationHost> hostAnterior = workflow::installNavigationHost(ui::makeQtNavigationHost());

    JanelasDeAjuste()
    {
        gModulo = "Ajuste";
        spurPair(20, 2);
        gEntCap.gTemperaturaRodas = 50;
    }
    ~JanelasDeAjuste()
    {
        ui::WindowRegistry::instance().unloadAll();
        workflow::installNavigationHost(hostAnterior);
    }
    JanelasDeAjuste(const JanelasDeAjuste&) = delete;
    JanelasDeAjuste& operator=(const JanelasDeAjuste&) = delete;
};

} // namespace zarv::test
