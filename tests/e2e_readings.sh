#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Dravicon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The readings as numbers, with the built program under an X server of its
# own: Ctrl+C on the Nomogram page puts the start-up readings on the X
# clipboard, where xclip reads them; Ctrl+G's dialog takes a typed entry and
# the copied readings then name it, with no reading of another dish beside
# it; a tooltip over a strip is saved as a screenshot for docs/window.md.
#
# usage: e2e_readings.sh <path of dravicon> <build directory>
# The screenshot goes to <build directory>/screenshots/readings/.
# Needs: Xvfb, xdotool, xdpyinfo (x11-utils), xclip, ImageMagick's import and
# convert and compare.
set -uo pipefail

program=${1:?usage: e2e_readings.sh <dravicon> <build directory>}
build=${2:?usage: e2e_readings.sh <dravicon> <build directory>}
shots=$build/screenshots/readings
mkdir -p "$shots"
source "$(dirname "${BASH_SOURCE[0]}")/support/x11.sh"
begin_e2e e2e_readings Xvfb xdotool xdpyinfo xclip import convert compare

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

# set_entry <field text>...: Ctrl+G, each text typed into the next field
# (Diameter, Frequency, Gain, 3 dB beamwidth, 10 dB beamwidth, Far-field
# range, Efficiency), Tab between, the fields not given emptied, Enter
# after the last.
set_entry()
{
    local dialog i
    xdotool key ctrl+g
    dialog=$(timeout 10 xdotool search --sync --onlyvisible --name '^Set from two quantities$' \
        2>/dev/null | head -1)
    [[ -n $dialog ]] || return 1
    xdotool windowfocus --sync "$dialog"
    for ((i = 1; i <= 7; i++)); do
        ((i > 1)) && xdotool key Tab
        xdotool key ctrl+a BackSpace
        [[ -n ${!i:-} ]] && xdotool type --delay 20 "${!i}"
    done
    xdotool key Return
    poll_until 5 dialog_gone || return 1
    xdotool windowfocus --sync "$window"
}
dialog_gone()
{
    ! xdotool search --onlyvisible --name '^Set from two quantities$' >/dev/null 2>&1
}

check "Ctrl+G opens the Set dialog and takes 1 m, 10 GHz, 70 %" set_entry 1 10 '' '' '' '' 70
printf '%s\n' 'Set from: diameter 1 m and frequency 10 GHz' 'Diameter: 1.000 m' \
    'Frequency: 10.00 GHz' 'D·f: 10.00 m·GHz' \
    '3 dB beamwidth: 2.143 deg' '10 dB beamwidth: 3.990 deg' 'Gain at 100 %: 40.48 dBi' \
    'Gain at 70 %: 38.93 dBi' 'D²·f: 10.00 m²·GHz' 'Far-field range: 70.71 m' >"$work/entry.txt"
check "the copied readings then name the entry" copied "$work/entry.txt"

# A dish the lower slider cannot reach: the lower nomogram's readings are not
# the entry's, so none of them is copied beside it.
check "Ctrl+G takes 30 m, 10 GHz, 60 %" set_entry 30 10 '' '' '' '' 60
printf '%s\n' 'Set from: diameter 30 m and frequency 10 GHz' 'Diameter: 30.00 m' \
    'Frequency: 10.00 GHz' 'D·f: 300.0 m·GHz' \
    '3 dB beamwidth: 0.07143 deg' '10 dB beamwidth: 0.1330 deg' 'Gain at 100 %: 70.02 dBi' \
    'Gain at 60 %: 67.80 dBi' 'D²·f: 9000 m²·GHz, beyond the lower slider' \
    'Far-field range: beyond the scale' >"$work/beyond.txt"
check "past the lower slider's reach, its own readings are not copied" copied "$work/beyond.txt"

# The command line's answer, with no display, is the text the window copies
# after the same entry, byte for byte.
answered_as_copied()  # answered_as_copied <field text>... : <argument>...
{
    local fields=()
    while [[ $1 != : ]]; do
        fields+=("$1")
        shift
    done
    shift
    env -u DISPLAY "$program" "$@" >"$work/answer.txt" || return 1
    set_entry "${fields[@]}" && copied "$work/answer.txt"
}
check "dravicon --gain 40 --frequency 12 --efficiency 60 answers what the window copies" \
    answered_as_copied '' 12 40 '' '' '' 60 : --gain 40 --frequency 12 --efficiency 60
check "dravicon --diameter 90cm --frequency 12GHz answers what the window copies" \
    answered_as_copied '90 cm' '12 GHz' : --diameter 90cm --frequency 12GHz

# The tooltip over the diameter strip, in a picture of the window's area,
# taken once its window shows; the picture must differ from the same area
# without it.
read -r wx wy < <(xdotool getwindowgeometry "$window" |
    awk '/Position/ { split($2, p, ","); print p[1], p[2] }')
area="680x300+$wx+$((wy + 40))"
import -silent -window root -crop "$area" +repage "$work/without.miff"
tooltip_shown()
{
    xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | grep -qv "^$window\$"
}
xdotool mousemove --window "$window" 380 125 sleep 0.2 mousemove --window "$window" 400 128
check "a tooltip shows over the diameter strip" poll_until 10 tooltip_shown
import -silent -window root -crop "$area" +repage "$work/tooltip.miff"
check "the screenshot holds the tooltip" \
    test "$(compare -metric AE "$work/without.miff" "$work/tooltip.miff" null: 2>&1)" != 0
convert "$work/tooltip.miff" "$shots/tooltip.png"
check "the tooltip's screenshot is saved" test -s "$shots/tooltip.png"

((failures == 0)) || exit 1
echo "all readings checks passed"
