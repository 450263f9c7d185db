# SPDX-FileCopyrightText: 2026 The Dravicon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the end-to-end scripts that ask the command line for answers
# without a display. Source it after x11.sh, with $program and $work set.

run() # run <argument...>: the program without a display; $work/out, $work/err, $status
{
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 60 "$program" "$@" \
        >"$work/out" 2>"$work/err"
    status=$?
}

# The values of a single answer's JSON after set_from, as its digits stand,
# joined by commas: what a CSV row of the same entry must hold.
single_values() # single_values <argument...>
{
    env -u DISPLAY timeout 20 "$program" --json "$@" |
        sed -n '/"set_from"/d; s/^  "[^"]*": \(.*\)$/\1/p' | sed 's/,$//; s/^null$//' | paste -sd,
}
