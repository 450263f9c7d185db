#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Dravicon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The manual page renders without a warning from man or groff, and tells the
# options the program answers and Qt's main ones. Its version is the one
# project() states, which is also what --version prints.
#
# usage: e2e_manpage.sh <path of dravicon> <tests build directory>
set -uo pipefail

build=$(dirname "$(realpath "${1:?usage: $0 <dravicon> <tests build dir>}")")
page=$build/packaging/dravicon.1
[[ -f $page ]] || { echo "FAIL: no $page"; exit 1; }
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

text=$(MANWIDTH=80 man --warnings -l "$page" 2>"${TMPDIR:-/tmp}/e2e_manpage.$$")
warnings=$(cat "${TMPDIR:-/tmp}/e2e_manpage.$$")
rm -f "${TMPDIR:-/tmp}/e2e_manpage.$$"
[[ -z $warnings ]] || fail "man warns: $warnings"
version=$(sed -n 's/^project(Dravicon VERSION \([0-9.]*\) .*/\1/p' \
    "$(dirname "${BASH_SOURCE[0]}")/../CMakeLists.txt")
[[ -n $version ]] || { echo "FAIL: no version in project() of CMakeLists.txt"; exit 1; }
answer=$(env -u DISPLAY "$1" --version) || fail "--version exits $?"
[[ $answer == "dravicon $version" ]] ||
    fail "--version prints '$answer', not 'dravicon $version'"
for want in NAME SYNOPSIS OPTIONS 'KEYS AND MOUSE' FILES 'EXIT STATUS' --version --help \
    -platform -display -style -qwindowtitle "Dravicon $version"; do
    grep -qF -- "$want" <<<"$text" || fail "the page lacks '$want'"
done
(($(wc -L <<<"$text") <= 80)) || fail "lines wider than 80 columns"
((failures == 0)) || exit 1
echo "e2e_manpage: renders without a warning, for the version --version prints"
