#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Dravicon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The readings as numbers, with the built program under an X server of its
# own: Ctrl+C on the Nomogram page puts the start-up readings on the X
# clipboard, where xclip reads them; Ctrl+G's dialog takes a typed entry and
# the copied readings then name it; a tooltip over a strip is saved as a
# screenshot for the README.
#
# usage: e2e_readings.sh <path of dravicon> <build directory>
# The screenshot goes to <build directory>/screenshots/readings/.
# Needs: Xvfb, xdotool, xdpyinfo (x11-utils), xclip, ImageMagick's import and
# convert.
set -uo pipefail

program=${1:?usage: e2e_readings.sh <dravicon> <build directory>}
build=${2:?usage: e2e_readings.sh <dravicon> <build directory>}
shots=$build/screenshots/readings
mkdir -p "$shots"
source "$(dirname "${BASH_SOURCE[0]}")/support/x11.sh"
begin_e2e e2e_readings Xvfb xdotool xdpyinfo xclip import convert

start_own_xvfb 150
echo "     display $DISPLAY"

start_program
xdotool windowfocus --sync "$window"

clipboard()
{
    xclip -o -selection clipboard -target UTF8_STRING 2>/dev/null
}
# copied <expected file>: Ctrl+C, then the clipboard holds exactly that text.
copied()
{
    xdotool key ctrl+c
    for ((t = 0; t < 50; t++)); do
        clipboard >"$work/clipboard.txt"
        cmp -s "$work/clipboard.txt" "$1" && return 0
        sleep 0.1
    done
    diff "$1" "$work/clipboard.txt" | head -20
    return 1
}

printf '%s\n' 'D·f: 3.226 m·GHz' '3 dB beamwidth: 6.643 deg' '10 dB beamwidth: 12.37 deg' \
    'Gain at 100 %: 30.65 dBi' 'D²·f: 14.54 m²·GHz' 'Far-field range: 102.8 m' >"$work/startup.txt"
check "Ctrl+C copies the start-up readings" copied "$work/startup.txt"

xdotool key ctrl+g
dialog=$(timeout 10 xdotool search --sync --onlyvisible --name '^Set diameter and frequency$' \
    2>/dev/null | head -1)
check "Ctrl+G opens the Set dialog" test -n "$dialog"
if [[ -n $dialog ]]; then
    xdotool windowfocus --sync "$dialog"
    xdotool type --delay 20 '1'
    xdotool key Tab
    xdotool type --delay 20 '10'
    xdotool key Tab
    xdotool type --delay 20 '70'
    xdotool key Return
    for ((t = 0; t < 50; t++)); do
        xdotool search --onlyvisible --name '^Set diameter and frequency$' >/dev/null 2>&1 || break
        sleep 0.1
    done
    xdotool windowfocus --sync "$window"
    printf '%s\n' 'Diameter: 1.000 m' 'Frequency: 10.00 GHz' 'D·f: 10.00 m·GHz' \
        '3 dB beamwidth: 2.143 deg' '10 dB beamwidth: 3.990 deg' 'Gain at 100 %: 40.48 dBi' \
        'Gain at 70 %: 38.93 dBi' 'D²·f: 10.00 m²·GHz' 'Far-field range: 70.71 m' \
        >"$work/entry.txt"
    check "after typing 1 m, 10 GHz, 70 % the copied readings name the entry" \
        copied "$work/entry.txt"
fi

# The tooltip over the diameter strip, in a picture of the window's area.
read -r wx wy < <(xdotool getwindowgeometry "$window" |
    awk '/Position/ { split($2, p, ","); print p[1], p[2] }')
xdotool mousemove --window "$window" 380 125 sleep 0.2 mousemove --window "$window" 400 128
sleep 1
import -silent -window root -crop "680x300+$wx+$((wy + 40))" +repage "$work/tooltip.miff"
convert "$work/tooltip.miff" "$shots/tooltip.png"
check "the tooltip's screenshot is saved" test -s "$shots/tooltip.png"

((failures == 0)) || exit 1
echo "all readings checks passed"
