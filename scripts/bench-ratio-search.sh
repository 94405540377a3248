#!/usr/bin/env bash
# Prints the widest two-stage ratio search (u = pi, teeth 3 to 2000,
# precision 9, at most 2000 sets) beside the routine it replaced, in one run:
# each case of benchmarks/TrainSearchBenchmark.cpp in a process of its own
# (so that its peak memory is its own), pinned to one core.
#   scripts/bench-ratio-search.sh [--core N] [--repetitions N] [--build DIR]
#     --core N         the core to pin to (default 6)
#     --repetitions N  runs of each case (default 5)
#     --build DIR      the build folder with zarv_benchmarks (default build)
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
core=6 reps=5 build="$repo/build"
while [ $# -gt 0 ]; do
  case "$1" in
    --core) core=$2; shift 2 ;;
    --repetitions) reps=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    *) echo "unknown option: $1" >&2; exit 2 ;;
  esac
done
bin="$build/zarv_benchmarks"
[ -x "$bin" ] || { echo "no $bin: build first (scripts/setup.sh)" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for case in BM_DoisEstagiosFaixaTodaAntiga BM_DoisEstagiosFaixaToda; do
  taskset -c "$core" "$bin" --benchmark_filter="^${case}\$" --benchmark_repetitions="$reps" \
    --benchmark_format=json >"$out/$case.json" 2>/dev/null
done
passos=$(grep -o 'kPassosPorConsulta = int64_t{1} << [0-9]*' "$repo/src/core/trains/RatioSearch.h" | grep -o '[0-9]*$')
python3 - "$out" "$core" "$passos" <<'PY'
import json, statistics, sys
out, core, shift = sys.argv[1], sys.argv[2], int(sys.argv[3])
linhas = []
for nome, rotulo in (("BM_DoisEstagiosFaixaTodaAntiga", "before (every fraction listed)"),
                     ("BM_DoisEstagiosFaixaToda", "now (fractions walked in order)")):
    runs = [b for b in json.load(open(f"{out}/{nome}.json"))["benchmarks"] if b.get("run_type") == "iteration"]
    cpu = [b["cpu_time"] for b in runs]
    wall = [b["real_time"] for b in runs]
    linhas.append((rotulo, min(cpu), statistics.median(cpu), min(wall), statistics.median(wall),
                   max(b["MB_pico"] for b in runs), runs[0]["MB_retido"], int(runs[0]["jogos"]),
                   runs[0].get("passos"), statistics.median(b["ms_sem_parar"] for b in runs)))
print(f"Two-stage search, u = pi, teeth 3..2000, precision 9, pinned to core {core} (ms, min / median)")
print(f"{'':34}{'cpu min':>9}{'cpu med':>9}{'wall min':>10}{'wall med':>10}{'MB peak':>9}{'MB held':>9}"
      f"{'no stop':>9}{'sets':>6}")
for r in linhas:
    print(f"{r[0]:34}{r[1]:9.1f}{r[2]:9.1f}{r[3]:10.1f}{r[4]:10.1f}{r[5]:9.1f}{r[6]:9.2f}{r[9]:9.2f}{r[7]:6d}")
print("MB peak: the rise of the process's peak resident memory; MB held: the heap memory held at the")
print("questions to the caller beyond what was held before (the list of every fraction is freed before")
print("the first question of the old routine; the sorted copy stays); no stop: the longest time in ms")
print("without a question to the caller, the longest wait of \"&Parar\" (median over the runs)")
antes, agora = linhas
print(f"faster by {antes[2] / agora[2]:.1f}x (median cpu)")
if agora[8]:
    ns = agora[1] * 1e6 / agora[8]
    k = 1 << shift
    print(f"{int(agora[8])} steps, {ns:.1f} ns a step: the caller is asked every {k} steps at most, "
          f"that is every {k * ns / 1e6:.2f} ms (before: first asked after the whole list was built)")
PY
