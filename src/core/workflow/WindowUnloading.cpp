/*
 * The two list-driven routines unload the names that are loaded, while sFechaJanelas starts from
 * the loaded windows themselves and so also reaches windows that no list names.
 */
#include "core/workflow/WindowUnloading.h"

#include <string>

#include "core/platform/WindowService.h"
#include "core/state/ProgramState.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/WindowLists.h"

namespace zarv::workflow {

namespace {

void unloadLoaded(std::span<const std::string_view> names)
{
    auto& w = platform::windows();
    for (std::string_view n : names) {
        const std::string name(n);
        if (w.isLoaded(name))
            w.unload(name);
    }
}

} // namespace

void sDescarregaJanelas() { unloadLoaded(janelasDescarregaveis()); }

void sFechaJanelas()
{
    auto& w = platform::windows();
    for (const std::string& name : w.loadedNames())
        if (name != "MDIForm1")
            w.unload(name);
    // Panels are numbered from 1, so the loop includes kPaineis itself.
    for (int p = 1; p <= kPaineis; ++p)
        mainFrame().setPanelText(p, "");
    gPerfilRef.gSobremetalFlanco = 0;
    gEntCap.gMaxEspectro = 0;
}

void sFechaResultados() { unloadLoaded(janelasResultado()); }

} // namespace zarv::workflow
