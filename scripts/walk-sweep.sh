#!/usr/bin/env bash
# Runs the generated window walks (GeneratedWindows) with the seeds 1..15
# of their draw, offscreen, six at a time, and lists the failing rows by
# seed. CI runs seed 1 only; this finds what other draws meet.
#   scripts/walk-sweep.sh [build dir] [output dir] [last seed]
# Each seed's log is <output dir>/s<seed>.log; the failures <output dir>/fails.txt.
set -uo pipefail
build=$(realpath "${1:-build}")
out=${2:-/tmp/walk-sweep}
last=${3:-15}
mkdir -p "$out"
seq 1 "$last" | xargs -P "${ZARV_JOBS:-6}" -I{} bash -c \
  "ZARV_SEMENTE={} QT_QPA_PLATFORM=offscreen '$build/window_tests' GeneratedWindows > '$out/s{}.log' 2>&1"
for s in $(seq 1 "$last"); do
  grep -E '^FAIL' "$out/s$s.log" | sed "s/^/seed $s: /"
done > "$out/fails.txt"
echo "$(wc -l < "$out/fails.txt") failing walks; the list: $out/fails.txt"
