#!/usr/bin/env bash
# Installs what is missing, builds the program (no tests, no benchmarks, in
# build-app/) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
ZARV_BUILD_DIR=build-app ZARV_PROGRAM_ONLY=1 bash scripts/setup.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "There is no display here. Run the program under a virtual one:"
  echo "  xvfb-run -a ./build-app/zarvell"
  exit 1
fi
exec ./build-app/zarvell
