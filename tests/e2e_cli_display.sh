#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Dravicon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Where the window opens: a display that cannot be opened is named as the
# command line asked for it, status 1; -display opens the window on the
# display it names, not on $DISPLAY; -platform offscreen paints the window
# and never connects to X.
#
# usage: e2e_cli_display.sh <path of dravicon> <build directory>
# Needs: Xvfb, xdotool, xdpyinfo (x11-utils), strace.
set -uo pipefail

program=${1:?usage: e2e_cli_display.sh <dravicon> <build directory>}
source "$(dirname "${BASH_SOURCE[0]}")/support/x11.sh"
# On a sanitizer build the leak check at exit needs ptrace, which strace
# already holds; the other tests check for leaks.
traced_asan="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
begin_e2e e2e_cli_display Xvfb xdotool xdpyinfo strace
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

start_own_xvfb 150
display=$DISPLAY

# Where no display can be opened, the one line names what chose it: the
# command line, as Qt reads it before the environment, even where the
# environment names a display that works. The display number is one no
# server holds.
for ((free = 900; free < 1000; free++)); do
    [[ -e /tmp/.X11-unix/X$free || -e /tmp/.X$free-lock ]] && continue
    xdpyinfo -display ":$free" >/dev/null 2>&1 || break
done
mkdir -m 700 "$work/empty-runtime"
cannot="dravicon: cannot open a display"
desktop="; start it on a desktop"
# arguments | environment | standard error
failures_to_open=(
    "-display :$free|DISPLAY=$display|$cannot (-display :$free)$desktop"
    "--display :$free||$cannot (-display :$free)$desktop"
    "-platform wayland|DISPLAY=$display|$cannot (-platform wayland)$desktop"
    "-platform wayland -display :$free||$cannot (-platform wayland, -display :$free)$desktop"
    "-platform xcb|DISPLAY=:$free|$cannot (-platform xcb, DISPLAY=:$free)$desktop"
    "-display :$free|QT_QPA_PLATFORM=wayland|$cannot (QT_QPA_PLATFORM=wayland, -display :$free)$desktop"
    "|DISPLAY=:$free|$cannot (DISPLAY=:$free)$desktop"
    "||$cannot (DISPLAY unset)$desktop"
)
for entry in "${failures_to_open[@]}"; do
    IFS='|' read -r args environment err <<<"$entry"
    read -ra argv <<<"$args"
    read -ra environment <<<"$environment"
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work/empty-runtime" \
        "${environment[@]}" timeout 20 "$program" "${argv[@]}" >"$work/out" 2>"$work/err"
    got=$?
    [[ $got == 1 ]] || fail "'$args' with '${environment[*]}' exits $got, not 1"
    [[ ! -s $work/out ]] || fail "'$args' prints '$(head -c 100 "$work/out")'"
    [[ $(cat "$work/err") == "$err" ]] ||
        fail "'$args' with '${environment[*]}' says '$(cat "$work/err")', not '$err'"
done

# -display: the window opens on the display named there, not in $DISPLAY.
for option in -display --display; do
    env -u DISPLAY XDG_RUNTIME_DIR="$work/runtime" "$program" "$option" "$display" \
        >"$work/program.log" 2>&1 &
    app_pid=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$app_pid" | head -n1)
    [[ -n $window ]] || fail "$option $display: no window there ($(head -c 300 "$work/program.log"))"
    end_program
done

# -platform offscreen: the program runs and paints its window, but not on
# the X display it could reach, which it never connects to. strace runs it, so
# the program's own id is read from the trace.
flushed() { grep -q 'Flushing .* name="Tovrin")' "$work/offscreen.err"; }
XDG_RUNTIME_DIR="$work/runtime" QT_LOGGING_RULES='qt.widgets.painting=true' \
    ASAN_OPTIONS=$traced_asan strace -f -qq -s 4096 -e trace=execve,connect -o "$work/trace" \
    "$program" -platform offscreen \
    2>"$work/offscreen.err" &
app_pid=$!
if poll_until 20 flushed; then
    [[ -z $(xdotool search --name '^Dravicon' 2>/dev/null) ]] ||
        fail "-platform offscreen: a window on $display"
    grep -sq 'X11-unix' "$work/trace" &&
        fail "-platform offscreen connects to X: $(grep -m1 'X11-unix' "$work/trace")"
else
    fail "-platform offscreen: the window is never painted: $(tail -3 "$work/offscreen.err")"
fi
program_pid=$(awk '/execve\(/ { print $1; exit }' "$work/trace" 2>/dev/null)
if [[ -n $program_pid ]] && kill "$program_pid" 2>/dev/null; then
    wait "$app_pid"
    app_pid=''
else
    fail "-platform offscreen: the program did not run on"
fi
end_program

if ((failures)); then
    echo "e2e_cli_display: $failures check(s) failed"
    exit 1
fi
echo "e2e_cli_display: each display as the command line names it"
