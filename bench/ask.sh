#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Dravicon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Asking the nomogram on the command line against answering --version: the
# same program, started and answered without a display, RUNS times each,
# alternating in rounds of ten so that the machine's load falls on both
# alike. Reports the wall-clock and the CPU time per run and their ratios;
# goal at most 1.2x.
#
# usage: bench/ask.sh [build directory]      (default: build/)
#        RUNS=200 is the default
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build}
runs=${RUNS:-200}

[[ -f $build/CMakeCache.txt ]] || cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target dravicon -j2 >/dev/null
program=$build/dravicon
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

ask=(--gain 40 --frequency 12 --efficiency 60)
version=(--version)

# Milliseconds of wall-clock and of CPU (user and system, children's) for
# ten runs of a command.
ten()
{
    local start end before after me=$BASHPID
    read -r before < <(awk '{ print $16 + $17 }' "/proc/$me/stat")
    start=$(date +%s%N)
    for ((i = 0; i < 10; i++)); do "$program" "$@" >/dev/null; done
    end=$(date +%s%N)
    read -r after < <(awk '{ print $16 + $17 }' "/proc/$me/stat")
    echo "$(((end - start) / 1000000)) $(((after - before) * 1000 / $(getconf CLK_TCK)))"
}

wall_ask=0 cpu_ask=0 wall_version=0 cpu_version=0
for ((round = 0; round < runs / 10; round++)); do
    read -r w c < <(ten "${version[@]}")
    wall_version=$((wall_version + w)) cpu_version=$((cpu_version + c))
    read -r w c < <(ten "${ask[@]}")
    wall_ask=$((wall_ask + w)) cpu_ask=$((cpu_ask + c))
done

n=$((runs / 10 * 10))
awk -v n="$n" -v wa="$wall_ask" -v ca="$cpu_ask" -v wv="$wall_version" -v cv="$cpu_version" '
BEGIN {
    printf "| benchmark | %s | --version | ratio | goal |\n", "dravicon --gain 40 --frequency 12 --efficiency 60"
    printf "|---|---|---|---|---|\n"
    printf "| wall-clock per run (%d runs) | %.2f ms | %.2f ms | %.2fx | at most 1.2x: %s |\n", n, wa / n, wv / n, wa / wv, wa / wv <= 1.2 ? "met" : "**missed**"
    printf "| CPU time per run | %.2f ms | %.2f ms | %.2fx | at most 1.2x: %s |\n", ca / n, cv / n, ca / cv, ca / cv <= 1.2 ? "met" : "**missed**"
}'
