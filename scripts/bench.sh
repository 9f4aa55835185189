#!/usr/bin/env bash
# Builds the benchmarks in a Release tree (build-release/) and runs them, printing the
# median of each case as a table: the measuring thread's CPU time (a case that runs a
# process of its own: that process's) and the wall time,
# CPU time per design cell where the case has cells, heap allocations, page faults and
# peak memory where they were counted.
#
#   scripts/bench.sh [FILTER]
#     FILTER             a regular expression for --benchmark_filter (default: all)
#     BENCH_REPETITIONS  repetitions of each case, the median shown (default 5; with 1,
#                        the single run)
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD="$ROOT/build-release"
FILTER="${1:-.}"
REPS="${BENCH_REPETITIONS:-5}"

export CCACHE_BASEDIR="$ROOT" CCACHE_NOHASHDIR=1
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD" -j "$(nproc)" --target bench_compile bench_compile_memory bench_render_frame bench_smart \
  bench_pattern_view bench_stovik_view bench_dezad_view bench_startup bench_shaping

OUT=$(mktemp -d)
trap 'rm -rf "$OUT"' EXIT
for exe in "$BUILD"/benchmarks/bench_*; do
  name=$(basename "$exe")
  args=(--benchmark_filter="$FILTER" --benchmark_out="$OUT/$name.csv" --benchmark_out_format=csv)
  if [ "$REPS" -gt 1 ]; then
    args+=(--benchmark_repetitions="$REPS" --benchmark_report_aggregates_only=true)
  fi
  echo "Running $name ..." >&2
  run=("$exe")
  # The pattern view's benchmark opens windows: a virtual screen when there is none.
  if [ "$name" = bench_pattern_view ] && [ -z "${DISPLAY:-}" ]; then
    run=(xvfb-run -a -s "-screen 0 1920x1080x24" "$exe")
  fi
  if ! "${run[@]}" "${args[@]}" >"$OUT/$name.log" 2>&1; then
    cat "$OUT/$name.log" >&2
    exit 1
  fi
done

shopt -s nullglob
results=("$OUT"/*.csv)
if [ ${#results[@]} -eq 0 ]; then
  echo "No benchmark matches '$FILTER'." >&2
  exit 1
fi
# The CSV rows after each file's header; with repetitions only the medians.
awk -F, -v reps="$REPS" '
  function ms(value, unit) {
    if (unit == "ns") return value / 1e6
    if (unit == "us") return value / 1e3
    if (unit == "s") return value * 1e3
    return value
  }
  FNR == 1 { header = 0 }
  /^name,/ {
    header = 1
    delete col
    for (i = 1; i <= NF; i++) { gsub(/"/, "", $i); col[$i] = i }
    next
  }
  !header { next }
  {
    name = $1
    gsub(/"/, "", name)
    if (reps > 1) {
      if (name !~ /_median$/) next
      sub(/_median$/, "", name)
    }
    sub(/\/iterations:[0-9]+/, "", name)
    sub(/\/repeats:[0-9]+/, "", name)
    sub(/\/real_time$/, "", name)
    # A case timed by hand reports the CPU of a process of its own as its time.
    manual = sub(/\/manual_time$/, "", name)
    if ($col["error_occurred"] == "true") {
      printf "%-40s  error: %s\n", name, $col["error_message"]
      next
    }
    t = ms($col["real_time"], $col["time_unit"])
    cpu = ms($col["cpu_time"], $col["time_unit"])
    wall = sprintf("%10.1f ms", t)
    if (manual) {
      cpu = t
      wall = sprintf("%13s", "-")
    }
    perCell = ""
    if (("cells" in col) && $col["cells"] + 0 > 0) perCell = sprintf("%.2f ns", cpu * 1e6 / $col["cells"])
    allocs = ""
    if (("allocations" in col) && $col["allocations"] != "") allocs = sprintf("%d", $col["allocations"])
    faults = ""
    if (("faults" in col) && $col["faults"] != "") faults = sprintf("%d", $col["faults"])
    rss = ""
    if (("peak_rss_MiB" in col) && $col["peak_rss_MiB"] != "") rss = sprintf("%.1f MiB", $col["peak_rss_MiB"])
    # A case made of steps names the one a goal is set for: Enter in the shaping case.
    step = ""
    if (("enter_ms" in col) && $col["enter_ms"] != "") step = sprintf("  of which Enter %.1f ms", $col["enter_ms"])
    printf "%-40s %10.1f ms %s %12s %11s %11s %12s%s\n", name, cpu, wall, perCell, allocs, faults, rss, step
  }
  BEGIN { printf "%-40s %13s %13s %12s %11s %11s %12s\n", "case", "CPU", "wall", "CPU per cell", "allocations", "page faults", "peak RSS" }
' "${results[@]}"
