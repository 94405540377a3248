#pragma once
// The run of the load-capacity module after its last input: the full
// calculation at the regime power with the complete geometry rerun first,
// the torque sweep with the progress window, and the result selector with
// the geometric results in front. A calculation that fails shows its
// message and leaves no result open.
#include "core/loadcap/CapacidadeCarga.h"

namespace zarv::loadcap {

CapacityStatus sCorreCalculoCCC();

// The torque sweep with the progress window (frmBarraProgressao) open while
// it runs and closed at its end, as every caller runs it: the module's run,
// the extension of the diagrams and the opening of a project.
CapacityStatus sCalculaCurvaVidaComProgresso();

} // namespace zarv::loadcap
