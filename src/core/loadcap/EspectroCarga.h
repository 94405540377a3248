#pragma once
// Reduction of the load spectrum (up to six levels of power, speed and share
// of running time) to one determining level by the cubic damage law, and the
// pre-design values that the module, centre-distance and width dialogs use.

namespace zarv {

void sEspectroCarga();

} // namespace zarv
