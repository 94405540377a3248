// Stage 1: the complete geometry of the pair, rerun first while
// gRecalculaGeometria is -1. A message the geometry would show comes back in
// the status instead.
#include "core/loadcap/CapacidadeEtapas.h"
#include "core/platform/RetencaoMensagens.h"
#include "core/math/Eccentricity.h"
#include "core/math/PairGeometry.h"
#include "core/numeric/NumberText.h"
#include "core/pair/Qualidade.h"
#include "core/state/ProgramState.h"

#include <cmath>
#include <cstddef>
#include <string>

namespace zarv::loadcap {

namespace {

// The geometry takes the usable tip of a pointed tooth (a tip thickness
// below 0) as its tip, with a tip angle of 0.01, and leaves it so; the root
// form diameter of the mating wheel was worked out before from the usable
// tip the tooth-height step gave. A run starts from the usable tips and tip
// angles of that step (records 53, 54, 9, 10), not from what an earlier run
// left: running again (the results of an opened file) prints the root form
// diameter dNf the first run printed.
void sCabecasUteisDoPasso()
{
    auto& g = gGeo;
    auto doRegistro = [](int slot, float& valor) {
        const std::string& registro = gDadosProjeto[static_cast<std::size_t>(slot)];
        if (registro.empty())
            return;
        const double v = num::parseNumber(registro);
        if (std::isfinite(v))
            valor = static_cast<float>(v);
    };
    doRegistro(53, g.gDiamUtilCab1);
    doRegistro(54, g.gDiamUtilCab2);
    doRegistro(9, g.gAngCabeca1);
    doRegistro(10, g.gAngCabeca2);
}

} // namespace

CapacityStatus etapaGeometria()
{
    if (gEstado.gRecalculaGeometria != -1) return {};
    sRaiosCristaDoPasso();
    sCabecasUteisDoPasso();
    sExcentricidadeDada();
    RetencaoMensagens retencao;
    const float beta = gGeo.gAnguloHelice, alfaN = gGeo.gAnguloPressao;
    const ResultadoGeometria r = sCalculaGeometria(beta, alfaN);
    if (r.saida == SaidaGeometria::Completa) {
        // As the quality step of the other pairs: a pair beyond the tolerance
        // tables keeps no tolerance results nor series of a pass before (a
        // run gone back to its module or teeth, the results of an opened file).
        dialogs::sSemToleranciaForaDasTabelas();
        return {};
    }
    return {false, retencao.primeira().empty() ? std::string("Não é possível calcular essa geometria.")
                                               : retencao.primeira()};
}

} // namespace zarv::loadcap
