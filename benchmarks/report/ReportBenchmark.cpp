// Speed of the load-capacity report: the seven sheets on the recording
// printer, and the whole report through the Qt printer to a PDF file.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "../tests/core/loadcap/ParExemplo.h"
#include "core/loadcap/CapacidadeCarga.h"
#include "core/report/ImpressaoRelatorio.h"
#include "core/state/ProgramState.h"
#include "core/tolerances/DimensionTolerances.h"
#include "support/Recording.h"
#include "windows/platform/QtPrinter.h"

using namespace zarv;

namespace {

void preparaPar()
{
    test::montaParHelicoidalAco();
    gModulo = "ccc";
    calculaCapacidadeCompleta(30);
    sCalculaResultTol(-1, -1);  // the tolerances and backlash of sheet 3, as the tolerance window computes them
}

} // namespace

static void BM_ReportSheetsOnTheRecordingPrinter(benchmark::State& state)
{
    test::TestEnvironment env;
    preparaPar();
    for (auto _ : state) {
        test::RecordingPrinter pr;
        const auto res = report::sImprimeRelatorio(pr, report::PedidoImpressao{});
        if (!res.ok || res.folhas != 7) state.SkipWithError("print failed");
        benchmark::DoNotOptimize(pr.log.size());
    }
}
BENCHMARK(BM_ReportSheetsOnTheRecordingPrinter)->Unit(benchmark::kMillisecond);

static void BM_ReportToPdf(benchmark::State& state)
{
    test::TestEnvironment env;
    preparaPar();
    QTemporaryDir dir;
    const QString pdf = dir.filePath("relatorio.pdf");
    for (auto _ : state) {
        auto printer = ui::QtPrinter::toPdf(pdf);
        const auto res = report::sImprimeRelatorio(*printer, report::PedidoImpressao{});
        if (!res.ok || res.folhas != 7) state.SkipWithError("print failed");
    }
}
BENCHMARK(BM_ReportToPdf)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
