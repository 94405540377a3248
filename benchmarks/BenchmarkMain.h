#pragma once
// The main of every benchmark executable: runs the benchmarks the command
// line selects, as Google Benchmark's own main does, and ends with status 1
// when the work of any of them failed (it called SkipWithError) or when none
// was selected, naming each failure on the error output. Google Benchmark's
// own main reports such a failure in its table and still ends with 0, so a
// broken benchmark would pass CI's run of it (CTest's bench.Name entries).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace zarv::bench {

// A reporter of Google Benchmark's that also keeps the runs that failed.
template <class Reporter>
class KeepsFailures : public Reporter {
public:
    using Reporter::Reporter;
    void ReportRuns(const std::vector<benchmark::BenchmarkReporter::Run>& runs) override
    {
        for (const auto& r : runs)
            if (r.error_occurred)
                failures.push_back(r.benchmark_name() + ": " + r.error_message);
        Reporter::ReportRuns(runs);
    }
    std::vector<std::string> failures;
};

// Runs the selected benchmarks; call it after any set-up the executable
// needs (a QApplication). The output format is the one --benchmark_format
// asks for: console or json (Google Benchmark's CSV output is deprecated).
inline int runBenchmarks(int argc, char** argv)
{
    std::string_view format = "console";
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        constexpr std::string_view flag = "--benchmark_format=";
        if (a.substr(0, flag.size()) == flag)
            format = a.substr(flag.size());
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    KeepsFailures<benchmark::ConsoleReporter> console(isatty(fileno(stdout)) ? benchmark::ConsoleReporter::OO_Color
                                                                              : benchmark::ConsoleReporter::OO_None);
    KeepsFailures<benchmark::JSONReporter> json;
    benchmark::BenchmarkReporter* reporter = &console;
    const std::vector<std::string>* failures = &console.failures;
    if (format == "json") {
        reporter = &json;
        failures = &json.failures;
    } else if (format != "console") {
        std::cerr << "Unknown output format \"" << format << "\" (console or json)\n";
        return 1;
    }
    const std::size_t run = benchmark::RunSpecifiedBenchmarks(reporter);
    const std::string filter = benchmark::GetBenchmarkFilter();
    benchmark::Shutdown();
    if (run == 0) {
        std::cerr << "No benchmark matches the filter \"" << filter << "\"\n";
        return 1;
    }
    if (!failures->empty()) {
        std::cerr << failures->size() << " benchmark(s) failed:\n";
        for (const std::string& f : *failures)
            std::cerr << "  " << f << '\n';
        return 1;
    }
    return 0;
}

} // namespace zarv::bench
