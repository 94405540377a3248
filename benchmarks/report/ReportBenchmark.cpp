// Speed of the load-capacity report: the seven sheets on the recording
// printer, and the whole report through the Qt printer to a PDF file; the 37
// sheets of a ratio table of 2000 sets to a PDF file; both also through the
// PDF printer as it was before (QtPrinterAsBefore.h), in the same run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "../BenchmarkMain.h"
#include "../tests/core/loadcap/ParExemplo.h"
#include "core/loadcap/CapacidadeCarga.h"
#include "core/report/ImpressaoRelatorio.h"
#include "core/report/JanelaRelatorio.h"
#include "core/state/ProgramState.h"
#include "core/state/TabelasJogoRodas.h"
#include "core/tolerances/DimensionTolerances.h"
#include "support/Recording.h"
#include "windows/platform/QtPrinter.h"
#include "QtPrinterAsBefore.h"

using namespace zarv;

namespace {

// False when the load capacity could not be computed.
bool preparaPar()
{
    test::montaParHelicoidalAco();
    gModulo = "ccc";
    const bool ok = calculaCapacidadeCompleta(30).ok;
    sCalculaResultTol(-1, -1);  // the tolerances and backlash of sheet 3, as the tolerance window computes them
    return ok;
}

} // namespace

static void BM_ReportSheetsOnTheRecordingPrinter(benchmark::State& state)
{
    test::TestEnvironment env;
    if (!preparaPar()) {
        state.SkipWithError("the load capacity was not computed");
        return;
    }
    for (auto _ : state) {
        test::RecordingPrinter pr;
        const auto res = report::sImprimeRelatorio(pr, report::PedidoImpressao{});
        if (!res.ok || res.folhas != 7) {
            state.SkipWithError("print failed");
            break;
        }
        benchmark::DoNotOptimize(pr.log.size());
    }
}
BENCHMARK(BM_ReportSheetsOnTheRecordingPrinter)->Unit(benchmark::kMillisecond);

static void BM_ReportToPdf(benchmark::State& state)
{
    test::TestEnvironment env;
    if (!preparaPar()) {
        state.SkipWithError("the load capacity was not computed");
        return;
    }
    QTemporaryDir dir;
    const QString pdf = dir.filePath("relatorio.pdf");
    for (auto _ : state) {
        auto printer = ui::QtPrinter::toPdf(pdf);
        const auto res = report::sImprimeRelatorio(*printer, report::PedidoImpressao{});
        if (!res.ok || res.folhas != 7) {
            state.SkipWithError("print failed");
            break;
        }
    }
}
BENCHMARK(BM_ReportToPdf)->Unit(benchmark::kMillisecond);

// The same print through the PDF printer as it was before
// (QtPrinterAsBefore.h): the picture of sheet 1 (arranjoNPrint.jpg, 1091 x
// 661) decoded again, the metrics and widths measured again on each text.
static void BM_ReportToPdfAsBefore(benchmark::State& state)
{
    test::TestEnvironment env;
    if (!preparaPar()) {
        state.SkipWithError("the load capacity was not computed");
        return;
    }
    QTemporaryDir dir;
    const QString pdf = dir.filePath("relatorio.pdf");
    for (auto _ : state) {
        bench::QtPrinterAsBefore printer(pdf);
        const auto res = report::sImprimeRelatorio(printer, report::PedidoImpressao{});
        if (!res.ok || res.folhas != 7) {
            state.SkipWithError("print failed");
            break;
        }
    }
}
BENCHMARK(BM_ReportToPdfAsBefore)->Unit(benchmark::kMillisecond);

// The two-stage ratio table of 2000 sets, every sheet (37), to a PDF file.
template <class Printer>
static void ratioTableToPdf(benchmark::State& state)
{
    test::TestEnvironment env;
    resetProgramState();
    gModulo = "jdr";
    gDadosJogo.gTipoTrem = 1;
    gDadosJogo.gRelacaoJDR = 0.5;
    gDadosJogo.gRigorPrecisao = 5;
    gGeo.gNumDentes1 = 20;
    gGeo.gNumDentes2 = 80;
    for (int i = 1; i <= 2000; ++i)
        gTabelas.gTabelaJDR.push_back({std::to_string(i), std::to_string(20 + i % 30), std::to_string(30 + i % 70),
                                       std::to_string(25 + i % 40), std::to_string(40 + i % 60), "1.234567890",
                                       "0.000000001"});
    report::sContaPaginasJDR();
    report::PedidoImpressao pedido;
    pedido.ultimaPagina = "255";
    QTemporaryDir dir;
    const QString pdf = dir.filePath("tabela.pdf");
    for (auto _ : state) {
        Printer printer(pdf);
        const auto res = report::sImprimeRelatorio(*printer, pedido);
        if (!res.ok || res.folhas != 37) {
            state.SkipWithError("print failed");
            break;
        }
    }
}

namespace {
struct Novo {
    explicit Novo(const QString& pdf) : p(ui::QtPrinter::toPdf(pdf)) {}
    ui::QtPrinter* operator->() { return p.get(); }
    ui::QtPrinter& operator*() { return *p; }
    std::unique_ptr<ui::QtPrinter> p;
};
struct Antes {
    explicit Antes(const QString& pdf) : p(pdf) {}
    bench::QtPrinterAsBefore& operator*() { return p; }
    bench::QtPrinterAsBefore p;
};
} // namespace

static void BM_RatioTableToPdf(benchmark::State& state) { ratioTableToPdf<Novo>(state); }
static void BM_RatioTableToPdfAsBefore(benchmark::State& state) { ratioTableToPdf<Antes>(state); }
BENCHMARK(BM_RatioTableToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RatioTableToPdfAsBefore)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return zarv::bench::runBenchmarks(argc, argv);
}
