#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Dravicon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Fingerprints of what the window shows, at device pixel ratios 1, 1.5 and 2
# (offscreen): run before and after a change that must leave the window as it
# is, and compare the two outputs.
#
# usage: bench/pixels.sh [build directory]      (default: build/)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build}
[[ -f $build/CMakeCache.txt ]] || cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target bench_pixels -j2 >/dev/null
for ratio in 1 1.5 2; do
    echo "device pixel ratio $ratio:"
    QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$ratio LC_ALL=C.UTF-8 "$build/bench/bench_pixels"
done
