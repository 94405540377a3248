/*
 * Forwards calls from the windows to handlers held in one shared Links object; with no handler
 * set, a call does nothing, and filterKey returns the code unchanged.
 */
#include "windows/dialogs/ModuleLinks.h"

namespace zarv::ui::links {

Links& current()
{
    static Links links;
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

} // namespace zarv::ui::links
