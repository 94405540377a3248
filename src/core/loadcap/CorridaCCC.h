#pragma once
// The run of the load-capacity module after its last input: the full
// calculation at the regime power with the complete geometry rerun first,
// the torque sweep with the progress window, and the result selector with
// the geometric results in front. A calculation that fails shows its
// message and leaves no result open.
#include "core/loadcap/CapacidadeCarga.h"

namespace zarv::loadcap {

CapacityStatus sCorreCalculoCCC();

} // namespace zarv::loadcap
