// Stage 1: the complete geometry of the pair, rerun first while
// gRecalculaGeometria is -1. A message the geometry would show comes back in
// the status instead.
#include "core/loadcap/CapacidadeEtapas.h"
#include "core/platform/RetencaoMensagens.h"
#include "core/math/PairGeometry.h"
#include "core/state/ProgramState.h"

namespace zarv::loadcap {

CapacityStatus etapaGeometria()
{
    if (gEstado.gRecalculaGeometria != -1) return {};
    RetencaoMensagens retencao;
    const float beta = gGeo.gAnguloHelice, alfaN = gGeo.gAnguloPressao;
    const ResultadoGeometria r = sCalculaGeometria(beta, alfaN);
    if (r.saida == SaidaGeometria::Completa) return {};
    return {false, retencao.primeira().empty() ? std::string("Não é possível calcular essa geometria.")
                                               : retencao.primeira()};
}

} // namespace zarv::loadcap
