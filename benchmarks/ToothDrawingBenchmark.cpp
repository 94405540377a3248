// Speed of one redraw of the meshing pair, as pan, zoom, rotation and every
// animation tick run it (a frame must stay well under 16 ms): on the
// recording surface (the arithmetic and the calls alone) and on the screen's
// picture box, which paints into a QImage.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/drawing/ProfileGeneration.h"
#include "core/drawing/ToothDrawing.h"
#include "core/math/PairGeometry.h"
#include "core/state/ProgramState.h"
#include "../tests/core/math/PairGeometryFixture.h"  // the pair the tests use
#include "../tests/support/Recording.h"

#ifdef ZARV_BENCH_QT
#include <QApplication>

#include "windows/framework/PictureBox.h"
#endif

namespace {

using namespace zarv;

// The helical pair of the tests, generated once; the view turned a little,
// as in the middle of an animation. The profile exchange files go to a
// scratch folder, never into the folder the benchmark was started from.
// False when the pair or its profiles could not be computed.
bool preparaPar()
{
    resetProgramState();
    const auto pasta = std::filesystem::temp_directory_path() / "zarv-bench-setup";
    std::filesystem::create_directories(pasta);
    gPastas.gPastaSetup = pasta.string();
    test::carregaParHelicoidal();
    const bool geometria =
        sCalculaGeometria(gGeo.gAnguloHelice, gGeo.gAnguloPressao).saida == SaidaGeometria::Completa;
    gModulo = "cgc";
    gEstado.gPerfilSoCalculo = -1;
    const bool perfis = geometria && sGeraPerfis(gGeo.gAnguloHelice, gGeo.gAnguloPressao, 0).ok;
    gDadosDes.gAnguloGiro = 0.1f;
    gDadosDes.gMostraDb = gDadosDes.gMostraDw = -1;
    return perfis;
}

void BM_RedesenhoGravado(benchmark::State& state)
{
    if (!preparaPar()) {
        state.SkipWithError("the pair's profiles were not generated");
        return;
    }
    test::RecordingSurface s;
    for (auto _ : state) {
        s.log.clear();
        gDadosDes.gAnguloGiro -= 0.02f;
        const ResultadoDesenho r = sRedesenhaDentes(s);
        benchmark::DoNotOptimize(r);
        if (r != ResultadoDesenho::Desenhado) {
            state.SkipWithError("the pair was not drawn");
            break;
        }
    }
}
BENCHMARK(BM_RedesenhoGravado)->Unit(benchmark::kMillisecond);

#ifdef ZARV_BENCH_QT
void BM_RedesenhoImagem(benchmark::State& state)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char nome[] = "zarv_benchmarks";
    static char* argv[] = {nome, nullptr};
    static QApplication app(argc, argv);
    if (!preparaPar()) {
        state.SkipWithError("the pair's profiles were not generated");
        return;
    }
    ui::PictureBox tela;
    tela.resize(386, 386);  // 5800 twips
    for (auto _ : state) {
        gDadosDes.gAnguloGiro -= 0.02f;
        const ResultadoDesenho r = sRedesenhaDentes(tela);
        benchmark::DoNotOptimize(r);
        benchmark::DoNotOptimize(tela.image().constBits());
        if (r != ResultadoDesenho::Desenhado) {
            state.SkipWithError("the pair was not drawn");
            break;
        }
    }
}
BENCHMARK(BM_RedesenhoImagem)->Unit(benchmark::kMillisecond);
#endif

} // namespace
