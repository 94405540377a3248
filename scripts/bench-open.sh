#!/usr/bin/env bash
# The Open of every project-file type through the toolbar on the real windows
# (offscreen, a program just started: no window loaded, the state reset), the
# load-capacity project with its results among them; the torque sweep that
# its restore runs, beside the sweep as it was (every step the full stage
# sequence); the reset every Open and New runs first, beside what it cost
# while the diagram curves were made at full length. One run, pinned to one
# core.
#   ZARV_BUILD_DIR  build folder with the benchmarks (default build)
#   ZARV_CPU        the core to pin to (default 6)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build_dir=${ZARV_BUILD_DIR:-build}
cpu=${ZARV_CPU:-6}
cmake --build "$build_dir" --target zarv_benchmarks zarv_window_benchmarks >/dev/null
taskset -c "$cpu" "$build_dir/zarv_benchmarks" \
  --benchmark_filter='BM_ResetProgramState|BM_TorqueSweepWithGeometry'
QT_QPA_PLATFORM=offscreen taskset -c "$cpu" "$build_dir/zarv_window_benchmarks" \
  --benchmark_filter='BM_OpenPrjWithResults|BM_Open/' --benchmark_repetitions=3 \
  --benchmark_report_aggregates_only=true 2>&1 | grep -v 'does not support raise'
