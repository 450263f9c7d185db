#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Dravicon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Asking the nomogram on the command line, with no display: two quantities
# in the units people type give the readings on standard output and status
# 0, as text and as JSON that jq reads to the same numbers; bad input, a
# missing or a dependent pair gives one line on standard error and status 2
# with nothing on standard output; and none of it connects to anything. That
# the text is the clipboard's after the same entry in the window is checked
# by e2e_readings.sh.
#
# usage: e2e_ask.sh <path of dravicon> <build directory>
# Needs: jq, strace.
set -uo pipefail

program=${1:?usage: e2e_ask.sh <dravicon> <build directory>}
source "$(dirname "${BASH_SOURCE[0]}")/support/x11.sh"
# On a sanitizer build the leak check at exit needs ptrace, which strace
# already holds; the other tests check for leaks.
traced_asan="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
begin_e2e e2e_ask jq strace

run()  # run <argument...>: the program without a display; $work/out, $work/err, $status
{
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$program" "$@" \
        >"$work/out" 2>"$work/err"
    status=$?
}

# One answer in full.
run --diameter 90cm --frequency 12GHz
printf '%s\n' 'Set from: diameter 0.9 m and frequency 12 GHz' 'Diameter: 0.9000 m' \
    'Frequency: 12.00 GHz' 'D·f: 10.80 m·GHz' '3 dB beamwidth: 1.984 deg' \
    '10 dB beamwidth: 3.695 deg' 'Gain at 100 %: 41.15 dBi' 'Gain at 55 %: 38.55 dBi' \
    'D²·f: 9.720 m²·GHz' 'Far-field range: 68.73 m' >"$work/expected"
check "90 cm at 12 GHz: status 0, the readings" \
    test "$status" = 0 -- cmp -s "$work/out" "$work/expected" -- test ! -s "$work/err"

# Every kind of pair answers, in its own units, with the known as asked.
# arguments | line of the text | its number
answers=(
    "--gain 40 --frequency 12 --efficiency 60|Gain at 60 %|40.00"
    "--beamwidth 1.5 --diameter 0.9|3 dB beamwidth|1.500"
    "--range 50 --frequency 24|Far-field range|50.00"
    "--beamwidth-10db 2° --range 0.5km|10 dB beamwidth|2.000"
    "--diameter 3ft --range 100ft|Far-field range|30.48"
    "--frequency 1500MHz --gain 35|Gain at 55 %|35.00"
)
for entry in "${answers[@]}"; do
    IFS='|' read -r args name number <<<"$entry"
    read -ra argv <<<"$args"
    run "${argv[@]}"
    check "$args: status 0 and '$name: $number'" \
        test "$status" = 0 -- grep -q "^$name: $number " "$work/out"
done

# The same as JSON: jq reads every number of the text, null where the text
# says beyond the scale.
json_holds()  # json_holds <arguments...>: every line of the text in the JSON
{
    run "$@"
    cp "$work/out" "$work/text"
    run --json "$@"
    jq -e . "$work/out" >/dev/null || return 1
    local key name
    while IFS='|' read -r key name; do
        local line shown
        line=$(grep -m1 "^$name: " "$work/text") || return 1
        shown=$(jq -r ".$key" "$work/out")
        if [[ $line == *"beyond the scale"* ]]; then
            [[ $shown == null ]] || return 1
        else
            awk -v a="$shown" -v b="$(cut -d' ' -f1 <<<"${line#*: }")" \
                'BEGIN { exit !(a + 0 == b + 0) }' || return 1
        fi
    done <<'KEYS'
diameter_m|Diameter
frequency_GHz|Frequency
d_f_m_GHz|D·f
beamwidth_3dB_deg|3 dB beamwidth
beamwidth_10dB_deg|10 dB beamwidth
gain_at_100_percent_dBi|Gain at 100 %
d2_f_m2_GHz|D²·f
far_field_range_m|Far-field range
KEYS
}
check "--json: the text's numbers, as JSON numbers" json_holds --gain 40 --frequency 12
check "--json: a reading beyond its scale is null" json_holds --diameter 30 --frequency 10
run --json --diameter 30 --frequency 10
check "--json: the lower slider's reach and what was asked" \
    test "$(jq -c '[.lower_slider_reached, .set_from]' "$work/out")" = \
    '[false,{"diameter_m":30,"frequency_GHz":10}]'

# Refused: one line, status 2, nothing on standard output.
# arguments | standard error
refusals=(
    "--frequency 12m --diameter 1|dravicon: --frequency takes a number from 0.01 to 100 GHz (GHz, MHz, kHz or Hz); \"12m\" is not in GHz, MHz, kHz or Hz"
    "--diameter 500 --frequency 1|dravicon: --diameter takes a number from 0.1 to 100 m (m, cm, mm, ft or in); 500 is outside 0.1 to 100 m"
    "--diameter= --frequency 1|dravicon: missing value after '--diameter'; see dravicon --help"
    "--gain 40 --beamwidth 2|dravicon: --beamwidth: The gain and the 3 dB beamwidth both fix D·f, the upper slider: give one of them with the diameter, the frequency or the far-field range."
    "--diameter 1|dravicon: Give one more of the diameter, frequency, gain, 3 dB beamwidth, 10 dB beamwidth and far-field range: the diameter alone does not fix a dish."
    "--diameter 100 --frequency 50|dravicon: --frequency: The window cannot show this frequency with a diameter of 100 m: it shows 0.01 to 11.6 GHz."
    "--diameter 1 --diameter 2|dravicon: '--diameter' is given twice; see dravicon --help"
    "--json|dravicon: Give two of diameter, frequency, gain, 3 dB beamwidth, 10 dB beamwidth and far-field range."
)
for entry in "${refusals[@]}"; do
    IFS='|' read -r args err <<<"$entry"
    read -ra argv <<<"$args"
    run "${argv[@]}"
    check "'$args' is refused: status 2, one line, no output" \
        test "$status" = 2 -- test "$(cat "$work/err")" = "$err" -- test ! -s "$work/out"
done

# An answer connects to nothing, not even to a display that is there, and
# strace really watched it.
traced()
{
    DISPLAY=:0 ASAN_OPTIONS=$traced_asan strace -f -qq -s 4096 -e trace=connect,execve -o "$work/trace" \
        "$program" --gain 40 --frequency 12 >/dev/null 2>&1 || return 1
    grep -q "execve(\"$program\"" "$work/trace" && ! grep -q 'connect(' "$work/trace"
}
check "an answer opens no connection" traced

((failures == 0)) || exit 1
echo "e2e_ask: answers and refusals as asked, without a display"
