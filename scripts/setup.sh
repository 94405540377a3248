#!/usr/bin/env bash
# Installs what the build needs (Debian packages) when it is missing, then
# configures and builds. Called by start.sh (the program alone, in
# build-app/) and test.sh (everything, in build/).
#   ZARV_BUILD_DIR      build folder (default build)
#   ZARV_PROGRAM_ONLY=1 builds the program without tests and benchmarks
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

packages=(g++ cmake make qt6-base-dev qt6-translations-l10n libgl-dev libgtest-dev libbenchmark-dev xvfb xauth)
packages+=(poppler-utils fonts-liberation)  # the PDF report test and Arial's metrics
packages+=(clang libclang-rt-dev)  # the sanitizer and fuzz builds of .ci/run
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
options=(-DCMAKE_BUILD_TYPE=Release)
targets=()
if [ "${ZARV_PROGRAM_ONLY:-0}" = "1" ]; then
  options+=(-DZARV_BUILD_TESTS=OFF -DZARV_BUILD_BENCHMARKS=OFF)
  targets=(--target zarvell)
fi
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B "$build_dir" "${options[@]}" >/dev/null
cmake --build "$build_dir" -j"$jobs" "${targets[@]}"
