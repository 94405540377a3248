#include "core/workflow/WindowUnloading.h"

#include <string>

#include "core/platform/WindowService.h"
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

void sFechaResultados() { unloadLoaded(janelasResultado()); }

} // namespace zarv::workflow
