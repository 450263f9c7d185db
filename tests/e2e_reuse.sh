#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Dravicon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Every file says under which licence it is, as REUSE checks it.
#
# usage: e2e_reuse.sh <path of dravicon> <tests build directory>
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
[[ -d .git || -f .git ]] || { echo "SKIP: not a git checkout"; exit 77; }
reuse lint >"${TMPDIR:-/tmp}/e2e_reuse.$$" 2>&1
status=$?
((status == 0)) || cat "${TMPDIR:-/tmp}/e2e_reuse.$$"
rm -f "${TMPDIR:-/tmp}/e2e_reuse.$$"
exit $status
