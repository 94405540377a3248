#!/usr/bin/env bash
# Installs what is missing, builds everything in build/ and runs every test:
# the core tests, and the window tests twice, on the offscreen platform
# (windows.Name) and on X11 under the openbox window manager, each class on
# a virtual display of its own (windows-xcb.Name, scripts/xcb-run.sh).
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh
jobs=$(nproc 2>/dev/null || echo 2)
cd build
ctest --output-on-failure -j"$((jobs * 2))"  # the X11 classes wait much of their time
