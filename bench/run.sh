#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Dravicon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds and runs every benchmark, each against a baseline measured in the
# same run:
#   start-up  exec to the nomogram painted on an X display of our own, and the
#             CPU time used by then, against a bare Qt window of the same size
#             showing one line of text; median of RUNS runs each, alternating;
#             goal at most 1.10x for both
#   memory    peak resident size (VmHWM) at that point, against the same bare
#             window; goal at most 10 MiB more
#   sliding   one thumb move to the repainted window, p50 and p99 over EVENTS
#             moves at device pixel ratio 1 and 2 (offscreen), against the
#             16.7 ms frame of a 60 Hz screen and the same drag on a bare
#             scroll bar; goal p99 at most 1 ms and no scale drawn again
#
# usage: bench/run.sh [build directory]      (default: build/)
#        RUNS=9 EVENTS=10000 are the defaults
# Needs: Xvfb, xdpyinfo (x11-utils), the Xlib and XShm headers. Figures are only as
# steady as the machine is idle.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build}
runs=${RUNS:-9}
events=${EVENTS:-10000}

[[ -f $build/CMakeCache.txt ]] || cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target dravicon bench_baseline bench_painted bench_sliding -j2 >/dev/null
program=$build/dravicon
baseline=$build/bench/bench_baseline
painted=$build/bench/bench_painted
sliding=$build/bench/bench_sliding

source "$root/bench/xsession.sh"
begin_bench dravicon-bench 230

median()  # the median of the numbers on stdin
{
    sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# A first start of each warms the caches of the system (fonts, libraries).
under_x "$painted" "$program" >/dev/null
under_x "$painted" "$baseline" >/dev/null
: >"$work/program" >"$work/baseline"
for ((i = 0; i < runs; i++)); do
    under_x "$painted" "$program" >>"$work/program"
    under_x "$painted" "$baseline" >>"$work/baseline"
done
field()  # field <file> <name>: that figure of every run
{
    awk -v name="$2" '{ for (i = 1; i < NF; i++) if ($i == name) print $(i + 1) }' "$1"
}
p_start=$(field "$work/program" painted | median)
b_start=$(field "$work/baseline" painted | median)
p_map=$(field "$work/program" mapped | median)
b_map=$(field "$work/baseline" mapped | median)
p_cpu=$(field "$work/program" cpu | median)
b_cpu=$(field "$work/baseline" cpu | median)
p_peak=$(field "$work/program" peak | median)
b_peak=$(field "$work/baseline" peak | median)

echo "Dravicon benchmarks ($(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg))"
echo
echo "start-up under Xvfb, median of $runs runs (mapped / painted):"
printf '  dravicon   %7.1f ms / %7.1f ms\n' "$p_map" "$p_start"
printf '  bare window%7.1f ms / %7.1f ms\n' "$b_map" "$b_start"
awk -v p="$p_start" -v b="$b_start" 'BEGIN {
    r = p / b; printf "  ratio %.2fx  (goal at most 1.10x: %s)\n", r, r <= 1.10 ? "met" : "missed" }'
awk -v p="$p_cpu" -v b="$b_cpu" 'BEGIN {
    r = p / b
    printf "  CPU time used by then: dravicon %.1f ms, bare window %.1f ms, ratio %.2fx  (goal at most 1.10x: %s)\n",
        p, b, r, r <= 1.10 ? "met" : "missed" }'
echo "  painted, every run: dravicon $(field "$work/program" painted | tr '\n' ' ')"
echo "                      bare     $(field "$work/baseline" painted | tr '\n' ' ')"
echo
echo "memory, peak resident size once painted, median of $runs runs:"
awk -v p="$p_peak" -v b="$b_peak" 'BEGIN {
    d = (p - b) / 1024
    printf "  dravicon %.1f MiB, bare window %.1f MiB: %.1f MiB more, ratio %.2fx  (goal at most 10 MiB more: %s)\n",
        p / 1024, b / 1024, d, p / b, d <= 10 ? "met" : "missed" }'
echo
QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 "$sliding" "$events"
echo
QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 LC_ALL=C.UTF-8 "$sliding" "$events"
