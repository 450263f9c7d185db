# SPDX-FileCopyrightText: 2026 The Dravicon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the end-to-end scripts that run the program under an X server of
# their own. Source it, then call begin_e2e; start_own_xvfb sets $xvfb_pid and
# start_program $app_pid, both ended by the cleanup on exit.

# begin_e2e <name> <tool...>: a scratch folder $work, removed on exit with the
# program and the server; the failure count that check keeps; a stop when a
# tool is missing or $program is not there.
begin_e2e()
{
    local name=$1 tool
    shift
    work=$(mktemp -d "${TMPDIR:-/tmp}/$name.XXXXXX")
    xvfb_pid='' app_pid=''
    trap cleanup EXIT
    failures=0
    for tool in "$@"; do
        command -v "$tool" >/dev/null || fatal "$tool is not installed"
    done
    [[ -x $program ]] || fatal "no program at $program"
}

cleanup()
{
    [[ -n $app_pid ]] && kill "$app_pid" 2>/dev/null
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}

holds()  # holds <command...> [-- <command...>]...: every command succeeds
{
    local command=()
    while (($#)); do
        if [[ $1 == -- ]]; then
            "${command[@]}" || return 1
            command=()
        else
            command+=("$1")
        fi
        shift
    done
    "${command[@]}"
}

check()  # check <description> <command...> [-- <command...>]...: records a failure, goes on
{
    local what=$1
    shift
    if holds "$@"; then
        echo "ok   $what"
    else
        echo "FAIL $what"
        failures=$((failures + 1))
    fi
}

fatal()
{
    echo "FAIL $*"
    exit 1
}

# poll_until <seconds> <command...>: runs the command every tenth of a second
# until it succeeds; fails when the deadline passes first. What the screen
# shows is compared only once it holds still, never after a fixed wait.
poll_until()
{
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# start_own_xvfb <first display number> [<width>x<height>]: starts Xvfb, its
# screen 1280x1024 unless given, on the first free number from there and
# exports DISPLAY. Other tests may be starting servers at the
# same moment, so a display is ours only when its lock file names our server.
# The server does not reset when its last client leaves: a program started
# while it resets cannot connect.
start_own_xvfb()
{
    local first=$1 size=${2:-1280x1024} n t owner display=''
    for ((n = first; n < first + 100; n++)); do
        [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] && continue
        Xvfb ":$n" -screen 0 "${size}x24" -dpi 96 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
        xvfb_pid=$!
        for ((t = 0; t < 100; t++)); do
            kill -0 "$xvfb_pid" 2>/dev/null || break
            if xdpyinfo -display ":$n" >/dev/null 2>&1; then
                owner=$(tr -d ' \n' <"/tmp/.X$n-lock" 2>/dev/null)
                ((${owner:-0} == xvfb_pid)) && display=:$n && break 2
                break
            fi
            sleep 0.1
        done
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
        xvfb_pid=''
    done
    [[ -n $display ]] || fatal "no Xvfb display could be started: $(tail -3 "$work/xvfb.log")"
    export DISPLAY=$display
}

# launch_program [argument...]: starts $program with those arguments on the
# display as an X11 desktop session would, in a runtime folder of its own, and
# sets $app_pid and $window, the id of its window once that shows; fails, with
# the reason in $launch_failure, when the program ends first or shows none.
launch_program()
{
    local t status
    mkdir -p -m 700 "$work/runtime"
    env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u QT_SCALE_FACTOR XDG_SESSION_TYPE=x11 \
        XDG_RUNTIME_DIR="$work/runtime" LC_ALL=C.UTF-8 "$program" "$@" >"$work/app.out" \
        2>"$work/app.err" &
    app_pid=$!
    window=''
    for ((t = 0; t < 200; t++)); do
        window=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | head -1)
        [[ -n $window ]] && return 0
        if ! kill -0 "$app_pid" 2>/dev/null; then
            wait "$app_pid"
            status=$?
            app_pid=''
            launch_failure="dravicon ended at start with status $status: $(tail -3 "$work/app.err")"
            return 1
        fi
        sleep 0.1
    done
    launch_failure="no window of dravicon appeared: $(tail -3 "$work/app.err")"
    return 1
}

# start_program [argument...]: launch_program, or a stop when it fails.
start_program()
{
    launch_program "$@" || fatal "$launch_failure"
}

# start_openbox: the window manager openbox on $DISPLAY, with its own
# settings and no session manager, as $wm_pid; it is running once it names
# itself on the root window. The caller ends it.
start_openbox()
{
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    poll_until 20 wm_running || fatal "openbox did not start: $(tail -3 "$work/openbox.log")"
}
wm_running()
{
    [[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *'window id'* ]]
}

# end_program: ends the program launch_program started.
end_program()
{
    [[ -n $app_pid ]] || return 0
    kill "$app_pid" 2>/dev/null
    wait "$app_pid" 2>/dev/null
    app_pid=''
}

# build_close_helper: $work/close <window id> sends what a window manager's
# close button sends; xdotool has no way to send it.
build_close_helper()
{
    cat >"$work/close.c" <<'SOURCE'
#include <X11/Xlib.h>
#include <stdlib.h>

int main(int argc, char **argv)
{
    Display *display = XOpenDisplay(NULL);
    if (argc != 2 || !display)
        return 2;
    XEvent event = {0};
    event.xclient.type = ClientMessage;
    event.xclient.window = (Window)strtoul(argv[1], NULL, 0);
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = (long)XInternAtom(display, "WM_DELETE_WINDOW", False);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    XCloseDisplay(display);
    return 0;
}
SOURCE
    "${CC:-cc}" -o "$work/close" "$work/close.c" -lX11 2>"$work/cc.log" ||
        fatal "cannot build the closing helper: $(head -3 "$work/cc.log")"
}

# light_box <picture>: WxH+X+Y around the panel's light green, one pixel in
# from its edges; a few light green pixels elsewhere (in the icon of Weston's
# title bar) are not three by three. Needs ImageMagick's convert.
light_box()
{
    convert "$1" -alpha off -fill black +opaque 'rgb(192,255,192)' \
        -fill white -opaque 'rgb(192,255,192)' -morphology Erode Square:1 -format '%@' info: \
        2>/dev/null
}
