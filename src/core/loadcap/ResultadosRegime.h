#pragma once
// The full calculation at the regime power that the result tabs run before
// they fill their window.

namespace zarv::loadcap {

// Runs the full load-capacity calculation at gPotenciaDeterminante. On a
// failure it shows the message, disables Save and Print and returns false:
// the caller then shows no result window.
bool fCalculaRegime();

} // namespace zarv::loadcap
