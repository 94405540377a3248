#!/usr/bin/env bash
# The reset that every Open and New runs first, beside what it cost while the
# load-capacity diagram curves were made at their full length on every reset
# (the same reset, then the curves sized), and the Open of a load-capacity
# project with its results through the toolbar, in one run pinned to one core.
#   ZARV_BUILD_DIR  build folder with the benchmarks (default build)
#   ZARV_CPU        the core to pin to (default 6)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build_dir=${ZARV_BUILD_DIR:-build}
cmake --build "$build_dir" --target zarv_benchmarks zarv_window_benchmarks >/dev/null
taskset -c "${ZARV_CPU:-6}" "$build_dir/zarv_benchmarks" --benchmark_filter='BM_ResetProgramState'
QT_QPA_PLATFORM=offscreen taskset -c "${ZARV_CPU:-6}" "$build_dir/zarv_window_benchmarks" \
  --benchmark_filter='BM_OpenPrjWithResults'
