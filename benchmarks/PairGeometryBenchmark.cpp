// Speed of the complete geometry of a helical pair with profile shift
// (z 20/41, mn 3, alpha n 20 deg, beta 15 deg, x 0.3/0.1, chamfered tips),
// module "cgc".
#include <benchmark/benchmark.h>

#include "core/math/PairGeometry.h"
#include "core/state/ProgramState.h"
#include "../tests/core/math/PairGeometryFixture.h"  // the pair the tests use

namespace {

using namespace zarv;

void carregaPar()
{
    resetProgramState();
    test::carregaParHelicoidal();
    auto& g = gGeo;
    g.gDiamUtilCab1 = g.gDiamCabeca1 - 0.6f;  // chamfered tips: the chamfer solves run too
    g.gDiamUtilCab2 = g.gDiamCabeca2 - 0.6f;
    g.gAngCabeca1 = g.gAngCabeca2 = 45;
}

void BM_CalculaGeometriaHelicoidal(benchmark::State& state)
{
    carregaPar();
    const GeometriaPar entrada = gGeo;
    const PerfilReferencia perfil = gPerfilRef;
    for (auto _ : state) {
        // Every call starts from the same pair data (the run rewrites some inputs).
        gGeo = entrada;
        gPerfilRef = perfil;
        const auto r = sCalculaGeometria(gGeo.gAnguloHelice, gGeo.gAnguloPressao);
        benchmark::DoNotOptimize(r);
        benchmark::DoNotOptimize(gGeo.gRecobrimentoPerfil);
        if (r.saida != SaidaGeometria::Completa) {
            state.SkipWithError("the geometry did not complete");
            break;
        }
    }
}
BENCHMARK(BM_CalculaGeometriaHelicoidal)->Unit(benchmark::kMicrosecond);

} // namespace
