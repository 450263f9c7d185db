# SPDX-FileCopyrightText: 2026 The Dravicon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the benchmark scripts, with $root set: begin_bench makes a
# scratch folder $work and starts an X server of its own, both gone on exit;
# under_x runs a command on that server as a desktop session with no session
# bus would.

source "$root/tests/support/x11.sh"

# begin_bench <name> <first display number>
begin_bench()
{
    work=$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX")
    xvfb_pid='' app_pid=''
    trap cleanup EXIT
    # start_own_xvfb is written for scripts that go on after a failed command.
    set +e
    start_own_xvfb "$2"
    set -e
    mkdir -m 700 "$work/runtime"
}

under_x()
{
    env -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR -u WAYLAND_DISPLAY \
        XDG_RUNTIME_DIR="$work/runtime" DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" \
        LC_ALL=C.UTF-8 "$@"
}
