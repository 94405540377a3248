#pragma once
// The step routers by name ("sNavegaCCC", "sNavegaCGC", ...). The routers are
// registered here at start-up, by one registration call of the routers' own
// code (the core is a static library, so a static registration object in a
// router's file would be dropped by the linker). The module switch calls a
// router through its module's table row. A router that is not built yet is not
// in the table: calling it does nothing.
#include <cstdint>
#include <functional>
#include <string>

namespace zarv::workflow {

using StepRouter = std::function<void(int16_t passo)>;

// Registers (or replaces) the router of that name.
void registerRouter(const std::string& name, StepRouter router);
void unregisterRouter(const std::string& name);
bool hasRouter(const std::string& name);
// Calls the router with a step; false (and nothing done) when no such router is built.
bool callRouter(const std::string& name, int16_t passo);

} // namespace zarv::workflow
