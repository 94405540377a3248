#include "windows/workflow/ModuleLinks.h"

#include "core/workflow/InputUtilities.h"
#include "core/workflow/Routers.h"
#include "core/workflow/WindowUnloading.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "core/workflow/MainFrame.h"
#include "core/state/ProgramState.h"

namespace zarv::ui::links {

namespace {

Links bound()
{
    Links l;
    l.filterKey = [](int code) { return workflow::fFiltroNumerico(code); };
    l.focusDataBox = [] { workflow::sFocaCaixaDados(); };
    l.unloadInputWindows = [] { workflow::sDescarregaJanelas(); };
    l.callRouter = [](const char* router, int step) {
        if (const workflow::RouterSpec* r = workflow::routerByName(router))
            workflow::runRouter(*r, step);
    };
    return l;
}

} // namespace

// F4 in any window of a module brings its data box back.
[[maybe_unused]] const bool kTeclaF4 = (Window::setDataBoxKey([] { focusDataBox(); }), true);

Links& current()
{
    static Links links = bound();
    return links;
}

int filterKey(int code)
{
    auto& f = current().filterKey;
    return f ? f(code) : code;
}

void focusDataBox()
{
    if (auto& f = current().focusDataBox)
        f();
}

void unloadInputWindows()
{
    if (auto& f = current().unloadInputWindows)
        f();
}

void callRouter(const char* router, int step)
{
    if (auto& f = current().callRouter)
        f(router, step);
}

void abandonModule(const char* window, const char* dataBox, int toolbarButton)
{
    auto& r = WindowRegistry::instance();
    r.unload(window);
    r.unload(dataBox);
    // Entries made since the module start, Open or Save stay the work in
    // hand: the module stays open and its button pressed, so the way out
    // that follows asks about them.
    if (workflow::fEntradasAlteradas())
        return;
    workflow::mainFrame().setButtonPressed(toolbarButton, false);
    gEstado.gCalculoAberto = 0;
}

} // namespace zarv::ui::links
