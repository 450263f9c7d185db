#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Dravicon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The command line: --version and --help answer on standard output and exit
# 0, a mistyped option or a stray argument is named in one line on standard
# error with exit status 2, all without a display and, where one is there,
# without connecting to it. Qt's own options still reach Qt: -display puts the
# window on the display it names.
#
# usage: e2e_cli.sh <path of dravicon> <build directory>
# Needs: Xvfb, xdotool, xdpyinfo (x11-utils), strace.
set -uo pipefail

program=${1:?usage: e2e_cli.sh <dravicon> <build directory>}
source "$(dirname "${BASH_SOURCE[0]}")/support/x11.sh"
begin_e2e e2e_cli Xvfb xdotool xdpyinfo strace
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

usage_line='Usage: dravicon [option]'
hint='; see dravicon --help'
# arguments | exit status | first line of standard output | standard error
cases=(
    "--version|0|dravicon 2.3.0|"
    "-v|0|dravicon 2.3.0|"
    "--help|0|$usage_line|"
    "-h|0|$usage_line|"
    "--frobnicate|2||dravicon: unknown option 'frobnicate'$hint"
    "-platform|2||dravicon: missing value after '-platform'$hint"
    "--version=3|2||dravicon: unexpected value after '--version'$hint"
    "results.txt|2||dravicon: unexpected argument 'results.txt'$hint"
)

# No display at all: an answer that needed one would end in status 1.
for entry in "${cases[@]}"; do
    IFS='|' read -r args status out err <<<"$entry"
    read -ra argv <<<"$args"
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$program" "${argv[@]}" \
        >"$work/out" 2>"$work/err"
    got=$?
    [[ $got == "$status" ]] || fail "'$args' exits $got, not $status: $(head -c 300 "$work/err")"
    [[ $(head -n1 "$work/out") == "$out" ]] ||
        fail "'$args' prints '$(head -n1 "$work/out")', not '$out'"
    [[ $(cat "$work/err") == "$err" ]] || fail "'$args' says '$(cat "$work/err")' on stderr, not '$err'"
done
# The usage is short and names the options it answers.
env -u DISPLAY "$program" --help >"$work/help"
(($(wc -l <"$work/help") <= 15)) || fail "--help prints $(wc -l <"$work/help") lines"
for option in --help --version -platform; do
    grep -q -- "$option" "$work/help" || fail "--help does not mention $option"
done

start_own_xvfb 150
display=$DISPLAY

# With a display there, the answers still connect to nothing. strace ends
# with the program's status and its trace must show the program started, so
# a strace that cannot trace fails here instead of passing unseen.
for entry in "--version|0" "--help|0" "--frobnicate|2"; do
    IFS='|' read -r args status <<<"$entry"
    strace -f -qq -e trace=execve,connect -o "$work/trace" "$program" "$args" >/dev/null \
        2>"$work/err"
    got=$?
    [[ $got == "$status" ]] || fail "'$args' under strace exits $got, not $status: $(head -c 300 "$work/err")"
    grep -sqF "execve(\"$program\", [\"$program\", \"$args\"]" "$work/trace" ||
        fail "'$args': the trace shows no start of the program: $(head -c 300 "$work/trace" 2>/dev/null)"
    grep -sq 'connect(' "$work/trace" && fail "'$args' connects: $(grep -m1 'connect(' "$work/trace")"
done

# Qt's -display: the window opens on the display named there, not in $DISPLAY.
env -u DISPLAY "$program" -display "$display" -style Fusion >"$work/program.log" 2>&1 &
app_pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Dravicon     v2\.3$' | head -n1)
[[ -n $window ]] || fail "-display $display: no window there ($(head -c 300 "$work/program.log"))"

if ((failures)); then
    echo "e2e_cli: $failures check(s) failed"
    exit 1
fi
echo "e2e_cli: --version, --help and wrong options answered without a display; -display reaches Qt"
