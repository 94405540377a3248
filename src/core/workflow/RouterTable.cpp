/*
 * Keeps the routers in a map built on first use, so registration can run at any point of start-up.
 * callRouter looks names up with find, because operator[] would add an empty router for an unknown
 * name.
 */
#include "core/workflow/RouterTable.h"

#include <map>

namespace zarv::workflow {

namespace {
std::map<std::string, StepRouter>& table()
{
    static std::map<std::string, StepRouter> t;
    return t;
}
} // namespace

void registerRouter(const std::string& name, StepRouter router) { table()[name] = std::move(router); }
void unregisterRouter(const std::string& name) { table().erase(name); }
bool hasRouter(const std::string& name) { return table().count(name) != 0; }

bool callRouter(const std::string& name, int16_t passo)
{
    auto it = table().find(name);
    if (it == table().end())
        return false;
    const StepRouter router = it->second;  // a copy: the router may re-register itself
    router(passo);
    return true;
}

} // namespace zarv::workflow
