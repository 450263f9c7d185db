#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Dravicon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Many answers in one run against one answer's whole process, side by side
# in the same run: ROWS entries (a swept frequency, a swept gain, which goes
# through the solver's search, and a CSV file of mixed entries read from
# standard input) against RUNS single answers, alternating so that the
# machine's load falls on both alike. Reports the CPU time (user and
# system) and the wall-clock of each, their ratio and the CPU time per row;
# goal: a run of 10,000 entries costs at most 10 single answers. Then the
# peak resident size for a 10,000-row and a 1,000,000-row file: the rows
# stream, so the two should be the same.
#
# usage: bench/tables.sh [build directory]      (default: build/)
#        ROWS=10000 RUNS=50 are the defaults
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build}
rows=${ROWS:-10000}
runs=${RUNS:-50}

[[ -f $build/CMakeCache.txt ]] || cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target dravicon -j2 >/dev/null
program=$build/dravicon
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
work=$(mktemp -d "${TMPDIR:-/tmp}/dravicon-tables.XXXXXX")
trap 'rm -rf "$work"' EXIT

# A CSV of rows entries, diameters and frequencies on their scales, and
# gains with frequencies, one after the other.
make_file() # make_file <rows> <file>
{
    awk -v n="$1" 'BEGIN {
        print "diameter,frequency,gain"
        for (i = 0; i < n; i++)
            if (i % 2) printf "%.3f,%.3f,\n", 0.5 + (i % 997) / 100, 1 + (i % 89) / 10
            else printf ",%.3f,%.2f\n", 5 + (i % 89) / 10, 30 + (i % 1000) / 100
    }' >"$2"
}
make_file "$rows" "$work/rows.csv"
make_file 1000000 "$work/million.csv"

# CPU milliseconds (user and system) and wall milliseconds of a command,
# with standard input from a file: "cpu wall".
measure() # measure <input file> <argument...>
{
    local input=$1
    shift
    /usr/bin/time -f '%U %S %e' -o "$work/time" "$program" "$@" <"$input" >/dev/null 2>&1 || true
    awk '{ printf "%.1f %.1f\n", ($1 + $2) * 1000, $3 * 1000 }' "$work/time"
}

last=$(awk -v r="$rows" 'BEGIN { printf "%.3f", 1 + (r - 1) / 1000 }')
gains=$(awk -v r="$rows" 'BEGIN { printf "%.3f", 30 + (r - 1) / 1000 }')
single=(--diameter 1.2 --frequency 10)
kinds=("frequency sweep|--diameter 1.2 --frequency 1:$last:0.001 --csv"
    "gain sweep|--gain 30:$gains:0.001 --frequency 12 --csv"
    "CSV file on standard input|--input - --csv")

: >"$work/single"
for kind in "${kinds[@]}"; do : >"$work/${kind%%|*}"; done
for ((i = 0; i < runs; i++)); do
    measure /dev/null "${single[@]}" >>"$work/single"
    # The tables are long: one each per five single answers.
    if ((i % 5 == 0)); then
        for kind in "${kinds[@]}"; do
            read -ra argv <<<"${kind#*|}"
            measure "$work/rows.csv" "${argv[@]}" >>"$work/${kind%%|*}"
        done
    fi
done

mean() { awk '{ c += $1; w += $2 } END { printf "%.1f %.1f\n", c / NR, w / NR }' "$1"; }
read -r single_cpu single_wall < <(mean "$work/single")
echo "| $rows entries in one run | CPU | wall | CPU against one answer's process ($single_cpu ms CPU, $single_wall ms wall) | CPU per row | goal |"
echo "|---|---|---|---|---|---|"
for kind in "${kinds[@]}"; do
    name=${kind%%|*}
    read -r cpu wall < <(mean "$work/$name")
    awk -v n="$name" -v c="$cpu" -v w="$wall" -v s="$single_cpu" -v r="$rows" 'BEGIN {
        printf "| %s | %.1f ms | %.1f ms | %.2fx | %.1f µs | at most 10x: %s |\n",
            n, c, w, c / s, (c - s) * 1000 / r, c / s <= 10 ? "met" : "**missed**"
    }'
done

peak() # peak <file>: the peak resident size in KiB answering its rows
{
    /usr/bin/time -f '%M' -o "$work/time" "$program" --input - --csv <"$1" >/dev/null 2>&1 || true
    cat "$work/time"
}
small=$(peak "$work/rows.csv")
large=$(peak "$work/million.csv")
echo
echo "| peak resident size | $rows rows | 1,000,000 rows | difference |"
echo "|---|---|---|---|"
echo "| --input - --csv | $small KiB | $large KiB | $((large - small)) KiB |"
