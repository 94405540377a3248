#!/usr/bin/env bash
# The widest change-gear search (every wheel of 1 to 400, four of each, bound
# 1e-12) beside the scan it replaced, in one run pinned to one core, and the
# machine window's search by code over 1000 and 5000 machines. The scan takes
# about two minutes.
#   ZARV_BUILD_DIR  build folder with zarv_benchmarks (default build)
#   ZARV_CPU        the core to pin to (default 5)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build_dir=${ZARV_BUILD_DIR:-build}
cmake --build "$build_dir" --target zarv_benchmarks >/dev/null
taskset -c "${ZARV_CPU:-5}" "$build_dir/zarv_benchmarks" \
  --benchmark_filter='BM_ChangeGearWidest|BM_MachineSearch'
