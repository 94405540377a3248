// Stage 1: the complete geometry of the pair, rerun first while
// gRecalculaGeometria is -1. A message the geometry would show comes back in
// the status instead.
#include "core/loadcap/CapacidadeEtapas.h"
#include "core/platform/RetencaoMensagens.h"
#include "core/math/PairGeometry.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"

#include <cstddef>
#include <string>

namespace zarv::loadcap {

namespace {

// The geometry works a tool tip radius of 0 as 0.001 from the first point of
// the fillet on and leaves it so. A run starts from the radius its step
// entered (its record, "0"), not from the 0.001 an earlier run left: running
// again (the results of an opened file, the rerun for another extent) then
// prints what the first run printed.
void sRaiosCristaDigitados()
{
    auto& f = gPerfilRef;
    for (int w = 0; w < 2; ++w) {
        float& rk = w == 0 ? f.gRaioCrista1 : f.gRaioCrista2;
        const std::string& registro = gDadosProjeto[static_cast<std::size_t>(154 + w)];
        if (rk == 0.001f && !registro.empty() && num::parseNumber(registro) == 0)
            rk = 0;
    }
}

} // namespace

CapacityStatus etapaGeometria()
{
    if (gEstado.gRecalculaGeometria != -1) return {};
    sRaiosCristaDigitados();
    RetencaoMensagens retencao;
    const float beta = gGeo.gAnguloHelice, alfaN = gGeo.gAnguloPressao;
    const ResultadoGeometria r = sCalculaGeometria(beta, alfaN);
    if (r.saida == SaidaGeometria::Completa) return {};
    return {false, retencao.primeira().empty() ? std::string("Não é possível calcular essa geometria.")
                                               : retencao.primeira()};
}

} // namespace zarv::loadcap
