#!/usr/bin/env bash
# Installs what the build needs (Debian packages) when it is missing, then
# configures and builds. Called by start.sh (the program alone, in
# build-app/), test.sh and .ci/run (everything, in build/).
#   ZARV_BUILD_DIR      build folder (default build)
#   ZARV_PROGRAM_ONLY=1 builds the program without tests and benchmarks
#   ZARV_JOBS           parallel compilations (default: the cores this
#                       process may use)
# Every build goes through ccache (installed here; CMakeLists.txt sets it
# up) and compiles in unity batches (ZARV_UNITY, scripts/unity_groups.py).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

packages=(g++ cmake ninja-build ccache python3 qt6-base-dev qt6-translations-l10n libgl-dev libgtest-dev libbenchmark-dev xvfb xauth)
packages+=(openbox x11-utils xdotool libxcb1-dev)  # the window tests on X11 under a window manager (scripts/xcb-run.sh)
packages+=(poppler-utils fonts-liberation)  # the PDF report test and Arial's metrics
packages+=(clang libclang-rt-dev)  # the sanitizer and fuzz build of .ci/run
packages+=(python3-ezdxf)  # the DXF exports read back in the tests
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}" >/dev/null
fi

build_dir=${ZARV_BUILD_DIR:-build}
jobs=${ZARV_JOBS:-$(nproc 2>/dev/null || echo 2)}
targets=()
if [ "${ZARV_PROGRAM_ONLY:-0}" = "1" ]; then
  # The program at its release optimisation (-O2, set in CMakeLists.txt).
  options=(-DCMAKE_BUILD_TYPE=Release -DZARV_BUILD_TESTS=OFF -DZARV_BUILD_BENCHMARKS=OFF -DZARV_UNITY=ON)
  targets=(--target zarvell)
else
  # The tests need the program's arithmetic, not its speed: -O1 gives the
  # same results (no fast-math, no FMA contraction) and compiles faster, and
  # the test code itself needs no optimisation at all. Each object also
  # carries its link-time form for the one-definition check.
  options=(-DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O1 -DNDEBUG" -DZARV_TEST_OPTIMIZATION=-O0
           -DZARV_CHECK_ODR=ON -DZARV_UNITY=ON)
fi
generator=()
# A folder configured before keeps its generator.
[ -f "$build_dir/CMakeCache.txt" ] || generator=(-G Ninja)
cmake -S . -B "$build_dir" "${generator[@]}" "${options[@]}" >/dev/null
cmake --build "$build_dir" -j"$jobs" "${targets[@]}"
