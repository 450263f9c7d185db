#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Dravicon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The command line without a display: --version and --help answer on
# standard output and exit 0, a mistyped option, a stray argument or a Qt
# option in a form Qt would pass over is named in one line on standard error
# with exit status 2, and none of it connects to a display that is there.
#
# usage: e2e_cli.sh <path of dravicon> <build directory>
# Needs: Xvfb, xdpyinfo and xwininfo (x11-utils), strace, ImageMagick's convert.
set -uo pipefail

program=${1:?usage: e2e_cli.sh <dravicon> <build directory>}
source "$(dirname "${BASH_SOURCE[0]}")/support/x11.sh"
source "$(dirname "${BASH_SOURCE[0]}")/support/qtoptions.sh"
# On a sanitizer build the leak check at exit needs ptrace, which strace
# already holds; the other tests check for leaks.
traced_asan="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
begin_e2e e2e_cli Xvfb xdpyinfo xwininfo strace convert
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

start_own_xvfb 150
display=$DISPLAY

qt_options_given

usage_line='Usage: dravicon [option...]'
hint='; see dravicon --help'
# arguments | exit status | standard output's first line, none at all if empty | standard error
cases=(
    "--version|0|dravicon 2.3.0|"
    "-v|0|dravicon 2.3.0|"
    "--help|0|$usage_line|"
    "-h|0|$usage_line|"
    "--version --help|0|$usage_line|"
    "-style Fusion --version|0|dravicon 2.3.0|"
    "--frobnicate|2||dravicon: unknown option '--frobnicate'$hint"
    "--version=3|2||dravicon: unexpected value after '--version'$hint"
    "--help results.txt|2||dravicon: unexpected argument 'results.txt'$hint"
    "-style Fusion results.txt|2||dravicon: unexpected argument 'results.txt'$hint"
    "-qwindowtitle A B|2||dravicon: unexpected argument 'B'$hint"
    "-|2||dravicon: unexpected argument '-'$hint"
    "--platform=offscreen|2||dravicon: write '--platform offscreen', not '--platform=offscreen'$hint"
    "-display=:9|2||dravicon: write '-display :9', not '-display=:9'$hint"
    "-platform=|2||dravicon: missing value after '-platform'$hint"
    "-style=|2||dravicon: missing value after '-style'$hint"
    "-stylesheet -reverse|2||dravicon: missing value after '-stylesheet'$hint"
    "---platform xcb|2||dravicon: unknown option '---platform'$hint"
    "-Platform xcb|2||dravicon: unknown option '-Platform'$hint"
    # Read by Qt 4 and 5, or on Windows only, but no longer by Qt 6 here.
    "-dialogs xp|2||dravicon: unknown option '-dialogs'$hint"
    "-fontengine freetype|2||dravicon: unknown option '-fontengine'$hint"
    "-sync|2||dravicon: unknown option '-sync'$hint"
    "-testability|2||dravicon: unknown option '-testability'$hint"
)
# Every Qt option without its value, a value joined where Qt reads it only as
# the next argument, and a value given to one that takes none.
for entry in "${qt_options[@]}"; do
    IFS='|' read -r name form value <<<"$entry"
    case $form in
    flag) cases+=("-$name=1|2||dravicon: unexpected value after '-$name'$hint") ;;
    next)
        cases+=("-$name|2||dravicon: missing value after '-$name'$hint")
        cases+=("-$name=x|2||dravicon: write '-$name x', not '-$name=x'$hint")
        ;;
    either) cases+=("--$name|2||dravicon: missing value after '--$name'$hint") ;;
    esac
done

# No display at all, though one is there: an answer that needed one would
# end in status 1.
for entry in "${cases[@]}"; do
    IFS='|' read -r args status out err <<<"$entry"
    read -ra argv <<<"$args"
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$program" "${argv[@]}" \
        >"$work/out" 2>"$work/err"
    got=$?
    [[ $got == "$status" ]] || fail "'$args' exits $got, not $status: $(head -c 300 "$work/err")"
    if [[ -z $out ]]; then
        [[ ! -s $work/out ]] || fail "'$args' prints '$(head -c 100 "$work/out")'"
    else
        [[ $(head -n1 "$work/out") == "$out" ]] ||
            fail "'$args' prints '$(head -n1 "$work/out")', not '$out'"
    fi
    [[ $(cat "$work/err") == "$err" ]] || fail "'$args' says '$(cat "$work/err")' on stderr, not '$err'"
done
# The usage fits a terminal and names the options it answers, with examples
# of asking the nomogram that work as printed.
env -u DISPLAY "$program" --help >"$work/help"
(($(wc -l <"$work/help") <= 24)) || fail "--help prints $(wc -l <"$work/help") lines"
for option in --help --version -platform --diameter --frequency --gain --efficiency --beamwidth \
    --beamwidth-10db --range --json --csv --input; do
    grep -q -- "$option" "$work/help" || fail "--help does not mention $option"
done
# The file an example names, as a user would have written it.
printf 'diameter,frequency\n2.4,12\n' >"$work/links.csv"
while read -r example; do
    read -ra argv <<<"${example#dravicon }"
    (cd "$work" && env -u DISPLAY "$program" "${argv[@]}" >/dev/null 2>&1) ||
        fail "the example '$example' fails"
done < <(grep -o 'dravicon --.*' "$work/help")

# With a display there, the answers still connect to nothing. strace ends
# with the program's status and its trace must show the program started, so
# a strace that cannot trace fails here instead of passing unseen. timeout
# runs under strace, so that a program that opened a window ends too.
for entry in "--version|0" "--help|0" "--frobnicate|2" "-platform=offscreen|2" "-display|2"; do
    IFS='|' read -r args status <<<"$entry"
    ASAN_OPTIONS=$traced_asan strace -f -qq -s 4096 -e trace=execve,connect -o "$work/trace" \
        timeout 20 "$program" "$args" \
        >/dev/null 2>"$work/err"
    got=$?
    [[ $got == "$status" ]] || fail "'$args' under strace exits $got, not $status: $(head -c 300 "$work/err")"
    grep -sqF "execve(\"$program\", [\"$program\", \"$args\"]" "$work/trace" ||
        fail "'$args': the trace shows no start of the program: $(head -c 300 "$work/trace" 2>&1)"
    grep -sq 'connect(' "$work/trace" && fail "'$args' connects: $(grep -m1 'connect(' "$work/trace")"
done

if ((failures)); then
    echo "e2e_cli: $failures check(s) failed"
    exit 1
fi
echo "e2e_cli: answers and refusals without a display, connecting to nothing"
