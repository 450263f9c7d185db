#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Dravicon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What a screen reader gets from the built program over the real AT-SPI bus:
# both sliders with their readings in the description and their numeric
# value, and, as keys move a slider, the events that announce the new value
# and readings, and the notification that carries them to Orca
# (tests/support/atspi_sliders.py); e2e_orca.sh checks what Orca then says. Accessibility is turned on
# the way a screen reader turns it on, on a session bus of the test's own, so
# the program has to find the accessibility bus by itself; then it has to
# close cleanly with the bridge running.
#
# usage: e2e_accessibility.sh <path of dravicon> <build directory>
# Needs: Xvfb, xdotool, xdpyinfo (x11-utils), dbus-daemon and dbus-send,
# at-spi2-core, Debian's python3 with gi and the Atspi typelib, and a C
# compiler with the Xlib headers for the closing helper.
set -uo pipefail

program=${1:?usage: e2e_accessibility.sh <dravicon> <build directory>}
: "${2:?usage: e2e_accessibility.sh <dravicon> <build directory>}"
support=$(dirname "${BASH_SOURCE[0]}")/support
source "$support/x11.sh"
source "$support/a11ybus.sh"
begin_e2e e2e_accessibility Xvfb xdotool xdpyinfo dbus-daemon dbus-send
# Debian's interpreter: one of pyenv's earlier on PATH sees none of Debian's
# Python packages.
python=/usr/bin/python3
"$python" -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
    fatal "no AT-SPI bindings for $python (python3-gi, gir1.2-atspi-2.0)"
[[ -x /usr/libexec/at-spi-bus-launcher ]] || fatal "at-spi2-core is not installed"
build_close_helper

# Only the screen reader's switch below may turn the bridge on, and only the
# test's own buses may carry it.
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON AT_SPI_BUS_ADDRESS

# dbus-daemon --fork leads a process group of its own, and what it starts on
# demand (at-spi-bus-launcher, the accessibility bus, the registry) stays in
# it: ending the group on exit ends them all.
bus_pid=''
trap '[[ -n $bus_pid ]] && kill -- "-$bus_pid" 2>/dev/null; cleanup' EXIT

start_own_xvfb 250
echo "     display $DISPLAY"

start_screen_reader_bus "$work"

start_program
xdotool windowfocus --sync "$window"

"$python" "$support/atspi_sliders.py" "$app_pid"
failures=$((failures + $?))

# Closing, as the window manager's close button does, with the bridge on the
# bus: status 0, and no sanitizer report on a sanitizer build.
"$work/close" "$window"
ended()
{
    ! kill -0 "$app_pid" 2>/dev/null
}
if poll_until 20 ended; then
    wait "$app_pid"
    status=$?
    app_pid=''
    check "closing the window ends the program with status $status" test "$status" = 0
else
    check "closing the window ends the program" false
fi
if [[ -s $work/app.err ]]; then
    echo "     dravicon's stderr:"
    sed 's/^/     | /' "$work/app.err" | head -20
fi

((failures == 0)) || {
    echo "$failures check(s) failed"
    exit 1
}
echo "all accessibility checks passed"
