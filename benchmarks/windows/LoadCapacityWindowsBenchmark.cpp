// Speed of the load-capacity module on its real windows (offscreen): the OK of
// the required life (the calculation, the torque sweep with its progress
// window, the result selector opened) and the Open of a ".prj" with results
// (read, restored, calculated again, its windows shown). Each starts, and
// each repetition of a walk or an Open starts again, from a program just
// started as the window tests start one (test::modulos::ambienteNovo and
// programaNovo: the windows' layout of a first start included, which the
// walks' clicks need).
//
// Figures before this work, for comparison: the OK about 115 ms,
// the Open about 120 ms. The open-source DIN 3990 program in Python it was
// measured against has no windows; its calculation of the same pair takes
// 0.48 ms (see LoadCapacityBenchmark.cpp).
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QtTest/QtTest>
#include <filesystem>

#include "../BenchmarkMain.h"
#include "core/app/Dispatcher.h"
#include "core/platform/Progress.h"
#include "core/state/ProgramState.h"
#include "windows/LoadCapacityWalk.h"
#include "windows/RealWindows.h"
#include "windows/app/ModuleWalks.h"
#include "windows/app/FrmBarraProgressao.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

using namespace zarv;

namespace {

// The module walked to the required life with the suggestions of every step.
bool ateVida()
{
    test::ccc::ateEtapa(27);
    ui::Window* vida = ui::WindowRegistry::instance().find("frmVida");
    return vida && vida->isVisible();
}

bool resultadosAbertos()
{
    ui::Window* w = ui::WindowRegistry::instance().find("frmSelecaoRes");
    return w && w->isVisible() && gResCap.gSegFlexao1 > 0;
}

} // namespace

static void BM_RequiredLifeOk(benchmark::State& state)
{
    const auto amb = test::modulos::ambienteNovo();
    const auto progressoAntes = platform::installProgress(ui::makeQtProgress());
    if (!ateVida()) {
        state.SkipWithError("the walk does not reach the required life");
        platform::installProgress(progressoAntes);
        return;
    }
    for (auto _ : state) {
        test::ccc::calcula("20000");
        state.PauseTiming();
        if (!resultadosAbertos() || !amb->messages->shown.empty()) {
            state.SkipWithError("no results");
            break;
        }
        // Back to the required life through its data-box button, as a user reruns it.
        QTest::mouseClick(qobject_cast<QAbstractButton*>(ui::WindowRegistry::instance().find("frmCCC")->control("cmdCCCAltera", 27)),
                          Qt::LeftButton);
        test::esvazia();
        state.ResumeTiming();
    }
    platform::installProgress(progressoAntes);
}
BENCHMARK(BM_RequiredLifeOk)->Unit(benchmark::kMillisecond);

// The first OK after the module was walked from its start: every result
// window is created on the way.
static void BM_RequiredLifeOkFirstTime(benchmark::State& state)
{
    const auto amb = test::modulos::ambienteNovo();
    const auto progressoAntes = platform::installProgress(ui::makeQtProgress());
    for (auto _ : state) {
        state.PauseTiming();
        test::modulos::programaNovo();
        if (!ateVida()) {
            state.SkipWithError("the walk does not reach the required life");
            break;
        }
        state.ResumeTiming();
        test::ccc::calcula("20000");
        state.PauseTiming();
        if (!resultadosAbertos() || !amb->messages->shown.empty()) {
            state.SkipWithError("no results");
            break;
        }
        state.ResumeTiming();
    }
    platform::installProgress(progressoAntes);
}
BENCHMARK(BM_RequiredLifeOkFirstTime)->Unit(benchmark::kMillisecond)->Iterations(10);

static void BM_OpenPrjWithResults(benchmark::State& state)
{
    const auto amb = test::modulos::ambienteNovo();
    const auto progressoAntes = platform::installProgress(ui::makeQtProgress());
    if (!ateVida()) {
        state.SkipWithError("the walk does not reach the required life");
        platform::installProgress(progressoAntes);
        return;
    }
    test::ccc::calcula("20000");
    const std::string arquivo = (std::filesystem::path(amb->root) / "redutor.prj").string();
    amb->files->answers = {arquivo};
    app::tbrToolbarButtonClick(4);
    if (!resultadosAbertos() || !std::filesystem::exists(arquivo)) {
        state.SkipWithError("the results were not computed and saved");
        platform::installProgress(progressoAntes);
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        test::modulos::programaNovo();
        test::esvazia();
        amb->files->answers = {arquivo};
        state.ResumeTiming();
        app::tbrToolbarButtonClick(3);
        test::esvazia();
        state.PauseTiming();
        ui::Window* geo = ui::WindowRegistry::instance().find("frmResultGeo");
        if (!geo || !geo->isVisible() || !amb->messages->shown.empty()) {
            state.SkipWithError("not opened");
            break;
        }
        state.ResumeTiming();
    }
    platform::installProgress(progressoAntes);
}
BENCHMARK(BM_OpenPrjWithResults)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return zarv::bench::runBenchmarks(argc, argv);
}
