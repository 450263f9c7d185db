#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Dravicon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing of scripts/packages-run.txt (through sudo unless
# run as root), then configures build/ and builds the program alone. With
# --tests first, also installs scripts/packages-test.txt and builds
# everything: tests, benchmarks, the package's files. Quick when nothing
# changed.
#
# usage: setup.sh [--tests] [CMake setting...]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

lists=("$root/scripts/packages-run.txt")
target=(--target dravicon)
if [[ ${1:-} == --tests ]]; then
    shift
    lists+=("$root/scripts/packages-test.txt")
    target=()
fi

mapfile -t wanted < <(cat "${lists[@]}" | grep -v -e '^#' -e '^$')
missing=()
for package in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
        missing+=("$package")
done
if ((${#missing[@]})); then
    as_root=()
    [[ $(id -u) -eq 0 ]] || as_root=(sudo)
    echo "setup: installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" >/dev/null
fi

# Arguments left are CMake settings for build/ (scripts/test.sh gives some).
if [[ ! -f $root/build/CMakeCache.txt || $# -gt 0 ]]; then
    cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
fi
cmake --build "$root/build" -j"$(nproc)" "${target[@]}"
