# SPDX-FileCopyrightText: 2026 The Dravicon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A session bus of the test's own, as a screen reader finds it: sourced by
# the end-to-end tests that listen over AT-SPI, after support/x11.sh.

# start_screen_reader_bus <folder>: starts the bus with its socket in folder,
# exports DBUS_SESSION_BUS_ADDRESS, sets bus_pid for the caller to end, and
# turns on the switch a screen reader turns on as it starts.
start_screen_reader_bus()
{
    local work=$1
    # The bus and what it starts go without DISPLAY: a launcher that reaches
    # the X server may put the accessibility bus's address on the root window
    # (the one a desktop session starts at login does), and Qt joins a bus it
    # finds there without asking whether a screen reader runs. Their settings
    # stay in memory, out of the user's dconf.
    mkdir -p -m 700 "$work/bus-runtime"
    env -u DISPLAY XDG_RUNTIME_DIR="$work/bus-runtime" GSETTINGS_BACKEND=memory \
        dbus-daemon --session --fork --address="unix:dir=$work" --print-address=1 --print-pid=1 \
        >"$work/bus.txt" 2>"$work/bus.err" || fatal "no session bus: $(head -3 "$work/bus.err")"
    {
        read -r DBUS_SESSION_BUS_ADDRESS
        read -r bus_pid
    } <"$work/bus.txt"
    export DBUS_SESSION_BUS_ADDRESS

    # The program reads this switch at start-up and joins the accessibility
    # bus only when it is on; telling org.a11y.Bus starts the launcher.
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status \
        string:ScreenReaderEnabled variant:boolean:true >/dev/null 2>"$work/status.err" ||
        fatal "cannot turn the screen reader on: $(head -3 "$work/status.err")"
}
