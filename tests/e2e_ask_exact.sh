#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Dravicon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What the command line writes back, read as a person and a script read it:
# each typed value echoed in "Set from:" and in the JSON's set_from as the
# shortest decimal of its exact value in the base unit; every JSON answer
# with the same keys, each listed in the manual page, null only for a
# reading the window cannot show; the text naming the gain at 100 % once;
# and a known on its scale that the window would read beyond refused, the
# ends the refusal names taken and read back as numbers.
#
# usage: e2e_ask_exact.sh <path of dravicon> <build directory>
# Needs: jq, man.
set -uo pipefail

program=${1:?usage: e2e_ask_exact.sh <dravicon> <build directory>}
source "$(dirname "${BASH_SOURCE[0]}")/support/x11.sh"
begin_e2e e2e_ask_exact jq man
page=$(dirname "$(realpath "$program")")/packaging/dravicon.1
[[ -f $page ]] || fatal "no manual page at $page"

run()  # run <argument...>: the program without a display; $work/out, $work/err, $status
{
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$program" "$@" \
        >"$work/out" 2>"$work/err"
    status=$?
}

# Typed entries, the line the text starts with, and set_from as jq prints it.
# arguments (| between them) ; Set from line ; set_from
echoes=(
    "--diameter|1.2|--frequency|1227.6 MHz;Set from: diameter 1.2 m and frequency 1.2276 GHz;{\"diameter_m\":1.2,\"frequency_GHz\":1.2276}"
    "--diameter|5.1 ft|--frequency|10;Set from: diameter 1.55448 m and frequency 10 GHz;{\"diameter_m\":1.55448,\"frequency_GHz\":10}"
    "--diameter|36in|--frequency|1575.42MHz;Set from: diameter 0.9144 m and frequency 1.57542 GHz;{\"diameter_m\":0.9144,\"frequency_GHz\":1.57542}"
    "--frequency|2.45e9 Hz|--range|3.3 ft;Set from: frequency 2.45 GHz and far-field range 1.00584 m;{\"frequency_GHz\":2.45,\"far_field_range_m\":1.00584}"
    "--range|0.07km|--diameter|+0.9;Set from: diameter 0.9 m and far-field range 70 m;{\"diameter_m\":0.9,\"far_field_range_m\":70}"
    "--gain|40.000|--frequency|12000 MHz|--efficiency|60.50 %;Set from: frequency 12 GHz and gain at 60.5 % 40 dBi;{\"frequency_GHz\":12,\"gain_dBi\":40,\"efficiency_percent\":60.5}"
    "--beamwidth|+1.50°|--diameter|900 mm;Set from: diameter 0.9 m and 3 dB beamwidth 1.5 deg;{\"diameter_m\":0.9,\"beamwidth_3dB_deg\":1.5}"
    "--beamwidth-10db|0.0200e2|--range|.5 km;Set from: 10 dB beamwidth 2 deg and far-field range 500 m;{\"beamwidth_10dB_deg\":2,\"far_field_range_m\":500}"
)
for entry in "${echoes[@]}"; do
    IFS=';' read -r args line from <<<"$entry"
    IFS='|' read -ra argv <<<"$args"
    run "${argv[@]}"
    check "${argv[*]}: '$line'" test "$status" = 0 -- test "$(head -n1 "$work/out")" = "$line"
    run --json "${argv[@]}"
    check "${argv[*]} --json: set_from $from" \
        test "$status" = 0 -- test "$(jq -c .set_from "$work/out")" = "$from"
    # jq reads numbers; the digits on the page are checked too.
    raw="  \"set_from\": $(sed 's/":/": /g; s/,"/, "/g' <<<"$from"),"
    check "${argv[*]} --json: the digits '$raw'" test "$(sed -n 2p "$work/out")" = "$raw"
done

# The keys: one list for every answer, each in the manual page.
keys='["set_from","efficiency_percent","lower_slider_reached","diameter_m","frequency_GHz","d_f_m_GHz","beamwidth_3dB_deg","beamwidth_10dB_deg","gain_at_100_percent_dBi","gain_at_efficiency_dBi","d2_f_m2_GHz","far_field_range_m"]'
# arguments | keys holding null
answers=(
    "--diameter 1 --frequency 10|"
    "--diameter 1 --frequency 12 --efficiency 100|"
    "--gain 40 --frequency 12 --efficiency 60|"
    "--beamwidth 1.5 --diameter 0.9|"
    "--range 50 --frequency 24|"
    "--diameter 30 --frequency 10|far_field_range_m"
    "--diameter 0.1 --frequency 1|beamwidth_3dB_deg,beamwidth_10dB_deg,gain_at_efficiency_dBi,far_field_range_m"
)
manual=$(MANWIDTH=200 man -l "$page" 2>/dev/null)
for key in $(jq -r '.[]' <<<"$keys"); do
    check "the manual page lists $key" grep -qF -e "$key" <<<"$manual"
done
for entry in "${answers[@]}"; do
    IFS='|' read -r args nulls <<<"$entry"
    read -ra argv <<<"$args"
    run --json "${argv[@]}"
    check "$args --json: status 0, the keys" \
        test "$status" = 0 -- test "$(jq -c keys_unsorted "$work/out")" = "$keys"
    check "$args --json: null only for '$nulls'" \
        test "$(jq -r '[to_entries[] | select(.value == null) | .key] | join(",")' "$work/out")" = "$nulls"
done

# At 100 % the text names the gain once; the JSON has it under both keys.
run --diameter 1 --frequency 12 --efficiency 100
check "at 100 %: 'Gain at 100 %' once" test "$(grep -c '^Gain at' "$work/out")" = 1
run --json --diameter 1 --frequency 12 --efficiency 100
check "at 100 %: the same number under both gain keys" \
    test "$(jq -c '[.gain_at_100_percent_dBi, .gain_at_efficiency_dBi]' "$work/out")" = '[42.06,42.06]'

# On its scale but read beyond it once the sliders are set: refused, and the
# ends the refusal names are taken and read as numbers.
# arguments | the option refused | its line in the text
edges=(
    "--frequency 1 --beamwidth 100|--beamwidth|3 dB beamwidth"
    "--frequency 10 --beamwidth 0.03|--beamwidth|3 dB beamwidth"
    "--diameter 1 --gain 0|--gain|Gain at 55 %"
    "--diameter 1 --gain -0|--gain|Gain at 55 %"
    "--diameter 1 --beamwidth-10db 99.99|--beamwidth-10db|10 dB beamwidth"
)
for entry in "${edges[@]}"; do
    IFS='|' read -r args option line <<<"$entry"
    read -ra argv <<<"$args"
    run "${argv[@]}"
    check "'$args' is refused, naming $option" \
        test "$status" = 2 -- grep -q "^dravicon: $option: The window cannot show this .*: it shows " "$work/err"
    reach=$(sed -n 's/.*: it shows \([^ ]*\) to \([^ ]*\) .*/\1 \2/p' "$work/err")
    read -r low high <<<"$reach"
    for end in $low $high; do
        run "${argv[@]:0:3}" "$end"
        check "'${argv[*]:0:3} $end', an end the refusal names, reads as a number" \
            test "$status" = 0 -- grep -q "^$line: [0-9]" "$work/out"
    done
done

((failures == 0)) || exit 1
echo "e2e_ask_exact: echoes exact, JSON keys fixed and listed, every answer read back"
