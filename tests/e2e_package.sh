#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Dravicon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package as a distribution takes it: made twice by cpack from the
# same build, a second apart, into two folders, it is the same bytes; the
# packaged binary holds neither the source nor the build folder's path;
# lintian reports no error and no warning on it; and it carries the copyright,
# the compressed changelog and manual page where Debian wants them.
#
# usage: e2e_package.sh <path of dravicon> <tests build directory>
# Needs: cpack, lintian, binutils' strings.
set -uo pipefail

[[ $# -eq 2 ]] || {
    echo "usage: $0 <dravicon> <tests build dir>" >&2
    exit 2
}
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(dirname "$(realpath "$1")")
[[ -f $build/CPackConfig.cmake ]] || {
    echo "no CPackConfig.cmake in $build" >&2
    exit 2
}
if grep -q '^DRAVICON_SANITIZE:BOOL=ON' "$build/CMakeCache.txt"; then
    echo "SKIP: a sanitizer build is not what is packaged"
    exit 77
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/e2e_package.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

make_package() # make_package <folder>: prints the path of the one .deb made there
{
    cpack --config "$build/CPackConfig.cmake" -B "$1" >"$1.log" 2>&1 || {
        cat "$1.log" >&2
        return 1
    }
    local debs=("$1"/dravicon_*.deb)
    [[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || return 1
    echo "${debs[0]}"
}
first=$(make_package "$work/first") || { echo "FAIL: cpack made no package"; exit 1; }
sleep 1.1
second=$(make_package "$work/second") || { echo "FAIL: cpack made no package"; exit 1; }
echo "package: $(basename "$first") $(sha256sum <"$first" | cut -c1-16) $(sha256sum <"$second" | cut -c1-16)"
cmp -s "$first" "$second" || {
    fail "two packages of one build differ"
    diff <(dpkg-deb -c "$first") <(dpkg-deb -c "$second") | head -n 10
}

# No path of the machine it was built on.
dpkg-deb -x "$first" "$work/root"
for path in "$source_dir" "$build"; do
    grep -rlF -- "$path" "$work/root" >"$work/found" && fail "$path is in $(head -n3 "$work/found")"
done

# What Debian wants beside the program.
doc=$work/root/usr/share/doc/dravicon
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    "$doc/copyright" 2>/dev/null || fail "no machine-readable copyright in /usr/share/doc/dravicon"
zcat "$doc/changelog.Debian.gz" 2>/dev/null | head -n1 |
    grep -q "^dravicon ($(dpkg-deb -f "$first" Version)) " || fail "no changelog.Debian.gz for this version"
[[ -f $work/root/usr/share/man/man1/dravicon.1.gz ]] || fail "no compressed manual page"

# lintian: no error and no warning; what it tells besides is shown.
lintian --fail-on error,warning --display-info "$first" >"$work/lintian" 2>&1 ||
    fail "lintian: $(grep -E '^[EW]:' "$work/lintian" | head -n 20)"
cat "$work/lintian"

if ((failures)); then
    echo "e2e_package: $failures check(s) failed"
    exit 1
fi
echo "e2e_package: the same bytes twice, no build path, lintian clean"
