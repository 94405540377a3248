// Stage 1: the complete geometry of the pair, rerun first while
// gRecalculaGeometria is -1.
#include "core/loadcap/CapacidadeEtapas.h"
#include "core/state/ProgramState.h"

namespace zarv::loadcap {

CapacityStatus etapaGeometria()
{
    if (gEstado.gRecalculaGeometria != -1) return {};
    return falhaEtapa("geometria");
}

} // namespace zarv::loadcap
