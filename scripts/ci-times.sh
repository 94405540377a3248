#!/usr/bin/env bash
# Prints how long each phase of CI takes. Clones the committed tree into a
# fresh folder (as CI does), runs .ci/run there and prints its phase times;
# the whole output goes to <clone>/ci.log.
#   scripts/ci-times.sh [--cores 6,7] [--cold] [--keep] [--dir D] [--fuzz-seconds N] [--start]
#     --cores LIST  run pinned to these cores (taskset), e.g. 6,7; the
#                   builds then run as many jobs as cores
#     --cold        with an empty compiler cache of its own (a first run);
#                   without it the usual cache serves (a run after a build)
#     --keep        keep the clone (default: removed when CI passes)
#     --dir D       make the clone in D (default: a new folder under /tmp)
#     --start       time the build of ./start.sh (the program alone) instead
#   scripts/ci-times.sh --log FILE   only prints the phase times of a log
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cores="" cold=0 keep=0 log="" dir="" start=0
while [ $# -gt 0 ]; do
  case "$1" in
    --cores) cores=$2; shift 2 ;;
    --cold) cold=1; shift ;;
    --keep) keep=1; shift ;;
    --dir) dir=$2; shift 2 ;;
    --start) start=1; shift ;;
    --fuzz-seconds) export ZARV_FUZZ_SECONDS=$2; shift 2 ;;
    --log) log=$2; shift 2 ;;
    *) echo "unknown option: $1" >&2; exit 2 ;;
  esac
done
if [ -n "$log" ]; then
  grep '^ci-time: ' "$log" | sed 's/^ci-time: //'
  exit 0
fi

if [ -n "$dir" ]; then
  mkdir -p "$dir"
  clone=$(mktemp -d "$dir/zarv-ci.XXXXXX")
else
  clone=$(mktemp -d /tmp/zarv-ci.XXXXXX)
fi
git clone -q "$repo" "$clone"
if [ "$cold" = 1 ]; then
  export CCACHE_DIR="$clone.ccache"
  mkdir -p "$CCACHE_DIR"
fi
pin=()
[ -n "$cores" ] && pin=(taskset -c "$cores")
echo "$([ "$start" = 1 ] && echo "First start" || echo CI) in $clone" \
     "(commit $(git -C "$clone" rev-parse --short HEAD)), cores ${cores:-all}," \
     "$([ "$cold" = 1 ] && echo "empty compiler cache" || echo "usual compiler cache")"
status=0
if [ "$start" = 1 ]; then
  # What start.sh does before it runs the program.
  t0=$(date +%s)
  ZARV_BUILD_DIR=build-app ZARV_PROGRAM_ONLY=1 "${pin[@]}" bash "$clone/scripts/setup.sh" \
      >"$clone/ci.log" 2>&1 || status=$?
  echo "ci-time: $(printf '%-34s %5d s' "first start (build of the program)" $(( $(date +%s) - t0 )))" \
      | tee -a "$clone/ci.log" | sed 's/^ci-time: //'
else
  "${pin[@]}" bash "$clone/.ci/run" >"$clone/ci.log" 2>&1 || status=$?
  grep '^ci-time: ' "$clone/ci.log" | sed 's/^ci-time: //'
fi
if [ "$status" -ne 0 ]; then
  echo "failed (exit $status): see $clone/ci.log"
  exit "$status"
fi
[ "$keep" = 1 ] || rm -rf "$clone" "$clone.ccache"
