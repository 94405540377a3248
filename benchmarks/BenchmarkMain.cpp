// The main of zarv_benchmarks (BenchmarkMain.h).
#include "BenchmarkMain.h"

int main(int argc, char** argv) { return zarv::bench::runBenchmarks(argc, argv); }
