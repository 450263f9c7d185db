#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Dravicon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A Wayland compositor of the test's own: Weston's headless backend drawing
# with pixman into memory, its socket in a runtime folder nobody else uses, so
# that tests run side by side never meet. With no desktop panel, a black
# background and no animation, a screenshot shows the windows alone.
#
# Sourced, it gives start_own_weston; run, it runs a Qt test (or any command)
# on a Weston of its own and ends it after, the command's status its own:
#   weston.sh [--seat] [--size <width>x<height>] [--without <test function>]...
#             <command...>
# Each --without leaves that function of the Qt test out, running the others
# by name. --size gives Weston's screen another size than 1280 x 1024.
# Headless Weston has no seat: no keyboard, no clipboard, no popup grab. With
# --seat, Weston instead runs as a window on an Xvfb of the run's own (its x11
# backend), whose seat has a pointer and a keyboard, and that window holds X's
# input focus, so that Weston's keyboard focus, and with it the active window,
# goes to the client's window it shows on top; the run fails if no window of
# the client ever had that keyboard.

# start_own_weston <runtime folder> [weston option...]: starts Weston with its
# socket wayland-0 in that folder, its log in weston.log there, exports
# XDG_RUNTIME_DIR and WAYLAND_DISPLAY, and sets $weston_pid. Returns once a
# client can connect; fails, with the log's end on stderr, when Weston ends or
# opens no socket within 20 seconds. Its backend is $weston_backend,
# headless-backend.so unless set; x11-backend.so draws into a window on
# $DISPLAY. Its screen is $weston_size, 1280x1024 unless set.
start_own_weston()
{
    local runtime=$1 size=${weston_size:-1280x1024} t
    shift
    mkdir -p "$runtime" && chmod 700 "$runtime" || return 1
    # An empty input-method path starts no on-screen keyboard.
    cat >"$runtime/weston.ini" <<'CONFIG'
[core]
idle-time=0
require-input=false

[shell]
panel-position=none
background-color=0xff000000
locking=false
animation=none
close-animation=none
startup-animation=none
focus-animation=none

[input-method]
path=
CONFIG
    XDG_RUNTIME_DIR=$runtime weston --backend="${weston_backend:-headless-backend.so}" \
        --use-pixman --width="${size%x*}" --height="${size#*x}" --socket=wayland-0 \
        --config="$runtime/weston.ini" --log="$runtime/weston.log" "$@" </dev/null >/dev/null 2>&1 &
    weston_pid=$!
    # Requests wait in the socket until Weston's loop runs, by when its shell
    # is loaded: a socket that accepts is enough.
    for ((t = 0; t < 200; t++)); do
        if [[ -S $runtime/wayland-0 ]]; then
            export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=wayland-0
            return 0
        fi
        kill -0 "$weston_pid" 2>/dev/null || break
        sleep 0.1
    done
    echo "weston did not start: $(tail -5 "$runtime/weston.log" 2>/dev/null)" >&2
    kill "$weston_pid" 2>/dev/null
    wait "$weston_pid" 2>/dev/null
    weston_pid=''
    return 1
}

# weston_screenshot <file>: the whole screen as Weston's screenshooter takes
# it, into that PNG file; Weston must have been started with --debug.
weston_screenshot()
{
    local shooter
    shooter=$(mktemp -d "${TMPDIR:-/tmp}/dravicon-shot.XXXXXX") || return 1
    (cd "$shooter" && weston-screenshooter >/dev/null 2>&1) && mv "$shooter"/*.png "$1"
    local status=$?
    rm -rf "$shooter"
    return "$status"
}

# stop_own_weston: ends the Weston start_own_weston started.
stop_own_weston()
{
    [[ -n ${weston_pid:-} ]] || return 0
    kill "$weston_pid" 2>/dev/null
    wait "$weston_pid" 2>/dev/null
    weston_pid=''
}

# focus_weston_window <runtime folder>: once the window of a Weston on the
# x11 backend shows, gives it X's input focus, which Weston takes for its
# seat's keyboard. Fails when no window shows within 20 seconds.
focus_weston_window()
{
    local t window
    for ((t = 0; t < 200; t++)); do
        window=$(sed -n 's/.*x11 output .*, window id \([0-9]*\)$/\1/p' "$1/weston.log" | head -1)
        if [[ -n $window ]] && xwininfo -id "$window" 2>/dev/null | grep -q 'IsViewable'; then
            timeout 10 xdotool windowfocus --sync "$window" && return 0
        fi
        sleep 0.1
    done
    echo "Weston's window never showed on $DISPLAY" >&2
    return 1
}

if [[ ${BASH_SOURCE[0]} == "$0" ]]; then
    set -uo pipefail
    seat=0
    without=()
    while (($#)); do
        case $1 in
        --seat) seat=1 && shift ;;
        --size) weston_size=$2 && shift 2 ;;
        --without) without+=("$2") && shift 2 ;;
        *) break ;;
        esac
    done
    (($#)) || {
        echo "usage: weston.sh [--seat] [--size <width>x<height>] [--without <function>]..." \
            "<command...>" >&2
        exit 2
    }
    if ((${#without[@]})); then
        # The test's own list, read where no display is needed.
        mapfile -t functions < <(QT_QPA_PLATFORM=offscreen "$1" -functions | sed -n 's/()$//p')
        kept=()
        for function in "${functions[@]}"; do
            [[ " ${without[*]} " == *" $function "* ]] || kept+=("$function")
        done
        # A name left out that the test no longer has would leave out nothing.
        for function in "${without[@]}"; do
            [[ " ${functions[*]} " == *" $function "* ]] || {
                echo "$1 has no function $function to leave out" >&2
                exit 1
            }
        done
        ((${#kept[@]})) || {
            echo "no function of $1 is left to run" >&2
            exit 1
        }
        echo "left out here: ${without[*]}"
        set -- "$1" "${kept[@]}" "${@:2}"
    fi
    command -v weston >/dev/null || {
        echo "weston is not installed" >&2
        exit 1
    }
    runtime=$(mktemp -d "${TMPDIR:-/tmp}/dravicon-weston.XXXXXX")
    xvfb_pid=''
    # Weston is a client of the Xvfb: it ends first.
    trap 'stop_own_weston; [[ -n $xvfb_pid ]] && kill "$xvfb_pid" && wait "$xvfb_pid"
          rm -rf "$runtime"' EXIT
    if ((seat)); then
        for tool in Xvfb xdpyinfo xwininfo xdotool; do
            command -v "$tool" >/dev/null || {
                echo "$tool is not installed" >&2
                exit 1
            }
        done
        # start_own_xvfb keeps the server's log in $work.
        work=$runtime
        source "$(dirname "${BASH_SOURCE[0]}")/x11.sh"
        start_own_xvfb 400
        weston_backend=x11-backend.so
    fi
    # Weston logs every request it receives: proof that the test ran on it.
    start_own_weston "$runtime" --logger-scopes=log,proto || exit 1
    if ((seat)); then
        focus_weston_window "$runtime" || exit 1
    fi
    "$@"
    status=$?
    # Weston writes out the rest of its log as it ends.
    stop_own_weston
    # Weston's own shell is one client; the test must have been another.
    # Weston 14 (Debian 13) writes each client's process after its address,
    # "client 0x... (PID 123) rq ...", Weston 10 (Debian 12) the address alone.
    client='client \(0x[0-9a-f]*\)\( (PID [0-9]*)\)\?'
    clients=$(sed -n "s/.*\] $client rq wl_display@1\.get_registry.*/\1/p" \
        "$runtime/weston.log" | sort -u | wc -l)
    if ((status == 0 && clients < 2)); then
        echo "$1 never spoke to Weston: it ran on another platform than Wayland"
        status=1
    fi
    # With a seat, its keyboard must have come to a window of the test, not
    # only to Weston's shell, the one client that binds the shell's interface
    # (every client is told of it, the test too, and may be told first).
    shell=$(grep -m1 'rq wl_registry@[0-9]*\.bind([0-9]*, "weston_desktop_shell"' \
        "$runtime/weston.log" | grep -o 'client 0x[0-9a-f]*')
    # Counted whole: a grep -q that stops at the first line would end the
    # grep feeding it early, which pipefail takes for a failure.
    entered=$(grep "\] $client ev wl_keyboard@[0-9]*\.enter(" "$runtime/weston.log" |
        grep -vc "${shell:-no shell} ")
    if ((status == 0 && seat && ${entered:-0} == 0)); then
        echo "no window of $1 ever had the keyboard of Weston's seat"
        status=1
    fi
    # What the compositor said goes with a failure, to tell its faults apart.
    if ((status != 0)) && [[ -s $runtime/weston.log ]]; then
        echo "weston's log ends:"
        grep -v "\]\[proto\] " "$runtime/weston.log" | tail -15 | sed 's/^/  | /'
    fi
    exit "$status"
fi
