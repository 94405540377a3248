// Speed of the tooth profile generation of a helical pair with profile shift
// (z 20/41, mn 3, alpha n 20 deg, beta 15 deg, x 0.3/0.1), numbers only, and
// of the exchange file of one tooth.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/drawing/ProfileExchangeFiles.h"
#include "core/drawing/ProfileGeneration.h"
#include "core/math/PairGeometry.h"
#include "core/state/ProgramState.h"
#include "../tests/core/math/PairGeometryFixture.h"  // the pair the tests use

namespace {

using namespace zarv;

// Times sGeraPerfis alone. The geometry is computed once before the loop because the generation
// takes the angles and pair data it leaves in gGeo; if it does not complete, the case ends before
// any timing.
void BM_GeraPerfisHelicoidal(benchmark::State& state)
{
    resetProgramState();
    test::carregaParHelicoidal();
    if (sCalculaGeometria(gGeo.gAnguloHelice, gGeo.gAnguloPressao).saida != SaidaGeometria::Completa) {
        state.SkipWithError("the geometry did not complete");
        return;
    }
    gEstado.gPerfilSoCalculo = -1;
    const GeometriaPar entrada = gGeo;
    const PerfilReferencia perfil = gPerfilRef;
    for (auto _ : state) {
        // Both inputs are put back before each call, so every iteration generates from identical
        // data whatever the last one wrote there. The two copies count in the measured time.
        gGeo = entrada;
        gPerfilRef = perfil;
        const auto r = sGeraPerfis(gGeo.gAnguloHelice, gGeo.gAnguloPressao, 0);
        benchmark::DoNotOptimize(r);
        benchmark::DoNotOptimize(gDadosDes.gDiamAuxGeracao1);
        if (!r.ok) {
            state.SkipWithError("the junction of the profiles was not found");
            break;
        }
    }
}
BENCHMARK(BM_GeraPerfisHelicoidal)->Unit(benchmark::kMicrosecond);

// Times the values of one tooth of gear 1. Geometry and profiles are prepared outside the loop, in
// that order, since the tooth description draws on gGeo, gDadosDes and gPerfilRef.
void BM_ValoresPerfilDente(benchmark::State& state)
{
    resetProgramState();
    test::carregaParHelicoidal();
    const bool geometria =
        sCalculaGeometria(gGeo.gAnguloHelice, gGeo.gAnguloPressao).saida == SaidaGeometria::Completa;
    gEstado.gPerfilSoCalculo = -1;
    // The short circuit keeps the generation from running on an incomplete geometry.
    if (!geometria || !sGeraPerfis(gGeo.gAnguloHelice, gGeo.gAnguloPressao, 0).ok) {
        state.SkipWithError("the tooth profile was not generated");
        return;
    }
    const auto& g = gGeo;
    const auto& d = gDadosDes;
    // Filled by position, so the order must follow the declaration of PerfilDente. It is built
    // after sGeraPerfis so that the gDadosDes angles belong to this pair.
    const PerfilDente p{g.gAlturaCentroRaio1, d.gAnguloTrocoide1, g.gRaioRef1, gPerfilRef.gRaioCrista1,
                        g.gEspessura1, g.gNumDentes1, g.gDiamCabeca1, g.gDiamPe1, g.gDiamUtilCab1, g.gDesloc1,
                        d.gAnguloCabeca1Rad, 0, 0.0, g.gAnguloHelice, g.gEspCabecaChanfro1, 0, 0};
    for (auto _ : state) {
        // A new vector each time: its allocation and release are part of the figure.
        const std::vector<float> v = fValoresPerfilDente(p, false);
        benchmark::DoNotOptimize(v.data());
        if (v.empty()) {
            state.SkipWithError("no values of the tooth profile");
            break;
        }
    }
}
BENCHMARK(BM_ValoresPerfilDente)->Unit(benchmark::kMicrosecond);

} // namespace
