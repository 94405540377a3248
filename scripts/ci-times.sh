#!/usr/bin/env bash
# Prints how long each phase of CI takes. Clones the committed tree into a
# fresh folder (as CI does), runs .ci/run there and prints its phase times;
# the whole output goes to <clone>/ci.log.
#   scripts/ci-times.sh [--cores 0,1] [--cold] [--keep] [--fuzz-seconds N]
#     --cores LIST  run pinned to these cores (taskset), e.g. 0,1
#     --cold        with an empty compiler cache of its own (a first run);
#                   without it the usual cache serves (a run after a build)
#     --keep        keep the clone (default: removed when CI passes)
#   scripts/ci-times.sh --log FILE   only prints the phase times of a log
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cores="" cold=0 keep=0 log=""
while [ $# -gt 0 ]; do
  case "$1" in
    --cores) cores=$2; shift 2 ;;
    --cold) cold=1; shift ;;
    --keep) keep=1; shift ;;
    --fuzz-seconds) export ZARV_FUZZ_SECONDS=$2; shift 2 ;;
    --log) log=$2; shift 2 ;;
    *) echo "unknown option: $1" >&2; exit 2 ;;
  esac
done
if [ -n "$log" ]; then
  grep '^ci-time: ' "$log" | sed 's/^ci-time: //'
  exit 0
fi

clone=$(mktemp -d /tmp/zarv-ci.XXXXXX)
git clone -q "$repo" "$clone"
if [ "$cold" = 1 ]; then
  export CCACHE_DIR="$clone.ccache"
  mkdir -p "$CCACHE_DIR"
fi
pin=()
[ -n "$cores" ] && pin=(taskset -c "$cores")
echo "CI in $clone (commit $(git -C "$clone" rev-parse --short HEAD)), cores ${cores:-all}," \
     "$([ "$cold" = 1 ] && echo "empty compiler cache" || echo "usual compiler cache")"
status=0
"${pin[@]}" bash "$clone/.ci/run" >"$clone/ci.log" 2>&1 || status=$?
grep '^ci-time: ' "$clone/ci.log" | sed 's/^ci-time: //'
if [ "$status" -ne 0 ]; then
  echo "CI failed (exit $status): see $clone/ci.log"
  exit "$status"
fi
[ "$keep" = 1 ] || rm -rf "$clone" "$clone.ccache"
